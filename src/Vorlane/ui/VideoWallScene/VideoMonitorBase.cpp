/*
 * Shows one monitor of the canvas as a widget divided into windows, and passes on what the
 * operator does there as signals. The state itself lives in the data manager: UpdateState carries
 * a change over to the widget's thread, where OnUpdateState reads the state afresh and brings
 * division, names, marks and area type into line. Further windows, the close button, the lock
 * label and the tool bar are made when first needed and then kept. InitUI has to run before
 * hovering has any effect, as the event filter waits for the menu manager. The widget is reference
 * counted, and its last release queues the deletion instead of deleting at once.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"

#include "Vistrel/PlayWndToolBar.h"
#include "Vistrel/Utility.h"
#include "Vistrel/WidgetLayoutMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <array>

namespace Vorlane {

using VideoWallForSDK::CVideoWallDisplay;

namespace MonitorHitZone {

// A corner moves two edges, so TopLeft answers true both here and in MovesTopEdge.
bool MovesLeftEdge(int zone)
{
    return zone == BottomLeft || zone == TopLeft || zone == Left;
}

bool MovesTopEdge(int zone)
{
    return zone == TopRight || zone == TopLeft || zone == Top;
}

}  // namespace MonitorHitZone

namespace {

constexpr int CornerSize = 16;
constexpr int CornerStep = 18;  ///< a corner widget and the gap beside it
constexpr int CornerTop = 2;
constexpr int ToolBarHeight = 26;

/// The drag payloads that a monitor takes, as properties of the drag's mime data.
namespace Payload {
constexpr char DecoderOutput[] = "DecoderOutput";
constexpr char GroupStream[] = "GroupStream";
constexpr char ThirdDev[] = "ThirdDev";
// Travels beside ThirdDev and is read only together with it, so it does not make a drag acceptable
// on its own.
constexpr char DevCamera[] = "DevCamera";
constexpr char BackGroundData[] = "BackGroundData";
constexpr char SignalInput[] = "SignalInput";
constexpr char BaseMap[] = "BaseMap";
constexpr char VirtualLED[] = "VirtualLED";
}  // namespace Payload

struct SplitOfMode {
    int divideMode;
    int splitType;
};

/// How the layout file splits each division.
constexpr std::array SplitTypes{
    SplitOfMode{DivideModeType::One, 1},        SplitOfMode{DivideModeType::Four, 2},
    SplitOfMode{DivideModeType::Nine, 4},       SplitOfMode{DivideModeType::Sixteen, 8},
    SplitOfMode{DivideModeType::Six, 3},        SplitOfMode{DivideModeType::Eight, 5},
    SplitOfMode{DivideModeType::Twelve, 103},   SplitOfMode{DivideModeType::TwentyFive, 15},
    SplitOfMode{DivideModeType::ThirtySix, 18}, SplitOfMode{DivideModeType::SixtyFour, 17},
};

// A property that was not set reads as an invalid variant, while an empty string is a valid one,
// so a payload without content still counts as present.
bool HasPayload(const QMimeData* mime, const char* name)
{
    return mime && mime->property(name).isValid();
}

bool IsOwnPayload(const QMimeData* mime)
{
    for (const char* name : {Payload::DecoderOutput, Payload::GroupStream, Payload::ThirdDev, Payload::BackGroundData,
                             Payload::SignalInput, Payload::BaseMap, Payload::VirtualLED})
        if (HasPayload(mime, name))
            return true;
    return false;
}

/// Whether a drag that the monitor takes selects the window under it. A background does so only when its device can
/// show it: a matrix must have the base-map ability, and a payload that lacks category and device selects nothing.
bool SelectsWindowUnderDrag(const QMimeData* mime)
{
    // The three kinds that dropEvent tries before a background come first here too, so a drag that
    // carries several is judged by the one that will be dropped.
    if (HasPayload(mime, Payload::DecoderOutput) || HasPayload(mime, Payload::GroupStream) ||
        HasPayload(mime, Payload::ThirdDev) || !HasPayload(mime, Payload::BackGroundData))
        return true;
    const QStringList parts = mime->property(Payload::BackGroundData).toString().split('#');
    bool isNumber = false;
    const int category = parts.value(0).toInt(&isNumber);
    if (parts.size() < 2 || !isNumber)
        return false;
    if (category != static_cast<int>(DeviceCategory::Matrix))
        return true;
    const auto resource =
        CResourceMgr::Instance()->GetResource({DeviceCategory::Matrix, Vistrel::ConvertFromUnicode(parts.value(1))});
    return resource && resource->IsMatrixBaseMapSupported();
}

bool IsOneOf(VMAreaDevType::Type type, std::initializer_list<VMAreaDevType::Type> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

CVideoMonitorBase::CVideoMonitorBase(const VideoMonitorID& id, const VideoMonitorCreateParam& param)
    : QFrame(param.parent)
    , CEntity(static_cast<std::uint32_t>(id.id))
    , m_id(id)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    // The monitor filters its own events as well, so that entering its bare surface counts as
    // hovering just as entering a child does.
    installEventFilter(this);
    connect(this, &CVideoMonitorBase::SignalUpdateState, this, &CVideoMonitorBase::OnUpdateState, Qt::AutoConnection);
}

CVideoMonitorBase::~CVideoMonitorBase()
{
    // A canvas that dies first takes its monitors with it: the manager must then not keep them.
    if (!m_bDeletingItself)
        if (auto* manager = CVideoMonitorMgr::ExistingInstance())
            manager->RemoveVideoMonitor(m_id);
    // Whoever let it go without unbinding it from its data must not leave the data calling a dead observer.
    if (auto* monitors = CVideoMonitorDataMgr::ExistingInstance())
        if (const auto data = monitors->GetMonitorData(m_id))
            data->RemoveObserver(this);
}

void CVideoMonitorBase::AddRef() const
{
    CEntity::AddRef();
}

// The last reference is never counted down. At a count of 1 a release leaves the 1 standing and
// queues the deletion. If somebody then takes the monitor up, the count is 2 and the queued call
// does nothing; their own release brings it back to 1, and as m_bLetGo is set the deletion is
// queued again.
void CVideoMonitorBase::Release() const
{
    if (!HasOneRef()) {
        CEntity::Release();
        // Taken up again after it was let go: the one reference left is the one that its deletion keeps.
        if (m_bLetGo && HasOneRef())
            ScheduleDeletion();
        return;
    }
    // The last holder may be a slot of this very widget's signal, so the widget goes once that has returned.
    m_bLetGo = true;
    ScheduleDeletion();
}

void CVideoMonitorBase::ScheduleDeletion() const
{
    auto* self = const_cast<CVideoMonitorBase*>(this);
    // Widgets may be touched on their own thread only, so a release from another thread leaves the
    // monitor visible until the queued call runs. One that is taken up again after being hidden
    // here stays hidden until its holder shows it.
    if (QThread::currentThread() == thread())
        self->hide();  // gone from the canvas at once
    // More than one of these calls may be waiting. The first that finds a single reference deletes
    // the widget, and Qt drops the calls still queued for a destroyed object.
    QMetaObject::invokeMethod(
        self,
        [self] {
            if (!self->HasOneRef())
                return;  // somebody took it up again meanwhile
            // Set before the delete, because the destructor reads it to decide whether the monitor
            // manager still has to be told.
            self->m_bDeletingItself = true;
            delete self;
        },
        Qt::QueuedConnection);
}

// The operations of floating monitors, which the kinds override.
void CVideoMonitorBase::SetWindowRect(const Ortelink::tagNET_DVR_RECTCFG_EX&) {}
void CVideoMonitorBase::SetWindowRect16(const Ortelink::tagNET_DVR_RECTCFG&) {}
bool CVideoMonitorBase::ApplyGeometry()
{
    return false;
}
void CVideoMonitorBase::RestoreGeometry() {}
void CVideoMonitorBase::MoveBy(const QPoint&) {}
// Whatever offset is asked for, a kind that does not override this gets none, which keeps its
// monitor in place.
QPoint CVideoMonitorBase::AdjustMoveOffset(QPoint)
{
    return {0, 0};
}
void CVideoMonitorBase::ResizeBy(QPoint, int) {}
QPoint CVideoMonitorBase::AdjustResizeOffset(QPoint, int)
{
    return {0, 0};
}
bool CVideoMonitorBase::IsLocked() const
{
    return false;
}
QPoint CVideoMonitorBase::AdjustResizeOffsetKeepRatio(QPoint, int)
{
    return {0, 0};
}
void CVideoMonitorBase::SetSnapped(bool) {}
int CVideoMonitorBase::GetHitZone(const QPoint&)
{
    return MonitorHitZone::None;
}
void CVideoMonitorBase::SaveGeometry() {}
QRect CVideoMonitorBase::GetSavedGeometry() const
{
    return {};
}

// The base only shows or hides the label, if the area type has called for one, and always
// succeeds. The corners are laid out afterwards because the right margin depends on whether the
// label is visible.
bool CVideoMonitorBase::SetLock(bool bLock)
{
    if (m_pLabelLock)
        m_pLabelLock->setVisible(bLock);
    LayoutCorners();
    return true;
}

void CVideoMonitorBase::InitUI()
{
    // The menu manager comes first: GetToolBar builds the bar from it, eventFilter ignores
    // hovering without it, and OfferOutputMenu uses it without a check.
    m_pMenuMgr = new CVideoMonitorMenuMgr(this);
    connect(m_pMenuMgr, &CVideoMonitorMenuMgr::SignalActionTriggered, this, &CVideoMonitorBase::SignalActionTriggered);

    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins({});
    m_pGridLayout->addWidget(CreateSubArea(0), 0, 0);

    // The close button is made when the mouse first comes over a monitor that offers it.
}

// The index given here must equal the place the window takes in m_subAreas, since GetSubArea looks
// windows up by position. Both callers pass the current count. The window also starts with the
// area type that the monitor has now, so windows made later match the earlier ones.
VideoMonitorSubArea* CVideoMonitorBase::CreateSubArea(int index)
{
    auto* subArea = new VideoMonitorSubArea(m_id, index, this, m_areaDevType);
    connect(subArea, &VideoMonitorSubArea::SignalSubAreaClick, this, &CVideoMonitorBase::OnSubAreaClick);
    connect(subArea, &VideoMonitorSubArea::SignalPlayBackOSDTime, this, &CVideoMonitorBase::OnPlayBackOSDTime);
    connect(subArea, &VideoMonitorSubArea::SignalPlaybackEnded, this, &CVideoMonitorBase::OnPlaybackEnded);
    FilterChild(subArea);
    m_subAreas.push_back(subArea);
    return subArea;
}

// Puts a child under the monitor's own hover handling. Without it, a mouse that comes in straight
// over the child would not bring up the tool bar or close button.
void CVideoMonitorBase::FilterChild(QWidget* child)
{
    child->installEventFilter(this);
    child->setMouseTracking(true);
}

// Windows are added and never removed. Going from 4 to 9 makes indexes 4 to 8, and going back to 4
// keeps all nine for later use. A new window stays hidden until the layout places it.
void CVideoMonitorBase::EnsureSubAreas(int count)
{
    while (GetSubAreaCount() < count) {
        VideoMonitorSubArea* subArea = CreateSubArea(GetSubAreaCount());
        subArea->SetOperateMode(m_bOperateMode);
        subArea->hide();
    }
}

QPushButton* CVideoMonitorBase::GetCloseButton()
{
    if (m_pBtnClose)
        return m_pBtnClose;
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setObjectName("m_pBtnClose");
    m_pBtnClose->setGeometry(width() - CornerStep, CornerTop, CornerSize, CornerSize);
    m_pBtnClose->setMaximumSize(CornerSize, CornerSize);
    m_pBtnClose->setFlat(true);
    FilterChild(m_pBtnClose);
    m_pBtnClose->hide();
    connect(m_pBtnClose, &QPushButton::clicked, this, &CVideoMonitorBase::OnBtnClose);
    return m_pBtnClose;
}

void CVideoMonitorBase::EnsureLockLabel()
{
    if (m_pLabelLock)
        return;
    m_pLabelLock = new QLabel(this);
    m_pLabelLock->setObjectName("m_pLabelLock");
    // Placed as if the close button were shown beside it, two steps of 18 from the right edge.
    // LayoutCorners corrects this once it is known whether the button is there.
    m_pLabelLock->setGeometry(width() - 2 * CornerStep, CornerTop, CornerSize, CornerSize);
    m_pLabelLock->setMaximumSize(CornerSize, CornerSize);
    m_pLabelLock->setToolTip(tr("Lock"));
    m_pLabelLock->setPixmap(QPixmap(":/ZelvoKorr/Menu/Images/System/Menu/LockUser.png"));
    m_pLabelLock->setScaledContents(true);
    FilterChild(m_pLabelLock);
    m_pLabelLock->hide();
}

bool CVideoMonitorBase::NeedsToolBar() const
{
    return m_areaDevType != VMAreaDevType::None &&
           !IsOneOf(m_areaDevType,
                    {VMAreaDevType::WallOutput, VMAreaDevType::MatrixOutput, VMAreaDevType::WallRecorderOutput});
}

// Gives null while the area type needs no bar or InitUI has not run. A bar that was made once is
// given back even if the area type has changed since, so callers that show it check
// ShouldShowToolBar first.
CVideoMonitorToolBar* CVideoMonitorBase::GetToolBar()
{
    if (m_pToolBar || !NeedsToolBar() || !m_pMenuMgr)
        return m_pToolBar;
    m_pToolBar = new CVideoMonitorToolBar(m_pMenuMgr, this);
    m_pToolBar->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);
    if (GetType() == VideoMonitorType::BaseMap)
        m_pToolBar->SetMode(CVideoMonitorToolBar::BaseMapMode);
    FilterChild(m_pToolBar);
    m_pToolBar->hide();
    connect(m_pToolBar, &CVideoMonitorToolBar::SignalBtnPressed, this, &CVideoMonitorBase::OnToolBarBtnPressed);
    return m_pToolBar;
}

// An index out of range gives null, and so does the -1 that SubAreaAt returns for no window. The
// setters below rely on this and quietly ignore such an index.
VideoMonitorSubArea* CVideoMonitorBase::GetSubArea(int index) const
{
    return index >= 0 && index < GetSubAreaCount() ? m_subAreas[index] : nullptr;
}

std::optional<MonitorStateStruct> CVideoMonitorBase::GetMonitorState() const
{
    return CVideoMonitorDataMgr::Instance()->GetMonitorState(m_id);
}

// A monitor without a state counts as a single window, which is what InitUI makes.
int CVideoMonitorBase::GetWindowCount() const
{
    const auto state = GetMonitorState();
    return state ? CVideoWallCenter::GetMonitorWindowCount(*state) : 1;
}

int CVideoMonitorBase::GetSubAreaUnderCursor() const
{
    return SubAreaAt(mapFromGlobal(QCursor::pos()));
}

int CVideoMonitorBase::SubAreaAt(const QPoint& point) const
{
    // A smaller division only hides the windows beyond it, which keep their last place.
    for (int i = 0; i < GetSubAreaCount(); ++i)
        if (!m_subAreas[i]->isHidden() && m_subAreas[i]->geometry().contains(point))
            return i;
    return -1;
}

bool CVideoMonitorBase::IsSubAreaLocalPlaying(int index) const
{
    const VideoMonitorSubArea* subArea = GetSubArea(index);
    return subArea && subArea->IsLocalPlaying();
}

void CVideoMonitorBase::SetSubAreaLocalPlay(int index, bool bPlay)
{
    VideoMonitorSubArea* subArea = GetSubArea(index);
    if (!subArea)
        return;
    subArea->SetLocalPlay(bPlay);
    // Fetched only after SetLocalPlay and checked all the same. The play window then joins the
    // hover handling, and the windows of a monitor share its one tool bar, which keeps its present
    // parent.
    CWallVideoPlayWnd* playWnd = subArea->GetPlayWnd();
    if (!bPlay || !playWnd)
        return;
    FilterChild(playWnd);
    if (CVideoMonitorToolBar* toolBar = GetToolBar()) {
        playWnd->SetToolBar(toolBar);
        playWnd->SetToolBarParent(toolBar->parentWidget());
    }
}

std::vector<int> CVideoMonitorBase::FindLocalPlayWindowsOfCamera(int cameraId) const
{
    std::vector<int> windows;
    // Relies on a window that plays locally having a play window, so the order of the two
    // conditions matters.
    for (const VideoMonitorSubArea* subArea : m_subAreas)
        if (subArea->IsLocalPlaying() && subArea->GetPlayWnd()->GetCameraID() == cameraId)
            windows.push_back(subArea->GetIndex());
    return windows;
}

int CVideoMonitorBase::CountLocalPlayingWindows() const
{
    return static_cast<int>(
        std::count_if(m_subAreas.begin(), m_subAreas.end(), [](auto* subArea) { return subArea->IsLocalPlaying(); }));
}

bool CVideoMonitorBase::IsSubAreaLogoShown(int index) const
{
    const VideoMonitorSubArea* subArea = GetSubArea(index);
    return subArea && subArea->GetState().logoShown;
}

void CVideoMonitorBase::SetSubAreaLogoShown(int index, bool bShown)
{
    if (VideoMonitorSubArea* subArea = GetSubArea(index))
        subArea->SetLogoShown(bShown);
}

bool CVideoMonitorBase::IsSubAreaZoomed(int index) const
{
    const VideoMonitorSubArea* subArea = GetSubArea(index);
    return subArea && subArea->GetState().zoomed;
}

void CVideoMonitorBase::SetSubAreaZoomed(int index, bool bZoomed)
{
    if (VideoMonitorSubArea* subArea = GetSubArea(index))
        subArea->SetZoomed(bZoomed);
}

bool CVideoMonitorBase::IsSubAreaTessinEnabled(int index) const
{
    const VideoMonitorSubArea* subArea = GetSubArea(index);
    return subArea && subArea->GetState().tessinEnabled;
}

void CVideoMonitorBase::SetSubAreaTessinEnabled(int index, bool bEnabled)
{
    if (VideoMonitorSubArea* subArea = GetSubArea(index))
        subArea->SetTessinEnabled(bEnabled);
}

void CVideoMonitorBase::SetSubAreaCycling(int index, bool bCycling)
{
    if (VideoMonitorSubArea* subArea = GetSubArea(index))
        subArea->SetCycling(bCycling);
}

void CVideoMonitorBase::SetSubAreaDecoding(int index, bool bDecoding)
{
    if (VideoMonitorSubArea* subArea = GetSubArea(index))
        subArea->SetDecoding(bDecoding);
}

void CVideoMonitorBase::RefreshSubAreaState(int index, int state)
{
    if (VideoMonitorSubArea* subArea = GetSubArea(index))
        subArea->SetWndState(state);
}

void CVideoMonitorBase::SelectSubArea(int index, bool bKeepOthers)
{
    // Clearing has to come before selecting, or it could take away the selection that is made
    // here.
    if (!bKeepOthers)
        CVideoMonitorMgr::Instance()->ClearSelection();
    if (VideoMonitorSubArea* subArea = GetSubArea(index))
        subArea->SetSelected(true);
}

void CVideoMonitorBase::UnselectAllSubAreas()
{
    for (VideoMonitorSubArea* subArea : m_subAreas)
        subArea->SetSelected(false);
}

// Gives each window only those sides of the mask that lie on the rim of the monitor. In a grid of
// 2 rows and 2 columns, window 1 is in row 0 and column 1, so it may have the top and right edges;
// a mask of left and top leaves it the top alone.
void CVideoMonitorBase::SetBorderMask(std::uint32_t mask)
{
    const auto state = GetMonitorState();
    if (!state)
        return;
    const auto grid = CVideoWallCenter::GetDivideRowsCols(
        state->normal.division == DivideModeType::None ? DivideModeType::One : state->normal.division);
    // The column count is a divisor below, so a grid without rows or columns must end here.
    if (grid.rows <= 0 || grid.columns <= 0)
        return;
    for (int i = 0; i < GetSubAreaCount(); ++i) {
        const int row = i / grid.columns;
        const int column = i % grid.columns;
        std::uint32_t edges = 0;
        if (column == 0)
            edges |= SubAreaState::LeftEdge;
        if (row == 0)
            edges |= SubAreaState::TopEdge;
        if (column == grid.columns - 1)
            edges |= SubAreaState::RightEdge;
        if (row == grid.rows - 1)
            edges |= SubAreaState::BottomEdge;
        m_subAreas[i]->SetBorderMask(mask & edges);
    }
}

void CVideoMonitorBase::ClearBorderMasks()
{
    for (VideoMonitorSubArea* subArea : m_subAreas)
        subArea->SetBorderMask(0);
}

// The type goes to the windows that exist and is also kept, for those that CreateSubArea makes
// later. The signal goes out last, when listeners find the windows and the stored type in
// agreement.
void CVideoMonitorBase::SetAreaDevType(VMAreaDevType::Type type)
{
    for (VideoMonitorSubArea* subArea : m_subAreas)
        subArea->SetAreaType(type);
    m_areaDevType = type;
    // The outputs listed here and an unbound cell get no lock label. A label made for an earlier
    // type is kept, so its visibility is up to SetLock.
    if (type != VMAreaDevType::None &&
        !IsOneOf(type, {VMAreaDevType::DecoderOutput, VMAreaDevType::BigScreenOutput, VMAreaDevType::WallOutput,
                        VMAreaDevType::MatrixOutput, VMAreaDevType::JoinedScreen, VMAreaDevType::WallRecorderOutput}))
        EnsureLockLabel();
    // The tool bar is made when the mouse first comes over the monitor.
    emit SignalVMDevTypeChanged(type);
}

void CVideoMonitorBase::SetMonitorName(const QString& name)
{
    for (VideoMonitorSubArea* subArea : m_subAreas)
        subArea->SetText(name);
    m_name = name;
}

// Looks the division up in SplitTypes: Nine gives 4 and Twelve gives 103. A division that is not
// in the table gives 0.
int CVideoMonitorBase::SplitTypeOfDivideMode(int divideMode)
{
    const auto found = std::find_if(SplitTypes.begin(), SplitTypes.end(),
                                    [divideMode](const auto& split) { return split.divideMode == divideMode; });
    return found == SplitTypes.end() ? 0 : found->splitType;
}

void CVideoMonitorBase::SetDivideMode(int divideMode)
{
    const int count = CVideoWallDisplay::GetWndNumByDivideMode(static_cast<DivideModeType::Type>(divideMode));
    // The loop below indexes the list directly, so the windows have to exist first.
    EnsureSubAreas(count);
    for (int i = 0; i < count; ++i)
        m_subAreas[i]->SetOperateMode(m_bOperateMode);
    m_divideMode = divideMode;

    QWidgetList widgets;
    // The surplus windows of an earlier, larger division are handed over too, so that the layout
    // manager knows of each window and not only of those in use.
    for (VideoMonitorSubArea* subArea : m_subAreas)
        widgets.append(subArea);
    const int splitType = SplitTypeOfDivideMode(divideMode);
    // The layout file is named only when the manager is first made; later divisions reuse that
    // manager with the new list of widgets.
    if (!m_pLayoutMgr) {
        m_pLayoutMgr = std::make_unique<Vistrel::CWidgetLayoutMgr>();
        m_pLayoutMgr->Init(Vistrel::GetTargetPathFile("WidgetLayout/WidgetLayout.xml"), this, widgets, splitType);
    } else {
        m_pLayoutMgr->ResetWidgets(widgets, splitType);
    }
    if (m_pGridLayout) {
        // A grid layout keeps the stretch of a row or column even when nothing is left in it, and
        // such a row would go on taking up space.
        for (int row = 0; row < m_pGridLayout->rowCount(); ++row)
            m_pGridLayout->setRowStretch(row, 0);
        for (int column = 0; column < m_pGridLayout->columnCount(); ++column)
            m_pGridLayout->setColumnStretch(column, 0);
    }
    // Another window may now be the top right one, which is the window that makes room for the
    // corner widgets.
    LayoutRightMargins();
}

void CVideoMonitorBase::SetOperateMode(bool bOperate)
{
    // Stored first, because ShouldShowToolBar and ShowDecodingMark both read the new mode from
    // here.
    m_bOperateMode = bOperate;
    // A bar left shown from the other mode would offer what this mode does not show, a playback among them.
    if (!ShouldShowToolBar())
        HideToolBar();
    const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(m_id);
    // Without device data there are no marks to show. The windows then take the mode at the next
    // SetDivideMode.
    if (!data)
        return;
    const int count = CVideoWallCenter::GetMonitorWindowCount(data->state);
    EnsureSubAreas(count);
    for (int i = 0; i < count; ++i)
        m_subAreas[i]->SetOperateMode(bOperate);
    ShowDecodingMarks(*data);
}

// Unlike SetOperateMode and OnUpdateState, this passes bAskDevice as true for the marks. Outside
// operate mode no marks are shown, so it does nothing.
void CVideoMonitorBase::ReadDecodingMarks()
{
    if (!m_bOperateMode)
        return;
    if (const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(m_id))
        ShowDecodingMarks(*data, 0, true);
}

void CVideoMonitorBase::ShowDecodingMarks(const MonitorDevData& data, int first, bool bAskDevice)
{
    // The state may already speak of more windows than have been made, so the smaller of the two
    // counts is the limit.
    const int count =
        std::min(CVideoWallCenter::GetMonitorWindowCount(data.state), static_cast<int>(m_subAreas.size()));
    for (int i = first; i < count; ++i)
        ShowDecodingMark(data, i, bAskDevice);
}

void CVideoMonitorBase::ShowDecodingMark(const MonitorDevData& data, int index, bool bAskDevice)
{
    VideoMonitorSubArea* subArea = GetSubArea(index);
    if (!subArea)
        return;
    // Outside operate mode there is no decode state, and the two lines below then switch both
    // marks off. A window that plays locally is looked up as if bAskDevice were set.
    const auto decoding =
        m_bOperateMode ? CVideoWallCenter::GetMarkedDecodeState(data, index, bAskDevice || subArea->IsLocalPlaying())
                       : std::nullopt;
    subArea->SetCycling(decoding && decoding->IsLoopDecodeRunning());
    subArea->SetDecoding(decoding && decoding->IsDecChanEnabled());
}

void CVideoMonitorBase::OfferOutputMenu(bool bOperate,
                                        const QList<CVideoMonitorMenuMgr::MenuActionType>& operateActions)
{
    // Emptying the menu first means that each early return leaves no action behind from the
    // previous mode or binding.
    m_pMenuMgr->ShowActions({});
    if (!GetMonitorState() || m_areaDevType == VMAreaDevType::None)
        return;
    if (!bOperate) {
        m_pMenuMgr->ShowActions({CVideoMonitorMenuMgr::OutputConfig});
        return;
    }
    if (operateActions.isEmpty())
        return;
    m_pMenuMgr->ShowActions(operateActions);
    // Sent only when operate actions are offered; the single action of the other mode needs no
    // such update.
    emit SignalVMMenuNeedUpdate(m_id, 0);
}

// The base answers no division; a kind whose windows can be divided has to override this for
// LayoutRightMargins to find the top right window.
int CVideoMonitorBase::GetDivideModeForLayout() const
{
    return DivideModeType::None;
}

// Callers may be on any thread. The signal was connected with an automatic connection, so it runs
// OnUpdateState directly on the widget's own thread and queues it from another.
void CVideoMonitorBase::UpdateState(int subAreaIndex, std::uint32_t flags)
{
    emit SignalUpdateState(subAreaIndex, flags);
}

void CVideoMonitorBase::OnUpdateState(int iSubAreaIndex, uint enumState)
{
    const auto state = GetMonitorState();
    if (!state)
        return;
    // Cleared and Visibility are compared as whole values and end the handling. The other flags
    // are bits that may come together, so each is tested in turn.
    if (enumState == VMUpdateFlag::Cleared) {
        Reset();
        return;
    }
    if (enumState == VMUpdateFlag::Visibility) {
        setVisible(state->shown);
        return;
    }
    const QString name = Vistrel::ConvertToUnicode(state->name);
    // The division is handled before the window state, so that a window which this very update
    // adds exists when its state is set.
    if (enumState & VMUpdateFlag::Division) {
        // Lets the marks be limited to the windows that are new. From 1 window to 4 this is 1, and
        // marks are read for windows 1 to 3.
        const int windowsBefore = GetSubAreaCount();
        if (GetType() == VideoMonitorType::Normal || GetType() == VideoMonitorType::Roam)
            SetDivideMode(state->Division());
        // Windows that were just made carry no text yet, so the name is given out again even
        // without the Name flag.
        SetMonitorName(name);
        // The windows made here come after whoever divided the monitor marked its windows, and their channels may be
        // at work already.
        if (m_bOperateMode && GetSubAreaCount() > windowsBefore) {
            if (const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(m_id))
                ShowDecodingMarks(*data, windowsBefore);
        }
    }
    // The index is checked against the size of windowStates before it is used there, as not every
    // update concerns a single window.
    if (enumState & VMUpdateFlag::WindowState && iSubAreaIndex >= 0 && iSubAreaIndex < MaxSubWindows)
        RefreshSubAreaState(iSubAreaIndex, state->windowStates[iSubAreaIndex]);
    if (enumState & VMUpdateFlag::Name)
        SetMonitorName(name);
    if (enumState & VMUpdateFlag::AreaType) {
        SetAreaDevType(state->areaType);
        if (!ShouldShowToolBar())
            SetToolBarVisible(false);
        // A cell bound anew, or given back its binding, shows what the channels of its windows decode already: the
        // decoder goes on showing what it showed there, or what another output left on them.
        if (GetType() != VideoMonitorType::Normal || !m_bOperateMode)
            return;
        if (const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(m_id))
            ShowDecodingMarks(*data);
    }
}

// Cleans all windows, the hidden ones included, since a later division brings those back as they
// are. The area type is None before the division is reset to one window.
void CVideoMonitorBase::Reset()
{
    for (VideoMonitorSubArea* subArea : m_subAreas) {
        subArea->SetWndState(SubWndState::Unused);
        subArea->SetLocalPlay(false);
        subArea->SetCycling(false);
        // A cell bound again would otherwise show the decoding of what it showed before.
        subArea->SetDecoding(false);
        subArea->SetPicture({}, {});
        subArea->SetAreaType(VMAreaDevType::None);
    }
    m_areaDevType = VMAreaDevType::None;
    emit SignalVMDevTypeChanged(VMAreaDevType::None);
    SetMonitorName({});
    SetDivideMode(DivideModeType::One);
    HideCloseButton();
    HideToolBar();
}

void CVideoMonitorBase::HideCloseButton()
{
    if (m_pBtnClose)
        m_pBtnClose->hide();
    m_bCloseBtnShown = false;
}

void CVideoMonitorBase::HideToolBar()
{
    if (m_pToolBar) {
        m_pToolBar->raise();
        m_pToolBar->hide();
    }
    m_bToolBarShown = false;
}

// A roam window offers its close button in operate mode only. The types listed below offer it only
// outside that mode, and a cell that is not bound does not offer it at all.
bool CVideoMonitorBase::ShouldShowCloseButton() const
{
    if (m_areaDevType == VMAreaDevType::RoamWindow)
        return m_bOperateMode;
    return !m_bOperateMode &&
           IsOneOf(m_areaDevType,
                   {VMAreaDevType::DecoderOutput, VMAreaDevType::BigScreenOutput, VMAreaDevType::WallOutput,
                    VMAreaDevType::MatrixOutput, VMAreaDevType::JoinedScreen, VMAreaDevType::ScreenControllerOutput,
                    VMAreaDevType::BaseMap, VMAreaDevType::VirtualLED, VMAreaDevType::WallRecorderOutput});
}

// In operate mode the types that need a bar show it, except for the three listed. Outside it, only
// a base-map window of a matrix does.
bool CVideoMonitorBase::ShouldShowToolBar() const
{
    if (m_bOperateMode)
        return NeedsToolBar() && !IsOneOf(m_areaDevType, {VMAreaDevType::ScreenControllerOutput, VMAreaDevType::BaseMap,
                                                          VMAreaDevType::VirtualLED});
    if (m_areaDevType != VMAreaDevType::BaseMap)
        return false;
    const auto state = GetMonitorState();
    return state && state->device.category == DeviceCategory::Matrix;
}

// Does not make the bar: asking to show one that does not exist yet changes nothing, and it
// appears at the next hover.
void CVideoMonitorBase::SetToolBarVisible(bool bShow)
{
    if (!ShouldShowToolBar()) {
        HideToolBar();
        return;
    }
    if (bShow == m_bToolBarShown || !m_pToolBar)
        return;
    m_bToolBarShown = bShow;
    m_pToolBar->raise();
    m_pToolBar->setVisible(bShow);
}

void CVideoMonitorBase::OnHoverEnter()
{
    if (!ShouldShowToolBar()) {
        HideToolBar();
    } else if (!m_bToolBarShown && GetToolBar()) {
        // Showing it sends the monitor another enter, which must find it shown.
        m_bToolBarShown = true;
        m_pToolBar->raise();
        m_pToolBar->show();
    }
    // Handled after the tool bar and on its own terms, since one of the two may be due without the
    // other. LayoutCorners runs last because the lock label's place depends on the flag set here.
    if (!ShouldShowCloseButton()) {
        HideCloseButton();
    } else if (!m_bCloseBtnShown) {
        m_bCloseBtnShown = true;
        GetCloseButton()->show();
        m_pBtnClose->raise();
    }
    LayoutCorners();
}

void CVideoMonitorBase::OnHoverLeave()
{
    // Between two children of the monitor the mouse has not left it. Hiding the bar there would hand the mouse back
    // to the window beneath, whose enter shows the bar again, and so on.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    // The bar may ask to stay while the mouse is still busy with it. It then remains marked as
    // shown, so the next enter does not show it a second time.
    if (m_pToolBar && (!ShouldShowToolBar() || !m_pToolBar->IsMouseEnterExtend())) {
        m_pToolBar->hide();
        m_bToolBarShown = false;
    }
    HideCloseButton();
    LayoutCorners();
}

// Only listens: each event still goes to the base class, whose answer decides whether it reaches
// the child.
bool CVideoMonitorBase::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pMenuMgr) {
        if (event->type() == QEvent::Enter)
            OnHoverEnter();
        else if (event->type() == QEvent::Leave)
            OnHoverLeave();
    }
    return QFrame::eventFilter(watched, event);
}

// With a width of 200 the close button starts at 182. The lock label starts at 164 beside a shown
// button, and moves to 182 when the button is hidden.
void CVideoMonitorBase::LayoutCorners()
{
    if (m_pBtnClose)
        m_pBtnClose->setGeometry(width() - CornerStep, CornerTop, CornerSize, CornerSize);
    if (m_pLabelLock)
        m_pLabelLock->setGeometry(width() - (m_bCloseBtnShown ? 2 : 1) * CornerStep, CornerTop, CornerSize, CornerSize);
    LayoutRightMargins();
}

// Keeps the content of the top right window clear of the corner widgets. Each shown widget costs
// 18, so the button and the label together cost 36, and the other windows get 0.
void CVideoMonitorBase::LayoutRightMargins()
{
    int margin = m_bCloseBtnShown ? CornerStep : 0;
    if (m_pLabelLock && !m_pLabelLock->isHidden())
        margin += CornerStep;

    // A single window is its own top right one. In a grid of three columns it is window 2, the
    // last of the first row.
    int topRight = 0;
    if (GetWindowCount() > 1) {
        const auto grid =
            CVideoWallCenter::GetDivideRowsCols(static_cast<DivideModeType::Type>(GetDivideModeForLayout()));
        topRight = std::max(grid.columns - 1, 0);
    }
    for (int i = 0; i < GetSubAreaCount(); ++i)
        m_subAreas[i]->SetRightMargin(i == topRight ? margin : 0);
}

void CVideoMonitorBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pToolBar)
        m_pToolBar->setGeometry(0, height() - ToolBarHeight, width(), ToolBarHeight);
    LayoutCorners();
}

// An ignored drag is offered by Qt to the parent widget. An accepted one also selects the window
// under the mouse, because handlers such as CPictureWindowDrops act on the current monitor and not
// on the drop point.
void CVideoMonitorBase::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!IsOwnPayload(mime)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (!SelectsWindowUnderDrag(mime))
        return;
    // A point between windows or outside them gives -1, and the selection then stays as it was.
    if (const int window = SubAreaAt(event->pos()); window >= 0)
        emit SignalMonitorAreaClick(m_id, window, false);
}

void CVideoMonitorBase::dragMoveEvent(QDragMoveEvent* event)
{
    // A drag that started from this very monitor gets no acceptance here. The selection is not
    // moved either; that happens only on entering.
    if (event->source() != this && IsOwnPayload(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CVideoMonitorBase::dropEvent(QDropEvent* event)
{
    // The payloads are properties of the mime object, which only a drag of this program can carry: whatever comes
    // from elsewhere has none, and does nothing.
    const QMimeData* mime = event->mimeData();
    if (!IsOwnPayload(mime))
        return;
    const auto text = [mime](const char* name) { return mime->property(name).toString(); };
    // Only the first payload found is delivered, so this order decides when a drag carries
    // several. SelectsWindowUnderDrag follows the same order for a background.
    if (HasPayload(mime, Payload::DecoderOutput))
        emit SignalDecoderOutputMonitorDrop(text(Payload::DecoderOutput));
    else if (HasPayload(mime, Payload::GroupStream))
        emit SignalGroupStreamMonitorDrop(text(Payload::GroupStream));
    else if (HasPayload(mime, Payload::ThirdDev))
        EmitThirdStreamDrop(mime);
    else if (HasPayload(mime, Payload::BackGroundData))
        emit SignalBackGroundMonitorDrop(text(Payload::BackGroundData));
    else if (HasPayload(mime, Payload::SignalInput))
        emit SignalSignalInputMonitorDrop(text(Payload::SignalInput));
    else if (HasPayload(mime, Payload::VirtualLED))
        emit SignalVirtualLEDMonitorDrop(text(Payload::VirtualLED));
    else if (HasPayload(mime, Payload::BaseMap))
        emit SignalBaseMapMonitorDrop(text(Payload::BaseMap));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CVideoMonitorBase::EmitThirdStreamDrop(const QMimeData* mime)
{
    // Both numbers or nothing: a device without a stream is no drop.
    bool deviceIsNumber = false;
    bool streamIsNumber = false;
    // A property that is missing converts no better than text that is no number, so a drag without
    // DevCamera ends here as well.
    const int device = mime->property(Payload::ThirdDev).toInt(&deviceIsNumber);
    const int stream = mime->property(Payload::DevCamera).toInt(&streamIsNumber);
    if (deviceIsNumber && streamIsNumber)
        emit SignalThirdStreamMonitorDrop(device, stream);
}

void CVideoMonitorBase::OnSubAreaClick(int iSubAreaIndex, bool bGetState)
{
    emit SignalMonitorAreaClick(m_id, iSubAreaIndex, bGetState);
}

// Only reports the click; the monitor neither hides nor unbinds itself here.
void CVideoMonitorBase::OnBtnClose()
{
    emit SignalMonitorCloseBtnClick(m_id);
}

void CVideoMonitorBase::OnPlayBackOSDTime(int iSubAreaIndex, time_t tmPass)
{
    CVideoWallCenter::Instance()->UpdatePlayBackOSDTime(m_id, iSubAreaIndex, tmPass);
}

void CVideoMonitorBase::OnPlaybackEnded(int iSubAreaIndex)
{
    // The recording had taken the place of what the window decoded before, and the decoder may now show nothing:
    // what was known of the window's decoding before the recording no longer holds.
    const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(m_id);
    if (!data)
        return;
    // The stored decode state has to go first, or the mark below could be drawn from what was
    // known before the recording.
    data->device->ClearDecodeState(data->state, iSubAreaIndex);
    ShowDecodingMark(*data, iSubAreaIndex);
}

void CVideoMonitorBase::OnToolBarBtnPressed()
{
    // A button of an unselected monitor acts on that monitor.
    auto* manager = CVideoMonitorMgr::Instance();
    // The current monitor keeps whichever of its windows was chosen. On any other monitor the
    // selection falls on window 0.
    if (manager->GetCurrent().monitor.get() == this)
        return;
    manager->ClearSelection();
    if (VideoMonitorSubArea* first = GetSubArea(0))
        first->SetSelected(true);
    manager->SetSelection({m_id}, -1);
}

}  // namespace Vorlane

#include "moc_VideoMonitorBase.cpp"

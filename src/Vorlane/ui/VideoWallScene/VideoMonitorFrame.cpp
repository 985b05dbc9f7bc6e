/*
 * Builds and resizes the cell grid of one wall, switches its mode and has the devices let go of
 * what it shows. Monitors are looked up by wall and cell in CVideoMonitorDataMgr, their widgets
 * come from CVideoMonitorMgr, and CVideoWallCenter creates, closes and removes them. Shrinking and
 * releasing both go through CloseCell() and CloseFloatingWindows(), which tell the operator of a
 * refusal. m_wallID, m_rows and m_columns describe the grid as it stands, so the closing steps
 * have to run before they are changed.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QRubberBand>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace Vorlane {

namespace {

// The macro gives this struct a tr() with its own name as translation context, so renaming the
// struct would lose the translation of its texts.
struct DlgVideoMontorFrame {
    Q_DECLARE_TR_FUNCTIONS(DlgVideoMontorFrame)

public:
    static void SetupUi(QFrame* frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName("DlgVideoMontorFrame");
        frame->resize(728, 602);
        frame->setStyleSheet("background-color: rgb(255, 255, 255);");
        frame->setWindowTitle(tr("Form"));
    }
};

MonitorStateStruct EmptyCell(unsigned int wallID, int row, int column)
{
    MonitorStateStruct state;
    // Init() comes first, so that it cannot overwrite the position written below.
    state.Init(VideoMonitorType::Normal);
    state.wallID = static_cast<int>(wallID);
    state.normal.row = row;
    state.normal.column = column;
    return state;
}

using zelvokorr::Device::OutputType;

/// The interfaces whose outputs of the same index a device cannot drive together with one of this interface.
std::vector<OutputType> AlternateInterfaces(OutputType type, bool bSingleOutputDevice)
{
    // A VGA output, for example, excludes only HDMI on a device with several outputs, but HDMI,
    // BNC and DVI on a single-output device. BNC and DVI exclude nothing on a device with several
    // outputs.
    switch (type) {
    case OutputType::VGA:
        return bSingleOutputDevice ? std::vector{OutputType::HDMI, OutputType::BNC, OutputType::DVI}
                                   : std::vector{OutputType::HDMI};
    case OutputType::HDMI:
        return bSingleOutputDevice ? std::vector{OutputType::VGA, OutputType::BNC, OutputType::DVI}
                                   : std::vector{OutputType::VGA};
    case OutputType::BNC:
        return bSingleOutputDevice ? std::vector{OutputType::VGA, OutputType::HDMI, OutputType::DVI}
                                   : std::vector<OutputType>{};
    case OutputType::DVI:
        return bSingleOutputDevice ? std::vector{OutputType::BNC, OutputType::VGA, OutputType::HDMI}
                                   : std::vector<OutputType>{};
    default:
        return {};
    }
}

}  // namespace

CVideoMonitorFrame::CVideoMonitorFrame(QWidget* parent, int index)
    : QFrame(parent)
    , m_frameIndex(index)
    , m_pGrid(new QGridLayout(this))
{
    DlgVideoMontorFrame::SetupUi(this);
    setStyleSheet("CVideoMonitorFrame{background-color: rgb(255, 255, 255);}");
    m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_pJoinButton = new QToolButton(this);
    m_pJoinButton->setGeometry(0, 0, JoinButtonSize, JoinButtonSize);
    m_pJoinButton->setObjectName("toolButton");
    m_pJoinButton->setMinimumSize(JoinButtonSize, JoinButtonSize);
    m_pJoinButton->setStyleSheet(
        "QToolButton#toolButton{border-image:url(:/ZelvoKorr/TvwallSence/Images/TvwallSence/JoinScreen.png); "
        "border: none;} \nQToolButton#toolButton:hover{border-image:url(:/ZelvoKorr/TvwallSence/Images/TvwallSence/"
        "JoinScreen.png); }");
    // Hidden explicitly, so that showing the canvas does not bring it up, and so that isHidden()
    // tells SetOperateMode() whether joining is on offer.
    m_pJoinButton->hide();
    m_pJoinButton->setToolTip(tr("Splice"));
    connect(m_pJoinButton, &QToolButton::clicked, this, &CVideoMonitorFrame::OnBtnJoint);
    m_pGrid->setSpacing(0);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setObjectName("gridLayout");
}

CVideoMonitorFrame::~CVideoMonitorFrame()
{
    // The monitors belong to their managers, which may outlive the canvas: they must not die with it as its children.
    for (CVideoMonitorBase* monitor : findChildren<CVideoMonitorBase*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The filter goes first, so that the events caused by hiding and reparenting do not run
        // through eventFilter() of a canvas that is being destroyed.
        monitor->removeEventFilter(this);
        monitor->hide();
        monitor->setParent(nullptr);
    }
}

void CVideoMonitorFrame::InitWall(unsigned int wallID, int rows, int columns)
{
    if (m_bInitialised)
        return;
    // Set before the size is checked: a first call with no rows or columns also uses up the one
    // initialisation.
    m_bInitialised = true;
    if (rows <= 0 || columns <= 0)
        return;
    // The stored cells are loaded once and searched for each position; a position without a stored
    // cell starts empty.
    const std::vector<MonitorStateStruct> saved =
        CVideoMonitorDataMgr::Instance()->LoadWallMonitors(static_cast<int>(wallID));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            CreateCell(FindSavedCellState(saved, row, column).value_or(EmptyCell(wallID, row, column)));
    }
    m_wallID = wallID;
    m_rows = rows;
    m_columns = columns;
}

void CVideoMonitorFrame::AddMonitor(unsigned int wallID, int row, int column)
{
    // Leaves m_rows and m_columns alone. ReleaseWall() walks only the cells within them, so a cell
    // added beyond needs the size raised as well.
    CreateCell(EmptyCell(wallID, row, column));
}

bool CVideoMonitorFrame::SetWallSize(unsigned int wallID, int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return false;
    // With no grid yet the size is only recorded; this path creates no cells.
    if (m_rows <= 0 || m_columns <= 0) {
        m_wallID = wallID;
        m_rows = rows;
        m_columns = columns;
        return true;
    }
    const int oldRows = m_rows;
    const int oldColumns = m_columns;
    // The rows that go from the bottom up, then the columns from the right, each over the old height.
    std::vector<std::pair<int, int>> leaving;
    // From 3 x 4 to 2 x 3, this lists (2,0) to (2,3), and the column loop then adds (0,3) and
    // (1,3). That loop stops at the smaller height, so the corner (2,3) is not listed twice.
    for (int row = oldRows - 1; row >= rows; --row) {
        for (int column = 0; column < oldColumns; ++column)
            leaving.emplace_back(row, column);
    }
    for (int column = oldColumns - 1; column >= columns; --column) {
        for (int row = 0; row < std::min(rows, oldRows); ++row)
            leaving.emplace_back(row, column);
    }
    // Every cell that goes lets its output go first, and then every window outside the smaller wall closes: one that
    // the device keeps showing keeps the wall as it is, as a window off the wall would be out of the operator's reach.
    for (const auto& [row, column] : leaving) {
        // No cell has been removed at this point, so a refusal leaves the grid complete. Cells
        // closed earlier in the loop are not bound again.
        if (!CloseCell(row, column))
            return false;
    }
    // Needs the old m_rows and m_columns, from which it works out the size of a cell.
    if (!CloseRoamWindowsOutsideWall(rows, columns))
        return false;
    for (const auto& [row, column] : leaving)
        RemoveCell(row, column);
    // Walks the new grid row by row and creates only what the old one lacked. From 2 x 2 to 2 x 3,
    // index 2 is (0,2) and is created, index 3 is (1,0) and is skipped, and index 5 is (1,2) and
    // is created.
    for (int i = 0; i < rows * columns; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        if (row < oldRows && column < oldColumns)
            continue;
        if (const Fundal::CRefPtr<CVideoMonitorBase> cell = CreateCell(EmptyCell(wallID, row, column)))
            cell->lower();  // below the floating windows
    }
    // Written last, because CloseCell() and RemoveCell() find the leaving cells through the old
    // m_wallID.
    m_wallID = wallID;
    m_rows = rows;
    m_columns = columns;
    return true;
}

bool CVideoMonitorFrame::CloseCell(int row, int column)
{
    CVideoMonitorDataMgr& monitors = *CVideoMonitorDataMgr::Instance();
    CVideoWallCenter& centre = *CVideoWallCenter::Instance();
    const int wallID = static_cast<int>(m_wallID);
    if (const auto cell = monitors.FindNormalMonitorByCell(wallID, row, column)) {
        // A cell without an output, or with one that the host no longer knows, has nothing on a device to let go.
        const auto bound = centre.GetMonitorOutputInfo(*cell);
        // CloseMonitor() stands last in the condition, so the device is asked only for a cell that
        // passed the other checks.
        if (bound && bound->output && bound->state.areaType != VMAreaDevType::None && !centre.CloseMonitor(*cell)) {
            ShowOperateFailed();
            return false;
        }
    }
    // Looked up apart from the cell's own output, as a position can lie under a joined screen too.
    // Closing that screen affects its whole block, including cells that stay on the wall.
    if (const auto joined = monitors.FindConnectMonitorByCell(wallID, row, column)) {
        if (!centre.CloseMonitor(*joined)) {
            ShowOperateFailed();
            return false;
        }
    }
    // A position with neither a cell nor a joined screen also counts as closed.
    return true;
}

bool CVideoMonitorFrame::RemoveCell(int row, int column)
{
    // Negative positions are turned away before any device is asked, and a refused close leaves
    // the cell on the canvas.
    if (row < 0 || column < 0 || !CloseCell(row, column))
        return false;
    const auto cell =
        CVideoMonitorDataMgr::Instance()->FindNormalMonitorByCell(static_cast<int>(m_wallID), row, column);
    // With no monitor at the position there is nothing to take off, which counts as success.
    if (!cell)
        return true;
    // The widget is fetched by its ID and taken out of the layout while the monitor is still
    // registered; the centre removes it afterwards.
    if (const Fundal::CRefPtr<CVideoMonitorBase> widget = CVideoMonitorMgr::Instance()->GetVideoMonitor(*cell))
        m_pGrid->removeWidget(widget.get());
    CVideoWallCenter::Instance()->RemoveMonitor(*cell);
    return true;
}

bool CVideoMonitorFrame::CloseRoamWindowsOutsideWall(int rows, int columns)
{
    // Without a grid no window can lie outside it, and the divisions below would have a zero
    // divisor.
    if (m_rows <= 0 || m_columns <= 0)
        return true;
    // The cells still have the size of the grid before the change.
    const int cellWidth = std::max(frameRect().width() / m_columns, 1);
    // At least 1, since window positions are divided by it: a canvas 3 pixels high with 4 rows
    // would otherwise give 0.
    const int cellHeight = std::max(frameRect().height() / m_rows, 1);
    // Picture and LED windows beyond the canvas are as far out of reach as roam windows, and a start would close
    // them on the device unasked.
    return CloseFloatingWindows([=](const CVideoMonitorBase& window) {
        // Counts from 1, to compare with the number of rows. With cells 100 pixels high, a top
        // edge at 250 gives row 3, which is outside a wall of 2 rows. Only the top left corner
        // counts, so a window that starts inside and reaches over the edge stays open.
        const int row = window.geometry().top() / cellHeight + 1;
        const int column = window.geometry().left() / cellWidth + 1;
        return row > rows || column > columns;
    });
}

bool CVideoMonitorFrame::CloseFloatingWindows(const std::function<bool(const CVideoMonitorBase&)>& closes)
{
    CVideoMonitorDataMgr& monitors = *CVideoMonitorDataMgr::Instance();
    // The windows are picked before the first one is closed, so that closing one cannot change the
    // list or the outcome of `closes` for the others.
    std::vector<VideoMonitorID> closing;
    for (const VideoMonitorID& id : monitors.GetMonitorsOfWall(static_cast<int>(m_wallID))) {
        // Cells and joined screens are left to CloseCell().
        if (id.type != VideoMonitorType::Roam && id.type != VideoMonitorType::BaseMap &&
            id.type != VideoMonitorType::VirtualLED)
            continue;
        // A hidden roam window waits to be used again; the device has nothing of it open.
        const auto state = monitors.GetMonitorState(id);
        const Fundal::CRefPtr<CVideoMonitorBase> window = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
        if (state && state->shown && window && closes(*window))
            closing.push_back(id);
    }
    // A refusal does not end the loop: every picked window gets its attempt, and each refusal its
    // own message.
    bool bAllClosed = true;
    for (const VideoMonitorID& id : closing) {
        if (!CVideoWallCenter::Instance()->CloseMonitor(id)) {
            ShowOperateFailed();
            bAllClosed = false;
        }
    }
    return bAllClosed;
}

bool CVideoMonitorFrame::ReleaseWall()
{
    // What a deleted wall leaves on a device would come back on the next wall that takes its place there.
    if (!CloseFloatingWindows([](const CVideoMonitorBase&) { return true; }))
        return false;
    // Reached only once all shown floating windows are closed. The cells are closed but not
    // removed, so the canvas keeps its grid and its size.
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            if (!CloseCell(row, column))
                return false;
        }
    }
    return true;
}

void CVideoMonitorFrame::ShowOperateFailed()
{
    // Meant to be called right after the refused operation, while the last error still belongs to
    // it.
    CanvasMessage::Show(this, CanvasMessage::WithLastError(tr("Operate failed! ")));
}

void CVideoMonitorFrame::SetOperateMode(bool bOperate)
{
    m_bOperateMode = bOperate;
    CVideoMonitorMgr& widgets = *CVideoMonitorMgr::Instance();
    // One list serves both passes below: first every widget gets the mode, then, in operate mode
    // only, the tool bars are updated.
    const std::vector<VideoMonitorID> wall =
        CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(m_wallID));
    for (const VideoMonitorID& id : wall) {
        if (const Fundal::CRefPtr<CVideoMonitorBase> monitor = widgets.GetVideoMonitor(id))
            monitor->SetOperateMode(bOperate);
    }
    if (!bOperate)
        return;
    // Offered, even while the canvas is in a tab that is not shown.
    if (!m_pJoinButton->isHidden()) {
        m_pJoinButton->hide();
        // A selection of several cells shrinks to the current window, which keeps its index.
        // Without a current window the selection stays as it is.
        if (widgets.IsMultiSelection()) {
            if (const std::optional<MonitorWindow> current = widgets.GetCurrentID())
                widgets.SetSelection({current->monitor}, current->index);
        }
    }
    // Read after the selection was reduced, so that the tool bars follow the selection as it is
    // now.
    const std::optional<MonitorWindow> current = widgets.GetCurrentID();
    for (const VideoMonitorID& id : wall) {
        if (!widgets.GetVideoMonitor(id))
            continue;
        // The current monitor's tool bar is updated for its selected window, that of every other
        // monitor for window 0.
        UpdateMonitorToolBar(id, current && current->monitor == id ? current->index : 0);
    }
}

void CVideoMonitorFrame::ResetSceneMonitors(const std::vector<DevCategoryAndID>& readBack)
{
    CVideoMonitorDataMgr& monitors = *CVideoMonitorDataMgr::Instance();
    for (const VideoMonitorID& id : monitors.GetMonitorsOfWall(static_cast<int>(m_wallID))) {
        const Fundal::CRefPtr<CVideoMonitorData> data = monitors.GetMonitorData(id);
        if (!data)
            continue;
        const MonitorStateStruct state = data->GetMonitorState();
        // Devices that are read back are passed over here, whatever their monitors show.
        if (std::ranges::count(readBack, state.device) > 0)
            continue;
        // Cells with an output are only reset and keep their place in the grid, while roam windows
        // are removed altogether. Monitors with another area type are left untouched.
        switch (state.areaType) {
        case VMAreaDevType::WallOutput:
        case VMAreaDevType::MatrixOutput:
            data->ResetMonitorState();
            break;
        case VMAreaDevType::RoamWindow:
            CVideoWallCenter::Instance()->RemoveMonitor(id);
            break;
        default:
            break;
        }
    }
}

void CVideoMonitorFrame::ConnectMonitorSignals(CVideoMonitorBase* monitor)
{
    if (!monitor)
        return;
    // Unique: a monitor wired twice would hand every drop, click and menu action over twice.
    constexpr auto Once = Qt::UniqueConnection;
    connect(monitor, &CVideoMonitorBase::SignalMonitorAreaClick, this, &CVideoMonitorFrame::OnSignalMonitorAreaClick,
            Once);
    connect(monitor, &CVideoMonitorBase::SignalDecoderOutputMonitorDrop, this,
            &CVideoMonitorFrame::OnSignalDecoderOutputMonitorDrop, Once);
    connect(monitor, &CVideoMonitorBase::SignalGroupStreamMonitorDrop, this,
            &CVideoMonitorFrame::OnSignalGroupStreamMonitorDrop, Once);
    connect(monitor, &CVideoMonitorBase::SignalThirdStreamMonitorDrop, this,
            &CVideoMonitorFrame::OnSignalThirdStreamMonitorDrop, Once);
    connect(monitor, &CVideoMonitorBase::SignalBackGroundMonitorDrop, this,
            &CVideoMonitorFrame::OnSignalBackGroundMonitorDrop, Once);
    connect(monitor, &CVideoMonitorBase::SignalSignalInputMonitorDrop, this,
            &CVideoMonitorFrame::OnSignalSignalInputMonitorDrop, Once);
    connect(monitor, &CVideoMonitorBase::SignalBaseMapMonitorDrop, this,
            &CVideoMonitorFrame::OnSignalBaseMapMonitorDrop, Once);
    connect(monitor, &CVideoMonitorBase::SignalVirtualLEDMonitorDrop, this,
            &CVideoMonitorFrame::OnSignalVirtualLEDMonitorDrop, Once);
    connect(monitor, &CVideoMonitorBase::SignalMonitorCloseBtnClick, this,
            &CVideoMonitorFrame::OnSignalMonitorCloseBtnClick, Once);
    connect(monitor, &CVideoMonitorBase::SignalActionTriggered, this, &CVideoMonitorFrame::OnSignalActionTriggered,
            Once);
    // Direct as well as unique: the slot runs inside the emit, so the menu's state has been
    // updated by the time the emitting code goes on.
    connect(monitor, &CVideoMonitorBase::SignalVMMenuNeedUpdate, this, &CVideoMonitorFrame::OnSignalVMMenuNeedUpdate,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

std::optional<MonitorStateStruct> CVideoMonitorFrame::FindSavedCellState(const std::vector<MonitorStateStruct>& saved,
                                                                         int row, int column)
{
    // The first match wins if two stored states name the same position.
    const auto found = std::ranges::find_if(saved, [&](const MonitorStateStruct& state) {
        return state.normal.row == row && state.normal.column == column;
    });
    if (found == saved.end())
        return std::nullopt;
    return *found;
}

bool CVideoMonitorFrame::IsAlternateOutputBound(const DevCategoryAndID& device, const std::string& outputGUID)
{
    const zelvokorr::IAbstractRuzoDevice* host =
        Quintar::CPublicClientController::Instance()->GetIDeviceByGUID(device.id);
    // An unknown host device, an unknown output or an interface outside the four below gives
    // false, meaning that no conflict was found.
    if (!host)
        return false;
    const zelvokorr::DeviceInfoStruct info = host->GetDeviceInfo();
    const std::optional<DecodeOutputInfo> output =
        CDisplayDevDataMgr::Instance()->GetChannelByGUID(device.category, outputGUID);
    if (!output)
        return false;
    const OutputType type = output->GetOutputType();
    if (type != OutputType::BNC && type != OutputType::VGA && type != OutputType::HDMI && type != OutputType::DVI)
        return false;
    // The position within the output's own interface. If, say, HDMI starts at 5 and this output is
    // number 6, the index is 1; with VGA starting at 1, the loop then looks for a cell bound to
    // output 2.
    const int index = output->GetOutputNo() - info.GetOutputRange(type).first;
    for (const OutputType other : AlternateInterfaces(type, IsSingleOutputDevType(info.deviceType))) {
        const zelvokorr::OutputRange range = info.GetOutputRange(other);
        // The device has no outputs of this interface, so its range has no usable first number.
        if (range.count <= 0)
            continue;
        if (CVideoMonitorDataMgr::Instance()->FindNormalMonitorByOutputNo(device, range.first + index))
            return true;
    }
    return false;
}

QString CVideoMonitorFrame::FormatOutputTag(DeviceCategory category, const std::string& outputGUID, const QString& text)
{
    const std::optional<DecodeOutputInfo> output =
        CDisplayDevDataMgr::Instance()->GetChannelByGUID(category, outputGUID);
    // Without a known output there are no names to show, and the text comes back unchanged.
    if (!output)
        return text;
    // The names are the operator's, and must not be read as markup.
    const QString names = Vistrel::ConvertToUnicode(output->GetName()).toHtmlEscaped() + ":" +
                          Vistrel::ConvertToUnicode(output->GetOutputName()).toHtmlEscaped();
    // Only the names are red: "Dev", "Out" and the text "Cam" give (Dev:Out) in red, followed by
    // Cam in the normal colour.
    return "<font color = red>(" + names + ")</font>" + text;
}

std::vector<std::string> CVideoMonitorFrame::GetOutputGUIDsOfDevice(const std::string& deviceGUID, DeviceCategory)
{
    // Keeps the order of the device's output list, and stays empty if that list is empty.
    std::vector<std::string> guids;
    for (const zelvokorr::DecodeOutputStruct& output : CDisplayDevDataMgr::Instance()->GetDecodeOutputList(deviceGUID))
        guids.push_back(output.guid);
    return guids;
}

void CVideoMonitorFrame::PrepareMonitor(CVideoMonitorBase* monitor)
{
    // The monitor must not be null here. From now on its events pass through the canvas's
    // eventFilter() before the monitor handles them.
    monitor->installEventFilter(this);
    // Without tracking, mouse moves would arrive only while a button is held down.
    monitor->setMouseTracking(true);
    ConnectMonitorSignals(monitor);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::CreateCell(const MonitorStateStruct& state)
{
    Fundal::CRefPtr<CVideoMonitorBase> cell =
        CVideoWallCenter::Instance()->CreateMonitor({VideoMonitorType::Normal, this}, state);
    // On failure nothing enters the layout, and the position in the grid stays empty.
    if (!cell)
        return nullptr;
    PrepareMonitor(cell.get());
    // The layout position comes from the state itself, so the row and column there must be the
    // cell's place on the wall, counted from 0.
    m_pGrid->addWidget(cell.get(), state.normal.row, state.normal.column, 1, 1);
    return cell;
}

}  // namespace Vorlane

#include "moc_VideoMonitorFrame.cpp"

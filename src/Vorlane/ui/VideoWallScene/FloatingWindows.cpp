#include "Vorlane/ui/VideoWallScene/FloatingWindows.h"

#include "Fundal/Error.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/WaitWatcher.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/CanvasLoop.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBaseMap.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorVirtualLED.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QMouseEvent>
#include <QRect>

#include <algorithm>
#include <map>
#include <utility>

namespace Vorlane {

namespace {

using zelvokorr::Device::OutputType;

/// What a roam window of a matrix shows, learnt from the output under its top left corner.
namespace RoamSource {
enum Type : int { Unknown = 0, BNC = 1, SDI = 2, MotionFluency = 3, VGA = 4, HDMI = 5, DVI = 6 };
}

/// The largest alarm window index that the older window records can hold.
constexpr int MaxOlderAlarmWindow = 15;
constexpr std::uint32_t DefaultUnitScreenSize = 128;

bool IsFloatingKind(VideoMonitorType::Type kind)
{
    return kind == VideoMonitorType::Roam || kind == VideoMonitorType::BaseMap || kind == VideoMonitorType::VirtualLED;
}

bool IsResizeZone(int zone)
{
    return zone >= MonitorHitZone::TopRight && zone <= MonitorHitZone::Right;
}

/// The outputs that a window of a matrix covers, by what each can show.
struct CoveredOutputs {
    bool bAny = false;
    bool bBNC = false;
    bool bDigital = false;  ///< VGA, HDMI or DVI
    bool bSDI = false;
    bool bMotionFluency = false;
    bool bOther = false;

    void Add(const std::optional<DecodeOutputInfo>& output, bool bBound)
    {
        bAny = true;
        if (!bBound) {
            bOther = true;
            return;
        }
        if (!output)
            return;  // covered, but of no class
        if (output->GetDevType() == DevType::MotionFluency) {
            bMotionFluency = true;
            return;
        }
        switch (output->GetOutputType()) {
        case OutputType::BNC:
            bBNC = true;
            break;
        case OutputType::VGA:
        case OutputType::HDMI:
        case OutputType::DVI:
            bDigital = true;
            break;
        case OutputType::SDI:
            bSDI = true;
            break;
        default:
            bOther = true;
            break;
        }
    }

    bool FitsBaseMap() const
    {
        if ((bDigital || bSDI) && !bBNC && !bOther && !bMotionFluency)
            return true;
        return bMotionFluency && !bBNC && !bDigital && !bSDI && !bOther;
    }

    /// Outputs that no roam window can use are left out.
    bool FitsRoamSource(int source) const
    {
        switch (source) {
        case RoamSource::SDI:
            return bSDI && !bBNC && !bDigital && !bMotionFluency;
        case RoamSource::MotionFluency:
            return bMotionFluency && !bBNC && !bDigital && !bSDI;
        case RoamSource::VGA:
        case RoamSource::HDMI:
        case RoamSource::DVI:
            return bDigital && !bBNC && !bSDI && !bMotionFluency;
        default:
            return false;
        }
    }
};

}  // namespace

void CFloatingWindows::RoamRecord::ApplyTo(CVideoMonitorBase& window) const
{
    if (rect)
        window.SetWindowRect(*rect);
    else if (rect16)
        window.SetWindowRect16(*rect16);
}

std::optional<CFloatingWindows::RoamRecord> CFloatingWindows::FindRoamRecord(const MonitorStateStruct& state,
                                                                             CDisplayDevData& device)
{
    bool bNewer = IsScreenControllerDevCategory(state.device.category);
    if (!bNewer) {
        const Fundal::CRefPtr<CBaseResource> resource = CResourceMgr::Instance()->GetResource(state.device);
        if (!resource)
            return std::nullopt;
        bNewer = resource->IsVideoWallCmdSupported();
    }
    CWallWindowData& windows = device.GetWallWindowData(state.devWallNo);
    if (bNewer) {
        const std::optional<Ortelink::WallWindowParam> param = windows.GetWallWindowParam(state.roam.windowNo);
        if (!param)
            return std::nullopt;
        return RoamRecord{param->windowNo, param->rect, std::nullopt};
    }
    const std::optional<Ortelink::WallWindowCfg> cfg = windows.GetWallWindowCfg(state.roam.windowNo);
    if (!cfg)
        return std::nullopt;
    return RoamRecord{cfg->windowNo, std::nullopt, cfg->rect};
}

namespace {

std::optional<Ortelink::BaseMapWndCfg> FindBaseMapWindow(const MonitorStateStruct& state, CDisplayDevData& device)
{
    if (IsMatrixDevCategory(state.device.category))
        return device.GetBaseMapData().GetBaseMapWndCfg(state.baseMap.windowNo);
    return device.GetBaseMapDataEx().GetBaseMapWndCfg(state.baseMap.windowNo);
}

}  // namespace

CFloatingWindows::CFloatingWindows(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::CreateBaseMapWindow(const MonitorStateStruct& state)
{
    const Fundal::CRefPtr<CDisplayDevData> device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device);
    if (!device)
        return nullptr;
    const std::optional<Ortelink::BaseMapWndCfg> cfg = FindBaseMapWindow(state, *device);
    if (!cfg)
        return nullptr;
    return CreatePlaced(VideoMonitorType::BaseMap, state, cfg->rect, [](const CVideoMonitorBase* window) {
        return dynamic_cast<const CVideoMonitorBaseMap*>(window) != nullptr;
    });
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::CreateVirtualLEDWindow(const MonitorStateStruct& state)
{
    const Fundal::CRefPtr<CDisplayDevData> device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device);
    if (!device)
        return nullptr;
    const std::optional<Ortelink::tagNET_DVR_RECTCFG_EX> rect =
        device->GetVirtualLEDData().GetVirtualLEDRect(state.virtualLED.ledNo);
    if (!rect)
        return nullptr;
    return CreatePlaced(VideoMonitorType::VirtualLED, state, *rect, [](const CVideoMonitorBase* window) {
        return dynamic_cast<const CVideoMonitorVirtualLED*>(window) != nullptr;
    });
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::CreatePlaced(VideoMonitorType::Type kind,
                                                                  const MonitorStateStruct& state,
                                                                  const Ortelink::tagNET_DVR_RECTCFG_EX& rect,
                                                                  bool (*isOfClass)(const CVideoMonitorBase*))
{
    Fundal::CRefPtr<CVideoMonitorBase> window = CVideoWallCenter::Instance()->CreateMonitor({kind, &m_frame}, state);
    if (!isOfClass(window.get()))
        return nullptr;
    m_frame.PrepareMonitor(window.get());
    window->SetWindowRect(rect);
    Show(*window);
    return window;
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::LoadRoamWindows(const MonitorStateStruct& state,
                                                                     const VideoMonitorID& existing)
{
    const Fundal::CRefPtr<CDisplayDevData> device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device);
    if (!device)
        return nullptr;
    const std::optional<RoamRecord> record = FindRoamRecord(state, *device);
    if (!record)
        return nullptr;
    Fundal::CRefPtr<CVideoMonitorBase> window;
    if (existing.IsValid())
        window = CVideoMonitorMgr::Instance()->GetVideoMonitor(existing);
    else if (record->rect16)
        window = ReuseRoamWindow(state);
    if (!window && !existing.IsValid())
        window = CVideoWallCenter::Instance()->CreateMonitor({VideoMonitorType::Roam, &m_frame}, state);
    if (!dynamic_cast<CVideoMonitorRoam*>(window.get()))
        return nullptr;
    // Wiring is once per monitor however often it is asked for, and a window handed in as already there may have
    // been made by someone who left that to the canvas.
    m_frame.PrepareMonitor(window.get());
    record->ApplyTo(*window);
    Show(*window);
    MarkAlarmWindow(*window, record->rect16.has_value());
    const std::optional<RoamWndLockMonitorInfo> lock =
        SelectRoamWndLockMonitor(state.device, CVideoWallState::Instance()->GetCurSceneNo(), record->windowNo);
    window->SetLock(lock && lock->locked);
    return window;
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindows::ReuseRoamWindow(const MonitorStateStruct& state)
{
    const Fundal::CRefPtr<CVideoMonitorData> data = CVideoMonitorDataMgr::Instance()->FindReusableMonitor(state);
    if (!data)
        return nullptr;
    Fundal::CRefPtr<CVideoMonitorBase> window =
        CVideoMonitorMgr::Instance()->GetVideoMonitor(data->GetVideoMonitorID());
    if (!window)
        return nullptr;
    TakeOver(*window);
    data->SaveMonitorState(state);
    return window;
}

void CFloatingWindows::TakeOver(CVideoMonitorBase& window) const
{
    QWidget* parent = window.parentWidget();
    if (parent == &m_frame)
        return;
    // It was wired to the other canvas, which must neither hear of it nor filter its events any more.
    if (parent) {
        QObject::disconnect(&window, nullptr, parent, nullptr);
        window.removeEventFilter(parent);
    }
    window.setParent(&m_frame);
}

void CFloatingWindows::Show(CVideoMonitorBase& window) const
{
    window.show();
    window.SetOperateMode(m_frame.m_bOperateMode);
}

void CFloatingWindows::MarkAlarmWindow(CVideoMonitorBase& window, bool bOlderRecord) const
{
    const std::optional<MonitorWindow> alarm = CAlarmWndMgr::Instance()->GetCurSceneAlarmWnd();
    if (!alarm || alarm->monitor != window.GetVideoMonitorID())
        return;
    if (alarm->index < 0 || alarm->index >= MaxSubWindows || (bOlderRecord && alarm->index > MaxOlderAlarmWindow))
        return;
    const Fundal::CRefPtr<CVideoMonitorData> data =
        CVideoMonitorDataMgr::Instance()->GetMonitorData(window.GetVideoMonitorID());
    if (!data)
        return;
    MonitorStateStruct state = data->GetMonitorState();
    state.windowStates[static_cast<std::size_t>(alarm->index)] = SubWndState::Alarm;
    data->SaveMonitorState(state);
}

void CFloatingWindows::UpdateRects()
{
    CVideoWallCenter& centre = *CVideoWallCenter::Instance();
    CVideoMonitorMgr& widgets = *CVideoMonitorMgr::Instance();
    const std::vector<VideoMonitorID> wall =
        CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(m_frame.m_wallID));
    for (const VideoMonitorType::Type kind :
         {VideoMonitorType::Roam, VideoMonitorType::VirtualLED, VideoMonitorType::BaseMap}) {
        for (const VideoMonitorID& id : wall) {
            if (id.type != kind)
                continue;
            const Fundal::CRefPtr<CVideoMonitorBase> window = widgets.GetVideoMonitor(id);
            const std::optional<MonitorDevData> monitor = centre.GetMonitorDevData(id);
            if (!window || !monitor)
                continue;
            const MonitorStateStruct& state = monitor->state;
            CDisplayDevData& device = *monitor->device;
            if (kind == VideoMonitorType::Roam) {
                if (const std::optional<RoamRecord> record = FindRoamRecord(state, device))
                    record->ApplyTo(*window);
            } else if (kind == VideoMonitorType::VirtualLED) {
                if (const auto rect = device.GetVirtualLEDData().GetVirtualLEDRect(state.virtualLED.ledNo))
                    window->SetWindowRect(*rect);
            } else if (const std::optional<Ortelink::BaseMapWndCfg> cfg = FindBaseMapWindow(state, device)) {
                window->SetWindowRect(cfg->rect);
            }
        }
    }
}

void CFloatingWindows::FilterEvent(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<CVideoMonitorBase*>(watched);
    if (!window || !IsFloatingKind(window->GetType()))
        return;
    if (event->type() == QEvent::Leave) {
        m_frame.m_hitZone = MonitorHitZone::None;
        return;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return;
    auto* roam = qobject_cast<CVideoMonitorRoam*>(window);
    if (roam)
        DetermineRoamSourceType(roam);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            OnPress(*window, mouse);
        break;
    case QEvent::MouseMove:
        if (m_frame.m_bDragging)
            OnMove(*window, mouse);
        break;
    case QEvent::MouseButtonRelease:
        if (m_frame.m_bDragging)
            OnRelease(*window);
        break;
    case QEvent::MouseButtonDblClick:
        // Without the right to operate the wall, nothing goes to the device.
        if (roam && MayMove())
            m_frame.ToggleRoamFill(window->GetVideoMonitorID());
        break;
    default:
        break;
    }
}

void CFloatingWindows::OnPress(CVideoMonitorBase& window, QMouseEvent* event)
{
    m_dragOrigin = event->globalPos();
    m_frame.m_hitZone = window.GetHitZone(event->globalPos());
    if (m_frame.m_hitZone == MonitorHitZone::Zoomed)
        return;  // the canvas's band draws the zoom rectangle
    if (window.IsLocked()) {
        if (window.GetType() == VideoMonitorType::Roam && MayMove())
            m_frame.MoveMonitorToTop(window.GetVideoMonitorID());
        return;
    }
    if (event->modifiers() & Qt::ControlModifier)
        return;
    if (m_frame.m_hitZone == MonitorHitZone::Inside)
        window.setCursor(Qt::ClosedHandCursor);
    m_moved = {};
    m_resized = {};
    window.SaveGeometry();
    m_frame.m_bDragging = true;
}

void CFloatingWindows::OnMove(CVideoMonitorBase& window, QMouseEvent* event)
{
    if (!MayMove() || !window.IsMovable())
        return;
    const int zone = m_frame.m_hitZone;
    if (zone == MonitorHitZone::Inside) {
        const QPoint step = event->globalPos() - m_dragOrigin - m_moved;
        window.MoveBy(window.AdjustMoveOffset(step));
        m_frame.SnapRect(window);
        // The mouse's way, not the window's: a window stopped at the edge follows at once when the mouse comes back.
        m_moved += step;
    } else if (IsResizeZone(zone)) {
        QPoint step = event->globalPos() - m_dragOrigin - m_resized;
        QPoint applied;
        if (event->modifiers() == Qt::ShiftModifier) {
            if (window.GetType() == VideoMonitorType::VirtualLED)
                step.setY(0);
            applied = window.AdjustResizeOffsetKeepRatio(step, zone);
        } else {
            applied = window.AdjustResizeOffset(step, zone);
        }
        window.ResizeBy(applied, zone);
        m_frame.SnapRect(window);
        m_resized += step;
    }
    window.SetSnapped(false);
}

void CFloatingWindows::OnRelease(CVideoMonitorBase& window)
{
    if (m_frame.m_hitZone == MonitorHitZone::Inside)
        window.setCursor(Qt::OpenHandCursor);
    m_frame.m_bDragging = false;
    // Without the right to operate the wall, nothing goes to the device.
    if (!MayMove()) {
        window.RestoreGeometry();
        return;
    }
    window.setGeometry(m_frame.SnapRect(window));
    ClearSnapHighlights();
    if (!CheckCoveredOutputs(&window)) {
        window.RestoreGeometry();
        return;
    }
    if (window.GetType() == VideoMonitorType::VirtualLED) {
        FinishVirtualLEDMove(window);
        return;
    }
    if (!window.ApplyGeometry()) {
        window.RestoreGeometry();
        CanvasMessage::Show(&m_frame,
                            CanvasMessage::WithLastError(CVideoMonitorFrame::tr("Failed to move the roaming window.")));
    }
    window.SaveGeometry();
    if (window.GetType() == VideoMonitorType::Roam)
        m_frame.MoveMonitorToTop(window.GetVideoMonitorID());
}

void CFloatingWindows::FinishVirtualLEDMove(CVideoMonitorBase& window)
{
    auto* led = qobject_cast<CVideoMonitorVirtualLED*>(&window);
    m_ledMove = led ? led->TakeMove() : std::nullopt;
    if (!m_ledMove) {
        window.RestoreGeometry();
        return;
    }
    // The progress dialog lets events run, in which the device may go and take its windows along.
    const Fundal::CRefPtr<CVideoMonitorBase> held(&window);
    m_ledMoved.reset();
    Vistrel::CWaitWatcher::Instance()->RunTask([this] { DoMoveVirtualLEDWindow(); }, m_frame.window(),
                                               CVideoMonitorFrame::tr("Processing..."));
    const VirtualLEDMove move = *std::exchange(m_ledMove, std::nullopt);
    if (m_ledMoved) {
        // A resize meanwhile may have placed the window again where the device had it before.
        led->ShowMoved(move, *m_ledMoved);
    } else {
        led->ShowUnmoved(move);
        CanvasMessage::Show(&m_frame, CVideoMonitorFrame::tr("Failed to move the virtual led window.") +
                                          Quintar::CPublicClientController::GetErrorInfoByCode(
                                              CVideoWallState::Instance()->GetVirtualLEDError()));
    }
    held->SaveGeometry();
}

void CFloatingWindows::DoMoveVirtualLEDWindow()
{
    if (!m_ledMove)
        return;
    m_ledMoved = m_ledMove->Write();
    // The reason stays with this pool thread; the page reads it where every failure of the move leaves its own.
    if (!m_ledMoved)
        CVideoWallState::Instance()->SetVirtualLEDError(Fundal::Error::GetLastError());
}

bool CFloatingWindows::MayMove() const
{
    return Quintar::CPublicClientController::Instance()->CheckOtherOperRight(Quintar::Right::OperateWall, &m_frame);
}

bool CFloatingWindows::CheckCoveredOutputs(CVideoMonitorBase* window)
{
    if (!window)
        return false;
    CVideoWallCenter& centre = *CVideoWallCenter::Instance();
    const std::optional<MonitorDevData> floating = centre.GetMonitorDevData(window->GetVideoMonitorID());
    if (!floating)
        return false;
    if (!IsMatrixDevCategory(floating->state.device.category))
        return true;
    CoveredOutputs covered;
    CVideoMonitorDataMgr& data = *CVideoMonitorDataMgr::Instance();
    for (const VideoMonitorID& id : data.GetMonitorsOfWall(static_cast<int>(m_frame.m_wallID))) {
        if (id.type != VideoMonitorType::Normal)
            continue;
        const Fundal::CRefPtr<CVideoMonitorBase> cell = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
        const std::optional<MonitorStateStruct> state = data.GetMonitorState(id);
        if (!cell || !state || !cell->geometry().intersects(window->geometry()))
            continue;
        const bool bBound = state->areaType != VMAreaDevType::None;
        if (bBound && state->device != floating->state.device) {
            CanvasMessage::Show(&m_frame,
                                CVideoMonitorFrame::tr("The outputs covered are belong to different devices."));
            return false;
        }
        covered.Add(
            bBound ? CDisplayDevDataMgr::Instance()->GetChannelByGUID(state->device.category, state->normal.outputGUID)
                   : std::nullopt,
            bBound);
    }
    if (!covered.bAny)
        return false;
    switch (window->GetType()) {
    case VideoMonitorType::BaseMap:
        return covered.FitsBaseMap();
    case VideoMonitorType::Roam:
        return covered.FitsRoamSource(static_cast<CVideoMonitorRoam*>(window)->GetSourceType());
    default:
        return false;
    }
}

void CFloatingWindows::DetermineRoamSourceType(CVideoMonitorRoam* window)
{
    if (!window || window->GetSourceType() != RoamSource::Unknown)
        return;
    CVideoMonitorDataMgr& data = *CVideoMonitorDataMgr::Instance();
    const std::optional<MonitorStateStruct> roam = data.GetMonitorState(window->GetVideoMonitorID());
    if (!roam || !IsMatrixDevCategory(roam->device.category))
        return;
    const VideoMonitorID cell =
        CVideoWallCenter::Instance()->FindOutputMonitorAtPoint(static_cast<int>(m_frame.m_wallID), window->pos());
    const std::optional<MonitorStateStruct> state = data.GetMonitorState(cell);
    if (!cell.IsValid() || !state)
        return;
    const std::optional<DecodeOutputInfo> output =
        CDisplayDevDataMgr::Instance()->GetChannelByGUID(state->device.category, state->normal.outputGUID);
    if (!output)
        return;
    if (output->GetDevType() == DevType::MotionFluency) {
        window->SetSourceType(RoamSource::MotionFluency);
        return;
    }
    switch (output->GetOutputType()) {
    case OutputType::BNC:
        window->SetSourceType(RoamSource::BNC);
        window->SetMovable(false);
        break;
    case OutputType::VGA:
        window->SetSourceType(RoamSource::VGA);
        break;
    case OutputType::HDMI:
        window->SetSourceType(RoamSource::HDMI);
        break;
    case OutputType::DVI:
        window->SetSourceType(RoamSource::DVI);
        break;
    case OutputType::SDI:
        window->SetSourceType(RoamSource::SDI);
        break;
    default:
        break;
    }
}

void CFloatingWindows::ClearSnapHighlights()
{
    for (const VideoMonitorID& id :
         CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(m_frame.m_wallID))) {
        if (id.type != VideoMonitorType::Normal)
            continue;
        if (const Fundal::CRefPtr<CVideoMonitorBase> cell = CVideoMonitorMgr::Instance()->GetVideoMonitor(id))
            cell->ClearBorderMasks();
    }
}

void CFloatingWindows::CloseAllRoamWindows()
{
    m_frame.setCursor(Qt::WaitCursor);
    // The sweep lets events run while the windows go, and the wall may go along meanwhile.
    const int wallID = static_cast<int>(m_frame.m_wallID);
    if (CanvasLoop::Run(m_frame, [wallID] { CVideoWallCenter::Instance()->CloseAllRoamWindows(wallID); }))
        m_frame.setCursor(Qt::ArrowCursor);
}

VideoMonitorID CFloatingWindows::LocateRoamVMByIndex(const DevCategoryAndID& device, int mode, int index) const
{
    CVideoMonitorDataMgr& data = *CVideoMonitorDataMgr::Instance();
    std::map<std::uint32_t, VideoMonitorID> windows;
    for (const VideoMonitorID& id : data.GetRoamMonitorsOfWall(static_cast<int>(m_frame.m_wallID))) {
        const std::optional<MonitorStateStruct> state = data.GetMonitorState(id);
        if (state && state->device == device)
            windows.emplace(state->roam.windowNo, id);
    }
    if (windows.empty())
        return {};
    const auto at = static_cast<std::uint32_t>(index);
    switch (mode) {
    case CVideoMonitorFrame::PreviousWindow: {
        auto below = windows.lower_bound(at);
        if (below == windows.begin())
            return windows.rbegin()->second;
        return std::prev(below)->second;
    }
    case CVideoMonitorFrame::NextWindow: {
        const auto above = windows.upper_bound(at);
        if (above == windows.end())
            return windows.begin()->second;
        return above->second;
    }
    case CVideoMonitorFrame::WindowByIndex: {
        const auto found = windows.find(at + 1);
        return found == windows.end() ? VideoMonitorID{} : found->second;
    }
    default:
        return {};
    }
}

std::optional<Ortelink::tagNET_DVR_RECTCFG_EX>
CFloatingWindows::GetBackgroundRectOfSelection(DeviceCategory category, const std::string& deviceGUID,
                                               const std::vector<VideoMonitorID>& cells)
{
    if (cells.empty())
        return std::nullopt;
    const DevCategoryAndID device{category, deviceGUID};
    bool bMotionFluency = false;
    bool bOther = false;
    QRect block;  // x columns, y rows
    int wallID = 0;
    for (const VideoMonitorID& id : cells) {
        const std::optional<MonitorOutputData> cell = CVideoWallCenter::Instance()->GetMonitorOutputInfo(id);
        if (!cell || !cell->output)
            return std::nullopt;
        if (cell->state.device != device) {
            CanvasMessage::Show(
                &m_frame,
                CVideoMonitorFrame::tr(
                    "Please ensure the device that the outputs selected and the picture dragged are the same."));
            return std::nullopt;
        }
        if (cell->output->GetOutputType() == OutputType::BNC) {
            CanvasMessage::Show(&m_frame, CVideoMonitorFrame::tr("BNC do not support background."));
            return std::nullopt;
        }
        (cell->output->GetDevType() == DevType::MotionFluency ? bMotionFluency : bOther) = true;
        if (block.isNull())
            wallID = cell->state.wallID;
        block |= QRect(cell->state.normal.column, cell->state.normal.row, 1, 1);
    }
    if (bMotionFluency && bOther) {
        CanvasMessage::Show(
            &m_frame,
            CVideoMonitorFrame::tr("The type  of output for motion fluency can not mixed with other output type."));
        return std::nullopt;
    }
    const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->GetWall(wallID);
    const Fundal::CRefPtr<CBaseResource> resource = CResourceMgr::Instance()->GetResource(device);
    if (!wall || !resource)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    const Tarvex::ScreenSize unit =
        resource->GetUnitScreenSize().value_or(Tarvex::ScreenSize{DefaultUnitScreenSize, DefaultUnitScreenSize});
    const QPoint origin = IsScreenControllerDevCategory(category) ? QPoint() : wall->GetWallStartDev();
    Ortelink::tagNET_DVR_RECTCFG_EX rect;
    rect.x = unit.width * static_cast<std::uint32_t>(block.left()) + static_cast<std::uint32_t>(origin.x());
    rect.y = unit.height * static_cast<std::uint32_t>(block.top()) + static_cast<std::uint32_t>(origin.y());
    rect.width = unit.width * static_cast<std::uint32_t>(block.width());
    rect.height = unit.height * static_cast<std::uint32_t>(block.height());
    return rect;
}

CFloatingWindows& CVideoMonitorFrame::FloatingWindows()
{
    if (!m_pFloatingWindows)
        m_pFloatingWindows = std::make_shared<CFloatingWindows>(*this);
    return *m_pFloatingWindows;
}
void CVideoMonitorFrame::UpdateFloatingWindowRects()
{
    FloatingWindows().UpdateRects();
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::CreateBaseMapWindow(const MonitorStateStruct& state)
{
    return FloatingWindows().CreateBaseMapWindow(state);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::CreateVirtualLEDWindow(const MonitorStateStruct& state)
{
    return FloatingWindows().CreateVirtualLEDWindow(state);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::LoadRoamWindows(const MonitorStateStruct& state,
                                                                       VideoMonitorID existing)
{
    return FloatingWindows().LoadRoamWindows(state, existing);
}

bool CVideoMonitorFrame::eventFilter(QObject* watched, QEvent* event)
{
    FloatingWindows().FilterEvent(watched, event);
    return QFrame::eventFilter(watched, event);
}

bool CVideoMonitorFrame::CheckCoveredOutputs(CVideoMonitorBase* window)
{
    return FloatingWindows().CheckCoveredOutputs(window);
}

void CVideoMonitorFrame::DetermineRoamSourceType(CVideoMonitorRoam* window)
{
    FloatingWindows().DetermineRoamSourceType(window);
}

void CVideoMonitorFrame::ClearSnapHighlights()
{
    FloatingWindows().ClearSnapHighlights();
}

void CVideoMonitorFrame::DoMoveVirtualLEDWindow()
{
    FloatingWindows().DoMoveVirtualLEDWindow();
}

void CVideoMonitorFrame::CloseAllRoamWindows()
{
    FloatingWindows().CloseAllRoamWindows();
}

VideoMonitorID CVideoMonitorFrame::LocateRoamVMByIndex(const DevCategoryAndID& device, SelectWndMode mode, int index)
{
    return FloatingWindows().LocateRoamVMByIndex(device, mode, index);
}

std::optional<Ortelink::tagNET_DVR_RECTCFG_EX>
CVideoMonitorFrame::GetBackgroundRectOfSelection(DeviceCategory category, const std::string& deviceGUID,
                                                 const std::vector<VideoMonitorID>& cells)
{
    return FloatingWindows().GetBackgroundRectOfSelection(category, deviceGUID, cells);
}

}  // namespace Vorlane

#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include "Fundal/Error.h"
#include "Fundal/Log.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/BigScreenArrangement.h"
#include "Vorlane/ui/VideoWallScene/DeviceSweeps.h"
#include "Vorlane/ui/VideoWallScene/FloatingWindowOpener.h"
#include "Vorlane/ui/VideoWallScene/MonitorCloser.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/WallDeviceGeometry.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"
#include "zelvokorr/IGroupManager.h"

#include <utility>

namespace Vorlane {

namespace {

std::optional<zelvokorr::DeviceInfoStruct> FindDeviceRecord(const DevCategoryAndID& device)
{
    const auto* deviceManager = CPluginContext::Instance()->GetRuzoDeviceManager();
    return deviceManager ? deviceManager->GetDeviceInfo(device.id) : std::nullopt;
}

}  // namespace

CVideoWallCenter::CVideoWallCenter()
    : QFrame(nullptr, Qt::WindowFlags())
{
}

CVideoWallCenter::~CVideoWallCenter() = default;

void CVideoWallCenter::UpdateCurMonitorMainFrameState(std::uint32_t dwUpdateType)
{
    emit SignalUpdateCurMonitorMainFrameState(dwUpdateType);
}

void CVideoWallCenter::UpdateMonitorMainFrameState(VideoMonitorID vmID, int iAreaIndex, std::uint32_t dwUpdateType)
{
    emit SignalUpdateMonitorMainFrameState(vmID, iAreaIndex, dwUpdateType);
}

void CVideoWallCenter::NotifyScreenControllerResolutinChanged(const DevCategoryAndID& device)
{
    emit SignalScreenControllerResolutinChanged(device);
}

void CVideoWallCenter::UpdatePlayBackOSDTime(VideoMonitorID vmID, int iAreaIndex, std::time_t tmPass)
{
    emit SignalPlayBackOSDTime(vmID, iAreaIndex, tmPass);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoWallCenter::CreateMonitor(const VideoMonitorCreateParam& param,
                                                                   const MonitorStateStruct& state)
{
    auto monitor = CVideoMonitorMgr::Instance()->CreateVideoMonitor(param);
    if (!monitor) {
        Fundal::Error::SetLastError(Fundal::Error::InvalidParameter);
        return nullptr;
    }
    auto* monitors = CVideoMonitorDataMgr::Instance();
    const VideoMonitorID id = monitor->GetVideoMonitorID();
    // Data kept under the id already belongs to another monitor: a second object would not be kept, and the widget
    // would show what the model does not know.
    const auto data = monitors->GetMonitorData(id) ? nullptr : monitors->CreateMonitorData(id);
    if (!data) {
        // A widget without data would be kept for nothing.
        CVideoMonitorMgr::Instance()->RemoveVideoMonitor(id);
        Fundal::Error::SetLastError(Fundal::Error::InvalidParameter);
        return nullptr;
    }

    // The tool bar and the lock mark exist before the first notification arrives.
    monitor->SetAreaDevType(state.areaType);
    data->AddObserver(monitor.get());
    data->SetMonitorState(state);
    return monitor;
}

bool CVideoWallCenter::RemoveMonitor(const VideoMonitorID& id)
{
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(id);
    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
    if (data && monitor)
        data->RemoveObserver(monitor.get());
    if (data)
        CVideoMonitorDataMgr::Instance()->RemoveMonitorData(id);
    if (monitor)
        CVideoMonitorMgr::Instance()->RemoveVideoMonitor(id);
    return true;
}

std::optional<MonitorDevData> CVideoWallCenter::GetMonitorDevData(const VideoMonitorID& id) const
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
    if (!state)
        return std::nullopt;
    auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device);
    if (!device)
        return std::nullopt;
    return MonitorDevData{*state, std::move(device)};
}

std::optional<MonitorOutputData> CVideoWallCenter::GetMonitorOutputInfo(const VideoMonitorID& id) const
{
    auto devData = GetMonitorDevData(id);
    if (!devData)
        return std::nullopt;
    MonitorOutputData result{std::move(*devData), std::nullopt};
    if (result.state.kind != VideoMonitorType::Normal)
        return result;
    result.output =
        CDisplayDevDataMgr::Instance()->GetChannelByGUID(result.state.device.category, result.state.normal.outputGUID);
    if (!result.output)
        return std::nullopt;
    return result;
}

std::optional<MonitorDataAndDevice> CVideoWallCenter::GetMonitorDataAndDevice(const VideoMonitorID& id) const
{
    auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(id);
    if (!data)
        return std::nullopt;
    auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(data->GetMonitorState().device);
    if (!device)
        return std::nullopt;
    return MonitorDataAndDevice{std::move(data), std::move(device)};
}

VMAreaDevType::Type CVideoWallCenter::GetMonitorAreaDevType(const VideoMonitorID& id) const
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
    return state ? state->areaType : VMAreaDevType::None;
}

int CVideoWallCenter::GetMonitorWindowCount(const MonitorStateStruct& state)
{
    switch (state.areaType) {
    case VMAreaDevType::DecoderOutput:
    case VMAreaDevType::BigScreenOutput:
        return GetDivideRowsCols(state.normal.division).count;
    case VMAreaDevType::RoamWindow:
        return GetDivideRowsCols(state.roam.division).count;
    default:
        return 1;
    }
}

DivideRowsCols CVideoWallCenter::GetDivideRowsCols(DivideModeType::Type divideMode)
{
    const auto grid = VideoWallForSDK::CVideoWallDisplay::GetDivideModeRowCol(divideMode);
    return {grid.rows, grid.columns, grid.GetWndNum()};
}

std::optional<std::vector<VideoMonitorID>>
CVideoWallCenter::GetMonitorsUnderConnect(const VideoMonitorID& connect) const
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    const auto state = monitors->GetMonitorState(connect);
    if (!state)
        return std::nullopt;

    const ConnectMonitorInfo& screen = state->connect;
    std::vector<VideoMonitorID> cells;
    for (int row = 0; row < screen.rowSpan; ++row) {
        for (int column = 0; column < screen.columnSpan; ++column) {
            if (const auto cell = monitors->FindNormalMonitorByCell(state->wallID, screen.startRow + row,
                                                                    screen.startColumn + column))
                cells.push_back(*cell);
        }
    }
    return cells;
}

VideoMonitorID CVideoWallCenter::LocateNormalOrConnectVMByIndex(int wallID, int index, bool bAllowOutside) const
{
    const auto wall = CTVWallMgr::Instance()->GetWallInfo(wallID);
    if (!wall) {
        LOG_ERROR("CVideoMonitorFrame::MoveSelectWnd. GetTvWall failed.Wall ID:%d.", wallID);
        return {};
    }
    const int cells = wall->row * wall->column;
    const bool inside = index >= 0 && index < cells;
    if ((!bAllowOutside && !inside) || cells <= 0)
        return {};

    // Outside the wall, the previous and next moves wrap around its ends.
    int row = 0;
    int column = 0;
    if (index < 0) {
        row = wall->row - 1;
        column = wall->column - 1;
    } else if (inside) {
        row = index / wall->column;
        column = index % wall->column;
    }

    const auto* monitors = CVideoMonitorDataMgr::Instance();
    if (const auto connect = monitors->FindConnectMonitorByCell(wallID, row, column))
        return *connect;
    return monitors->FindNormalMonitorByCell(wallID, row, column).value_or(VideoMonitorID());
}

bool CVideoWallCenter::IsInputOfMonitorDevice(const VideoMonitorID& id, const DevCategoryAndID& input) const
{
    const auto* deviceManager = CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
    if (!deviceManager || !state)
        return false;
    const auto record = deviceManager->GetSignalInput(input.id);
    return record && input.category == state->device.category && record->deviceGUID == state->device.id;
}

std::vector<VideoMonitorID> CVideoWallCenter::GetOutputMonitorsOfDevice(const DevCategoryAndID& device) const
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    std::vector<VideoMonitorID> cells;
    for (const auto& id : CVideoMonitorMgr::Instance()->GetAllVideoMonitorIDs()) {
        if (id.type != VideoMonitorType::Normal)
            continue;
        const auto state = monitors->GetMonitorState(id);
        if (state && state->device == device)
            cells.push_back(id);
    }
    return cells;
}

VideoMonitorID CVideoWallCenter::FindOutputMonitorAtPoint(int wallID, const QPoint& point) const
{
    const auto* widgets = CVideoMonitorMgr::Instance();
    for (const auto& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(wallID)) {
        if (id.type != VideoMonitorType::Normal)
            continue;
        const auto monitor = widgets->GetVideoMonitor(id);
        if (monitor && monitor->geometry().contains(point))
            return id;
    }
    return {};
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoWallCenter::FindPreviewingMonitorOfDevice(const DevCategoryAndID& device) const
{
    const auto* widgets = CVideoMonitorMgr::Instance();
    for (const auto& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfDevice(device)) {
        auto monitor = widgets->GetVideoMonitor(id);
        if (!monitor)
            continue;
        const auto* window = monitor->GetSubArea(0);
        if (window && window->IsPicturePreviewing())
            return monitor;
    }
    return nullptr;
}

std::optional<DecodeChanState> CVideoWallCenter::GetMarkedDecodeState(const MonitorDevData& found, int window,
                                                                      bool bInPlayback)
{
    return bInPlayback ? found.device->RefreshDecChanInfo(found.state, window)
                       : found.device->GetDecChanInfo(found.state, window);
}

bool CVideoWallCenter::RefreshCurrentWindowState()
{
    auto* state = CVideoWallState::Instance();
    const auto decodeState = CurrentWindowDecodeState();
    state->SetCurWndDecodeState(decodeState.value_or(DecodeChanState()));
    return decodeState.has_value();
}

std::optional<DecodeChanState> CVideoWallCenter::CurrentWindowDecodeState() const
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor)
        return std::nullopt;
    const auto found = GetMonitorDevData(current.monitor->GetVideoMonitorID());
    if (!found)
        return std::nullopt;
    const auto* window = current.monitor->GetSubArea(current.window);
    if (!window || window->IsLocalPlaying())
        return std::nullopt;
    return found->device->GetDecChanInfo(found->state, current.window);
}

std::optional<std::vector<VideoMonitorID>>
CVideoWallCenter::ArrangeBigScreenOutputs(std::vector<VideoMonitorID> selection,
                                          const Ortelink::BigScreenCfg& cfg) const
{
    return CBigScreenArrangement(*this).Arrange(selection, cfg);
}

std::string CVideoWallCenter::GetDeviceName(const DevCategoryAndID& device) const
{
    const auto record = FindDeviceRecord(device);
    return record ? record->name : std::string();
}

int CVideoWallCenter::GetDeviceType(const DevCategoryAndID& device) const
{
    const auto record = FindDeviceRecord(device);
    return record ? record->deviceType : 0;
}

std::vector<zelvokorr::ID> CVideoWallCenter::GetGroupCameraIDs(zelvokorr::ID groupID) const
{
    const auto* groups = CPluginContext::Instance()->GetGroupManager();
    if (!groups)
        return {};
    std::vector<zelvokorr::ID> cameras;
    for (const auto& camera : groups->GetCameraList(groupID))
        cameras.push_back(camera.id);
    return cameras;
}

std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG>>
CVideoWallCenter::SplitRect16(const Ortelink::tagNET_DVR_RECTCFG& rect, int rows, int cols)
{
    return CWallDeviceGeometry::Split(rect, rows, cols);
}

std::optional<std::vector<Ortelink::tagNET_DVR_RECTCFG_EX>>
CVideoWallCenter::SplitRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect, int rows, int cols)
{
    return CWallDeviceGeometry::Split(rect, rows, cols);
}

std::optional<QSize> CVideoWallCenter::GetMinWindowSize(int wallID)
{
    return CWallDeviceGeometry::GetMinWindowSize(wallID);
}

std::optional<CWallCoordConverter> CVideoWallCenter::SetupWallConverter(const DevCategoryAndID& device, int wallID)
{
    return CWallDeviceGeometry::SetupConverter(device, wallID);
}

std::optional<CWallCoordConverter> CVideoWallCenter::SetupWallConverterWithCellSize(int cellW, int cellH, int wallID)
{
    return CWallDeviceGeometry::SetupConverterWithCellSize(cellW, cellH, wallID);
}

bool CVideoWallCenter::IsRect16NonEmpty(const Ortelink::tagNET_DVR_RECTCFG& rect)
{
    return rect.width > 0 && rect.height > 0;
}

OpenedWindow CVideoWallCenter::OpenWindow(const VideoMonitorID& target, QWidget* parent,
                                          const Ortelink::tagNET_DVR_RECTCFG& devRect, const QRect& widgetRect)
{
    return CFloatingWindowOpener(*this).OpenWindow(target, parent, devRect, widgetRect);
}

OpenedWindow CVideoWallCenter::OpenWindowEx(const VideoMonitorID& target, QWidget* parent,
                                            const Ortelink::tagNET_DVR_RECTCFG_EX& devRect, const QRect& widgetRect)
{
    return CFloatingWindowOpener(*this).OpenWindowEx(target, parent, devRect, widgetRect);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoWallCenter::OpenBaseMapWindow(std::uint32_t wndNo, std::uint32_t picNo,
                                                                       const VideoMonitorID& target,
                                                                       const Ortelink::tagNET_DVR_RECTCFG_EX& devRect,
                                                                       const QRect& widgetRect)
{
    return CFloatingWindowOpener(*this).OpenBaseMapWindow(wndNo, picNo, target, devRect, widgetRect);
}

Fundal::CRefPtr<CVideoMonitorBase>
CVideoWallCenter::OpenVirtualLEDWindow(std::uint32_t ledNo, const VideoMonitorID& target,
                                       const Ortelink::tagNET_DVR_RECTCFG_EX& devRect, const QRect& widgetRect)
{
    return CFloatingWindowOpener(*this).OpenVirtualLEDWindow(ledNo, target, devRect, widgetRect);
}

bool CVideoWallCenter::CloseMonitor(VideoMonitorID id)
{
    return CMonitorCloser(*this).Close(id);
}

bool CVideoWallCenter::DivideMonitor(VideoMonitorID id, DivideModeType::Type divideMode)
{
    return CMonitorCloser(*this).Divide(id, divideMode);
}

void CVideoWallCenter::CloseBaseMapWindows(const DevCategoryAndID& device, const std::vector<std::uint32_t>& wndNos)
{
    CDeviceSweeps(*this).CloseBaseMapWindows(device, wndNos);
}

void CVideoWallCenter::CloseRoamWindows(const DevCategoryAndID& device, const std::vector<std::uint32_t>& wndNos)
{
    CDeviceSweeps(*this).CloseRoamWindows(device, wndNos);
}

std::vector<std::uint32_t> CVideoWallCenter::UnbindOutputs(const DevCategoryAndID& device,
                                                           const std::vector<std::uint32_t>& outputNos)
{
    return CDeviceSweeps(*this).UnbindOutputs(device, outputNos);
}

void CVideoWallCenter::CloseVirtualLEDWindows(const DevCategoryAndID& device, const std::vector<std::uint32_t>& ledNos)
{
    CDeviceSweeps(*this).CloseVirtualLEDWindows(device, ledNos);
}

bool CVideoWallCenter::CloseAllRoamWindows(int wallID)
{
    return CDeviceSweeps(*this).CloseAllRoamWindows(wallID);
}

void CVideoWallCenter::RemoveRoamMonitorsOfDevice(const DevCategoryAndID& device)
{
    CDeviceSweeps(*this).RemoveMonitorsOfDevice(device, {VideoMonitorType::Roam});
}

void CVideoWallCenter::RemoveConnectMonitorsOfDevice(const DevCategoryAndID& device)
{
    CDeviceSweeps(*this).RemoveMonitorsOfDevice(device, {VideoMonitorType::Connect});
}

void CVideoWallCenter::ResetScreenCtrlOutputMonitorsOfDevice(const DevCategoryAndID& device)
{
    CDeviceSweeps(*this).ResetScreenCtrlOutputMonitorsOfDevice(device);
}

void CVideoWallCenter::RemoveFloatingMonitorsOfDevice(const DevCategoryAndID& device, bool bReset)
{
    const CDeviceSweeps sweeps(*this);
    if (bReset)
        sweeps.ResetScreenCtrlOutputMonitorsOfDevice(device);
    sweeps.RemoveMonitorsOfDevice(device,
                                  {VideoMonitorType::Roam, VideoMonitorType::VirtualLED, VideoMonitorType::BaseMap});
}

void CVideoWallCenter::ResetMonitorsOfDevice(const DevCategoryAndID& device,
                                             const std::vector<VideoMonitorType::Type>& kept)
{
    CDeviceSweeps(*this).ResetMonitorsOfDevice(device, kept);
}

void CVideoWallCenter::RemoveMonitorsOfDevice(const DevCategoryAndID& device, VideoMonitorType::Type kind)
{
    CDeviceSweeps(*this).RemoveMonitorsOfDevice(device, {kind});
}

bool CVideoWallCenter::RenameMonitorsOfDevice(const DevCategoryAndID& device)
{
    return CDeviceSweeps(*this).RenameMonitorsOfDevice(device);
}

void CVideoWallCenter::RemoveStaleRoamMonitors(const DevCategoryAndID& device)
{
    CDeviceSweeps(*this).RemoveStaleRoamMonitors(device);
}

DevCategoryAndID CVideoWallCenter::PickSceneDevice() const
{
    return CDeviceSweeps::PickSceneDevice();
}

bool CVideoWallCenter::DeleteWall(int wallID)
{
    return CDeviceSweeps(*this).DeleteWall(wallID);
}

}  // namespace Vorlane

#include "moc_VideoWallCenter.cpp"

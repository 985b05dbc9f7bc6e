#include "Vorlane/ui/VideoWallScene/MonitorCloser.h"

#include "Fundal/Error.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/AlarmWndRelease.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/OutputPosition.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"

#include <algorithm>

namespace Vorlane {

using Fundal::Error::Fail;
using Fundal::Error::InvalidParameter;

namespace {

/// An output index whose second byte is all ones names the output by its number alone.
constexpr std::uint32_t AnyInputIndex = 0xFFFFFFFF;

bool IsFloatingOrJoined(VideoMonitorType::Type kind)
{
    return kind == VideoMonitorType::Roam || kind == VideoMonitorType::Connect || kind == VideoMonitorType::BaseMap;
}

/// Only a refusal keeps a monitor as it was. A wall device that is not logged in cannot refuse: its login reads back
/// where its outputs are, and its cells follow. The login of any other decoder reads that back from no output, so it
/// would go on showing what the page had emptied; for it, not being logged in is a refusal.
bool Refused(int devType)
{
    return Fundal::Error::GetLastError() != Fundal::Error::NotLoggedIn || !IsWallWndDevType(devType);
}

}  // namespace

bool CMonitorCloser::Close(const VideoMonitorID& id) const
{
    // The alarm mark goes with the window, and comes back if the window stays.
    CAlarmWndRelease alarm;
    if (!alarm.Take([&id](const VideoMonitorID& marked) { return marked == id; }))
        return false;

    auto* monitors = CVideoMonitorMgr::Instance();
    const auto current = monitors->GetCurrentID();
    if (current && current->monitor == id && IsFloatingOrJoined(id.type)) {
        monitors->ClearSelection();
        m_centre.UpdateCurMonitorMainFrameState(MainFrameView::All);
    }

    const bool closed = CloseKind(id);
    if (!closed)
        alarm.PutBack();
    return closed;
}

bool CMonitorCloser::CloseKind(const VideoMonitorID& id) const
{
    switch (id.type) {
    case VideoMonitorType::Normal:
        return CloseOutputMonitor(id);
    case VideoMonitorType::Roam:
        return CloseRoamMonitor(id);
    case VideoMonitorType::Connect:
        return CloseConnectMonitor(id);
    case VideoMonitorType::BaseMap:
        return CloseBaseMapMonitor(id);
    case VideoMonitorType::VirtualLED:
        return CloseVirtualLEDMonitor(id);
    }
    return true;
}

bool CMonitorCloser::CloseOutputMonitor(const VideoMonitorID& id) const
{
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(id);
    const auto found = m_centre.GetMonitorDevData(id);
    if (!data || !found)
        return false;
    const MonitorStateStruct& state = found->state;
    CDisplayDevData& device = *found->device;
    const auto output =
        CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
    if (!output)
        return false;
    // The binding's row goes with it: a database that refuses to write stops the close before the device is told, as
    // the cell would otherwise come back bound to an output that the device no longer shows.
    if (!data->SaveMonitorState(data->GetMonitorState()))
        return false;

    if (const auto connect = CVideoMonitorDataMgr::Instance()->FindConnectMonitorByCell(state.wallID, state.normal.row,
                                                                                        state.normal.column)) {
        if (!Close(*connect))
            return false;
    }

    const auto outputNo = static_cast<std::uint32_t>(output->GetOutputNo());
    const bool bDivided = IsDisplayDivideSupported(output->GetDevType(), state.device.category);
    if (bDivided) {
        // An output that the decoder still divides goes on showing its windows, so the cell keeps them.
        if (device.GetDisplayChanData().DisplayDivide(outputNo, DivideModeType::None, id) !=
                CDisplayChanData::DivideResult::Done &&
            Refused(device.GetDevType()))
            return false;
        device.ClearDecodeStates(state);
    } else if (!COutputPosition::Clear(device, outputNo, {0, AnyInputIndex, outputNo, 0}) &&
               Refused(device.GetDevType())) {
        return false;
    }

    if (data->ResetMonitorState())
        return true;
    // The database took the probe but not the emptied row, which brings the binding back at the next start; so the
    // cell and the decoder take it back now, with its division and without the pictures that went.
    if (bDivided) {
        KeepingLastError([&] {
            data->SetMonitorState(state);
            device.GetDisplayChanData().DisplayDivide(outputNo, state.normal.division, id);
        });
    }
    return false;
}

bool CMonitorCloser::CloseRoamMonitor(const VideoMonitorID& id) const
{
    // A window whose device is not known cannot be closed on it, and stays.
    const auto found = m_centre.GetMonitorDevData(id);
    if (!found)
        return Fail(InvalidParameter);
    const MonitorStateStruct& state = found->state;
    const auto resource = CResourceMgr::Instance()->GetResource(state.device);
    if (!resource)
        return Fail(Fundal::Error::NotLoggedIn);

    CWallWindowData& wall = found->device->GetWallWindowData(state.devWallNo);
    const int sceneNo = CVideoWallState::Instance()->GetCurSceneNo();
    const auto row = SelectRoamWndLockMonitor(state.device, sceneNo, state.roam.windowNo);
    // The window's lock row goes with it, or the next window of its number in the scene would take its lock: a
    // database that refuses to delete it stops the close before the device is told, and a refused close keeps it.
    const bool closed = CTVWallDBConn::Instance()->Transaction([&] {
        return (!row || DeleteRoamWndLockMonitor(row->id)) &&
               (resource->IsVideoWallCmdSupported() ? wall.CloseWindowEx(state.roam.windowNo)
                                                    : wall.CloseWindow(state.roam.windowNo));
    });
    if (!closed)
        return false;
    found->device->ClearDecodeStates(state);

    m_centre.RemoveMonitor(id);
    Quintar::CPublicClientController::Instance()->WriteTVWallOprateLog(
        zelvokorr::LogType::CloseRoamWindow, {}, state.device.category, state.name, zelvokorr::LogElement::Window);
    return true;
}

bool CMonitorCloser::CloseConnectMonitor(const VideoMonitorID& id) const
{
    const auto found = m_centre.GetMonitorDevData(id);
    if (!found)
        return false;
    const MonitorStateStruct& state = found->state;
    found->device->ClearDecodeStates(state);
    if (!found->device->GetBigScreenData().CancelBigScreen(state.connect.bigScreenNo))
        return false;

    m_centre.RemoveMonitor(id);
    const QString screen = CVideoWallCenter::tr("Screen") + QString::number(state.connect.bigScreenNo);
    Quintar::CPublicClientController::Instance()->WriteTVWallOprateLog(
        zelvokorr::LogType::CancelJoinedScreen, {}, DeviceCategory::Decoder, Vistrel::ConvertFromUnicode(screen),
        zelvokorr::LogElement::JoinedScreen);
    return true;
}

bool CMonitorCloser::CloseBaseMapMonitor(const VideoMonitorID& id) const
{
    const auto found = m_centre.GetMonitorDevData(id);
    if (!found || !found->device->GetBaseMapWindows().CloseBaseMapWnd(found->state.baseMap.windowNo))
        return false;
    m_centre.RemoveMonitor(id);
    return true;
}

bool CMonitorCloser::CloseVirtualLEDMonitor(const VideoMonitorID& id) const
{
    // The text stays on the wall until the device is told; a monitor without a device has nothing to tell.
    if (const auto found = m_centre.GetMonitorDevData(id)) {
        if (!found->device->GetVirtualLEDData().CloseVirtualLED(found->state.virtualLED.ledNo))
            return false;
    }
    m_centre.RemoveMonitor(id);
    return true;
}

bool CMonitorCloser::Divide(const VideoMonitorID& id, DivideModeType::Type divideMode) const
{
    const auto found = m_centre.GetMonitorDataAndDevice(id);
    if (!found)
        return Fail(InvalidParameter);
    MonitorStateStruct state = found->data->GetMonitorState();
    CDisplayDevData& device = *found->device;

    switch (state.areaType) {
    case VMAreaDevType::DecoderOutput:
    case VMAreaDevType::BigScreenOutput: {
        const auto output =
            CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
        if (!output)
            return Fail(InvalidParameter);
        return device.GetDisplayChanData().DisplayDivide(static_cast<std::uint32_t>(output->GetOutputNo()), divideMode,
                                                         id, CDisplayChanData::IfNotStored::TakeBack) ==
               CDisplayChanData::DivideResult::Done;
    }
    case VMAreaDevType::RoamWindow: {
        if (!IsMatrixDevCategory(state.device.category) && device.GetDevType() != DevType::DividingWallDecoder)
            return false;
        const int windows = VideoWallForSDK::CVideoWallDisplay::GetWndNumByDivideMode(divideMode);
        if (!device.GetWallWindowData(state.devWallNo)
                 .SetWindowDivideNum(state.roam.windowNo, static_cast<std::uint8_t>(windows)))
            return false;
        std::fill_n(state.windowStates.begin(), std::clamp(windows, 0, MaxSubWindows), SubWndState::Normal);
        state.roam.division = divideMode;
        found->data->SaveMonitorState(state);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace Vorlane

/*
 * Routes operations on one window of a monitor to the part of a display device that owns that
 * window: a decoder output, a joined screen or a roam window on a wall. The monitor's state picks
 * the part and supplies the window's address there, and the two dispatch templates do this for
 * nearly every public method, which only passes in the call to make. The parts share the device
 * key, which the constructor hands out before any of them is used. Wall parts are the exception:
 * they are created on first use and take the key then.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"

#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/NumberPacking.h"

#include <algorithm>
#include <initializer_list>

namespace Vorlane {

using namespace Ortelink;
using VideoWallForSDK::LogoSlotWrite;

namespace {

// The area type decides whether the monitor is an output at all, and only then is the output
// looked up by its GUID among the host's channels. Both a wrong area type and an unknown GUID give
// nullopt, which the callers turn into their own empty result.
std::optional<std::uint32_t> FindOutputNo(const MonitorStateStruct& state)
{
    if (!IsDecodeDevCategory(state.areaType))
        return std::nullopt;
    const auto output =
        CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
    return output ? std::optional<std::uint32_t>(output->GetOutputNo()) : std::nullopt;
}

bool IsRoamWindow(const MonitorStateStruct& state)
{
    return IsRoamWallDevCategory(state.areaType);
}

/// Whether the operation succeeds for every window of a monitor that decodes.
template <class Operation>
bool ForEachWindow(const MonitorStateStruct& state, Operation operation)
{
    if (!IsDecodeDevCategory(state.areaType) && !IsRoamWindow(state) && !IsBigScreenDevCategory(state.areaType))
        return false;

    // The operation stands before the && so that it still runs after an earlier window has failed.
    // With windows 0 to 3 and a failure at 1, windows 2 and 3 are still handled and the result is
    // false. A division of no windows gives true.
    bool succeeded = true;
    const int count = VideoWallForSDK::CVideoWallDisplay::GetWndNumByDivideMode(state.Division());
    for (int subWnd = 0; subWnd < count; ++subWnd)
        succeeded = operation(subWnd) && succeeded;
    return succeeded;
}

}  // namespace

// The operation is a generic lambda that receives the part and then its address: one number for a
// joined screen, output and window for an output. The return type is deduced, so this definition
// has to stand above its callers.
template <class Operation>
auto CDisplayDevData::DispatchToScreen(const MonitorStateStruct& state, int subWnd, Operation operation)
{
    using Result = decltype(operation(m_bigScreens, state.connect.bigScreenNo));
    // A joined screen is addressed as a whole and subWnd is dropped, so going through its windows
    // one by one repeats the same call.
    if (IsBigScreenDevCategory(state.areaType))
        return operation(m_bigScreens, state.connect.bigScreenNo);
    const auto output = FindOutputNo(state);
    // An output that cannot be found gives the operation's empty result: false for a bool, nullopt
    // for an optional.
    return output ? operation(m_outputs, *output, subWnd) : Result{};
}

template <class Operation>
auto CDisplayDevData::Dispatch(const MonitorStateStruct& state, int subWnd, Operation operation)
{
    // Roam windows are told apart first because their address differs: window number and selector,
    // within the part of their own wall. An operation passed here must therefore compile for all
    // three kinds of part and return the same type from each.
    if (IsRoamWindow(state))
        return operation(GetWallWindowData(state.devWallNo), state.roam.windowNo, GetSelector(state, subWnd));
    return DispatchToScreen(state, subWnd, operation);
}

CDisplayDevData::CDisplayDevData(const DevCategoryAndID& key, int devType)
    : CEntity(static_cast<std::uint32_t>(key.category), key.id)
    , m_devType(devType)
{
    SetDevice(key);
}

CWallWindowData& CDisplayDevData::GetWallWindowData(std::uint32_t devWallNo)
{
    // An existing wall part is kept along with whatever it has cached. Only a new one needs the
    // key, and m_key must be set by then. Map nodes do not move, so a reference returned earlier
    // stays valid when other walls are added.
    const auto [wall, created] = m_walls.try_emplace(devWallNo);
    if (created)
        wall->second.SetKey(m_key);
    return wall->second;
}

CBaseMapWindows& CDisplayDevData::GetBaseMapWindows()
{
    if (IsMatrixDevCategory(m_key.category))
        return m_matrixBaseMaps;
    return m_baseMaps;
}

bool CDisplayDevData::StartDynamicDecode(const MonitorStateStruct& state, int subWnd, zelvokorr::ID camera)
{
    return Dispatch(state, subWnd, [&](auto& part, auto... at) { return part.StartDynamicDecode(at..., camera); });
}

bool CDisplayDevData::StartDynamicDecodeBySource(const MonitorStateStruct& state, int subWnd,
                                                 const zelvokorr::SignalInputStruct& input)
{
    return Dispatch(state, subWnd,
                    [&](auto& part, auto... at) { return part.StartDynamicDecodeBySource(at..., input); });
}

bool CDisplayDevData::StopDecode(const MonitorStateStruct& state, int subWnd)
{
    return Dispatch(state, subWnd, [](auto& part, auto... at) { return part.StopDecode(at...); });
}

bool CDisplayDevData::SetDecChanEnable(const MonitorStateStruct& state, int subWnd, bool enable)
{
    return Dispatch(state, subWnd, [&](auto& part, auto... at) { return part.SetDecChanEnable(at..., enable); });
}

bool CDisplayDevData::SetLoopDecChanEnable(const MonitorStateStruct& state, int subWnd, bool enable)
{
    return Dispatch(state, subWnd, [&](auto& part, auto... at) { return part.SetLoopDecChanEnable(at..., enable); });
}

bool CDisplayDevData::SetLoopDecCameras(const MonitorStateStruct& state, int subWnd,
                                        const std::vector<zelvokorr::ID>& cameras, std::uint32_t dwellSeconds)
{
    return Dispatch(state, subWnd,
                    [&](auto& part, auto... at) { return part.SetLoopDecCameras(at..., cameras, dwellSeconds); });
}

bool CDisplayDevData::SetLoopDecChanInfo(const MonitorStateStruct& state, int subWnd, const LoopDecChanInfo& loop)
{
    return Dispatch(state, subWnd, [&](auto& part, auto... at) { return part.SetLoopDecChanInfo(at..., loop); });
}

bool CDisplayDevData::SwitchLogo(const MonitorStateStruct& state, int subWnd, bool show)
{
    return Dispatch(state, subWnd, [&](auto& part, auto... at) { return part.SwitchLogo(at..., show); });
}

bool CDisplayDevData::UploadLogo(const MonitorStateStruct& state, int subWnd, const LogoUploadParam& param,
                                 InBytes data)
{
    return Dispatch(state, subWnd, [&](auto& part, auto... at) { return part.UploadLogo(at..., param, data); });
}

bool CDisplayDevData::OpenAudio(const MonitorStateStruct& state, int subWnd, bool open)
{
    // Bypassing Dispatch means the lambda is never instantiated for the wall part, which thus
    // needs no audio methods.
    return DispatchToScreen(state, subWnd, [&](auto& part, auto... at) { return part.OpenAudio(at..., open); });
}

std::optional<bool> CDisplayDevData::IsAudioOpen(const MonitorStateStruct& state, int subWnd)
{
    return DispatchToScreen(state, subWnd, [](auto& part, auto... at) { return part.IsAudioOpen(at...); });
}

std::optional<DecodeChanState> CDisplayDevData::RefreshDecChanInfo(const MonitorStateStruct& state, int subWnd)
{
    return Dispatch(state, subWnd, [](auto& part, auto... at) { return part.RefreshDecChanInfo(at...); });
}

std::optional<DecodeChanState> CDisplayDevData::GetDecChanInfo(const MonitorStateStruct& state, int subWnd)
{
    // For a roam window on a screen controller the plain index from 0 is passed on, not the
    // selector that Dispatch would compute.
    if (IsRoamWindow(state) && IsScreenControllerDevCategory(state.device.category))
        return GetWallWindowData(state.devWallNo).GetDecChanStateEx(state.roam.windowNo, subWnd);
    return Dispatch(state, subWnd, [](auto& part, auto... at) { return part.GetDecChanInfo(at...); });
}

std::optional<std::uint32_t> CDisplayDevData::GetDecChanNo(const MonitorStateStruct& state, int subWnd)
{
    // The channel comes from the window's address alone. For an output, by contrast, the device is
    // asked each time, and 0 there means a window without a channel, while nullopt means that the
    // read failed.
    if (IsRoamWindow(state))
        return VideoWallForSDK::SubWindow{state.roam.windowNo, GetSelector(state, subWnd)}.GetDecodeChannel();
    if (IsBigScreenDevCategory(state.areaType))
        return m_bigScreens.GetDecChanNo(state.connect.bigScreenNo);
    const auto output = FindOutputNo(state);
    return output ? m_outputs.GetDecChanOfWnd(*output, subWnd) : std::nullopt;
}

bool CDisplayDevData::ClearDecodeState(const MonitorStateStruct& state, int subWnd)
{
    if (!IsRoamWindow(state))
        return DispatchToScreen(state, subWnd, [](auto& part, auto... at) { return part.RemoveDecodeState(at...); });
    // This needs no login.
    GetWallWindowData(state.devWallNo).ClearDecChanState(state.roam.windowNo, GetSelector(state, subWnd));
    return true;
}

bool CDisplayDevData::ClearDecodeStates(const MonitorStateStruct& state)
{
    return ForEachWindow(state, [&](int subWnd) { return ClearDecodeState(state, subWnd); });
}

bool CDisplayDevData::RefreshMonitorDecChanInfo(const MonitorStateStruct& state)
{
    return ForEachWindow(state, [&](int subWnd) { return RefreshDecChanInfo(state, subWnd).has_value(); });
}

std::optional<LogoDisplayCfg> CDisplayDevData::GetWallLogoCfg(const MonitorStateStruct& state, int subWnd)
{
    // This goes through the part of wall 0, as the other wall logo calls do; state.devWallNo plays
    // no role.
    return GetWallWindowData().GetLogoCfg(state.roam.windowNo, GetSelector(state, subWnd));
}

bool CDisplayDevData::SetWallLogoCfg(const MonitorStateStruct& state, int subWnd, const LogoDisplayCfg& cfg)
{
    return GetWallWindowData().SetLogoCfg(state.roam.windowNo, GetSelector(state, subWnd), cfg);
}

LogoSlotWrite CDisplayDevData::UploadWallLogo(std::uint32_t logoNo, InBytes data, const std::string& path)
{
    return GetWallWindowData().UploadWallLogo(logoNo, data, path);
}

LogoSlotWrite CDisplayDevData::DeleteWallLogo(std::uint32_t logoNo)
{
    return GetWallWindowData().DeleteLogo(logoNo);
}

bool CDisplayDevData::IsOutputInBigScreen(std::uint32_t output) const
{
    const auto showsOutput = [output](const BigScreenEntry& entry) {
        // The output number is narrowed to its low byte before it is compared: 0x0103 is looked up
        // as 3.
        return entry.outputNo == static_cast<std::uint8_t>(output);
    };
    return std::ranges::any_of(m_bigScreens.GetBigScreenCfgs(), [&](const auto& screen) {
        return std::ranges::any_of(screen.second.screens, showsOutput);
    });
}

void CDisplayDevData::SetDevice(const DevCategoryAndID& key)
{
    // The key is stored before the loop because GetWallWindowData() in the list creates wall 0 and
    // gives it m_key.
    m_key = key;
    for (CDevicePart* part :
         std::initializer_list<CDevicePart*>{&m_outputs, &m_bigScreens, &GetWallWindowData(), &m_scenes, &m_plans,
                                             &m_virtualLED, &m_matrixBaseMaps, &m_baseMaps})
        part->SetKey(key);
}

std::uint32_t CDisplayDevData::GetSelector(const MonitorStateStruct& state, int subWnd) const
{
    // A dividing decoder wants the sub-window, from 1, in the high word.
    if (m_devType == DevType::DividingWallDecoder)
        return static_cast<std::uint32_t>(subWnd + 1) << 16;
    // Other devices get their number by category. In the branch above, subWnd 0 becomes 0x10000
    // and subWnd 2 becomes 0x30000, with the low word left at 0.
    return GetSubWndNoByCategory(state.device.category, subWnd);
}

}  // namespace Vorlane

#pragma once

#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapDataEx.h"
#include "Vorlane/Logical/DisplayDevDataMgr/BigScreenData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayChanData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/PlanData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/SceneData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/VirtualLEDData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/WallWindowData.h"
#include "Vorlane/Logical/VideoWallForSDK/LogoSlotWrite.h"
#include "Vorlane/model/Entity.h"
#include "Vorlane/model/MonitorStateStruct.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

/// The module's handle on one display device. Only one thread at a time may work on it.
class CDisplayDevData : public CEntity {
public:
    CDisplayDevData(const DevCategoryAndID& key, int devType);

    const DevCategoryAndID& GetKey() const { return m_key; }
    int GetDevType() const { return m_devType; }

    CDisplayChanData& GetDisplayChanData() { return m_outputs; }
    CBigScreenData& GetBigScreenData() { return m_bigScreens; }
    CWallWindowData& GetWallWindowData(std::uint32_t devWallNo = 0);
    CSceneData& GetSceneData() { return m_scenes; }
    CPlanData& GetPlanData() { return m_plans; }
    CVirtualLEDData& GetVirtualLEDData() { return m_virtualLED; }
    CBaseMapData& GetBaseMapData() { return m_matrixBaseMaps; }
    CBaseMapDataEx& GetBaseMapDataEx() { return m_baseMaps; }
    /// Whichever of those two serves this device.
    CBaseMapWindows& GetBaseMapWindows();

    // One window of a monitor, be it a decoder output, a roam window or a joined screen. On any other monitor, and on
    // an output that the host no longer knows, these fail without a new error.
    bool StartDynamicDecode(const MonitorStateStruct& state, int subWnd, zelvokorr::ID camera);
    bool StartDynamicDecodeBySource(const MonitorStateStruct& state, int subWnd,
                                    const zelvokorr::SignalInputStruct& input);
    bool StopDecode(const MonitorStateStruct& state, int subWnd);
    bool SetDecChanEnable(const MonitorStateStruct& state, int subWnd, bool enable);
    bool SetLoopDecChanEnable(const MonitorStateStruct& state, int subWnd, bool enable);
    bool SetLoopDecCameras(const MonitorStateStruct& state, int subWnd, const std::vector<zelvokorr::ID>& cameras,
                           std::uint32_t dwellSeconds);
    bool SetLoopDecChanInfo(const MonitorStateStruct& state, int subWnd, const Ortelink::LoopDecChanInfo& loop);
    bool SwitchLogo(const MonitorStateStruct& state, int subWnd, bool show);
    bool UploadLogo(const MonitorStateStruct& state, int subWnd, const Ortelink::LogoUploadParam& param,
                    Ortelink::InBytes data);
    /// Roam windows have no sound.
    bool OpenAudio(const MonitorStateStruct& state, int subWnd, bool open);
    std::optional<bool> IsAudioOpen(const MonitorStateStruct& state, int subWnd);
    std::optional<std::uint32_t> GetDecChanNo(const MonitorStateStruct& state, int subWnd);
    /// The cached state, read from the device if there is none.
    std::optional<DecodeChanState> GetDecChanInfo(const MonitorStateStruct& state, int subWnd);
    std::optional<DecodeChanState> RefreshDecChanInfo(const MonitorStateStruct& state, int subWnd);
    /// What is known of the window's decoding no longer holds: the next read asks the device afresh.
    bool ClearDecodeState(const MonitorStateStruct& state, int subWnd);

    // Every window of a monitor. A failure does not stop the rest.
    bool ClearDecodeStates(const MonitorStateStruct& state);
    bool RefreshMonitorDecChanInfo(const MonitorStateStruct& state);

    // Logos of roam windows.
    std::optional<Ortelink::LogoDisplayCfg> GetWallLogoCfg(const MonitorStateStruct& state, int subWnd);
    bool SetWallLogoCfg(const MonitorStateStruct& state, int subWnd, const Ortelink::LogoDisplayCfg& cfg);
    VideoWallForSDK::LogoSlotWrite UploadWallLogo(std::uint32_t logoNo, Ortelink::InBytes data,
                                                  const std::string& path);
    VideoWallForSDK::LogoSlotWrite DeleteWallLogo(std::uint32_t logoNo);

    // Scenes.
    bool RefreshScenes() { return m_scenes.RefreshScenes(); }
    std::vector<Ortelink::SceneCfg> GetScenes() const { return m_scenes.GetScenes(); }
    std::optional<Ortelink::SceneCfg> GetScene(std::uint32_t no) const { return m_scenes.GetScene(no); }
    std::optional<std::uint32_t> GetCurrentScene() const { return m_scenes.GetCurrentScene(); }
    bool SceneControl(std::uint32_t no, Ortelink::SceneCommand command) { return m_scenes.SceneControl(no, command); }

    // Plans.
    bool RefreshPlans() { return m_plans.RefreshPlans(); }
    CPlanData::Plans GetPlans() const { return m_plans.GetPlans(); }
    std::optional<Ortelink::PlanCfg> GetPlan(std::uint32_t no) const { return m_plans.GetPlan(no); }
    std::optional<std::uint32_t> GetFreePlanNo() const { return m_plans.GetFreePlanNo(); }
    bool SavePlan(std::uint32_t no, const Ortelink::PlanCfg& plan) { return m_plans.SavePlan(no, plan); }
    bool DeletePlan(std::uint32_t no) { return m_plans.DeletePlan(no); }
    bool ControlPlan(std::uint32_t no, bool start) { return m_plans.ControlPlan(no, start); }

    /// By the cached joined screens.
    bool IsOutputInBigScreen(std::uint32_t output) const;
    /// Screen controllers handle their alarms themselves, so this is always false.
    bool HandleScreenControllerAlarm(zelvokorr::ID) { return false; }

private:
    void SetDevice(const DevCategoryAndID& key);
    std::uint32_t GetSelector(const MonitorStateStruct& state, int subWnd) const;
    /// Calls the operation with the part that owns the window, followed by the window's address there.
    template <class Operation>
    auto Dispatch(const MonitorStateStruct& state, int subWnd, Operation operation);
    /// The same for the monitors that are whole screens: outputs and joined screens.
    template <class Operation>
    auto DispatchToScreen(const MonitorStateStruct& state, int subWnd, Operation operation);

    DevCategoryAndID m_key;
    const int m_devType;
    CDisplayChanData m_outputs;
    CBigScreenData m_bigScreens;
    std::map<std::uint32_t, CWallWindowData> m_walls;
    CSceneData m_scenes;
    CPlanData m_plans;
    CVirtualLEDData m_virtualLED;
    CBaseMapData m_matrixBaseMaps;
    CBaseMapDataEx m_baseMaps;
};

}  // namespace Vorlane

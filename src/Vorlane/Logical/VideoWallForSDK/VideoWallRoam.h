#pragma once

#include "Fundal/Singleton.h"
#include "Ortelink/DecodeSource.h"
#include "Ortelink/Decoding.h"
#include "Ortelink/Picture.h"
#include "Ortelink/Scene.h"
#include "Ortelink/Window.h"
#include "Vorlane/Logical/VideoWallForSDK/LogoSlotWrite.h"
#include "zelvokorr/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane::VideoWallForSDK {

using Ortelink::LoginID;

/// A roam window, or one part of a divided one.
struct SubWindow {
    std::uint32_t windowNo = 0;
    /// 0 or 255 for the whole window. Else the part from 1, which newer devices want in the high word.
    std::uint32_t selector = 0;

    std::uint32_t GetDecodeChannel() const;
};

/// How a scene save ended.
struct SceneSave {
    bool saved = false;
    /// A refused save whose previous record the device would not have back leaves this one in its place.
    std::optional<Ortelink::SceneCfg> left;
};

/// The commands for a device wall: its roam windows, logos and scenes. "Ex" marks the newer generation of commands,
/// which addresses a window by its id.
class CVideoWallRoam : public Fundal::CSingleton<CVideoWallRoam> {
public:
    // Windows
    /// The open windows, lowest layer first.
    static std::optional<std::vector<Ortelink::WallWindowCfg>> GetAllWindows(LoginID login);
    static std::optional<std::vector<Ortelink::WallWindowParam>> GetAllWindowsEx(LoginID login);
    static std::optional<Ortelink::WallWindowParam> GetRoamWindowEx(LoginID login, std::uint32_t windowID);
    static bool OpenRoamWindow(LoginID login, std::uint32_t window, std::uint32_t layer,
                               const Ortelink::tagNET_DVR_RECTCFG& rect);
    /// The id that the device gave the window.
    static std::optional<std::uint32_t> OpenRoamWindowEx(LoginID login, const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    static bool MoveRoamWindow(LoginID login, std::uint32_t window, const Ortelink::tagNET_DVR_RECTCFG& rect);
    /// Takes a number or an id. Sides that are too short for the device are lengthened.
    static bool MoveRoamWindowEx(LoginID login, std::uint32_t window, const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    /// What MoveRoamWindowEx() sends for the rectangle: a window that is no narrower and no lower than 480.
    static Ortelink::tagNET_DVR_RECTCFG_EX MovedRectEx(const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    static bool CloseRoamWindow(LoginID login, std::uint32_t window);
    static bool CloseRoamWindowEx(LoginID login, std::uint32_t windowID);
    static bool CloseAllWindows(LoginID login, std::uint32_t wallNo);
    static bool SetWindowLayer(LoginID login, std::uint32_t window, std::uint32_t layer);
    static bool WindowToTop(LoginID login, std::uint32_t window);
    static bool WindowToBottom(LoginID login, std::uint32_t window);

    // How a window shows its picture
    static std::optional<std::uint8_t> GetWndDivideNum(LoginID login, std::uint32_t window);
    static bool SetWndDivideNum(LoginID login, std::uint32_t window, std::uint8_t count);
    static std::optional<bool> IsTransparencyEnabled(LoginID login, std::uint32_t window);
    static bool SetTransparencyEnable(LoginID login, std::uint32_t window, bool on);
    static std::optional<bool> IsTessinEnabled(LoginID login, std::uint32_t window);
    static bool SetTessinEnable(LoginID login, std::uint32_t window, bool on);
    static std::optional<std::uint8_t> GetTransparencyLevel(LoginID login, std::uint32_t window);
    static bool SetTransparencyLevel(LoginID login, std::uint32_t window, std::uint8_t level);
    static std::optional<Ortelink::EZoomCfg> GetEZoomCfg(LoginID login, SubWindow window);
    static bool ScreenZoomIn(LoginID login, SubWindow window, std::uint8_t layer, Ortelink::WallPoint firstCorner,
                             Ortelink::WallPoint secondCorner);
    static std::optional<Ortelink::WndStatus> GetWndStatus(LoginID login, std::uint32_t wallNo, std::uint32_t window,
                                                           std::uint32_t subWindow);
    static std::optional<Ortelink::DecChanInfo> GetWndDecodeInfo(LoginID login, std::uint32_t channel);
    /// The level of the decode delay.
    static std::optional<std::uint8_t> GetDecChanCfg(LoginID login, SubWindow window);
    static bool SetDecChanCfg(LoginID login, SubWindow window, std::uint8_t decodeDelay);
    static bool DisplayControl(LoginID login, SubWindow window, bool on);

    // Logos
    static std::optional<Ortelink::LogoInfo> GetLogoInfo(LoginID login, std::uint32_t logoNo);
    static bool SetLogoInfo(LoginID login, std::uint32_t logoNo, const Ortelink::LogoInfo& info);
    /// Takes the name off the slot, then the logo. A logo that the device keeps gets its name back.
    static LogoSlotWrite DeleteLogo(LoginID login, std::uint32_t logoNo);
    /// Names the logo after the last part of the path.
    static LogoSlotWrite UploadWallLogo(LoginID login, std::uint32_t logoNo, Ortelink::InBytes data,
                                        const std::string& path);
    static std::optional<Ortelink::LogoDisplayCfg> GetLogoCfg(LoginID login, SubWindow window);
    static bool SetLogoCfg(LoginID login, SubWindow window, const Ortelink::LogoDisplayCfg& cfg);

    // Scenes
    static bool SetScene(LoginID login, std::uint32_t sceneNo, const Ortelink::SceneCfg& scene);
    static std::optional<Ortelink::SceneCfg> GetScene(LoginID login, std::uint32_t sceneNo);
    /// Writes the record, then has the device save its layout there. A device that will not save gets the previous
    /// record back, so that it keeps no scene without the layout; one that will not take that either says what it
    /// keeps instead.
    static SceneSave SaveScene(LoginID login, std::uint32_t sceneNo, const Ortelink::SceneCfg& scene,
                               const Ortelink::SceneCfg& previous);
    static bool SceneControl(LoginID login, std::uint32_t sceneNo, Ortelink::SceneCommand command);
    static bool SceneControlEx(LoginID login, std::uint32_t sceneNo, Ortelink::SceneCommand command);
    static std::optional<std::uint32_t> GetCurrentScene(LoginID login);
    static std::optional<std::uint32_t> GetCurrentSceneEx(LoginID login);
    /// The enabled scenes.
    static std::optional<std::vector<Ortelink::SceneCfg>> GetAllScenes(LoginID login);
    /// Scenes 1 to count, 32 at most. Those that are disabled get enabled on the device.
    static std::optional<std::vector<Ortelink::SceneCfg>> GetScenes(LoginID login, std::uint32_t count);
    static std::optional<std::vector<Ortelink::SceneCfg>> GetScenesEx(LoginID login, std::uint32_t count);

    // The operations of CVideoWallDecoder, on the decoding channel of a window
    static bool StartDynamicDecodeByCamera(LoginID login, SubWindow window, zelvokorr::ID cameraID);
    static bool StopDynamicDecode(LoginID login, SubWindow window);
    static std::optional<std::uint32_t> GetDecChanEnable(LoginID login, SubWindow window);
    static bool SetDecChanEnable(LoginID login, SubWindow window, std::uint32_t enabled);
    static std::optional<Ortelink::DecChanInfo> GetDecChanInfo(LoginID login, SubWindow window);
    static std::optional<std::uint32_t> GetLoopDecChanEnable(LoginID login, SubWindow window);
    static bool SetLoopDecChanEnable(LoginID login, SubWindow window, std::uint32_t enabled);
    static std::optional<Ortelink::LoopDecChanInfo> GetLoopDecChanInfo(LoginID login, SubWindow window);
    static bool SetLoopDecChanInfo(LoginID login, SubWindow window, const Ortelink::LoopDecChanInfo& loop);
    static bool SetLoopDecCameras(LoginID login, SubWindow window, const std::vector<zelvokorr::ID>& cameraIDs,
                                  std::uint32_t seconds);
    static bool SetLoopInterval(LoginID login, SubWindow window, std::uint32_t seconds);
    static bool PTZControl(LoginID login, SubWindow window, Ortelink::PTZCommand command, Ortelink::PTZAction action,
                           int speed);
    static bool PTZPreset(LoginID login, SubWindow window, Ortelink::PTZCommand command, std::uint32_t preset);
    static bool UploadLogo(LoginID login, SubWindow window, const Ortelink::LogoUploadParam& param,
                           Ortelink::InBytes data);
    static bool StartDynamicDecodeBySignalInput(LoginID login, std::uint32_t channel,
                                                const zelvokorr::SignalInputStruct& input);
    static std::optional<Ortelink::DynamicDecodeSource> MakeDecodeSourceFromCamera(LoginID login,
                                                                                   zelvokorr::ID cameraID);
    static std::optional<Ortelink::DynamicDecodeSource>
    MakeDecodeSourceFromSignalInput(LoginID login, const zelvokorr::SignalInputStruct& input);
};

}  // namespace Vorlane::VideoWallForSDK

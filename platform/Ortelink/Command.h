#pragma once

#include <cstdint>

namespace Ortelink {

/// The comments give what addresses the command, then its block. "Ex" marks the newer generation of wall commands.
enum class Command : std::uint32_t {
    // NET_DVR_GetDVRConfig and NET_DVR_SetDVRConfig
    SetZeroChannelZoom = 1106,  // channel: ZeroChannelZoom
    GetZeroChannelZoom = 1107,
    GetBigScreen = 1140,  // joined screen: BigScreenCfg
    SetBigScreen = 1141,
    SetPlan = 1616,        // wall << 16 | plan: PlanCfg
    SetWallMode = 1730,    // wall id: WallModeCfg
    SetVirtualLED = 1738,  // LED id: VirtualLEDCfg
    GetVirtualLED = 1739,
    SetWndDisplay = 9005,  // window: WndDisplayCfg
    GetWndDisplay = 9006,
    GetWndTransparency = 9014,  // window: WndTransparencyCfg
    SetWndTransparency = 9015,
    GetLogoInfo = 9025,  // logo: LogoInfo
    SetLogoInfo = 9026,
    GetLogoDisplay = 9027,  // decoding channel: LogoDisplayCfg
    SetLogoDisplay = 9028,
    GetEZoom = 9033,    // decoding channel: EZoomCfg
    SetBaseMap = 9120,  // base-map window: BaseMapCfg
    GetBaseMap = 9121,
    GetBaseMapWnd = 9124,  // base-map window: BaseMapWndCfg
    SetBaseMapWnd = 9125,
    GetPictureInfo = 9127,  // picture: PictureInfo

    // NET_DVR_GetDeviceConfig, NET_DVR_SetDeviceConfig and NET_DVR_SetDeviceConfigEx
    SetDisplayPositionEx = 1733,  // output: DisplayPositionCfgEx
    GetDisplayPositionEx = 1734,
    GetWallWindowEx = 1735,  // window id: WallWindowParam
    SetWallWindowEx = 1736,
    GetCurrentSceneEx = 1745,   // SceneCond: the scene's number
    GetSceneEx = 1746,          // SceneCond: SceneCfg
    GetWndDecodeInfo = 1749,    // decoding channel: DecChanInfo
    SetDisplayPosition = 9001,  // output: DisplayPositionCfg
    GetDisplayPosition = 9002,
    GetWallWindow = 9003,  // window: WallWindowCfg
    SetWallWindow = 9004,
    GetScene = 9007,  // scene: SceneCfg
    SetScene = 9008,
    GetOutput = 9011,  // output: DecOutputCfg
    SetOutput = 9012,

    // NET_DVR_GetDeviceStatus
    GetWndStatus = 9009,     // WndStatusCond: WndStatus
    GetDecodeStatus = 9113,  // decoding channel: DecodeStatusInfo

    // NET_DVR_RemoteControl
    ControlPlan = 1617,      // PlanControlParam
    ControlScreen = 1625,    // ScreenControlParam
    CloseAllWindows = 1737,  // wall id
    ControlSceneEx = 1744,   // SceneControlParam
    ShowOutputNo = 1748,     // OutputNoControlParam
    WindowToTop = 9017,      // window
    WindowToBottom = 9018,   // window
    DeleteLogo = 9029,       // logo

    // NET_DVR_StartRemoteConfig, NET_DVR_SetSTDConfig and NET_DVR_STDControl, in this order
    GetThermometryRules = 6706,    // ThermometryCond: NET_SDK_MANUAL_THERMOMETRY
    SetThermometryRule = 6708,     // channel: NET_SDK_MANUAL_THERMOMETRY
    DeleteThermometryRule = 6778,  // ThermometryCond
};

}  // namespace Ortelink

#pragma once

#include "Ortelink/Ability.h"
#include "Ortelink/Command.h"
#include "Ortelink/DecodeSource.h"
#include "Ortelink/Decoding.h"
#include "Ortelink/Display.h"
#include "Ortelink/Errors.h"
#include "Ortelink/Picture.h"
#include "Ortelink/Plan.h"
#include "Ortelink/Scene.h"
#include "Ortelink/Types.h"
#include "Ortelink/Window.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The SDK's functions. Each blocks until the device has answered, and may be called from any thread.
namespace Ortelink {

/// Why the calling thread's last call failed: one of Errors, and None after a success.
std::uint32_t NET_DVR_GetLastError();

// Abilities

bool NET_DVR_GetDeviceAbility(LoginID login, AbilityType type, InBytes input, OutBytes ability);
bool NET_DVR_GetIPCProtoList(LoginID login, ProtocolList& list);

// One block, by command

bool NET_DVR_GetDVRConfig(LoginID login, Command command, std::uint32_t channel, OutBytes block);
bool NET_DVR_SetDVRConfig(LoginID login, Command command, std::uint32_t channel, InBytes block);
bool NET_DVR_RemoteControl(LoginID login, Command command, InBytes block);
bool NET_DVR_SetSTDConfig(LoginID login, Command command, InBytes condition, InBytes block);
bool NET_DVR_STDControl(LoginID login, Command command, InBytes condition);

// Several items, by command. Each has a condition, a status word and a record. True means that the call went through;
// an item was carried out when its status is Errors::None.

/// As a count: every record, without status words. A read then gives a 32-bit count followed by the records.
inline constexpr std::int32_t AllItems = -1;

bool NET_DVR_GetDeviceConfig(LoginID login, Command command, std::int32_t count, InBytes conditions,
                             std::span<std::uint32_t> statuses, OutBytes records);
bool NET_DVR_SetDeviceConfig(LoginID login, Command command, std::int32_t count, InBytes conditions,
                             std::span<std::uint32_t> statuses, InBytes records);
bool NET_DVR_GetDeviceStatus(LoginID login, Command command, std::int32_t count, InBytes conditions,
                             std::span<std::uint32_t> statuses, OutBytes records);

struct DeviceConfigInput {
    InBytes conditions;
    InBytes records;
};

struct DeviceConfigOutput {
    OutBytes results;
    std::span<std::uint32_t> statuses;
};

/// A write with an answer, such as the id of a new window.
bool NET_DVR_SetDeviceConfigEx(LoginID login, Command command, std::int32_t count, const DeviceConfigInput& input,
                               const DeviceConfigOutput& output);

// Decoding channels

bool NET_DVR_MatrixStartDynamic_V41(LoginID login, std::uint32_t channel, const DynamicDecodeSource& source);
bool NET_DVR_MatrixStopDynamic(LoginID login, std::uint32_t channel);
bool NET_DVR_MatrixGetDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t& enabled);
bool NET_DVR_MatrixSetDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled);
bool NET_DVR_MatrixGetLoopDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t& enabled);
bool NET_DVR_MatrixSetLoopDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled);
bool NET_DVR_MatrixGetLoopDecChanInfo_V41(LoginID login, std::uint32_t channel, LoopDecChanInfo& info);
bool NET_DVR_MatrixSetLoopDecChanInfo_V41(LoginID login, std::uint32_t channel, const LoopDecChanInfo& info);
bool NET_DVR_MatrixGetDecChanCfg(LoginID login, std::uint32_t channel, DecChanCfg& cfg);
bool NET_DVR_MatrixSetDecChanCfg(LoginID login, std::uint32_t channel, const DecChanCfg& cfg);
bool NET_DVR_MatrixGetDecChanInfo_V41(LoginID login, std::uint32_t channel, DecChanInfo& info);
bool NET_DVR_MatrixGetDecChanStatus(LoginID login, std::uint32_t channel, DecChanStatus& status);
bool NET_DVR_MatrixGetDeviceStatus_V41(LoginID login, DecoderDevStatus& status);

/// Asks a resolve server where a device is, by its name or by its serial number.
bool NET_DVR_GetDVRIPByResolveSvr_EX(std::string_view serverAddress, std::uint16_t serverPort,
                                     std::string_view deviceName, std::string_view serial,
                                     std::array<char, 64>& address, std::uint16_t& port);

// Passive decoding: the caller pushes the stream

Handle NET_DVR_MatrixStartPassiveDecode(LoginID login, std::uint32_t channel, const PassiveDecodeMode& mode);
bool NET_DVR_MatrixPassiveDecodeControl(LoginID login, std::uint32_t channel, const PassiveControlParam& control);
bool NET_DVR_MatrixSendData(Handle decoding, InBytes data);
bool NET_DVR_MatrixStopPassiveDecode(Handle decoding);

// The camera that a channel shows

bool NET_DVR_PTZControl_Other(LoginID login, std::uint32_t channel, PTZCommand command, PTZAction action);
bool NET_DVR_PTZControlWithSpeed_Other(LoginID login, std::uint32_t channel, PTZCommand command, PTZAction action,
                                       std::uint32_t speed);
bool NET_DVR_PTZPreset_Other(LoginID login, std::uint32_t channel, PTZCommand command, std::uint32_t preset);

// Outputs and windows

bool NET_DVR_MatrixGetDisplayCfg_V41(LoginID login, std::uint32_t output, DisplayCfgV41& cfg);
bool NET_DVR_MatrixSetDisplayCfg_V41(LoginID login, std::uint32_t output, const DisplayCfgV41& cfg);
/// Enlarge and Restore take an output and its window; SwitchOn and SwitchOff a decoding channel and its selector.
bool NET_DVR_MatrixDiaplayControl(LoginID login, std::uint32_t target, DisplayAction action, std::uint32_t window);
bool NET_DVR_ScreenZoomIn(LoginID login, const ZoomParam& zoom);

// Scenes and plans

bool NET_DVR_MatrixSceneControl(LoginID login, std::uint32_t scene, SceneCommand command, std::uint32_t parameter);
bool NET_DVR_MatrixGetCurrentSceneMode(LoginID login, std::uint32_t& scene);
bool NET_DVR_GetPlanList(LoginID login, std::uint32_t deviceNo, const PlanListParam& list);

// Pictures and logos

Handle NET_DVR_PicUpload(LoginID login, std::string_view path, const PicUploadParam& param);
UploadState NET_DVR_GetPicUploadState(Handle upload);
/// In percent; negative on failure.
std::int32_t NET_DVR_GetPicUploadProgress(Handle upload);
bool NET_DVR_CloseUploadHandle(Handle upload);
bool NET_DVR_PicControl(LoginID login, PictureUse use, std::uint32_t picture, Visibility visibility);
bool NET_DVR_UploadLogo(LoginID login, std::uint32_t channel, const LogoUploadParam& param, InBytes data);
bool NET_DVR_UploadLogo_NEW(LoginID login, std::uint32_t logo, const WallLogoUploadParam& param, InBytes data);
bool NET_DVR_LogoSwitch(LoginID login, std::uint32_t channel, Visibility visibility);

// Streams of answers. The callbacks run on a thread of the SDK, and no more once the stop has returned.

using PictureCallback = void (*)(Handle preview, std::uint32_t dataType, InBytes picture, void* user);
Handle NET_DVR_StartPicPreview(LoginID login, const PicPreviewParam& param, PictureCallback callback, void* user);
bool NET_DVR_StopScreenPic(Handle preview);

using RecordCallback = void (*)(std::uint32_t dataType, InBytes record, void* user);
Handle NET_DVR_StartRemoteConfig(LoginID login, Command command, InBytes condition, RecordCallback callback,
                                 void* user);
bool NET_DVR_StopRemoteConfig(Handle download);

}  // namespace Ortelink

#pragma once

#include "Fundal/Singleton.h"
#include "Ortelink/DecodeSource.h"
#include "Ortelink/Decoding.h"
#include "Ortelink/Display.h"
#include "Ortelink/Picture.h"
#include "Ortelink/Plan.h"
#include "zelvokorr/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane::VideoWallForSDK {

using Ortelink::LoginID;

/// As a PTZ speed: leave it to the camera.
inline constexpr int NoPTZSpeed = -1;

struct DeviceAddress {
    std::string address;
    std::uint16_t port = 0;

    bool operator==(const DeviceAddress&) const = default;
};

struct CameraMatch {
    zelvokorr::ID channelID = zelvokorr::NoID;
    zelvokorr::ID cameraID = zelvokorr::NoID;
};

/// The commands for decoding channels, and for the pictures and texts that a device draws over them.
class CVideoWallDecoder : public Fundal::CSingleton<CVideoWallDecoder> {
public:
    // Dynamic decoding: the decoder fetches the stream
    static bool StartDynamicDecodeByCamera(LoginID login, std::uint32_t channel, zelvokorr::ID cameraID);
    static bool StartDynamicDecodeBySignalInput(LoginID login, std::uint32_t channel,
                                                const zelvokorr::SignalInputStruct& input);
    static bool StopDynamicDecode(LoginID login, std::uint32_t channel);
    static std::optional<std::uint32_t> GetDecChanEnable(LoginID login, std::uint32_t channel);
    static bool SetDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled);
    static std::optional<Ortelink::DecChanInfo> GetDecChanInfo(LoginID login, std::uint32_t channel);
    static std::optional<Ortelink::DecChanStatus> GetDecChanStatus(LoginID login, std::uint32_t channel);
    static std::optional<Ortelink::DecodeStatusInfo> GetDecodeStatus(LoginID login, std::uint32_t channel);
    static std::optional<Ortelink::DecoderDevStatus> GetDecoderDevStatus(LoginID login);

    // Cycles
    static std::optional<std::uint32_t> GetLoopDecChanEnable(LoginID login, std::uint32_t channel);
    static bool SetLoopDecChanEnable(LoginID login, std::uint32_t channel, std::uint32_t enabled);
    static std::optional<Ortelink::LoopDecChanInfo> GetLoopDecChanInfo(LoginID login, std::uint32_t channel);
    static bool SetLoopDecChanInfo(LoginID login, std::uint32_t channel, const Ortelink::LoopDecChanInfo& loop);
    static bool SetLoopInterval(LoginID login, std::uint32_t channel, std::uint32_t seconds);
    /// Takes 2 to 64 cameras.
    static bool SetLoopDecCameras(LoginID login, std::uint32_t channel, const std::vector<zelvokorr::ID>& cameraIDs,
                                  std::uint32_t seconds);

    // Passive decoding: we push the stream
    static std::optional<Ortelink::Handle> StartPassiveDecode(LoginID login, std::uint32_t channel, std::uint16_t port);
    static bool PassiveDecodeControl(LoginID login, std::uint32_t channel, Ortelink::PassiveControl control,
                                     std::uint32_t parameter = 0);
    static bool MatrixSendData(Ortelink::Handle decoding, Ortelink::InBytes data);
    static bool StopPassiveDecode(Ortelink::Handle decoding);

    // The camera that a channel shows
    static bool PTZControl(LoginID login, std::uint32_t channel, Ortelink::PTZCommand command,
                           Ortelink::PTZAction action, int speed);
    static bool PTZPreset(LoginID login, std::uint32_t channel, Ortelink::PTZCommand command, std::uint32_t preset);

    // Pictures and logos. The caller polls an upload and closes its handle.
    static bool PicControl(LoginID login, Ortelink::PictureUse use, std::uint32_t pictureNo, bool show);
    static std::optional<Ortelink::Handle> UploadPicture(LoginID login, const std::string& path,
                                                         std::uint8_t pictureNo);
    static std::optional<Ortelink::Handle> UploadPictureWithParam(LoginID login, const Ortelink::PicUploadParam& param,
                                                                  const std::string& path);
    static bool UploadLogo(LoginID login, std::uint32_t channel, const Ortelink::LogoUploadParam& param,
                           Ortelink::InBytes data);
    static bool LogoSwitch(LoginID login, std::uint32_t channel, bool show);
    static std::optional<Ortelink::BaseMapCfg> GetBaseMapCfg(LoginID login, std::uint32_t channel);
    static bool SetBaseMapCfg(LoginID login, std::uint32_t channel, const Ortelink::BaseMapCfg& cfg);
    static std::optional<Ortelink::BaseMapWndCfg> GetBaseMapWndCfg(LoginID login, std::uint32_t channel);
    static bool SetBaseMapWndCfg(LoginID login, std::uint32_t channel, const Ortelink::BaseMapWndCfg& cfg);
    static std::optional<Ortelink::VirtualLEDCfg> GetVirtualLEDCfg(LoginID login, std::uint32_t channel);
    /// A failure is also left in CVideoWallState, where another thread can read it.
    static bool SetVirtualLEDCfg(LoginID login, std::uint32_t channel, const Ortelink::VirtualLEDCfg& cfg);

    // The wall as a whole
    static bool ScreenControl(LoginID login, const Ortelink::ScreenControlParam& param);
    static bool SetWallMode(LoginID login, std::uint32_t channel, const Ortelink::WallModeCfg& mode);
    static bool DisplayChanNoControl(LoginID login, const Ortelink::OutputNoControlParam& param);

    // From the host's cameras and inputs to decode sources. Only a failed lookup of an address sets the last error.
    static std::optional<Ortelink::DynamicDecodeSource> MakeDecodeSourceFromCamera(LoginID login,
                                                                                   zelvokorr::ID cameraID);
    static std::optional<Ortelink::DynamicDecodeSource>
    MakeDecodeSourceFromSignalInput(LoginID login, const zelvokorr::SignalInputStruct& input);
    /// A camera without a source leaves its entry disabled. Cameras beyond the block's capacity are left out.
    static Ortelink::LoopDecChanInfo MakeLoopDecChanInfo(LoginID login, const std::vector<zelvokorr::ID>& cameraIDs,
                                                         std::uint32_t seconds);
    /// Where a device is now, after resolving its name and asking its resolve server.
    static std::optional<DeviceAddress> GetDevIPByResolveSvr(const zelvokorr::ResourceExtStruct& access);
    static std::vector<std::string> ResolveHostAddresses(const std::string& host);

    // And back again, from what a device reports
    static std::vector<CameraMatch> FindCamerasByDecodeSource(Ortelink::StreamMode mode,
                                                              const Ortelink::StreamSource& stream);
    static std::vector<CameraMatch> FindCamerasByDecodeSource(const Ortelink::DecChanInfo& info);
    /// The GUIDs of the inputs.
    static std::vector<std::string> FindSignalInputsByDecodeSource(const std::string& deviceGUID,
                                                                   const Ortelink::SourceDevice& source);
    /// The camera group that a cycle plays.
    static std::optional<zelvokorr::ID> FindCameraIDByDecodeSource(const Ortelink::LoopDecChanInfo& loop);
};

}  // namespace Vorlane::VideoWallForSDK

#pragma once

#include "Ortelink/Camera.h"
#include "Ortelink/Sdk.h"

#include <QSize>

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// What a device holds. Windows, outputs, base maps and LEDs are under their plain numbers, without the wall's.
namespace Simulator {

/// Milliseconds since the epoch.
using Moment = std::int64_t;
inline constexpr Moment MsPerSecond = 1000;

/// A decoding channel of a plain decoder, or a sub-window of a roam window.
struct ChannelKey {
    std::uint32_t number = 0;
    std::uint32_t subWindow = 1;

    auto operator<=>(const ChannelKey&) const = default;
};

struct PtzState {
    std::set<Ortelink::PTZCommand> running;
    std::uint32_t speed = 0;
    std::uint32_t preset = 0;
};

struct Channel {
    bool decoding = false;
    bool cycling = false;
    Ortelink::LoopEntry source;  ///< Of dynamic decoding.
    std::vector<Ortelink::LoopEntry> cycle;
    std::uint32_t dwellSeconds = 0;
    Moment since = 0;
    bool audio = false;
    Ortelink::DecChanCfg cfg;
    Ortelink::LogoDisplayCfg logo;
    std::uint32_t logoBytes = 0;  ///< Of the logo that was uploaded to the channel itself.
    std::optional<Ortelink::ZoomParam> zoom;
};

struct Window {
    Ortelink::tagNET_DVR_RECTCFG_EX rect;
    std::uint32_t layer = 0;
    Ortelink::WndDisplayCfg display{.subWindowCount = 1};
    Ortelink::WndTransparencyCfg transparency;
};

/// The part of the state that a scene saves.
struct Layout {
    std::map<std::uint32_t, Ortelink::tagNET_DVR_RECTCFG_EX> positions;  ///< Of the outputs that are on the wall.
    std::map<std::uint32_t, Window> windows;                             ///< The open ones.
    std::map<ChannelKey, Channel> channels;                              ///< Those that were told something.
};

struct Scene {
    Ortelink::SceneCfg cfg;
    std::optional<Layout> layout;
};

struct Output {
    Ortelink::DisplayCfgV41 display;
    Ortelink::DecOutputCfg settings;
};

struct RunningPlan {
    std::uint32_t number = 0;
    std::size_t nextAction = 0;
    Moment due = 0;
};

/// A recording that is being pushed into a decoding channel.
struct Playback {
    ChannelKey channel;
    double speed = 1;
    bool paused = false;
    std::size_t receivedBytes = 0;
    std::size_t refusedPieces = 0;  ///< For which the buffer had no room.
    double backlogMs = 0;           ///< How much of the recording waits in the buffer,
    double backlogBytes = 0;        ///< and how many bytes of it.
    Moment drainedAt = 0;
    std::optional<Moment> lastFrameTime;
    Moment frameMs = 0;
    QSize pictureSize;  ///< Of the frames that it was given.
};

struct Upload {
    std::uint32_t pictureNo = 0;
    Ortelink::PictureInfo picture;
    Moment startedAt = 0;
    Ortelink::UploadState state = Ortelink::UploadState::Running;
    Ortelink::UploadState result = Ortelink::UploadState::Finished;  ///< Running, for one that stalls.
};

struct DeviceState : Layout {
    std::map<std::uint32_t, Output> outputs;
    std::map<std::uint32_t, Ortelink::BigScreenCfg> joinedScreens;
    Ortelink::WallModeCfg wallMode;
    std::map<std::uint32_t, Scene> scenes;
    std::uint32_t currentScene = 1;
    std::map<std::uint32_t, Ortelink::PlanCfg> plans;
    std::map<std::uint32_t, Ortelink::PictureInfo> pictures;
    std::uint32_t backgroundPicture = 0;  ///< The one that is shown, or 0.
    std::map<std::uint32_t, Ortelink::BaseMapWndCfg> baseMapWindows;
    std::map<std::uint32_t, Ortelink::BaseMapCfg> baseMaps;
    std::map<std::uint32_t, Ortelink::LogoInfo> logos;
    std::map<std::uint32_t, Ortelink::VirtualLEDCfg> virtualLeds;
    std::map<std::uint32_t, Ortelink::ZeroChannelZoom> zeroChannelZooms;
    std::map<std::uint32_t, std::map<std::uint8_t, Ortelink::ThermometryRule>>
        thermometryRules;  ///< By channel and id.

    // A restart forgets the rest.
    bool showsOutputNumbers = false;
    bool screensOpen = true;
    std::optional<Ortelink::ScreenControlParam> lastScreenControl;
    std::optional<RunningPlan> runningPlan;
    std::string streamCheckSalt;
    std::string streamCheckDigest;
    std::map<int, PtzState> ptz;  ///< By camera id.
    std::map<Ortelink::Handle, Playback> playbacks;
    std::map<Ortelink::Handle, Upload> uploads;
};

}  // namespace Simulator

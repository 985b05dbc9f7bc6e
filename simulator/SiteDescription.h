#pragma once

#include "Ortelink/Display.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

/// What a site file says: the devices, their cameras, the camera groups and the user.
namespace Simulator {

using Ortelink::OutputType;

enum class Category { Encoder = 0, Decoder = 1, Matrix = 4, ScreenController = 9 };
enum class AccessMode { Direct = 0, ResolveServer = 2, DynamicDns = 3 };
enum class RecordingType { Continuous, Motion, Alarm, Manual };

/// The bit of the feature word by which a decoder announces the newer wall commands.
inline constexpr std::uint32_t NewerWallCommands = 4;
/// The page places its walls this far apart in a device's coordinates, whatever the size of their monitors.
inline constexpr std::uint32_t WallSpacing = 19200;
/// Rows and columns of one wall. The cells of a site file beyond them lie on the further walls.
inline constexpr std::uint32_t CellsPerWall = 10;
inline constexpr std::uint16_t DefaultPort = 8000;
/// What a camera sends unless the site file says otherwise.
inline constexpr QSize CameraResolution{640, 360};
inline constexpr std::uint32_t CameraFrameRate = 10;
inline constexpr int NoId = -1;

struct Access {
    AccessMode mode = AccessMode::Direct;
    std::string address;  ///< Of the device itself, or of the server that knows it by its registered name.
    std::uint16_t port = DefaultPort;
    std::string user;
    std::string password;
    std::string registeredName;
};

/// A monitor of the wall, counted from 0. Rows and columns from 10 on lie on the further walls.
struct Cell {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
};

/// One monitor of a wall, in the wall's coordinates.
struct MonitorSize {
    std::uint32_t width = 1920;
    std::uint32_t height = 1080;
};

struct OutputDescription {
    std::uint32_t number = 0;
    OutputType type = OutputType::HDMI;
    std::string name;
    bool online = true;
    std::optional<Cell> cell;  ///< Where the output stands until it is told otherwise.
};

/// A roam window that is open until the device is told otherwise.
struct WindowDescription {
    Cell cell;
    std::uint32_t rows = 1;
    std::uint32_t columns = 1;
    std::vector<int> cameraIds;  ///< Several cameras divide the window.
};

struct SignalInputDescription {
    std::uint32_t number = 0;
    std::string name;
};

using OptionNames = std::optional<std::vector<std::string>>;

/// The options of a virtual LED, by the names that the device gives them. A device may leave any of them out.
struct LedAbilities {
    OptionNames displayModes = std::vector<std::string>{"transparent", "translucent", "cover"};
    OptionNames moveModes = std::vector<std::string>{"normal", "smooth", "static"};
    OptionNames moveDirections = std::vector<std::string>{"lefttoright", "righttoleft", "toptobottom", "bottomtotop"};
    OptionNames moveSpeeds = std::vector<std::string>{"speed1", "speed2"};
    OptionNames fontSizes = std::vector<std::string>{"1times", "2times", "4times"};
    std::optional<std::uint32_t> maxTextLength = 128;
};

/// What a device can do. Things that it has several of are numbered from 1, and a count of 0 means that it has none.
struct Abilities {
    std::uint32_t decodeChannels = 0;  ///< Those that are joined to the windows of an output.
    std::uint32_t joinedScreens = 0;
    std::uint32_t windows = 0;  ///< Roam windows. A device without them has no wall.
    std::uint32_t scenes = 0;
    std::uint32_t plans = 0;
    std::uint32_t pictures = 0;
    std::uint32_t baseMapWindows = 0;
    std::uint32_t logos = 0;
    std::uint32_t virtualLeds = 0;
    std::vector<std::uint32_t> divisions{1, 4, 9, 16};  ///< Window counts.
    std::vector<std::uint32_t> protocols;
    LedAbilities led;             ///< Of each of its virtual LEDs.
    bool cards = false;           ///< Has one decoding card for each type of output.
    bool outputSettings = false;  ///< Has the output block with its picture values.
    bool cycling = false;
    bool playback = false;
    bool pictureView = false;
    bool zoom = false;
    bool tessin = false;
    bool streamIdDecoding = false;
    bool resolveServerDecoding = false;
    bool zeroChannelDecoding = false;
};

/// How a recorder sends a recording: a head, then the frames, cut into pieces.
struct RecordedStreamDescription {
    std::uint32_t headBytes = 40;
    std::uint32_t pieceBytes = 0;  ///< 0 sends each frame as a piece of its own.
};

struct DeviceDescription {
    std::string guid;  ///< Follows from address and port, so it is the same in every run.
    std::string name;
    int type = 0;
    Category category = Category::Encoder;
    std::uint32_t featureWord = 0;
    std::string address;
    std::uint16_t port = DefaultPort;
    Access access;
    bool online = true;       ///< A device that is not refuses every login.
    MonitorSize monitorSize;  ///< Of the monitors on its wall.
    std::vector<OutputDescription> outputs;
    std::vector<WindowDescription> windows;
    std::vector<SignalInputDescription> signalInputs;
    Abilities abilities;
    RecordedStreamDescription recordedStream;
};

struct RecordingDescription {
    int daysAgo = 0;
    QTime begin;
    int minutes = 0;
    RecordingType type = RecordingType::Continuous;

    QDateTime beginTime(QDate today = QDate::currentDate()) const { return {today.addDays(-daysAgo), begin}; }
    QDateTime endTime(QDate today = QDate::currentDate()) const
    {
        return beginTime(today).addSecs(qint64{minutes} * 60);
    }
};

struct CameraDescription {
    int id = NoId;
    std::string name;
    std::string deviceGuid;
    std::uint32_t channel = 0;
    bool ptz = false;
    bool zeroChannel = false;
    bool panoramic = false;
    bool thermal = false;
    int streamId = NoId;
    int streamServerId = NoId;
    QSize pictureSize = CameraResolution;  ///< Of its main stream; the sub-stream has half of it.
    std::uint32_t frameRate = CameraFrameRate;
    std::vector<RecordingDescription> recordings;
};

struct GroupDescription {
    int id = NoId;
    std::string name;
    std::vector<int> cameraIds;
};

struct StreamServerDescription {
    int id = NoId;
    std::string address;
    std::uint16_t port = 0;
};

struct UserDescription {
    std::string name = "operator";
    std::set<int> deniedRights;  ///< The user has all others.
};

/// Says which entry of a site file is wrong, and how.
struct SiteFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SiteDescription {
    std::vector<DeviceDescription> devices;
    std::vector<CameraDescription> cameras;
    std::vector<GroupDescription> groups;
    std::vector<StreamServerDescription> streamServers;
    UserDescription user;

    /// Both throw SiteFileError.
    static SiteDescription fromFile(const QString& path);
    static SiteDescription fromJson(const QByteArray& json);

    /// These give null for what the site does not have.
    const DeviceDescription* findDevice(const std::string& guidOrName) const;
    const CameraDescription* findCamera(int id) const;
    const CameraDescription* findCamera(const std::string& name) const;
    const GroupDescription* findGroup(const std::string& name) const;
};

/// The site that a new user meets.
inline constexpr auto ExampleSitePath = ":/sites/example.json";

/// A device as its model leaves the factory, reached directly. An unknown type is a plain encoder.
DeviceDescription describeDevice(int type, const std::string& name, const std::string& address,
                                 std::uint16_t port = DefaultPort);

}  // namespace Simulator

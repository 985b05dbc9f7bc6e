#pragma once

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// What the media and capability libraries need of cameras and their recorders. Any thread may call these functions.
/// They leave the reason for a failure in Fundal's last error. A frame is a JPEG that carries its time.
namespace Ortelink {

inline constexpr std::chrono::milliseconds FrameInterval{100};

enum class StreamQuality { Main, Sub };

struct LiveFrame {
    QByteArray jpeg;
    bool thermal = false;  ///< Brightness stands for temperature.
};

struct Recording {
    std::time_t begin = 0;
    std::time_t end = 0;
    std::int32_t recordType = 0;
    std::uint32_t bytesPerSecond = 0;
};

/// How a recorder sends a camera's recordings: the head that begins the stream, then the frames, one frame interval of
/// recorded time apart and cut into pieces of its own size.
struct RecordedStreamForm {
    QByteArray head;
    std::chrono::milliseconds frameInterval = FrameInterval;
    std::size_t pieceBytes = 0;  ///< 0 when each frame comes as a piece of its own.
};

struct ChannelFeatures {
    bool panoramic = false;
    bool tracking = false;
};

/// What the camera sees now.
std::optional<LiveFrame> FetchLiveFrame(std::int32_t cameraID, StreamQuality quality);

/// All recordings of the camera, oldest first. A slow recorder keeps the caller waiting until the stop is requested.
std::optional<std::vector<Recording>> ListRecordings(std::int32_t cameraID, const std::stop_token& stop);
std::optional<QByteArray> FetchRecordedFrame(std::int32_t cameraID, const QDateTime& time);
std::optional<RecordedStreamForm> GetRecordedStreamForm(std::int32_t cameraID);

std::optional<ChannelFeatures> GetChannelFeatures(std::int32_t loginID, std::int32_t channel);

/// Whether the device can sign its streams, and the salt and digest with which it is to do so.
std::optional<bool> SupportsStreamCheck(std::int32_t loginID);
bool SetStreamCheck(std::int32_t loginID, const std::string& salt, const std::string& digest);

}  // namespace Ortelink

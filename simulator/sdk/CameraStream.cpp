/*
 * Plays the part of the camera stream library with drawn pictures and the recordings listed in the
 * site description. Every call first passes through reach, which finds the camera and makes sure
 * that it can be talked to; live and recorded frames then share shoot. Failures are reported as
 * device errors, with an empty result.
 */
#include "Ortelink/CameraStream.h"

#include "Fundal/Error.h"
#include "Ortelink/Errors.h"
#include "simulator/CameraLinks.h"
#include "simulator/CameraPicture.h"
#include "simulator/Site.h"

#include <algorithm>
#include <array>

using Fundal::Error::DeviceError;
using Fundal::Error::Fail;
using namespace Simulator;

namespace Ortelink {
namespace {

// One fixed rate is reported for all recordings.
constexpr std::uint32_t BytesPerSecond = 300'000;
/// What a recording's head begins with, whatever its length.
constexpr char StreamHead[] = "Motion JPEG";
/// A recorder's codes, in the order of RecordingType.
constexpr std::array RecordTypes{0, 1, 2, 6};

// Checks in turn that the camera is known, that its device is logged in and that the link is not
// cut, each with its own error. The later checks need the camera's device, so the first must stay
// first. The caller gets a copy of the description.
std::optional<CameraDescription> reach(int cameraId)
{
    const Site* site = Site::current();
    auto camera = site ? site->camera(cameraId) : std::nullopt;
    if (!camera)
        return Fail(DeviceError(Errors::UnknownChannel));
    if (site->loginOf(camera->deviceGuid) == NoLogin)
        return Fail(DeviceError(Errors::NotLoggedIn));
    if (CameraLinks::Instance()->of(cameraId) == Link::Cut)
        return Fail(DeviceError(Errors::ConnectFailed));
    return camera;
}

QByteArray shoot(const CameraDescription& camera, const QDateTime& time, QSize size)
{
    const QImage picture = renderCamera(QString::fromStdString(camera.name), time, size);
    // Thermal pictures are reduced to grey before encoding, in live and recorded frames alike.
    return encodeFrame(camera.thermal ? picture.convertToFormat(QImage::Format_Grayscale8) : picture, time);
}

}  // namespace

std::optional<LiveFrame> FetchLiveFrame(std::int32_t cameraID, StreamQuality quality)
{
    const auto camera = reach(cameraID);
    if (!camera)
        return std::nullopt;
    // The sub stream halves both sides: 1920 by 1080 becomes 960 by 540, a quarter of the pixels.
    const QSize size = quality == StreamQuality::Sub ? camera->pictureSize / 2 : camera->pictureSize;
    return LiveFrame{shoot(*camera, QDateTime::currentDateTime(), size), camera->thermal};
}

std::optional<std::vector<Recording>> ListRecordings(std::int32_t cameraID, const std::stop_token& stop)
{
    // Waits before calling reach, so a link cut or a login lost during the wait is still noticed.
    CameraLinks::Instance()->waitWhileSlow(cameraID, stop);
    const auto camera = reach(cameraID);
    if (!camera)
        return std::nullopt;

    std::vector<Recording> recordings;
    for (const RecordingDescription& recording : camera->recordings) {
        // The recording type serves as an index into RecordTypes, so the two orders must agree:
        // the fourth type is reported as 6. A type beyond the array throws.
        recordings.push_back({recording.beginTime().toSecsSinceEpoch(), recording.endTime().toSecsSinceEpoch(),
                              RecordTypes.at(static_cast<std::size_t>(recording.type)), BytesPerSecond});
    }
    // Callers get the recordings by begin time, whatever order the site description has them in.
    std::ranges::sort(recordings, {}, &Recording::begin);
    return recordings;
}

std::optional<QByteArray> FetchRecordedFrame(std::int32_t cameraID, const QDateTime& time)
{
    const auto camera = reach(cameraID);
    return camera ? std::optional(shoot(*camera, time, camera->pictureSize)) : std::nullopt;
}

std::optional<RecordedStreamForm> GetRecordedStreamForm(std::int32_t cameraID)
{
    const auto camera = reach(cameraID);
    if (!camera)
        return std::nullopt;
    // Kept in a local variable because `stream` below refers into it.
    const SiteDescription site = Site::current()->description();
    const RecordedStreamDescription& stream = site.findDevice(camera->deviceGuid)->recordedStream;
    // Makes the head exactly headBytes long. The text has 11 characters, so a head of 40 bytes
    // gets 29 zero bytes after it, while one of 8 bytes is cut to the first 8 characters.
    QByteArray head = QByteArray(StreamHead).leftJustified(static_cast<int>(stream.headBytes), '\0', true);
    // At 25 frames per second the interval is 40 ms.
    return RecordedStreamForm{.head = std::move(head),
                              .frameInterval = std::chrono::milliseconds(MsPerSecond / camera->frameRate),
                              .pieceBytes = stream.pieceBytes};
}

}  // namespace Ortelink

#include "Rewindo/GetStramOnWall.h"

#include "Fundal/Error.h"
#include "Fundal/StopToken.h"
#include "Ortelink/CameraStream.h"

#include <algorithm>
#include <functional>

using Fundal::Error::Fail;
using Fundal::Error::InvalidParameter;

namespace Rewindo {
namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;

std::span<const std::byte> BytesOf(const QByteArray& bytes)
{
    return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

bool CGetStramOnWall::SetParams(zelvokorr::ICamera* camera, const PlaybackFiles& files, CStreamDataCallBack* sink)
{
    Disable();
    if (!camera || files.empty() || !sink)
        return Fail(InvalidParameter);

    m_cameraID = camera->GetCameraStruct().id;
    m_files = files;
    m_pSink = sink;
    return true;
}

void CGetStramOnWall::Disable()
{
    StopGetStream();
    m_cameraID = zelvokorr::NoID;
    m_files.clear();
    m_pSink = nullptr;
}

bool CGetStramOnWall::StartGetStream(std::time_t time)
{
    StopGetStream();
    if (!SeekTo(time))
        return false;
    const auto form = Ortelink::GetRecordedStreamForm(m_cameraID);
    if (!form)
        return false;
    m_form = *form;
    m_thread = std::jthread(std::bind_front(&CGetStramOnWall::Fetch, this));
    return true;
}

bool CGetStramOnWall::SetGetStreamTime(std::time_t time)
{
    return m_thread.joinable() ? SeekTo(time) : Fail(InvalidParameter);
}

void CGetStramOnWall::StopGetStream()
{
    m_thread = {};
}

std::optional<std::int64_t> CGetStramOnWall::NextRecorded(std::int64_t moment) const
{
    for (const auto& file : m_files) {
        if (moment / MillisecondsPerSecond < file->GetFileEndTime())
            return std::max(moment, file->GetFileBegTime() * MillisecondsPerSecond);
    }
    return std::nullopt;
}

bool CGetStramOnWall::SeekTo(std::time_t time)
{
    const auto target = NextRecorded(time * MillisecondsPerSecond);
    if (!target)
        return Fail(InvalidParameter);
    // The recorder is asked for the new time, and a recorder out of reach leaves the stream where it was.
    if (!Ortelink::FetchRecordedFrame(m_cameraID, QDateTime::fromMSecsSinceEpoch(*target)))
        return false;
    m_seekTarget = *target;
    return true;
}

void CGetStramOnWall::Fetch(const std::stop_token& stop)
{
    m_pSink->OnStreamData(StreamDataType::FileHead, BytesOf(m_form.head));

    std::optional<std::int64_t> moment;
    QByteArray unsent;  // frames of which the recorder has not yet sent a whole piece
    while (!stop.stop_requested()) {
        if (const std::int64_t target = m_seekTarget.exchange(NoSeek); target != NoSeek) {
            moment = target;
            unsent.clear();
        }

        const auto frame =
            moment ? Ortelink::FetchRecordedFrame(m_cameraID, QDateTime::fromMSecsSinceEpoch(*moment)) : std::nullopt;
        if (!frame) {
            // At the end a seek may still come, and a lost recorder may come back.
            SendPieces(unsent, 0);
            Fundal::SleepUnlessStopped(stop, m_form.frameInterval);
            continue;
        }
        unsent += *frame;
        SendPieces(unsent, m_form.pieceBytes);
        moment = NextRecorded(*moment + m_form.frameInterval.count());
    }
}

void CGetStramOnWall::SendPieces(QByteArray& unsent, std::size_t pieceBytes)
{
    const auto bytes = BytesOf(unsent);
    const std::size_t piece = pieceBytes == 0 ? bytes.size() : pieceBytes;
    std::size_t sent = 0;
    for (; piece > 0 && bytes.size() - sent >= piece; sent += piece)
        m_pSink->OnStreamData(StreamDataType::Stream, bytes.subspan(sent, piece));
    unsent.remove(0, static_cast<int>(sent));
}

}  // namespace Rewindo

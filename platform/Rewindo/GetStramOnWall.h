#pragma once

#include "Ortelink/CameraStream.h"
#include "Rewindo/PlaybackFile.h"
#include "zelvokorr/ICamera.h"

#include <QByteArray>

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <thread>

namespace Rewindo {

enum class StreamDataType { FileHead = 1, Stream = 2 };

class CStreamDataCallBack {
public:
    virtual ~CStreamDataCallBack() = default;

    /// Called on the fetcher's thread. The fetcher has no pace of its own: the next piece comes when this returns.
    virtual void OnStreamData(StreamDataType type, std::span<const std::byte> data) = 0;
};

/// Fetches a camera's recordings as one stream: a head, and then the frames, without the gaps between the files. Both
/// come in the recorder's own sizes.
class CGetStramOnWall {
public:
    /// Stops the stream. False without a camera, a file or a sink, and then nothing can be started.
    bool SetParams(zelvokorr::ICamera* camera, const PlaybackFiles& files, CStreamDataCallBack* sink);
    /// Stops the stream and forgets the parameters.
    void Disable();

    /// A time in a gap means the beginning of the next file. A time after the last file is refused.
    bool StartGetStream(std::time_t time);
    /// Moves a running stream, also one that has reached its end. No new head follows.
    bool SetGetStreamTime(std::time_t time);
    /// Waits for the piece that is being delivered, so the sink must have been told to let go of it.
    void StopGetStream();

private:
    static constexpr std::int64_t NoSeek = -1;

    /// The first recorded moment from this one on. Both are in milliseconds.
    std::optional<std::int64_t> NextRecorded(std::int64_t moment) const;
    bool SeekTo(std::time_t time);
    void Fetch(const std::stop_token& stop);
    /// Sends the whole pieces of what the recorder has, and keeps the rest. A piece size of 0 sends everything.
    void SendPieces(QByteArray& unsent, std::size_t pieceBytes);

    zelvokorr::ID m_cameraID = zelvokorr::NoID;
    PlaybackFiles m_files;
    Ortelink::RecordedStreamForm m_form;
    CStreamDataCallBack* m_pSink = nullptr;
    std::atomic<std::int64_t> m_seekTarget = NoSeek;
    std::jthread m_thread;
};

}  // namespace Rewindo

#pragma once

#include "Medora/Frame.h"
#include "Medora/PlayTypes.h"

#include <QFile>

#include <optional>

/// Files are named "<camera>_<time>", lie directly in the folder given, and never replace another file.
namespace Medora {

std::optional<PictureFileInfo> SaveSnapshot(const SnapshotParam& param, const Frame& frame);

/// Why a clip came to its end.
enum class ClipEnd {
    Stopped,       ///< Whoever recorded it stopped it.
    DiskFull,      ///< The disk had no room left.
    FileTooLarge,  ///< The file reached the largest size that the system lets it have.
    WriteFailed,   ///< Any other refusal of the disk.
};

/// Writes frames to a Motion JPEG file.
class CRecorder {
public:
    bool Start(const ClipParam& param, const QDateTime& time);
    bool IsRecording() const { return m_file.isOpen(); }
    /// False when the disk takes no more; Failure() then says why.
    bool Write(const Frame& frame);
    ClipEnd Failure() const { return m_failure; }
    /// A file that got no frame is deleted, and gives nothing.
    std::optional<VideoFileInfo> Finish();

private:
    QFile m_file;
    VideoFileInfo m_info;
    ClipEnd m_failure = ClipEnd::Stopped;
};

}  // namespace Medora

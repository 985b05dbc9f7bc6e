#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

namespace Rewindo {

/// Where a recording comes from. Some kinds have a class of their own, below.
enum class FileKind {
    DVRContinuous = 1,
    Event = 2,
    Smart = 3,
    NASContinuous = 4,
    NVRContinuous = 5,
    Tag = 6,
    Pexil = 8
};

struct FileExtent {
    std::time_t begin = 0;
    std::time_t end = 0;
    std::uint64_t bytes = 0;
};

/// A recording that a search has found.
class CPlaybackFile {
public:
    CPlaybackFile(FileKind kind, const FileExtent& extent)
        : m_kind(kind)
        , m_extent(extent)
    {
    }
    virtual ~CPlaybackFile() = default;

    FileKind GetFileKind() const { return m_kind; }
    std::time_t GetFileBegTime() const { return m_extent.begin; }
    std::time_t GetFileEndTime() const { return m_extent.end; }
    std::uint64_t GetFileSize() const { return m_extent.bytes; }

private:
    FileKind m_kind;
    FileExtent m_extent;
};

/// A recording that says why it was made.
template <FileKind Kind>
class CTypedFile : public CPlaybackFile {
public:
    CTypedFile(const FileExtent& extent, int recordType, bool cardRecord = false)
        : CPlaybackFile(Kind, extent)
        , m_recordType(recordType)
        , m_bCardRecord(cardRecord)
    {
    }

    int GetRecordType() const { return m_recordType; }
    /// Whether it was found by a card number, which gives the record types another meaning.
    bool IsCardRecord() const { return m_bCardRecord; }

private:
    int m_recordType;
    bool m_bCardRecord;
};

using CDVRContinuousFile = CTypedFile<FileKind::DVRContinuous>;
using CNASContinuousFile = CTypedFile<FileKind::NASContinuous>;
using CNVRContinuousFile = CTypedFile<FileKind::NVRContinuous>;
using CPexilFile = CTypedFile<FileKind::Pexil>;

/// Oldest first. The files stay valid when the search that found them is cleared.
using PlaybackFiles = std::vector<std::shared_ptr<const CPlaybackFile>>;

}  // namespace Rewindo

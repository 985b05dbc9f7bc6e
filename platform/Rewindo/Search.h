#pragma once

#include "Fundal/Error.h"
#include "Fundal/Observable.h"
#include "Rewindo/PlaybackFile.h"
#include "zelvokorr/IBaseObserver.h"
#include "zelvokorr/ICamera.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Rewindo {

inline constexpr int ScheduledRecordType = 0;
inline constexpr int AnyEventRecordType = 13;
inline constexpr int AnyRecordType = 255;
inline constexpr int AnyLockedType = 255;
inline constexpr std::uint32_t AnyAmount = 0xFFFFFFFF;

enum class StreamType { Main = 0, Sub = 1 };

struct SearchCameraRecordFilesParam {
    zelvokorr::ICamera* camera = nullptr;
    std::time_t begin = 0;
    std::time_t end = 0;
    StreamType streamType = StreamType::Main;
    int recordType = AnyRecordType;
    int lockedType = AnyLockedType;
    bool byCardNumber = false;
    std::string cardNumber;
    int tradeType = 0;
    std::uint32_t amount = AnyAmount;
};

enum class SearchState {
    Started = 0,
    Interrupted = 1,
    Failed = 2,
    Succeeded = 3,
    PexilPlayFailed = 12,
    PexilPlayStarted = 13,
    PexilPlayEnded = 14,
};

struct SearchNotification {
    SearchState state = SearchState::Started;
    zelvokorr::CameraStruct camera;
    Fundal::Error::ErrorCode error;
};

class CSearchObserver : public zelvokorr::IBaseObserver {
public:
    /// Called on the search's thread: Started, and then one of Interrupted, Failed and Succeeded.
    virtual void UpdateSearchState(const SearchNotification& notification) = 0;
};

/// Asks a camera's recorder for its recordings, on a thread of its own. Any thread may use it.
class CSearchBase : public Fundal::CObservable<CSearchObserver> {
public:
    /// Returns once the search has made its last report.
    void InterruptSearch();
    /// Ends the search and forgets its camera.
    void DisableParams();
    void ClearFiles();

protected:
    ~CSearchBase();

    /// Interrupts the previous search and drops its files.
    bool Start(const SearchCameraRecordFilesParam& param);
    std::vector<std::shared_ptr<const CNVRContinuousFile>> Found() const;
    std::string SearchedCameraGUID() const;

private:
    void Search(const std::stop_token& stop, const SearchCameraRecordFilesParam& param);

    mutable std::mutex m_resultLock;
    std::string m_cameraGUID;
    std::vector<std::shared_ptr<const CNVRContinuousFile>> m_found;
    std::mutex m_threadLock;
    std::jthread m_thread;
};

/// Finds the recordings of a camera, cut to the time range asked for.
class CSearchFileCamera : public CSearchBase {
public:
    bool SearchRecordFiles(const SearchCameraRecordFilesParam& param) { return Start(param); }
    PlaybackFiles GetFiles() const;
    /// The bytes of the found files that lie between the two times.
    std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const;

    /// Names the connection to the recorder. Empty before the first search and after FreeSession().
    std::string GetPexilSession() const { return SearchedCameraGUID(); }
    void FreeSession() { DisableParams(); }
};

enum class DayKind { WithEvents = 0, ScheduledOnly = 1 };

struct DateFile {
    std::time_t day = 0;
    DayKind kind = DayKind::ScheduledOnly;
};

/// Finds the days on which a camera has recordings.
class CSearchFileDatas : public CSearchBase {
public:
    bool SearchFileExistedDates(const SearchCameraRecordFilesParam& param) { return Start(param); }
    std::vector<DateFile> GetDateFile() const;
};

}  // namespace Rewindo

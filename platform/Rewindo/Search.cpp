#include "Rewindo/Search.h"

#include "Ortelink/CameraStream.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace Rewindo {
namespace {

bool Matches(const Ortelink::Recording& recording, const SearchCameraRecordFilesParam& param)
{
    // Only the recorders of cash machines know card numbers.
    if (param.byCardNumber || recording.end <= param.begin || recording.begin >= param.end)
        return false;
    if (param.recordType == AnyEventRecordType)
        return recording.recordType != ScheduledRecordType;
    return param.recordType == AnyRecordType || param.recordType == recording.recordType;
}

std::shared_ptr<const CNVRContinuousFile> CutToRange(const Ortelink::Recording& recording,
                                                     const SearchCameraRecordFilesParam& param)
{
    FileExtent extent{std::max(recording.begin, param.begin), std::min(recording.end, param.end)};
    extent.bytes = (extent.end - extent.begin) * recording.bytesPerSecond;
    return std::make_shared<CNVRContinuousFile>(extent, recording.recordType);
}

}  // namespace

CSearchBase::~CSearchBase()
{
    InterruptSearch();
}

void CSearchBase::InterruptSearch()
{
    const std::scoped_lock lock(m_threadLock);
    m_thread = {};
}

void CSearchBase::DisableParams()
{
    InterruptSearch();
    const std::scoped_lock lock(m_resultLock);
    m_cameraGUID.clear();
}

void CSearchBase::ClearFiles()
{
    const std::scoped_lock lock(m_resultLock);
    m_found.clear();
}

bool CSearchBase::Start(const SearchCameraRecordFilesParam& param)
{
    DisableParams();
    ClearFiles();
    if (!param.camera || param.begin > param.end)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    if (!param.camera->IsDeviceOnline())
        return Fundal::Error::Fail(Fundal::Error::NotLoggedIn);

    const std::scoped_lock lock(m_threadLock, m_resultLock);
    m_cameraGUID = param.camera->GetGUID();
    m_thread = std::jthread([this, param](const std::stop_token& stop) { Search(stop, param); });
    return true;
}

std::vector<std::shared_ptr<const CNVRContinuousFile>> CSearchBase::Found() const
{
    const std::scoped_lock lock(m_resultLock);
    return m_found;
}

std::string CSearchBase::SearchedCameraGUID() const
{
    const std::scoped_lock lock(m_resultLock);
    return m_cameraGUID;
}

void CSearchBase::Search(const std::stop_token& stop, const SearchCameraRecordFilesParam& param)
{
    const zelvokorr::CameraStruct camera = param.camera->GetCameraStruct();
    const auto report = [&](SearchState state, Fundal::Error::ErrorCode error = {}) {
        NotifyObservers(&CSearchObserver::UpdateSearchState, SearchNotification{state, camera, error});
    };

    report(SearchState::Started);
    const auto recordings = Ortelink::ListRecordings(camera.id, stop);
    if (stop.stop_requested())
        return report(SearchState::Interrupted);
    if (!recordings)
        return report(SearchState::Failed, Fundal::Error::GetLastError());

    std::unique_lock lock(m_resultLock);
    for (const Ortelink::Recording& recording : *recordings) {
        if (Matches(recording, param))
            m_found.push_back(CutToRange(recording, param));
    }
    lock.unlock();
    report(SearchState::Succeeded);
}

PlaybackFiles CSearchFileCamera::GetFiles() const
{
    const auto found = Found();
    return {found.begin(), found.end()};
}

std::uint64_t CSearchFileCamera::CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const
{
    std::uint64_t total = 0;
    for (const auto& file : Found()) {
        const std::time_t overlap = std::min(end, file->GetFileEndTime()) - std::max(begin, file->GetFileBegTime());
        if (overlap > 0)
            total += file->GetFileSize() / (file->GetFileEndTime() - file->GetFileBegTime()) * overlap;
    }
    return total;
}

std::vector<DateFile> CSearchFileDatas::GetDateFile() const
{
    std::map<QDate, bool> hasEvents;
    for (const auto& file : Found()) {
        const QDate last = QDateTime::fromSecsSinceEpoch(file->GetFileEndTime() - 1).date();
        for (QDate day = QDateTime::fromSecsSinceEpoch(file->GetFileBegTime()).date(); day <= last;
             day = day.addDays(1))
            hasEvents[day] |= file->GetRecordType() != ScheduledRecordType;
    }

    std::vector<DateFile> days;
    for (const auto& [day, events] : hasEvents)
        days.push_back({day.startOfDay().toSecsSinceEpoch(), events ? DayKind::WithEvents : DayKind::ScheduledOnly});
    return days;
}

}  // namespace Rewindo

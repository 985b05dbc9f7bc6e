#include "Corvina/controller/Playback/SearchFileDateObject.h"

#include <QDateTime>

namespace Corvina {

CSearchFileDateObject::CSearchFileDateObject(QObject* parent)
    : CAbstractSearchFileController(parent)
{
    m_searcher.RegisterObserver(this);
}

CSearchFileDateObject::~CSearchFileDateObject()
{
    m_searcher.SyncUnregisterObserver(this);
}

bool CSearchFileDateObject::SearchFileExistedDates(zelvokorr::ICamera* camera, QDate firstDay, QDate lastDay)
{
    if (!camera)
        return false;

    m_cameraID = camera->GetCameraStruct().id;
    const Rewindo::SearchCameraRecordFilesParam param{camera, firstDay.startOfDay().toSecsSinceEpoch(),
                                                      lastDay.endOfDay().toSecsSinceEpoch()};
    if (BeginSearch(m_searcher, [&] { return m_searcher.SearchFileExistedDates(param); }))
        return true;

    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    return false;
}

std::vector<RecordDay> CSearchFileDateObject::GetDateFile() const
{
    std::vector<RecordDay> days;
    for (const Rewindo::DateFile& found : m_searcher.GetDateFile())
        days.push_back({QDateTime::fromSecsSinceEpoch(found.day).date(), found.kind});
    return days;
}

void CSearchFileDateObject::ClearSearch()
{
    m_searcher.DisableParams();
    ClearFiles();
    m_cameraID = zelvokorr::NoID;
}

}  // namespace Corvina

#include "moc_SearchFileDateObject.cpp"

#include "Corvina/controller/Playback/SearchCameraFileController.h"

#include "Quintar/PublicClientController.h"

#include <algorithm>

namespace Corvina {
namespace {

constexpr int AnyTradeType = 0;
constexpr int LastTradeType = 10;

Rewindo::StreamType StreamTypeOf(int choice)
{
    return choice == static_cast<int>(Rewindo::StreamType::Sub) ? Rewindo::StreamType::Sub : Rewindo::StreamType::Main;
}

int TradeTypeOf(int code)
{
    return code > AnyTradeType && code <= LastTradeType ? code : AnyTradeType;
}

}  // namespace

CSearchCameraFileController::CSearchCameraFileController(QObject* parent)
    : CAbstractSearchFileController(parent)
{
    m_searcher.RegisterObserver(this);
    m_pexilSearcher.RegisterObserver(this);
}

CSearchCameraFileController::~CSearchCameraFileController()
{
    CSearchCameraFileController::ClearSearch();
    m_searcher.SyncUnregisterObserver(this);
    m_pexilSearcher.SyncUnregisterObserver(this);
}

bool CSearchCameraFileController::SearchRecordFiles(zelvokorr::ICamera* camera, std::time_t begin, std::time_t end,
                                                    const RecordFilter& filter)
{
    if (!camera)
        return false;

    ClearSearch();
    m_pCamera = camera;
    m_cameraStruct = camera->GetCameraStruct();
    m_beginTime = begin;
    m_endTime = end;
    return Search({
        .camera = camera,
        .begin = begin,
        .end = end,
        .streamType = StreamTypeOf(m_cameraStruct.searchStreamType),
        .recordType = filter.fileType,
        .byCardNumber = filter.byCardNumber,
        .cardNumber = filter.cardNumber.toStdString(),
        .tradeType = TradeTypeOf(filter.tradeType),
        .amount = filter.amount,
    });
}

std::optional<Rewindo::PlaybackFiles> CSearchCameraFileController::GetFiles() const
{
    if (IsSearching())
        return std::nullopt;
    return m_searcher.GetFiles();
}

void CSearchCameraFileController::ClearSearch()
{
    m_searcher.InterruptSearch();
    emit SignalAboutToClearSearch();
    m_searcher.ClearFiles();
    m_pCamera = nullptr;
    m_cameraStruct = {};
    m_beginTime = m_endTime = NoTime;
    emit SignalClearSearch();
}

std::uint64_t CSearchCameraFileController::CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const
{
    return m_searcher.CalculateTotalSizeByTime(begin, end);
}

QString CSearchCameraFileController::GetSearchFailedText() const
{
    return tr("Failed to search file.");
}

bool CSearchCameraFileController::HasFileInRange(std::time_t begin, std::time_t end) const
{
    return std::ranges::any_of(m_searcher.GetFiles(), [&](const auto& file) {
        return file->GetFileBegTime() <= end && begin <= file->GetFileEndTime();
    });
}

bool CSearchCameraFileController::SearchPexilFiles(std::time_t begin, std::time_t end)
{
    const bool started = Search(PexilParam(begin, end));
    m_pexilSession = m_searcher.GetPexilSession();
    return started;
}

bool CSearchCameraFileController::SearchSecondPexilFiles()
{
    const bool started = BeginSearch(
        m_pexilSearcher, [this] { return m_pexilSearcher.SearchRecordFiles(PexilParam(m_beginTime, m_endTime)); });
    m_secondPexilSession = m_pexilSearcher.GetPexilSession();
    return started;
}

void CSearchCameraFileController::FreeSession()
{
    m_searcher.FreeSession();
    m_pexilSession.clear();
}

void CSearchCameraFileController::FreeSecondSession()
{
    m_pexilSearcher.FreeSession();
    m_secondPexilSession.clear();
}

Rewindo::SearchCameraRecordFilesParam CSearchCameraFileController::PexilParam(std::time_t begin, std::time_t end) const
{
    return {m_pCamera, begin, end, StreamTypeOf(m_cameraStruct.cloudSearchStreamType)};
}

bool CSearchCameraFileController::Search(const Rewindo::SearchCameraRecordFilesParam& param)
{
    if (BeginSearch(m_searcher, [&] { return m_searcher.SearchRecordFiles(param); }))
        return true;

    ShowSearchError(Quintar::CPublicClientController::GetErrorInfo(), m_cameraStruct.name);
    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    emit SignalSearchFileComplete();
    return false;
}

}  // namespace Corvina

#include "moc_SearchCameraFileController.cpp"

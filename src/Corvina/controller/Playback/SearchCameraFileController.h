#pragma once

#include "Corvina/controller/Playback/AbstractSearchFileController.h"

namespace Corvina {

/// Which of a camera's recordings a search is to find, apart from their time.
struct RecordFilter {
    int fileType = Rewindo::AnyRecordType;
    bool byCardNumber = false;
    QString cardNumber;
    int tradeType = 0;  ///< 1 to 10; anything else means all.
    std::uint32_t amount = 0;
};

/// Searches the record files of one camera.
class CSearchCameraFileController : public CAbstractSearchFileController {
    Q_OBJECT

public:
    explicit CSearchCameraFileController(QObject* parent = nullptr);
    ~CSearchCameraFileController() override;

    /// Clears the previous search and starts this one. A refusal is shown to the operator.
    bool SearchRecordFiles(zelvokorr::ICamera* camera, std::time_t begin, std::time_t end,
                           const RecordFilter& filter = {});

    void InterruptSearch() override { m_searcher.InterruptSearch(); }
    void ClearFiles() override { m_searcher.ClearFiles(); }
    std::optional<Rewindo::PlaybackFiles> GetFiles() const override;
    void ClearSearch() override;
    std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const override;
    QString GetSearchFailedText() const override;

    /// Whether a found file overlaps the range, be it only by an end.
    bool HasFileInRange(std::time_t begin, std::time_t end) const;
    std::time_t GetBeginTime() const { return m_beginTime; }
    zelvokorr::CameraStruct GetCameraStruct() const { return m_cameraStruct; }

    /// Searches the cloud for the camera of the last search, in place of that search.
    bool SearchPexilFiles(std::time_t begin, std::time_t end);
    /// Repeats the last search in the cloud, in a session of its own. A refusal is not shown.
    bool SearchSecondPexilFiles();
    std::string GetPexilSession() const { return m_pexilSession; }
    std::string GetSecondPexilSession() const { return m_secondPexilSession; }
    void FreeSession();
    void FreeSecondSession();

private:
    static constexpr std::time_t NoTime = -1;

    Rewindo::SearchCameraRecordFilesParam PexilParam(std::time_t begin, std::time_t end) const;
    bool Search(const Rewindo::SearchCameraRecordFilesParam& param);

    Rewindo::CSearchFileCamera m_searcher;
    Rewindo::CSearchFileCamera m_pexilSearcher;
    zelvokorr::ICamera* m_pCamera = nullptr;
    zelvokorr::CameraStruct m_cameraStruct;
    std::time_t m_beginTime = NoTime;
    std::time_t m_endTime = NoTime;
    std::string m_pexilSession;
    std::string m_secondPexilSession;
};

}  // namespace Corvina

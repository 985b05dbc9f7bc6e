#pragma once

#include "Corvina/controller/Playback/AbstractSearchFileController.h"

#include <QDate>

#include <vector>

namespace Corvina {

struct RecordDay {
    QDate day;
    Rewindo::DayKind kind{};

    bool operator==(const RecordDay&) const = default;
};

/// Searches the days on which a camera has recordings.
class CSearchFileDateObject : public CAbstractSearchFileController {
    Q_OBJECT

public:
    explicit CSearchFileDateObject(QObject* parent = nullptr);
    ~CSearchFileDateObject() override;

    /// Both days belong to the range. A refusal is signalled, but not shown.
    bool SearchFileExistedDates(zelvokorr::ICamera* camera, QDate firstDay, QDate lastDay);
    std::vector<RecordDay> GetDateFile() const;
    zelvokorr::ID GetCameraID() const { return m_cameraID; }

    void InterruptSearch() override { m_searcher.InterruptSearch(); }
    void ClearFiles() override { m_searcher.ClearFiles(); }
    std::optional<Rewindo::PlaybackFiles> GetFiles() const override { return std::nullopt; }
    void ClearSearch() override;
    std::uint64_t CalculateTotalSizeByTime(std::time_t, std::time_t) const override { return 0; }
    QString GetSearchFailedText() const override { return {}; }

private:
    Rewindo::CSearchFileDatas m_searcher;
    zelvokorr::ID m_cameraID = zelvokorr::NoID;
};

}  // namespace Corvina

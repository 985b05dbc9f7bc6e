#pragma once

#include "Corvina/event/SearchFileEvent.h"
#include "Rewindo/PlaybackFile.h"
#include "Rewindo/Search.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <optional>

namespace Corvina {

/// Turns the reports of a record search into signals on the GUI thread.
class CAbstractSearchFileController : public QObject, protected Rewindo::CSearchObserver {
    Q_OBJECT

public:
    explicit CAbstractSearchFileController(QObject* parent = nullptr);

    /// Any thread may call these two.
    bool IsSearching() const { return m_bSearching; }
    virtual void InterruptSearch() = 0;

    virtual void ClearFiles() = 0;
    /// Empty while the search runs.
    virtual std::optional<Rewindo::PlaybackFiles> GetFiles() const = 0;
    virtual void ClearSearch() = 0;
    virtual std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) const = 0;
    virtual QString GetSearchFailedText() const = 0;

signals:
    void SignalAboutToClearSearch();
    void SignalClearSearch();
    void SignalSearchFileStart();
    void SignalSearchFileFailed();
    void SignalSearchFileSucc();
    void SignalSearchFileInterrupt();
    /// Follows a failure, a success and an interruption.
    void SignalSearchFileComplete();
    /// The state of cloud play: 0 with the kind and the code of an error, 1 started, 2 ended.
    void SignalPexilPlay(int state, int errorKind, int errorCode);
    void SignalSearchFileEvent(const Corvina::CSearchFileEvent& eventSearchFile);

protected:
    /// Ends the searcher's previous search, calls `start`, and counts as searching if that succeeds.
    bool BeginSearch(Rewindo::CSearchBase& searcher, const std::function<bool()>& start);
    void ShowSearchError(const QString& error, const std::string& cameraName) const;

private:
    void UpdateSearchState(const Rewindo::SearchNotification& notification) override;
    void OnSearchFileEvent(const CSearchFileEvent& eventSearchFile);
    void EndSearch(void (CAbstractSearchFileController::*outcome)());

    std::atomic<bool> m_bSearching = false;
};

}  // namespace Corvina

/*
 * Searches the recordings of a simulated camera and checks the files or days found, the messages
 * shown and the order of the signals. The fixture notes each signal by name in one list, so a test
 * can compare the whole course of one or more searches. A search is started, awaited with
 * finishes() and then read, except where it fails at once. The last test needs no camera: it
 * builds playback events from reported states and checks how these are translated.
 */
#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Corvina/controller/Playback/SearchFileDateObject.h"
#include "Corvina/event/PlaybackEvents.h"
#include "Quintar/InformationMgr.h"
#include "tests/support/MediaFixture.h"

using namespace Corvina;
using namespace testing;

namespace {

class RecordSearch : public MediaTest {
protected:
    void listenTo(CAbstractSearchFileController& search)
    {
        using Search = CAbstractSearchFileController;
        // The lambda uses the fixture and has no context object, so the connection lasts as long
        // as the search. This works because the searches are locals of the test bodies and are
        // destroyed before the fixture.
        for (const auto& [signal, name] : {std::pair{&Search::SignalSearchFileStart, "start"},
                                           {&Search::SignalSearchFileFailed, "failed"},
                                           {&Search::SignalSearchFileSucc, "succeeded"},
                                           {&Search::SignalSearchFileInterrupt, "interrupted"},
                                           {&Search::SignalSearchFileComplete, "complete"}})
            QObject::connect(&search, signal, [this, name] { heard.push_back(name); });
    }

    bool searchYesterday(CSearchCameraFileController& search, const RecordFilter& filter = {})
    {
        return search.SearchRecordFiles(camera("Gate"), yesterdayAt(8, 30), yesterdayAt(23), filter);
    }

    static bool finishes(const CAbstractSearchFileController& search)
    {
        // Tells that the search is over, not that it succeeded; the signals, the files or the
        // message show the outcome.
        return waitUntil([&] { return !search.IsSearching(); });
    }

    static QString lastMessage() { return Quintar::CInformationMgr::Instance()->GetLastMessage(); }

    // Not emptied between searches, so a test with several of them sees their signals in one row.
    std::vector<std::string> heard;
};

TEST_F(RecordSearch, FindsTheFilesOfTheRangeAndType)
{
    CSearchCameraFileController search;
    listenTo(search);
    ASSERT_TRUE(searchYesterday(search));
    // While the search runs there is no result at all, which differs from a result without files.
    EXPECT_FALSE(search.GetFiles());
    ASSERT_TRUE(finishes(search));

    const Rewindo::PlaybackFiles files = search.GetFiles().value();
    EXPECT_THAT(heard, ElementsAre("start", "succeeded", "complete"));
    ASSERT_THAT(files, SizeIs(2));
    EXPECT_EQ(files[0]->GetFileBegTime(), yesterdayAt(8, 30));
    // The size is shared out by time. If the file runs from 8:30 to 9:00, 15 of its 30 minutes
    // fall into the range, which gives half its bytes.
    EXPECT_EQ(search.CalculateTotalSizeByTime(yesterdayAt(8, 45), yesterdayAt(10)), files[0]->GetFileSize() / 2);
    EXPECT_TRUE(search.HasFileInRange(yesterdayAt(11), yesterdayAt(13)));
    // The files found lie on both sides of this hour: one begins at 8:30, the other at 12:00.
    EXPECT_FALSE(search.HasFileInRange(yesterdayAt(10), yesterdayAt(11)));

    // A search without a camera is refused before it touches the earlier result, which still holds
    // both files.
    EXPECT_FALSE(search.SearchRecordFiles(nullptr, 0, 1));
    EXPECT_THAT(search.GetFiles(), Optional(SizeIs(2)));

    ASSERT_TRUE(searchYesterday(search, {.fileType = 1}) && finishes(search));
    ASSERT_THAT(search.GetFiles(), Optional(SizeIs(1)));
    EXPECT_EQ(search.GetFiles()->front()->GetFileBegTime(), yesterdayAt(12));
}

TEST_F(RecordSearch, EndOfThePreviousSearchDoesNotEndTheNext)
{
    // The slow link keeps the first search running when the second one is started.
    setLink("Gate", Simulator::Link::Slow);
    CSearchCameraFileController search;
    listenTo(search);
    ASSERT_TRUE(searchYesterday(search));
    ASSERT_TRUE(searchYesterday(search));

    // The second call may return before the first search has reported its end, so the fourth
    // signal is awaited. The new start is heard after the old search is complete.
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 4; }));
    EXPECT_THAT(heard, ElementsAre("start", "interrupted", "complete", "start"));
    // Had the end of the first search been taken for that of the second, this would already be
    // false.
    EXPECT_TRUE(search.IsSearching());

    search.InterruptSearch();
    ASSERT_TRUE(finishes(search));
    // An interrupted search still leaves a result, an empty one.
    EXPECT_THAT(search.GetFiles(), Optional(IsEmpty()));
}

TEST_F(RecordSearch, FailureIsShownWhetherItComesLaterOrAtOnce)
{
    CSearchCameraFileController search;
    listenTo(search);
    setLink("Gate", Simulator::Link::Cut);
    // With the link cut the search can be started and fails afterwards; once the recorder is
    // logged out the call itself returns false. Both ways give the same three signals and the same
    // beginning of the message, but a different reason behind it.
    ASSERT_TRUE(searchYesterday(search) && finishes(search));
    const QString later = lastMessage();
    EXPECT_THAT(later.toStdString(), StartsWith("Gate: Failed to search file. "));

    client().logout("Recorder");
    EXPECT_FALSE(searchYesterday(search));
    EXPECT_THAT(lastMessage().toStdString(),
                AllOf(StartsWith("Gate: Failed to search file. "), Ne(later.toStdString())));
    EXPECT_THAT(heard, ElementsAre("start", "failed", "complete", "start", "failed", "complete"));
}

TEST_F(RecordSearch, FindsTheDaysWithRecordings)
{
    const QDate today = QDate::currentDate();
    CSearchFileDateObject search;
    ASSERT_TRUE(search.SearchFileExistedDates(camera("Gate"), today.addDays(-1), today) && finishes(search));
    EXPECT_THAT(search.GetDateFile(), ElementsAre(RecordDay{today.addDays(-1), Rewindo::DayKind::WithEvents},
                                                  RecordDay{today, Rewindo::DayKind::ScheduledOnly}));

    ASSERT_TRUE(search.SearchFileExistedDates(camera("Gate"), today.addDays(-2), today.addDays(-2)) &&
                finishes(search));
    // The new result replaces the two days found before instead of being added to them.
    EXPECT_THAT(search.GetDateFile(), SizeIs(1));

    listenTo(search);
    client().logout("Recorder");
    EXPECT_FALSE(search.SearchFileExistedDates(camera("Gate"), today, today));
    // Listening began after the successful searches. Unlike the search for files, this one sends
    // no "complete" when it fails at once.
    EXPECT_THAT(heard, ElementsAre("start", "failed"));
}

TEST(PlayWindowEvents, TranslateTheStatesThatTheyKnow)
{
    // 13 keeps its value, 14 becomes 26, both 19 and 20 become 17, and 29 becomes 31. States
    // outside the table, such as 30 and -1, become 0.
    for (const auto& [reported, state] : {std::pair{13, 13}, {14, 26}, {19, 17}, {20, 17}, {29, 31}, {30, 0}, {-1, 0}})
        EXPECT_EQ(CPlaybackRemoteEvent(Rewindo::RemotePlayNotification{.state = reported}).GetState(), state);
    // A state given directly as a number is not translated, so 30 stays 30 here although the
    // notification above turned it into 0.
    EXPECT_EQ(CPlaybackRemoteEvent(30).GetState(), 30);

    EXPECT_EQ(CEventDownloadEvent({{.state = 6}}).GetState(), 6);
    EXPECT_EQ(CPlaybackDownloadEvent({{.state = 7}}).GetState(), UnknownEventState);
    EXPECT_EQ(CSearchFileEvent({.state = Rewindo::SearchState{4}}).GetEventCode(), CSearchFileEvent::Code::None);
}

}  // namespace

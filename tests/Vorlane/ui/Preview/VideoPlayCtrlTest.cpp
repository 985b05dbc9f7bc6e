/*
 * Feeds encoded pictures to a Vorlane::CVideoPlayCtrl and judges it by the OSD time it reports and
 * by the pixels of its window. The fixture begins with the player already started for camera Gate
 * at WindowIndex; a test then calls feed(), which delivers one frame stamped with a time, and
 * waits in shows() for that time to come up. Playing runs behind the call that delivers the data,
 * so times are waited for. The last test puts a Rewindo::CGetStramOnWall in place of feed().
 */
#include "Vorlane/ui/Preview/VideoPlayCtrl.h"

#include "Medora/PlayLocalFile.h"
#include "Rewindo/GetStramOnWall.h"
#include "Vorlane/PluginContext.h"
#include "simulator/CameraPicture.h"
#include "tests/support/MediaFixture.h"

using namespace testing;

namespace {

constexpr int WindowIndex = 2;
constexpr std::array<std::byte, 40> Head{};

class LocalPlayer : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        window.emplace().resize(160, 90);
        player = new Vorlane::CVideoPlayCtrl(&*window);
        player->SetWindowHandle(window->winId());
        ASSERT_TRUE(player->StartPlay(camera("Gate"), Head, WindowIndex));
    }

    void TearDown() override
    {
        window.reset();
        MediaTest::TearDown();
    }

    /// In two pieces, as a network would deliver it.
    void feed(std::time_t time, const std::string& name = "Gate", int windowIndex = WindowIndex)
    {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(time);
        // The picture is of Gate whatever name is passed; name and windowIndex change just the
        // address under which it is delivered, so a rejected frame is rejected for that alone.
        const QByteArray frame = Simulator::encodeFrame(Simulator::renderCamera("Gate", moment, {64, 36}), moment);
        const auto bytes = std::as_bytes(std::span(frame.data(), frame.size()));
        // Neither call alone holds the whole frame, so the player must join the pieces first. Both
        // span calls require at least 100 bytes.
        player->InputData(idOf(name), windowIndex, bytes.first(100));
        player->InputData(idOf(name), windowIndex, bytes.subspan(100));
    }

    bool shows(std::time_t time)
    {
        return waitUntil([&] { return player->GetOSDTime() == time; });
    }

    std::optional<QWidget> window;
    Vorlane::CVideoPlayCtrl* player = nullptr;
};

TEST_F(LocalPlayer, PlaysOnlyItsOwnCameraAndWindow)
{
    const QImage idle = lookAt(*window);
    feed(1000, "Lobby");
    feed(1000, "Gate", WindowIndex + 1);
    EXPECT_TRUE(player->IsPlayStreamCompleted());
    EXPECT_EQ(player->GetOSDTime(), -1);

    feed(2000);
    ASSERT_TRUE(shows(2000));
    EXPECT_TRUE(waitUntil([&] { return lookAt(*window) != idle; }));

    ASSERT_TRUE(player->StartPlay(camera("Gate"), Head, WindowIndex));
    EXPECT_EQ(player->GetOSDTime(), 2000);

    player->Stop();
    EXPECT_EQ(player->GetCameraID(), 0);
    EXPECT_EQ(lookAt(*window), idle);
    EXPECT_FALSE(player->Pause(true));
}

TEST_F(LocalPlayer, StepsWhilePausedAndGoesOnAfterASeek)
{
    // Pausing first keeps the three frames in the buffer. Two steps take 1000 and 1001, so 1002 is
    // left and the stream is not completed; clearing drops it, and the earlier time 500 can
    // follow.
    ASSERT_TRUE(player->Pause(true));
    for (const std::time_t time : {1000, 1001, 1002})
        feed(time);
    ASSERT_TRUE(player->Frame() && shows(1000));
    ASSERT_TRUE(player->Frame() && shows(1001));
    EXPECT_FALSE(player->IsPlayStreamCompleted());

    player->ClearDataInBuffer();
    EXPECT_TRUE(player->IsPlayStreamCompleted());
    feed(500);
    ASSERT_TRUE(player->Pause(false));
    EXPECT_TRUE(shows(500));
}

TEST_F(LocalPlayer, SavesSnapshotsAndReportsClips)
{
    EXPECT_FALSE(player->Snapshot());
    feed(1000);
    ASSERT_TRUE(shows(1000));
    ASSERT_TRUE(player->Snapshot());
    EXPECT_EQ(player->GetLastSnapshotFileInfo().captureTime, 1000);
    EXPECT_FALSE(QImage(QString::fromStdString(player->GetLastSnapshotPath())).isNull());

    ASSERT_TRUE(player->StartClips());
    // Just 1010 is fed after StartClips, yet the clip must begin at 1000: the picture on show when
    // recording starts belongs to it.
    feed(1010);
    ASSERT_TRUE(shows(1010));
    player->Stop();

    ASSERT_THAT(client().recordFiles(), SizeIs(1));
    EXPECT_EQ(client().recordFiles()[0].path, player->GetLastClipPath());
    Medora::CPlayLocalFile clip;
    ASSERT_TRUE(clip.StartPlay(player->GetLastClipPath()));
    EXPECT_EQ(clip.GetBegTime(), 1000);
    EXPECT_EQ(clip.GetEndTime(), 1010);
}

TEST_F(LocalPlayer, DoesWithoutTheHostsServices)
{
    feed(1000);
    ASSERT_TRUE(shows(1000) && player->StartClips());
    Vorlane::CPluginContext::Instance()->SetConfigService(nullptr);
    Vorlane::CPluginContext::Instance()->SetLocalFileService(nullptr);

    // The clip was begun with both services present, so it still gets its path, but it is reported
    // nowhere; new snapshots and clips are refused.
    player->StopClips();

    EXPECT_THAT(player->GetLastClipPath(), EndsWith(".mjpeg"));
    EXPECT_THAT(client().recordFiles(), IsEmpty());
    EXPECT_FALSE(player->Snapshot());
    EXPECT_FALSE(player->StartClips());
}

TEST_F(LocalPlayer, FollowsTheFetcherOverGapsAndBackFromTheEnd)
{
    struct Sink : Rewindo::CStreamDataCallBack {
        std::function<void(std::span<const std::byte>)> take;
        std::atomic<int> heads = 0;

        void OnStreamData(Rewindo::StreamDataType type, std::span<const std::byte> data) override
        {
            heads += type == Rewindo::StreamDataType::FileHead;
            take(data);
        }
    } sink;
    sink.take = [&, id = idOf("Gate")](auto data) { player->InputData(id, WindowIndex, data); };
    const auto secondFrom = [](std::time_t begin) {
        return std::make_shared<Rewindo::CNVRContinuousFile>(Rewindo::FileExtent{begin, begin + 1}, 0);
    };
    Rewindo::CGetStramOnWall fetcher;
    ASSERT_TRUE(fetcher.SetParams(camera("Gate"), {secondFrom(yesterdayAt(8)), secondFrom(yesterdayAt(12))}, &sink));
    ASSERT_TRUE(player->SetPlaySpeed(Medora::CPlayFileStream::MaxSpeed));

    // 7:00 lies before the first recording and 12:00 begins the second, so the fetcher has to
    // cross two gaps. The second ends at 12:00:01, which leaves nothing to fetch at 13:00.
    ASSERT_TRUE(fetcher.StartGetStream(yesterdayAt(7)));
    ASSERT_TRUE(shows(yesterdayAt(12)));
    EXPECT_FALSE(fetcher.SetGetStreamTime(yesterdayAt(13)));

    ASSERT_TRUE(player->Normal());
    ASSERT_TRUE(fetcher.SetGetStreamTime(yesterdayAt(8)));
    EXPECT_TRUE(shows(yesterdayAt(8)));
    // One head serves both files and the seek back.
    EXPECT_EQ(sink.heads, 1);
}

}  // namespace

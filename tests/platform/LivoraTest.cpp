/*
 * Plays simulated cameras into a real window and checks the picture, the reported states and the
 * files that snapshots and recordings leave. The fixture registers itself as the preview's
 * observer and keeps the latest report of each state, which the tests read through reported().
 * Cutting and restoring a camera's link stands for network trouble. The last test adds the cycle,
 * which steps one preview through a list of cameras.
 */
#include "Livora/PreviewICamera.h"
#include "Livora/PreviewStreamCycle.h"
#include "Medora/PlayLocalFile.h"
#include "Vistrel/FullScreenWidget.h"
#include "tests/support/MediaFixture.h"

#include <QFileInfo>

using namespace testing;
using Livora::PreviewState;
using Livora::StreamType;

namespace {

class LivePreview : public MediaTest, public Livora::CPreviewObserver {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        window.emplace().resize(160, 90);
        preview.emplace().RegisterObserver(this);
    }

    void TearDown() override
    {
        // The preview draws into the window and reports to this fixture, so it is the first to go.
        preview.reset();
        window.reset();
        MediaTest::TearDown();
    }

    bool show(const std::string& name)
    {
        preview->SetParam(camera(name));
        return preview->StartPreview(window->winId(), StreamType::Automatic);
    }

    // Returns a copy made under the lock, or nothing if the state has not been reported. The map
    // may be written from another thread, so no reference to it may leave this function.
    std::optional<Livora::PreviewStateParam> reported(PreviewState state)
    {
        const std::scoped_lock lock(m_mutex);
        return m_reports.contains(state) ? std::optional(m_reports[state]) : std::nullopt;
    }

    std::optional<QWidget> window;
    std::optional<Livora::CPreviewICamera> preview;

private:
    void UpdatePreviewState(const Livora::PreviewStateParam& param) override
    {
        const std::scoped_lock lock(m_mutex);
        // A later report of the same state replaces the earlier one, so reports cannot be counted
        // here.
        m_reports[param.state] = param;
    }

    std::mutex m_mutex;
    std::map<PreviewState, Livora::PreviewStateParam> m_reports;
};

TEST_F(LivePreview, MovesInItsWindowUntilStopped)
{
    const QImage idle = lookAt(*window);
    ASSERT_TRUE(show("Gate"));
    const QImage first = lookAt(*window);
    EXPECT_NE(first, idle);
    // Two different pictures while playing prove that the stream moves and is not a single still.
    EXPECT_TRUE(waitUntil([&] { return lookAt(*window) != first; }));

    preview->StopPreview();

    EXPECT_EQ(lookAt(*window), idle);
    EXPECT_TRUE(reported(PreviewState::Stopped));
}

TEST_F(LivePreview, WindowHandleOutlastsFullScreen)
{
    auto* container = new Vistrel::CFullScreenWidget(&*window);
    auto* display = new QWidget(container);
    display->resize(80, 45);
    // Taken once and used for both rounds. Qt can give a widget a new native handle when its
    // window changes, and a preview started on the old one would then draw nowhere.
    const WId handle = display->winId();
    const QImage idle = lookAt(*display);
    window->show();
    preview->SetParam(camera("Gate"));

    for (const bool fullScreen : {true, false}) {
        fullScreen ? container->EnterFullScreen() : container->ExitFullScreen();
        ASSERT_TRUE(preview->StartPreview(handle, StreamType::Main));
        EXPECT_NE(lookAt(*display), idle) << fullScreen;
    }
}

TEST_F(LivePreview, ReconnectsALostStreamButDoesNotStartOne)
{
    ASSERT_TRUE(show("Gate"));
    setLink("Gate", Simulator::Link::Cut);
    ASSERT_TRUE(waitUntil([&] { return reported(PreviewState::StreamLost).has_value(); }));
    EXPECT_EQ(reported(PreviewState::StreamLost)->cameraID, idOf("Gate"));
    // A lost stream still counts as a running preview, because it is waiting to be reconnected. A
    // camera that cannot be reached at the start, like Lobby below, fails at once and leaves no
    // preview.
    EXPECT_TRUE(preview->IsPreview());

    setLink("Gate", Simulator::Link::Up);
    EXPECT_TRUE(waitUntil([&] { return reported(PreviewState::Reconnected).has_value(); }));

    setLink("Lobby", Simulator::Link::Cut);
    EXPECT_FALSE(show("Lobby"));
    EXPECT_FALSE(preview->IsPreview());
}

TEST_F(LivePreview, SnapshotsStayInTheirFolderAndNeverReplaceEachOther)
{
    // Used as it is in a file name, this camera name would lead out of the snapshot folder.
    client().editCamera(idOf("Gate"), [](auto& record) { record.name = "../../out"; });
    ASSERT_TRUE(show("../../out"));

    ASSERT_TRUE(preview->Snapshot());
    const std::string first = preview->GetLastSnapshotPath();
    ASSERT_TRUE(preview->Snapshot());

    const QFileInfo file(QString::fromStdString(first));
    EXPECT_NE(preview->GetLastSnapshotPath(), first);
    // absolutePath() ends without a slash while the configured folder has one, hence the added
    // character.
    EXPECT_EQ(file.absolutePath().toStdString() + '/', client().configService()->GetConfig().snapshotFolder);
    EXPECT_FALSE(QImage(file.filePath()).isNull());
    EXPECT_THAT(client().pictureFiles(), SizeIs(2));
}

TEST_F(LivePreview, StoppingFinishesARecordingThatThePlayerOpens)
{
    const std::time_t before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(show("Gate"));
    ASSERT_TRUE(preview->StartRecord());

    // StopRecord is not called on purpose: stopping the preview alone has to complete the file and
    // report its path in the text of RecordFileFinished.
    preview->StopPreview();

    ASSERT_TRUE(reported(PreviewState::RecordFileFinished));
    Medora::CPlayLocalFile player;
    ASSERT_TRUE(player.StartPlay(reported(PreviewState::RecordFileFinished)->text));
    // The time before the recording is in whole seconds, so a recording that begins within the
    // same second still passes.
    EXPECT_THAT(player.GetBegTime(), AllOf(Ge(before), Le(player.GetEndTime())));
    ASSERT_TRUE(player.SnapshotByCBFunc(dataPath("cover.jpg").toStdString()));
    EXPECT_FALSE(QImage(dataPath("cover.jpg")).isNull());
    EXPECT_FALSE(player.StartPlay(dataPath("TVWall").toStdString()));
}

TEST_F(LivePreview, CyclePassesOverWhatCannotBeShown)
{
    setLink("Lobby", Simulator::Link::Cut);
    Livora::CPreviewStreamCycle cycle;
    ASSERT_TRUE(cycle.SetParams({window->winId()}, {StreamType::Sub}, {&*preview},
                                {camera("Gate"), nullptr, camera("Lobby"), camera("Yard"), camera("Dock")}, 5));
    ASSERT_TRUE(cycle.StartCycle());
    // Gives the name of the camera now shown, or an empty text if the cycle could not move on.
    const auto next = [&] { return cycle.NextCycle() ? preview->GetPreviewCamera()->GetName() : ""; };

    EXPECT_EQ(next(), "Gate");
    EXPECT_EQ(next(), "Yard");
    // Yard is the current camera, at index 3, and Dock moves from 4 to 3 when it is removed. A
    // cycle that kept its position and stepped on would pass over Dock and return to Gate.
    cycle.RemoveCamera(camera("Yard"));
    EXPECT_EQ(next(), "Dock");
    EXPECT_EQ(next(), "Gate");
}

}  // namespace

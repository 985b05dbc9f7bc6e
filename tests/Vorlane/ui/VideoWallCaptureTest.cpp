/*
 * Takes the capture object of a wall page from request to picture and checks what its windows show
 * on the way. The fixture binds a row of cells to one decoder; a test starts decodes, asks for
 * pictures through update() and reads the result from the windows' states. A requested window
 * waits and shows loading frames until the picture arrives, the capture fails or the ticks run
 * out. Holding captures at the host keeps requests open, so that this waiting state can be
 * examined.
 */
#include "Vorlane/ui/VideoWallCapture.h"

#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "tests/Vorlane/ui/VideoWallScene/CentreTest.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <thread>

using namespace Vorlane;
using zelvokorr::ChannelState;

namespace {

/// A row of cells bound to outputs of one decoder, the capture object of a page, and the host's cameras.
class Capture : public CentreTest {
protected:
    void SetUp() override
    {
        CentreTest::SetUp();
        m_wallID = makeWall(1, Columns);
        for (int column = 0; column < Columns; ++column) {
            // The last argument counts outputs from 1, so column 2 is bound to output 3.
            m_cells[column] = bind(m_wallID, 0, column, "Plain", column + 1);
            // One window per cell: index 0 is the window that all helpers below mean.
            ASSERT_TRUE(centre().DivideMonitor(m_cells[column], DivideModeType::One));
        }
        settle();
        m_pCapture = std::make_unique<CVideoWallCapture>(canvas());
    }

    // The capture object goes first, while the canvas it was built on still exists. Held captures
    // are let go and settled before the base fixture is taken down.
    void TearDown() override
    {
        m_pCapture.reset();
        client().holdCaptures(false);
        settle();
        CentreTest::TearDown();
    }

    void decode(int column, const std::string& camera)
    {
        ASSERT_TRUE(display("Plain")->StartDynamicDecode(stateOf(m_cells[column]), 0, client().camera(camera).id));
    }

    VideoMonitorSubArea* window(int column) const
    {
        const auto widget = widgets().GetVideoMonitor(m_cells[column]);
        return widget ? widget->GetSubArea(0) : nullptr;
    }
    // A missing window reads as "<no window>", so it cannot pass for a window whose picture was
    // cleared, which reads as "".
    QString picture(int column) const { return window(column) ? window(column)->GetState().picture : "<no window>"; }
    // Plants a known picture, so that a test can tell a cleared window from one left alone.
    void showOld(int column) { window(column)->SetPicture(":/old.png", {}); }

    // Builds two lists that run in parallel: {0, 2} gives the ids of cells 0 and 2 and the windows
    // {0, 0}.
    void update(std::initializer_list<int> columns, bool bForce)
    {
        std::vector<VideoMonitorID> ids;
        std::vector<int> windows;
        for (int column : columns) {
            ids.push_back(m_cells[column]);
            windows.push_back(0);
        }
        m_pCapture->UpdateCaptures(ids, windows, bForce);
    }

    QString capturePath(const std::string& camera)
    {
        const auto channel = client().deviceManager()->HoldChannel(client().camera(camera).guid);
        return channel ? QString::fromStdString(channel->GetCapturePath()) : QString();
    }

    /// Until no window waits any more, the timer driving it.
    bool served()
    {
        // The count also falls to zero after a failure or a time-out, so callers still have to
        // check the picture.
        return waitUntil([&] { return m_pCapture->GetPendingWindowCount() == 0; });
    }

    static constexpr int Columns = 3;
    int m_wallID = 0;
    VideoMonitorID m_cells[Columns];
    std::unique_ptr<CVideoWallCapture> m_pCapture;
};

TEST_F(Capture, WindowsOfOneCameraShareOneCaptureAndGetItsPictureTogether)
{
    decode(0, "Gate");
    decode(1, "Gate");
    decode(2, "Lobby");
    // The loans are compared with this count, taken after the decodes have started, and not with
    // zero.
    const int loansBefore = client().openLoans();

    update({0, 1, 2}, true);
    // Three windows wait, but two of them show Gate, so two captures serve them all.
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 2);
    EXPECT_EQ(m_pCapture->GetPendingWindowCount(), 3);
    EXPECT_TRUE(m_pCapture->IsTicking());

    ASSERT_TRUE(served());
    const QString gate = capturePath("Gate");
    EXPECT_TRUE(QFileInfo::exists(gate));
    EXPECT_EQ(picture(0), gate);
    EXPECT_EQ(picture(1), gate);
    EXPECT_EQ(picture(2), capturePath("Lobby"));
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 0);
    EXPECT_FALSE(m_pCapture->IsTicking());
    EXPECT_EQ(client().openLoans(), loansBefore) << "every channel went back to the host";
}

TEST_F(Capture, AnExistingPictureIsShownAtOnceUnlessForcedAndNeverForAnOfflineCamera)
{
    decode(0, "Gate");
    update({0}, true);
    ASSERT_TRUE(served());
    const QDateTime taken = QFileInfo(capturePath("Gate")).lastModified();

    // Without this the window would still hold the picture of the first request, and the check
    // below would prove nothing.
    showOld(0);
    update({0}, false);
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 0);
    EXPECT_EQ(picture(0), capturePath("Gate"));

    // Held, so that the forced request is still open when it is counted.
    client().holdCaptures(true);
    update({0}, true);
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 1);
    EXPECT_EQ(m_pCapture->GetPendingWindowCount(), 1);
    client().holdCaptures(false);
    ASSERT_TRUE(served());
    // Not strictly later: two pictures taken in quick succession can carry the same file time.
    EXPECT_GE(QFileInfo(capturePath("Gate")).lastModified(), taken);
    EXPECT_EQ(picture(0), capturePath("Gate"));

    // An offline camera's old picture is not shown, and no new one is asked for.
    client().logout("Recorder");
    client().settle();
    for (const bool bForce : {false, true}) {
        // Planted again in each round, or the second would pass on the clearing done by the first.
        showOld(0);
        update({0}, bForce);
        EXPECT_EQ(picture(0), "") << (bForce ? "forced" : "not forced");
        EXPECT_EQ(m_pCapture->GetCaptureCount(), 0);
    }
}

TEST_F(Capture, WindowsWithoutACameraAreClearedAndLocalPlaysAreLeftAlone)
{
    showOld(0);
    showOld(1);
    // The second window does decode a camera, so only its local play can explain that even a
    // forced update passes it by.
    decode(1, "Gate");
    widgets().GetVideoMonitor(m_cells[1])->SetSubAreaLocalPlay(0, true);

    update({0, 1}, true);
    EXPECT_EQ(picture(0), "") << "no decoding, no picture";
    EXPECT_EQ(picture(1), ":/old.png");
    EXPECT_EQ(m_pCapture->GetPendingWindowCount(), 0);
    EXPECT_FALSE(m_pCapture->IsTicking());

    // The selected window stands for -1; with none selected nothing happens.
    m_pCapture->UpdateCapture(m_cells[0], -1, true);
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 0);
}

TEST_F(Capture, ACaptureThatFailsClearsItsWindowsAndALateSuccessReportIsIgnored)
{
    decode(0, "Gate");
    decode(1, "Gate");
    showOld(0);
    // A file where the pictures' folder should be: the host cannot write the picture.
    const QString folder = QFileInfo(capturePath("Gate")).absolutePath();
    // The folder has to go before a file can take its name.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    update({0, 1}, true);
    // Both windows hang on this one capture, so its single failure has to clear two windows.
    ASSERT_EQ(m_pCapture->GetCaptureCount(), 1);
    client().settle();
    // A report that the host might send after the failure, for a capture that has ended by then.
    std::thread([&] {
        // Sent from a second thread and joined at once, so the report has been delivered before
        // the test waits.
        m_pCapture->UpdateChannelState(
            {client().camera("Gate").category, client().camera("Gate").guid, ChannelState::CaptureFinished});
    }).join();
    ASSERT_TRUE(served());
    EXPECT_EQ(picture(0), "");
    EXPECT_EQ(picture(1), "");
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 0);
    // The file must not stay, or the folder could not be created again for later pictures.
    QFile::remove(folder);
}

TEST_F(Capture, EveryWaitingWindowAdvancesTheSharedFrameAndAllAreClearedAtTheTimeOut)
{
    client().holdCaptures(true);
    decode(0, "Gate");
    decode(1, "Lobby");
    decode(2, "Yard");
    update({0, 1, 2}, true);
    ASSERT_EQ(m_pCapture->GetPendingWindowCount(), 3);

    // The ticks are driven by hand, so that no timer tick comes between them.
    m_pCapture->OnLoadCaptureTimerOut();
    const QString frame = ":/ZelvoKorr/Pictrue/Images/Public/Control/Pictrue/Animation%1.png";
    // The windows draw on one counter: the first tick gives them 1, 2 and 3, the second 4, 5 and
    // 6, the third 7, 8 and 9, and the fourth starts again at 1.
    EXPECT_EQ(picture(0), frame.arg(1));
    EXPECT_EQ(picture(1), frame.arg(2));
    EXPECT_EQ(picture(2), frame.arg(3));
    EXPECT_EQ(window(0)->GetState().pictureRect, QRect(0, 0, 44, 44));
    m_pCapture->OnLoadCaptureTimerOut();
    EXPECT_EQ(picture(2), frame.arg(6));
    m_pCapture->OnLoadCaptureTimerOut();
    EXPECT_EQ(picture(0), frame.arg(7));
    EXPECT_EQ(picture(2), frame.arg(9));
    m_pCapture->OnLoadCaptureTimerOut();
    EXPECT_EQ(picture(0), frame.arg(1)) << "the frame after 9 is 1";

    // The 22nd tick after the request gives up.
    for (int tick = 5; tick <= 21; ++tick)
        m_pCapture->OnLoadCaptureTimerOut();
    // Four ticks by hand and seventeen from the loop make 21, and all three windows still wait.
    EXPECT_EQ(m_pCapture->GetPendingWindowCount(), 3);
    m_pCapture->OnLoadCaptureTimerOut();
    EXPECT_EQ(m_pCapture->GetPendingWindowCount(), 0);
    EXPECT_EQ(picture(0), "");
    EXPECT_EQ(picture(1), "");
    EXPECT_EQ(picture(2), "");
    // The captures end along with the waiting, although the host still holds them back.
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 0);
    EXPECT_FALSE(m_pCapture->IsTicking());
}

TEST_F(Capture, AWindowThatStopsDecodingLosesItsFrameAndItsCaptureIsNotServedLater)
{
    client().holdCaptures(true);
    decode(0, "Gate");
    update({0}, true);
    m_pCapture->OnLoadCaptureTimerOut();
    ASSERT_TRUE(picture(0).contains("Animation"));

    ASSERT_TRUE(display("Plain")->StopDecode(stateOf(m_cells[0]), 0));
    m_pCapture->OnLoadCaptureTimerOut();
    EXPECT_EQ(picture(0), "") << "no frozen loading frame";
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 0) << "nobody waits for that capture";

    // The old capture's report comes to nothing; a new request takes a new picture.
    client().holdCaptures(false);
    settle();
    decode(0, "Gate");
    // Held again before the new request: if the old report counted for it, the finished picture
    // would show here instead of a loading frame.
    client().holdCaptures(true);
    update({0}, true);
    EXPECT_EQ(m_pCapture->GetCaptureCount(), 1);
    m_pCapture->OnLoadCaptureTimerOut();
    EXPECT_TRUE(picture(0).contains("Animation")) << "still waiting for its own capture";
    client().holdCaptures(false);
    ASSERT_TRUE(served());
    EXPECT_EQ(picture(0), capturePath("Gate"));
}

}  // namespace

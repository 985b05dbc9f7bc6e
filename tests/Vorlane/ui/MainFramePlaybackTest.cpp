#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Vistrel/Action.h"
#include "Vistrel/ChaseDialog.h"
#include "Vistrel/TimeSlider.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/Preview/VideoPlayCtrl.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "simulator/CameraLinks.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QTest>

using namespace Vorlane;
using namespace testing;
using zelvokorr::LogType;

namespace {

class WallPlayback : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        if (HasFatalFailure())
            return;
        m_cell = bindCell(0, 0, "Plain");
        choose("Gate");
    }

    zelvokorr::ID camera(const std::string& name) { return client().camera(name).id; }
    void choose(const std::string& name) { mainFrame().GetOpeTree()->SelectCameras({camera(name)}); }

    /// Selects the window and chooses "Goto Playback" from its menu, which also leaves playback again.
    void gotoPlayback(const VideoMonitorID& id, int window = 0)
    {
        canvas().OnSignalMonitorAreaClick(id, window, true);
        CVideoMonitorBase* monitor = widget(id);
        ASSERT_NE(monitor, nullptr);
        monitor->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::GotoPlayback)->trigger();
        settle();
    }
    void gotoPlayback() { gotoPlayback(m_cell); }

    CWallVideoPlayWnd* player(const VideoMonitorID& id, int window = 0)
    {
        return widget(id)->GetSubArea(window)->GetPlayWnd();
    }
    CWallVideoPlayWnd* player() { return player(m_cell); }
    bool playsBack(const VideoMonitorID& id, int window = 0) { return widget(id)->IsSubAreaLocalPlaying(window); }

    /// Searches yesterday from 7:00 to 13:00, as the operator does with the panel.
    void searchYesterday()
    {
        const DlgVideoWallOpeTree& panel = mainFrame().GetOpeTree()->Form();
        const QDate yesterday = QDate::currentDate().addDays(-1);
        panel.m_pEdit_StartTime->setDateTime({yesterday, QTime(7, 0)});
        panel.m_pEdit_EndTime->setDateTime({yesterday, QTime(13, 0)});
        panel.m_pBtn_Search->click();
        settle();
    }
    static std::time_t yesterdayAt(int hour, int minute = 0)
    {
        return QDateTime(QDate::currentDate().addDays(-1), {hour, minute}).toSecsSinceEpoch();
    }

    Vistrel::CTimeSlider& slider() { return *mainFrame().Form().m_pTimeSliderBar; }
    std::vector<Simulator::Playback> wallPlaybacks()
    {
        std::vector<Simulator::Playback> playbacks;
        for (const auto& [handle, playback] : site().state("Plain").playbacks)
            playbacks.push_back(playback);
        return playbacks;
    }
    /// The time of the last picture that the decoder took; empty when it decodes no recording.
    std::optional<std::time_t> wallTime()
    {
        const auto playbacks = wallPlaybacks();
        if (playbacks.size() != 1 || !playbacks.front().lastFrameTime)
            return std::nullopt;
        return *playbacks.front().lastFrameTime / Simulator::MsPerSecond;
    }
    std::time_t localTime() { return player()->GetPlayCtrl()->GetOSDTime(); }
    /// The wall, the local window and the slider show that minute.
    bool allShow(std::time_t from)
    {
        const auto within = [from](std::optional<std::time_t> time) {
            return time && *time >= from && *time < from + 60;
        };
        return waitUntil([&] { return within(wallTime()) && within(localTime()) && within(slider().GetPlayTime(0)); });
    }

    bool decodesLive(const std::string& cameraName)
    {
        for (const auto& [key, channel] : site().state("Plain").channels) {
            if (channel.decoding &&
                channel.source.stream.byAddress.device.channel == site().description().findCamera(cameraName)->channel)
                return true;
        }
        return false;
    }

    VideoMonitorID m_cell;
};

TEST_F(WallPlayback, PlaysOnTheWallAndBesideItAndASliderClickSeeksBoth)
{
    gotoPlayback();
    ASSERT_TRUE(playsBack(m_cell));
    EXPECT_TRUE(slider().isVisible());
    EXPECT_FALSE(mainFrame().Form().m_pControlTool_Bar->isVisible());

    searchYesterday();
    EXPECT_THAT(slider().GetSegments(0), SizeIs(2));
    ASSERT_TRUE(allShow(yesterdayAt(8))) << messages().join("\n").toStdString();
    EXPECT_THAT(logTypes(), Contains(LogType::StartWallPlayback));

    // The slider gives the time under the pixel clicked.
    std::time_t clicked = 0;
    QObject::connect(&slider(), &Vistrel::CTimeSlider::SignalMouseClick,
                     [&](int, std::time_t time) { clicked = time; });
    QTest::mouseClick(&slider(), Qt::LeftButton, {}, slider().PositionOf(0, yesterdayAt(12, 2)));
    ASSERT_THAT(clicked, AllOf(Ge(yesterdayAt(12)), Lt(yesterdayAt(12, 5))));
    EXPECT_TRUE(allShow(clicked));
    EXPECT_TRUE(slider().isEnabled());

    clearLog();
    gotoPlayback();
    EXPECT_FALSE(playsBack(m_cell));
    EXPECT_FALSE(slider().isVisible());
    EXPECT_TRUE(mainFrame().Form().m_pControlTool_Bar->isVisible());
    EXPECT_THAT(wallPlaybacks(), IsEmpty());
    EXPECT_TRUE(decodesLive("Gate")) << "the window goes back to the live view of the camera";
    EXPECT_THAT(logTypes(), Contains(LogType::StopWallPlayback));
}

}  // namespace

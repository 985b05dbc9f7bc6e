#include "Vistrel/Action.h"
#include "Vistrel/WarningDlg.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OutputModes.h"
#include "tests/support/WallFixture.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gmock/gmock.h>

using namespace Vorlane;
using Action = CVideoMonitorMenuMgr::MenuActionType;

namespace {

/// The screen controller's wall in the second tab, one cell bound to an output of the controller.
class CanvasLoops : public WallTest {
protected:
    static constexpr int ControllerTab = 1;

    void SetUp() override
    {
        WallTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(showScreenControllerWall("Controlled", 2, 2));
        admit("Controller");
        m_pCanvas = &canvas(ControllerTab);
        m_cell = bindCell(0, 0, "Controller", 1, ControllerTab);
    }

    /// The host takes the screen controller away, and the page of its wall with it, while the loop runs.
    void removeTheController()
    {
        client().removeDevice("Controller");
        ASSERT_TRUE(waitUntil([this] { return m_pCanvas.isNull(); }));
    }

    /// Drops an output on a cell of the controller's wall; the host takes the controller away while the drop asks.
    void dropWhileTheHostTakesTheWallAway(int row, int column, const std::string& device, int outputIndex)
    {
        const DevCategoryAndID key = keyOf(device);
        const std::string output = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id).at(outputIndex).guid;
        bool asked = false;
        WhenModal<Vistrel::CWarningDlg>(mainFrame(), [&](Vistrel::CWarningDlg&) {
            asked = true;
            removeTheController();
        });

        drop(cell(row, column, ControllerTab), "DecoderOutput", outputsPayload(key, {output}));
        settle();

        EXPECT_TRUE(asked);
        EXPECT_TRUE(m_pCanvas.isNull());
        EXPECT_EQ(wallCount(), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    CVideoWallTabWidget& tabs() { return *mainFrame().findChild<CVideoWallTabWidget*>(); }
    int wallCount() { return tabs().count(); }

    QPointer<CVideoMonitorFrame> m_pCanvas;
    VideoMonitorID m_cell;
};

TEST_F(CanvasLoops, AnOutputsDialogIsDroppedWithItsResultWhenTheHostTakesTheWallAway)
{
    m_pCanvas->SetOperateMode(false);
    CVideoMonitorBase* monitor = widget(m_cell);
    ASSERT_NE(monitor, nullptr);
    QWidget* area = monitor->GetSubArea(0);
    click(area, area->rect().center());
    Vistrel::CAction* configure = monitor->GetMenuMgr()->GetAction(Action::OutputConfig);
    ASSERT_TRUE(configure && configure->isVisible());
    const QSignalSpy resolutionChanged(CVideoWallCenter::Instance(),
                                       &CVideoWallCenter::SignalScreenControllerResolutinChanged);
    bool opened = false;
    WhenModal<CTVWallDecOut>(mainFrame(), [&](CTVWallDecOut&) {
        opened = true;
        removeTheController();
    });

    configure->trigger();

    EXPECT_TRUE(opened);
    EXPECT_TRUE(m_pCanvas.isNull());
    EXPECT_EQ(wallCount(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(resolutionChanged.count(), 0);
}

/// The host takes the device away as soon as the widget is hidden, and the page hears of it in the event loop that runs
/// then. What that has the page delete goes the next time the event loop runs.
class RemovalWhenHidden : public QObject {
public:
    RemovalWhenHidden(QWidget& watched, Host::Client& client, std::string device)
        : m_client(client)
        , m_device(std::move(device))
    {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            m_client.removeDevice(m_device);
            m_client.tellObservers();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        return false;
    }

private:
    Host::Client& m_client;
    const std::string m_device;
};

TEST_F(CanvasLoops, ClosingAllRoamWindowsEndsQuietlyWhenTheHostTakesTheWallAwayMeanwhile)
{
    bindCell(1, 1, "Controller", 2, ControllerTab);
    CVideoMonitorBase* first = openRoamWindow(0, 0, {}, ControllerTab);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(openRoamWindow(1, 1, {}, ControllerTab), nullptr);
    tabs().setCurrentIndex(ControllerTab);
    // The sweep lets the event loop run after each window it takes off the canvas.
    const RemovalWhenHidden removal(*first, client(), "Controller");

    mainFrame().findChild<QPushButton*>("m_pBtnCloseRoam")->click();
    settle();

    EXPECT_TRUE(m_pCanvas.isNull());
    EXPECT_EQ(wallCount(), 1);
}

TEST_F(CanvasLoops, MovingAnOutputEndsQuietlyWhenTheHostTakesTheWallAwayWhileTheOperatorIsAsked)
{
    dropWhileTheHostTakesTheWallAway(0, 1, "Controller", 0);
}

TEST_F(CanvasLoops, SwitchingTo1080pEndsQuietlyWhenTheHostTakesTheWallAwayWhileTheOperatorIsAsked)
{
    // An output of the recorder at 3840 x 2160 is on the wall; placing an odd one would switch every screen down.
    const DevCategoryAndID recorder = keyOf("WallEncoder");
    const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(recorder.id);
    ASSERT_GE(outputs.size(), 2u);
    bindCell(1, 1, "WallEncoder", outputs[1].outputNo, ControllerTab);
    ASSERT_TRUE(VideoWallForSDK::CVideoWallDisplay::SetOutputCfg(site().loginOf("WallEncoder"),
                                                                 static_cast<std::uint32_t>(outputs[1].outputNo),
                                                                 {.resolution = UltraHD30, .displayFormat = 1}));

    dropWhileTheHostTakesTheWallAway(1, 0, "WallEncoder", 0);
}

TEST_F(CanvasLoops, AMonitorMenuEndsQuietlyWhenTheHostTakesTheWallAwayWhileItIsOpen)
{
    CVideoMonitorBase* monitor = widget(m_cell);
    ASSERT_NE(monitor, nullptr);
    QWidget* area = monitor->GetSubArea(0);
    click(area, area->rect().center());
    bool opened = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> menu = QApplication::activePopupWidget();
        opened = menu;
        removeTheController();
        if (menu)
            menu->close();
    });
    const QPoint centre = area->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, area->mapTo(m_pCanvas.data(), centre), area->mapToGlobal(centre));
    QApplication::sendEvent(m_pCanvas.data(), &event);
    settle();

    EXPECT_TRUE(opened);
    EXPECT_TRUE(m_pCanvas.isNull());
    EXPECT_EQ(wallCount(), 1);
}

}  // namespace

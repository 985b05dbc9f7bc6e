/*
 * Runs the video wall page on a simulated site and checks how rights, mode, selection and decoding
 * decide what it shows. The base fixture reads the page through its form and changes the mode by
 * clicking the switch. The refresh tests follow one order: change what the selected cell decodes
 * or plays, call refresh() with the bits of the parts to update, then read the camera tree, tool
 * bar, PTZ frame or captures. The page and the tests meet in shared singletons such as the wall
 * centre, the monitor manager and the wall state, so a selection set there is the one the page
 * works from.
 */
#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Quintar/PublicClientController.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TimeSlider.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/ConfigPanel/VideoWallOutputTreeView.h"
#include "Vorlane/ui/Guide/GuideTipMgr.h"
#include "Vorlane/ui/Guide/GuideWidget.h"
#include "Vorlane/ui/OperationPanel/VideoWallGroupTreeView.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/Preview/PreviewDlg.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallCapture.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/WallFixture.h"

#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>

using namespace Vorlane;
using Quintar::Right;

namespace {

class MainFrame : public WallTest {
protected:
    const DlgVideoWallMainFrame& form() { return mainFrame().Form(); }
    QWidget* currentPanel() { return form().stackedWidget->currentWidget(); }
    // A click on a disabled button does nothing in Qt, so the right to both modes must be held
    // before this is called.
    void toggleMode() { form().m_pBtn_VideoWallModeSwitch->click(); }

    /// The host's rights as the operator holds them, applied to the page.
    void holdRights(bool bConfigure, bool bOperate)
    {
        const auto set = [this](Right right, bool bHeld) { bHeld ? client().grant(right) : client().deny(right); };
        set(Right::ConfigureWall, bConfigure);
        set(Right::OperateWall, bOperate);
        // Called once both rights are set, so that this update works on the complete pair.
        page().UpdateRights();
    }

    /// What the mode shows: the panel, the switch's text and picture, and the head's colour.
    struct ModeLook {
        QWidget* panel;
        QString text;
        // Kept as an image because QIcon has no comparison, while QImage compares its contents.
        QImage icon;
        QString headStyle;
        bool cycleButtons;

        // Compares all members, so one expectation covers the whole look; the panel is compared by
        // address.
        bool operator==(const ModeLook&) const = default;
    };
    ModeLook look()
    {
        const QPushButton* modeSwitch = form().m_pBtn_VideoWallModeSwitch;
        return {currentPanel(), modeSwitch->text(), modeSwitch->icon().pixmap(modeSwitch->iconSize()).toImage(),
                form().m_pFrameHeadMid->styleSheet(), form().m_pBtn_Circle->isVisible()};
    }

    struct Tip {
        QWidget* parent;
        QPoint position;  ///< of the bubble's tip
        QString text;
    };
    static Tip tip()
    {
        const CGuideWidget* bubble = CGuideTipMgr::Instance()->GetTipWidget();
        // The tip lies 85 pixels right of the bubble's left edge, at its top: a bubble at (100,
        // 50) points at (185, 50).
        return {bubble->parentWidget(), bubble->pos() + QPoint(85, 0), bubble->GetText()};
    }
    // The point lies x pixels from the anchor's left edge and 5 above its lower edge, in the
    // page's coordinates. For an anchor 30 high at (10, 20), x = 40 gives (50, 45).
    QPoint pointBelow(const QWidget* anchor, int x)
    {
        return anchor->mapTo(&mainFrame(), QPoint(0, 0)) + QPoint(x, anchor->height() - 5);
    }
};

TEST_F(MainFrame, StartsInOperateModeWithTheOperationPanelAndTheToolBarRow)
{
    EXPECT_TRUE(mainFrame().IsOperateMode());
    EXPECT_EQ(currentPanel(), mainFrame().GetOpeTree());
    EXPECT_EQ(form().m_pBtn_VideoWallModeSwitch->text(), "Enter TVWall Config");
    EXPECT_FALSE(form().m_pTimeSliderBar->isVisible());
    EXPECT_TRUE(form().m_pControlTool_Bar->isVisible());
    EXPECT_FALSE(form().m_pBtn_Circle->isEnabled());
    EXPECT_EQ(form().m_pBtn_Circle->toolTip(), "Start Cycling");
    EXPECT_EQ(form().stackedWidget->count(), 4) << "the form's two pages and the two panels";
}

TEST_F(MainFrame, EachCombinationOfRightsGivesItsPage)
{
    // With one right the page goes to the mode of that right and the switch is disabled. With none
    // it keeps the mode it was in and is disabled as a whole, which is why that case is run from
    // both modes.
    const struct {
        bool configure;
        bool operate;
        bool startInConfig;
        bool operateMode;
        bool pageEnabled;
        bool switchEnabled;
    } cases[] = {
        {true, true, false, true, true, true},    {true, true, true, false, true, true},
        {true, false, false, false, true, false}, {false, true, true, true, true, false},
        {false, false, true, true, false, false}, {false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "403 " << c.configure << ", 201 " << c.operate << ", from config "
                                        << c.startInConfig);
        // The row before may have left the page or its switch disabled; with both rights the click
        // below works again.
        holdRights(true, true);
        // True when the page is in the wrong starting mode, for example operating while the row
        // wants to start in config mode.
        if (mainFrame().IsOperateMode() == c.startInConfig)
            toggleMode();

        holdRights(c.configure, c.operate);

        EXPECT_EQ(mainFrame().IsOperateMode(), c.operateMode);
        // The casts give the two panels, which are of different classes, the common type that the
        // conditional operator needs.
        EXPECT_EQ(currentPanel(), c.operateMode ? static_cast<QWidget*>(mainFrame().GetOpeTree())
                                                : static_cast<QWidget*>(mainFrame().GetCfgTree()));
        EXPECT_EQ(mainFrame().isEnabled(), c.pageEnabled);
        EXPECT_EQ(form().m_pBtn_VideoWallModeSwitch->isEnabled(), c.switchEnabled);
    }
}

TEST_F(MainFrame, TogglingTheModeTwiceReturnsToTheSamePage)
{
    // Two toggles first, so that the reference look is one reached through the switch and not the
    // one the page was built with.
    toggleMode();
    toggleMode();
    const ModeLook operate = look();

    toggleMode();
    const ModeLook config = look();
    EXPECT_EQ(config.panel, mainFrame().GetCfgTree());
    EXPECT_EQ(config.text, "Return to TVWall Operate");
    EXPECT_NE(config.icon, operate.icon);
    EXPECT_THAT(config.headStyle.toStdString(), testing::HasSubstr("background-color: rgb(224, 199, 155)"));
    EXPECT_FALSE(config.cycleButtons);
    EXPECT_FALSE(form().m_pVideoDisplay->isVisible());
    EXPECT_FALSE(form().m_pBtn_ShowHide->isVisible());
    EXPECT_FALSE(form().m_pBtnCutMore->isVisible()) << "the tool bar takes the mode";

    toggleMode();
    // The panel, text, icon, head style and cycle button all have to come back, not just the mode.
    EXPECT_EQ(look(), operate);
    EXPECT_EQ(operate.panel, mainFrame().GetOpeTree());
    EXPECT_THAT(operate.headStyle.toStdString(), testing::HasSubstr("background-color: rgb(188, 188, 188)"));
    EXPECT_TRUE(operate.cycleButtons);
    EXPECT_TRUE(form().m_pBtn_ShowHide->isVisible());
    EXPECT_TRUE(form().m_pBtnCutMore->isVisible());
}

TEST_F(MainFrame, GuideHooksChangeTheModeOnlyWithTheRightToIt)
{
    enum Hook { Enter, Leave };
    // Entering leads to config mode and leaving to operate mode, but only with the right to the
    // target; otherwise the mode stays. The switch is hidden after entering and shown after
    // leaving in either case, as the rows with a missing right show.
    const struct {
        Hook hook;
        bool fromOperate;
        bool configure;
        bool operate;
        bool operateAfter;
        bool switchShown;
    } cases[] = {
        {Enter, true, true, true, false, false}, {Enter, false, true, true, false, false},
        {Enter, true, false, true, true, false}, {Leave, false, true, true, true, true},
        {Leave, true, true, true, true, true},   {Leave, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.hook == Enter ? "enter" : "leave") << " from "
                                        << (c.fromOperate ? "operate" : "config") << ", 403 " << c.configure << ", 201 "
                                        << c.operate);
        // Both rights are needed here so that the switch can bring the page to the row's starting
        // mode.
        holdRights(true, true);
        if (mainFrame().IsOperateMode() != c.fromOperate)
            toggleMode();
        // Unlike in holdRights, no UpdateRights follows, so the hook meets rights that have
        // changed since the page was last updated.
        client().grant(Right::ConfigureWall);
        client().grant(Right::OperateWall);
        if (!c.configure)
            client().deny(Right::ConfigureWall);
        if (!c.operate)
            client().deny(Right::OperateWall);

        c.hook == Enter ? mainFrame().EnterGuideMode() : mainFrame().LeaveGuideMode();

        EXPECT_EQ(mainFrame().IsOperateMode(), c.operateAfter);
        EXPECT_EQ(form().m_pBtn_VideoWallModeSwitch->isVisible(), c.switchShown);
    }
}

TEST_F(MainFrame, GuideTipsPointBelowTheirAnchors)
{
    const QPushButton* addDevice = mainFrame().GetCfgTree()->Form().m_pBtnAddDev;

    mainFrame().ShowGuideTipAddDecoder();
    EXPECT_EQ(tip().parent, &mainFrame());
    EXPECT_EQ(tip().text, "Click Here to add Decoder Resources");
    // The tip aims 5 pixels left of the button's middle: a button 80 wide gives x = 35.
    EXPECT_EQ(tip().position, pointBelow(addDevice, addDevice->width() / 2 - 5));

    mainFrame().ShowGuideTipConfigOutput();
    EXPECT_EQ(tip().text, "Dragging decoder output here to TVWall to config decoder output");
    // Uses the same button as anchor, then moves 30 pixels left and 50 down from the first tip's
    // point.
    EXPECT_EQ(tip().position, pointBelow(addDevice, addDevice->width() / 2 - 5) + QPoint(-30, 50));

    mainFrame().ShowGuideTipVideoWall();
    EXPECT_EQ(tip().text, "Right Click The Mouse to Modiy Video Wall");
    EXPECT_EQ(tip().position, pointBelow(form().m_pTabWidget_VideoWall, 40));
}

TEST_F(MainFrame, WithoutAWallTheWallTipPointsAtTheAddWallButton)
{
    ASSERT_TRUE(CVideoWallCenter::Instance()->DeleteWall(static_cast<int>(wallID())));
    // Makes sure that the fixture's wall was the only one; with a wall left, the tip would not be
    // about adding one.
    ASSERT_TRUE(CTVWallMgr::Instance()->GetAllWalls().empty());

    mainFrame().ShowGuideTipVideoWall();

    const QPushButton* addWall = form().m_pBtnAddWall;
    EXPECT_EQ(tip().text, "Click Here to Add Video Wall");
    EXPECT_EQ(tip().position, pointBelow(addWall, addWall->width() / 2 - 5));
}

TEST_F(MainFrame, ThePreviewKeepsToTheBottomRightCornerOfTheWall)
{
    const QWidget* panel = form().m_pVideoDisplay;
    const QWidget* button = form().m_pBtn_ShowHide;
    // In a scene of 1000 by 700, a panel of 300 by 200 stands at (699, 499). A button of 20 by 60
    // is centred on its height at y = 569, at x = 679 beside the shown panel, or at x = 975 by the
    // scene's edge when the panel is hidden.
    const auto expectPlaced = [&](bool bShown) {
        const QSize scene = form().m_pFrameScene->size();
        EXPECT_EQ(panel->pos(), QPoint(scene.width() - panel->width() - 1, scene.height() - panel->height() - 1));
        EXPECT_EQ(button->y(), panel->y() + (panel->height() - button->height()) / 2);
        EXPECT_EQ(button->x(), bShown ? panel->x() - button->width() : scene.width() - button->width() - 5);
    };

    mainFrame().resize(PageSize + QSize(120, 60));
    // The scene frame gets its new size from the layout, which may run after resize() has
    // returned, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return form().m_pFrameScene->width() > PageSize.width() - 220; }));
    // The panel has its place even while it is hidden, so showing it later needs no move.
    expectPlaced(false);

    form().m_pBtn_ShowHide->click();
    ASSERT_TRUE(mainFrame().GetPreview().IsVideoWndShown());
    mainFrame().resize(PageSize);
    ASSERT_TRUE(waitUntil([&] { return panel->x() + panel->width() + 1 == form().m_pFrameScene->width(); }));
    expectPlaced(true);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(MainFrame, TheShrinkButtonFoldsTheLeftFrameAway)
{
    form().m_pBtn_Shrink->click();
    EXPECT_FALSE(form().m_pFrameLeft->isVisible());
    // The picture named in the style sheet is the one for the next click: SepShow while the frame
    // is folded away, SepHide while it is open.
    EXPECT_THAT(form().m_pBtn_Shrink->styleSheet().toStdString(), testing::HasSubstr("SepShow.png"));

    form().m_pBtn_Shrink->click();
    EXPECT_TRUE(form().m_pFrameLeft->isVisible());
    EXPECT_THAT(form().m_pBtn_Shrink->styleSheet().toStdString(), testing::HasSubstr("SepHide.png"));
}

TEST_F(MainFrame, ClosingRemovesEveryMonitor)
{
    // Without monitors at the start, the check after closing would hold for a page that removes
    // nothing.
    ASSERT_FALSE(CVideoMonitorMgr::Instance()->GetAllVideoMonitorIDs().empty());

    EXPECT_TRUE(page().OnClose());

    EXPECT_TRUE(CVideoMonitorMgr::Instance()->GetAllVideoMonitorIDs().empty());
}

TEST_F(MainFrame, ThePageTakesItsControllersAndTheirTimersWithIt)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    ASSERT_TRUE(CDisplayDevDataMgr::Instance()
                    ->GetDisplayDevData(keyOf("Plain"))
                    ->StartDynamicDecode(*stateOf(cell), 0, client().camera("Gate").id));
    // The held capture keeps its window waiting, so the timer is still running when the page is
    // deleted.
    client().holdCaptures(true);
    mainFrame().RefreshCapture({cell}, {0}, true);
    ASSERT_TRUE(mainFrame().GetCapture().IsTicking());
    const auto held = [](QObject& controller) { return QPointer<QObject>(&controller); };
    // A QPointer becomes null when its object is destroyed, so these tell whether the controllers
    // went with the page without touching them.
    const QPointer<QObject> controllers[] = {held(mainFrame().GetWallTab()), held(mainFrame().GetToolBar()),
                                             held(mainFrame().GetCapture()), held(mainFrame().GetPreview())};

    ASSERT_TRUE(page().OnClose());
    // From here on mainFrame() must not be used; what follows relies only on the pointers taken
    // above and on the client.
    delete &mainFrame();

    for (const auto& controller : controllers)
        EXPECT_TRUE(controller.isNull());
    // Lets events still queued run after the deletion, and only then is the held capture let go,
    // when the page can no longer receive it.
    settle();
    client().holdCaptures(false);
}

/// One wall decoder, whose scenes are the only ones the page knows.
class MainFrameOneSceneDevice : public MainFrame {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        return Simulator::SiteDescription::fromJson(R"({"devices": [
            {"name": "OldWall", "type": 706, "address": "192.0.2.105"}]})");
    }
};

TEST_F(MainFrameOneSceneDevice, WithoutAnySceneDeviceNoSceneStaysCurrent)
{
    // The current scene is kept in two places, the wall state and the tool bar. Both start at 1,
    // so that the NoScene expected below is a change in each.
    CVideoWallState::Instance()->SetCurSceneNo(1);
    mainFrame().GetToolBar().m_iCurSceneNo = 1;
    ASSERT_TRUE(form().m_pBtn_SaveLayout->isVisible());

    client().removeDevice("OldWall");

    // Waits for the removal to reach the page; the hidden button is the sign that the tool bar has
    // taken it in.
    ASSERT_TRUE(waitUntil([this] { return !form().m_pBtn_SaveLayout->isVisible(); }));
    EXPECT_EQ(mainFrame().GetToolBar().m_iCurSceneNo, CVWMainToolBar::NoScene);
    EXPECT_EQ(CVideoWallState::Instance()->GetCurSceneNo(), CVideoWallState::NoScene);
}

/// A cell of the wall bound to an output of a decoder, selected, and the camera tree of the operation panel.
class MainFrameRefresh : public MainFrame {
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the binding would go on with an unfinished fixture.
        if (HasFatalFailure())
            return;
        m_cell = bindCell(0, 0, "Plain");
        // The refreshes work on the selected window, so this cell and its window 0 are what the
        // tests below see.
        CVideoMonitorMgr::Instance()->SetSelection({m_cell}, 0);
        settle();
    }

    Fundal::CRefPtr<CDisplayDevData> decoder()
    {
        return CDisplayDevDataMgr::Instance()->GetDisplayDevData(keyOf("Plain"));
    }
    zelvokorr::ID camera(const std::string& name) { return client().camera(name).id; }
    void decode(const std::string& name)
    {
        ASSERT_TRUE(decoder()->StartDynamicDecode(*stateOf(m_cell), 0, camera(name)));
    }
    // The decoder is given a list of cameras and no group; marking the group Entrances from it is
    // left to the page.
    void cycleEntrances()
    {
        ASSERT_TRUE(decoder()->SetLoopDecCameras(
            *stateOf(m_cell), 0, {camera("Gate"), camera("Lobby"), camera("Yard"), camera("Dock")}, 20));
    }
    static void refresh(std::uint32_t bits) { CVideoWallCenter::Instance()->UpdateCurMonitorMainFrameState(bits); }

    const QAbstractItemModel& cameraTree() { return *opeForm().m_pTreeView_Camera->model(); }
    const DlgVideoWallOpeTree& opeForm() { return mainFrame().GetOpeTree()->Form(); }
    /// The row of a group, or of a camera in it.
    QModelIndex row(const QString& group, const QString& cameraName = {})
    {
        // Looks among the direct children of the parent for a row with this text in column 0, and
        // gives an invalid index when there is none.
        const auto find = [](const QAbstractItemModel& model, const QModelIndex& parent, const QString& text) {
            for (int r = 0; r < model.rowCount(parent); ++r) {
                if (model.index(r, 0, parent).data().toString() == text)
                    return model.index(r, 0, parent);
            }
            return QModelIndex();
        };
        const QModelIndex groupRow = find(cameraTree(), {}, group);
        return cameraName.isEmpty() ? groupRow : find(cameraTree(), groupRow, cameraName);
    }
    static QImage icon(const QModelIndex& index)
    {
        return index.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    }
    // A camera counts as marked when its icon differs from that of Dock. Dock is the unmarked
    // reference, so a test that uses this must not have Dock decoded.
    bool marked(const QString& group, const QString& cameraName)
    {
        return icon(row(group, cameraName)) != icon(row("Entrances", "Dock"));
    }
    // The group Empty is the reference here, in the same way as Dock is for cameras.
    bool groupMarked(const QString& group) { return icon(row(group)) != icon(row("Empty")); }
    bool selected(const QString& group, const QString& cameraName)
    {
        return opeForm().m_pTreeView_Camera->selectionModel()->isSelected(row(group, cameraName));
    }

    VideoMonitorID m_cell;
};

TEST_F(MainFrameRefresh, TheCameraTreeMarksWhatTheSelectedWindowDecodes)
{
    decode("Gate");
    refresh(MainFrameView::SidePanelAndCamera);
    EXPECT_TRUE(marked("Entrances", "Gate"));
    EXPECT_FALSE(marked("Entrances", "Lobby"));
    // One decoded camera marks its own row but not its group; the group is marked only for the
    // cycle further down.
    EXPECT_FALSE(groupMarked("Entrances"));
    EXPECT_TRUE(selected("Entrances", "Gate"));

    cycleEntrances();
    refresh(MainFrameView::SidePanel);
    EXPECT_TRUE(groupMarked("Entrances")) << "the cycled group";
    EXPECT_FALSE(groupMarked("Special"));

    ASSERT_TRUE(decoder()->StopDecode(*stateOf(m_cell), 0));
    refresh(MainFrameView::SidePanel);
    EXPECT_FALSE(groupMarked("Entrances"));
    EXPECT_FALSE(marked("Entrances", "Gate"));
}

TEST_F(MainFrameRefresh, AWindowThatPlaysARecordingShowsTheSearchInPlaceOfTheToolBar)
{
    decode("Gate");
    auto* monitor = widget(m_cell);
    monitor->SetSubAreaLocalPlay(0, true);
    // The decoder stays on Gate while the recording is of Lobby, so the two sources cannot be
    // confused in the checks.
    monitor->GetSubArea(0)->GetPlayWnd()->SetCameraID(camera("Lobby"));

    refresh(MainFrameView::SidePanelAndCamera | MainFrameView::PlaybackWindow);

    EXPECT_TRUE(selected("Entrances", "Lobby")) << "the recording's camera, not the live one";
    EXPECT_FALSE(marked("Entrances", "Lobby")) << "a recording is not decoding";
    EXPECT_FALSE(marked("Entrances", "Gate"));
    EXPECT_TRUE(opeForm().m_pFrame_Search->isVisible());
    EXPECT_TRUE(form().m_pTimeSliderBar->isVisible());
    EXPECT_FALSE(form().m_pControlTool_Bar->isVisible());

    // With the recording ended, the same playback bit has to bring the tool bar back in place of
    // the time slider.
    monitor->SetSubAreaLocalPlay(0, false);
    refresh(MainFrameView::SidePanel | MainFrameView::PlaybackWindow);
    EXPECT_FALSE(opeForm().m_pFrame_Search->isVisible());
    EXPECT_FALSE(form().m_pTimeSliderBar->isVisible());
    EXPECT_TRUE(form().m_pControlTool_Bar->isVisible());
}

TEST_F(MainFrameRefresh, InConfigModeAFullRefreshOnlyLocatesTheOutputInTheConfigurationPanel)
{
    decode("Gate");
    // Held, so that a request made by mistake would stay pending; otherwise it could be served
    // before the count is read and zero would prove nothing.
    client().holdCaptures(true);
    toggleMode();
    const QTreeView* outputs = mainFrame().GetCfgTree()->Form().m_pTreeView_Output;

    refresh(MainFrameView::All);

    const QModelIndex located = outputs->currentIndex();
    ASSERT_TRUE(located.isValid());
    EXPECT_EQ(located.data(Vistrel::OutputGUIDRole).toString().toStdString(), stateOf(m_cell)->normal.outputGUID);
    EXPECT_EQ(mainFrame().GetCapture().GetPendingWindowCount(), 0) << "no capture in config mode";
    refresh(MainFrameView::CaptureState | MainFrameView::CaptureStateOnce);
    EXPECT_EQ(mainFrame().GetCapture().GetPendingWindowCount(), 0);

    toggleMode();
    // The same bit asks for a capture once the page operates again, which shows that the zeros
    // above come from the mode and not from the window.
    refresh(MainFrameView::CaptureState);
    EXPECT_EQ(mainFrame().GetCapture().GetPendingWindowCount(), 1);
    client().holdCaptures(false);
}

TEST_F(MainFrameRefresh, PTZFollowsTheSelectedWindowInBothModes)
{
    QWidget* ptz = opeForm().m_pFrame_PTZCtrl;
    decode("Gate");
    toggleMode();
    // The PTZ frame belongs to the operation panel, which is not the current one in config mode,
    // yet its state still has to follow the window.
    refresh(MainFrameView::ControlState);
    EXPECT_TRUE(ptz->isEnabled());

    ASSERT_TRUE(decoder()->StopDecode(*stateOf(m_cell), 0));
    refresh(MainFrameView::ControlState);
    EXPECT_FALSE(ptz->isEnabled());
}

TEST_F(MainFrameRefresh, ACaptureStateChangeOfAnotherWindowRefreshesThatWindow)
{
    // This cell is bound to output 2 of the same decoder and is not selected.
    const VideoMonitorID other = bindCell(0, 1, "Plain", 2);
    ASSERT_TRUE(decoder()->StartDynamicDecode(*stateOf(other), 0, camera("Yard")));
    client().holdCaptures(true);

    // Names the window itself and does not go by the selection. The selected cell decodes nothing,
    // so the one pending window can only be this one.
    CVideoWallCenter::Instance()->UpdateMonitorMainFrameState(other, 0, MainFrameView::CaptureState);

    EXPECT_EQ(mainFrame().GetCapture().GetPendingWindowCount(), 1);
    client().holdCaptures(false);
}

TEST_F(MainFrameRefresh, ASelectedBackgroundPictureIsLocatedInConfigModeAndMarksNoCameraInOperateMode)
{
    const VideoMonitorID cell = bindCell(1, 1, "OldWall");
    const auto baseMap = CVideoWallCenter::Instance()->OpenBaseMapWindow(1, 1, cell, {0, 0, 960, 960}, {});
    ASSERT_TRUE(baseMap);
    settle();
    const auto picture = CDisplayDevDataMgr::Instance()->GetBaseMapChannel(keyOf("OldWall"), 1);
    ASSERT_TRUE(picture);
    // The selection moves from the fixture's cell to the background picture.
    CVideoMonitorMgr::Instance()->SetSelection({baseMap->GetVideoMonitorID()}, 0);
    // Gate runs in the fixture's cell, which is no longer selected; a tree that still followed
    // that cell would mark the camera.
    decode("Gate");
    refresh(MainFrameView::SidePanelAndCamera);
    EXPECT_FALSE(marked("Entrances", "Gate")) << "the background picture decodes no camera";

    toggleMode();
    refresh(MainFrameView::All);

    const QModelIndex located = mainFrame().GetCfgTree()->Form().m_pTreeView_BaseMap->currentIndex();
    ASSERT_TRUE(located.isValid());
    // The page and the decoder's data number things separately, so the row is matched by the
    // picture's GUID.
    EXPECT_EQ(located.data(Vistrel::BaseMapGUIDRole).toString().toStdString(), picture->guid);
}

}  // namespace

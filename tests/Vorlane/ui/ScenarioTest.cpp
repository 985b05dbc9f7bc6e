/*
 * Drives the video wall page through simulated mouse and key events against a simulated site, then
 * checks the page's own state and, in many steps, what the simulated device holds. OperatorWalk
 * supplies the gestures and lookups; NewOperator adds the steps of one long scenario, which a
 * single test calls in a fixed order because each step works on the walls, windows and scenes left
 * by the earlier ones. The steps find their windows by decoder name and camera picture instead of
 * passing pointers along, and share only the position that the move step records for the scene
 * step. Two shorter tests use the base fixture alone, for the limit on walls and for the page that
 * each set of rights gives.
 */
#include "Ortelink/Command.h"
#include "Vistrel/Action.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TreeView.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/ConfigPanel/VideoWallOutputTreeView.h"
#include "Vorlane/ui/Dialogs/AddDecodeMatrixDialog.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "Vorlane/ui/Dialogs/SaveLayoutAs.h"
#include "Vorlane/ui/Dialogs/SelectCutNum.h"
#include "Vorlane/ui/PTZ/PTZControlForm.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"
#include "tests/support/ModalDialog.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Vorlane;
using namespace testing;
using Ortelink::PTZCommand;
using Quintar::Right;

namespace {

// Ties the steps together: it is typed into the dialog, sought as a row of the output tree, turned
// into a device key by keyOf() and used to ask the site for the device's state. A different name
// here has to be one that the site knows as well.
constexpr auto AddedDecoder = "Annex Wall";
// Lies in a block reserved for documentation, so it belongs to no real host.
constexpr auto AddedAddress = "192.0.2.120";

/// A new operator at the example site, with nothing but the mouse and the page.
class OperatorWalk : public PanelTreeTest {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = Simulator::SiteDescription::fromFile(Simulator::ExampleSitePath);
        // Taken from the member when the site is described, so a test that denies rights fills
        // m_deniedRights first and restarts afterwards.
        site.user.deniedRights = m_deniedRights;
        return site;
    }

    // Searches all descendants by type and object name and gives null when nothing matches. Names
    // that occur more than once need a narrower parent, as in toolButton().
    template <class Widget = QWidget>
    Widget* find(const char* name)
    {
        return mainFrame().findChild<Widget*>(name);
    }

    /// A button of the page's tool bar row; the monitors' own tool bars have buttons of the same names.
    QWidget* toolButton(const char* name)
    {
        // A missing row gives null just as a missing button does; clickOn() turns either into a
        // failure.
        auto* row = find("m_pControlTool_Bar");
        return row ? row->findChild<QWidget*>(name) : nullptr;
    }

    /// A click in the middle of the widget, with the mouse.
    void clickOn(QWidget* widget)
    {
        // A fatal assertion leaves only the function it stands in, so the calling step runs on
        // after a failed click. The scenario test stops between steps because it wraps them in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
        click(widget, widget->rect().center());
    }

    /// Handles the next modal dialog of that class as soon as it shows; it is rejected unless the handler closed it.
    template <class Dialog>
    void whenDialogOpens(std::function<void(Dialog&)> handle)
    {
        // Has to be armed before the click that opens the dialog, and once for each dialog, since
        // it handles only the next one.
        WhenModal<Dialog>(mainFrame(), std::move(handle));
    }

    static void typeInto(const QWidget* dialog, const char* field, const QString& text)
    {
        auto* edit = dialog->findChild<QLineEdit*>(field);
        ASSERT_NE(edit, nullptr) << field;
        // Text that the dialog filled in beforehand would otherwise stay and mix with the typed
        // text.
        edit->clear();
        // Key events pass through the field's validator and input mask like real typing, which
        // setText() would not show in the same way.
        QTest::keyClicks(edit, text);
    }

    QStackedWidget* panels() { return find<QStackedWidget>("stackedWidget"); }
    CVideoWallCfgTree* configPanel() { return mainFrame().findChild<CVideoWallCfgTree*>(); }
    QWidget* modeButton() { return find("m_pBtn_VideoWallModeSwitch"); }
    // Compares the stack's current page with the config panel. A missing stack or panel also gives
    // false, so callers that expect false check first that both exist.
    bool inConfigMode() { return panels() && configPanel() && panels()->currentWidget() == configPanel(); }
    /// The page lists the scenes of the wall decoders once it has heard of their logins.
    bool loginsReplayed()
    {
        // The client is settled before the page, so that the rows are counted after both have
        // worked off what was pending.
        client().settle();
        settle();
        const auto* scenes = find<QTreeView>("m_pTreeView_Layout");
        return scenes && scenes->model() && scenes->model()->rowCount() > 0;
    }

    /// The row of that text under the parent, through the view's own model.
    static QModelIndex rowNamed(const QTreeView& tree, const QString& text, const QModelIndex& parent = {})
    {
        // Looks only at the direct children of the parent, in column 0; the first exact match wins
        // and no match gives an invalid index. An invalid parent means the top level, which is how
        // groups and devices are found.
        const QAbstractItemModel* rows = tree.model();
        for (int row = 0; row < rows->rowCount(parent); ++row) {
            const QModelIndex index = rows->index(row, 0, parent);
            if (index.data().toString() == text)
                return index;
        }
        return {};
    }

    /// Drags the tree's row onto the widget in one gesture. The window system's drag takes the release, so the tree
    /// sees only the press and the moves; the payload that the tree wrote is dropped on the target.
    void dragRowOnto(QTreeView& tree, const QModelIndex& row, const char* property, QWidget* target,
                     std::optional<QPoint> at = {})
    {
        ASSERT_TRUE(row.isValid());
        ASSERT_NE(target, nullptr);
        // The press goes to a point of the viewport, so the row has to be scrolled into view
        // before its point is taken.
        tree.scrollTo(row);
        const QPoint start = pointOf(tree, row);
        press(tree.viewport(), start);
        // Qt starts a drag only once the pointer is at least startDragDistance() away from the
        // press. Four times that leaves a margin: a distance of 10 gives a move of 40 pixels. The
        // move is horizontal, so the pointer keeps the height of the row.
        moveTo(tree.viewport(), start + QPoint(QApplication::startDragDistance() * 4, 0));
        const auto payload = payloadOf(tree, property);
        ASSERT_TRUE(payload.has_value()) << "no drag started from " << row.data().toString().toStdString();
        // The payload has been read by now; clearing the record keeps a later gesture that starts
        // no drag from passing with this one's data.
        forgetDrags();
        drop(target, property, *payload, at);
    }

    // Goes from the camera's name to its guid and from there to the channel, whose capture path is
    // what a window holds as its picture. Without a channel the result is empty.
    QString capturePath(const std::string& cameraName)
    {
        const auto channel = client().deviceManager()->HoldChannel(client().camera(cameraName).guid);
        return channel ? QString::fromStdString(channel->GetCapturePath()) : QString();
    }

    /// Whether a window of the monitor shows the camera's picture.
    bool showsPictureOf(const CVideoMonitorBase* monitor, const std::string& cameraName)
    {
        const QString expected = capturePath(cameraName);
        // The null check sits in the loop condition, so a null monitor simply shows nothing.
        // Callers pass the result of windowOf() straight in, which is null while no window shows
        // the camera.
        for (int index = 0; monitor && index < monitor->GetWindowCount(); ++index) {
            const VideoMonitorSubArea* area = monitor->GetSubArea(index);
            // An empty expected path must not count: a window without a picture has an empty one
            // too, and the two would compare equal.
            if (area && !expected.isEmpty() && area->GetState().picture == expected)
                return true;
        }
        return false;
    }

    // Values of Right as integers. Empty by default, so a test that does not touch it denies
    // nothing.
    std::set<int> m_deniedRights;
};

// ---- the steps of the walk -----------------------------------------------------------------------------------------

class NewOperator : public OperatorWalk {
protected:
    // Runs at the start of the scenario and again after the restart, where it shows that the walk
    // has added no wall.
    void pageShowsTheDefaultWall()
    {
        auto* tabs = find<CVideoWallTabWidget>("m_pTabWidget_VideoWall");
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->count(), 1);
        EXPECT_EQ(tabs->tabText(0), "Default Wall");
        // Sixteen cells fit four rows of four, the grid that BoundRow and BoundColumns rely on.
        EXPECT_EQ(monitors(VideoMonitorType::Normal).size(), 16u);
    }

    // The button toggles, so the argument does not choose the mode; it is the mode expected after
    // the click. Passing the mode that is already shown makes the step fail.
    void switchMode(bool bToConfig)
    {
        ASSERT_TRUE(modeButton() && configPanel() && panels()) << "the page has no mode button or no panels";
        clickOn(modeButton());
        ASSERT_EQ(inConfigMode(), bToConfig);
    }

    void addADecoderThroughItsDialog()
    {
        // Registered before the click below, because the handler does all the typing and the
        // confirming.
        whenDialogOpens<CAddDecodeMatrixDialog>([](CAddDecodeMatrixDialog& dialog) {
            typeInto(&dialog, "m_pLineEditDevName", AddedDecoder);
            typeInto(&dialog, "m_pIpLEdit", AddedAddress);
            typeInto(&dialog, "m_pUserNameLEdit", "admin");
            typeInto(&dialog, "m_pPasswordLEdit", "typed-secret");
            dialog.GetConfirmBtn()->click();
        });
        clickOn(configPanel()->Form().m_pBtnAddDev);
        client().settle();

        QTreeView& outputs = *configPanel()->Form().m_pTreeView_Output;
        // The device row alone is not enough: the next step drags its children, so the wait lasts
        // until at least one output is listed. The row is looked up afresh on each try, as the
        // model may change in between.
        ASSERT_TRUE(waitUntil([&] {
            const QModelIndex device = rowNamed(outputs, AddedDecoder);
            return device.isValid() && outputs.model()->rowCount(device) > 0;
        })) << lastMessage().toStdString();
    }

    /// Four outputs of the new decoder onto the bottom row, one by one.
    void dragTheOutputsOntoCells()
    {
        ASSERT_TRUE(inConfigMode());
        QTreeView& outputs = *configPanel()->Form().m_pTreeView_Output;
        // Rows under a collapsed device have no place in the viewport, and a drag could not start
        // from them.
        outputs.expandAll();
        const QModelIndex device = rowNamed(outputs, AddedDecoder);
        ASSERT_TRUE(device.isValid());
        // Output n goes to cell (3, n), for n from 0 to 3. A decoder with fewer outputs gives an
        // invalid index, which dragRowOnto() reports.
        for (int column = 0; column < BoundColumns; ++column) {
            const QModelIndex output = outputs.model()->index(column, 0, device);
            CVideoMonitorBase* target = cell(BoundRow, column);
            dragRowOnto(outputs, output, "DecoderOutput", target);
            // Each binding must have arrived before the next drag starts, so a failure names the
            // column that caused it.
            ASSERT_TRUE(waitUntil([&] { return stateOf(target).normal.outputGUID == outputGUID(output); }))
                << "column " << column << ": " << lastMessage().toStdString();
        }
    }

    static std::string outputGUID(const QModelIndex& output)
    {
        // The tree row and the cell's state carry the same identifier, which makes this the value
        // to compare after a drop.
        return output.data(Vistrel::OutputGUIDRole).toString().toStdString();
    }

    QTreeView* cameraTree() { return find<QTreeView>("m_pTreeView_Camera"); }

    QModelIndex groupRow(const QString& group) { return rowNamed(*cameraTree(), group); }
    QModelIndex cameraRow(const QString& group, const QString& cameraName)
    {
        return rowNamed(*cameraTree(), cameraName, groupRow(group));
    }

    /// A camera onto the first bound cell and a whole group onto the second; each decodes in a window of its own.
    void dragACameraAndAGroupOn()
    {
        ASSERT_NE(cameraTree(), nullptr);
        // Camera rows are children of their groups and can be pressed only while the group is
        // open.
        cameraTree()->expandAll();
        // Camera rows and group rows write their payload under the same property; the difference
        // lies in the payload alone.
        dragRowOnto(*cameraTree(), cameraRow("Perimeter", "Main Gate"), "GroupStream", cell(BoundRow, 0));
        ASSERT_TRUE(waitUntil([&] { return !windowsShowing("Main Gate").empty(); }))
            << "no window shows the picture of Main Gate: " << lastMessage().toStdString();

        // Uses the neighbouring cell, whose output was bound by the earlier step, so the window of
        // Main Gate keeps its own place.
        dragRowOnto(*cameraTree(), groupRow("Offices"), "GroupStream", cell(BoundRow, 1));
        ASSERT_TRUE(waitUntil([&] { return !windowsShowing("Lobby").empty(); }))
            << "no window shows the picture of the group's first camera: " << lastMessage().toStdString();
    }

    // The first match in canvas order, or null. The steps ask again after dividing, moving or
    // calling a scene instead of relying on a pointer taken before the change.
    CVideoMonitorBase* windowOf(const std::string& cameraName)
    {
        const auto windows = windowsShowing(cameraName);
        return windows.empty() ? nullptr : windows.front();
    }

    // Clicks the middle of one sub-window; index 0 is the whole picture area as long as the window
    // is undivided. The tool bar and menu actions that follow are meant for the window selected
    // here.
    void selectWindow(CVideoMonitorBase* window, int index = 0)
    {
        ASSERT_NE(window, nullptr);
        QWidget* area = window->GetSubArea(index);
        ASSERT_NE(area, nullptr);
        click(area, area->rect().center());
    }

    /// The window of Main Gate into four, with the division button and its picker.
    void divideAWindow()
    {
        CVideoMonitorBase* window = windowOf("Main Gate");
        ASSERT_NE(window, nullptr);
        selectWindow(window);
        clickOn(toolButton("m_pBtnCutMore"));
        auto* picker = mainFrame().findChild<CSelectCutNum*>("m_pSelectCutNum");
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(waitUntil([picker] { return picker->isVisible(); }));
        // Stays null when the picker offers no division whose tool tip begins with 4, and
        // clickOn() then fails on it.
        QAbstractButton* four = nullptr;
        for (QAbstractButton* button : picker->findChildren<QAbstractButton*>()) {
            if (button->toolTip().startsWith("4"))
                four = button;
        }
        clickOn(four);
        // The window is looked up on each try, and the first call guards the second against null
        // while no window shows the picture.
        ASSERT_TRUE(waitUntil([&] { return windowOf("Main Gate") && windowOf("Main Gate")->GetWindowCount() == 4; }))
            << lastMessage().toStdString();
        // The page could show four parts on its own account, so the count is also read from the
        // device.
        const auto divided = onDevice(windowOf("Main Gate"));
        ASSERT_TRUE(divided);
        EXPECT_EQ(divided->display.subWindowCount, 4u);
    }

    /// The windows of the new decoder that show the camera's picture: what the operator sees. The example site's
    /// own walls show some of the same cameras.
    std::vector<CVideoMonitorBase*> windowsShowing(const std::string& cameraName)
    {
        std::vector<CVideoMonitorBase*> found;
        for (CVideoMonitorBase* window : windowsOfTheDecoder()) {
            if (showsPictureOf(window, cameraName))
                found.push_back(window);
        }
        return found;
    }

    /// The roam windows on the canvas that belong to the new decoder.
    std::vector<CVideoMonitorBase*> windowsOfTheDecoder()
    {
        std::vector<CVideoMonitorBase*> found;
        for (CVideoMonitorBase* window : monitors(VideoMonitorType::Roam)) {
            // Roam windows of every wall device share the canvas list, so the device key is what
            // separates the new decoder's windows from the others.
            if (stateOf(window).device == keyOf(AddedDecoder))
                found.push_back(window);
        }
        return found;
    }

    /// The roam window as the device has it.
    std::optional<Simulator::Window> onDevice(const CVideoMonitorBase* window)
    {
        // The number of the wall stands above the window's own.
        constexpr std::uint32_t WindowNumberBits = 0xFFFF;
        // A local copy of the device's windows, so the iterator below stays valid; the window
        // found is copied out before the map goes away.
        const auto windows = site().state(AddedDecoder).windows;
        // The device numbers its windows without the wall: a windowNo of 0x10003 is masked to 3,
        // and that is the key looked up.
        const auto found = windows.find(stateOf(window).roam.windowNo & WindowNumberBits);
        return found == windows.end() ? std::nullopt : std::optional(found->second);
    }

    // A window that the device does not have gives a value-initialised rectangle instead of a
    // failure, so the callers' comparisons have to catch that case.
    Ortelink::tagNET_DVR_RECTCFG_EX deviceRect(const CVideoMonitorBase* window)
    {
        const auto found = onDevice(window);
        return found ? found->rect : Ortelink::tagNET_DVR_RECTCFG_EX{};
    }

    /// The window of the group one cell to the right, dragged by its middle.
    void moveARoamWindow()
    {
        CVideoMonitorBase* window = windowOf("Lobby");
        ASSERT_NE(window, nullptr);
        const QPoint before = window->pos();
        const auto onDeviceBefore = deviceRect(window);
        // Cells are taken to be equally wide, so the width of any one of them is the distance to
        // the next column.
        const int cellWidth = cell(0, 0)->width();
        dragBy(window, window->rect().center(), {cellWidth, 0});
        ASSERT_TRUE(waitUntil([&] { return windowOf("Lobby") && windowOf("Lobby")->pos().x() > before.x(); }))
            << lastMessage().toStdString();
        // Records where the page really put the window, not where the drag aimed, so that any
        // snapping to the grid is included. expectTheSavedLayout() compares with it later.
        m_movedTo = windowOf("Lobby")->pos();
        EXPECT_GT(deviceRect(windowOf("Lobby")).x, onDeviceBefore.x) << "the device did not move the window";
        // The drag has no vertical part, so a changed y would mean that the device was sent a
        // wrong rectangle.
        EXPECT_EQ(deviceRect(windowOf("Lobby")).y, onDeviceBefore.y);
    }

    /// "Save Scene as" into scene 2 from scene 1, which the device shows. Calling scene 1 again changes nothing;
    /// scene 2 brings back what was saved, as the device has it; scene 1, which was never saved, has no windows.
    void saveAndCallScenes()
    {
        // The scene list is filled only after the logins, and the steps below need its rows.
        ASSERT_TRUE(loginsReplayed()) << "the page lists no scenes of the wall decoders";
        auto* sceneList = find<QTreeView>("m_pTreeView_Layout");
        ASSERT_EQ(mainFrame().GetToolBar().m_iCurSceneNo, 1);
        const std::size_t windowsSaved = windowsOfTheDecoder().size();
        // At least the window of Main Gate and one from the group; with none saved, scene 2 could
        // not be told from the empty scene 1.
        ASSERT_GE(windowsSaved, 2u);

        whenDialogOpens<CLayoutSaveToDlg>([](CLayoutSaveToDlg& dialog) {
            auto* scenes = dialog.findChild<QComboBox*>("m_pcomboBox");
            ASSERT_NE(scenes, nullptr);
            // Sought by the item's data, not by text or position; findData() gives -1 when the
            // scene is missing. The assertion then leaves only this handler, the dialog is
            // rejected unconfirmed, and the success message below does not come.
            const int second = scenes->findData(2u);
            ASSERT_GE(second, 0) << "scene 2 is not offered";
            scenes->setCurrentIndex(second);
            dialog.GetConfirmBtn()->click();
        });
        clickOn(toolButton("m_pBtnSaveLayoutAsCtrl"));
        auto* popup = mainFrame().findChild<CSaveLayoutAs*>("m_pSaveLayoutAs");
        ASSERT_NE(popup, nullptr);
        // The unnamed search takes the first button found in the popup, and clicking it opens the
        // dialog armed above.
        clickOn(popup->findChild<QAbstractButton*>());
        EXPECT_EQ(lastMessage(), "Saving scene successfully!");

        // Leaves in the journal only what the next call causes, so that an empty journal proves
        // that no command reached the device.
        site().clearJournal();
        callScene(*sceneList, 1);
        EXPECT_EQ(windowsOfTheDecoder().size(), windowsSaved);
        EXPECT_THAT(site().journal(), IsEmpty()) << "the scene shown was called again";

        // The saved windows are still on the canvas at this point, so the layout is the same
        // before and after this call. The second call of scene 2 below starts from the empty scene
        // 1 and shows that the windows are really created anew.
        callScene(*sceneList, 2);
        expectTheSavedLayout(windowsSaved);
        callScene(*sceneList, 1);
        EXPECT_THAT(windowsOfTheDecoder(), IsEmpty()) << "scene 1 was never saved";
        // Checked on the device as well, since a page that merely hid the windows would pass the
        // line above.
        EXPECT_THAT(site().state(AddedDecoder).windows, IsEmpty());
        callScene(*sceneList, 2);
        expectTheSavedLayout(windowsSaved);
    }

    void expectTheSavedLayout(std::size_t windows)
    {
        EXPECT_EQ(mainFrame().GetToolBar().m_iCurSceneNo, 2);
        EXPECT_EQ(windowsOfTheDecoder().size(), windows);
        EXPECT_EQ(site().state(AddedDecoder).windows.size(), windows);
        // A window that a scene brings shows its picture once the decoding is refreshed.
        clickOn(toolButton("m_pBtnRefresh"));
        EXPECT_TRUE(waitUntil([&] { return windowOf("Main Gate") && windowOf("Lobby"); }))
            << "the windows of scene 2 show no pictures";
        // The failed wait above is not fatal, so each window is checked for null before it is
        // used.
        if (windowOf("Main Gate")) {
            EXPECT_EQ(windowOf("Main Gate")->GetWindowCount(), 4);
        }
        if (windowOf("Lobby")) {
            EXPECT_EQ(windowOf("Lobby")->pos(), m_movedTo);
        }
    }

    // Finds the row by its scene number, not by its text, and double-clicks it as the operator
    // would. Both settles follow, so callers may check the page and the device at once.
    void callScene(QTreeView& sceneList, unsigned int sceneNo)
    {
        const QAbstractItemModel& rows = *sceneList.model();
        QModelIndex scene;
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (rows.index(row, 0).data(Vistrel::SceneOrPlanNoRole).toUInt() == sceneNo)
                scene = rows.index(row, 0);
        }
        ASSERT_TRUE(scene.isValid()) << "no scene " << sceneNo << " in the list";
        doubleClick(sceneList.viewport(), sceneList.visualRect(scene).center());
        client().settle();
        settle();
    }

    /// The Warehouse group cycles in the window that shows Reception, by the group's cycle icon.
    void cycleAGroup()
    {
        EXPECT_TRUE(waitUntil([this] { return windowOf("Reception"); }));
        CVideoMonitorBase* target = windowOf("Reception");
        ASSERT_NE(target, nullptr);
        selectWindow(target);
        // Collapsing moves the rows, so it comes before the scrolling, and the icon's rectangle is
        // asked for last. Any other order could send the click to where the icon used to be.
        cameraTree()->collapseAll();
        cameraTree()->scrollTo(groupRow("Warehouse"));
        // Only this delegate knows where the icon is drawn, because the icon is painted into the
        // row and is no widget of its own.
        auto* delegate = dynamic_cast<Vistrel::CTreeViewWithRightPixmapDelegate*>(cameraTree()->itemDelegate());
        ASSERT_NE(delegate, nullptr);
        const QRect icon = delegate->PixmapRect(groupRow("Warehouse"), Vistrel::FirstPixmapRole);
        ASSERT_FALSE(icon.isNull());
        click(cameraTree()->viewport(), icon.center());
        ASSERT_TRUE(waitUntil([&] { return !cyclingChannels().empty(); })) << lastMessage().toStdString();
        // One matcher in ElementsAre means exactly one cycling channel, and its cycle must hold
        // five entries: a second cycling channel fails just as a missing camera does.
        EXPECT_THAT(cyclingChannels(), ElementsAre(Field(&Simulator::Channel::cycle, SizeIs(5))))
            << "the five cameras of the group";
        const QWidget* cycleButton = toolButton("m_pBtn_Circle");
        ASSERT_NE(cycleButton, nullptr);
        EXPECT_TRUE(cycleButton->isEnabled());
        EXPECT_EQ(cycleButton->toolTip(), "Stop Cycling");
    }

    // Returns copies taken from the device's state at the time of the call, so waiting code has to
    // call it again on each try.
    std::vector<Simulator::Channel> cyclingChannels()
    {
        std::vector<Simulator::Channel> cycling;
        for (const auto& [key, channel] : site().state(AddedDecoder).channels) {
            if (channel.cycling)
                cycling.push_back(channel);
        }
        return cycling;
    }

    /// Main Gate turns up while the button is held.
    void steerPTZ()
    {
        auto* ptz = mainFrame().findChild<CWallPTZCtrlWnd*>();
        ASSERT_NE(ptz, nullptr);
        selectWindow(windowOf("Main Gate"));
        // The panel may already be open, and the button is clicked only when it is not.
        if (!ptz->isVisible())
            clickOn(find("m_pBtn_Ptz"));
        ASSERT_TRUE(waitUntil([ptz] { return ptz->isVisible() && ptz->isEnabled(); }));
        QWidget* up = ptz->Form().m_pBtnUp;
        // Press and release are sent separately, so that the running command can be seen while the
        // button is down.
        press(up, up->rect().center());
        EXPECT_THAT(site().state(AddedDecoder).ptz[camera("Main Gate")].running, ElementsAre(PTZCommand::Up));
        release(up, up->rect().center());
        // Empty means something only because the check before the release saw the command running.
        EXPECT_THAT(site().state(AddedDecoder).ptz[camera("Main Gate")].running, IsEmpty());
    }

    /// A free window of the divided Main Gate window becomes the alarm window, where the alarm of Car Park shows
    /// that camera.
    void raiseAnAlarm()
    {
        CVideoMonitorBase* divided = windowOf("Main Gate");
        ASSERT_TRUE(divided && divided->GetWindowCount() == 4);
        // Must be a part that does not show Main Gate: the alarm's picture takes over this part,
        // and windowOf("Main Gate") has to go on finding the same window afterwards.
        constexpr int AlarmWindow = 1;
        selectWindow(divided, AlarmWindow);
        Vistrel::CAction* mark = divided->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::SetAlarmWindow);
        ASSERT_NE(mark, nullptr);
        // Triggers the action itself without opening the context menu; the selection made above
        // tells which part is meant.
        mark->trigger();
        settle();
        const std::optional<MonitorWindow> alarmWindow = CAlarmWndMgr::Instance()->GetCurSceneAlarmWnd();
        // The mark is a pair of monitor and part, so marking the right monitor at the wrong index
        // fails too.
        ASSERT_EQ(alarmWindow, (MonitorWindow{divided->GetVideoMonitorID(), AlarmWindow}))
            << "the window did not become the alarm window of the current scene: " << lastMessage().toStdString();

        client().raiseAlarm(camera("Car Park"));
        ASSERT_TRUE(waitUntil([&] { return showsPictureOf(windowOf("Main Gate"), "Car Park"); }))
            << "the alarm window shows no picture of the alarm's camera: " << lastMessage().toStdString();
    }

    /// What the operator sees of the new decoder's windows, by their names.
    struct SeenWindow {
        QPoint position;
        int windows = 0;
        // One entry per part in index order, with empty strings for parts that show nothing, so a
        // picture that moves to another part counts as a difference.
        QStringList pictures;

        // Compares position, number of parts and pictures together; the map comparison after the
        // restart depends on it.
        bool operator==(const SeenWindow&) const = default;

        // GoogleTest finds this by argument-dependent lookup and prints readable windows instead
        // of raw bytes when the maps differ.
        friend void PrintTo(const SeenWindow& seen, std::ostream* out)
        {
            *out << "at (" << seen.position.x() << ", " << seen.position.y() << "), " << seen.windows
                 << " windows, pictures: " << seen.pictures.join(", ").toStdString();
        }
    };

    std::map<std::string, SeenWindow> seenWindows()
    {
        std::map<std::string, SeenWindow> seen;
        for (CVideoMonitorBase* window : windowsOfTheDecoder()) {
            // The name is the key because it can be compared across a restart, unlike the widget
            // pointers. Windows with the same name would fall into one entry, with their pictures
            // joined.
            SeenWindow& entry = seen[stateOf(window).name];
            entry.position = window->pos();
            entry.windows = window->GetWindowCount();
            for (int index = 0; index < window->GetWindowCount(); ++index)
                entry.pictures << window->GetSubArea(index)->GetState().picture;
        }
        return seen;
    }

    /// Every window that decodes shows its camera's still, not the loading frame that is drawn in a corner until then.
    bool allPicturesShown()
    {
        for (CVideoMonitorBase* window : windowsOfTheDecoder()) {
            for (int index = 0; index < window->GetWindowCount(); ++index) {
                const SubAreaState& area = window->GetSubArea(index)->GetState();
                // Parts that do not decode are skipped. A decoding part passes only with a picture
                // path and a null pictureRect, since a rectangle that is set belongs to the
                // loading frame. With no windows at all the result is true, so callers also check
                // that there are some.
                if (area.decoding && (area.picture.isEmpty() || !area.pictureRect.isNull()))
                    return false;
            }
        }
        return true;
    }

    // Gives the name of the window and the part's index instead of the monitor's id, so that
    // values from before and after a restart can be compared.
    std::optional<std::pair<std::string, int>> alarmWindow()
    {
        const auto marked = CAlarmWndMgr::Instance()->GetCurSceneAlarmWnd();
        if (!marked)
            return std::nullopt;
        return std::pair(stateOf(widget(marked->monitor)).name, marked->index);
    }

    /// Everything comes back from the database and the devices; the pictures once the decoding is refreshed.
    void findItAllAsItWasAfterARestart()
    {
        // Refreshing first makes the recorded pictures the final stills; loading frames recorded
        // here could not be matched after the restart.
        clickOn(toolButton("m_pBtnRefresh"));
        ASSERT_TRUE(waitUntil([this] { return allPicturesShown(); }));
        const auto outputsBefore = boundOutputs();
        const auto seenBefore = seenWindows();
        const auto alarmBefore = alarmWindow();
        const int sceneBefore = mainFrame().GetToolBar().m_iCurSceneNo;
        // Guards against an empty comparison: without windows, nothing before and nothing after
        // would count as equal.
        ASSERT_GE(seenBefore.size(), 2u);
        // All that is compared later has been copied into locals by now, since the restart
        // replaces the page and its widgets.
        restart();
        showPage();
        client().settle();
        settle();

        pageShowsTheDefaultWall();
        // The outputs of a wall decoder come back from the device, at its login.
        ASSERT_TRUE(loginsReplayed()) << "the page has not heard of the decoders' logins";
        EXPECT_EQ(boundOutputs(), outputsBefore);
        EXPECT_EQ(mainFrame().GetToolBar().m_iCurSceneNo, sceneBefore);
        EXPECT_EQ(alarmWindow(), alarmBefore);
        clickOn(toolButton("m_pBtnRefresh"));
        // Needs both conditions, as the pictures may arrive after the windows do.
        EXPECT_TRUE(waitUntil([&] { return allPicturesShown() && seenWindows() == seenBefore; }));
        // Repeats the comparison so that a failure prints which windows differ; the wait above
        // could only say that it timed out.
        EXPECT_THAT(seenWindows(), ContainerEq(seenBefore));
    }

    // In column order, so two outputs that changed places are noticed.
    std::vector<std::string> boundOutputs()
    {
        std::vector<std::string> outputs;
        for (int column = 0; column < BoundColumns; ++column)
            outputs.push_back(stateOf(cell(BoundRow, column)).normal.outputGUID);
        return outputs;
    }

    // Counted from 0, so this is the last of the four rows.
    static constexpr int BoundRow = 3;
    static constexpr int BoundColumns = 4;
    QPoint m_movedTo;
};

TEST_F(NewOperator, BuildsAndRunsAWallAndFindsItAgainAfterARestart)
{
    // The order matters: outputs can be bound only after the decoder is added, and cameras dropped
    // only once outputs are bound. The macro ends the test at the first step with a fatal failure,
    // including one in a nested helper; the last step needs no wrapping because nothing follows
    // it.
    ASSERT_NO_FATAL_FAILURE(pageShowsTheDefaultWall());
    ASSERT_NO_FATAL_FAILURE(switchMode(true));
    ASSERT_NO_FATAL_FAILURE(addADecoderThroughItsDialog());
    ASSERT_NO_FATAL_FAILURE(dragTheOutputsOntoCells());
    ASSERT_NO_FATAL_FAILURE(switchMode(false));
    ASSERT_NO_FATAL_FAILURE(dragACameraAndAGroupOn());
    ASSERT_NO_FATAL_FAILURE(divideAWindow());
    ASSERT_NO_FATAL_FAILURE(moveARoamWindow());
    ASSERT_NO_FATAL_FAILURE(saveAndCallScenes());
    ASSERT_NO_FATAL_FAILURE(cycleAGroup());
    ASSERT_NO_FATAL_FAILURE(steerPTZ());
    ASSERT_NO_FATAL_FAILURE(raiseAnAlarm());
    findItAllAsItWasAfterARestart();
}

TEST_F(OperatorWalk, AFifthWallIsRefused)
{
    clickOn(modeButton());
    QWidget* add = find("m_pBtnAddWall");
    // Three new walls join the default one, which makes the four that are allowed.
    for (const char* name : {"Second", "Third", "Fourth"}) {
        whenDialogOpens<CAddVideoWallDialog>([name](CAddVideoWallDialog& dialog) {
            typeInto(&dialog, "m_pLineEditName", name);
            typeInto(&dialog, "m_pEditRow", "2");
            typeInto(&dialog, "m_pEditColumn", "2");
            dialog.GetConfirmBtn()->click();
        });
        clickOn(add);
    }
    ASSERT_EQ(CTVWallMgr::Instance()->GetAllWalls().size(), 4u) << lastMessage().toStdString();
    // Ensures that the message read below comes from the fifth attempt and not from the walls
    // added before.
    clearMessages();

    // No handler is armed this time: the refusal is expected as a message, without the dialog.
    clickOn(add);
    EXPECT_EQ(lastMessage(), "TvWall number already achieved maximum.");
    EXPECT_EQ(CTVWallMgr::Instance()->GetAllWalls().size(), 4u);
    EXPECT_EQ(find<CVideoWallTabWidget>("m_pTabWidget_VideoWall")->count(), 4);
}

TEST_F(OperatorWalk, EachCombinationOfRightsGivesItsPage)
{
    // With nothing denied the page opens for operation and can switch. Denying one of the two
    // rights leaves the other mode with the switch disabled, and denying both disables the whole
    // page.
    const struct {
        std::set<int> denied;
        bool config;
        bool modeButtonEnabled;
        bool pageEnabled;
    } cases[] = {
        {{}, false, true, true},
        {{static_cast<int>(Right::OperateWall)}, true, false, true},
        {{static_cast<int>(Right::ConfigureWall)}, false, false, true},
        {{static_cast<int>(Right::OperateWall), static_cast<int>(Right::ConfigureWall)}, false, false, false},
    };
    for (const auto& c : cases) {
        // Set before the restart, because the rights are part of the site's description and the
        // page shown earlier keeps the old ones.
        m_deniedRights = c.denied;
        restart();
        showPage();
        SCOPED_TRACE(testing::PrintToString(c.denied));
        // inConfigMode() is false for a missing panel too, which would pass unnoticed in the cases
        // that expect false.
        ASSERT_TRUE(modeButton() && configPanel());
        EXPECT_EQ(inConfigMode(), c.config);
        EXPECT_EQ(modeButton()->isEnabled(), c.modeButtonEnabled);
        EXPECT_EQ(mainFrame().isEnabled(), c.pageEnabled);
    }
}

}  // namespace

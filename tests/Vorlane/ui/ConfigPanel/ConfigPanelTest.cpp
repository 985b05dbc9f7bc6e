/*
 * Tests the configuration panel with its lists of outputs, base maps and virtual LEDs, from a drag
 * or a menu entry to what the page and the simulated devices make of it. The fixture owns a panel
 * of its own; tests in which the page has to list its devices again use the panel of the main
 * frame instead. Menus and dialogs hold up the call that opens them, so whatever is to happen
 * while one is open is arranged beforehand. Outcomes are read from the last message, the cells and
 * windows of the wall, and the state and journal of the site.
 */
#include "Ortelink/Command.h"
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/ui/ConfigPanel/BaseMapTreeView.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/ConfigPanel/VideoWallOutputTreeView.h"
#include "Vorlane/ui/ConfigPanel/VirtualLEDTreeView.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <gmock/gmock.h>
#include <tuple>

using namespace Vorlane;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

namespace {

class ConfigPanel : public PanelTreeTest {
protected:
    void SetUp() override
    {
        PanelTreeTest::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself, and a panel must not
        // be built on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        m_panel.emplace();
        m_panel->resize(300, 900);
        m_panel->show();
        // A row under a closed parent has no place on the screen, so it could be neither pressed
        // nor dragged.
        for (QTreeView* tree : trees())
            tree->expandAll();
    }

    void TearDown() override
    {
        // The panel goes before the fixture that it was built on.
        m_panel.reset();
        PanelTreeTest::TearDown();
    }

    std::vector<QTreeView*> trees() const
    {
        const auto& form = m_panel->Form();
        return {form.m_pTreeView_Output, form.m_pTreeView_BaseMap, form.m_pTreeView_VirtualLED};
    }
    QTreeView& outputs() const { return *m_panel->Form().m_pTreeView_Output; }

    /// The top-level row of the device in the tree.
    static QModelIndex deviceRow(const QTreeView& tree, const std::string& name)
    {
        const QAbstractItemModel* rows = tree.model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data().toString().toStdString() == name)
                return rows->index(row, 0);
        // Invalid when no device has that name. Qt takes an invalid parent for the top level, so
        // index(0, 0, ...) under a missing device gives the first device row and not an invalid
        // index.
        return {};
    }

    /// The devices that the tree shows.
    static std::vector<std::string> shownDevices(const QTreeView& tree)
    {
        std::vector<std::string> names;
        const QAbstractItemModel* rows = tree.model();
        // Whether a row is hidden is known to the view and not to the model: a hidden device is
        // left out here, while deviceRow still finds it.
        for (int row = 0; row < rows->rowCount(); ++row)
            if (!tree.isRowHidden(row, {}))
                names.push_back(rows->index(row, 0).data().toString().toStdString());
        return names;
    }

    /// Opens the tree's menu for the selected row and chooses the entry of that text, as soon as the menu shows.
    static void choose(QTreeView& tree, const QString& entry)
    {
        // Has to be queued before the request below, which does not return until the menu has
        // closed. The timer then fires in the menu's own event loop.
        QTimer::singleShot(0, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == entry && action->isVisible())
                    menu->setActiveAction(action);
            // Return runs the active entry, or closes the menu without a choice.
            if (!menu->activeAction())
                menu->close();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        });
        // The position given is the view's corner; the menu is about the current row, which
        // callers set beforehand.
        emit tree.customContextMenuRequested({});
    }

    std::optional<CVideoWallCfgTree> m_panel;
};

TEST_F(ConfigPanel, ADraggedOutputBindsTheCellItIsDroppedOn)
{
    const QModelIndex plain = deviceRow(outputs(), "Plain");
    ASSERT_TRUE(plain.isValid());
    const QModelIndex output = outputs().model()->index(0, 0, plain);
    const auto key = keyOf("Plain");
    const QString device = QString::fromStdString(key.id);

    pressRow(outputs(), plain);
    // The device's own row can be dragged as well; its payload leaves the field between the two
    // commas empty.
    EXPECT_EQ(dragFrom(outputs(), plain, "DecoderOutput"), device + ",,1");
    forgetDrags();
    pressRow(outputs(), output);
    const auto payload = dragFrom(outputs(), output, "DecoderOutput");
    EXPECT_EQ(payload, outputsPayload(key, {output.data(Vistrel::OutputGUIDRole).toString().toStdString()}));
    ASSERT_TRUE(payload.has_value());

    auto* target = cell(0, 0);
    drop(target, "DecoderOutput", *payload);
    // The cell may be bound some time after the drop has returned, so its type is polled, and the
    // last message is printed if it stays None.
    ASSERT_TRUE(waitUntil([&] { return target->GetAreaDevType() != VMAreaDevType::None; }))
        << lastMessage().toStdString();
    EXPECT_EQ(stateOf(target).normal.outputGUID, output.data(Vistrel::OutputGUIDRole).toString().toStdString());
}

TEST_F(ConfigPanel, TheListsFollowTheHostAndHideDevicesWithNothingToList)
{
    EXPECT_THAT(shownDevices(outputs()), Contains("Small"));
    for (QTreeView* tree : trees()) {
        const QAbstractItemModel* rows = tree->model();
        // Hidden and without children must go together in both directions: no empty device is
        // shown, and none with children is hidden.
        for (int row = 0; row < rows->rowCount(); ++row)
            EXPECT_EQ(tree->isRowHidden(row, {}), rows->rowCount(rows->index(row, 0)) == 0)
                << rows->index(row, 0).data().toString().toStdString();
    }
    EXPECT_THAT(shownDevices(*m_panel->Form().m_pTreeView_VirtualLED), Contains("OldWall"));

    client().removeDevice("Small");
    EXPECT_TRUE(waitUntil([&] { return !deviceRow(outputs(), "Small").isValid(); }));
    client().renameDevice("Plain", "Plain 2");
    EXPECT_TRUE(waitUntil([&] { return deviceRow(outputs(), "Plain 2").isValid(); }));
}

TEST_F(ConfigPanel, AScreenControllerWallListsOnlyThatController)
{
    admit("Controller");
    const int number = client().device("Controller").id;
    m_panel->FilterByScreenController(number);
    for (QTreeView* tree : trees())
        EXPECT_THAT(shownDevices(*tree), Each(std::string("Controller")));
    // Each also holds for an empty list, so this makes sure that the controller is really shown in
    // one of them.
    EXPECT_THAT(shownDevices(outputs()), Contains("Controller"));

    // The number 0 means a wall without a screen controller: the controller is hidden and the
    // ordinary devices come back.
    m_panel->FilterByScreenController(0);
    for (QTreeView* tree : trees())
        EXPECT_THAT(shownDevices(*tree), Not(Contains("Controller")));
    EXPECT_THAT(shownDevices(outputs()), Contains("Plain"));
}

TEST_F(ConfigPanel, AScreenControllersOutputSettingsOutliveTheListsBeingRebuiltMeanwhile)
{
    admit("Controller");
    const int number = client().device("Controller").id;
    // The panel that belongs to the page, since it is the page that lists the devices again when
    // one goes.
    CVideoWallCfgTree& panel = *mainFrame().GetCfgTree();
    panel.FilterByScreenController(number);
    QTreeView& tree = *panel.Form().m_pTreeView_Output;
    tree.expandAll();
    const QModelIndex output = tree.model()->index(0, 0, deviceRow(tree, "Controller"));
    ASSERT_TRUE(output.isValid());
    QSignalSpy changed(&panel, &CVideoWallCfgTree::SignalScreenControllerResolutinChanged);

    // While the operator looks at the output's settings, the host lets a device go, and the page lists again.
    WhenModal<CTVWallDecOut>(mainFrame(), [&](CTVWallDecOut&) {
        client().removeDevice("Small");
        client().settle();
    });
    // Does not return until the dialog has closed, so the device goes in the middle of the panel's
    // own handler. An index that the handler took before the dialog would be stale after it.
    emit tree.doubleClicked(output);

    ASSERT_EQ(changed.count(), 1);
    const auto controller = changed.front().front().value<DevCategoryAndID>();
    EXPECT_EQ(controller.category, zelvokorr::Device::DeviceCategory::ScreenController);
    // The id is a single character that holds the low byte of the number, not its digits: 5 gives
    // the character with code 5, and so would 261, as 261 & 0xFF is 5.
    EXPECT_EQ(controller.id, std::string(1, static_cast<char>(number & 0xFF)));
}

TEST_F(ConfigPanel, AMenuWhoseRowWentWhileItWasOpenDoesNothing)
{
    admit("Controller");
    CVideoWallCfgTree& panel = *mainFrame().GetCfgTree();
    const auto& form = panel.Form();
    // The two menus act in different ways: the first entry would send a signal of its own, the
    // second would emit doubleClicked.
    const struct {
        QTreeView* tree;
        const char* device;
        const char* entry;
    } menus[] = {
        {form.m_pTreeView_Output, "Controller", "Show OutputNo"},
        {form.m_pTreeView_VirtualLED, "OldWall", "VirtualLED Config"},
    };
    // The settings dialog would wait for the operator.
    QObject::disconnect(form.m_pTreeView_VirtualLED, &QAbstractItemView::doubleClicked, &panel, nullptr);
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.entry);
        // The controller is listed when the filter holds its number and OldWall when it holds 0,
        // so each pass sets the filter that shows its device.
        panel.FilterByScreenController(std::string(menu.device) == "Controller" ? client().device("Controller").id : 0);
        menu.tree->expandAll();
        menu.tree->setCurrentIndex(menu.tree->model()->index(0, 0, deviceRow(*menu.tree, menu.device)));
        ASSERT_TRUE(menu.tree->currentIndex().isValid());
        QSignalSpy numbers(form.m_pTreeView_Output, &CVideoWallOutputTreeView::SignalShowHideOutputNo);
        QSignalSpy opened(menu.tree, &QAbstractItemView::doubleClicked);

        // The host lets a device go while the menu is open, and the page lists the devices again.
        QTimer::singleShot(0, [this, device = std::string(menu.device) == "Controller" ? "Small" : "Cards"] {
            // This is not the device whose menu is open: the rebuilding of the list must be enough
            // to void the choice. Small goes in the first pass, so the second needs another one,
            // Cards.
            client().removeDevice(device);
            client().settle();
        });
        // Queues its own timer after the one above, so the device goes before the entry is picked.
        choose(*menu.tree, menu.entry);

        EXPECT_EQ(numbers.count(), 0);
        EXPECT_EQ(opened.count(), 0);
    }
}

TEST_F(ConfigPanel, OpenSectionsAskNoMoreRoomOfTheWindow)
{
    const auto& form = m_panel->Form();
    // Too low for the opened sections, so they have to scroll instead of pushing the panel larger.
    m_panel->resize(210, 300);
    // Measured before the two buttons open their sections; the panel must ask for no more
    // afterwards.
    const int shut = m_panel->minimumSizeHint().height();
    m_panel->OnBaseMapBtnClicked();
    m_panel->OnVirtualLEDBtnClicked();
    ASSERT_TRUE(form.m_pTreeView_BaseMap->isVisible());
    ASSERT_TRUE(form.m_pTreeView_VirtualLED->isVisible());
    EXPECT_EQ(m_panel->minimumSizeHint().height(), shut);
    EXPECT_EQ(m_panel->height(), 300);
    // The scroll bar gets its range when the layout has run, which takes the pending events.
    settle();
    EXPECT_GT(form.m_pScrollArea->verticalScrollBar()->maximum(), 0) << "the sections scroll";
}

TEST_F(ConfigPanel, PicturesAndLEDsAreDraggedOneAtATime)
{
    auto& maps = *m_panel->Form().m_pTreeView_BaseMap;
    auto& leds = *m_panel->Form().m_pTreeView_VirtualLED;
    // A tree in a shut section is not visible, so both sections are opened before anything is
    // dragged from them.
    m_panel->OnBaseMapBtnClicked();
    m_panel->OnVirtualLEDBtnClicked();
    EXPECT_EQ(m_panel->Form().m_pBtn_BaseMap->toolTip(), "Shrink");
    for (QTreeView* tree : std::initializer_list<QTreeView*>{&maps, &leds})
        tree->expandAll();
    const auto key = keyOf("OldWall");

    const QModelIndex mapDevice = deviceRow(maps, "OldWall");
    ASSERT_TRUE(mapDevice.isValid());
    const QModelIndex map = maps.model()->index(1, 0, mapDevice);
    pressRow(maps, map);
    // Four parts joined by #: the device category, the device id, the picture's GUID and its
    // number. The first arg call fills %1 and %2 together, which leaves %3 for the second.
    EXPECT_EQ(dragFrom(maps, map, "BackGroundData"),
              QString("1#%1#%2#%3")
                  .arg(QString::fromStdString(key.id), map.data(Vistrel::BaseMapGUIDRole).toString())
                  .arg(map.data(Vistrel::BaseMapPicNoRole).toInt()));
    // Without this the expected nullopt below could be spoiled by the drag that was just made.
    forgetDrags();
    pressRow(maps, mapDevice);
    EXPECT_EQ(dragFrom(maps, mapDevice, "BackGroundData"), std::nullopt) << "a device is not dragged";

    const QModelIndex led = leds.model()->index(0, 0, deviceRow(leds, "OldWall"));
    pressRow(leds, led);
    EXPECT_EQ(dragFrom(leds, led, "VirtualLED"), QString("1#%1").arg(led.data(Vistrel::VirtualLEDNoRole).toInt()));
    forgetDrags();
    // The same row as before, with Shift as the one difference.
    EXPECT_EQ(dragFrom(leds, led, "VirtualLED", Qt::ShiftModifier), std::nullopt);
}

TEST_F(ConfigPanel, ADraggedPictureOrLEDOpensItsWindowOnTheCellItIsDroppedOn)
{
    auto& maps = *m_panel->Form().m_pTreeView_BaseMap;
    auto& leds = *m_panel->Form().m_pTreeView_VirtualLED;
    m_panel->OnBaseMapBtnClicked();
    m_panel->OnVirtualLEDBtnClicked();
    maps.expandAll();
    leds.expandAll();
    // The cell is bound to an output of the same device that owns the picture and the LED.
    auto* target = bind(0, 0, "OldWall", 1);
    ASSERT_NE(target, nullptr);
    // Drops what the binding reported, so that the messages printed on a failure are those of the
    // drops.
    clearMessages();

    const QModelIndex map = maps.model()->index(1, 0, deviceRow(maps, "OldWall"));
    pressRow(maps, map);
    const auto picture = dragFrom(maps, map, "BackGroundData");
    ASSERT_TRUE(picture.has_value());
    drop(target, "BackGroundData", *picture);
    // The drop gives no result of its own, so its effect is read from the windows of that kind:
    // there must be exactly one, and it must show the dragged picture's number.
    const auto windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    EXPECT_EQ(stateOf(windows[0]).baseMap.pictureNo,
              static_cast<std::uint32_t>(map.data(Vistrel::BaseMapPicNoRole).toInt()));

    forgetDrags();
    const QModelIndex led = leds.model()->index(0, 0, deviceRow(leds, "OldWall"));
    pressRow(leds, led);
    const auto number = dragFrom(leds, led, "VirtualLED");
    ASSERT_TRUE(number.has_value());
    drop(target, "VirtualLED", *number);
    EXPECT_EQ(monitors(VideoMonitorType::VirtualLED).size(), 1u) << messages().join("\n").toStdString();
}

TEST_F(ConfigPanel, ShowingOutputNumbersAndLEDsReportsTheDevicesAnswer)
{
    const QModelIndex output = outputs().model()->index(0, 0, deviceRow(outputs(), "OldWall"));
    ready();
    m_panel->OnSignalShowHideOutputNo(output, true);
    EXPECT_EQ(lastMessage(), "Show output number success");
    EXPECT_THAT(site().journal(), Not(IsEmpty()));

    // From here on the device turns this command down, so the panel has to pass on a failure where
    // it reported success just before.
    site().refuse("NET_DVR_RemoteControl");
    m_panel->OnSignalShowHideOutputNo(output, false);
    EXPECT_TRUE(lastMessageStartsWith("Hide output number failed"));

    auto& leds = *m_panel->Form().m_pTreeView_VirtualLED;
    leds.expandAll();
    const QModelIndex led = leds.model()->index(0, 0, deviceRow(leds, "OldWall"));
    const auto guid = led.data(Vistrel::VirtualLEDGUIDRole).toString().toStdString();
    m_panel->OnSignalShowHideVirtualLED(zelvokorr::Device::DeviceCategory::Decoder, guid, true);
    EXPECT_TRUE(lastMessageStartsWith("Succeed to show virtual led!")) << lastMessage().toStdString();

    client().logout("OldWall");
    // Waits until the LED's own record has lost its login, since a call made sooner could still
    // find the device online.
    ASSERT_TRUE(waitUntil([&] {
        return Quintar::CPublicClientController::Instance()->GetRuzoDeviceManager()->GetVirtualLED(guid)->loginID ==
               zelvokorr::NoLoginID;
    }));
    m_panel->OnSignalShowHideVirtualLED(zelvokorr::Device::DeviceCategory::Decoder, guid, false);
    EXPECT_EQ(lastMessage(), "The Device is not online.");
}

// The panel names a picture, and the page has the one window that shows it: only that window may change.
TEST_F(ConfigPanel, ShowingOrHidingAPictureActsOnTheWindowThatShowsIt)
{
    // The row keeps the cells of the two devices apart: pictures 2 and 3 go to columns 2 and 3, in
    // row 0 for OldWall and in row 1 for Matrix.
    const struct {
        const char* device;
        int row;
    } walls[] = {{"OldWall", 0}, {"Matrix", 1}};
    for (const auto& [device, row] : walls) {
        SCOPED_TRACE(device);
        const DevCategoryAndID key = admit(device);
        // Looks the GUID up by the picture's number within the one device; empty when the device
        // has no such picture.
        const auto pictureGUID = [&key](int pictureNo) {
            for (const auto& picture :
                 Quintar::CPublicClientController::Instance()->GetRuzoDeviceManager()->GetBaseMapList(key.id))
                if (picture.pictureNo == pictureNo)
                    return picture.guid;
            return std::string();
        };
        // Matches the device as well as the number, because in the second pass the windows of
        // OldWall are still open and show pictures 2 and 3 too.
        const auto windowOf = [this, &key](std::uint32_t pictureNo) -> std::optional<std::uint32_t> {
            for (auto* window : monitors(VideoMonitorType::BaseMap))
                if (stateOf(window).device == key && stateOf(window).baseMap.pictureNo == pictureNo)
                    return stateOf(window).baseMap.windowNo;
            return std::nullopt;
        };
        // Two pictures are opened so that there is a window beside the one addressed, which must
        // stay as it is.
        for (const int picture : {2, 3}) {
            auto* target = bind(row, picture, device, picture);
            ASSERT_NE(target, nullptr);
            drop(target, "BackGroundData",
                 QString("%1#%2#%3#%4")
                     .arg(static_cast<int>(key.category))
                     .arg(QString::fromStdString(key.id), QString::fromStdString(pictureGUID(picture)))
                     .arg(picture));
        }
        // The window numbers are kept from here on, so the checks below look at the same two
        // windows whatever the page does in between.
        const auto second = windowOf(2);
        const auto third = windowOf(3);
        ASSERT_TRUE(second && third) << messages().join("\n").toStdString();
        // Reads what the simulated device holds and not what the page shows, so a change made on
        // the screen alone would not pass.
        const auto onDevice = [this, device = std::string(device)](std::uint32_t window) {
            return site().state(device).baseMaps.at(window);
        };

        m_panel->OnSignalShowHideBaseMap(key.category, pictureGUID(2), false);
        EXPECT_EQ(lastMessage(), "Succeed to hide basemap!");
        EXPECT_EQ(onDevice(*second).shown, 0);
        EXPECT_EQ(onDevice(*third).shown, 1) << "the other picture stays";

        m_panel->OnSignalShowHideBaseMap(key.category, pictureGUID(2), true);
        EXPECT_EQ(lastMessage(), "Succeed to show basemap!");
        EXPECT_EQ(onDevice(*second).shown, 1);
        // The window must come back with its own picture, not merely be visible again.
        EXPECT_EQ(onDevice(*second).pictureNo, 2u);
        EXPECT_EQ(onDevice(*third).shown, 1);

        // A picture that no window shows has nowhere to be shown or hidden.
        site().clearJournal();
        for (const bool bShow : {true, false}) {
            // Picture 4 exists on the device but was never dropped on a cell.
            m_panel->OnSignalShowHideBaseMap(key.category, pictureGUID(4), bShow);
            EXPECT_TRUE(lastMessageStartsWith(bShow ? "Failed to show basemap!" : "Failed to hide basemap!"))
                << lastMessage().toStdString();
        }
        // With the journal cleared before the loop, this shows that no window was touched in place
        // of the missing one.
        EXPECT_THAT(site().calls(Ortelink::Command::SetBaseMap), IsEmpty());
        EXPECT_TRUE(agree(client(), mainFrame(), {device}));
    }
}

TEST_F(ConfigPanel, TheMenusOfChannelRowsShowHideOrOpenTheirSettings)
{
    auto& leds = *m_panel->Form().m_pTreeView_VirtualLED;
    m_panel->OnVirtualLEDBtnClicked();
    leds.expandAll();
    const QModelIndex led = leds.model()->index(0, 0, deviceRow(leds, "OldWall"));
    // The menu is about the current row, so this one is set before choose asks for the menu.
    leds.setCurrentIndex(led);
    struct Request {
        zelvokorr::Device::DeviceCategory category;
        StrGUID guid;
        bool show;
    };
    std::vector<Request> shown;
    // Records the arguments of each request as they come, so the test can tell which LED was meant
    // and whether it was to be shown.
    QObject::connect(&leds, &CVirtualLEDTreeView::SignalShowHideVirtualLED,
                     [&shown](auto category, const StrGUID& guid, bool show) {
                         shown.push_back({category, guid, show});
                     });
    // The panel would open the settings dialog, which waits for the operator.
    QObject::disconnect(&leds, &QAbstractItemView::doubleClicked, &*m_panel, nullptr);
    // Still hears the signal, as just the panel's own connection was taken away.
    QSignalSpy opened(&leds, &QAbstractItemView::doubleClicked);

    choose(leds, "Hide");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().category, zelvokorr::Device::DeviceCategory::Decoder);
    EXPECT_EQ(shown.front().guid, led.data(Vistrel::VirtualLEDGUIDRole).toString().toStdString());
    EXPECT_FALSE(shown.front().show);
    // This entry is answered with the view's doubleClicked signal, the same that a real double
    // click sends, so the spy sees it.
    choose(leds, "VirtualLED Config");
    EXPECT_EQ(opened.count(), 1);

    // Output numbers are shown only by screen controllers.
    QSignalSpy numbers(m_panel->Form().m_pTreeView_Output, &CVideoWallOutputTreeView::SignalShowHideOutputNo);
    // Plain is an ordinary decoder, so its output offers no such entry and choose closes the menu
    // without a choice.
    outputs().setCurrentIndex(outputs().model()->index(0, 0, deviceRow(outputs(), "Plain")));
    choose(outputs(), "Show OutputNo");
    EXPECT_EQ(numbers.count(), 0);
}

TEST_F(ConfigPanel, ABaseMapsMenuNamesItsDeviceWhileADevicesMenuOnlyExpandsTheList)
{
    auto& maps = *m_panel->Form().m_pTreeView_BaseMap;
    m_panel->OnBaseMapBtnClicked();
    maps.expandAll();
    const QModelIndex device = deviceRow(maps, "OldWall");
    const QModelIndex map = maps.model()->index(1, 0, device);
    ASSERT_TRUE(map.isValid());
    std::vector<std::tuple<zelvokorr::Device::DeviceCategory, StrGUID, bool>> shown;
    QObject::connect(
        &maps, &CBaseMapTreeView::SignalShowHideBaseMap,
        [&shown](auto category, const StrGUID& guid, bool show) { shown.emplace_back(category, guid, show); });
    // Takes the panel's answer away, so that no settings dialog opens and holds up the test; the
    // spy below still counts the signal.
    QObject::disconnect(&maps, &QAbstractItemView::doubleClicked, &*m_panel, nullptr);
    QSignalSpy opened(&maps, &QAbstractItemView::doubleClicked);

    maps.setCurrentIndex(map);
    choose(maps, "Show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), std::tuple(zelvokorr::Device::DeviceCategory::Decoder,
                                        map.data(Vistrel::BaseMapGUIDRole).toString().toStdString(), true));
    choose(maps, "BaseMap Config");
    ASSERT_EQ(opened.count(), 1);
    // The signal has to carry the row that the menu was opened for.
    EXPECT_EQ(opened.front().front().toModelIndex(), map);

    // Shut first, so that an expanded device afterwards can be put down to the menu.
    maps.collapseAll();
    maps.setCurrentIndex(device);
    choose(maps, "Expand All");
    EXPECT_TRUE(waitUntil([&] { return maps.isExpanded(device); }));
    // Both counts stand where the picture's menu left them, so the device's menu sent neither
    // signal.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(opened.count(), 1);
}

// The menu waits for the operator while the host takes the base map's own device away.
TEST_F(ConfigPanel, ABaseMapsMenuDoesNothingOnceItsDeviceIsGone)
{
    auto& maps = *m_panel->Form().m_pTreeView_BaseMap;
    m_panel->OnBaseMapBtnClicked();
    std::vector<StrGUID> shown;
    QObject::connect(&maps, &CBaseMapTreeView::SignalShowHideBaseMap,
                     [&shown](auto, const StrGUID& guid, bool) { shown.push_back(guid); });
    // The panel itself answers, and must not open the settings of a row that is no longer there.
    WhenModal<QDialog>(*m_panel,
                       [](const QDialog& dialog) { ADD_FAILURE() << "opened " << dialog.windowTitle().toStdString(); });
    const QSignalSpy opened(&maps, &QAbstractItemView::doubleClicked);

    // Each pass removes its device for good, so each entry is tried on a device of its own.
    for (const auto& [device, entry] : {std::pair{"NewWall", "BaseMap Config"}, {"Matrix", "Hide"}}) {
        SCOPED_TRACE(entry);
        maps.expandAll();
        // Picks the first picture of the device, the row whose parent is about to go.
        maps.setCurrentIndex(maps.model()->index(0, 0, deviceRow(maps, device)));
        ASSERT_TRUE(maps.currentIndex().isValid());
        QTimer::singleShot(0, [this, device = device] {
            client().removeDevice(device);
            client().settle();
        });
        choose(maps, entry);

        // Makes sure that the device really went while the menu was open; otherwise the two checks
        // below would prove nothing.
        EXPECT_FALSE(deviceRow(maps, device).isValid());
        EXPECT_EQ(opened.count(), 0);
        EXPECT_THAT(shown, IsEmpty());
    }
}

}  // namespace

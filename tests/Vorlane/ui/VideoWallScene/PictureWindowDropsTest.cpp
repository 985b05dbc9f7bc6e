/*
 * Drops pictures, numbered base maps and virtual LEDs onto the cells and windows of a video wall
 * and checks what follows. The usual path is to bind a cell to a decoder output, drop a text
 * payload on it, then compare three views of the result: the windows on the canvas, the state and
 * call journal of the device site, and the messages shown to the user. Journal and messages
 * accumulate across steps, so the tests clear them between setup and the drop under test wherever
 * a check must count only the latter. The cases cover opening, replacing, moving and stacking
 * windows, as well as malformed, mismatched and refused drops.
 */
#include "Ortelink/Command.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/WallFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Vorlane;
using testing::IsEmpty;
using testing::StartsWith;

class PictureDrops : public WallTest {
protected:
    // Binds a cell by dropping one of the device's decoder outputs on it. `output` is an index
    // into that device's output list, so two calls with 0 and 1 put two outputs of one device on
    // different cells. Returns null when the cell does not exist, after recording a failure.
    CVideoMonitorBase* boundCell(int row, int column, const DevCategoryAndID& device, int output = 0)
    {
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(device.id);
        CVideoMonitorBase* target = cell(row, column);
        // EXPECT is used because gtest's fatal ASSERT macros only compile in functions returning
        // void. A bad index is therefore recorded here and then stopped by `at()` below, which
        // throws; a negative one becomes a huge size_t and fails the same way.
        EXPECT_TRUE(target && static_cast<std::size_t>(output) < outputs.size());
        if (!target)
            return nullptr;
        drop(target, "DecoderOutput", outputsPayload(device, {outputs.at(static_cast<std::size_t>(output)).guid}));
        // Messages from the binding are discarded, so a later check for no messages concerns only
        // the drop being tested.
        clearMessages();
        return target;
    }

    // Builds four fields: category, device id, picture name, picture number. Both %3 markers take
    // the same argument, so picture 2 ends in "#picture-2#2".
    static QString picturePayload(const DevCategoryAndID& device, int picture)
    {
        return QString("%1#%2#picture-%3#%3")
            .arg(static_cast<int>(device.category))
            .arg(QString::fromStdString(device.id))
            .arg(picture);
    }

    // Only category and number, with no device id: such a payload can be matched to a cell by the
    // kind of device, not by the particular device.
    static QString numberedPayload(const DevCategoryAndID& device, int number)
    {
        return QString("%1#%2").arg(static_cast<int>(device.category)).arg(number);
    }

    // An id the data manager does not know yields a default state, so the caller's comparison runs
    // on that instead of reading an empty optional. `monitor` itself must not be null.
    static MonitorStateStruct stateOf(const CVideoMonitorBase* monitor)
    {
        return CVideoMonitorDataMgr::Instance()
            ->GetMonitorState(monitor->GetVideoMonitorID())
            .value_or(MonitorStateStruct{});
    }

    /// The picture that the device shows in its only base-map window, or none.
    std::optional<std::uint32_t> shownPicture(const std::string& device)
    {
        const auto state = site().state(device);
        // Zero windows and several windows both give none, so a test that expects a picture number
        // also proves that the device has exactly one base-map window.
        if (state.baseMapWindows.size() != 1)
            return std::nullopt;
        // Base maps are looked up by the window's number, the key that both maps share. An entry
        // that exists but is not marked as shown still counts as no picture.
        const auto shown = state.baseMaps.find(state.baseMapWindows.begin()->first);
        if (shown == state.baseMaps.end() || !shown->second.shown)
            return std::nullopt;
        return shown->second.pictureNo;
    }
};

TEST_F(PictureDrops, APictureOnAMatrixOutputOpensABaseMapWindowThatTakesTheNextPicture)
{
    const DevCategoryAndID matrix = admit("Matrix");
    CVideoMonitorBase* target = boundCell(0, 0, matrix);

    drop(target, "BackGroundData", picturePayload(matrix, 2));

    auto windows = monitors(VideoMonitorType::BaseMap);
    // Fatal, because windows[0] is read next; the collected messages are printed to explain a
    // missing window.
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    EXPECT_EQ(shownPicture("Matrix"), 2u);
    EXPECT_EQ(stateOf(windows[0]).baseMap.pictureNo, 2u);
    EXPECT_EQ(windows[0]->parentWidget(), &canvas());
    // Pictures are arranged in configuration mode; in operate mode the device shows them.
    EXPECT_EQ(windows[0]->isVisible(), !canvas().IsOperateMode());

    // This drop lands on the window itself, not on the cell. The window count must stay at one
    // while the number changes from 2 to 3 on the device and in the data manager.
    drop(windows[0], "BackGroundData", picturePayload(matrix, 3));

    windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(shownPicture("Matrix"), 3u);
    EXPECT_EQ(stateOf(windows[0]).baseMap.pictureNo, 3u);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PictureDrops, ABaseMapWindowRefusesThePictureOfAnotherDevice)
{
    const DevCategoryAndID matrix = admit("Matrix");
    drop(boundCell(0, 0, matrix), "BackGroundData", picturePayload(matrix, 2));
    const auto windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(windows.size(), 1u);
    // The setup drop already showed a picture, so the journal is emptied before checking that the
    // refused drop sends no SetBaseMap.
    site().clearJournal();

    drop(windows[0], "BackGroundData", picturePayload(keyOf("OldWall"), 3));

    EXPECT_EQ(lastMessage(),
              "Please ensure the device that the outputs selected and the picture dragged are the same.");
    EXPECT_EQ(shownPicture("Matrix"), 2u);
    EXPECT_THAT(site().calls(Ortelink::Command::SetBaseMap), IsEmpty());
    EXPECT_EQ(monitors(VideoMonitorType::BaseMap).size(), 1u);
}

TEST_F(PictureDrops, APictureOnADecoderWallOpensItsWindowUnderTheLED)
{
    const DevCategoryAndID device = keyOf("OldWall");
    CVideoMonitorBase* target = boundCell(0, 0, device);
    // The LED is opened first on purpose: the base-map window is then the newer one and has to be
    // placed beneath it.
    drop(target, "VirtualLED", numberedPayload(device, 1));
    const auto leds = monitors(VideoMonitorType::VirtualLED);
    ASSERT_EQ(leds.size(), 1u) << messages().join("\n").toStdString();

    drop(target, "BackGroundData", picturePayload(device, 2));

    const auto windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    EXPECT_EQ(site().state("OldWall").baseMapWindows.size(), 1u);
    EXPECT_EQ(shownPicture("OldWall"), 2u);
    EXPECT_EQ(stateOf(windows[0]).baseMap.pictureNo, 2u);
    const QObjectList& children = canvas().children();
    // Qt paints siblings in child-list order, later ones on top, so a smaller index means lying
    // underneath.
    EXPECT_LT(children.indexOf(windows[0]), children.indexOf(leds[0]));
}

TEST_F(PictureDrops, MalformedPicturePayloadsDoNothing)
{
    const DevCategoryAndID matrix = admit("Matrix");
    CVideoMonitorBase* target = boundCell(0, 0, matrix);
    const QString guid = QString::fromStdString(matrix.id);
    const QString category = QString::number(static_cast<int>(matrix.category));
    // The well-formed payload has four fields. These include one with too few, one with too many,
    // a category that is not a number, a negative picture number and a word in place of the
    // number. Category and id otherwise match the bound cell, so the format alone must stop them.
    const QString payloads[] = {
        "",
        category + "#" + guid + "#picture",
        category + "#" + guid + "#picture#2#2",
        "matrix#" + guid + "#picture#2",
        category + "#" + guid + "#picture#-1",
        category + "#" + guid + "#picture#second",
    };
    site().clearJournal();
    for (const QString& payload : payloads) {
        SCOPED_TRACE(payload.toStdString());
        drop(target, "BackGroundData", payload);
        EXPECT_THAT(monitors(VideoMonitorType::BaseMap), IsEmpty());
        EXPECT_THAT(site().calls(Ortelink::Command::SetBaseMapWnd), IsEmpty());
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(PictureDrops, NumberedWindowsOpenOnlyOverACellOfTheirDevicesKind)
{
    const DevCategoryAndID device = keyOf("OldWall");
    CVideoMonitorBase* target = boundCell(0, 0, device);
    // The target stays bound to OldWall; Matrix is admitted only to supply a category that differs
    // from the cell's.
    const DevCategoryAndID matrix = admit("Matrix");

    // Another kind of device, a missing or extra field: nothing.
    for (const QString& payload : {numberedPayload(matrix, 1), QString::number(static_cast<int>(device.category)),
                                   numberedPayload(device, 1) + "#1", QString("#1")}) {
        drop(target, "VirtualLED", payload);
        drop(target, "BaseMap", payload);
    }
    EXPECT_THAT(monitors(VideoMonitorType::VirtualLED), IsEmpty());
    EXPECT_THAT(monitors(VideoMonitorType::BaseMap), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());

    // The picture comes first, while the device has no LED window to keep above it.
    drop(target, "BaseMap", numberedPayload(device, 1));
    drop(target, "VirtualLED", numberedPayload(device, 1));

    const auto leds = monitors(VideoMonitorType::VirtualLED);
    const auto windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(leds.size(), 1u) << messages().join("\n").toStdString();
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    // Both lie over the whole cell, the picture under the text.
    EXPECT_TRUE(leds[0]->geometry().intersects(target->geometry()));
    EXPECT_TRUE(windows[0]->geometry().intersects(target->geometry()));
    EXPECT_LT(canvas().children().indexOf(windows[0]), canvas().children().indexOf(leds[0]));
}

TEST_F(PictureDrops, NumberedWindowsDroppedWhileOperatingOperateToo)
{
    const DevCategoryAndID device = keyOf("OldWall");
    boundCell(0, 0, device);
    canvas().SetOperateMode(true);
    // The cell is fetched again after the mode switch, so the test does not rely on the earlier
    // widget surviving it.
    CVideoMonitorBase* target = cell(0, 0);
    ASSERT_NE(target, nullptr);

    drop(target, "BaseMap", numberedPayload(device, 1));
    drop(target, "VirtualLED", numberedPayload(device, 1));

    const auto leds = monitors(VideoMonitorType::VirtualLED);
    const auto windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(leds.size(), 1u) << messages().join("\n").toStdString();
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    // Both windows were created after the switch and nothing here sets their mode, so they must
    // take it on when they open.
    EXPECT_TRUE(leds[0]->IsOperateMode());
    EXPECT_TRUE(windows[0]->IsOperateMode());
}

TEST_F(PictureDrops, ARefusedBaseMapWindowIsReported)
{
    const DevCategoryAndID device = keyOf("OldWall");
    CVideoMonitorBase* target = boundCell(0, 0, device);
    site().refuse(Ortelink::Command::SetBaseMapWnd);

    drop(target, "BaseMap", numberedPayload(device, 1));

    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Open the BaseMap window failed."));
    // The text must be longer than the fixed sentence, meaning that some detail follows it.
    EXPECT_GT(lastMessage().size(), QString("Open the BaseMap window failed.").size());
    EXPECT_THAT(monitors(VideoMonitorType::BaseMap), IsEmpty());
}

TEST_F(PictureDrops, APictureShownAlreadyMovesItsOwnWindow)
{
    const DevCategoryAndID matrix = admit("Matrix");
    drop(boundCell(0, 0, matrix, 0), "BackGroundData", picturePayload(matrix, 2));
    ASSERT_EQ(monitors(VideoMonitorType::BaseMap).size(), 1u) << messages().join("\n").toStdString();
    const QRect before = monitors(VideoMonitorType::BaseMap)[0]->geometry();
    // A second output of the same device on another cell, so the device matches and only the
    // position differs.
    CVideoMonitorBase* other = boundCell(1, 1, matrix, 1);
    site().clearJournal();

    drop(other, "BackGroundData", picturePayload(matrix, 2));

    const auto windows = monitors(VideoMonitorType::BaseMap);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NE(windows[0]->geometry(), before);
    EXPECT_EQ(site().state("Matrix").baseMapWindows.size(), 1u);
    EXPECT_EQ(shownPicture("Matrix"), 2u);
    // The picture is shown again in that window, not in another.
    const std::uint32_t windowNo = site().state("Matrix").baseMapWindows.begin()->first;
    const auto shows = site().calls(Ortelink::Command::SetBaseMap);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(shows.empty());
    for (const auto& show : shows)
        EXPECT_EQ(show.channel, windowNo);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PictureDrops, AWindowShownOnAnotherWallMovesOntoTheWallItIsDroppedOn)
{
    // The dialog's answer is prepared before the call that adds the wall. The new wall is index 1
    // in the canvas, cell and monitor lookups below.
    answerWallDialog("Second", 2, 2);
    mainFrame().GetWallTab().OnAddVideoWall();
    settle();
    const DevCategoryAndID device = keyOf("OldWall");
    CVideoMonitorBase* first = boundCell(0, 0, device, 0);
    drop(first, "VirtualLED", numberedPayload(device, 1));
    drop(first, "BaseMap", numberedPayload(device, 1));
    ASSERT_EQ(monitors(VideoMonitorType::VirtualLED).size(), 1u) << messages().join("\n").toStdString();
    ASSERT_EQ(monitors(VideoMonitorType::BaseMap).size(), 1u) << messages().join("\n").toStdString();
    // The tab widget is found by its Qt object name, so this string has to match the name set on
    // the widget.
    mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall")->setCurrentIndex(1);
    settle();
    bindCell(1, 1, "OldWall", 2, 1);
    CVideoMonitorBase* target = cell(1, 1, 1);
    ASSERT_NE(target, nullptr);

    for (const auto kind : {VideoMonitorType::VirtualLED, VideoMonitorType::BaseMap}) {
        SCOPED_TRACE(kind == VideoMonitorType::VirtualLED ? "a virtual LED" : "a base map");
        drop(target, kind == VideoMonitorType::VirtualLED ? "VirtualLED" : "BaseMap", numberedPayload(device, 1));

        // The first wall must lose the window, which tells a move from a second copy.
        EXPECT_THAT(monitors(kind, 0), IsEmpty());
        const auto windows = monitors(kind, 1);
        ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
        CVideoMonitorBase* window = windows[0];
        EXPECT_EQ(window->parentWidget(), &canvas(1));
        EXPECT_TRUE(window->geometry().intersects(target->geometry()))
            << "it lies at " << window->x() << "," << window->y();

        // Dragged, it moves, and where the device now has it is where the page shows it.
        const QPoint before = window->pos();
        // Drags up and left by the window's own size, so a 100 by 80 window is asked to move by
        // (-100, -80). Starting from row 1, column 1 leaves room in that direction.
        dragBy(window, window->rect().center(), -QPoint(window->width(), window->height()));
        EXPECT_NE(window->pos(), before) << messages().join("\n").toStdString();
        const QRect dragged = window->geometry();
        canvas(1).UpdateFloatingWindowRects();
        // The device keeps its windows in steps of 16 of its units, which are a few pixels on this canvas.
        constexpr int DeviceStepPixels = 5;
        // manhattanLength adds both axes, so the limit is 10 pixels in total: 5 across and 5 down
        // passes, 6 and 5 does not.
        EXPECT_LE((window->geometry().topLeft() - dragged.topLeft()).manhattanLength(), 2 * DeviceStepPixels);
    }
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(PictureDrops, APictureTheDeviceRefusesToShowTakesItsNewWindowBackAndCanBeDroppedAgain)
{
    for (const char* name : {"Matrix", "OldWall"}) {
        SCOPED_TRACE(name);
        const DevCategoryAndID device = std::string(name) == "Matrix" ? admit(name) : keyOf(name);
        CVideoMonitorBase* target = boundCell(0, 0, device);
        // Showing the picture is refused, not opening the window, so the drop fails halfway and
        // the window already opened has to be undone.
        site().refuse(Ortelink::Command::SetBaseMap);

        drop(target, "BackGroundData", picturePayload(device, 2));

        EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to show basemap!"));
        EXPECT_THAT(monitors(VideoMonitorType::BaseMap), IsEmpty());
        // The device may keep an entry for a closed window, so the enabled flag is tested and not
        // the size of the map.
        EXPECT_TRUE(std::ranges::none_of(site().state(name).baseMapWindows,
                                         [](const auto& window) { return window.second.enabled != 0; }));

        site().behave();
        clearMessages();
        drop(target, "BackGroundData", picturePayload(device, 2));

        EXPECT_EQ(monitors(VideoMonitorType::BaseMap).size(), 1u) << messages().join("\n").toStdString();
        // shownPicture counts entries whether enabled or not, so the retry must also leave just
        // one window entry on the device.
        EXPECT_EQ(shownPicture(name), 2u);
        // Closing the windows leaves the canvas empty for the next device, whose checks count
        // base-map windows without regard to their owner.
        for (CVideoMonitorBase* window : monitors(VideoMonitorType::BaseMap))
            CVideoWallCenter::Instance()->CloseMonitor(window->GetVideoMonitorID());
    }
}

/*
 * Drives the monitor widgets of a 2 by 2 wall through the wall centre, the way the program creates
 * and binds them. Tests change the monitor data and then look at the widget, which follows through
 * update notes, or they send hover and drag events and watch the signals the widget emits. A
 * second group checks lifetime: widgets are reference counted, registered in a widget centre and
 * also children of a canvas, and each way of letting one go must leave the others consistent.
 * Several results arrive only through the event loop, so those are waited for.
 */
#include "Vistrel/Action.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "tests/Vorlane/ui/VideoWallScene/CentreTest.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>

using namespace Vorlane;
using Menu = Vorlane::CVideoMonitorMenuMgr;

namespace {

// Positions below are worked out from this size, such as the top of the tool bar at 136 - 26 =
// 110.
constexpr QSize Cell{240, 136};

class MonitorWidget : public CentreTest {
protected:
    void SetUp() override
    {
        CentreTest::SetUp();
        m_wallID = makeWall(2, 2, Cell);
        // Shown because some tests ask isVisible, which is false for a child as long as its
        // parents are not shown.
        canvas()->show();
    }

    int wallID() const { return m_wallID; }
    // The raw pointer keeps nothing alive. Tests that let a monitor go wrap it in a QPointer or
    // hold a CRefPtr instead.
    CVideoMonitorBase* widgetOf(const VideoMonitorID& id) { return widgets().GetVideoMonitor(id).get(); }
    CVideoMonitorBase* cellWidget(int row, int column) { return widgetOf(cellAt(wallID(), row, column)); }

    void changeState(const VideoMonitorID& id, const std::function<void(MonitorStateStruct&)>& change)
    {
        const auto data = monitors().GetMonitorData(id);
        ASSERT_TRUE(data);
        // Works on a copy and writes it back as a whole, so the data sees one change however many
        // fields the callback touches. Callers look at the widget directly afterwards and rely on
        // settle() for that.
        MonitorStateStruct state = data->GetMonitorState();
        change(state);
        data->SetMonitorState(state);
        settle();
    }

    QStringList windowTexts(CVideoMonitorBase* monitor)
    {
        QStringList texts;
        // A monitor keeps windows it no longer needs and merely hides them, so the count alone
        // does not tell what is displayed. isHidden looks at the window's own flag, whatever the
        // state of its parents.
        for (int i = 0; i < monitor->GetSubAreaCount(); ++i)
            if (!monitor->GetSubArea(i)->isHidden())
                texts.append(monitor->GetSubArea(i)->GetText());
        return texts;
    }

    static bool offers(CVideoMonitorBase* monitor, Menu::MenuActionType type)
    {
        // The action must exist in the menu; a type without one would give a null pointer here.
        return monitor->GetMenuMgr()->GetAction(type)->isVisible();
    }

    /// Drags into the monitor and drops there, as the toolkit does. Whether the drop was taken.
    static bool dragAndDrop(CVideoMonitorBase* monitor, const std::function<void(QMimeData&)>& fill, QPoint at)
    {
        // May live on the stack, because sendEvent delivers each event before it returns.
        QMimeData mime;
        fill(mime);
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(monitor, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(monitor, &move);
        // The drop also ends the drag, which the toolkit would otherwise keep aimed at the monitor.
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(monitor, &drop);
        return drop.isAccepted();
    }

private:
    int m_wallID = 0;
};

TEST_F(MonitorWidget, ShowsItsDataDividedAndNamedAndStartsAfreshWhenCleared)
{
    const VideoMonitorID id = bind(wallID(), 0, 0, "Plain", 1, DivideModeType::Four);
    CVideoMonitorBase* monitor = widgetOf(id);
    // The division reaches the widget some time after the binding, so the test waits for four
    // windows before reading them.
    ASSERT_TRUE(waitUntil([&] { return windowTexts(monitor).size() == 4; }));
    const QString name = QString::fromStdString(stateOf(id).name);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(windowTexts(monitor), QStringList({name, name, name, name}));
    EXPECT_EQ(monitor->GetAreaDevType(), VMAreaDevType::DecoderOutput);
    EXPECT_EQ(monitor->GetSubArea(3)->GetState().areaType, VMAreaDevType::DecoderOutput);

    // Only the window with the changed index, the third, is asked whether it lost its channel.
    changeState(id, [](auto& state) { state.windowStates[2] = SubWndState::NoChannel; });
    EXPECT_FALSE(monitor->GetSubArea(2)->GetState().hasChannel);

    monitors().GetMonitorData(id)->ResetMonitorState();
    // After the reset a single window with empty text is left showing. The other three are hidden,
    // yet they too have taken the type None, as window 3 shows below.
    ASSERT_TRUE(waitUntil([&] { return windowTexts(monitor) == QStringList({""}); }));
    EXPECT_EQ(monitor->GetAreaDevType(), VMAreaDevType::None);
    EXPECT_EQ(monitor->GetSubArea(3)->GetState().areaType, VMAreaDevType::None);
    EXPECT_EQ(monitor->GetSubAreaCount(), 4) << "windows stay, hidden by the layout";
}

TEST_F(MonitorWidget, NoteOfRemovedDataChangesNothing)
{
    const VideoMonitorID id = bind(wallID(), 0, 1, "Plain");
    // Holds a reference of its own, so the widget is sure to outlive the removal of its data.
    Fundal::CRefPtr<CVideoMonitorBase> monitor = widgets().GetVideoMonitor(id);
    const QString name = monitor->GetMonitorName();
    ASSERT_FALSE(name.isEmpty());
    monitors().RemoveMonitorData(id);

    // Passed in by hand, as a late note would arrive. With no data to read, the widget has to keep
    // its old name and type instead of blanking them or reading through a null pointer.
    monitor->OnUpdateState(0, VMUpdateFlag::Cleared);
    monitor->OnUpdateState(0, VMUpdateFlag::Name | VMUpdateFlag::AreaType);
    EXPECT_EQ(monitor->GetMonitorName(), name);
    EXPECT_EQ(monitor->GetAreaDevType(), VMAreaDevType::DecoderOutput);
}

TEST_F(MonitorWidget, ShowsAndHidesByTheShownFlag)
{
    const VideoMonitorID id = cellAt(wallID(), 1, 1);
    CVideoMonitorBase* monitor = widgetOf(id);
    // Hides first and shows afterwards, so both directions are real changes.
    for (bool shown : {false, true}) {
        changeState(id, [shown](auto& state) { state.shown = shown; });
        monitor->OnUpdateState(0, VMUpdateFlag::Visibility);
        EXPECT_EQ(monitor->isHidden(), !shown);
    }
}

TEST_F(MonitorWidget, DivisionThatDoesNotExistMakesNoWindows)
{
    CVideoMonitorBase* monitor = cellWidget(1, 0);
    const int before = monitor->GetSubAreaCount();
    // Two is not one of the divisions, so the call leaves the windows alone, both in number and in
    // being shown.
    monitor->SetDivideMode(2);
    EXPECT_EQ(monitor->GetSubAreaCount(), before);
    EXPECT_FALSE(monitor->GetSubArea(0)->isHidden());
}

TEST_F(MonitorWidget, MarksOnlyTheOuterEdgesOfItsWindows)
{
    const VideoMonitorID id = bind(wallID(), 0, 0, "Plain", 1, DivideModeType::Four);
    CVideoMonitorBase* monitor = widgetOf(id);
    // The bottom edge is left out on purpose. Windows are numbered row by row, so 0 touches left
    // and top, and 1 touches top and right. Window 2 touches left and bottom but gets only left,
    // since a window is given an edge only if it lies on it and the monitor's mask has it.
    monitor->SetBorderMask(SubAreaState::LeftEdge | SubAreaState::TopEdge | SubAreaState::RightEdge);
    EXPECT_EQ(monitor->GetSubArea(0)->GetState().borderMask, SubAreaState::LeftEdge | SubAreaState::TopEdge);
    EXPECT_EQ(monitor->GetSubArea(1)->GetState().borderMask, SubAreaState::TopEdge | SubAreaState::RightEdge);
    EXPECT_EQ(monitor->GetSubArea(2)->GetState().borderMask, SubAreaState::LeftEdge);
    EXPECT_EQ(monitor->GetSubArea(3)->GetState().borderMask, SubAreaState::RightEdge);
    monitor->ClearBorderMasks();
    EXPECT_EQ(monitor->GetSubArea(1)->GetState().borderMask, 0u);
}

TEST_F(MonitorWidget, DragSelectsTheWindowUnderItOnlyForPayloadsItTakes)
{
    const VideoMonitorID id = bind(wallID(), 0, 0, "Plain", 1, DivideModeType::Four);
    CVideoMonitorBase* monitor = widgetOf(id);
    const QSignalSpy clicks(monitor, &CVideoMonitorBase::SignalMonitorAreaClick);
    // (180, 102) for a cell of 240 by 136, which lies in window 3, the lower right of four.
    const QPoint lowerRight(Cell.width() * 3 / 4, Cell.height() * 3 / 4);

    const struct {
        const char* property;
        QString payload;
        bool selects;
    } cases[] = {
        {"GroupStream", "1#2", true},
        {"BackGroundData", "1#{some-guid}", true},
        {"BackGroundData", QString("4#%1").arg(QString::fromStdString(keyOf("Plain").id)), false},  // no ability
        {"BackGroundData", "4", false},                                                             // too short
        {"BackGroundData", "matrix#{some-guid}", false},
        {"Unknown", "1", false},
    };
    for (const auto& c : cases) {
        // A new spy for each case keeps the count at one or zero instead of adding up over the
        // table.
        QSignalSpy caseClicks(monitor, &CVideoMonitorBase::SignalMonitorAreaClick);
        dragAndDrop(
            monitor, [&](QMimeData& mime) { mime.setProperty(c.property, c.payload); }, lowerRight);
        ASSERT_EQ(caseClicks.size(), c.selects ? 1 : 0) << c.property << " " << c.payload.toStdString();
        if (c.selects) {
            // The second argument of the signal is the window under the pointer; the third is a
            // flag that is false for a selection made by dragging.
            EXPECT_EQ(caseClicks[0][1].toInt(), 3);
            EXPECT_FALSE(caseClicks[0][2].toBool());
        }
    }

    // Undivided again, the hidden windows keep their places but take no drag.
    changeState(id, [](auto& state) { state.normal.division = DivideModeType::One; });
    // Waits until window 0 has grown over the point, which shows that the new layout is in place.
    ASSERT_TRUE(waitUntil([&] { return monitor->GetSubArea(0)->geometry().contains(lowerRight); }));
    // Window 3 is hidden but its old geometry still contains the point. A search by geometry alone
    // could therefore pick it, and the drag has to end at window 0.
    ASSERT_TRUE(monitor->GetSubArea(3)->geometry().contains(lowerRight));
    QSignalSpy undivided(monitor, &CVideoMonitorBase::SignalMonitorAreaClick);
    dragAndDrop(
        monitor, [](QMimeData& mime) { mime.setProperty("GroupStream", "1#2"); }, lowerRight);
    ASSERT_EQ(undivided.size(), 1);
    EXPECT_EQ(undivided[0][1].toInt(), 0);
}

TEST_F(MonitorWidget, DropTellsItsPayloadOnlyWhenWellFormedAndFromThisProgram)
{
    CVideoMonitorBase* monitor = cellWidget(0, 0);
    const QSignalSpy outputs(monitor, &CVideoMonitorBase::SignalDecoderOutputMonitorDrop);
    const QSignalSpy streams(monitor, &CVideoMonitorBase::SignalThirdStreamMonitorDrop);
    const auto drop = [&](const std::function<void(QMimeData&)>& fill) { return dragAndDrop(monitor, fill, {10, 10}); };

    // Another program's drag can only carry formats.
    drop([](QMimeData& mime) { mime.setData("DecoderOutput", "{guid},{output},1"); });
    EXPECT_TRUE(outputs.isEmpty());

    EXPECT_TRUE(drop([](QMimeData& mime) { mime.setProperty("DecoderOutput", "{guid},{output},1"); }));
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_EQ(outputs[0][0].toString(), "{guid},{output},1");

    drop([](QMimeData& mime) { mime.setProperty("ThirdDev", "12"); });  // no stream
    EXPECT_TRUE(streams.isEmpty());
    // Both properties are needed; their texts "12" and "3" arrive in the signal as numbers.
    drop([](QMimeData& mime) {
        mime.setProperty("ThirdDev", "12");
        mime.setProperty("DevCamera", "3");
    });
    ASSERT_EQ(streams.size(), 1);
    EXPECT_EQ(streams[0][0].toInt(), 12);
    EXPECT_EQ(streams[0][1].toInt(), 3);
}

TEST_F(MonitorWidget, CloseButtonMayLetTheMonitorGo)
{
    const VideoMonitorID id = bind(wallID(), 1, 1, "Plain");
    QPointer<CVideoMonitorBase> monitor = widgetOf(id);
    // The handler removes the monitor while that monitor is still emitting the signal, in the
    // middle of its own button's click.
    QObject::connect(monitor, &CVideoMonitorBase::SignalMonitorCloseBtnClick,
                     [](const VideoMonitorID& closed) { centre().RemoveMonitor(closed); });

    monitor->SetOperateMode(false);
    // The button is created on the first hover outside operate mode, so without this event the
    // search below would find nothing.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(monitor, &enter);
    auto* close = monitor->findChild<QPushButton*>("m_pBtnClose");
    ASSERT_TRUE(close);
    close->click();
    // The registration goes and the widget hides immediately, but the object is destroyed later.
    // Deleting it inside the handler would let the click return into freed objects.
    EXPECT_FALSE(widgets().GetVideoMonitor(id));
    EXPECT_TRUE(monitor->isHidden()) << "gone from the canvas at once";
    EXPECT_TRUE(waitUntil([&] { return monitor.isNull(); }));
}

TEST_F(MonitorWidget, DataOfAMonitorLetGoWithoutUnbindingNoLongerCallsIt)
{
    const VideoMonitorID id = bind(wallID(), 1, 0, "Plain");
    QPointer<CVideoMonitorBase> monitor = widgetOf(id);
    // Lets only the widget go; the data remains and can still be changed and read below.
    widgets().RemoveVideoMonitor(id);
    ASSERT_TRUE(waitUntil([&] { return monitor.isNull(); }));

    // Sends a note to whoever still listens. The destroyed widget must have signed off, or this
    // would call into freed memory.
    changeState(id, [](auto& state) { state.SetName("renamed"); });
    EXPECT_EQ(stateOf(id).name, "renamed");
}

TEST_F(MonitorWidget, MonitorTakenUpAgainAfterItWasLetGoGoesWithItsLastHolder)
{
    const VideoMonitorID id = bind(wallID(), 1, 1, "Plain");
    QPointer<CVideoMonitorBase> monitor = widgetOf(id);
    widgets().RemoveVideoMonitor(id);
    // Takes a new reference after the widget centre has dropped its own, while the object still
    // exists. The unique_ptr lets the test choose when that reference ends.
    auto held = std::make_unique<Fundal::CRefPtr<CVideoMonitorBase>>(monitor.data());
    // Gives a deletion that was already under way the chance to run while the reference is held.
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(monitor.isNull()) << "kept while somebody holds it";

    held.reset();
    EXPECT_TRUE(waitUntil([&] { return monitor.isNull(); }));
}

TEST_F(MonitorWidget, MonitorsDeletedWithTheirCanvasAreForgotten)
{
    const VideoMonitorID id = bind(wallID(), 0, 1, "Plain");
    auto otherCanvas = std::make_unique<QWidget>();
    QPointer<CVideoMonitorBase> monitor = widgetOf(id);
    // Moved to another parent so that Qt destroys the monitor together with that canvas, without
    // regard to the reference count.
    monitor->setParent(otherCanvas.get());
    widgets().SetSelection({id}, 0);

    otherCanvas.reset();
    EXPECT_TRUE(monitor.isNull());
    EXPECT_FALSE(widgets().GetVideoMonitor(id));
    // The selection named this monitor, so it has to be cleared as well as the registration.
    EXPECT_FALSE(widgets().GetCurrent().monitor);
    // No check follows; the change only has to pass without reaching the deleted widget.
    changeState(id, [](auto& state) { state.SetName("renamed"); });
}

TEST_F(MonitorWidget, OffersCloseButtonAndToolBarOnHoverByModeAndKind)
{
    const VideoMonitorID id = bind(wallID(), 0, 1, "Plain");
    CVideoMonitorBase* monitor = widgetOf(id);
    const auto hover = [&] {
        QEvent enter(QEvent::Enter);
        // The event goes to the window and not to the monitor, since the pointer is over the
        // child; the monitor has to react to it all the same.
        QCoreApplication::sendEvent(monitor->GetSubArea(0), &enter);
    };
    const auto leave = [&] {
        // The mouse leaves for a point beside the monitor, wherever an earlier test left it.
        QCursor::setPos(monitor->mapToGlobal(QPoint(-1, -1)));
        QEvent left(QEvent::Leave);
        QCoreApplication::sendEvent(monitor->GetSubArea(0), &left);
    };

    monitor->SetOperateMode(true);
    hover();
    EXPECT_EQ(monitor->findChild<QPushButton*>("m_pBtnClose"), nullptr) << "made only when first offered";

    monitor->SetOperateMode(false);
    hover();
    auto* close = monitor->findChild<QPushButton*>("m_pBtnClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    // The bar may not have been created yet, so either a missing or a hidden one is right.
    EXPECT_FALSE(monitor->GetToolBar() && monitor->GetToolBar()->isVisible());
    // With the close button offered, the window carries a right margin of 18.
    EXPECT_EQ(monitor->GetSubArea(0)->GetState().rightMargin, 18);
    leave();
    EXPECT_FALSE(close->isVisible());

    monitor->SetOperateMode(true);
    hover();
    EXPECT_FALSE(close->isVisible());
    ASSERT_TRUE(monitor->GetToolBar());
    EXPECT_TRUE(monitor->GetToolBar()->isVisible());
    // The bar spans the full width of the cell and takes its lowest 26 pixels, starting at y =
    // 110.
    EXPECT_EQ(monitor->GetToolBar()->geometry(), QRect(0, Cell.height() - 26, Cell.width(), 26));

    // Outputs that show video only in roam windows over them have no bar.
    const VideoMonitorID wall = bind(wallID(), 1, 0, "OldWall");
    EXPECT_EQ(widgetOf(wall)->GetToolBar(), nullptr);
}

TEST_F(MonitorWidget, ToolBarPressMakesItsMonitorTheTarget)
{
    const VideoMonitorID first = bind(wallID(), 0, 0, "Plain");
    const VideoMonitorID second = bind(wallID(), 0, 1, "Plain");
    widgets().SetSelection({first}, 0);

    // Calls the slot directly, as a press on the bar would. It has to move the selection from the
    // first monitor before the button's action runs, or the action would strike the wrong one.
    widgetOf(second)->OnToolBarBtnPressed();
    EXPECT_EQ(widgets().GetCurrent().monitor.get(), widgetOf(second));
    EXPECT_TRUE(widgetOf(second)->GetSubArea(0)->GetState().selected);
    EXPECT_FALSE(widgetOf(first)->GetSubArea(0)->GetState().selected);

    widgets().SetSelection({second}, 0);
    // With the monitor selected already, a press must leave the current target as it is.
    const auto before = widgets().GetCurrentID();
    widgetOf(second)->OnToolBarBtnPressed();
    EXPECT_EQ(widgets().GetCurrentID(), before);
}

TEST_F(MonitorWidget, CountsAndFindsItsWindowsThatPlayLocally)
{
    const VideoMonitorID id = bind(wallID(), 0, 0, "Plain", 1, DivideModeType::Four);
    CVideoMonitorBase* monitor = widgetOf(id);
    monitor->SetOperateMode(true);
    monitor->SetSubAreaLocalPlay(1, true);
    monitor->SetSubAreaLocalPlay(3, true);
    // An index beyond the four windows is ignored, so the count stays at two.
    monitor->SetSubAreaLocalPlay(9, true);  // no such window
    ASSERT_EQ(monitor->CountLocalPlayingWindows(), 2);
    EXPECT_TRUE(monitor->IsSubAreaLocalPlaying(3));
    EXPECT_FALSE(monitor->IsSubAreaLocalPlaying(0));

    CWallVideoPlayWnd* player = monitor->GetSubArea(3)->GetPlayWnd();
    EXPECT_EQ(player->GetToolBar(), monitor->GetToolBar()) << "the bar goes with it into full screen";
    EXPECT_EQ(player->GetToolBarParent(), monitor);
    player->SetCameraID(42);

    // Window 1 also plays, but only the player of window 3 was given camera 42.
    EXPECT_EQ(monitor->FindLocalPlayWindowsOfCamera(42), std::vector<int>{3});
    EXPECT_TRUE(monitor->FindLocalPlayWindowsOfCamera(7).empty());

    monitor->SetSubAreaLocalPlay(1, false);
    EXPECT_EQ(monitor->CountLocalPlayingWindows(), 1);
}

TEST_F(MonitorWidget, CellMenuFollowsModeAndOutput)
{
    const VideoMonitorID plain = bind(wallID(), 0, 0, "Plain");
    CVideoMonitorBase* cell = widgetOf(plain);
    cell->SetOperateMode(true);
    EXPECT_TRUE(offers(cell, Menu::StartDecode) && offers(cell, Menu::GotoPlayback));
    EXPECT_FALSE(offers(cell, Menu::OutputConfig));
    cell->SetOperateMode(false);
    EXPECT_TRUE(offers(cell, Menu::OutputConfig));
    EXPECT_FALSE(offers(cell, Menu::StartDecode));

    const VideoMonitorID matrixLike = bind(wallID(), 0, 1, "OldWall");
    CVideoMonitorBase* wallCell = widgetOf(matrixLike);
    wallCell->SetOperateMode(true);
    // Walks through every value between the two ends of the enumeration; values for which the menu
    // has no action return null and are passed over.
    for (int type = Menu::StartDecode; type <= Menu::BackGroundControl; ++type) {
        if (auto* action = wallCell->GetMenuMgr()->GetAction(Menu::MenuActionType(type))) {
            EXPECT_FALSE(action->isVisible()) << type;
        }
    }
    // Configuration stays possible for such an output, although operate mode offers none of the
    // actions in the loop.
    wallCell->SetOperateMode(false);
    EXPECT_TRUE(offers(wallCell, Menu::OutputConfig));
}

}  // namespace

#include "Corvina/ui/StreamPlayToolBar.h"

#include "Corvina/ui/LiveViewMenuMgr.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Vistrel/Action.h"
#include "tests/support/Fixture.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gmock/gmock.h>

#include <algorithm>

namespace {

using Type = CLiveViewMenuMgr::LiveViewActionType;
using Playback = Corvina::CPlaybackMenuManager::PlaybackActionType;

/// A live window with its menu and, under it, the tool bar.
class StreamToolBar : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
        menu->InitMenu(
            {Type::StopPreview, Type::Snapshot, Type::OtherSnapshot, Type::StartRecording, Type::FullScreen});
    }

    CStreamPlayToolBar& makeBar(Corvina::CPlaybackMenuManager* playback = nullptr)
    {
        bar = new CStreamPlayToolBar(menu, playback, &window);
        bar->setGeometry(0, 274, 400, 26);
        bar->show();
        return *bar;
    }

    /// The texts of the buttons that the bar shows, from left to right.
    QStringList shownButtons() const
    {
        QList<QToolButton*> buttons;
        for (QToolButton* button : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->defaultAction() && button->isVisibleTo(bar))
                buttons.append(button);
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList texts;
        for (const QToolButton* button : buttons)
            texts.append(button->defaultAction()->text());
        return texts;
    }

    QToolButton* buttonOf(QAction* action) const
    {
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                return button;
        return nullptr;
    }

    QWidget window;
    CLiveViewMenuMgr* menu = new CLiveViewMenuMgr(&window);
    CStreamPlayToolBar* bar = nullptr;
};

TEST_F(StreamToolBar, MakesTheButtonsOfTheMenusActionsThatItsArrangementShows)
{
    makeBar().UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Snapshot", "Start Recording"));
    QToolButton* record = buttonOf(menu->GetAction(Type::StartRecording));
    EXPECT_EQ(record->x() + record->width(), bar->width()) << "on the right";
    EXPECT_EQ(record->size(), QSize(25, 25));

    ToolbarStruct config;
    config.visible[CStreamPlayToolBar::PreviewButton] = true;
    bar->SetToolbarStruct(config);
    bar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Stop Preview", "Snapshot", "Start Recording"));

    // The host's record may name kinds that no live place takes: those places stay empty.
    config.buttonIds[0] = -1;
    config.buttonIds[1] = CStreamPlayToolBar::DownloadButton;
    bar->SetToolbarStruct(config);
    bar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Start Recording"));
}

TEST_F(StreamToolBar, ButtonsFollowTheirActionsAndTriggerThem)
{
    makeBar().UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    QSignalSpy triggered(menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered);
    QStringList order;
    QObject::connect(bar, &CStreamPlayToolBar::SignalToolButtonPressed, [&] { order.append("pressed"); });
    QObject::connect(menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, [&] { order.append("triggered"); });

    QToolButton* record = buttonOf(menu->GetAction(Type::StartRecording));
    EXPECT_FALSE(record->isEnabled()) << "the action starts disabled";
    menu->SetActionEnabled(Type::StartRecording, true);
    EXPECT_TRUE(record->isEnabled());
    QTest::mouseClick(record, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"pressed", "triggered"}));
    EXPECT_EQ(triggered.last().at(0).value<Type>(), Type::StartRecording);

    menu->SetRecordState(true);
    EXPECT_EQ(record->text(), "Stop Recording");
    menu->SetActionVisible(Type::StartRecording, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Snapshot"));
    menu->SetActionVisible(Type::StartRecording, true);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Snapshot", "Stop Recording"));
}

TEST_F(StreamToolBar, ANewArrangementLetsGoOfTheButtonsItDeletes)
{
    makeBar().UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    Vistrel::CAction* snapshot = menu->GetAction(Type::Snapshot);
    QPointer<QToolButton> old = buttonOf(snapshot);
    ASSERT_TRUE(old);

    ToolbarStruct config;
    config.visible[CStreamPlayToolBar::SnapshotButton] = false;
    bar->SetToolbarStruct(config);
    EXPECT_NE(old->defaultAction(), snapshot) << "unlinked at once";
    EXPECT_TRUE(old->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());

    // The action still changes, and nothing of the old button is touched.
    snapshot->setVisible(false);
    snapshot->setVisible(true);
    snapshot->setIcon(QIcon());
    bar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Start Recording"));
    EXPECT_TRUE(snapshot->isVisible()) << "the menu keeps offering it";

    bar->SetToolbarStruct(ToolbarStruct());
    bar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Snapshot", "Start Recording"));
    menu->SetActionVisible(Type::Snapshot, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Start Recording")) << "the new button follows the action";
}

TEST_F(StreamToolBar, PlaybackButtonOpensTheRelayMenuJustBelowItself)
{
    menu = new CLiveViewMenuMgr(&window);
    menu->InitMenu({Type::Playback, Type::ManualThermometry});
    makeBar().SetThermometryVisible(true);
    bar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Playback", "Manual Thermometry"));

    QToolButton* playback = buttonOf(menu->GetAction(Type::Playback));
    QPoint shownAt;
    QMenu* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown) {
            shownAt = shown->pos();
            shown->close();
        }
    });
    QTest::mouseClick(playback, Qt::LeftButton);
    EXPECT_EQ(shown, menu->GetPlaybackRelayMenu());
    EXPECT_EQ(shownAt, playback->mapToGlobal(QPoint(0, playback->height() + 1)));
}

TEST_F(StreamToolBar, DoorButtonsShowOnlyWhenSwitchedOn)
{
    menu = new CLiveViewMenuMgr(&window);
    menu->InitMenu({Type::UnlockDoor, Type::LockMenu, Type::DoorAction});
    makeBar().SetLockButtonsVisible(true);
    bar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Lock1", "Lock2"));

    bar->SetDoorButtonsVisible(true);
    bar->SetUnlockDoorVisible(true);
    bar->SetLockButtonsVisible(false);
    EXPECT_THAT(shownButtons(), testing::UnorderedElementsAre("Unlock Door", "Open Door", "Close Door", "Remain Open",
                                                              "Remain Closed"));
}

TEST_F(StreamToolBar, PlaybackSetOffersReversePlayOnlyWhereAllowed)
{
    Corvina::CPlaybackMenuManager playback(&window);
    QList<Playback> all;
    for (std::uint32_t type = Playback::ReversePlay; type <= Playback::Preview; ++type)
        all.append(static_cast<Playback>(type));
    playback.AddActions(all);
    makeBar(&playback);

    bar->UpdateButtons(CStreamPlayToolBar::PlaybackMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Sequence Play", "Pause", "Stop", "Slow", "Fast",
                                                     "Play Single Frame", "Snapshot", "Start Recording", "Preview"));
    EXPECT_FALSE(playback.IsActionVisible(Playback::ReversePlay));

    bar->UpdateButtons(CStreamPlayToolBar::PlaybackMode, true);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Reverse Play", "Sequence Play", "Pause", "Stop", "Slow", "Fast",
                                                     "Play Single Frame", "Reverse Single Frame", "Snapshot",
                                                     "Start Recording", "Preview"));
    bar->SetRecordButtonVisible(false);
    EXPECT_FALSE(shownButtons().contains("Start Recording"));

    bar->UpdateButtons(CStreamPlayToolBar::LiveMode, false);
    EXPECT_THAT(shownButtons(), testing::ElementsAre("Snapshot", "Start Recording"));
    EXPECT_FALSE(playback.IsActionVisible(Playback::Pause)) << "the other set's actions are hidden";
}

}  // namespace

/*
 * Checks the context menu of a video monitor: which actions it offers, what it sends when one is
 * chosen, and how its state setters change text, icon and check marks. ShowActions decides what is
 * visible, the setters adjust single actions, and a choice leaves through SignalActionTriggered as
 * an action type with a number. The actions need not exist when these calls arrive, so the last
 * test runs the same calls on a menu whose actions were made first and on one where they were not,
 * and expects both to look alike.
 */
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"

#include "Vistrel/Action.h"
#include "tests/support/Fixture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace {

using Vorlane::CVideoMonitorMenuMgr;
using Type = CVideoMonitorMenuMgr::MenuActionType;

// Gives each test a fresh menu on its own widget, with helpers to look at icons and to find out
// whether the menu opens.
class MonitorMenu : public VorlaneTest {
protected:
    Vistrel::CAction* action(Type type) { return menu->GetAction(type); }
    bool sameIcon(Type type, const QString& path)
    {
        const QImage expected = QIcon(path).pixmap(16).toImage();
        // Icons are compared as pixels at size 16, because two icons loaded separately are
        // different objects. A path that yields no image counts as a mismatch; otherwise two
        // missing pictures would pass as equal.
        return !expected.isNull() && action(type)->icon().pixmap(16).toImage() == expected;
    }
    /// Whether a menu pops up, which is then closed at once.
    bool popsUp()
    {
        bool shown = false;
        // Queued before the menu is opened, because PopupMenu may run an event loop of its own and
        // return only after the popup has closed. The timer then fires inside that loop and ends
        // it.
        QTimer::singleShot(0, [&] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = true;
                popup->close();
            }
        });
        menu->PopupMenu(QPoint(10, 10));
        // If PopupMenu returned without running events, the timer is still waiting. It has to fire
        // here, both to give the answer and because it refers to the local variable shown.
        QCoreApplication::processEvents();
        return shown;
    }

    // Declared before the menu, since members are initialised in this order and the menu is handed
    // this widget when it is created.
    QWidget monitor;
    CVideoMonitorMenuMgr* menu = new CVideoMonitorMenuMgr(&monitor);
};

TEST_F(MonitorMenu, OffersExactlyTheListedActionsAndOpensOnlyWithSome)
{
    EXPECT_FALSE(popsUp()) << "nothing offered yet";

    menu->ShowActions({CVideoMonitorMenuMgr::StartDecode, CVideoMonitorMenuMgr::StartCycling,
                       CVideoMonitorMenuMgr::OpenSound, CVideoMonitorMenuMgr::OpenZoom,
                       CVideoMonitorMenuMgr::EnableTessin, CVideoMonitorMenuMgr::Transparency});
    EXPECT_TRUE(popsUp());
    // Only Transparency itself was listed, yet its switch and its levels become visible with it.
    for (Type type : {CVideoMonitorMenuMgr::StartDecode, CVideoMonitorMenuMgr::EnableTransparency,
                      CVideoMonitorMenuMgr::TransparencyLow})
        EXPECT_TRUE(action(type)->isVisible() && action(type)->isEnabled()) << type;
    // These start disabled until the canvas knows the window's state.
    for (Type type : {CVideoMonitorMenuMgr::StartCycling, CVideoMonitorMenuMgr::OpenSound,
                      CVideoMonitorMenuMgr::OpenZoom, CVideoMonitorMenuMgr::EnableTessin})
        EXPECT_TRUE(action(type)->isVisible() && !action(type)->isEnabled()) << type;
    // ShortestDelay belongs to DecodeDelay, which was not listed, so it stays hidden together with
    // its parent.
    for (Type type : {CVideoMonitorMenuMgr::Refresh, CVideoMonitorMenuMgr::DecodeDelay,
                      CVideoMonitorMenuMgr::ShortestDelay, CVideoMonitorMenuMgr::Lock})
        EXPECT_FALSE(action(type)->isVisible()) << type;
    // A number without an action gives null, so code that walks over the type numbers has to check
    // the result.
    EXPECT_EQ(action(static_cast<Type>(8)), nullptr);

    // An empty list replaces the earlier one: what was offered is hidden again and the menu no
    // longer opens.
    menu->ShowActions({});
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::StartDecode)->isVisible());
    EXPECT_FALSE(popsUp());
}

TEST_F(MonitorMenu, SendsEachChoiceWithItsParameter)
{
    menu->ShowActions({CVideoMonitorMenuMgr::StartDecode, CVideoMonitorMenuMgr::ShowLogo,
                       CVideoMonitorMenuMgr::Transparency, CVideoMonitorMenuMgr::DecodeDelay,
                       CVideoMonitorMenuMgr::OpenZoom, CVideoMonitorMenuMgr::SetAlarmWindow});
    QSignalSpy triggered(menu, &CVideoMonitorMenuMgr::SignalActionTriggered);
    // Each row names the action to trigger, the check state it should end in, and the type and
    // number expected in the signal. The levels are sent under their parent's type:
    // TransparencyHigh arrives as Transparency with 7, and Fluency as DecodeDelay with 5. A switch
    // sends 1 for on and 0 for off, while StartDecode and ShowLogo send -1.
    const struct {
        Type chosen;
        bool checked;
        Type sent;
        int param;
    } cases[] = {
        {CVideoMonitorMenuMgr::StartDecode, false, CVideoMonitorMenuMgr::StartDecode, -1},
        {CVideoMonitorMenuMgr::ShowLogo, true, CVideoMonitorMenuMgr::ShowLogo, -1},
        {CVideoMonitorMenuMgr::TransparencyHigh, true, CVideoMonitorMenuMgr::Transparency, 7},
        {CVideoMonitorMenuMgr::TransparencyMiddle, true, CVideoMonitorMenuMgr::Transparency, 4},
        {CVideoMonitorMenuMgr::TransparencyLow, true, CVideoMonitorMenuMgr::Transparency, 1},
        {CVideoMonitorMenuMgr::ShortestDelay, true, CVideoMonitorMenuMgr::DecodeDelay, 1},
        {CVideoMonitorMenuMgr::Fluency, true, CVideoMonitorMenuMgr::DecodeDelay, 5},
        {CVideoMonitorMenuMgr::EnableTransparency, true, CVideoMonitorMenuMgr::EnableTransparency, 1},
        {CVideoMonitorMenuMgr::SetAlarmWindow, false, CVideoMonitorMenuMgr::SetAlarmWindow, 0},
        {CVideoMonitorMenuMgr::OpenZoom, true, CVideoMonitorMenuMgr::OpenZoom, 0},  // not checkable
    };
    for (const auto& c : cases) {
        // Triggering a checkable action flips it, so it is first put in the opposite state.
        // EnableTransparency, for example, is unchecked here, becomes checked by the trigger and
        // sends 1.
        action(c.chosen)->setChecked(!c.checked);
        // Cleared after the preparation, so that only signals caused by the trigger are counted.
        triggered.clear();
        action(c.chosen)->trigger();
        // Stops the test when no signal came, because the next lines read the first entry.
        ASSERT_EQ(triggered.size(), 1) << c.chosen;
        EXPECT_EQ(triggered[0][0].value<Type>(), c.sent) << c.chosen;
        EXPECT_EQ(triggered[0][1].toInt(), c.param) << c.chosen;
    }
}

TEST_F(MonitorMenu, ChecksOneLevelOfTransparencyAndDelay)
{
    // The same number goes to both setters. Transparency takes ranges, with 5 and 8 both meaning
    // high, while the tested delays 1, 3 and 5 match one entry each. An empty optional means that
    // no entry may be checked. The rows share one menu, so going from 8 to 9 also shows that the
    // earlier mark for high is taken away.
    const struct {
        int level;
        std::optional<Type> transparency;
        std::optional<Type> delay;
    } cases[] = {
        {0, std::nullopt, std::nullopt},
        {1, CVideoMonitorMenuMgr::TransparencyLow, CVideoMonitorMenuMgr::ShortestDelay},
        {3, CVideoMonitorMenuMgr::TransparencyMiddle, CVideoMonitorMenuMgr::Balance},
        {5, CVideoMonitorMenuMgr::TransparencyHigh, CVideoMonitorMenuMgr::Fluency},
        {8, CVideoMonitorMenuMgr::TransparencyHigh, std::nullopt},
        {9, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        menu->SetTransparencyLevel(c.level);
        menu->SetDecodeDelay(c.level);
        // An empty optional compares unequal to any type, so in those rows each entry is expected
        // to be unchecked.
        for (Type type : {CVideoMonitorMenuMgr::TransparencyHigh, CVideoMonitorMenuMgr::TransparencyMiddle,
                          CVideoMonitorMenuMgr::TransparencyLow})
            EXPECT_EQ(action(type)->isChecked(), type == c.transparency) << c.level << " " << type;
        // Counts through the numeric values from ShortestDelay to Fluency, so the delay entries
        // must stay next to each other in the enumeration.
        for (int type = CVideoMonitorMenuMgr::ShortestDelay; type <= CVideoMonitorMenuMgr::Fluency; ++type)
            EXPECT_EQ(action(Type(type))->isChecked(), type == c.delay) << c.level << " " << type;
    }
}

TEST_F(MonitorMenu, TransparencyLevelsFollowItsSwitch)
{
    menu->ShowActions({CVideoMonitorMenuMgr::Transparency});
    // Setting the check mark from code must disable and enable the levels too, not only a choice
    // made by the operator.
    menu->SetActionChecked(CVideoMonitorMenuMgr::EnableTransparency, false);
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::TransparencyHigh)->isEnabled());
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::TransparencyLow)->isEnabled());
    menu->SetActionChecked(CVideoMonitorMenuMgr::EnableTransparency, true);
    EXPECT_TRUE(action(CVideoMonitorMenuMgr::TransparencyMiddle)->isEnabled());

    menu->SetActionChecked(CVideoMonitorMenuMgr::StartDecode, true);
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::StartDecode)->isChecked()) << "not checkable";
}

TEST_F(MonitorMenu, StateSettersSwitchTextAndIcon)
{
    const QString toolbar = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/";
    // The first picture differs from the one that SetPictureViewState(false) sets further down, so
    // a fresh action and one switched off do not look the same here.
    ASSERT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartPictureView, toolbar + "PictureView.png"));

    // True stands for the running state, in which the entry offers the way back: a decoding window
    // shows Stop Decode and a locked one Unlock.
    menu->SetDecodeState(true);
    menu->SetLockState(true);
    menu->SetPlaybackState(true);
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartDecode)->text(), "Stop Decode");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartDecode, toolbar + "StopSmall.png"));
    EXPECT_EQ(action(CVideoMonitorMenuMgr::Lock)->text(), "Unlock");
    EXPECT_EQ(action(CVideoMonitorMenuMgr::GotoPlayback)->text(), "Goto Preview");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::GotoPlayback, toolbar + "SwitchCamera.png"));

    menu->SetPictureViewState(false);
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartPictureView)->text(), "Start Picture View");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartPictureView, toolbar + "PlaySmall.png"));

    // Offering an action again starts it in its first state.
    menu->ShowActions({CVideoMonitorMenuMgr::StartDecode});
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartDecode)->text(), "Start Decode");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartDecode, toolbar + "PlaySmall.png"));
}

/// What the operator would see of one action.
struct ActionLook {
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    QString text;
    QImage icon;

    // Compares member by member; QImage compares the picture's contents, so icons from two
    // different menus can be equal.
    bool operator==(const ActionLook&) const = default;
};

// Takes a picture of the menu by type number. A number without an action is kept as an empty
// entry, so positions in two results match and a missing action is compared as well. Asking for
// the actions also brings them into being, so nothing that depends on their absence can be checked
// after this call.
std::vector<std::optional<ActionLook>> looks(CVideoMonitorMenuMgr& menu)
{
    std::vector<std::optional<ActionLook>> all;
    for (int type = CVideoMonitorMenuMgr::StartDecode; type <= CVideoMonitorMenuMgr::BackGroundControl; ++type) {
        const Vistrel::CAction* action = menu.GetAction(static_cast<Type>(type));
        all.push_back(action ? std::optional(ActionLook{action->isVisible(), action->isEnabled(), action->isChecked(),
                                                        action->text(), action->icon().pixmap(16).toImage()})
                             : std::nullopt);
    }
    return all;
}

TEST_F(MonitorMenu, WhatIsAskedBeforeTheActionsAreMadeEndsAsIfTheyHadBeenMadeFirst)
{
    using Menu = CVideoMonitorMenuMgr;
    const struct {
        const char* what;
        // Takes the menu as a parameter, so that exactly the same calls can run on both menus.
        std::function<void(Menu&)> changes;
    } cases[] = {
        {"a roam window's list and states",
         [](Menu& menu) {
             menu.ShowActions({Menu::StartDecode, Menu::StartCycling, Menu::Lock, Menu::MoveToTop, Menu::Refresh});
             menu.SetDecodeState(true);
             menu.SetActionEnabled(Menu::StartCycling, true);
             menu.SetLockState(true);
         }},
        {"nothing, then the sub-menus",
         [](Menu& menu) {
             menu.ShowActions({});
             menu.ShowActions({Menu::Transparency, Menu::DecodeDelay});
             menu.SetActionVisible(Menu::ShortestDelay, false);
             menu.SetActionChecked(Menu::EnableTransparency, true);
             menu.SetTransparencyLevel(5);
             menu.SetDecodeDelay(2);
         }},
        {"states without any list",
         [](Menu& menu) {
             menu.SetActionVisible(Menu::Refresh, false);
             menu.SetActionChecked(Menu::ShowLogo, true);
             menu.SetActionText(Menu::Snapshot, "Picture");
             // There is no action of this number, so the request must have no effect, whether it
             // is handled at once or later.
             menu.SetActionVisible(static_cast<Type>(8), true);
         }},
        {"a state, then another list",
         [](Menu& menu) {
             menu.ShowActions({Menu::Lock});
             menu.SetLockState(true);
             // The new list leaves out Lock, which was changed before and is made visible again
             // afterwards. The order of the calls therefore matters and must be preserved when
             // they are applied late.
             menu.ShowActions({Menu::Refresh, Menu::SetAlarmWindow});
             menu.SetActionVisible(Menu::Lock, true);
         }},
        {"more changes than wait",
         [](Menu& menu) {
             menu.ShowActions({Menu::StartDecode, Menu::OpenSound});
             // Makes 202 calls after the list. The last round has change at 100, which leaves
             // decoding on, as 100 is even, and the sound entry disabled, as 100 is not divisible
             // by 3.
             for (int change = 0; change < 101; ++change) {
                 menu.SetDecodeState(change % 2 == 0);
                 menu.SetActionEnabled(Menu::OpenSound, change % 3 == 0);
             }
         }},
    };
    for (const auto& test : cases) {
        QWidget madeFirst;
        auto* eager = new Menu(&madeFirst);
        // Asking for one action makes the actions exist before the changes are applied to this
        // menu.
        eager->GetAction(Menu::StartDecode);
        test.changes(*eager);

        QWidget madeLast;
        auto* lazy = new Menu(&madeLast);
        test.changes(*lazy);
        // IsOffered is compared before looks is called on the second menu, since looks would make
        // the actions and IsOffered could no longer be seen answering without them.
        for (int type = Menu::StartDecode; type <= Menu::BackGroundControl; ++type) {
            const Vistrel::CAction* action = eager->GetAction(static_cast<Type>(type));
            EXPECT_EQ(lazy->IsOffered(static_cast<Type>(type)), action && action->isVisible()) << test.what << type;
        }
        EXPECT_EQ(looks(*lazy), looks(*eager)) << test.what;
    }
}

}  // namespace

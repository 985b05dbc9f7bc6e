/*
 * Checks the dialog that edits a plan and the one that edits a single action of it, on a simulated
 * screen controller. A test typically puts a plan on the device with store(), opens a dialog on
 * its number, works the widgets, confirms, and reads the result from the simulator with
 * onDevice(). Comparisons are often made over whole structures, so a byte that a dialog drops or
 * invents is noticed. One rule runs through many of the cases: a value that the widgets cannot
 * show goes back as it was read, unless the operator changes that very field.
 */
#include "Fundal/StringUtil.h"
#include "Ortelink/Plan.h"
#include "Quintar/InformationMgr.h"
#include "Vistrel/TableWidget.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/ui/Dialogs/PlanAction.h"
#include "Vorlane/ui/Dialogs/PlanCfg.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"
#include "tests/support/ModalDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <cstring>
#include <functional>

using namespace testing;
using namespace Ortelink;
using Vorlane::CPlanAction;
using Vorlane::CPlanCfg;

namespace {

// Sets five fields and leaves the rest at their defaults. Passing {} for the screen gives the
// enum's zero value, as used for actions that switch scenes. Actions count as present unless a
// test passes 0 for the last argument.
PlanActionCfg action(PlanActionType::Type type, std::uint16_t scene, ScreenType::Type screen, std::uint32_t stay,
                     std::uint8_t enable = 1)
{
    PlanActionCfg cfg;
    cfg.byEnable = enable;
    cfg.byWorkType = type;
    cfg.wSceneNo = scene;
    cfg.byScreenType = screen;
    cfg.dwStayTime = stay;
    return cfg;
}

// Fills the action table from its first entry and leaves the remaining entries at their defaults.
// The copy has no bounds check, so the list must not be longer than the table's 32 entries. The
// write flag is set because a plan saved by the dialog has to match this one byte for byte.
PlanCfg plan(const std::string& name, PlanWorkMode::Type mode, std::initializer_list<PlanActionCfg> actions)
{
    PlanCfg cfg;
    cfg.byValid = 1;
    cfg.byWorkMode = mode;
    cfg.byWriteFlag = 1;
    Fundal::StringUtil::SetFieldText(cfg.sPlanName, name);
    std::ranges::copy(actions, cfg.struAction.begin());
    return cfg;
}

// Compares fields that no widget shows as well, so a dialog that rebuilt the plan and lost one of
// them would be caught.
bool sameBytes(const PlanCfg& a, const PlanCfg& b)
{
    return std::memcmp(&a, &b, sizeof(PlanCfg)) == 0;
}

/// The plans of the site's screen controller, with the scenes "Lobby" (1) and "Yard" (2) that its actions can call.
class PlanDialogs : public DialogTest {
protected:
    // The order counts: admit() yields the key that device() looks up, and the scenes are
    // refreshed only after both have been modified, so that the lists of the action dialog can
    // offer them.
    void SetUp() override
    {
        DialogTest::SetUp();
        m_controller = admit("Controller");
        for (const auto& [number, name] : {std::pair{1u, "Lobby"}, {2u, "Yard"}}) {
            SceneCfg scene;
            scene.enabled = 1;
            scene.sceneNo = static_cast<std::uint8_t>(number);
            Fundal::StringUtil::SetFieldText(scene.name, name);
            ASSERT_TRUE(device().GetSceneData().ModifyScene(number, scene));
        }
        ASSERT_TRUE(device().RefreshScenes());
        ASSERT_TRUE(device().RefreshPlans());
    }

    // Looks the data up again on each call and dereferences it without a check, so the controller
    // must have been admitted first.
    Vorlane::CDisplayDevData& device()
    {
        return *Vorlane::CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_controller);
    }

    /// As another client would have saved it.
    void store(std::uint32_t number, const PlanCfg& cfg)
    {
        // Saving reaches the device, and the refresh brings the module's own copy into line with
        // it; a dialog opened afterwards then starts from the stored plan. A failed assertion ends
        // only this helper.
        ASSERT_TRUE(device().SavePlan(number, cfg));
        ASSERT_TRUE(device().RefreshPlans());
    }

    // Reads the simulator's state and not the module's copy, so it shows what was really written.
    // A number without a plan makes at() throw.
    PlanCfg onDevice(std::uint32_t number) { return site().state("Controller").plans.at(number); }

    static Vistrel::CTableWidget* table(const CPlanCfg& dialog)
    {
        return child<Vistrel::CTableWidget>(&dialog, "m_pPlanWorksTableView");
    }

    // Gives the texts as displayed, from top to bottom. Column 0 is the running number, 1 the kind
    // of work, 2 the scene or screen, and 3 the stay in seconds.
    static QStringList column(const CPlanCfg& dialog, int column)
    {
        QStringList texts;
        for (int row = 0; row < table(dialog)->rowCount(); ++row)
            texts << table(dialog)->GetText(row, column);
        return texts;
    }

    static void click(const QObject& dialog, const char* button) { child<QPushButton>(&dialog, button)->click(); }

    /// Adds an action through the action dialog, as the operator sets it there.
    void addAction(CPlanCfg& dialog, std::function<void(CPlanAction&)> set = {})
    {
        // The handler must be in place before the click, which returns only once the action dialog
        // is closed. It captures the callback by value. Without a callback, the defaults are
        // confirmed: scene 1 for 10 seconds.
        WhenModal<CPlanAction>(dialog, [set](CPlanAction& actionDialog) {
            if (set)
                set(actionDialog);
            actionDialog.GetConfirmBtn()->click();
        });
        click(dialog, "m_pAddBtn");
    }

    static QString lastMessage() { return Quintar::CInformationMgr::Instance()->GetLastMessage(); }

    // Set by SetUp(); the dialogs and device() find the controller through it.
    Vorlane::DevCategoryAndID m_controller;
};

TEST_F(PlanDialogs, AStoredPlanConfirmedUnchangedIsWrittenBackWithTheSameMeaning)
{
    PlanCfg cycle = plan("Night", PlanWorkMode::Cycle, {});
    // The actions are placed in entries 0, 3, 7 and 9 on purpose, so that the dialog has gaps to
    // close.
    cycle.struAction[0] = action(PlanActionType::SceneSwitch, 2, {}, 3725);
    // 90000 seconds are 25 hours, more than a time edit can show, as it ends at 23:59:59 or 86399
    // seconds.
    cycle.struAction[3] = action(PlanActionType::ScreenOpen, 0, ScreenType::PNX_W5, 90000);
    // Kinds of screen and work that the lists do not offer are kept.
    cycle.struAction[7] = action(PlanActionType::ScreenClose, 0, ScreenType::PNX_K7, 5);
    cycle.struAction[9] = action(static_cast<PlanActionType::Type>(7), 0, {}, 6);
    cycle.struWeekDay[0] = {.byEnable = 1, .byHour = 6, .byMinute = 30, .bySecond = 15};
    cycle.struWeekDay[3] = {.byEnable = 1, .byHour = 23, .byMinute = 59, .bySecond = 59};
    cycle.dwWorkCounts = 12;

    // Scene 9 is not among the two that the fixture defines, so its object column is expected to
    // stay empty while the number itself is kept.
    PlanCfg automatic = plan(std::string(32, 'A'), PlanWorkMode::Auto, {action(PlanActionType::SceneSwitch, 9, {}, 0)});
    automatic.struStartTime = {.wYear = 2026, .byMonth = 12, .byDay = 31, .byHour = 22, .byMinute = 5, .bySecond = 1};
    // 256 is the highest count that the field accepts.
    automatic.dwWorkCounts = 256;

    // A mode that the list does not offer keeps the timing as it was read.
    PlanCfg unknown = plan("Odd", static_cast<PlanWorkMode::Type>(9), {action(PlanActionType::ScreenOpen, 0, {}, 1)});
    // Start time, week day and count are all filled here, although the known modes use only some
    // of them, so that a loss of any one would show.
    unknown.struStartTime = {.wYear = 2030, .byMonth = 1, .byDay = 2};
    unknown.struWeekDay[5] = {.byEnable = 1, .byHour = 1};
    unknown.dwWorkCounts = 3;

    const struct {
        PlanCfg stored;
        QStringList types;
        QStringList objects;
        QStringList stays;
    } cases[] = {
        {cycle,
         {"SceneSwitch", "ScreenOpen", "ScreenClose", "Unknown"},
         {"Yard", "PNX-W5", "PNX-K7", ""},
         {"3725", "90000", "5", "6"}},
        {automatic, {"SceneSwitch"}, {""}, {"0"}},
        {unknown, {"ScreenOpen"}, {"Unknown"}, {"1"}},
    };
    for (const auto& [stored, types, objects, stays] : cases) {
        SCOPED_TRACE(Fundal::StringUtil::FieldText(stored.sPlanName));
        store(4, stored);
        CPlanCfg dialog(m_controller, 4, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Modify Plan");
        EXPECT_EQ(column(dialog, 0), QStringList({"1", "2", "3", "4"}).mid(0, types.size()));
        EXPECT_EQ(column(dialog, 1), types);
        EXPECT_EQ(column(dialog, 2), objects);
        EXPECT_EQ(column(dialog, 3), stays);
        ASSERT_TRUE(confirm(dialog));

        // The actions close up from the first entry.
        PlanCfg expected = stored;
        // Clears the table and copies only the enabled actions back, in their order: for the first
        // case, entries 0, 3, 7 and 9 become 0, 1, 2 and 3. Everything else has to equal the
        // stored plan.
        std::ranges::fill(expected.struAction, PlanActionCfg{});
        std::ranges::copy_if(stored.struAction, expected.struAction.begin(),
                             [](const PlanActionCfg& a) { return a.byEnable != 0; });
        EXPECT_TRUE(sameBytes(onDevice(4), expected));
        EXPECT_EQ(dialog.GetPlanName(), Fundal::StringUtil::FieldText(stored.sPlanName));
    }
}

// The edits cannot show an unset start, the end of a day written as 24:00 or an hour past it.
TEST_F(PlanDialogs, AStoredTimeThatTheEditsCannotShowIsKeptUnlessTheOperatorChangesIt)
{
    // The start time is left at its default here, so there is no valid date for the edit to
    // display.
    PlanCfg unset = plan("Unset", PlanWorkMode::Auto, {action(PlanActionType::SceneSwitch, 1, {}, 5)});
    PlanCfg midnight = plan("Midnight", PlanWorkMode::Auto, {action(PlanActionType::SceneSwitch, 1, {}, 5)});
    midnight.struStartTime = {.wYear = 2026, .byMonth = 3, .byDay = 4, .byHour = 24};
    PlanCfg late = plan("Late", PlanWorkMode::Cycle, {action(PlanActionType::SceneSwitch, 1, {}, 5)});
    // Hour 25 is out of range for a time edit. The neighbouring day has an ordinary time, so the
    // plan mixes both kinds.
    late.struWeekDay[1] = {.byEnable = 1, .byHour = 25, .byMinute = 30};
    late.struWeekDay[2] = {.byEnable = 1, .byHour = 7};
    for (const PlanCfg& stored : {unset, midnight, late}) {
        SCOPED_TRACE(Fundal::StringUtil::FieldText(stored.sPlanName));
        store(4, stored);
        CPlanCfg dialog(m_controller, 4, nullptr);
        ASSERT_TRUE(confirm(dialog));
        EXPECT_TRUE(sameBytes(onDevice(4), stored));
    }

    // A time the operator sets is written.
    CPlanCfg dialog(m_controller, 4, nullptr);
    // Index 0 of the week is Sunday, so Monday is 1. Plan 4 is still the last one stored, "Late":
    // its 25:30 gives way to 8:15, while hour 7 of the following day has to survive.
    child<QTimeEdit>(&dialog, "m_pMondayTimeEdit")->setTime(QTime(8, 15));
    ASSERT_TRUE(confirm(dialog));
    EXPECT_EQ(onDevice(4).struWeekDay[1].byHour, 8);
    EXPECT_EQ(onDevice(4).struWeekDay[1].byMinute, 15);
    EXPECT_EQ(onDevice(4).struWeekDay[2].byHour, 7);
}

// A name that another client wrote in its own code page goes back as it came.
TEST_F(PlanDialogs, AnUnchangedNameGoesBackAsItWasRead)
{
    // The lone byte E9 is not valid UTF-8, so the name would not survive being decoded into the
    // edit and encoded again. Only keeping the original bytes for an untouched name passes this
    // test.
    store(4, plan("Caf\xE9", PlanWorkMode::Handle, {action(PlanActionType::SceneSwitch, 1, {}, 5)}));
    CPlanCfg dialog(m_controller, 4, nullptr);
    ASSERT_TRUE(confirm(dialog));
    EXPECT_EQ(Fundal::StringUtil::FieldText(onDevice(4).sPlanName), "Caf\xE9");
    EXPECT_EQ(dialog.GetPlanName(), "Caf\xE9");
}

TEST_F(PlanDialogs, ANewPlanCarriesOnlyWhatItsModeUses)
{
    // Nothing is stored under number 2 yet, which is why the dialog opens for adding and not for
    // modifying.
    CPlanCfg dialog(m_controller, 2, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Add Plan");
    type(child<QLineEdit>(&dialog, "m_pPlanNameLineEdit"), "Week");
    EXPECT_FALSE(confirm(dialog));
    EXPECT_EQ(lastMessage(), "Plan work can not be empty.");
    // The name can be read after a refusal as well, not only after a successful save.
    EXPECT_EQ(dialog.GetPlanName(), "Week");

    addAction(dialog);
    // Index 2 of the work list is ScreenOpen and index 1 of the screen list is PNX_W5. The time
    // 1:02:05 is 3600 + 120 + 5 = 3725 seconds, which the saved action must carry.
    addAction(dialog, [](CPlanAction& actionDialog) {
        child<QComboBox>(&actionDialog, "m_pWorkTypeComboBox")->setCurrentIndex(2);
        child<QComboBox>(&actionDialog, "m_pScreenTypeComboBox")->setCurrentIndex(1);
        child<QTimeEdit>(&actionDialog, "m_pDelayTimeTimeEdit")->setTime(QTime(1, 2, 5));
    });
    EXPECT_EQ(column(dialog, 2), QStringList({"Lobby", "PNX-W5"}));

    auto* mode = child<QComboBox>(&dialog, "m_pModeComboBox");
    auto* sunday = child<QCheckBox>(&dialog, "m_pSundayCheckBox");
    EXPECT_FALSE(sunday->isEnabled());
    // Index 2 is the cycle mode, which enables the week days and disables the start time; before
    // that the days are disabled.
    mode->setCurrentIndex(2);
    EXPECT_TRUE(sunday->isEnabled());
    EXPECT_FALSE(child<QDateTimeEdit>(&dialog, "m_pStartTimeDateTimeEdit")->isEnabled());
    EXPECT_FALSE(confirm(dialog));
    EXPECT_EQ(lastMessage(), "In cycle mode,the work day cannot be empty.");

    sunday->setChecked(true);
    child<QTimeEdit>(&dialog, "m_pSundayTimeEdit")->setTime(QTime(7, 8, 9));
    child<QCheckBox>(&dialog, "m_pWednesdayCheckBox")->setChecked(true);
    type(child<QLineEdit>(&dialog, "m_pWorkCountsLineEdit"), "300");
    // The characters are typed one by one: "3" and "30" are allowed, but the last 0 would make 300
    // and is rejected.
    EXPECT_EQ(child<QLineEdit>(&dialog, "m_pWorkCountsLineEdit")->text(), "30") << "at most 256";
    ASSERT_TRUE(confirm(dialog));

    PlanCfg expected = plan("Week", PlanWorkMode::Cycle,
                            {action(PlanActionType::SceneSwitch, 1, {}, 10),
                             action(PlanActionType::ScreenOpen, 0, ScreenType::PNX_W5, 3725)});
    expected.struWeekDay[0] = {.byEnable = 1, .byHour = 7, .byMinute = 8, .bySecond = 9};
    // Wednesday was ticked without setting a time, so it is saved as enabled at 0:00:00.
    expected.struWeekDay[3] = {.byEnable = 1};
    expected.dwWorkCounts = 30;
    EXPECT_TRUE(sameBytes(onDevice(2), expected));

    // By hand the ticked days stay on screen, and none of them is saved; nor is the count.
    CPlanCfg byHand(m_controller, 2, nullptr);
    // Index 0 is the mode worked by hand. The dialog opens on the cycle plan just saved, so there
    // are ticked days and a count that the save has to leave out.
    child<QComboBox>(&byHand, "m_pModeComboBox")->setCurrentIndex(0);
    EXPECT_TRUE(child<QCheckBox>(&byHand, "m_pSundayCheckBox")->isChecked());
    ASSERT_TRUE(confirm(byHand));
    expected.byWorkMode = PlanWorkMode::Handle;
    expected.struWeekDay = {};
    expected.dwWorkCounts = 0;
    EXPECT_TRUE(sameBytes(onDevice(2), expected));
}

TEST_F(PlanDialogs, ANameMustBeGivenAndDifferFromTheOtherPlansAsTheDeviceKeepsIt)
{
    const QString euro(QChar(0x20AC));  // three bytes in the local code page
    store(1, plan("Day", PlanWorkMode::Handle, {action(PlanActionType::SceneSwitch, 1, {}, 1)}));
    store(2,
          plan(euro.repeated(10).toStdString(), PlanWorkMode::Handle, {action(PlanActionType::SceneSwitch, 1, {}, 1)}));
    // Names are compared exactly, so a difference in case or a trailing space makes a new name.
    // For the long one, ten signs are 30 bytes and the eleventh does not fit whole, so the
    // comparison has to use the name as the device would cut it.
    const struct {
        QString name;
        const char* refusal;
    } cases[] = {
        {"", "Name cannot be empty."},
        {"Day", "Plan name already exists."},
        // 33 bytes, of which the device would keep the other plan's 30.
        {euro.repeated(11), "Plan name already exists."},
        {"day", nullptr},
        {"Day ", nullptr},
    };
    for (const auto& [name, refusal] : cases) {
        SCOPED_TRACE(name.toStdString());
        // Once "day" is accepted, plan 3 exists, and the last case reopens it and renames it to
        // "Day ". Refused names leave the device unchanged.
        CPlanCfg dialog(m_controller, 3, nullptr);
        addAction(dialog);
        // setText() is not held back by a validator as typing is, so the name arrives in one piece
        // and the check on confirming has to deal with it.
        child<QLineEdit>(&dialog, "m_pPlanNameLineEdit")->setText(name);
        EXPECT_EQ(confirm(dialog), refusal == nullptr);
        EXPECT_EQ(lastTip(), refusal ? refusal : "");
    }

    // A plan keeps its own name.
    CPlanCfg own(m_controller, 1, nullptr);
    EXPECT_TRUE(confirm(own));
}

TEST_F(PlanDialogs, RowsMoveAndCloseUpAndNumberThemselves)
{
    PlanCfg five = plan("Five", PlanWorkMode::Handle, {});
    // The stays 1 to 5 serve as labels, so the order of the rows can be read from column 3 after
    // each step.
    for (std::uint32_t i = 0; i < 5; ++i)
        five.struAction[i] = action(PlanActionType::ScreenClose, 0, ScreenType::ZRM, i + 1);
    store(1, five);
    CPlanCfg dialog(m_controller, 1, nullptr);
    Vistrel::CTableWidget* rows = table(dialog);
    // Gives -1 unless exactly one row is selected.
    const auto selected = [rows] {
        const auto picked = rows->selectionModel()->selectedRows();
        return picked.size() == 1 ? picked.front().row() : -1;
    };

    // The steps build on one another. Without a selection, or at the edge of the table, nothing
    // moves. Moving row 2 up swaps stays 2 and 3; moving row 3 down twice swaps 4 and 5 and then
    // swaps them back, because the second move starts from row 3 again. Deleting row 1 removes
    // stay 3, which leaves 1, 2, 4, 5.
    const struct {
        int select;  ///< -1: none
        const char* button;
        QStringList stays;
        int selectedAfter;
    } steps[] = {
        {-1, "m_pUpBtn", {"1", "2", "3", "4", "5"}, -1}, {-1, "m_pDelBtn", {"1", "2", "3", "4", "5"}, -1},
        {0, "m_pUpBtn", {"1", "2", "3", "4", "5"}, 0},   {4, "m_pDownBtn", {"1", "2", "3", "4", "5"}, 4},
        {2, "m_pUpBtn", {"1", "3", "2", "4", "5"}, 1},   {3, "m_pDownBtn", {"1", "3", "2", "5", "4"}, 4},
        {3, "m_pDownBtn", {"1", "3", "2", "4", "5"}, 4}, {1, "m_pDelBtn", {"1", "2", "4", "5"}, -1},
    };
    for (const auto& [select, button, stays, selectedAfter] : steps) {
        SCOPED_TRACE(std::string(button) + " on " + std::to_string(select));
        rows->clearSelection();
        if (select >= 0)
            rows->selectRow(select);
        click(dialog, button);
        EXPECT_EQ(column(dialog, 3), stays);
        // The numbers belong to the positions and not to the actions, so they run on from 1
        // without a gap after a move or a deletion.
        EXPECT_EQ(column(dialog, 0), QStringList({"1", "2", "3", "4", "5"}).mid(0, stays.size()));
        // After a step marked -1 the selection is left unchecked.
        if (selectedAfter >= 0) {
            EXPECT_EQ(selected(), selectedAfter);
        }
    }
    ASSERT_TRUE(confirm(dialog));
    const PlanCfg written = onDevice(1);
    std::vector<std::uint32_t> order;
    for (const PlanActionCfg& entry : written.struAction)
        if (entry.byEnable)
            order.push_back(entry.dwStayTime);
    EXPECT_THAT(order, ElementsAre(1, 2, 4, 5));
}

TEST_F(PlanDialogs, ThirtyTwoActionsAreTheMostButStayEditable)
{
    PlanCfg full = plan("Full", PlanWorkMode::Handle, {});
    // Uses every entry of the table, so there is no room for another action.
    full.struAction.fill(action(PlanActionType::SceneSwitch, 1, {}, 1));
    store(1, full);
    CPlanCfg dialog(m_controller, 1, nullptr);
    bool opened = false;
    {
        QObject watch;
        // This handler only records that an action dialog appeared, which must not happen. Its
        // watch object ends with the block, before the next handler is prepared.
        WhenModal<CPlanAction>(watch, [&opened](CPlanAction&) { opened = true; });
        click(dialog, "m_pAddBtn");
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(lastMessage(), "Pan work number already achieved maximum.");
    EXPECT_EQ(table(dialog)->rowCount(), 32);

    WhenModal<CPlanAction>(dialog, [&opened](CPlanAction& actionDialog) {
        opened = true;
        child<QComboBox>(&actionDialog, "m_pSceneNoComboBox")->setCurrentIndex(1);
        actionDialog.GetConfirmBtn()->click();
    });
    // Emits the signal directly instead of simulating the mouse. Rows count from 0, so 31 is the
    // last of the 32; the limit applies to adding and must not stop a row from being edited.
    emit table(dialog)->doubleClicked(table(dialog)->model()->index(31, 1));
    EXPECT_TRUE(opened);
    EXPECT_EQ(table(dialog)->GetText(31, 2), "Yard");
}

TEST_F(PlanDialogs, ARefusedPlanKeepsTheDialogOpenAndSaysWhy)
{
    CPlanCfg dialog(m_controller, 1, nullptr);
    type(child<QLineEdit>(&dialog, "m_pPlanNameLineEdit"), "Day");
    addAction(dialog);
    // Set only after the dialog is filled, so the one thing left to fail is the write on
    // confirming.
    site().refuse(Command::SetPlan);
    EXPECT_FALSE(confirm(dialog));
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Failed to set plan info."));
    // The text starts with the fixed sentence but must not end there.
    EXPECT_NE(lastMessage(), "Failed to set plan info.") << "the device's reason follows";
    EXPECT_FALSE(site().state("Controller").plans.contains(1));
}

// A device may report a count that the field cannot show.
TEST_F(PlanDialogs, ACountBeyondTheFieldIsKeptUnlessTheOperatorTypesAnother)
{
    PlanCfg stored = plan("Runs", PlanWorkMode::Auto, {action(PlanActionType::SceneSwitch, 1, {}, 5)});
    stored.struStartTime = {.wYear = 2026, .byMonth = 3, .byDay = 4};
    stored.dwWorkCounts = 12;
    store(4, stored);
    // The exaggerated answer is wanted for this one refresh only. It leaves a huge count in the
    // module's copy, and behave() then restores normal answers, so that saving works.
    site().answerWith(Simulator::Hostility::HugeCounts);
    ASSERT_TRUE(device().RefreshPlans());
    site().behave();
    const std::uint32_t reported = device().GetPlan(4)->dwWorkCounts;
    // Makes sure that the count really exceeds the field's limit of 256; otherwise the rest would
    // prove nothing.
    ASSERT_GT(reported, 256u);

    {
        CPlanCfg dialog(m_controller, 4, nullptr);
        // The field shows the limit in place of the real count. Confirming must write back the
        // reported number and not the 256 on display.
        EXPECT_EQ(child<QLineEdit>(&dialog, "m_pWorkCountsLineEdit")->text(), "256");
        ASSERT_TRUE(confirm(dialog));
        EXPECT_EQ(onDevice(4).dwWorkCounts, reported);
    }
    CPlanCfg dialog(m_controller, 4, nullptr);
    type(child<QLineEdit>(&dialog, "m_pWorkCountsLineEdit"), "20");
    ASSERT_TRUE(confirm(dialog));
    EXPECT_EQ(onDevice(4).dwWorkCounts, 20u);
}

/// What the action dialog hands back when the operator changed a field, or nothing.
TEST_F(PlanDialogs, AnActionKeepsWhatNoListCarriesUnlessTheOperatorChangesIt)
{
    using Set = std::function<void(CPlanAction&)>;
    const auto choose = [](const char* list, int index) {
        return Set([list, index](CPlanAction& d) { child<QComboBox>(&d, list)->setCurrentIndex(index); });
    };
    const auto stayFor = [](QTime time) {
        return Set([time](CPlanAction& d) { child<QTimeEdit>(&d, "m_pDelayTimeTimeEdit")->setTime(time); });
    };
    // These actions are enabled when handed in and expected enabled when handed back.
    const auto close = [](ScreenType::Type screen, std::uint32_t stay) {
        return action(PlanActionType::ScreenClose, 0, screen, stay);
    };
    // A change to one field leaves the others alone: a stay of 90000 seconds survives a new choice
    // of screen, but becomes 60 once the time is set to 0:01. A stay set to zero counts as a
    // change, so 3725 turns into 0. Switching the work from scene to screen keeps scene number 2.
    // The new action comes back not enabled, since the plan dialog is what enables it on adding.
    const struct {
        const char* what;
        PlanActionCfg given;
        Set set;
        PlanActionCfg expected;
    } cases[] = {
        {"new", {}, {}, action(PlanActionType::SceneSwitch, 1, {}, 10, 0)},
        {"closing W5", close(ScreenType::PNX_W5, 3725), {}, close(ScreenType::PNX_W5, 3725)},
        {"a stay of zero", close(ScreenType::ZRM, 3725), stayFor(QTime(0, 0)), close(ScreenType::ZRM, 0)},
        {"K4 with another stay", close(ScreenType::PNX_K4, 5), stayFor(QTime(0, 0, 7)), close(ScreenType::PNX_K4, 7)},
        {"K4 chosen away", close(ScreenType::PNX_K4, 5), choose("m_pScreenTypeComboBox", 0), close(ScreenType::ZRM, 5)},
        {"a stay of a day", close(ScreenType::ZRM, 90000), choose("m_pScreenTypeComboBox", 1),
         close(ScreenType::PNX_W5, 90000)},
        {"a day's stay changed", close(ScreenType::ZRM, 90000), stayFor(QTime(0, 1)), close(ScreenType::ZRM, 60)},
        {"a scene not cached",
         action(PlanActionType::SceneSwitch, 9, {}, 1),
         {},
         action(PlanActionType::SceneSwitch, 9, {}, 1)},
        {"a scene to a screen", action(PlanActionType::SceneSwitch, 2, {}, 1), choose("m_pWorkTypeComboBox", 2),
         action(PlanActionType::ScreenOpen, 2, ScreenType::ZRM, 1)},
        {"an unknown work",
         action(static_cast<PlanActionType::Type>(7), 0, {}, 1),
         {},
         action(static_cast<PlanActionType::Type>(7), 0, {}, 1)},
    };
    for (const auto& [what, given, set, expected] : cases) {
        SCOPED_TRACE(what);
        CPlanAction dialog(m_controller, given, nullptr);
        if (set)
            set(dialog);
        ASSERT_TRUE(confirm(dialog));
        const PlanActionCfg back = dialog.GetPlanAction();
        // Compares the whole structure, while the text printed on failure names only the four
        // fields that differ most usefully between cases.
        EXPECT_EQ(std::memcmp(&back, &expected, sizeof back), 0)
            << int(back.byWorkType) << " " << back.wSceneNo << " " << int(back.byScreenType) << " " << back.dwStayTime;
    }
}

TEST_F(PlanDialogs, AnActionOpensOnItsValuesWithTheListsItUses)
{
    CPlanAction dialog(m_controller, action(PlanActionType::ScreenClose, 0, ScreenType::PNX_W5, 3725), nullptr);
    EXPECT_EQ(child<QComboBox>(&dialog, "m_pWorkTypeComboBox")->currentText(), "ScreenClose");
    EXPECT_EQ(child<QComboBox>(&dialog, "m_pScreenTypeComboBox")->currentText(), "PNX_W5");
    // Closing a screen needs no scene, so that list is disabled. It is filled all the same, as the
    // check on "Yard" at index 1 shows.
    EXPECT_FALSE(child<QComboBox>(&dialog, "m_pSceneNoComboBox")->isEnabled());
    EXPECT_TRUE(child<QComboBox>(&dialog, "m_pScreenTypeComboBox")->isEnabled());
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(child<QTimeEdit>(&dialog, "m_pDelayTimeTimeEdit")->time(), QTime(1, 2, 5));
    EXPECT_EQ(child<QComboBox>(&dialog, "m_pSceneNoComboBox")->itemText(1), "Yard");
}

}  // namespace

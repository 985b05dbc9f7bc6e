/*
 * Tests the dialog that renames a scene and the one that saves a scene over another or as a new
 * one. Each test starts with the scenes 1 Lobby, 2 Yard and 3 Night; the rename dialog works on
 * the model, the save dialog on a list of scenes. A test fills in the fields, calls confirm to
 * learn whether the dialog accepted, and then reads the refusal from lastTip or the result from
 * the getters. The controller ID lives in a singleton, so a test that needs one sets it before it
 * builds the dialog.
 */
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/LayoutCfgDlg.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>

using namespace testing;
using Fundal::CRefPtr;
using Vorlane::CLayout;
using Vorlane::CLayoutCfgDlg;
using Vorlane::CLayoutSaveToDlg;

namespace {

class SceneDialogs : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        for (const auto& [number, name] : {std::pair{1, "Lobby"}, {2, "Yard"}, {3, "Night"}})
            m_model.AddLayout(new CLayout(number, name));
    }

    std::vector<CRefPtr<CLayout>> layouts() const { return m_model.GetLayouts(); }

    // The event goes straight to the dialog and not to the widget with the focus, so the dialog's
    // own key handling is tested without showing it.
    static void press(QWidget* dialog, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialog, &event);
    }

    Vorlane::CLayoutModel m_model;
};

TEST_F(SceneDialogs, ARenamedSceneMayNotTakeAnotherScenesName)
{
    // An empty accepted means that the dialog must refuse, and the getter then gives the trimmed
    // input. "  Lobby " passes because a scene may keep its own name, and "yard" because case
    // counts. Eleven euro signs are 33 bytes in UTF-8; only whole characters are kept, so ten
    // remain, 30 bytes.
    const struct {
        QString typed;
        std::optional<QString> accepted;
        const char* refusal;
    } cases[] = {
        {"   ", {}, "Name cannot be empty."},
        {"Yard", {}, "Scene name already exists."},
        {"  Lobby ", "Lobby", ""},
        {"yard", "yard", ""},
        {QString(11, QChar(0x20AC)), QString(10, QChar(0x20AC)), ""},
    };
    for (const auto& [typed, accepted, refusal] : cases) {
        CLayoutCfgDlg dialog(&m_model, 1, nullptr);
        dialog.SetLayoutName(typed);

        EXPECT_EQ(confirm(dialog), accepted.has_value()) << typed.toStdString();
        EXPECT_EQ(lastTip(), refusal);
        EXPECT_EQ(dialog.GetLayoutName(), accepted.value_or(typed.trimmed()));
    }
}

// The device keeps 32 bytes of a scene's name.
TEST_F(SceneDialogs, NamesThatTheDeviceWouldCutAlikeClash)
{
    // Scene 2 now has a name of ten euro signs. The eleven typed below equal it only after the
    // cut, so the comparison must use the shortened name.
    m_model.ModifyLayoutName(2, QString(10, QChar(0x20AC)).toStdString());
    CLayoutCfgDlg rename(&m_model, 1, nullptr);
    rename.SetLayoutName(QString(11, QChar(0x20AC)));
    EXPECT_FALSE(confirm(rename));
    EXPECT_EQ(lastTip(), "Scene name already exists.");

    Vorlane::CVideoWallState::Instance()->SetScreenControllerID("controller");
    CLayoutSaveToDlg saveTo(1, layouts(), nullptr);
    child<QCheckBox>(&saveTo, "m_pCheckNewScene")->setChecked(true);
    child<QLineEdit>(&saveTo, "m_pSceneName")->setText(QString(11, QChar(0x20AC)));
    EXPECT_FALSE(confirm(saveTo));
    EXPECT_EQ(lastTip(), "Scene name already exists.");
}

TEST_F(SceneDialogs, ReturnConfirmsOnceAndTheKeypadsEnterNotAtAll)
{
    CLayoutCfgDlg dialog(&m_model, 1, nullptr);
    const QSignalSpy accepted(&dialog, &QDialog::accepted);
    // A refused Return leaves the dialog open, so the same dialog can be tried again with a free
    // name.
    dialog.SetLayoutName("Yard");
    press(&dialog, Qt::Key_Return);
    EXPECT_EQ(lastTip(), "Scene name already exists.");

    dialog.SetLayoutName("Morning");
    press(&dialog, Qt::Key_Enter);
    press(&dialog, Qt::Key_Select);
    EXPECT_EQ(accepted.size(), 0);
    press(&dialog, Qt::Key_Return);
    // The spy has counted since the start, so 1 also shows that the refused Return did not accept.
    EXPECT_EQ(accepted.size(), 1);
    EXPECT_EQ(dialog.GetLayoutName(), "Morning");
}

TEST_F(SceneDialogs, ASceneIsSavedOverAnotherOne)
{
    // Scene 2 is the one being saved and is left out of the list. Index 1 is therefore Night with
    // number 3, so a row cannot be turned into a scene number by adding 1.
    CLayoutSaveToDlg dialog(2, layouts(), nullptr);
    auto* scenes = child<QComboBox>(&dialog, "m_pcomboBox");
    ASSERT_EQ(scenes->count(), 2);
    EXPECT_EQ(scenes->itemText(0), "Lobby");
    EXPECT_EQ(scenes->itemText(1), "Night");
    EXPECT_TRUE(child<QCheckBox>(&dialog, "m_pCheckNewScene")->isHidden());

    scenes->setCurrentIndex(1);
    ASSERT_TRUE(confirm(dialog));
    EXPECT_EQ(dialog.GetSelectedLayoutNo(), 3u);
    EXPECT_FALSE(dialog.IsNewLayout());
}

TEST_F(SceneDialogs, WithoutAnotherSceneThereIsNothingToSaveOver)
{
    // The only scene is the one being saved, so the list of targets is empty.
    CLayoutSaveToDlg dialog(1, {layouts().front()}, nullptr);
    EXPECT_FALSE(confirm(dialog));
    EXPECT_EQ(lastTip(), "There is no other scene to save to.");
}

TEST_F(SceneDialogs, ANewSceneNeedsAControllerAndAFreeNumber)
{
    // Every number from 1 to MaxScenes is taken, so the choice of a new scene stays hidden even
    // with a controller set.
    std::vector<CRefPtr<CLayout>> full;
    for (std::uint32_t number = 1; number <= Ortelink::MaxScenes; ++number)
        full.emplace_back(new CLayout(number, "Scene " + std::to_string(number)));
    {
        Vorlane::CVideoWallState::Instance()->SetScreenControllerID("controller");
        const CLayoutSaveToDlg dialog(1, full, nullptr);
        EXPECT_TRUE(child<QCheckBox>(&dialog, "m_pCheckNewScene")->isHidden());
    }

    // The controller ID set above still holds; with only three scenes there is a free number, and
    // the choice appears.
    CLayoutSaveToDlg dialog(1, layouts(), nullptr);
    auto* newScene = child<QCheckBox>(&dialog, "m_pCheckNewScene");
    auto* name = child<QLineEdit>(&dialog, "m_pSceneName");
    auto* scenes = child<QComboBox>(&dialog, "m_pcomboBox");
    EXPECT_FALSE(newScene->isHidden());
    // The check box swaps the list of scenes for the name field, and clearing it swaps them back.
    newScene->setChecked(true);
    EXPECT_TRUE(scenes->isHidden());
    EXPECT_FALSE(name->isHidden());

    for (const auto& [typed, refusal] :
         {std::pair{"  ", "Name cannot be empty."}, {"Lobby", "Scene name already exists."}}) {
        type(name, typed);
        EXPECT_FALSE(confirm(dialog));
        EXPECT_EQ(lastTip(), refusal);
    }
    // The name is trimmed to "night", which does not clash with "Night" because case counts.
    type(name, " night ");
    ASSERT_TRUE(confirm(dialog));
    EXPECT_TRUE(dialog.IsNewLayout());
    EXPECT_EQ(dialog.GetNewLayoutName(), "night");

    // A name that would clash is left in the field on purpose: once the box is cleared, it must
    // not stop the saving. Scene 1 is left out of the list, so its first entry is number 2.
    type(name, "Lobby");
    newScene->setChecked(false);
    EXPECT_FALSE(scenes->isHidden());
    ASSERT_TRUE(confirm(dialog));
    EXPECT_EQ(dialog.GetSelectedLayoutNo(), 2u);
}

}  // namespace

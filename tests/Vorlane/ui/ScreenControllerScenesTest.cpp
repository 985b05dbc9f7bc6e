#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using namespace Vorlane;

namespace {

constexpr auto Controller = "Controller";
/// Enough for a save; one that still has calls left there is a fault of its own.
constexpr int MostCalls = 20;

/// The current wall is that of the screen controller, whose scenes the operation panel lists.
class ScreenControllerScenes : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        if (HasFatalFailure())
            return;
        TVWallInfo info;
        info.name = "Screens";
        info.row = 2;
        info.column = 2;
        info.deviceID = ScreenControllerWallDeviceID;
        ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(info));
        restart();
        showPage();
        const DevCategoryAndID controller = admit(Controller);
        mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall")->setCurrentIndex(1);
        // Nothing in the module names the wall's controller; the seam does.
        CVideoWallState::Instance()->SetScreenControllerID(controller.id);
        ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(controller)->GetSceneData().RefreshScenes());
    }

    /// Saves the wall as a new scene of that name, as the scene button's popup and its dialog do.
    void saveAsNew(const QString& name)
    {
        WhenModal<CLayoutSaveToDlg>(mainFrame(), [name](CLayoutSaveToDlg& dialog) {
            dialog.findChild<QCheckBox*>("m_pCheckNewScene")->setChecked(true);
            dialog.findChild<QLineEdit*>("m_pSceneName")->setText(name);
            dialog.GetConfirmBtn()->click();
        });
        mainFrame().GetToolBar().OnSaveLayoutTo();
        settle();
    }

    bool listed(const std::string& name)
    {
        const auto layouts = mainFrame().GetOpeTree()->GetLayouts();
        return std::ranges::any_of(layouts, [&](const auto& layout) { return layout->GetName() == name; });
    }

    /// Whether the controller keeps an enabled scene of that name.
    bool kept(const std::string& name)
    {
        const auto scenes = site().state(Controller).scenes;
        return std::ranges::any_of(scenes, [&](const auto& entry) {
            return entry.second.cfg.enabled == 1 && std::string(entry.second.cfg.name.data()) == name;
        });
    }
};

}  // namespace

TEST_F(ScreenControllerScenes, ASceneThatTheControllerDidNotSaveIsNeitherListedNorKept)
{
    for (int call = 1; call <= MostCalls; ++call) {
        SCOPED_TRACE("the controller refuses call " + std::to_string(call));
        const std::string name = "Fresh" + std::to_string(call);
        clearMessages();
        site().failCall(call);
        saveAsNew(QString::fromStdString(name));
        const bool bRefused = !site().isFailurePending();
        site().behave();

        EXPECT_EQ(listed(name), kept(name)) << lastMessage().toStdString();
        if (!bRefused) {
            EXPECT_EQ(lastMessage(), "Saving scene successfully!");
            EXPECT_TRUE(kept(name));
            return;
        }
        if (!kept(name)) {
            EXPECT_TRUE(lastMessage().startsWith("Saving scene failed!")) << lastMessage().toStdString();
        }
    }
    ADD_FAILURE() << "the save made more than " << MostCalls << " device calls";
}

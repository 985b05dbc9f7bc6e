#include "Ortelink/Display.h"
#include "Ortelink/Sdk.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"
#include "tests/support/Agreement.h"
#include "tests/support/ModalDialog.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace Vorlane;

namespace {

/// Its outputs 3 and 4 share a group of decode channels.
constexpr auto Decoder = "Plain";
constexpr int OnWall = 3;
constexpr int Partner = 4;
constexpr auto Controller = "Controller";
/// What writes an output's windows, and what writes a scene's record.
constexpr auto WriteDisplay = "NET_DVR_MatrixSetDisplayCfg_V41";
constexpr auto WriteItem = "NET_DVR_SetDeviceConfig";

class RefusedPutBacks;

/// An action that the device refuses, and then refuses to undo what it had already taken of it.
struct PutBackCase {
    const char* name;
    const char* device;
    /// Brings the page to where the action starts, with the device behaving.
    std::function<void(RefusedPutBacks&)> arrange;
    /// The refusals: the action's own, and that of the write that would undo what it took.
    std::function<void(RefusedPutBacks&)> refuse;
    /// What the operator does, the n-th time.
    std::function<void(RefusedPutBacks&, int)> act;
    /// The start of the message that tells the operator of a failure.
    const char* failure;
    /// What the page shows once the action has worked.
    std::function<bool(RefusedPutBacks&)> worked;
    /// What another client changed off the page for the action is taken back before the page is compared.
    std::function<void(RefusedPutBacks&)> tidy = [](RefusedPutBacks&) {};
};

void PrintTo(const PutBackCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedPutBacks : public DecodingCanvasTest, public testing::WithParamInterface<PutBackCase> {
public:
    using DecodingCanvasTest::cell;
    using DecodingCanvasTest::chooseDivision;
    using DecodingCanvasTest::site;

    /// The cell stands on output 3 and decodes Gate in its one window.
    void decodeOnTheCell()
    {
        ASSERT_NE(bind(0, 0, Decoder, OnWall), nullptr);
        drop(cell(0, 0), "GroupStream", camerasPayload({camera("Gate")}));
        ASSERT_TRUE(waitUntil([this] { return cell(0, 0)->GetSubArea(0)->GetState().decoding; }));
    }

    /// Another client divides output 4, off the wall, and shows two channels of the group there.
    void dividePartner(std::uint32_t windowCount, std::array<std::uint8_t, Ortelink::MaxOutputWindows> channels)
    {
        const Ortelink::LoginID login = site().loginOf(Decoder);
        Ortelink::DisplayCfgV41 cfg;
        ASSERT_TRUE(NET_DVR_MatrixGetDisplayCfg_V41(login, Partner, cfg));
        cfg.windowCount = windowCount;
        cfg.decodeChannels = channels;
        ASSERT_TRUE(NET_DVR_MatrixSetDisplayCfg_V41(login, Partner, cfg));
    }

    /// The screen controller's wall is the current one, and its scenes are listed.
    void showControllerWall()
    {
        ASSERT_NO_FATAL_FAILURE(showScreenControllerWall("Screens", 2, 2));
        const DevCategoryAndID controller = admit(Controller);
        mainFrame().findChild<CVideoWallTabWidget*>("m_pTabWidget_VideoWall")->setCurrentIndex(1);
        // Nothing in the module names the wall's controller; the seam does.
        CVideoWallState::Instance()->SetScreenControllerID(controller.id);
        ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(controller)->GetSceneData().RefreshScenes());
    }

    /// Saves the wall as a new scene of that name from the tool bar.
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

    long listed(const std::string& name)
    {
        const auto layouts = mainFrame().GetOpeTree()->GetLayouts();
        return std::ranges::count_if(layouts, [&](const auto& layout) { return layout->GetName() == name; });
    }

    long told(const char* failure)
    {
        const QStringList shown = messages();
        return std::ranges::count_if(shown, [&](const QString& message) { return message.startsWith(failure); });
    }
};

const PutBackCase Cases[] = {
    {"a refused division whose cleared window the decoder will not have back", Decoder,
     [](RefusedPutBacks& test) { test.decodeOnTheCell(); },
     // The window's own channel is cleared first; the division and the put-back after it are refused.
     [](RefusedPutBacks& test) { test.site().refuseAfter(WriteDisplay, 1); },
     [](RefusedPutBacks& test, int) { test.chooseDivision(DivideModeType::Four); }, "Window division failed!",
     [](RefusedPutBacks& test) { return test.cell(0, 0)->GetWindowCount() == 4; }},
    {"a refused clearing whose cleared window the decoder will not have back", Decoder,
     [](RefusedPutBacks& test) {
         test.decodeOnTheCell();
         test.dividePartner(4, {2, 3});
     },
     // The cell's own window is cleared; the partner's clearing and the put-back of the cell's window are refused.
     [](RefusedPutBacks& test) { test.site().refuseAfter(WriteDisplay, 1); },
     [](RefusedPutBacks& test, int) { test.chooseDivision(DivideModeType::Four); }, "Window division failed!",
     [](RefusedPutBacks& test) { return test.cell(0, 0)->GetWindowCount() == 4; },
     // The partner kept its channels. No cell shows it, so its client takes its division off again before the page
     // is compared.
     [](RefusedPutBacks& test) {
         const auto partner = test.site().state(Decoder).outputs.at(Partner).display.decodeChannels;
         EXPECT_EQ(partner[0], 2);
         EXPECT_EQ(partner[1], 3);
         test.dividePartner(0, {});
     }},
    {"a refused scene save whose record the controller will not have back", Controller,
     [](RefusedPutBacks& test) { test.showControllerWall(); },
     // The record is written; the save and the record's put-back are refused.
     [](RefusedPutBacks& test) {
         test.site().refuse("NET_DVR_MatrixSceneControl");
         test.site().refuseAfter(WriteItem, 1);
     },
     [](RefusedPutBacks& test, int attempt) { test.saveAsNew("Fresh" + QString::number(attempt)); },
     "Saving scene failed!", [](RefusedPutBacks& test) { return test.listed("Fresh2") == 1; }},
};

}  // namespace

TEST_P(RefusedPutBacks, ThePageShowsWhatTheDeviceKeptAndTheActionWorksWhenRepeated)
{
    const PutBackCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.arrange(*this));
    settle();
    clearMessages();

    c.refuse(*this);
    c.act(*this, 1);
    site().behave();
    settle();

    EXPECT_EQ(told(c.failure), 1) << messages().join("\n").toStdString();
    EXPECT_FALSE(c.worked(*this));
    c.tidy(*this);
    EXPECT_TRUE(agree(client(), mainFrame(), {c.device}));

    clearMessages();
    c.act(*this, 2);
    EXPECT_TRUE(c.worked(*this)) << messages().join("\n").toStdString();
    EXPECT_EQ(told(c.failure), 0) << messages().join("\n").toStdString();
    EXPECT_TRUE(agree(client(), mainFrame(), {c.device}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedPutBacks, testing::ValuesIn(Cases));

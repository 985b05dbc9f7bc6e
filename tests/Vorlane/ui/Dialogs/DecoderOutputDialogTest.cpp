/*
 * Drives the output configuration dialog against simulated devices. A test looks up an output's
 * record by device and output name, opens the dialog on it, which reads the current configuration
 * in InitFromDevice, changes widgets by object name and confirms. Results are then read from the
 * simulator's state rather than from the host's records, and from the global message list, where
 * an empty list stands for full success. Confirming accepts the dialog even when outputs fail, so
 * the tests look at the messages and the stored values to tell success from failure.
 */
#include "Ortelink/Command.h"
#include "Quintar/InformationMgr.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TreeView.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallBigScreen.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/ui/Dialogs/CheckedDecoderOutputModel.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "simulator/Models.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>

using namespace testing;
using namespace Vorlane;
using Ortelink::Command;
using Ortelink::ResolutionCode;
using Simulator::Output;
using Simulator::OutputType;

namespace {

// Hd is what the tests choose as the new value. FullHd is what they expect on outputs that must
// stay as they were.
constexpr std::uint32_t FullHd = ResolutionCode(1920, 1080, 60);
constexpr std::uint32_t Hd = ResolutionCode(1280, 720, 60);

class DecoderOutputDialog : public DialogTest {
protected:
    /// The screen controller also drives a BNC screen.
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = DialogTest::describeSite();
        // The result of the search is used without a check, so the base site has to describe a
        // device of this name. Its outputs are replaced as a whole, which gives DVI 1 to DVI 4 and
        // BNC 1.
        std::ranges::find(description.devices, "Controller", &Simulator::DeviceDescription::name)->outputs =
            Simulator::describeOutputs({{OutputType::DVI, 4}, {OutputType::BNC, 1}});
        return description;
    }

    void SetUp() override
    {
        DialogTest::SetUp();
        // The message list belongs to a singleton that outlives a test. Messages left by an
        // earlier one would break the checks for an empty list.
        Quintar::CInformationMgr::Instance()->ClearMessages();
    }

    /// The host's record of the device's output of that name.
    DecodeOutputInfo output(const std::string& device, const std::string& name)
    {
        // The name is matched in the device's output list, and the full record is then fetched by
        // category and GUID. The caller gets a copy, which does not follow later changes of the
        // host's record.
        const DevCategoryAndID key = keyOf(device);
        for (const auto& each : CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id)) {
            if (each.name == name)
                return *CDisplayDevDataMgr::Instance()->GetChannelByGUID(key.category, each.guid);
        }
        // A misspelt name ends the test with a readable reason.
        throw std::out_of_range(device + " has no output " + name);
    }

    std::unique_ptr<CTVWallDecOut> open(const std::string& device, const std::string& name)
    {
        const DecodeOutputInfo info = output(device, name);
        auto dialog = std::make_unique<CTVWallDecOut>(static_cast<int>(info.category), info.GetOutputGUID(),
                                                      CTVWallDecOut::SingleOutput, false, nullptr);
        // This holds also where a test makes the device refuse the read of the output block: the
        // dialog still opens, with placeholder values. The check does not stop the test, so the
        // dialog is returned either way.
        EXPECT_TRUE(dialog->InitFromDevice());
        return dialog;
    }

    Output deviceOutput(const std::string& device, const std::string& name)
    {
        // The host's record supplies the output number and the simulator the values. An unknown
        // number makes at() throw.
        return site().state(device).outputs.at(static_cast<std::uint32_t>(output(device, name).GetOutputNo()));
    }

    void setPicture(const std::string& device, const std::string& name, Ortelink::PictureValues picture)
    {
        const DecodeOutputInfo info = output(device, name);
        const auto outputNo = static_cast<std::uint32_t>(info.GetOutputNo());
        // The whole configuration is read, changed and written back, so the fields not touched
        // here keep their values. It has to run while the device still answers reads.
        auto cfg = *VideoWallForSDK::CVideoWallDisplay::GetOutputCfg(info.GetLoginID(), outputNo);
        cfg.picture = picture;
        cfg.displayFormat = static_cast<std::uint8_t>(info.GetOutputType());
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(VideoWallForSDK::CVideoWallDisplay::SetOutputCfg(info.GetLoginID(), outputNo, cfg));
    }

    /// The row of the output in the dialog's batch list.
    static QModelIndex row(CTVWallDecOut& dialog, const DecodeOutputInfo& info)
    {
        // The cast is unchecked and relies on the view holding this model directly, with no proxy
        // in between.
        auto* model =
            static_cast<CCheckedDecoderOutputModel*>(child<QTreeView>(&dialog, "m_pTableViewOutputs")->model());
        return model->GetOutputIndex(static_cast<int>(info.category), info.GetOutputGUID());
    }

    static bool shown(CTVWallDecOut& dialog, const QModelIndex& index)
    {
        const auto* view = child<QTreeView>(&dialog, "m_pTableViewOutputs");
        // Outputs sit one level below their devices. A tree view keeps a hidden flag per row, and
        // hiding a device does not set the flag of its outputs, so both levels have to be asked.
        return !view->isRowHidden(index.row(), index.parent()) && !view->isRowHidden(index.parent().row(), {});
    }

    static void pick(CTVWallDecOut& dialog, const char* combo, const QString& text)
    {
        auto* box = child<QComboBox>(&dialog, combo);
        const int index = box->findText(text);
        // findText gives -1 for a missing text, and setting that index would clear the selection
        // without a word. The ASSERT prevents this but returns from this helper alone.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }

    static std::vector<int> values(const Ortelink::PictureValues& picture)
    {
        // The order matters to the callers, which compare with plain lists: in 10, 70, 30, 40, 50
        // the 70 is the contrast.
        return {picture.brightness, picture.contrast, picture.sharpness, picture.saturation, picture.hue};
    }

    static QString lastMessage() { return Quintar::CInformationMgr::Instance()->GetLastMessage(); }
};

TEST_F(DecoderOutputDialog, BatchConfigurationSetsEveryCheckedOutputAndListsEachFailure)
{
    const DecodeOutputInfo plainVga = output("Plain", "VGA 2");
    const DecodeOutputInfo joinerHdmi = output("Joiner", "HDMI 1");
    // Joiner goes offline, yet its row can still be ticked below. The failure has to come out when
    // the dialog is confirmed.
    client().logout("Joiner");
    auto dialog = open("Small", "VGA 1");
    EXPECT_EQ(child<QComboBox>(dialog.get(), "m_pComboBoxResolution")->currentText(), "1080P(1920*1080)60HZ");

    pick(*dialog, "m_pComboBoxResolution", "720P(1280*720)60HZ");
    child<QCheckBox>(dialog.get(), "m_pCheckBoxCopyto")->setChecked(true);
    auto* model = child<QTreeView>(dialog.get(), "m_pTableViewOutputs")->model();
    // The dialog's own output always takes part; BNC outputs are not offered for a VGA format.
    const QModelIndex own = row(*dialog, output("Small", "VGA 1"));
    EXPECT_EQ(own.data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_FALSE(own.flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(shown(*dialog, row(*dialog, output("Small", "BNC 1"))));
    EXPECT_TRUE(shown(*dialog, row(*dialog, plainVga)));
    ASSERT_TRUE(model->setData(row(*dialog, plainVga), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(model->setData(row(*dialog, joinerHdmi), Qt::Checked, Qt::CheckStateRole));
    // Set after the dialog has read its values and before the confirm, so that just the writes are
    // hit.
    site().refuseItems(Command::SetOutput);

    EXPECT_TRUE(confirm(*dialog));

    // Plain's new resolution is looked for in its display block, Small's unchanged one in the
    // settings block.
    EXPECT_EQ(deviceOutput("Plain", "VGA 2").display.resolution, Hd);
    EXPECT_EQ(deviceOutput("Small", "VGA 1").settings.resolution, FullHd);
    // One heading and one line for each failed output, the dialog's own first. Plain succeeded and
    // must not be listed.
    const QStringList lines = lastMessage().split('\n');
    ASSERT_EQ(lines.size(), 3) << lastMessage().toStdString();
    EXPECT_EQ(lines[0], "Set param failed outputs:");
    EXPECT_THAT(lines[1].toStdString(), StartsWith("(Small:VGA 1)"));
    // The wording of the device's reason is left open, but some text has to follow the label.
    EXPECT_GT(lines[1].size(), QString("(Small:VGA 1)").size());
    EXPECT_EQ(lines[2], "(Joiner:HDMI 1)The device is offline.");
}

TEST_F(DecoderOutputDialog, ABncOutputTakesItsVideoStandardAndOffersOnlyBncOutputs)
{
    auto dialog = open("Small", "BNC 1");
    EXPECT_TRUE(child<QComboBox>(dialog.get(), "m_pComboBoxResolution")->isHidden());
    EXPECT_FALSE(child<QRadioButton>(dialog.get(), "m_pRadioButtonNTSC")->isHidden());
    EXPECT_TRUE(shown(*dialog, row(*dialog, output("Plain", "BNC 3"))));
    EXPECT_FALSE(shown(*dialog, row(*dialog, output("Plain", "VGA 1"))));
    EXPECT_FALSE(shown(*dialog, row(*dialog, output("Joiner", "HDMI 1"))));

    child<QRadioButton>(dialog.get(), "m_pRadioButtonNTSC")->setChecked(true);
    EXPECT_TRUE(confirm(*dialog));

    EXPECT_EQ(deviceOutput("Small", "BNC 1").settings.videoStandard, Ortelink::VideoStandardNTSC);
    // The resolution box is hidden for this output, but the write must still carry the old
    // resolution and not an empty one.
    EXPECT_EQ(deviceOutput("Small", "BNC 1").settings.resolution, FullHd);
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());
}

// A slider that the device does not offer, or one that shows a value that could not be read, must not write it.
TEST_F(DecoderOutputDialog, PictureValuesAreWrittenOnlyWhenReadOrMoved)
{
    // The BNC output's capability offers no sliders, whose default range would cut 150 to 99.
    setPicture("Small", "BNC 1", {150, 160, 170, 180, 190});
    auto bnc = open("Small", "BNC 1");
    EXPECT_TRUE(child<QSlider>(bnc.get(), "m_pSliderBrightness")->isHidden());
    EXPECT_TRUE(confirm(*bnc));
    EXPECT_THAT(values(deviceOutput("Small", "BNC 1").settings.picture), ElementsAre(150, 160, 170, 180, 190));

    // The values could not be read: only the one the operator moves is written.
    setPicture("Small", "VGA 1", {10, 20, 30, 40, 50});
    // The refusal begins after setPicture, which needs to read the configuration itself, and ends
    // before the confirm. So it is the dialog's first read that fails, while the later write
    // works.
    site().refuse(Command::GetOutput);
    auto vga = open("Small", "VGA 1");
    site().behave();
    // This 0 is a placeholder, not the device's brightness of 10. Writing it back would darken the
    // screen.
    EXPECT_EQ(child<QSlider>(vga.get(), "m_pSliderBrightness")->value(), 0);
    // The second value alone may change: 10, 20, 30, 40, 50 becomes 10, 70, 30, 40, 50.
    child<QSlider>(vga.get(), "m_pSliderContrast")->setValue(70);
    // Chosen explicitly, because a confirm with no resolution selected sends nothing.
    pick(*vga, "m_pComboBoxResolution", "1080P(1920*1080)60HZ");
    EXPECT_TRUE(confirm(*vga));
    EXPECT_THAT(values(deviceOutput("Small", "VGA 1").settings.picture), ElementsAre(10, 70, 30, 40, 50));
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());
}

// The display configuration that a device without the output block falls back to has no picture values.
TEST_F(DecoderOutputDialog, AMovedSliderThatTheDeviceCannotTakeIsListedAsAFailure)
{
    setPicture("Small", "VGA 1", {10, 20, 30, 40, 50});
    // Remembered from the display block, since that is what the fallback would write.
    const std::uint32_t resolution = deviceOutput("Small", "VGA 1").display.resolution;
    // Unlike in the test above, the refusal is still in force when the dialog is confirmed, so the
    // contrast has no way to the device.
    site().refuse(Command::GetOutput);
    auto vga = open("Small", "VGA 1");
    child<QSlider>(vga.get(), "m_pSliderContrast")->setValue(70);
    pick(*vga, "m_pComboBoxResolution", "720P(1280*720)60HZ");

    EXPECT_TRUE(confirm(*vga));

    site().behave();
    // The fallback could have taken the resolution alone, but the output is then half configured.
    // It has to be left as it was and reported.
    EXPECT_EQ(deviceOutput("Small", "VGA 1").display.resolution, resolution);
    EXPECT_THAT(values(deviceOutput("Small", "VGA 1").settings.picture), ElementsAre(10, 20, 30, 40, 50));
    const QStringList lines = lastMessage().split('\n');
    ASSERT_EQ(lines.size(), 2) << lastMessage().toStdString();
    EXPECT_EQ(lines[0], "Set param failed outputs:");
    EXPECT_THAT(lines[1].toStdString(), StartsWith("(Small:VGA 1)"));
    EXPECT_GT(lines[1].size(), QString("(Small:VGA 1)").size());

    // Without a moved slider the resolution alone is what the operator asked for.
    site().refuse(Command::GetOutput);
    // The failure just checked would otherwise still be in the list at the end.
    Quintar::CInformationMgr::Instance()->ClearMessages();
    // A new dialog starts with no slider moved, which is what separates this case from the one
    // before.
    auto again = open("Small", "VGA 1");
    pick(*again, "m_pComboBoxResolution", "720P(1280*720)60HZ");
    EXPECT_TRUE(confirm(*again));
    site().behave();
    EXPECT_EQ(deviceOutput("Small", "VGA 1").display.resolution, Hd);
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());
}

TEST_F(DecoderOutputDialog, WithoutAResolutionNothingIsSent)
{
    const DecodeOutputInfo info = output("Small", "VGA 1");
    // 1600 by 1200 is a value the device accepts but the dialog does not offer, so the box ends up
    // with nothing selected.
    ASSERT_TRUE(VideoWallForSDK::CVideoWallDisplay::SetOutputCfg(
        info.GetLoginID(), static_cast<std::uint32_t>(info.GetOutputNo()),
        {.resolution = ResolutionCode(1600, 1200, 60), .displayFormat = 1}));
    auto dialog = open("Small", "VGA 1");
    // The device's resolution is not among those offered.
    EXPECT_EQ(child<QComboBox>(dialog.get(), "m_pComboBoxResolution")->currentIndex(), -1);
    EXPECT_FALSE(child<QCheckBox>(dialog.get(), "m_pCheckBoxCopyto")->isEnabled());
    // The setup above wrote a configuration of its own, which must not count as a write by the
    // dialog.
    site().clearJournal();

    // The dialog is accepted although nothing was sent; the message is what tells the operator.
    EXPECT_TRUE(confirm(*dialog));

    EXPECT_EQ(lastMessage(), "Please Select Resolution.");
    EXPECT_THAT(site().calls(Command::SetOutput), IsEmpty());
}

// A matrix is addressed by the parts of its output number; a screen controller takes one resolution for all outputs.
TEST_F(DecoderOutputDialog, MatricesAndScreenControllersTakeTheResolutionTheirWay)
{
    // For the matrix, setting DVI 2 leaves its neighbours alone. For the controller, setting DVI 3
    // moves all four DVI outputs, so nothing is listed as kept.
    const struct {
        std::string device;
        std::string output;
        std::vector<std::string> changed;
        std::vector<std::string> kept;
    } cases[] = {
        {"Matrix", "DVI 2", {"DVI 2"}, {"DVI 1", "HDMI 1"}},
        {"Controller", "DVI 3", {"DVI 1", "DVI 2", "DVI 3", "DVI 4"}, {}},
    };
    for (const auto& [device, name, changed, kept] : cases) {
        // These devices have to be admitted before their outputs can be opened.
        admit(device);
        auto dialog = open(device, name);
        pick(*dialog, "m_pComboBoxResolution", "720P(1280*720)60HZ");
        EXPECT_TRUE(confirm(*dialog));

        for (const std::string& each : changed)
            EXPECT_EQ(deviceOutput(device, each).settings.resolution, Hd) << device << " " << each;
        for (const std::string& each : kept)
            EXPECT_EQ(deviceOutput(device, each).settings.resolution, FullHd) << device << " " << each;
    }
    // The list is not cleared between the two cases, so this covers both.
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());
}

// A BNC screen has no resolution to choose, and must not give the controller's other screens none.
TEST_F(DecoderOutputDialog, AScreenControllersBncOutputTakesItsVideoStandard)
{
    admit("Controller");
    auto dialog = open("Controller", "BNC 1");
    EXPECT_TRUE(child<QComboBox>(dialog.get(), "m_pComboBoxResolution")->isHidden());
    child<QRadioButton>(dialog.get(), "m_pRadioButtonNTSC")->setChecked(true);
    // The batch list offers the controller's DVI screens too.
    ASSERT_TRUE(child<QTreeView>(dialog.get(), "m_pTableViewOutputs")
                    ->model()
                    ->setData(row(*dialog, output("Controller", "DVI 2")), Qt::Checked, Qt::CheckStateRole));

    // The confirm now covers the BNC output and the ticked DVI 2, with no resolution chosen for
    // either.
    EXPECT_TRUE(confirm(*dialog));

    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());
    EXPECT_EQ(deviceOutput("Controller", "BNC 1").settings.videoStandard, Ortelink::VideoStandardNTSC);
    // DVI 2 was ticked and still has to keep its resolution, as do the others that share the
    // controller's setting.
    for (const char* each : {"DVI 1", "DVI 2", "DVI 3", "DVI 4"})
        EXPECT_EQ(deviceOutput("Controller", each).settings.resolution, FullHd) << each;

    // Opened again, the dialog shows the standard that it set, and confirming it unchanged keeps it.
    auto again = open("Controller", "BNC 1");
    EXPECT_TRUE(child<QRadioButton>(again.get(), "m_pRadioButtonNTSC")->isChecked());
    EXPECT_TRUE(confirm(*again));
    EXPECT_EQ(deviceOutput("Controller", "BNC 1").settings.videoStandard, Ortelink::VideoStandardNTSC);
}

// The list holds only decoding devices, matrices and screen controllers.
TEST_F(DecoderOutputDialog, AnEncodersOutputIsSetThoughTheListDoesNotHoldIt)
{
    auto dialog = open("WallEncoder", "HDMI 1");
    // An invalid index means there is no row to tick for the dialog's own output. Writing the
    // ticked rows alone would leave the encoder out.
    EXPECT_FALSE(row(*dialog, output("WallEncoder", "HDMI 1")).isValid());
    pick(*dialog, "m_pComboBoxResolution", "720P(1280*720)60HZ");
    EXPECT_TRUE(confirm(*dialog));

    EXPECT_EQ(deviceOutput("WallEncoder", "HDMI 1").settings.resolution, Hd);
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());
}

TEST_F(DecoderOutputDialog, TheScreenFormSetsTheJoinedScreensResolution)
{
    const DecodeOutputInfo first = output("Joiner", "HDMI 1");
    // One row of two columns, stored as screen 1. The same 1 goes to the dialog below where the
    // other tests pass SingleOutput.
    Ortelink::BigScreenCfg joined{.enabled = 1, .rows = 1, .columns = 2, .decodeChannel = 1, .resolution = FullHd};
    ASSERT_TRUE(VideoWallForSDK::CVideoWallBigScreen::SetBigScreenCfg(first.GetLoginID(), 1, joined));
    CTVWallDecOut dialog(static_cast<int>(first.category), first.GetOutputGUID(), 1, true, nullptr);
    ASSERT_TRUE(dialog.InitFromDevice());
    EXPECT_EQ(child<QLineEdit>(&dialog, "m_pLineEditOutputName")->text(), "Screen1");
    EXPECT_TRUE(child<QCheckBox>(&dialog, "m_pCheckBoxCopyto")->isHidden());

    pick(dialog, "m_pComboBoxResolution", "720P(1280*720)60HZ");
    // The device logs in again while the dialog is open.
    client().logout("Joiner");
    client().login("Joiner");
    client().settle();
    // The confirm comes after a new login, so it cannot depend on the session in which the dialog
    // read its values.
    EXPECT_TRUE(confirm(dialog));

    EXPECT_EQ(site().state("Joiner").joinedScreens.at(1).resolution, Hd);
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetMessages(), IsEmpty());
}

TEST_F(DecoderOutputDialog, AnOfflineOutputIsNotOpened)
{
    const DecodeOutputInfo info = output("Small", "VGA 1");
    client().logout("Small");
    // Built directly rather than through open(), which expects InitFromDevice to succeed.
    CTVWallDecOut dialog(static_cast<int>(info.category), info.GetOutputGUID(), CTVWallDecOut::SingleOutput, false,
                         nullptr);
    EXPECT_FALSE(dialog.InitFromDevice());
    EXPECT_EQ(lastMessage(), "The output is not online.");
}

}  // namespace

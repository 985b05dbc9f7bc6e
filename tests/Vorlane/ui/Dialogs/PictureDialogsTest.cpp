/*
 * Drives the dialogs that upload a picture to a device, and the one that shows a base map in a
 * window, against a simulated site. An upload usually runs through upload(): it clears the
 * messages and the call journal, opens the dialog for the wanted uploader, chooses slot 3 and a
 * file, and presses the button. It then gathers what the device, the resource, the model and the
 * host hold into an UploadResult. The journal is left as the upload wrote it, so
 * expectClosedOnce() and checks on the sent calls have to come before anything clears it again. A
 * simulated failure or stall must be set before upload() is called.
 */
#include "Fundal/Error.h"
#include "Fundal/StringUtil.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/ChaseDialog.h"
#include "Vistrel/PathComboBox.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/ui/ConfigPanel/BasePictureMgrModel.h"
#include "Vorlane/ui/Dialogs/BackGroundCfg.h"
#include "Vorlane/ui/Dialogs/BackGroundCfgEx.h"
#include "Vorlane/ui/Dialogs/BackGroundShow.h"
#include "Vorlane/ui/Dialogs/BaseMapCfg.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"
#include "tests/support/ModalDialog.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>

using namespace Vorlane;
using Simulator::UploadOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The three dialogs that upload a picture, each into the slot that the tests look at.
enum class Uploader { MatrixSlot, DevicePicture, BaseMap };

// Holds plain copies taken while the dialog was still alive, because upload() destroys the dialog
// on return and the tests compare afterwards.
struct UploadResult {
    QStringList messages;
    bool accepted = false;
    bool slotFilled = false;  ///< on the device
    bool marked = false;      ///< in the module or the host
    QString pictureRow;       ///< of the base-picture model
};

}  // namespace

// Extends the base fixture's site and keeps the steps that the dialogs share, such as choosing a
// file or a slot, in static helpers. These find widgets by object name, so renaming a widget in a
// dialog breaks them.
class PictureDialogs : public DialogTest {
protected:
    // Has to be a number that the index lists offer, since pick() looks it up by item data. It
    // must also fit the single byte that the upload block has for it.
    static constexpr std::uint32_t Slot = 3;

    // Starts from the base fixture's site and appends two devices, so the ones that the other
    // dialog tests use stay available here.
    Simulator::SiteDescription describeSite() const override
    {
        auto site = DialogTest::describeSite();
        // A matrix that keeps numbered background pictures rather than base maps.
        auto archive = Simulator::describeDevice(353, "Archive", "192.0.2.120");
        // The absence of base-map windows is what brings Archive into the matrix dialog: with
        // Matrix admitted as well, that dialog is expected to list Archive alone.
        archive.abilities.baseMapWindows = 0;
        site.devices.push_back(archive);
        // A decoder with more base maps than the upload block can number.
        auto wide = Simulator::describeDevice(706, "Wide", "192.0.2.121");
        // With 300 pictures there is a base map 257, which a one-byte slot number cannot express.
        wide.abilities.pictures = 300;
        site.devices.push_back(wide);
        return site;
    }

    // Dereferences without a check, so the plugin context must already have its device manager
    // when a test calls this.
    static zelvokorr::IAbstractRuzoDeviceManager& devices()
    {
        return *CPluginContext::Instance()->GetRuzoDeviceManager();
    }
    static QStringList messages() { return Quintar::CInformationMgr::Instance()->GetMessages(); }

    /// A picture of that size in the data directory.
    QString jpeg(const QString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        // The base name matters: after a device picture is uploaded from Harbour.jpg, the resource
        // and the model are expected to say "Harbour", while the device itself holds
        // "Harbour.jpg". A second call with the same name overwrites the file.
        const QString path = dataPath(name + ".jpg");
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    }

    QString notAPicture() const
    {
        // The name ends in .jpg although the content is text, so the dialogs can refuse it only by
        // trying to read the picture. The file is closed when it goes out of scope, which puts the
        // text on disk before a dialog opens it.
        const QString path = dataPath("Broken.jpg");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("no picture at all") > 0);
        return path;
    }

    /// As browsing for a file does.
    static void choose(const QDialog& dialog, const QString& path)
    {
        // The path becomes both the first entry and the current one. An empty path gives a blank
        // entry, which is how the case without a path is made.
        auto* field = child<Vistrel::CPathComboBox>(&dialog, "m_pComboBox_FilePath");
        field->insertItem(0, path);
        field->setCurrentIndex(0);
    }

    static void pick(const QDialog& dialog, int pictureNo)
    {
        // Selects by the picture number stored with the item, not by position. A number that the
        // list lacks makes findData() return -1, which clears the selection instead of failing at
        // this point.
        auto* index = child<QComboBox>(&dialog, "m_pComboBox_Index");
        index->setCurrentIndex(index->findData(pictureNo));
    }

    // A disabled button ignores click(). On an enabled one, directly connected slots have finished
    // when this returns, including a modal wait that they open, so results can be read straight
    // after.
    static void press(const QDialog& dialog, const char* button) { child<QPushButton>(&dialog, button)->click(); }

    /// The host's base map of the device with that picture number.
    std::optional<zelvokorr::BaseMapStruct> baseMap(const std::string& device, int pictureNo)
    {
        // Asks the manager again on each call, so a copy fetched before an upload does not change
        // with it; the tests call this afterwards to see the new name. Gives nullopt when no
        // record has the number.
        for (const auto& record : devices().GetBaseMapList(keyOf(device).id)) {
            if (record.pictureNo == pictureNo)
                return record;
        }
        return std::nullopt;
    }

    std::unique_ptr<QDialog> openBaseMapCfg(const std::string& device, int pictureNo)
    {
        auto dialog = std::make_unique<CBaseMapCfg>(nullptr);
        // The dialog is bound to its base map by guid. If the host has no record with that number,
        // the guid of a default record is passed instead.
        dialog->Init(static_cast<int>(keyOf(device).category),
                     baseMap(device, pictureNo).value_or(zelvokorr::BaseMapStruct{}).guid);
        return dialog;
    }

    /// Has one of the dialogs upload the file into its slot, and says what came of it.
    /// With `bRelogin` the device logs out and in again while the dialog is open.
    UploadResult upload(Uploader uploader, const QString& path, bool bRelogin = false)
    {
        // Both are emptied first because tests call this in loops and expect exact lists of
        // messages and calls, which leftovers from an earlier upload would spoil.
        Quintar::CInformationMgr::Instance()->ClearMessages();
        site().clearJournal();
        std::unique_ptr<QDialog> dialog;
        std::string device = "OldWall";
        CBasePictureMgrModel pictures;
        // Fetched while the device is still OldWall, so it is that device's model for all three
        // uploaders, including the one that switches to Archive below. It may be null, which the
        // row lookup further down allows for.
        CBasePictureModel* model = pictures.GetDeviceModel(keyOf(device));
        switch (uploader) {
        case Uploader::MatrixSlot:
            // Archive has to be admitted before the dialog is built, so that the list already
            // holds the entry that setCurrentText() selects.
            admit("Archive");
            device = "Archive";
            dialog = std::make_unique<CBackGroundCfg>(nullptr);
            child<QComboBox>(dialog.get(), "m_pComboBox_Matrix")->setCurrentText("Archive");
            break;
        case Uploader::DevicePicture: {
            // Kept in a pointer of its own type until the limits and the model are set, because
            // QDialog does not have these setters; only then is it moved into the common pointer.
            // The usual 64 by 32 picture lies well within 1920 by 1088.
            auto uploadDialog = std::make_unique<CBackGroundCfgEx>(keyOf(device), static_cast<int>(Slot), nullptr);
            uploadDialog->SetMaxPictureSize({1920, 1088});
            uploadDialog->SetMaxFileSize(1);
            EXPECT_NE(model, nullptr);
            uploadDialog->SetBasePictureModel(model);
            dialog = std::move(uploadDialog);
            break;
        }
        case Uploader::BaseMap:
            dialog = openBaseMapCfg(device, static_cast<int>(Slot));
            // This name is the mark that a successful base-map upload leaves on the host, in place
            // of the file name that the other two uploaders record.
            child<QLineEdit>(dialog.get(), "m_pLineEditName")->setText("Lobby");
            break;
        }
        // The base-map dialog was opened on its slot already; the other two need the slot chosen
        // from their index list.
        if (uploader != Uploader::BaseMap)
            pick(*dialog, static_cast<int>(Slot));
        choose(*dialog, path);
        // The new login falls between opening the dialog and pressing the button, so a login
        // remembered from the opening would be out of date by the time of the upload.
        if (bRelogin) {
            client().logout(device);
            client().login(device);
            client().settle();
        }
        // Starts from Rejected, so that a later Accepted can only come from the press.
        dialog->setResult(QDialog::Rejected);
        press(*dialog, "m_pBtn_Upload");

        const auto resource = CResourceMgr::Instance()->GetResource(keyOf(device));
        const QString row = model ? model->GetPictureIndex(Slot).data().toString() : QString();
        const auto picture = site().state(device).pictures;
        // The mark is looked for in three places: the model's row, the resource's picture name and
        // the host's base-map name. It is therefore false only if none of them changed, which is
        // what a failed or cancelled upload must leave behind.
        return {.messages = messages(),
                .accepted = dialog->result() == QDialog::Accepted,
                .slotFilled = picture.contains(Slot) && picture.at(Slot).used == 1,
                .marked = row == "Harbour" || (resource && resource->GetPictureInfo(Slot).name == "Harbour") ||
                          baseMap(device, static_cast<int>(Slot))->name == "Lobby",
                .pictureRow = row};
    }

    /// Each upload's handle is closed, once.
    void expectClosedOnce(const std::string& device)
    {
        // Counts the closes since the journal was last cleared, so it suits exactly one upload.
        // The assertion on the count guards the access to the first entry, but ends only this
        // helper, not the calling test. The empty upload list then shows that the device has no
        // handle left open.
        const auto closes = site().calls("NET_DVR_CloseUploadHandle");
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_EQ(closes[0].error, 0u);
        EXPECT_THAT(site().state(device).uploads, IsEmpty());
    }
};

TEST_F(PictureDialogs, APictureGoesIntoTheMatrixSlotOfOnlyTheMatricesWithoutBaseMaps)
{
    admit("Matrix");
    admit("Archive");
    // This dialog serves only to inspect the lists and the size without a picture; upload() opens
    // another one for the transfer.
    CBackGroundCfg dialog(nullptr);
    auto* matrices = child<QComboBox>(&dialog, "m_pComboBox_Matrix");
    ASSERT_EQ(matrices->count(), 1);
    EXPECT_EQ(matrices->currentText(), "Archive");
    EXPECT_EQ(child<QComboBox>(&dialog, "m_pComboBox_Index")->count(), 4);
    EXPECT_EQ(dialog.size(), QSize(330, 180));

    const UploadResult result = upload(Uploader::MatrixSlot, jpeg("Harbour", 64, 32));
    EXPECT_THAT(result.messages, ElementsAre("Upload background completed."));
    EXPECT_TRUE(result.slotFilled);
    expectClosedOnce("Archive");
}

TEST_F(PictureDialogs, TheMatrixDialogRefusesPicturesThatItsDeviceTypeCannotShow)
{
    admit("Archive");
    // The height 1080 is 67 * 16 + 8 and fails the first rule, though 1920 is 120 * 16. 5136 by
    // 2880 is 321 * 16 by 180 * 16, so it passes that rule and exceeds only the width limit, by
    // 16. 5120 by 2880 is the limit itself and is still accepted.
    const struct {
        QSize size;
        QString tip;  ///< empty: uploaded
    } cases[] = {
        {{1920, 1080}, "The picture's height and width must be multiples of 16."},
        {{5136, 2880}, "Max. Resolution=5120*2880."},
        {{5120, 2880}, ""},
    };
    for (const auto& c : cases) {
        CBackGroundCfg dialog(nullptr);
        child<QComboBox>(&dialog, "m_pComboBox_Matrix")->setCurrentText("Archive");
        // Cleared for each case, so the number of upload calls counted at the end is this case's
        // own.
        site().clearJournal();
        choose(dialog, jpeg("Side", c.size.width(), c.size.height()));
        // Choosing a file makes the dialog 300 taller than the 180 it has without one.
        EXPECT_EQ(dialog.size(), QSize(330, 480));
        // The preview fills the room below the buttons.
        const auto* preview = child<QLabel>(&dialog, "m_pLabelPic");
        // Equal sizes mean that the picture is stretched to the label and does not keep its
        // proportions: a 16:9 picture fitted into a width of 330 would be only about 186 high.
        EXPECT_EQ(preview->pixmap(Qt::ReturnByValue).size(), preview->size());
        EXPECT_GT(preview->height(), 250);
        // Wipes the tip of the previous case, since the accepted size expects an empty one.
        Vistrel::CToolTip::ShowText(QPoint(), {});
        press(dialog, "m_pBtn_Upload");
        EXPECT_EQ(lastTip(), c.tip) << c.size.width();
        EXPECT_EQ(site().calls("NET_DVR_PicUpload").size(), c.tip.isEmpty() ? 1u : 0u) << c.size.width();
    }
}

TEST_F(PictureDialogs, ABaseMapUploadSendsTheDescribedBlockAndNamesTheBaseMapOnlyAfterTheDeviceHasThePicture)
{
    // The file is not called Harbour, so the mark can only come from the typed name "Lobby". The
    // height of 1080 is no multiple of 16 and still goes through, unlike in the matrix dialog.
    const UploadResult result = upload(Uploader::BaseMap, jpeg("Anything", 1920, 1080));
    EXPECT_TRUE(result.accepted);
    EXPECT_TRUE(result.slotFilled);
    EXPECT_TRUE(result.marked);
    EXPECT_TRUE(baseMap("OldWall", Slot)->used);
    expectClosedOnce("OldWall");

    // Bytes that are not set below must be zero in the sent block too, because all 80 are
    // compared.
    QByteArray expected(80, '\0');
    // Copies as many bytes as the value's type has, so the type written with each number decides
    // the field's width. The bytes are in the host's order: on a little-endian machine 1920, which
    // is 0x0780, becomes 80 07.
    const auto put = [&](int offset, auto value) { std::memcpy(expected.data() + offset, &value, sizeof value); };
    put(0, std::uint32_t{80});
    put(4, std::uint8_t{1});
    put(5, std::uint8_t{Slot});
    put(9, std::uint8_t{1});
    put(12, std::uint16_t{1920});
    put(14, std::uint16_t{1080});
    // Replaces five bytes by five, so the block keeps its length and the zero after the name stays
    // as its end.
    expected.replace(16, 5, "Lobby");
    put(48, std::uint32_t{0x01000000});
    const auto sent = site().calls("NET_DVR_PicUpload");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].block.toHex(), expected.toHex());
}

// A name that another client gave in its own code page goes to the device and stays as it came.
TEST_F(PictureDialogs, ABaseMapNameLeftUnchangedIsSentAsItWasRead)
{
    // Four bytes, the last of which is not valid UTF-8 by itself, so turning the name into a
    // QString and back would alter it.
    const std::string latin = "Caf\xE9";
    ASSERT_TRUE(devices().HoldChannel(baseMap("OldWall", Slot)->guid)->Rename(latin));
    auto dialog = openBaseMapCfg("OldWall", static_cast<int>(Slot));
    choose(*dialog, jpeg("Anything", 1920, 1080));
    site().clearJournal();
    press(*dialog, "m_pBtn_Upload");

    const auto sent = site().calls("NET_DVR_PicUpload");
    ASSERT_EQ(sent.size(), 1u);
    // Compares five bytes, the four of the name and the zero that ends it, so anything appended to
    // the name would show.
    EXPECT_EQ(sent[0].block.mid(16, 5), QByteArray(latin.c_str(), static_cast<int>(latin.size()) + 1));
    EXPECT_EQ(baseMap("OldWall", Slot)->name, latin);
}

TEST_F(PictureDialogs, ABaseMapUploadGoesToTheDeviceThatLoggedInAgainWhileTheDialogWasOpen)
{
    const UploadResult result = upload(Uploader::BaseMap, jpeg("Anything", 1920, 1080), true);
    EXPECT_TRUE(result.slotFilled) << result.messages.join("\n").toStdString();
    EXPECT_TRUE(result.marked);
}

TEST_F(PictureDialogs, AnUploadIntoADevicePictureRecordsItsNameInTheResourceAndTheModel)
{
    const UploadResult result = upload(Uploader::DevicePicture, jpeg("Harbour", 64, 32));
    EXPECT_THAT(result.messages, ElementsAre("Upload background completed."));
    EXPECT_TRUE(result.slotFilled);
    EXPECT_EQ(result.pictureRow, "Harbour");
    EXPECT_EQ(CResourceMgr::Instance()->GetResource(keyOf("OldWall"))->GetPictureInfo(Slot),
              (ResItemInfo{Slot, true, "Harbour"}));
    // The device's field keeps the extension that the resource and the model leave out.
    EXPECT_EQ(Fundal::StringUtil::FieldText(site().state("OldWall").pictures.at(Slot).name), "Harbour.jpg");
    expectClosedOnce("OldWall");
}

TEST_F(PictureDialogs, AFailedOrStalledUploadIsReportedAsSuchAndMarksNothing)
{
    const struct {
        Uploader uploader;
        UploadOutcome outcome;
    } cases[] = {
        {Uploader::MatrixSlot, UploadOutcome::Fails},
        {Uploader::DevicePicture, UploadOutcome::Fails},
        {Uploader::BaseMap, UploadOutcome::Fails},
        // The dialog without a cancel button cannot wait for ever.
        {Uploader::BaseMap, UploadOutcome::Stalls},
    };
    // The cases share one site, which works because a failure leaves slot 3 empty: had one case
    // filled it, the next on that device would find it filled. The handle must be closed after a
    // failure just as after a success.
    for (const auto& c : cases) {
        site().setUploadOutcome(c.outcome);
        const UploadResult result = upload(c.uploader, jpeg("Harbour", 64, 32));
        // Names the case by the numbers of both enums; one for the base-map dialog starts with
        // "2/".
        const auto which = testing::Message() << static_cast<int>(c.uploader) << "/" << static_cast<int>(c.outcome);
        EXPECT_THAT(result.messages, ElementsAre("Upload background failed.")) << which;
        EXPECT_FALSE(result.accepted) << which;
        EXPECT_FALSE(result.slotFilled) << which;
        EXPECT_FALSE(result.marked) << which;
        expectClosedOnce(c.uploader == Uploader::MatrixSlot ? "Archive" : "OldWall");
    }
}

TEST_F(PictureDialogs, ACancelledUploadIsAbortedAndReportsNothing)
{
    site().setUploadOutcome(UploadOutcome::Stalls);
    for (const Uploader uploader : {Uploader::MatrixSlot, Uploader::DevicePicture}) {
        QObject watch;
        // Has to be prepared before upload(), which is held up in the wait dialog until this
        // handler clicks Cancel. The base-map uploader is left out of the loop because its wait
        // has no such button.
        WhenModal<Vistrel::CChaseDialog>(watch, [](Vistrel::CChaseDialog& wait) { wait.GetCancelBtn()->click(); });
        const UploadResult result = upload(uploader, jpeg("Harbour", 64, 32));
        EXPECT_THAT(result.messages, IsEmpty());
        EXPECT_FALSE(result.slotFilled);
        EXPECT_FALSE(result.marked);
        expectClosedOnce(uploader == Uploader::MatrixSlot ? "Archive" : "OldWall");
    }
}

TEST_F(PictureDialogs, AFileThatIsNoPictureIsNotSent)
{
    for (const QString& path : {notAPicture(), QString()}) {
        for (const Uploader uploader : {Uploader::MatrixSlot, Uploader::DevicePicture, Uploader::BaseMap}) {
            SCOPED_TRACE(path.isEmpty() ? "no path" : "not a picture");
            // Without this, the tip from the previous round would satisfy the check even if the
            // dialog stayed silent.
            Vistrel::CToolTip::ShowText(QPoint(), {});
            const UploadResult result = upload(uploader, path);
            EXPECT_EQ(lastTip(), "Please select the background picture.") << static_cast<int>(uploader);
            EXPECT_THAT(site().calls("NET_DVR_PicUpload"), IsEmpty());
            EXPECT_FALSE(result.accepted);
        }
    }
}

TEST_F(PictureDialogs, ABaseMapBeyondTheSlotsThatTheBlockCanNumberIsNotSent)
{
    // The block has one byte for the slot, at offset 5, so 257 would arrive as 257 - 256 = 1 and
    // hit another base map. The dialog has to give up before it sends anything.
    const auto dialog = openBaseMapCfg("Wide", 257);
    child<QLineEdit>(dialog.get(), "m_pLineEditName")->setText("Lobby");
    choose(*dialog, jpeg("Harbour", 64, 32));
    site().clearJournal();
    press(*dialog, "m_pBtn_Upload");
    // The messages are not cleared in this test, so the exact list also shows that opening the
    // dialog and choosing the file reported nothing.
    EXPECT_THAT(messages(), ElementsAre("Upload background failed."));
    EXPECT_THAT(site().calls("NET_DVR_PicUpload"), IsEmpty());
    EXPECT_EQ(baseMap("Wide", 257)->name, "Picture 257");
}

TEST_F(PictureDialogs, TheShowDialogShowsTheChosenPictureInTheOpenersWindow)
{
    const DevCategoryAndID device = keyOf("OldWall");
    auto& baseMaps = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device)->GetBaseMapDataEx();
    // Only window 2 is opened. The first two dialogs below work on it, while the last one uses
    // window 1 to provoke the refusal.
    ASSERT_TRUE(baseMaps.OpenBaseMapWnd(2, {.width = 1920, .height = 1920}));

    CBackGroundShow dialog(device, 2, nullptr);
    dialog.SetMatrixName("OldWall");
    pick(dialog, 3);
    press(dialog, "m_pBtn_Show");
    EXPECT_EQ(dialog.GetPictureNo(), 3);
    // Show is disabled once the window displays the picture that is chosen.
    EXPECT_FALSE(child<QPushButton>(&dialog, "m_pBtn_Show")->isEnabled());
    const auto shown = site().state("OldWall").baseMaps;
    ASSERT_TRUE(shown.contains(2));
    EXPECT_EQ(shown.at(2).shown, 1);
    EXPECT_EQ(shown.at(2).pictureNo, 3u);

    // Opened again, it finds what the window shows.
    CBackGroundShow again(device, 2, nullptr);
    EXPECT_EQ(again.GetPictureNo(), 3);
    EXPECT_EQ(child<QComboBox>(&again, "m_pComboBox_Index")->currentData().toInt(), 3);
    EXPECT_TRUE(child<QPushButton>(&again, "m_pBtn_Hide")->isEnabled());

    // A window that the device has not opened is refused by the module itself, which says so.
    CBackGroundShow closed(device, 1, nullptr);
    Quintar::CInformationMgr::Instance()->ClearMessages();
    // Plants a different error first. The message must nevertheless name InvalidParameter, which
    // proves that the refusal sets its own code and does not report a stale one.
    Fundal::Error::SetLastError(Fundal::Error::NotLoggedIn);
    press(closed, "m_pBtn_Show");
    EXPECT_THAT(messages(),
                ElementsAre("Failed to show basemap!" +
                            Quintar::CPublicClientController::GetErrorInfoByCode(Fundal::Error::InvalidParameter)));
    // After the refusal nothing is on display, so showing can be tried again.
    EXPECT_TRUE(child<QPushButton>(&closed, "m_pBtn_Show")->isEnabled());
}

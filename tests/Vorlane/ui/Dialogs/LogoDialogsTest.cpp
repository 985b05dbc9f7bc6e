/*
 * Tests the dialogs that upload a logo with a position, that fill and empty numbered logo slots,
 * and that place a stored logo on a window. Pictures are written as BMP files to the data
 * directory, entered by path and confirmed. What follows is compared in up to three places: the
 * simulator's state, the host's cached slot information, and the tip or message shown. Several
 * tests make the device refuse a command or a numbered call for a while, to see that device, cache
 * and dialog still agree afterwards.
 */
#include "Fundal/Error.h"
#include "Fundal/StringUtil.h"
#include "Ortelink/Command.h"
#include "Ortelink/Errors.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/ui/Dialogs/ShowLogoDlg.h"
#include "Vorlane/ui/Dialogs/UpdateLogo.h"
#include "Vorlane/ui/Dialogs/UpdateLogoEx.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "tests/support/WallFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

#include <algorithm>

using namespace Vorlane;
using Fundal::StringUtil::FieldText;
using testing::IsEmpty;

class LogoDialogs : public WallTest {
protected:
    /// A roam window of the device wall that keeps its logos in slots.
    MonitorStateStruct roamWindow()
    {
        // The cell has to be bound first, since the window is opened on it.
        bindCell(0, 0, "NewWall");
        const CVideoMonitorBase* window = openRoamWindow(0, 0);
        EXPECT_NE(window, nullptr);
        // Without a window, or without a state for it, callers get an empty state and the failure
        // above is what gets reported, not a crash.
        return window ? stateOf(window).value_or(MonitorStateStruct{}) : MonitorStateStruct{};
    }

    /// A picture of that size and depth in the data directory.
    QString picture(const QString& name, int width, int height, QImage::Format format = QImage::Format_RGB888) const
    {
        QImage image(width, height, format);
        // An indexed image holds positions in its colour table, so it needs a table and is filled
        // with position 1, white. It is how the tests get a picture of 8 bits per pixel; the
        // default format has 24.
        if (format == QImage::Format_Indexed8) {
            image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            image.fill(1);
        } else {
            image.fill(Qt::darkCyan);
        }
        const QString path = dataPath(name + ".bmp");
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    static constexpr std::uint32_t SecondSlot = 2;

    /// Gives the slot dialog the limits that its opener reads from the device, and selects the slot of that number.
    static QComboBox* selectSecondSlot(CUpdateLogoEx& dialog, const MonitorStateStruct& state)
    {
        // These limits are public members set from outside, so this has to happen before the
        // dialog is confirmed.
        dialog.m_nMaxFileSize = CResourceMgr::Instance()->GetResource(state.device)->GetLogoAreaCount();
        dialog.m_nMaxWidth = 256;
        dialog.m_nMaxHeight = 128;
        auto* logoSlots = dialog.findChild<QComboBox*>("m_pcomboBox_Logo");
        // The slot number is the item's data, not its index: slot 2 sits at index 1.
        logoSlots->setCurrentIndex(logoSlots->findData(static_cast<int>(SecondSlot)));
        return logoSlots;
    }

    static void setPath(QWidget* dialog, const QString& path)
    {
        dialog->findChild<Vistrel::CPathComboBox*>("m_pcomboBox_FilePath")->setEditText(path);
    }

    static void setPosition(QWidget* dialog, const QString& x, const QString& y)
    {
        dialog->findChild<QLineEdit*>("m_plineEditX")->setText(x);
        dialog->findChild<QLineEdit*>("m_plineEditY")->setText(y);
    }

    /// Presses the confirm button. True when that accepted the dialog.
    static bool confirm(Vistrel::CBaseDialogWithBottom& dialog)
    {
        // Tip and messages outlive a confirm, so both are cleared to make sure that what is read
        // afterwards comes from this one.
        Vistrel::CToolTip::ShowText(QPoint(), {});
        clearMessages();
        // Clears an earlier result, so that Accepted can come from this click alone.
        dialog.setResult(QDialog::Rejected);
        dialog.GetConfirmBtn()->click();
        return dialog.result() == QDialog::Accepted;
    }

    /// What the dialog said, as a tip at a field or a message.
    static QString said() { return Vistrel::CToolTip::LastText() + lastMessage(); }
};

TEST_F(LogoDialogs, OnlyPicturesThatTheDeviceCanShowGoIntoASlot)
{
    const MonitorStateStruct state = roamWindow();
    CUpdateLogoEx dialog(state, 0, &canvas());
    QComboBox* logoSlots = selectSecondSlot(dialog, state);
    ASSERT_EQ(logoSlots->count(), 4);
    const std::uint32_t logoNo = SecondSlot;
    // The left button deletes the slot's logo, so it is disabled while the slot is empty.
    EXPECT_FALSE(dialog.GetLeftBtn()->isEnabled());

    // Each entry breaks one rule and keeps the others. 100 lies between 96 and 112 and is no
    // multiple of 16, though it is within the size limit; 272 is 17 times 16 but wider than 256; a
    // name of 33 characters is one over the limit.
    const struct {
        QString path;
        QString said;
    } refused[] = {
        {picture("Wide", 100, 64), "The picture's height and width must be multiples of 16."},
        {picture("Large", 272, 32), "Max. Resolution 256 * 128"},
        {picture("Grey", 64, 64, QImage::Format_Indexed8), "Incorrect pixel bits(Max = 24)."},
        {picture(QString(33, 'n'), 64, 64), "The file name is too long(can not over 32)."},
        {dataPath("Missing.bmp"), "The file is not exist"},
    };
    for (const auto& [path, text] : refused) {
        SCOPED_TRACE(path.toStdString());
        setPath(&dialog, path);
        EXPECT_FALSE(confirm(dialog));
        EXPECT_EQ(said(), text);
    }
    // The pictures were refused by the dialog itself, before an upload was tried.
    EXPECT_THAT(site().calls("NET_DVR_UploadLogo_NEW"), IsEmpty());

    // Exactly the largest size, so the limits are inclusive.
    setPath(&dialog, picture("Harbour", 256, 128));
    // False although the upload succeeds: the slot dialog stays open for further slots, so success
    // is read from the message.
    EXPECT_FALSE(confirm(dialog));
    EXPECT_EQ(lastMessage(), "Upload logo succeeded.");
    EXPECT_EQ(site().state("NewWall").logos.at(logoNo).used, 1);
    EXPECT_EQ(FieldText(site().state("NewWall").logos.at(logoNo).name), "Harbour");
    EXPECT_TRUE(CResourceMgr::Instance()->GetResource(state.device)->GetLogoInfo(logoNo).used);
    EXPECT_TRUE(dialog.GetLeftBtn()->isEnabled());

    dialog.GetLeftBtn()->click();
    EXPECT_EQ(site().state("NewWall").logos.at(logoNo).used, 0);
    EXPECT_FALSE(CResourceMgr::Instance()->GetResource(state.device)->GetLogoInfo(logoNo).used);
    EXPECT_FALSE(dialog.GetLeftBtn()->isEnabled());
    // An empty slot is listed by its number again, no longer by the logo's name.
    EXPECT_EQ(logoSlots->currentText(), "2");
}

TEST_F(LogoDialogs, ASlotThatTheDeviceWritesOnlyHalfIsShownAsItHoldsIt)
{
    const MonitorStateStruct state = roamWindow();
    CUpdateLogoEx dialog(state, 0, &canvas());
    QComboBox* logoSlots = selectSecondSlot(dialog, state);
    const std::uint32_t logoNo = SecondSlot;
    // Both lambdas read afresh at each call, so the same checks can be repeated as the slot
    // changes.
    const auto cached = [&] { return CResourceMgr::Instance()->GetResource(state.device)->GetLogoInfo(logoNo); };
    const auto held = [&] { return site().state("NewWall").logos.at(logoNo); };
    // The dialog appends the reason for a refusal to its own message, hence the sums below.
    const QString refused =
        Quintar::CPublicClientController::GetErrorInfoByCode(Fundal::Error::DeviceError(Ortelink::Errors::Refused));
    // The device holds a picture without a name, and the dialog lists the slot so.
    const auto expectUnnamedPicture = [&] {
        EXPECT_EQ(held().used, 1);
        EXPECT_EQ(FieldText(held().name), "");
        EXPECT_TRUE(cached().used);
        EXPECT_EQ(cached().name, "");
        EXPECT_EQ(logoSlots->currentText(), "2");
    };

    // The device takes the picture and refuses its name.
    site().refuse(Ortelink::Command::SetLogoInfo);
    setPath(&dialog, picture("Harbour", 256, 128));
    EXPECT_FALSE(confirm(dialog));
    site().behave();
    EXPECT_EQ(lastMessage(), "The logo was uploaded, but naming it failed." + refused);
    expectUnnamedPicture();
    EXPECT_TRUE(dialog.GetLeftBtn()->isEnabled()) << "the picture in the slot can be deleted";

    // The slot already holds a picture, so this also shows that an upload may replace one.
    setPath(&dialog, picture("Gate", 256, 128));
    EXPECT_FALSE(confirm(dialog));
    EXPECT_EQ(lastMessage(), "Upload logo succeeded.");
    EXPECT_EQ(logoSlots->currentText(), "Gate");

    // The device clears the name and refuses to delete the picture, which gets its name back.
    site().refuse(Ortelink::Command::DeleteLogo);
    // The delete button does not go through confirm(), which would have cleared the old message.
    clearMessages();
    dialog.GetLeftBtn()->click();
    site().behave();
    EXPECT_EQ(lastMessage(), "Delete logo failed." + refused);
    EXPECT_EQ(FieldText(held().name), "Gate");
    EXPECT_EQ(logoSlots->currentText(), "Gate");
    EXPECT_TRUE(dialog.GetLeftBtn()->isEnabled()) << "the delete can be tried again";

    // With the device answering again, the same button finishes what was refused before.
    dialog.GetLeftBtn()->click();
    EXPECT_EQ(held().used, 0);
    EXPECT_FALSE(cached().used);
    EXPECT_FALSE(dialog.GetLeftBtn()->isEnabled());
}

TEST_F(LogoDialogs, AFileThatCannotBeReadWholeSendsNothing)
{
    const VideoMonitorID monitor = bindCell(0, 0, "Plain");
    CUpdateLogo dialog(monitor, 0, &canvas());
    // The position is set once and stays for the upload at the end, where it is found in the block
    // that was sent.
    setPosition(&dialog, "16", "32");

    // A file of the kernel's, whose size says more than a read gives.
    const QString shortRead = "/sys/devices/system/cpu/online";
    // A sparse file too long for the 32-bit length of the block.
    QFile huge(dataPath("Huge.bmp"));
    // The size is 4294967296 + 16 bytes. Cut to 32 bits it would read as 16, a believable but
    // wrong length.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize((qint64{1} << 32) + 16));
    huge.close();
    for (const QString& path : {shortRead, huge.fileName()}) {
        // The kernel's file does not exist on each platform, and a missing file would test
        // something else.
        if (!QFile::exists(path))
            continue;
        SCOPED_TRACE(path.toStdString());
        setPath(&dialog, path);
        EXPECT_FALSE(confirm(dialog));
        EXPECT_THAT(site().calls("NET_DVR_UploadLogo"), IsEmpty());
    }

    setPath(&dialog, picture("Harbour", 64, 64));
    // Unlike the slot dialog, this one closes after a successful upload.
    EXPECT_TRUE(confirm(dialog));
    const auto uploads = site().calls("NET_DVR_UploadLogo");
    // Exactly one upload also proves that the files refused before sent none.
    ASSERT_EQ(uploads.size(), 1u);
    // The block carries x at 0, y at 4 and the length of the file at 24.
    EXPECT_EQ(uploads[0].at<std::uint32_t>(0), 16u);
    EXPECT_EQ(uploads[0].at<std::uint32_t>(4), 32u);
    EXPECT_EQ(uploads[0].at<std::uint32_t>(24), QFile(dataPath("Harbour.bmp")).size());
}

TEST_F(LogoDialogs, AnUploadThatTheDeviceLayerCannotAddressSaysWhy)
{
    admit("Matrix");
    CUpdateLogo dialog(bindCell(0, 0, "Matrix"), 0, &canvas());
    setPath(&dialog, picture("Harbour", 64, 64));
    setPosition(&dialog, "0", "0");
    // An unrelated error is planted first. The message must give the reason of this upload,
    // InvalidParameter, and not the leftover one.
    Fundal::Error::SetLastError(Fundal::Error::NotLoggedIn);

    EXPECT_FALSE(confirm(dialog));
    const QString reason = Quintar::CPublicClientController::GetErrorInfoByCode(Fundal::Error::InvalidParameter);
    EXPECT_EQ(lastMessage().toStdString(), ("Update Logo Failed, please check the file!" + reason).toStdString());
    EXPECT_THAT(site().calls("NET_DVR_UploadLogo"), IsEmpty());
}

TEST_F(LogoDialogs, ShowingALogoSendsAWholeBlockAlsoWhenNoneCouldBeRead)
{
    const MonitorStateStruct state = roamWindow();
    // Slot 3 is filled in the host's cache alone. The dialog has to offer that one logo and leave
    // out the empty slots.
    CResourceMgr::Instance()->GetResource(state.device)->SetLogoInfo(3, "Harbour");
    // Refused just while the dialog is built, so it starts without a configuration from the
    // device, and the later write goes through.
    site().refuse(Ortelink::Command::GetLogoDisplay);
    CShowLogoDlg dialog(state, 0, true, true, &canvas());
    site().behave();
    auto* logos = dialog.findChild<QComboBox*>("m_pcomboBox_FilePath");
    ASSERT_EQ(logos->count(), 1);
    EXPECT_EQ(logos->currentText(), "Harbour");
    // An empty field is refused, while the 0 entered further down is a valid position.
    setPosition(&dialog, "48", "");
    EXPECT_FALSE(confirm(dialog));
    EXPECT_EQ(said(), "Pos Y is invalid");

    setPosition(&dialog, "48", "0");
    dialog.findChild<QCheckBox*>("m_pcheckBox_Flash")->setChecked(true);
    EXPECT_TRUE(confirm(dialog));
    EXPECT_TRUE(dialog.m_bSucceeded);
    const auto writes = site().calls(Ortelink::Command::SetLogoDisplay);
    // The confirm with the empty field must not have sent a write, so there is one in all.
    ASSERT_EQ(writes.size(), 1u);
    const auto channels = site().state("NewWall").channels;
    // The search runs over the channels because the window's channel number is not known here. The
    // iterator and the reference taken from it point into the local copy.
    const auto shown = std::ranges::find_if(channels, [](const auto& entry) { return entry.second.logo.enabled; });
    ASSERT_NE(shown, channels.end());
    const Ortelink::LogoDisplayCfg& held = shown->second.logo;
    // The block's size has to be filled in even though no block was read that could have supplied
    // it.
    EXPECT_EQ(held.size, 56u);
    EXPECT_EQ(held.logoNo, 3u);
    EXPECT_EQ(held.x, 48u);
    EXPECT_EQ(held.y, 0u);
    EXPECT_EQ(held.flash, 1);
    EXPECT_EQ(held.transparent, 0);
    EXPECT_THAT(messages(), IsEmpty());
}

// The fields hold four digits; a device that placed its logo further keeps it there unless the operator moves it.
TEST_F(LogoDialogs, APositionThatTheFieldsCannotShowStaysAsTheDeviceHasIt)
{
    const MonitorStateStruct state = roamWindow();
    CResourceMgr::Instance()->GetResource(state.device)->SetLogoInfo(3, "Harbour");
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device);
    // Both positions have five digits, one more than the fields hold. They are written past the
    // dialog, straight to the device.
    Ortelink::LogoDisplayCfg placed{.logoNo = 3, .x = 12345, .y = 20480};
    ASSERT_TRUE(device->SetWallLogoCfg(state, 0, placed));
    const auto held = [&] { return device->GetWallLogoCfg(state, 0).value_or(Ortelink::LogoDisplayCfg{}); };

    CShowLogoDlg flashing(state, 0, true, true, &canvas());
    // Just the flash option is changed. Reading the position back from the fields would lose
    // digits of 12345 and 20480.
    flashing.findChild<QCheckBox*>("m_pcheckBox_Flash")->setChecked(true);
    ASSERT_TRUE(confirm(flashing));
    EXPECT_EQ(held().x, 12345u);
    EXPECT_EQ(held().y, 20480u);
    EXPECT_EQ(held().flash, 1);

    CShowLogoDlg moved(state, 0, true, true, &canvas());
    // Each coordinate counts by itself: X was edited and becomes 48, while Y was not and stays
    // 20480.
    moved.findChild<QLineEdit*>("m_plineEditX")->setText("48");
    ASSERT_TRUE(confirm(moved));
    EXPECT_EQ(held().x, 48u);
    EXPECT_EQ(held().y, 20480u);
}

TEST_F(LogoDialogs, ALogoThatTheDeviceWouldNotDeleteKeepsItsSlotAndName)
{
    const MonitorStateStruct state = roamWindow();
    const auto resource = CResourceMgr::Instance()->GetResource(state.device);
    CUpdateLogoEx dialog(state, 0, &canvas());
    dialog.m_nMaxFileSize = resource->GetLogoAreaCount();
    dialog.m_nMaxWidth = 256;
    dialog.m_nMaxHeight = 128;
    dialog.findChild<QComboBox*>("m_pcomboBox_Logo")->setCurrentIndex(1);
    const std::uint32_t logoNo = 2;
    setPath(&dialog, picture("Harbour", 256, 128));
    // The result is ignored because this dialog stays open on success; the message below is the
    // check.
    confirm(dialog);
    ASSERT_EQ(lastMessage(), "Upload logo succeeded.");

    // Each pass makes a later call of the delete fail, until the delete finishes before reaching
    // the failing one. With two calls, for example, passes 1 and 2 are refused and pass 3 deletes
    // the logo and ends the loop. A refused pass must restore the slot, as the next one starts
    // from it.
    for (int call = 1;; ++call) {
        SCOPED_TRACE("the device refuses call " + std::to_string(call));
        clearMessages();
        site().failCall(call);
        dialog.GetLeftBtn()->click();
        // A failure still pending means that the numbered call was not reached. This has to be
        // asked before behave() ends the failure mode.
        const bool bRefused = !site().isFailurePending();
        site().behave();
        const Ortelink::LogoInfo kept = site().state("NewWall").logos.at(logoNo);
        if (!bRefused) {
            EXPECT_EQ(kept.used, 0);
            EXPECT_FALSE(resource->GetLogoInfo(logoNo).used);
            break;
        }
        EXPECT_TRUE(lastMessage().startsWith("Delete logo failed.")) << lastMessage().toStdString();
        EXPECT_EQ(kept.used, 1);
        EXPECT_EQ(FieldText(kept.name), "Harbour");
        EXPECT_EQ(resource->GetLogoInfo(logoNo).name, "Harbour");
        EXPECT_TRUE(dialog.GetLeftBtn()->isEnabled());
        // After a failed check the slot may no longer be in the state that the next pass needs,
        // and the loop has no other bound.
        if (HasFailure())
            break;
    }
}

/*
 * Checks the forms for adding decoders and encoders: which input they accept, which tip names a
 * refused field, and what they write into the record they were given. Each test builds a dialog on
 * a pointer to its own DeviceLoginParamForAdd, fills the widgets through Fields and calls confirm.
 * After an accepted form the record is read directly or passed to addDevice, and the client is
 * asked for the resulting device. Choosing a mode resets fields of the form, so a mode is chosen
 * before the values that have to stay are typed.
 */
#include "Quintar/PublicClientController.h"
#include "Vorlane/ui/Dialogs/AddDecodeMatrixDialog.h"
#include "Vorlane/ui/Dialogs/AddEncodeDialog.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace testing;
using Quintar::DeviceLoginParamForAdd;
using Vorlane::CAddDecodeMatrixDialog;
using Vorlane::CAddEncodeDialog;
using zelvokorr::Device::DeviceCategory;

namespace {

class AddDeviceDialogs : public DialogTest {
protected:
    /// The fields of both forms.
    struct Fields {
        // Finds the widgets by their object names, so renaming one in a form breaks the lookup
        // here. The initialisers read the parameter dialog and not the member of that name, which
        // is declared last and set last.
        explicit Fields(const QWidget* dialog)
            : nickName(child<QLineEdit>(dialog, "m_pLineEditDevName"))
            , address(child<QLineEdit>(dialog, "m_pIpLEdit"))
            , endIP(child<QLineEdit>(dialog, "m_pEndIpLEdit"))
            , port(child<QLineEdit>(dialog, "m_pPortLEdit"))
            , serial(child<QLineEdit>(dialog, "m_pLineEditSerial"))
            , userName(child<QLineEdit>(dialog, "m_pUserNameLEdit"))
            , password(child<QLineEdit>(dialog, "m_pPasswordLEdit"))
            , dialog(dialog)
        {
        }

        // A click takes effect even on the mode that is already selected, where merely checking
        // the button again would change nothing. The tests that choose a mode a second time depend
        // on it.
        void choose(const char* mode) const { child<QRadioButton>(dialog, mode)->click(); }

        // The pointers lead into the dialog's own children, so a Fields must not be used after its
        // dialog is gone.
        QLineEdit* nickName;
        QLineEdit* address;
        QLineEdit* endIP;
        QLineEdit* port;
        QLineEdit* serial;
        QLineEdit* userName;
        QLineEdit* password;
        const QWidget* dialog;
    };

    /// The record as each opener fills its defaults.
    static DeviceLoginParamForAdd decoderRecord() { return {.addMode = AddDeviceMode::IPOrDomain}; }
    static DeviceLoginParamForAdd encoderRecord() { return {.addMode = AddDeviceMode::None}; }
};

// Follows one password from the form through the record and the login to the restarted program.
// The decoder must still log in after the restart, so the password is kept in some form, but its
// text may appear neither in a file nor in the log.
TEST_F(AddDeviceDialogs, AnAddedDecoderIsLoggedInAndStaysWhileItsPasswordReachesNoFile)
{
    DeviceLoginParamForAdd param = decoderRecord();
    {
        CAddDecodeMatrixDialog dialog(nullptr, &param);
        const Fields fields(&dialog);
        EXPECT_EQ(fields.userName->text(), "");
        EXPECT_EQ(fields.password->echoMode(), QLineEdit::Password);
        // The blanks around the nick name are dropped, while the leading blank of the password
        // further down is part of it and must reach the record unchanged.
        type(fields.nickName, " Annex ");
        type(fields.address, "192.0.2.60");
        type(fields.userName, "admin");
        type(fields.password, " typed-secret");

        ASSERT_TRUE(confirm(dialog));
        EXPECT_FALSE(dialog.IsMatrix());
    }
    EXPECT_EQ(param.nickName, "Annex");
    // The port was not typed, so this is the value that the form fills in by itself.
    EXPECT_EQ(param.port, 8000);
    EXPECT_EQ(param.password, " typed-secret");
    EXPECT_TRUE(param.newGroup);
    EXPECT_FALSE(param.offlineAdd);
    ASSERT_TRUE(addDevice(DeviceCategory::Decoder, param));

    // A form built on the record just used starts with its user name and password. The encoder
    // form has a fresh record of its own and shows neither.
    CAddDecodeMatrixDialog next(nullptr, &param);
    EXPECT_EQ(Fields(&next).userName->text(), "admin");
    EXPECT_EQ(Fields(&next).password->text(), " typed-secret");
    DeviceLoginParamForAdd encoder = encoderRecord();
    CAddEncodeDialog other(nullptr, &encoder);
    EXPECT_EQ(Fields(&other).userName->text(), "");
    EXPECT_EQ(Fields(&other).password->text(), "");

    restart();
    const zelvokorr::DeviceInfoStruct annex = client().device("Annex");
    EXPECT_EQ(annex.category, DeviceCategory::Decoder);
    EXPECT_NE(annex.loginID, zelvokorr::NoLoginID);
    // Searched without the leading blank, so the text is found whether or not the blank was stored
    // with it.
    EXPECT_THAT(filesContaining("typed-secret"), IsEmpty());
    EXPECT_THAT(logText(), Not(HasSubstr("typed-secret")));
}

TEST_F(AddDeviceDialogs, TheFirstWrongFieldIsNamed)
{
    // Rows with several fields in play show the order of the checks. With port 2000 the complaint
    // is about the blank user name, so 2000 itself is allowed, as is 65535, while 1999 is not. A
    // range may start and end at the same address and needs no nick name.
    const struct {
        const char* mode;
        const char* nickName;
        const char* address;
        const char* endIP;
        const char* port;
        const char* userName;
        // The expected tip, or an empty text where the form has to be accepted.
        const char* refusal;
    } cases[] = {
        {"m_pRadioBtnIP", "", "192.0.2.60", "", "8000", "admin", "Nick name cannot be empty."},
        {"m_pRadioBtnIP", "Annex", "", "", "8000", "admin", "Address cannot be empty."},
        {"m_pRadioBtnIP", "Annex", "any name.example", "", "1999", "admin", "Port No. ranges from 2000 to 65535."},
        {"m_pRadioBtnIP", "Annex", "192.0.2.60", "", "", "admin", "Port No. ranges from 2000 to 65535."},
        {"m_pRadioBtnIP", "Annex", "192.0.2.60", "", "2000", "   ", "User name cannot be empty."},
        {"m_pRadioBtnIP", "Annex", "192.0.2.60", "", "65535", "admin", ""},
        {"m_pRadioBtnIPRegion", "", "192.168.1.10", "192.168.1.10", "8000", "admin", ""},
        {"m_pRadioBtnIPRegion", "", "192.168.1", "192.168.1.10", "8000", "admin", "IP Address is not correct."},
        {"m_pRadioBtnIPRegion", "", "192.168.1.10", "192.168.2.1", "8000", "admin",
         "The IP address can not cross section."},
        {"m_pRadioBtnIPRegion", "", "192.168.1.10", "192.168.1.9", "8000", "admin",
         "the end ip can not smaller than the start ip."},
        {"m_pRadioBtnIPRegion", "", "192.168.1.10", "192.168.1.20", "80", "admin",
         "Port No. ranges from 2000 to 65535."},
    };
    for (const auto& [mode, nickName, address, endIP, port, userName, refusal] : cases) {
        DeviceLoginParamForAdd param = decoderRecord();
        CAddDecodeMatrixDialog dialog(nullptr, &param);
        const Fields fields(&dialog);
        // Comes before the typing, because choosing a mode empties the fields.
        fields.choose(mode);
        // Compared as a string_view, since == on two char pointers would compare addresses and not
        // texts. In range mode there is no single device to name, so the field is hidden.
        EXPECT_EQ(fields.nickName->isHidden(), std::string_view(mode) == "m_pRadioBtnIPRegion");
        type(fields.nickName, nickName);
        type(fields.address, address);
        type(fields.endIP, endIP);
        type(fields.port, port);
        type(fields.userName, userName);

        EXPECT_EQ(confirm(dialog), *refusal == '\0') << mode << " " << address << " " << endIP << " " << port;
        // An accepted form must leave the tip empty, so a refusal from the case before may not
        // linger either.
        EXPECT_EQ(lastTip(), refusal);
    }
}

TEST_F(AddDeviceDialogs, ARangeIsAddedAsOneDevicePerAddress)
{
    DeviceLoginParamForAdd param = decoderRecord();
    CAddDecodeMatrixDialog dialog(nullptr, &param);
    const Fields fields(&dialog);
    fields.choose("m_pRadioBtnIPRegion");
    type(fields.address, "192.0.2.61");
    // Written with leading zeros on purpose: both the record and the field must hold the shortened
    // address afterwards.
    type(fields.endIP, "192.000.2.62");
    type(fields.userName, "admin");

    ASSERT_TRUE(confirm(dialog));
    EXPECT_EQ(param.addMode, AddDeviceMode::IPRegion);
    EXPECT_EQ(param.nickName, "");
    EXPECT_EQ(param.endAddress, "192.0.2.62");
    EXPECT_EQ(fields.endIP->text(), "192.0.2.62");
    ASSERT_TRUE(addDevice(DeviceCategory::Decoder, param));
    // Both ends belong to the range, so 61 to 62 makes two devices. The nick name was empty, and
    // each device is found under its address.
    EXPECT_NE(client().device("192.0.2.61").loginID, zelvokorr::NoLoginID);
    EXPECT_NE(client().device("192.0.2.62").loginID, zelvokorr::NoLoginID);
}

TEST_F(AddDeviceDialogs, ChoosingAModeAgainStartsTheFormAfresh)
{
    DeviceLoginParamForAdd param = decoderRecord();
    {
        // This first form only serves to put a user name and a password into the record.
        CAddDecodeMatrixDialog dialog(nullptr, &param);
        const Fields fields(&dialog);
        type(fields.nickName, "Annex");
        type(fields.address, "192.0.2.60");
        type(fields.userName, "admin");
        type(fields.password, "first");
        ASSERT_TRUE(confirm(dialog));
    }

    CAddDecodeMatrixDialog dialog(nullptr, &param);
    const Fields fields(&dialog);
    // These two modes exist in the decoder form too, but only the encoder form offers them.
    EXPECT_TRUE(child(&dialog, "m_pRadioBtnIPServer")->isHidden());
    EXPECT_TRUE(child(&dialog, "m_pRadioBtnNilvex")->isHidden());
    type(fields.nickName, "Wing");
    type(fields.address, "192.0.2.70");
    type(fields.port, "9000");
    type(fields.userName, "guest");
    type(fields.password, "second");
    // Name and address become empty and the port returns to 8000. User name and password go back
    // to what the record holds, which is still "admin" and "first", because this second form was
    // never confirmed.
    fields.choose("m_pRadioBtnIP");

    EXPECT_EQ(fields.nickName->text(), "");
    EXPECT_EQ(fields.address->text(), "");
    EXPECT_EQ(fields.port->text(), "8000");
    EXPECT_EQ(fields.userName->text(), "admin");
    EXPECT_EQ(fields.password->text(), "first");
}

TEST_F(AddDeviceDialogs, ADeviceBehindAServerIsReachedOnTheServersPort)
{
    const struct {
        const char* mode;
        const char* emptySerial;
        const char* serialLabel;
        const char* presetAddress;
        // The port field is hidden in these modes, so the port comes from the mode. That is why 80
        // can stand here, although a typed port has to be at least 2000.
        std::uint16_t port;
    } cases[] = {
        {"m_pRadioBtnIPServer", "Device ID cannot be empty.", "Device Name/Serial:", "", 7071},
        {"m_pRadioBtnNilvex", "Device domain name cannot be empty.", "Device Domain Name:", "nilvex.example.invalid",
         80},
    };
    for (const auto& [mode, emptySerial, serialLabel, presetAddress, port] : cases) {
        DeviceLoginParamForAdd param = encoderRecord();
        CAddEncodeDialog dialog(nullptr, &param);
        const Fields fields(&dialog);
        fields.choose(mode);
        EXPECT_TRUE(fields.port->isHidden());
        EXPECT_TRUE(fields.endIP->isHidden());
        EXPECT_EQ(child<QLabel>(&dialog, "m_pLabelSerial")->text(), serialLabel);
        EXPECT_EQ(child<QLabel>(&dialog, "m_pLabelIP")->text(), "Server Address:");
        EXPECT_EQ(fields.address->text(), presetAddress);
        type(fields.nickName, "Remote");
        type(fields.address, "192.0.2.200");
        type(fields.userName, "viewer");
        // The serial is the one thing left out, so the tip has to name it. The same form is then
        // completed and confirmed, which shows that a refusal leaves it usable.
        EXPECT_FALSE(confirm(dialog));
        EXPECT_EQ(lastTip(), emptySerial);

        type(fields.serial, "remote-2");
        ASSERT_TRUE(confirm(dialog));
        EXPECT_EQ(param.port, port);
        EXPECT_EQ(param.serial, "remote-2");
    }
}

TEST_F(AddDeviceDialogs, AnEncoderAddedOfflineHasTheGivenCountsAndItsOwnGroup)
{
    DeviceLoginParamForAdd param = encoderRecord();
    CAddEncodeDialog dialog(nullptr, &param);
    const Fields fields(&dialog);
    auto* offline = child<QCheckBox>(&dialog, "m_pCheckBoxOffline");
    auto* channels = child<QLineEdit>(&dialog, "m_pChannelLEdit");
    auto* explanation = child<QLabel>(&dialog, "m_pLabelNewGroup");
    EXPECT_TRUE(channels->isHidden());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "m_pCheckBoxNewGroup")->isChecked());
    fields.choose("m_pRadioBtnIPRegion");
    EXPECT_EQ(explanation->text(), "New group by device Ip.");
    fields.choose("m_pRadioBtnIP");
    EXPECT_EQ(explanation->text(), "New group by device name.");

    offline->setChecked(true);
    EXPECT_FALSE(channels->isHidden());
    // The second digit is not taken, so the field holds 4, and 4 channels are expected from here
    // on.
    type(channels, "40");
    EXPECT_EQ(channels->text(), "4");
    type(fields.userName, "viewer");
    type(fields.password, "shed-secret");
    type(fields.nickName, "Shed");
    // Choosing the mode again leaves the user name as typed, unlike in the decoder form, where it
    // returns to the record's. The nick name is typed anew afterwards.
    fields.choose("m_pRadioBtnIP");
    EXPECT_EQ(fields.userName->text(), "viewer");
    type(fields.nickName, "Shed");
    type(fields.address, "192.0.2.80");
    ASSERT_TRUE(confirm(dialog));
    EXPECT_TRUE(param.offlineAdd);
    EXPECT_EQ(param.channelCount, 4);
    EXPECT_EQ(param.alarmInputCount, 0);
    EXPECT_TRUE(param.newGroup);
    EXPECT_EQ(param.addMode, AddDeviceMode::IPOrDomain);

    ASSERT_TRUE(addDevice(DeviceCategory::Encoder, param));
    const zelvokorr::DeviceInfoStruct shed = client().device("Shed");
    EXPECT_EQ(shed.loginID, zelvokorr::NoLoginID);
    // The group made for the new device is expected at the end of the list, under the device's
    // name and with one camera for each of the 4 channels.
    const zelvokorr::GroupStruct group = client().groupManager()->GetGroupList().back();
    EXPECT_EQ(group.name, "Shed");
    EXPECT_THAT(client().groupManager()->GetCameraList(group.id), SizeIs(4));

    offline->setChecked(false);
    EXPECT_TRUE(channels->isHidden());
    EXPECT_TRUE(confirm(dialog));
    EXPECT_FALSE(param.offlineAdd);
    // The count stays in the record after the offline box is cleared, so a count of 4 alone does
    // not mean an offline addition; offlineAdd does.
    EXPECT_EQ(param.channelCount, 4);
}

TEST_F(AddDeviceDialogs, WithoutTheRightToMakeGroupsNoGroupIsOffered)
{
    // Taken away before the form is built, which then has to show the box both unchecked and
    // disabled, so that the operator cannot tick it. With the right, the box starts checked.
    client().deny(Quintar::Right::ManageGroups);
    DeviceLoginParamForAdd param = encoderRecord();
    CAddEncodeDialog dialog(nullptr, &param);
    const Fields fields(&dialog);
    const auto* newGroup = child<QCheckBox>(&dialog, "m_pCheckBoxNewGroup");
    EXPECT_FALSE(newGroup->isChecked());
    EXPECT_FALSE(newGroup->isEnabled());
    type(fields.nickName, "Shed");
    type(fields.address, "192.0.2.80");
    type(fields.userName, "viewer");

    ASSERT_TRUE(confirm(dialog));
    EXPECT_FALSE(param.newGroup);
}

}  // namespace

/*
 * Drives the dialog that configures a virtual LED against a simulated site and compares what its
 * fields show with the record the device holds after a save. A test typically puts a record on the
 * device, opens the dialog with Init, edits fields and confirms; held() then reads the device's
 * side, so the check does not pass through the dialog. What the device reports about its LED
 * belongs to the site description, so a changed text limit needs a restart before the next dialog
 * is opened. Lengths are counted in bytes and not in characters, hence the two-byte letters and
 * the bytes that are no valid UTF-8.
 */
#include "Vorlane/ui/Dialogs/VirtualLEDCfg.h"
#include "Fundal/Error.h"
#include "Fundal/StringUtil.h"
#include "Quintar/InformationMgr.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "tests/Vorlane/ui/Dialogs/DialogTest.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QComboBox>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

using namespace Vorlane;
using namespace Ortelink;

class VirtualLEDDialog : public DialogTest {
protected:
    static constexpr int Decoder = 1;

    // Adds the reported text limit to the site of the base fixture. The derived fixture below
    // builds on this result in turn.
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = DialogTest::describeSite();
        // Asks whether a figure was given, not whether it differs from zero: a figure of 0 still
        // reaches the device, which one of the tests needs.
        if (m_ledTextBytes) {
            // The search result is dereferenced at once, so the base description has to contain a
            // device of this name.
            std::ranges::find(description.devices, "OldWall", &Simulator::DeviceDescription::name)
                ->abilities.led.maxTextLength = m_ledTextBytes;
        }
        return description;
    }

    /// What OldWall says its LED takes, from the next start on; without it, 128.
    std::optional<std::uint32_t> m_ledTextBytes;

    // Looks up the first LED in the client's list of the device. An empty list fails the test but
    // yields a blank record, because front() on an empty list is undefined and an ASSERT cannot
    // leave a function that returns a value.
    zelvokorr::VirtualLEDStruct led(const std::string& device = "OldWall")
    {
        const auto leds = client().deviceManager()->GetVirtualLEDList(keyOf(device).id);
        EXPECT_FALSE(leds.empty());
        return leds.empty() ? zelvokorr::VirtualLEDStruct{} : leds.front();
    }

    /// What the device holds for the LED.
    VirtualLEDCfg held() { return site().state("OldWall").virtualLeds.at(static_cast<std::uint32_t>(led().ledNo)); }

    // Writes a record with the device's own login and past the dialog, which is how a test plays
    // another client. The ASSERT leaves only this helper, so the calling test runs on after a
    // refused write.
    void store(const VirtualLEDCfg& cfg)
    {
        ASSERT_TRUE(VideoWallForSDK::CVideoWallDecoder::SetVirtualLEDCfg(
            site().loginOf("OldWall"), OnFirstWall(static_cast<std::uint32_t>(led().ledNo)), cfg));
    }

    // Replaces the whole text from the program. The widget is found by its object name, so
    // renaming it in the form breaks the tests at run time and not the build.
    static void setText(CVirtualLEDCfg& dialog, const QString& text)
    {
        child<Vistrel::CTextEdit>(&dialog, "m_pTextEditVirtualLEDText")->setPlainText(text);
    }
};

TEST_F(VirtualLEDDialog, TheSaveGoesToTheDeviceThatLoggedInAgainWhileTheDialogWasOpen)
{
    // The dialog is opened before the logout, so whatever it remembers of the login is out of date
    // by the time it saves.
    CVirtualLEDCfg dialog;
    ASSERT_TRUE(dialog.Init(Decoder, led().guid));
    client().logout("OldWall");
    client().login("OldWall");
    client().settle();

    setText(dialog, "Again");
    EXPECT_TRUE(confirm(dialog)) << Quintar::CInformationMgr::Instance()->GetLastMessage().toStdString();
    EXPECT_EQ(Fundal::StringUtil::FieldText(held().text), "Again");
}

TEST_F(VirtualLEDDialog, TheTextIsCutToWhatTheDeviceTakesAndNothingOfTheOldOneStays)
{
    VirtualLEDCfg full;
    full.text.fill('A');  // no terminator
    // The length covers the whole array and no zero byte ends the text, so a reader that looks for
    // a terminator would run past the field.
    full.textLength = full.text.size();
    full.displayMode = LEDDisplayMode::Cover;
    store(full);

    CVirtualLEDCfg dialog;
    ASSERT_TRUE(dialog.Init(Decoder, led().guid));
    const QString shown = child<Vistrel::CTextEdit>(&dialog, "m_pTextEditVirtualLEDText")->toPlainText();
    // How many letters are shown is left open, but there must be some: all_of also holds for an
    // empty text and would prove nothing alone. A character other than A would have come from
    // outside the field.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(std::ranges::all_of(shown, [](QChar c) { return c == 'A'; })) << shown.toStdString();

    // The refused save leaves the dialog open for further edits, and the next step uses the same
    // one.
    setText(dialog, "");
    EXPECT_FALSE(confirm(dialog));
    EXPECT_EQ(lastTip(), "The Content can not be empty.");

    // Two bytes each: the cut falls between characters.
    setText(dialog, QString(100, QChar(0xE9)));
    EXPECT_TRUE(confirm(dialog));
    const VirtualLEDCfg after = held();
    // 100 letters of two bytes need 200 bytes; the limit of 128 leaves 64 of them, which fill it
    // exactly.
    EXPECT_EQ(after.textLength, 128u);
    EXPECT_EQ(Fundal::StringUtil::FieldText(after.text), QString(64, QChar(0xE9)).toStdString());
    // The stored record had an A in each of these bytes, so zeros here show that the rest of the
    // field was cleared and not just left behind a shorter length.
    EXPECT_TRUE(std::all_of(after.text.begin() + 128, after.text.end(), [](char c) { return c == 0; }));
}

// What the field shows is what is written: the device's figure counts bytes, and two-byte letters fill it at half.
TEST_F(VirtualLEDDialog, TheTextFieldTakesWhatTheDeviceIsWritten)
{
    // Without a figure the limit is 128 bytes, so 64 of the 100 letters stay. With 256 bytes there
    // is room for 128 letters, so all 100 stay and the record's length becomes 200.
    for (const auto& [figure, letters] :
         {std::pair<std::optional<std::uint32_t>, int>{std::nullopt, 64}, {256u, 100}}) {
        SCOPED_TRACE(letters);
        m_ledTextBytes = figure;
        // The figure takes effect when the site is described anew, so the restart has to follow
        // the assignment and precede the dialog.
        restart();
        CVirtualLEDCfg dialog;
        ASSERT_TRUE(dialog.Init(Decoder, led().guid));
        setText(dialog, QString(100, QChar(0xE9)));
        // The cut is already visible in the field before the save, so the operator sees what will
        // be written.
        EXPECT_EQ(child<Vistrel::CTextEdit>(&dialog, "m_pTextEditVirtualLEDText")->toPlainText(),
                  QString(letters, QChar(0xE9)));
        ASSERT_TRUE(confirm(dialog));
        EXPECT_EQ(Fundal::StringUtil::FieldText(held().text), QString(letters, QChar(0xE9)).toStdString());
        EXPECT_EQ(held().textLength, 2u * static_cast<std::uint32_t>(letters));
    }
}

// A text that another client wrote in its own code page goes back as it came, unless the operator writes another.
TEST_F(VirtualLEDDialog, AnUnchangedTextGoesBackAsItWasRead)
{
    // The single byte E9 is a letter in Latin-1 but no valid UTF-8 before a space, so a trip
    // through the field's text and back would change it.
    const std::string latin = "Caf\xE9 ouvert";
    VirtualLEDCfg stored;
    Fundal::StringUtil::SetFieldText(stored.text, latin);
    // The length counts bytes, 11 for this text.
    stored.textLength = static_cast<std::uint32_t>(latin.size());
    store(stored);

    CVirtualLEDCfg dialog;
    ASSERT_TRUE(dialog.Init(Decoder, led().guid));
    // Another field is changed, so that the new font size below proves the record was really
    // written while the text stayed as it was.
    child<QComboBox>(&dialog, "m_pComboBoxFontSize")->setCurrentText("2times");
    ASSERT_TRUE(confirm(dialog));
    EXPECT_EQ(Fundal::StringUtil::FieldText(held().text), latin);
    EXPECT_EQ(held().textLength, latin.size());
    EXPECT_EQ(held().fontSize, LEDFontSize::TwoTimes);

    // A second dialog reads the record as the first one left it. This time the text is edited, and
    // the new one replaces the foreign bytes completely.
    CVirtualLEDCfg edited;
    ASSERT_TRUE(edited.Init(Decoder, led().guid));
    setText(edited, "Open");
    ASSERT_TRUE(confirm(edited));
    EXPECT_EQ(Fundal::StringUtil::FieldText(held().text), "Open");
}

// A text that the field cannot show as it is, here bytes of another code page filling half of what the device takes,
// all of it and the record's whole field, goes back as it was read until the operator edits it. The edit then writes
// what the field shows, within what the device takes.
TEST_F(VirtualLEDDialog, ATextInAnotherCodePageStaysAsItWasReadUntilItIsEdited)
{
    constexpr std::size_t Taken = 128;
    // The sizes are 64, 128 and the full length of the array, which is taken from the record's
    // type and so follows a change of it.
    for (const std::size_t bytes : {Taken / 2, Taken, std::tuple_size_v<decltype(VirtualLEDCfg::text)>}) {
        SCOPED_TRACE(bytes);
        VirtualLEDCfg stored;
        // No byte of this run is valid UTF-8. Read as such, each becomes a replacement character
        // of three bytes, so even 64 stored bytes could grow to 192 and pass the limit of 128.
        std::fill_n(stored.text.begin(), bytes, '\xE9');
        stored.textLength = static_cast<std::uint32_t>(bytes);
        store(stored);

        CVirtualLEDCfg dialog;
        ASSERT_TRUE(dialog.Init(Decoder, led().guid));
        EXPECT_FALSE(child<Vistrel::CTextEdit>(&dialog, "m_pTextEditVirtualLEDText")->toPlainText().isEmpty());
        ASSERT_TRUE(confirm(dialog));
        // Compares the whole arrays and not just the text up to its end, so bytes changed behind
        // the text are noticed too.
        EXPECT_EQ(held().text, stored.text);
        EXPECT_EQ(held().textLength, stored.textLength);

        CVirtualLEDCfg edited;
        ASSERT_TRUE(edited.Init(Decoder, led().guid));
        auto* field = child<Vistrel::CTextEdit>(&edited, "m_pTextEditVirtualLEDText");
        // A real key press at the end of the text is an edit by the operator: it removes one
        // character and thereby gives up the bytes kept from the read.
        field->moveCursor(QTextCursor::End);
        QTest::keyClick(field, Qt::Key_Backspace);
        const std::string shown = field->toPlainText().toStdString();
        EXPECT_FALSE(shown.empty());
        // toStdString gives UTF-8, so this size counts bytes, as the device's limit does.
        EXPECT_LE(shown.size(), Taken);
        ASSERT_TRUE(confirm(edited));
        EXPECT_EQ(Fundal::StringUtil::FieldText(held().text), shown);
        EXPECT_EQ(held().textLength, shown.size());
    }
}

// Taken as they stand, such figures would leave an edit that drops every character.
TEST_F(VirtualLEDDialog, ALengthThatTheTextFieldCannotHoldLeavesTheTextEditable)
{
    // Covers zero, a figure just above 512 and the largest possible one, which would turn into -1
    // in a signed 32-bit integer.
    for (const std::uint32_t figure : {0u, 513u, std::numeric_limits<std::uint32_t>::max()}) {
        SCOPED_TRACE(figure);
        m_ledTextBytes = figure;
        restart();
        CVirtualLEDCfg dialog;
        ASSERT_TRUE(dialog.Init(Decoder, led().guid));
        setText(dialog, "Exit");
        EXPECT_EQ(child<Vistrel::CTextEdit>(&dialog, "m_pTextEditVirtualLEDText")->toPlainText(), "Exit");
        ASSERT_TRUE(confirm(dialog));
        EXPECT_EQ(Fundal::StringUtil::FieldText(held().text), "Exit");
    }

    // A figure that the field holds is the device's own.
    m_ledTextBytes = 3;
    restart();
    CVirtualLEDCfg dialog;
    ASSERT_TRUE(dialog.Init(Decoder, led().guid));
    setText(dialog, "Exit");
    // Three bytes hold three of the four letters; a small but usable limit is applied and not
    // replaced by a default.
    EXPECT_EQ(child<Vistrel::CTextEdit>(&dialog, "m_pTextEditVirtualLEDText")->toPlainText(), "Exi");
}

TEST_F(VirtualLEDDialog, ValuesThatNoListCarriesStayAsTheDeviceHasThem)
{
    // Fills the record with values that can be told apart from defaults, including the bytes in
    // reserved and tail that the dialog has no field for.
    VirtualLEDCfg odd;
    odd.displayMode = static_cast<LEDDisplayMode>(0);
    odd.moveMode = LEDMoveMode::Smooth;
    odd.moveDirection = static_cast<LEDMoveDirection>(1);
    odd.moveSpeed = static_cast<LEDMoveSpeed>(9);
    odd.fontSize = LEDFontSize::TwoTimes;
    odd.fontColor = {.red = 10, .green = 20, .blue = 30};
    odd.backgroundColor = {.red = 1, .green = 2, .blue = 3};
    odd.rect = {.x = 5, .y = 6, .width = 700, .height = 99};
    odd.reserved = {7, 7, 7, 7, 7, 7};
    odd.tail.fill(0x5A);
    Fundal::StringUtil::SetFieldText(odd.text, "Closed");
    odd.textLength = 6;
    store(odd);

    CVirtualLEDCfg dialog;
    ASSERT_TRUE(dialog.Init(Decoder, led().guid));
    // A combo box without a matching entry has no current index. The save must then keep the
    // device's value and not write that of some entry.
    EXPECT_EQ(child<QComboBox>(&dialog, "m_pComboBoxDisplayMode")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(&dialog, "m_pComboBoxMoveMode")->currentText(), "smooth");
    setText(dialog, "Open");
    ASSERT_TRUE(confirm(dialog));

    // Starts from the stored record and changes the text and its length only, so anything else
    // that the save touched shows up as a difference.
    VirtualLEDCfg expected = odd;
    Fundal::StringUtil::SetFieldText(expected.text, "Open");
    expected.textLength = 4;
    const VirtualLEDCfg after = held();
    // Compares the complete records byte by byte. The streamed values help to find the field when
    // it fails.
    EXPECT_EQ(std::memcmp(&after, &expected, sizeof(after)), 0)
        << int(after.displayMode) << " " << int(after.moveDirection) << " " << int(after.moveSpeed) << " "
        << after.rect.height;
}

TEST_F(VirtualLEDDialog, TheLEDWindowOfAScreenControllerIsAsHighAsItsFont)
{
    admit("Controller");
    for (const auto& [device, category] : {std::pair{"OldWall", Decoder}, {"Controller", 9}}) {
        SCOPED_TRACE(device);
        const zelvokorr::VirtualLEDStruct record = led(device);
        CVirtualLEDCfg dialog;
        ASSERT_TRUE(dialog.Init(category, record.guid));
        setText(dialog, "Exit");
        child<QComboBox>(&dialog, "m_pComboBoxFontSize")->setCurrentText("2times");
        ASSERT_TRUE(confirm(dialog));
        // This local name hides the fixture's held(), which reads OldWall only and would not serve
        // the second device.
        const auto held = site().state(device).virtualLeds.at(static_cast<std::uint32_t>(record.ledNo));
        EXPECT_EQ(held.fontSize, LEDFontSize::TwoTimes);
        // For category 9 the save sets the window's height from the font, 256 for "2times"; for
        // the decoder the height is 0 after the same edit.
        EXPECT_EQ(held.rect.height, category == 9 ? 256u : 0u);
    }
}

TEST_F(VirtualLEDDialog, AnLEDThatCannotBeFoundGivesAReasonOfItsOwn)
{
    // Two ways to miss: the right category with an unknown LED, and an existing LED looked up
    // under a category that is not its device's.
    for (const auto& [category, guid] : {std::pair{Decoder, std::string("no-such-led")}, {4, led().guid}}) {
        SCOPED_TRACE(guid);
        // Another error is left behind on purpose. If Init returned false without setting a code
        // of its own, this one would still be there.
        Fundal::Error::SetLastError(Fundal::Error::NotLoggedIn);
        CVirtualLEDCfg dialog;
        EXPECT_FALSE(dialog.Init(category, guid));
        EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::InvalidParameter);
    }
}

/// The LED of a model that reports some of its options only: it cannot scroll, has one speed and takes short texts.
class VirtualLEDDialogOfAPlainModel : public VirtualLEDDialog {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = VirtualLEDDialog::describeSite();
        auto& device = *std::ranges::find(site.devices, "OldWall", &Simulator::DeviceDescription::name);
        // Replaces all LED abilities at once, the text limit included, so m_ledTextBytes has no
        // effect in this fixture. A missing list means that the model does not report the option,
        // which is different from reporting an empty one.
        device.abilities.led = {.displayModes = std::vector<std::string>{"cover", "blinking"},
                                .moveModes = std::nullopt,
                                .moveDirections = std::nullopt,
                                .moveSpeeds = std::nullopt,
                                .fontSizes = std::vector<std::string>{"2times"},
                                .maxTextLength = 16};
        return site;
    }

    // Collects the entries in the order of the list, so comparing the result checks the order as
    // well.
    static QStringList items(const CVirtualLEDCfg& dialog, const char* name)
    {
        const auto* combo = child<QComboBox>(&dialog, name);
        QStringList texts;
        for (int index = 0; index < combo->count(); ++index)
            texts << combo->itemText(index);
        return texts;
    }
};

TEST_F(VirtualLEDDialogOfAPlainModel, OffersWhatTheModelReportsAndKeepsWhatItDoesNot)
{
    // Direction and speed get values for which the dialog shows no control, so the save has to
    // carry them over from what it read.
    VirtualLEDCfg scrolling;
    scrolling.displayMode = LEDDisplayMode::Cover;
    scrolling.moveDirection = LEDMoveDirection::TopToBottom;
    scrolling.moveSpeed = LEDMoveSpeed::Speed2;
    scrolling.fontSize = LEDFontSize::TwoTimes;
    store(scrolling);

    CVirtualLEDCfg dialog;
    ASSERT_TRUE(dialog.Init(Decoder, led().guid));
    // The model reports "blinking" as well, but the list offers "cover" alone.
    EXPECT_EQ(items(dialog, "m_pComboBoxDisplayMode"), QStringList{"cover"});
    EXPECT_EQ(items(dialog, "m_pComboBoxMoveMode"), QStringList({"Normal", "Smooth"}));
    EXPECT_EQ(items(dialog, "m_pComboBoxFontSize"), QStringList{"2times"});
    // isHidden tells whether a widget was hidden explicitly. Asking for isVisible would not do,
    // since the dialog is not shown here and its children count as invisible anyway.
    for (const char* hidden :
         {"m_pComboBoxMoveDirection", "m_pLabelMoveDirection", "m_pComboBoxMoveSpeed", "m_pLabelMoveSpeed"})
        EXPECT_TRUE(child<QWidget>(&dialog, hidden)->isHidden()) << hidden;

    setText(dialog, QString(40, 'x'));
    // The model's limit of 16 bytes cuts the 40 letters in the field itself, before the save.
    EXPECT_EQ(child<Vistrel::CTextEdit>(&dialog, "m_pTextEditVirtualLEDText")->toPlainText(), QString(16, 'x'));
    ASSERT_TRUE(confirm(dialog));
    const VirtualLEDCfg after = held();
    EXPECT_EQ(Fundal::StringUtil::FieldText(after.text), std::string(16, 'x'));
    EXPECT_EQ(after.textLength, 16u);
    EXPECT_EQ(after.moveDirection, LEDMoveDirection::TopToBottom);
    EXPECT_EQ(after.moveSpeed, LEDMoveSpeed::Speed2);
    EXPECT_EQ(after.displayMode, LEDDisplayMode::Cover);
}

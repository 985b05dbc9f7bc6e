#include "Corvina/ui/CustomCaptureDialog.h"
#include "Quintar/ClientConfigManager.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Validators.h"
#include "tests/support/Fixture.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace testing;
using Corvina::CCustomCaptureDialog;

namespace {

const QString TakenName = "Gate_20261229103000.jpg";
const QString Other = "Other.jpg";

/// A snapshot that was just taken, and the dialog in which the operator names it.
class CustomCapture : public VorlaneTest {
protected:
    void SetUp() override
    {
        VorlaneTest::SetUp();
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(inFolder(TakenName)) && picture.save(inFolder(Other)));
        open();
    }

    QString inFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    void open()
    {
        dialog = std::make_unique<CCustomCaptureDialog>(nullptr);
        dialog->SetName(TakenName);
        dialog->SetPicture(inFolder(TakenName), TakenName);
        dialog->show();
    }

    QLineEdit& nameField() const { return *dialog->findChild<QLineEdit*>("m_pEditName"); }

    void confirm(const QString& typed)
    {
        nameField().setText(typed);
        dialog->GetConfirmBtn()->click();
    }

    QTemporaryDir folder;
    std::unique_ptr<CCustomCaptureDialog> dialog;
};

TEST_F(CustomCapture, RefusedNameKeepsTheDialogOpenAndTheFilesAsTheyWere)
{
    const QString empty = "Input cannot be empty.";
    const QString tooLong = "Input cannot exceed 64 characters.";
    const QString separator = "The name cannot contain \"/\" or \"\\\".";
    const QString taken = "The file already exists. Please modify your name!";
    const std::vector<std::pair<QString, QString>> cases = {
        {"", empty},
        {"   ", empty},
        {QString(65, 'x'), tooLong},
        {QString(33, QChar(0xE9)), tooLong},  // two bytes each
        {"../Gate", separator},
        {"sub\\Gate", separator},
        {"Other", taken},
    };
    const QStringList before = files();
    for (const auto& [typed, reason] : cases) {
        SCOPED_TRACE(typed.toStdString());
        confirm(typed);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(Vistrel::CToolTip::LastText(), reason);
        EXPECT_EQ(dialog->GetPath(), inFolder(TakenName));
        EXPECT_EQ(files(), before);
    }
    EXPECT_FALSE(QFile::exists(inFolder("../Gate.jpg")));
}

TEST_F(CustomCapture, ConfirmedNameMovesTheSnapshotWithItsExtension)
{
    const QString twoBytes(1, QChar(0xE9));
    const std::vector<std::pair<QString, QString>> cases = {
        {TakenName, TakenName},
        {"  Front door ", "Front door.jpg"},
        {QString(60, 'a'), QString(60, 'a') + ".jpg"},
        {QString(64, 'a'), QString(60, 'a') + ".jpg"},
        {"shot.JPG", "shot.JPG.jpg"},
        {twoBytes.repeated(32), twoBytes.repeated(30) + ".jpg"},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed.toStdString());
        confirm(typed);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->GetPath(), inFolder(stored));
        EXPECT_THAT(files(), UnorderedElementsAre(stored, Other));
        // The next snapshot.
        ASSERT_TRUE(QFile::rename(inFolder(stored), inFolder(TakenName)) || stored == TakenName);
        open();
    }
}

TEST_F(CustomCapture, APathThatHoldsNoPictureClearsThePicture)
{
    const auto* picture = dialog->findChild<QLabel*>("m_pLabelPic");
    for (const QString& path : {QString(), inFolder("Missing.jpg")}) {
        dialog->SetPicture(inFolder(TakenName), TakenName);
        ASSERT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
        dialog->SetPicture(path, TakenName);
        EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull()) << path.toStdString();
    }
}

TEST_F(CustomCapture, BitmapSnapshotsGetTheirOwnExtension)
{
    using Key = Quintar::CClientConfigManager::ConfigKey;
    ASSERT_TRUE(Quintar::CClientConfigManager::Instance()->SaveConfigXml(Key::SnapshotPicType, "1"));
    confirm("Front");
    EXPECT_EQ(dialog->GetPath(), inFolder("Front.bmp"));
    ASSERT_TRUE(Quintar::CClientConfigManager::Instance()->SaveConfigXml(Key::SnapshotPicType, "0"));
}

TEST_F(CustomCapture, CancellingDiscardsTheSnapshotButEscapeKeepsIt)
{
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QFile::exists(inFolder(TakenName)));

    open();
    QKeyEvent exit(QEvent::KeyPress, Qt::Key_Exit, Qt::NoModifier);  // a remote control's key
    QApplication::sendEvent(dialog.get(), &exit);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(inFolder(TakenName)));

    ASSERT_TRUE(QFile::copy(inFolder(Other), inFolder(TakenName)));
    open();
    dialog->GetCancelBtn()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_THAT(files(), ElementsAre(Other));
}

TEST_F(CustomCapture, SnapshotNamesMayHoldUnderscoresButNoFolders)
{
    dialog->SetValidator(new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Address, dialog.get()));
    dialog->SetValidator(nullptr);
    nameField().clear();
    QTest::keyClicks(&nameField(), "Gate_2/x");
    EXPECT_EQ(dialog->GetName(), "Gate_2x");

    QTest::keyClick(&nameField(), Qt::Key_Return);
    EXPECT_EQ(dialog->GetPath(), inFolder("Gate_2x.jpg"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

}  // namespace

/*
 * Checks the decode state dialog against simulated cameras. A test binds a wall cell or opens a
 * roam window, starts decoding there, then builds the dialog for that monitor and calls Init,
 * which must succeed before fields are read. Widgets are reached by object name, so the names in
 * the dialog's form are part of what these tests rely on. Later changes on the wall appear after a
 * click on the confirm button, which here refreshes instead of closing. The last test needs no
 * dialog and checks the static functions that turn codes into text.
 */
#include "Vorlane/ui/Dialogs/DecChannelState.h"
#include "Vorlane/ui/RecordSearch/AdvancedSearchWidget.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "simulator/CameraPicture.h"
#include "tests/support/WallFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <chrono>

using namespace testing;
using namespace Vorlane;

namespace {

class DecodeStateDialog : public WallTest {
protected:
    // The name must be that of an existing line edit, because the pointer found is used without a
    // check.
    static QString field(const CDecChannelState& dialog, const char* name)
    {
        return dialog.findChild<QLineEdit*>(name)->text();
    }

    static QTableWidget* cameras(const CDecChannelState& dialog)
    {
        return dialog.findChild<QTableWidget*>("m_pTableViewCamera");
    }
};

TEST_F(DecodeStateDialog, ShowsWhatTheOutputsChannelDecodesAndFollowsItOnRefresh)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    ASSERT_TRUE(canvas().StartDecode(cell, 0, client().camera("Gate").id, -1, {}));
    settle();
    CDecChannelState dialog(cell, 0, nullptr);
    ASSERT_TRUE(dialog.Init());

    EXPECT_EQ(field(dialog, "m_pLineEdit_DecState"), "Used");
    EXPECT_EQ(field(dialog, "m_pLineEdit_StreamType"), "MOTION JPEG");
    EXPECT_EQ(field(dialog, "m_pLineEdit_PacketType"), "RTP");
    // Built from the simulator's own constant, so a change of the default camera size needs no
    // change here.
    EXPECT_EQ(field(dialog, "m_pLineEdit_WH"),
              QString("%1 X %2").arg(Simulator::CameraResolution.width()).arg(Simulator::CameraResolution.height()));
    EXPECT_EQ(field(dialog, "m_pLineEdit_VdFormat"), "PAL");
    // The exact number is left open; the test asks just that it is not the "0" of an unset
    // channel.
    EXPECT_NE(field(dialog, "m_pLineEdit_Camera"), "0");
    ASSERT_EQ(cameras(dialog)->rowCount(), 1);
    EXPECT_EQ(cameras(dialog)->item(0, 0)->text(), "1");
    EXPECT_EQ(cameras(dialog)->item(0, 1)->text(), "192.0.2.10");
    EXPECT_EQ(cameras(dialog)->item(0, 3)->text(), "Channel1");

    ASSERT_TRUE(canvas().StopDecode(cell, 0));
    // With the result set to Rejected beforehand, an accept caused by the click would show up in
    // the check below.
    dialog.setResult(QDialog::Rejected);
    dialog.GetConfirmBtn()->click();

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(field(dialog, "m_pLineEdit_DecState"), "Unused");
    EXPECT_EQ(field(dialog, "m_pLineEdit_StreamType"), "Unknown Type");
    EXPECT_EQ(field(dialog, "m_pLineEdit_WH"), "0 X 0");
    EXPECT_EQ(field(dialog, "m_pLineEdit_VdFramerate"), "Unknown");

    // The table is built afresh.
    ASSERT_TRUE(canvas().StartDecode(cell, 0, client().camera("Lobby").id, -1, {}));
    dialog.GetConfirmBtn()->click();
    ASSERT_EQ(cameras(dialog)->rowCount(), 1);
    EXPECT_EQ(cameras(dialog)->item(0, 3)->text(), "Channel2");
    EXPECT_EQ(field(dialog, "m_pLineEdit_DecState"), "Used");
}

TEST_F(DecodeStateDialog, ARoamWindowShowsItsNumberAndNoChannel)
{
    bindCell(0, 0, "NewWall");
    CVideoMonitorBase* window = openRoamWindow(0, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(canvas().StartDecode(window->GetVideoMonitorID(), 0, client().camera("Lobby").id, -1, {}));
    settle();
    CDecChannelState dialog(window->GetVideoMonitorID(), 0, nullptr);
    ASSERT_TRUE(dialog.Init());

    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabel_Camera")->text(), "Window No.:");
    // The field shows the low 16 bits of the window number: 0x00010002, for example, would read as
    // 2.
    EXPECT_EQ(field(dialog, "m_pLineEdit_Camera"), QString::number(stateOf(window)->roam.windowNo & 0xFFFF));
    // isHidden tells whether the widget itself was hidden. isVisible would be false for all
    // widgets here, as this dialog is not shown.
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("m_pLineEdit_CPU")->isHidden());
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("m_pLineEdit_VdFormat")->isHidden());
    EXPECT_EQ(field(dialog, "m_pLineEdit_DecState"), "Used");
    EXPECT_EQ(cameras(dialog)->rowCount(), 1);
}

TEST_F(DecodeStateDialog, ShowsThePictureOfTheCameraThatTheWindowDecodes)
{
    bindCell(0, 0, "NewWall");
    CVideoMonitorBase* window = openRoamWindow(0, 0);
    ASSERT_NE(window, nullptr);
    // The first tuple is spelled out so that the list's type can be deduced; the second braced
    // entry converts to it. Both passes use the same window, so the second camera replaces the
    // first without a stop in between.
    for (const auto& [camera, size, rate] : {std::tuple{"Lobby", "640 X 360", "10"}, {"Wide", "1920 X 1080", "25"}}) {
        ASSERT_TRUE(canvas().StartDecode(window->GetVideoMonitorID(), 0, client().camera(camera).id, -1, {}));
        settle();
        CDecChannelState dialog(window->GetVideoMonitorID(), 0, nullptr);
        ASSERT_TRUE(dialog.Init());
        EXPECT_EQ(field(dialog, "m_pLineEdit_WH"), size) << camera;
        EXPECT_EQ(field(dialog, "m_pLineEdit_VdFramerate"), rate) << camera;
    }
}

TEST_F(DecodeStateDialog, TheCameraTableOpensAndClosesWithItsToggle)
{
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    CDecChannelState dialog(cell, 0, nullptr);
    ASSERT_TRUE(dialog.Init());
    // A child widget counts as visible only while its window is shown, so without this the check
    // after opening the table would fail.
    dialog.show();
    auto* toggle = dialog.findChild<CAdvancedSearchWidget*>("m_pWidgetAdvanced");
    EXPECT_FALSE(cameras(dialog)->isVisible());

    // The signal is emitted directly in place of a mouse click. Opening adds 220 pixels of height,
    // from 310 to 530, and closing has to give them back.
    emit toggle->SignalClicked(true);
    EXPECT_TRUE(cameras(dialog)->isVisible());
    EXPECT_EQ(dialog.size(), QSize(482, 530));

    emit toggle->SignalClicked(false);
    EXPECT_FALSE(cameras(dialog)->isVisible());
    EXPECT_EQ(dialog.size(), QSize(482, 310));
}

TEST_F(DecodeStateDialog, ValuesReadAsTheirTexts)
{
    using D = CDecChannelState;
    // Frame rate codes up to the plain rates read as themselves, while the two fractions fit one
    // over two to the power of the code minus 50: 51 gives 1/2 and 54 gives 1/16. Stream type 9
    // lies just past the known 8, and packet type 2 falls in a gap below the known 10.
    const std::pair<QString, QString> cases[] = {
        {D::VideoFrameRateText(0), "Unknown"},  {D::VideoFrameRateText(25), "25"},
        {D::VideoFrameRateText(51), "1/2"},     {D::VideoFrameRateText(54), "1/16"},
        {D::StreamTypeText(9), "Unknown Type"}, {D::StreamTypeText(8), "Standard H265"},
        {D::PacketTypeText(2), "Unknown Type"}, {D::PacketTypeText(10), "Original Stream"},
        {D::DecodeStateText(2), "Unknown"},     {D::VideoStandardText(1), "NTSC"},
        {D::VideoStandardText(0), "Unknown"},   {D::PictureSizeText(1920, 1080), "1920 X 1080"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

}  // namespace

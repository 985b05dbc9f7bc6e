/*
 * Changes the settings of single windows, logos, base maps and LEDs, then reads each back through
 * the classes and from the simulated device. A test opens a window, keeps the number that the
 * classes know it by, and takes the lower 16 bits for the simulator, whose windows are listed
 * without the wall. The refused cases look at the last error or at the journal of calls, which
 * tells a refusal by the device from one made before anything was sent.
 */
#include "Fundal/StringUtil.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/NumberPacking.h"
#include "tests/Vorlane/Logical/DisplayDevDataMgr/DisplayDeviceTest.h"

#include <QImage>

using namespace Ortelink;
using namespace Vorlane;
using Fundal::StringUtil::FieldText;
using testing::IsEmpty;
using testing::SizeIs;
using VideoWallForSDK::CVideoWallDecoder;
using VideoWallForSDK::LogoSlotWrite;

namespace {

class WindowSettings : public DisplayDeviceTest {
protected:
    /// The selector of a roam window's first sub-window on this device.
    std::uint32_t firstPart() { return device().GetDevType() == DevType::DividingWallDecoder ? 1u << 16 : 1u; }

    // Takes the number without the wall and looks at sub-window 1. The simulator counts
    // sub-windows from 1 even where firstPart() selects the same one as 1 << 16.
    Simulator::Channel heldChannel(std::uint32_t window) { return held().channels.at({window, 1}); }

    // Writes a real PNG of 64 by 32 pixels, as the upload is given a path and not the picture's
    // bytes.
    QString pictureFile(const QString& name)
    {
        const QString path = dataPath(name);
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
};

}  // namespace

TEST_F(WindowSettings, AreWrittenToTheWindowAndReadBack)
{
    use("NewWall");
    const std::uint32_t window = openWindow().roam.windowNo;
    const std::uint32_t number = window & 0xFFFF;

    ASSERT_TRUE(wall().SetWindowDivideNum(window, 4));
    ASSERT_TRUE(wall().SetTransparencyEnable(window, true));
    ASSERT_TRUE(wall().SetTransparencyLevel(window, 60));
    ASSERT_TRUE(wall().SetDecodeDelay(window, firstPart(), 3));

    // One copy serves the checks below, so they look at the same moment. The getters are asked
    // afterwards, since a write could reach the device and still leave the cache behind.
    const Simulator::Window shown = held().windows.at(number);
    EXPECT_EQ(shown.display.subWindowCount, 4);
    EXPECT_EQ(shown.display.transparent, 1);
    EXPECT_EQ(shown.transparency.level, 60);
    EXPECT_EQ(heldChannel(number).cfg.decodeDelay, 3);
    EXPECT_EQ(wall().GetWindowDivideNum(window), 4);
    EXPECT_EQ(wall().IsTransparencyEnabled(window), true);
    EXPECT_EQ(wall().GetTransparencyLevel(window), 60);
    EXPECT_EQ(wall().GetDecodeDelay(window, firstPart()), 3);

    // A setting that the device does not have fails with its reason, and leaves the others.
    EXPECT_FALSE(wall().SetTessinEnable(window, true));
    // Read at once, before another call can set an error of its own.
    EXPECT_EQ(lastError(), Fundal::Error::DeviceError(Errors::NotSupported));
    // The refused value must not remain in the cache, and the division into 4 that was written
    // before must survive the failed write.
    EXPECT_EQ(wall().IsTessinEnabled(window), false);
    EXPECT_EQ(held().windows.at(number).display.subWindowCount, 4);
}

TEST_F(WindowSettings, MatrixZoomsIntoTheWindowThatItHasCached)
{
    use("Matrix");
    const std::uint32_t window = openWindow().roam.windowNo;
    ASSERT_TRUE(wall().SetTessinEnable(window, true));
    EXPECT_EQ(wall().IsTessinEnabled(window), true);

    ASSERT_TRUE(wall().ZoomInWindow(window, firstPart(), {10, 20}, {500, 400}));

    // ZoomInWindow() is not given a layer, but the device's command carries one, so it has to come
    // from the cached window.
    const ZoomParam sent = site().calls("NET_DVR_ScreenZoomIn").back().at<ZoomParam>(0);
    EXPECT_EQ(sent.channel, ComposeWndNo(0, WholeOutput, window, 1));
    EXPECT_EQ(sent.layer, wall().GetWallWindowCfg(window).value().layer);
    EXPECT_EQ(sent.secondCorner.x, 500u);
    EXPECT_TRUE(heldChannel(window).zoom.has_value());
    EXPECT_EQ(wall().GetEZoomCfg(window, firstPart()).value().enabled, 1);

    // The journal is emptied so that the empty list below speaks for this call alone. Window + 1
    // was not opened and has no cached layer, so the call ends with the client's own
    // InvalidParameter and not with a device error.
    site().clearJournal();
    EXPECT_FALSE(wall().ZoomInWindow(window + 1, firstPart(), {10, 20}, {500, 400}));
    EXPECT_EQ(lastError(), Fundal::Error::InvalidParameter);
    EXPECT_THAT(site().calls("NET_DVR_ScreenZoomIn"), IsEmpty());
}

TEST_F(WindowSettings, StatusIsAskedOfTheWallAndWindowThatTheIdNames)
{
    for (const auto& [name, wallNo] : {std::pair{"OldWall", 0u}, {"NewWall", 1u}}) {
        SCOPED_TRACE(name);
        use(name);
        const auto state = openWindow();
        const std::uint32_t number = state.roam.windowNo & 0xFFFF;
        // Asked once before decoding starts, so that the 1 below is a change and not a constant
        // answer.
        EXPECT_EQ(wall().GetWindowStatus(state.roam.windowNo, 0).value().decodeState, 0);
        ASSERT_TRUE(device().StartDynamicDecode(state, 0, camera("Yard")));

        EXPECT_EQ(wall().GetWindowStatus(state.roam.windowNo, 0).value().decodeState, 1);
        // The condition says which window of which wall.
        const Simulator::Call asked{.block = site().calls(Command::GetWndStatus).back().condition};
        // The condition has 28 bytes, with the window at byte 4 and the wall at byte 12. The two
        // parts of an ID travel apart: 0x01000001 on "NewWall" is sent as window 1 and wall 1, and
        // a plain number on "OldWall" as wall 0.
        EXPECT_EQ(asked.block.size(), 28);
        EXPECT_EQ(asked.at<std::uint32_t>(4), number);
        EXPECT_EQ(asked.at<std::uint32_t>(12), wallNo);
    }
}

TEST_F(WindowSettings, WallLogoIsUploadedShownAndDeleted)
{
    use("NewWall");
    const auto state = openWindow();
    const std::uint32_t number = state.roam.windowNo & 0xFFFF;
    const QByteArray data(2048, 'x');
    // This is only a view, so data has to live until the uploads that use it are over.
    const InBytes bytes = std::as_bytes(std::span(data.constData(), data.size()));

    // The slot is named after the last part of the path, so "/home/operator/logos/Company.png"
    // becomes "Company.png".
    ASSERT_EQ(device().UploadWallLogo(2, bytes, "/home/operator/logos/Company.png"), LogoSlotWrite::Done);
    EXPECT_EQ(held().logos.at(2).used, 1);
    EXPECT_EQ(FieldText(held().logos.at(2).name), "Company.png");
    EXPECT_EQ(FieldText(wall().GetLogoList(2).value().name), "Company.png");

    ASSERT_TRUE(device().SetWallLogoCfg(state, 0, {.logoNo = 2, .enabled = 1, .x = 40, .y = 30}));
    EXPECT_EQ(heldChannel(number).logo.logoNo, 2u);
    EXPECT_EQ(device().GetWallLogoCfg(state, 0).value().x, 40u);
    ASSERT_TRUE(device().SwitchLogo(state, 0, false));
    EXPECT_EQ(device().GetWallLogoCfg(state, 0).value().enabled, 0);

    ASSERT_EQ(device().DeleteWallLogo(2), LogoSlotWrite::Done);
    // Deleting empties the slot but does not remove it: at(2) would throw if the entry were gone.
    EXPECT_EQ(held().logos.at(2).used, 0);
    EXPECT_EQ(FieldText(held().logos.at(2).name), "");

    // A logo that is too big for the device is refused, and its slot gets no name.
    const QByteArray huge(200 * 1024, 'x');
    EXPECT_EQ(device().UploadWallLogo(3, std::as_bytes(std::span(huge.constData(), huge.size())), "Big.png"),
              LogoSlotWrite::Refused);
    // The device's own reason has to get through to the caller, although the upload only answers
    // Refused.
    EXPECT_EQ(lastError(), Fundal::Error::DeviceError(Errors::BadFile));
    EXPECT_EQ(FieldText(held().logos[3].name), "");
}

TEST_F(WindowSettings, BaseMapIsShownOnlyInAWindowThatIsOpen)
{
    use("NewWall");
    CBaseMapWindows& windows = device().GetBaseMapWindows();
    ASSERT_TRUE(windows.OpenBaseMapWnd(1, {0, 0, 1920, 1080}));

    ASSERT_TRUE(device().GetBaseMapDataEx().ShowBaseMap(1, true, 1));
    EXPECT_EQ(held().baseMaps.at(1).shown, 1);
    EXPECT_EQ(held().baseMaps.at(1).mode, 1);
    EXPECT_EQ(windows.GetBaseMapCfg(1).value().pictureNo, 1u);

    site().clearJournal();
    // Base map window 2 was not opened, so the call fails before a SetBaseMap is sent, which the
    // cleared journal proves.
    EXPECT_FALSE(device().GetBaseMapDataEx().ShowBaseMap(2, true, 1));
    EXPECT_THAT(site().calls(Command::SetBaseMap), IsEmpty());

    use("Matrix");
    // GetBaseMapData() needs no OpenBaseMapWnd() before it here. The arguments arrive as base map
    // 3, mode 2 and picture 4.
    ASSERT_TRUE(device().GetBaseMapData().ShowBaseMap(3, 2, 4, true));
    const BaseMapCfg shown = device().GetBaseMapData().GetBaseMapCfg(3).value();
    EXPECT_EQ(shown.mode, 2);
    EXPECT_EQ(shown.pictureNo, 4u);
    EXPECT_EQ(held().baseMaps.at(3).shown, 1);
}

TEST_F(WindowSettings, UploadedPictureFillsItsSlotOnceFinished)
{
    use("Matrix");
    const PicUploadParam param{.pictureNo = 2};
    const auto upload = device().GetBaseMapData().UploadPicture(pictureFile("Lobby.png").toStdString(), param);
    ASSERT_TRUE(upload.has_value());
    // UploadPicture() only starts the transfer and returns its handle, so the slot's name is
    // looked at once the state says Finished. The caller has to close the handle.
    ASSERT_TRUE(waitUntil([&] { return NET_DVR_GetPicUploadState(*upload) == UploadState::Finished; }));
    EXPECT_EQ(FieldText(held().pictures.at(2).name), "Lobby.png");
    EXPECT_TRUE(NET_DVR_CloseUploadHandle(*upload));

    site().refuse("NET_DVR_PicUpload", Errors::NoResource);
    EXPECT_FALSE(device().GetBaseMapData().UploadPicture(pictureFile("Dock.png").toStdString(), param));
    EXPECT_EQ(lastError(), Fundal::Error::DeviceError(Errors::NoResource));
    // Covers both uploads: the first was closed above, and the refused one must not leave a handle
    // behind.
    EXPECT_THAT(held().uploads, IsEmpty());
}

TEST_F(WindowSettings, LEDFontHeightFollowsItsSizeCode)
{
    use("OldWall");
    CVirtualLEDData& led = device().GetVirtualLEDData();
    const LoginID login = site().loginOf("OldWall");
    // Codes 0 to 3 give 128, 128, 256 and 512, and a code outside them, such as 9, falls back to
    // 128.
    for (const auto& [code, height] : {std::pair{0, 128u}, {1, 128u}, {2, 256u}, {3, 512u}, {9, 128u}}) {
        // The present settings are read first so that only the font size differs in the write. The
        // write goes past led, which must therefore report the size that the device has now.
        VirtualLEDCfg cfg = CVideoWallDecoder::GetVirtualLEDCfg(login, OnFirstWall(1)).value();
        cfg.fontSize = static_cast<LEDFontSize>(code);
        ASSERT_TRUE(CVideoWallDecoder::SetVirtualLEDCfg(login, OnFirstWall(1), cfg));
        EXPECT_EQ(led.GetVirtualLEDFontSize(1), height) << code;
    }

    // The two failures differ: a read that the device refuses still gives the default height of
    // 128, while a device that is logged out gives 0 and NotLoggedIn.
    site().refuse(Command::GetVirtualLED);
    EXPECT_EQ(led.GetVirtualLEDFontSize(1), 128u);
    site().behave();
    client().logout("OldWall");
    EXPECT_EQ(led.GetVirtualLEDFontSize(1), 0u);
    EXPECT_EQ(lastError(), Fundal::Error::NotLoggedIn);
}

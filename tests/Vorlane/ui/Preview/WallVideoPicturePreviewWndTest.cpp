/*
 * Checks a picture preview label against a simulated decoder: when it announces a picture, which
 * pictures it drops, and what it does when the device refuses a call. Pictures arrive through a
 * device callback, so a test starts the label's preview and can then wait in picturesPass(), where
 * a second preview of the same window proves that pictures were sent before the label is judged.
 */
#include "Vorlane/ui/Preview/WallVideoPicturePreviewWnd.h"

#include "Fundal/Error.h"
#include "Ortelink/Sdk.h"
#include "tests/support/Fixture.h"

#include <QSignalSpy>

namespace {

constexpr std::uint32_t WindowNo = Ortelink::OnFirstWall(1);

class PicturePreview : public VorlaneTest {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = VorlaneTest::describeSite();
        std::ranges::find(description.devices, "NewWall", &Simulator::DeviceDescription::name)->windows.push_back({});
        return description;
    }

    void SetUp() override
    {
        VorlaneTest::SetUp();
        window.resize(200, 100);
        label = new CWallVideoPicturePreviewWnd(&window);
    }

    void TearDown() override
    {
        // Ends the refusals a test set up, so that deleting the label can still stop its preview
        // at the device.
        site().behave();
        delete label;
        VorlaneTest::TearDown();
    }

    bool startPreview() { return label->StartPicPreview(site().loginOf("NewWall"), WindowNo); }

    /// Lets the decoder send a few pictures, which a second preview counts.
    bool picturesPass()
    {
        std::atomic<int> count = 0;
        const auto onPicture = [](Ortelink::Handle, std::uint32_t, Ortelink::InBytes, void* user) {
            ++*static_cast<std::atomic<int>*>(user);
        };
        // The callback gets the address of count, so this preview has to be stopped before count
        // goes out of scope. The return below stops it even when the wait failed, since the stop
        // comes first in the &&.
        const auto witness =
            Ortelink::NET_DVR_StartPicPreview(site().loginOf("NewWall"), {.windowNo = WindowNo}, onPicture, &count);
        const bool passed = waitUntil([&] { return count >= 2; });
        return Ortelink::NET_DVR_StopScreenPic(witness) && passed;
    }

    QWidget window;
    // Becomes null when a test deletes the label, which makes the delete in TearDown a no-op.
    QPointer<CWallVideoPicturePreviewWnd> label;
};

TEST_F(PicturePreview, AnnouncesTheFirstPictureOfEachPreview)
{
    const QSignalSpy loaded(label, &CWallVideoPicturePreviewWnd::SignalPictureIsLoaded);
    EXPECT_TRUE(label->StopPicPreview());
    ASSERT_TRUE(startPreview() && picturesPass());
    ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), window.size());

    ASSERT_TRUE(label->StopPicPreview());
    EXPECT_FALSE(label->IsPreviewing());
    ASSERT_TRUE(startPreview());
    EXPECT_TRUE(waitUntil([&] { return loaded.count() == 2; }));
}

TEST_F(PicturePreview, DropsHugeAndCorruptPictures)
{
    for (const auto hostility : {Simulator::Hostility::HugeCounts, Simulator::Hostility::RandomBytes}) {
        site().behave();
        site().answerWith(hostility);
        ASSERT_TRUE(startPreview() && picturesPass());
        EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull());
        ASSERT_TRUE(label->StopPicPreview());
    }
}

TEST_F(PicturePreview, RefusalsLeaveTheirReasonAndNoDanglingCallback)
{
    site().failCall(1, 41);
    EXPECT_FALSE(startPreview());
    EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::DeviceError(41));

    ASSERT_TRUE(startPreview());
    site().refuse("NET_DVR_StopScreenPic", 42);
    EXPECT_FALSE(label->StopPicPreview());
    EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::DeviceError(42));
    EXPECT_TRUE(label->IsPreviewing());

    // The device still refuses the stop here, so it may go on sending; the pictures that pass
    // afterwards must not reach the deleted label.
    delete label;
    site().behave();
    EXPECT_TRUE(picturesPass());
}

}  // namespace

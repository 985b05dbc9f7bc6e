#include "Corvina/controller/LiveView/ZeroChannelZoomCfg.h"
#include "Fundal/Error.h"
#include "Ortelink/Camera.h"
#include "Ortelink/Sdk.h"
#include "tests/support/MediaFixture.h"

using namespace testing;
using Ortelink::Command;

namespace {

class ZeroChannelZoom : public MediaTest {
protected:
    CZeroChannelZoomCfg zoomOf(const std::string& name)
    {
        const zelvokorr::ICamera* channel = camera(name);
        return {channel->GetLoginID(), channel->GetChannelNo()};
    }

    Ortelink::ZeroChannelZoom held()
    {
        return site().state("Recorder").zeroChannelZooms.at(static_cast<std::uint32_t>(camera("Zero")->GetChannelNo()));
    }
};

TEST_F(ZeroChannelZoom, ZoomsInAndOutOnTheDevice)
{
    const CZeroChannelZoomCfg zoom = zoomOf("Zero");
    auto state = zoom.GetZoom();
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->zoomed || state->single) << "all cameras at first";

    ASSERT_TRUE(zoom.SetZoom(0.25F, 0.75F, true));
    state = zoom.GetZoom();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->x, 0.25F);
    EXPECT_EQ(state->y, 0.75F);
    EXPECT_TRUE(state->zoomed && state->single);

    ASSERT_TRUE(zoom.SetZoom(0.5F, 0.5F, false));
    EXPECT_FALSE(zoom.GetZoom()->zoomed);
}

TEST_F(ZeroChannelZoom, SettingKeepsWhatTheDeviceHolds)
{
    Ortelink::ZeroChannelZoom block = held();
    block.tail.fill(0xA5);
    ASSERT_TRUE(Ortelink::NET_DVR_SetDVRConfig(camera("Zero")->GetLoginID(), Command::SetZeroChannelZoom,
                                               static_cast<std::uint32_t>(camera("Zero")->GetChannelNo()),
                                               Ortelink::BytesOf(block)));

    ASSERT_TRUE(zoomOf("Zero").SetZoom(0.1F, 0.2F, true));
    EXPECT_THAT(held().tail, Each(0xA5));
}

TEST_F(ZeroChannelZoom, RefusalCarriesTheDeviceError)
{
    site().refuse(Command::SetZeroChannelZoom);
    EXPECT_FALSE(zoomOf("Zero").SetZoom(0.1F, 0.2F, true));
    EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::DeviceError(Ortelink::Errors::Refused));
    EXPECT_EQ(held().enabled, 0);

    EXPECT_FALSE(zoomOf("Gate").GetZoom()) << "an ordinary channel has no zoom";
}

}  // namespace

/*
 * Checks the plain record that describes a camera, first as it is when new and then as the host
 * hands it out. The second test edits the host's record through the simulated client and reads it
 * back through the public controller, to show that a caller receives a copy with no tie to the
 * record in either direction.
 */
#include "Quintar/PublicClientController.h"
#include "tests/support/Fixture.h"
#include "zelvokorr/ICamera.h"

using zelvokorr::CameraStruct;
using zelvokorr::ChannelKind;
using zelvokorr::Device::DeviceCategory;

namespace {

using CameraRecord = VorlaneTest;

TEST_F(CameraRecord, ANewRecordKnowsNothing)
{
    const CameraStruct record;
    EXPECT_EQ(record.category, DeviceCategory::None);
    EXPECT_EQ(record.id, zelvokorr::NoID);
    EXPECT_EQ(record.channelID, zelvokorr::NoID);
    // An unset channel number is -1, so it can be told apart from a channel numbered 0.
    EXPECT_EQ(record.channelNo, -1);
    EXPECT_EQ(record.channelKind, ChannelKind::Normal);
    EXPECT_TRUE(record.guid.empty() && record.name.empty() && record.deviceGUID.empty() && record.streamKey.empty());
    EXPECT_FALSE(record.hostNameKnown || record.hostNameResolvable || record.cloudTalk);
    EXPECT_EQ(record.searchStreamType, 0);
    EXPECT_EQ(record.cloudSearchStreamType, 0);
}

TEST_F(CameraRecord, TheHostHandsOutAFreshCopyWithEachFlagAsItWasSet)
{
    const zelvokorr::ID gate = client().camera("Gate").id;
    // The flags get different values and only one of the two search stream types changes, so
    // mixed-up fields would show in the checks below.
    client().editCamera(gate, [](CameraStruct& record) {
        record.hostNameKnown = true;
        record.hostNameResolvable = false;
        record.cloudSearchStreamType = 1;
    });
    zelvokorr::ICamera* camera = Quintar::CPublicClientController::Instance()->GetICameraByID(gate);
    ASSERT_NE(camera, nullptr);
    CameraStruct copy = camera->GetCameraStruct();
    EXPECT_TRUE(copy.hostNameKnown);
    EXPECT_FALSE(copy.hostNameResolvable);
    EXPECT_EQ(copy.searchStreamType, 0);
    EXPECT_EQ(copy.cloudSearchStreamType, 1);
    EXPECT_EQ(copy.name, "Gate");
    EXPECT_EQ(copy.category, DeviceCategory::Encoder);

    // A copy held longer does not change with the host's record, nor the host's with it.
    copy.name = "Changed";
    EXPECT_EQ(camera->GetCameraStruct().name, "Gate");
    client().editCamera(gate, [](CameraStruct& record) { record.hostNameResolvable = true; });
    EXPECT_FALSE(copy.hostNameResolvable);
    // The second edit touched one flag only. That hostNameKnown is still true shows that edits
    // build on the record instead of starting from a new one.
    EXPECT_TRUE(camera->GetCameraStruct().hostNameResolvable && camera->GetCameraStruct().hostNameKnown);
}

}  // namespace

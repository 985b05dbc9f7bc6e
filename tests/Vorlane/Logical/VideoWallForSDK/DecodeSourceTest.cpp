#include "Fundal/Error.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "tests/support/Fixture.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <cstring>

namespace {

using namespace Ortelink;
using namespace testing;
using namespace Vorlane::VideoWallForSDK;
using Decoder = CVideoWallDecoder;

/// The bytes that a device expects, put together by offset and so without the help of the block's struct.
class Wire {
public:
    explicit Wire(std::uint32_t size)
        : m_bytes(size)
    {
        number(0, size);
    }

    Wire& number(int offset, std::uint32_t value)
    {
        for (; value != 0; value >>= 8)
            m_bytes.at(offset++) = static_cast<std::byte>(value);
        return *this;
    }

    Wire& text(int offset, std::string_view text)
    {
        std::memcpy(&m_bytes.at(offset), text.data(), text.size());
        return *this;
    }

    friend bool operator==(const std::optional<DynamicDecodeSource>& source, const Wire& wire)
    {
        return source && std::ranges::equal(BytesOf(*source), wire.m_bytes);
    }

private:
    std::vector<std::byte> m_bytes;
};

class DecodeSource : public VorlaneTest {
protected:
    int camera(const std::string& name) { return site().description().findCamera(name)->id; }

    std::optional<DynamicDecodeSource> sourceOf(const std::string& name, const std::string& decoder = "Joiner")
    {
        return Decoder::MakeDecodeSourceFromCamera(site().loginOf(decoder), camera(name));
    }

    LoopDecChanInfo cycleOf(const std::vector<std::string>& names)
    {
        std::vector<int> ids;
        for (const std::string& name : names)
            ids.push_back(camera(name));
        return Decoder::MakeLoopDecChanInfo(site().loginOf("Joiner"), ids, 10);
    }

    static std::vector<int> camerasOf(const DynamicDecodeSource& source)
    {
        std::vector<int> ids;
        for (const CameraMatch& match : Decoder::FindCamerasByDecodeSource(source.mode, source.stream))
            ids.push_back(match.cameraID);
        return ids;
    }

    static Wire byAddress(std::string_view address, int channel, std::string_view user, std::string_view password)
    {
        return Wire(372)
            .number(4, 1)
            .number(120, channel)
            .text(148, address)
            .number(212, 8000)
            .text(224, user)
            .text(256, password);
    }

    static Wire recorderChannel(int channel) { return byAddress("192.0.2.10", channel, "viewer", "camera-secret"); }
};

TEST_F(DecodeSource, DirectCameraIsNamedByItsAddress)
{
    EXPECT_EQ(sourceOf("Yard"), recorderChannel(3));
    EXPECT_EQ(sourceOf("Relayed"), recorderChannel(6).number(8, 1).text(12, "192.0.2.201").number(76, 554));
    EXPECT_EQ(sourceOf("Zero"), recorderChannel(site().camera(camera("Zero"))->channel).number(84, 1));

    EXPECT_FALSE(sourceOf("Streamed"));
    EXPECT_FALSE(Decoder::MakeDecodeSourceFromCamera(site().loginOf("Joiner"), 9999));
    EXPECT_FALSE(Decoder::MakeDecodeSourceFromCamera(9999, camera("Yard")));
}

TEST_F(DecodeSource, RegisteredCameraIsResolvedByWhoeverCan)
{
    Wire byName(372);
    byName.number(4, 3).text(8, "remote-1").text(76, "192.0.2.200").number(140, 7071).number(144, 1);
    byName.text(180, "viewer").text(212, "remote-secret").number(228, 8000);

    EXPECT_EQ(sourceOf("Remote", "Joiner"), byName);
    EXPECT_EQ(sourceOf("Remote", "Small"), byAddress("192.0.2.11", 1, "viewer", "remote-secret"));
}

TEST_F(DecodeSource, CameraThatCannotBeLocatedIsNotSent)
{
    site().refuse("NET_DVR_GetDVRIPByResolveSvr_EX");

    EXPECT_FALSE(Decoder::StartDynamicDecodeByCamera(site().loginOf("Small"), 1, camera("Remote")));

    EXPECT_THAT(site().calls("NET_DVR_GetDVRIPByResolveSvr_EX"), SizeIs(2));
    EXPECT_THAT(site().calls("NET_DVR_MatrixStartDynamic_V41"), IsEmpty());
    EXPECT_FALSE(Decoder::GetDevIPByResolveSvr({.address = "", .port = 8000}));
}

TEST(HostAddresses, AreWrittenOutInFull)
{
    EXPECT_THAT(Decoder::ResolveHostAddresses("192.0.2.7"), Contains("192.0.2.7"));
    EXPECT_THAT(Decoder::ResolveHostAddresses("2001:db8::a"), Contains("2001:0db8:0000:0000:0000:0000:0000:000a"));
}

TEST_F(DecodeSource, LeadsBackToItsCamera)
{
    for (const auto* decoder : {"Joiner", "Small"}) {
        for (const auto* name : {"Gate", "Yard", "Relayed", "Zero", "Remote"})
            EXPECT_THAT(camerasOf(sourceOf(name, decoder).value()), ElementsAre(camera(name))) << name << decoder;
    }

    const std::vector<void (*)(SourceDevice&)> strangers{
        [](SourceDevice& device) { device.port = 0; },
        [](SourceDevice& device) { device.channelKind = ChannelKind::SignalInput; },
        [](SourceDevice& device) { device.channelKind = ChannelKind::Zero; },
        [](SourceDevice& device) { device.address.fill('1'); },
    };
    for (const auto edit : strangers) {
        DynamicDecodeSource source = sourceOf("Yard").value();
        edit(source.stream.byAddress.device);
        EXPECT_THAT(camerasOf(source), IsEmpty());
    }
}

TEST_F(DecodeSource, SignalInputLeadsBackToItself)
{
    const std::string guid = site().description().findDevice("NewWall")->guid;
    const auto input = Vorlane::CPluginContext::Instance()->GetRuzoDeviceManager()->GetSignalInputList(guid).at(1);

    const auto source = Decoder::MakeDecodeSourceFromSignalInput(site().loginOf("NewWall"), input);

    ASSERT_EQ(source, byAddress("192.0.2.106", 2, "wall", "wall-secret").number(84, 3));
    EXPECT_THAT(Decoder::FindSignalInputsByDecodeSource(guid, source->stream.byAddress.device),
                ElementsAre(input.guid));
}

TEST_F(DecodeSource, CycleKeepsThePlaceOfACameraWithoutSource)
{
    const LoginID login = site().loginOf("Joiner");

    ASSERT_TRUE(Decoder::SetLoopDecCameras(login, 1, {camera("Gate"), camera("Streamed"), camera("Yard")}, 15));

    const Simulator::Call sent = site().calls("NET_DVR_MatrixSetLoopDecChanInfo_V41").at(0);
    const auto entry = [](int index) { return 8 + 304 * index; };
    EXPECT_EQ(sent.at<std::uint32_t>(0), 19480u);
    EXPECT_EQ(sent.at<std::uint32_t>(4), 15u);
    EXPECT_EQ(sent.at<std::uint16_t>(entry(0)), 0x0101);
    EXPECT_EQ(sent.block.mid(entry(1), 304), QByteArray(304, '\0'));
    EXPECT_EQ(sent.at<std::uint16_t>(entry(2)), 0x0101);
    EXPECT_EQ(sent.at<std::uint32_t>(entry(2) + 4 + 112), 3u);
}

TEST_F(DecodeSource, CycleTakesTwoToSixtyFourCameras)
{
    for (const auto& [count, accepted] : {std::pair{1, false}, {2, true}, {64, true}, {65, false}})
        EXPECT_EQ(Decoder::SetLoopDecCameras(site().loginOf("Joiner"), 1, std::vector(count, camera("Gate")), 10),
                  accepted);

    EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::InvalidParameter);
    EXPECT_THAT(site().calls("NET_DVR_MatrixSetLoopDecChanInfo_V41"), SizeIs(2));
}

class CycleOfGroup : public DecodeSource {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = DecodeSource::describeSite();
        description.groups.back().cameraIds = {description.findCamera("Remote")->id};
        std::erase(description.groups.at(1).cameraIds, description.groups.back().cameraIds.front());
        return description;
    }
};

TEST_F(CycleOfGroup, IsRecognisedOnlyWhenWholeAndInOrder)
{
    const auto groups = site().description().groups;

    EXPECT_EQ(Decoder::FindCameraIDByDecodeSource(cycleOf({"Gate", "Lobby", "Yard", "Dock"})), groups.front().id);
    EXPECT_FALSE(Decoder::FindCameraIDByDecodeSource(cycleOf({"Gate", "Lobby", "Yard"})));
    EXPECT_FALSE(Decoder::FindCameraIDByDecodeSource(cycleOf({"Lobby", "Gate", "Yard", "Dock"})));

    LoopDecChanInfo remote = cycleOf({"Remote"});
    EXPECT_EQ(Decoder::FindCameraIDByDecodeSource(remote), groups.back().id);
    remote.entries[0].stream.byName.channel = 2;
    EXPECT_FALSE(Decoder::FindCameraIDByDecodeSource(remote));
}

/// A decoder that the client reaches by a long host name.
class NamedDecoder : public DecodeSource {
protected:
    static constexpr std::string_view HostName = "decoder-in-hall-b.wall-room.example.invalid";

    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = DecodeSource::describeSite();
        std::ranges::find(description.devices, "NewWall", &Simulator::DeviceDescription::name)->access.address =
            HostName;
        return description;
    }
};

TEST_F(NamedDecoder, SignalInputKeepsTheWholeName)
{
    const std::string guid = site().description().findDevice("NewWall")->guid;
    const auto input = Vorlane::CPluginContext::Instance()->GetRuzoDeviceManager()->GetSignalInputList(guid).at(0);

    const auto source = Decoder::MakeDecodeSourceFromSignalInput(site().loginOf("NewWall"), input);

    ASSERT_EQ(source, byAddress(HostName, 1, "wall", "wall-secret").number(84, 3));
    EXPECT_THAT(Decoder::FindSignalInputsByDecodeSource(guid, source->stream.byAddress.device),
                ElementsAre(input.guid));
}

/// A recorder that the client reaches by a name. This short form resolves to 192.0.2.10 without a name server.
class NamedRecorder : public DecodeSource {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = DecodeSource::describeSite();
        std::ranges::find(description.devices, "Recorder", &Simulator::DeviceDescription::name)->access.address =
            "192.0.522";
        return description;
    }
};

TEST_F(NamedRecorder, CameraIsSentAndFoundByTheFirstAddressOfItsName)
{
    const auto source = sourceOf("Yard");
    ASSERT_EQ(source, recorderChannel(3));
    EXPECT_THAT(camerasOf(*source), ElementsAre(camera("Yard")));

    client().editCamera(camera("Yard"), [](zelvokorr::CameraStruct& record) { record.hostNameResolvable = false; });
    EXPECT_THAT(camerasOf(*source), IsEmpty());
}

}  // namespace

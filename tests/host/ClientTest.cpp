#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "tests/support/Fixture.h"

#include <QImage>
#include <QThread>

#include <atomic>

using namespace testing;
using namespace zelvokorr;
using Device::DeviceCategory;
using Device::DeviceState;

namespace {

/// Watches each new device the way the module does: from the GUI thread, after a queued announcement.
struct Watcher final : QObject, IAbstractRuzoDeviceManagerObserver, IAbstractRuzoDeviceObserver {
    explicit Watcher(IAbstractRuzoDeviceManager* manager)
        : manager(manager)
    {
        manager->AddObserver(this);
    }

    ~Watcher() override
    {
        manager->RemoveObserver(this);
        for (const auto& device : manager->HoldAllDevices())
            device->RemoveObserver(this);
    }

    void UpdateAbstractRuzoDeviceManagerState(const IAbstractRuzoDeviceManagerObserver::Param& param) override
    {
        QMetaObject::invokeMethod(this, [this, param] { manager->HoldDevice(param.deviceGUID)->AddObserver(this); });
    }

    void UpdateAbstractRuzoDeviceState(const IAbstractRuzoDeviceObserver::Param& param) override
    {
        EXPECT_NE(QThread::currentThread(), thread());
        states.push_back(param.state);
    }

    IAbstractRuzoDeviceManager* manager;
    std::vector<DeviceState> states;
};

struct CaptureWatcher final : IAbstractChannelObserver {
    void UpdateChannelState(const Param& param) override { state = param.state; }

    std::atomic<ChannelState> state = ChannelState::Online;
};

class HostClient : public VorlaneTest {
protected:
    IAbstractRuzoDeviceManager& devices() { return *client().deviceManager(); }
};

TEST_F(HostClient, ObserversHearOfANewDevicesLoginAndOfWhatFollows)
{
    const Watcher watcher(&devices());
    ASSERT_TRUE(addDevice(DeviceCategory::Decoder, {.nickName = "Annex", .address = "192.0.2.50"}));
    client().renameDevice("Annex", "Wing");
    client().logout("Wing");
    client().settle();

    EXPECT_THAT(watcher.states, ElementsAre(DeviceState::LoggedIn, DeviceState::Renamed, DeviceState::LoggedOut));
    EXPECT_THAT(devices().GetDecodeOutputList(client().device("Wing").guid),
                AllOf(Not(IsEmpty()), Each(AllOf(Field(&DecodeOutputStruct::deviceName, "Wing"),
                                                 Field(&DecodeOutputStruct::online, false)))));
}

TEST_F(HostClient, AnAddedEncoderSurvivesARestartButItsPasswordReachesNoFile)
{
    ASSERT_TRUE(
        addDevice(DeviceCategory::Encoder,
                  {.newGroup = true, .nickName = "Garage", .address = "192.0.2.51", .password = "typed-secret"}));
    const DeviceInfoStruct before = client().device("Garage");
    EXPECT_EQ(before.access.password, "typed-secret");

    restart();

    EXPECT_EQ(client().device("Garage").guid, before.guid);
    EXPECT_NE(client().device("Garage").loginID, NoLoginID);
    const GroupStruct group = client().groupManager()->GetGroupList().back();
    EXPECT_EQ(group.name, "Garage");
    EXPECT_THAT(client().groupManager()->GetCameraList(group.id),
                AllOf(SizeIs(4), Each(Field(&CameraStruct::deviceGUID, before.guid))));
    EXPECT_THAT(filesContaining("Garage"), Not(IsEmpty()));
    EXPECT_THAT(filesContaining("typed-secret"), IsEmpty());
}

TEST_F(HostClient, ARangeAddsTheNewAddressesAndNamesTheKnownOne)
{
    EXPECT_FALSE(
        addDevice(DeviceCategory::Decoder,
                  {.addMode = AddDeviceMode::IPRegion, .address = "192.0.2.109", .endAddress = "192.0.2.111"}));

    EXPECT_NE(client().device("192.0.2.110").loginID, NoLoginID);
    EXPECT_NE(client().device("192.0.2.111").loginID, NoLoginID);
    EXPECT_THAT(Quintar::CInformationMgr::Instance()->GetLastMessage().toStdString(),
                StartsWith("Failed to add the device.\n192.0.2.109: The device has already been added."));
}

TEST_F(HostClient, ARenamedBaseMapIsUsedAndStaysSo)
{
    const BaseMapStruct baseMap = devices().GetBaseMapList(client().device("OldWall").guid).at(1);
    EXPECT_FALSE(baseMap.used);
    ASSERT_TRUE(devices().HoldChannel(baseMap.guid)->Rename("Plan, größer"));

    restart();

    EXPECT_THAT(devices().GetBaseMap(baseMap.guid),
                Optional(AllOf(Field(&BaseMapStruct::name, "Plan, größer"), Field(&BaseMapStruct::used, true))));
}

TEST_F(HostClient, ACaptureWritesTheCamerasPictureUnlessItIsOffline)
{
    const auto channel = devices().HoldChannel(client().camera("Gate").guid);
    CaptureWatcher watcher;
    channel->AddObserver(&watcher);
    EXPECT_TRUE(channel->StartCapture());
    client().settle();
    channel->RemoveObserver(&watcher);

    EXPECT_EQ(watcher.state, ChannelState::CaptureFinished);
    EXPECT_FALSE(QImage(QString::fromStdString(channel->GetCapturePath())).isNull());
    client().logout("Recorder");
    EXPECT_FALSE(channel->StartCapture());
}

TEST_F(HostClient, ARemovedDeviceTakesItsCamerasAlongButStaysSafeToHold)
{
    const CameraStruct gate = client().camera("Gate");
    auto camera = client().groupManager()->HoldCamera(gate.id);
    EXPECT_EQ(client().openLoans(), 1);

    client().removeDevice("Recorder");

    EXPECT_FALSE(devices().GetDeviceInfo(gate.deviceGUID));
    EXPECT_FALSE(devices().HoldChannel(gate.guid));
    EXPECT_THAT(client().groupManager()->GetCameraList(gate.groupID), IsEmpty());
    EXPECT_FALSE(camera->IsOnline());
    camera.reset();
    EXPECT_EQ(client().openLoans(), 0);
}

}  // namespace

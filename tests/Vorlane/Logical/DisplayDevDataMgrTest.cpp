/*
 * Follows the manager as the host adds, changes, withdraws and removes devices, and checks which
 * of them it keeps and what it signals. The fixture records four signals in the order they come; a
 * test acts on the host through client(), then compares heard() with the signals expected since
 * the last call. What is kept is asked of the display device manager and of the resource manager,
 * which have to agree. The last test looks up channel records with a host and then without one.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "tests/support/Fixture.h"

#include <QThread>

using namespace Vorlane;
using namespace testing;
using zelvokorr::Device::DeviceState;

namespace {

class DisplayDevices : public VorlaneTest {
protected:
    void SetUp() override
    {
        VorlaneTest::SetUp();
        const auto record = [this](auto signal, const std::string& what) {
            // The connection names no receiver, so the handler runs directly in the thread that
            // emits. The check inside therefore proves that the signals come from the manager's
            // own thread, and m_heard needs no lock as long as that holds.
            QObject::connect(manager(), signal, [this, what](const DevCategoryAndID& key) {
                EXPECT_EQ(QThread::currentThread(), manager()->thread());
                m_heard.emplace_back(what, key);
            });
        };
        record(&CDisplayDevDataMgr::SignalDeviceAdded, "added");
        record(&CDisplayDevDataMgr::SignalDeviceRemoved, "removed");
        record(&CDisplayDevDataMgr::SignalDeviceLogin, "login");
        record(&CDisplayDevDataMgr::SignalUpdateAbstractRuzoDeviceState, "changed");
    }

    static CDisplayDevDataMgr* manager() { return CDisplayDevDataMgr::Instance(); }
    static bool isKept(const DevCategoryAndID& key) { return bool(manager()->GetDisplayDevData(key)); }
    static bool hasResource(const DevCategoryAndID& key) { return bool(CResourceMgr::Instance()->GetResource(key)); }

    /// The signals since the last call.
    auto heard()
    {
        // Pending work has to finish before the list is taken, or a late signal would be counted
        // with the next step.
        client().settle();
        return std::exchange(m_heard, {});
    }

    DevCategoryAndID addDecoder()
    {
        // The key is looked up by the nickname, so it can be found only after the device has been
        // added.
        const Quintar::DeviceLoginParamForAdd param{.addMode = AddDeviceMode::IPOrDomain,
                                                    .nickName = "Annex",
                                                    .address = "192.0.2.150",
                                                    .userName = "wall",
                                                    .password = "annex-secret"};
        EXPECT_TRUE(Quintar::CPublicClientController::Instance()->DeviceAdd(DeviceCategory::Decoder, param, nullptr));
        return keyOf("Annex");
    }

private:
    std::vector<std::pair<std::string, DevCategoryAndID>> m_heard;
};

}  // namespace

TEST_F(DisplayDevices, AreTheDecodersAndTheEncodersThatDriveAWall)
{
    const std::map<std::string, bool> cases{{"Plain", true},     {"NewWall", true}, {"WallEncoder", true},
                                            {"Recorder", false}, {"Matrix", false}, {"Controller", false}};
    for (const auto& [device, kept] : cases) {
        EXPECT_EQ(isKept(keyOf(device)), kept) << device;
        EXPECT_EQ(hasResource(keyOf(device)), kept) << device;
        // Asking for a device outright changes nothing: one that does not qualify is turned down
        // here as well.
        EXPECT_EQ(bool(manager()->AddDisplayDevData(keyOf(device))), kept) << device;
    }
    EXPECT_FALSE(manager()->AddDisplayDevData({DeviceCategory::Decoder, "unknown"}));
    // What was borrowed from the host has been given back, also for the devices that were turned
    // down.
    EXPECT_EQ(client().openLoans(), 0);
}

TEST_F(DisplayDevices, AnAdmittedMatrixIsTreatedLikeAnyOther)
{
    const auto key = admit("Matrix");
    // A matrix is not kept by itself, as the test above shows, but once admitted it sends the same
    // two signals in the same order as a new decoder.
    EXPECT_THAT(heard(), ElementsAre(Pair("added", key), Pair("login", key)));
    EXPECT_TRUE(isKept(key));
    EXPECT_TRUE(CResourceMgr::Instance()->GetResource(key)->IsTessinSupported());
}

TEST_F(DisplayDevices, FollowWhatTheHostReports)
{
    const auto key = keyOf("NewWall");
    const auto object = manager()->GetDisplayDevData(key);

    client().logout("NewWall");
    client().login("NewWall");
    client().renameDevice("NewWall", "Hall");
    client().report("Hall", DeviceState::Withdrawn);
    // Four reports give three signals, as the logout has none of its own. Being withdrawn is
    // signalled as a removal, yet the object stays and is the same one as before, so a holder of
    // it is not left with a stale copy.
    EXPECT_THAT(heard(), ElementsAre(Pair("login", key), Pair("changed", key), Pair("removed", key)));
    EXPECT_EQ(manager()->GetDisplayDevData(key), object);

    client().report("Hall", DeviceState::WallDisabled);
    client().report("Hall", DeviceState::WallDisabled);
    // Two equal reports give one signal, because after the first there is no device left to
    // remove. This time the device and its resource are really gone.
    EXPECT_THAT(heard(), ElementsAre(Pair("removed", key)));
    EXPECT_FALSE(isKept(key) || hasResource(key));

    client().report("Hall", DeviceState::WallEnabled);
    // Enabling the wall brings the device back under the same key, with the signals of a new
    // device.
    EXPECT_THAT(heard(), ElementsAre(Pair("added", key), Pair("login", key)));
    EXPECT_TRUE(isKept(key) && hasResource(key));
}

TEST_F(DisplayDevices, OneThatIsAddedLaterIsKeptFromItsLoginToItsRemoval)
{
    const auto key = addDecoder();
    EXPECT_THAT(heard(), ElementsAre(Pair("added", key), Pair("login", key)));
    EXPECT_TRUE(isKept(key) && hasResource(key));

    client().removeDevice(key.id);
    // "Recorder" was not kept, so its removal makes no signal and only the decoder's is heard.
    client().removeDevice("Recorder");
    EXPECT_THAT(heard(), ElementsAre(Pair("removed", key)));
    EXPECT_FALSE(isKept(key) || hasResource(key));
    EXPECT_EQ(client().openLoans(), 0);
}

TEST_F(DisplayDevices, AfterUninitNoDeviceIsHeardAnyMore)
{
    // It stays an observed device, but is no longer a display device.
    client().report("Plain", DeviceState::WallDisabled);
    // Throws away the signals made so far, so that the empty list below speaks only of the time
    // after Uninit().
    heard();

    manager()->Uninit();
    client().report("Plain", DeviceState::Renamed);
    client().report("Small", DeviceState::Renamed);
    client().removeDevice("Joiner");

    EXPECT_THAT(heard(), IsEmpty());
    // Uninit() ends the listening but does not drop the devices that are kept.
    EXPECT_TRUE(isKept(keyOf("Small")));
    EXPECT_EQ(client().openLoans(), 0);
}

TEST_F(DisplayDevices, ChannelRecordsComeFromTheHostIfThereIsOne)
{
    const auto key = keyOf("OldWall");
    const auto output = manager()->GetDecOutputChannel(key, 3);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->category, DeviceCategory::Decoder);
    // Goes from the output's GUID back to its number, so both lookups must end at the same record.
    EXPECT_EQ(manager()->GetChannelByGUID(key.category, output->GetOutputGUID()).value().GetOutputNo(), 3);
    EXPECT_THAT(manager()->GetDecodeOutputList(key.id), SizeIs(8));
    EXPECT_EQ(manager()->GetBaseMapChannel(key, 2).value().pictureNo, 2);
    EXPECT_EQ(manager()->GetVirtualLEDChannel(key, 1).value().ledNo, 1);
    EXPECT_FALSE(manager()->GetDecOutputChannel({key.category, "unknown"}, 3));

    // The host is taken away between Uninit() and Init(), so that the manager starts anew without
    // one.
    manager()->Uninit();
    CPluginContext::Instance()->SetRuzoDeviceManager(nullptr);
    manager()->Init();
    // This GUID was found above, so it fails only because there is no host to ask. The lookups
    // then answer with nothing, and the list is empty.
    EXPECT_FALSE(manager()->GetChannelByGUID(key.category, output->GetOutputGUID()));
    EXPECT_FALSE(manager()->GetDecOutputChannel(key, 3) || manager()->GetBaseMapChannel(key, 2));
    EXPECT_THAT(manager()->GetDecodeOutputList(key.id), IsEmpty());
}

#include "Vorlane/Logical/DisplayDevDataMgr/TVWallAlarmListener.h"

#include "Quintar/PublicClientController.h"
#include "tests/support/Fixture.h"

using namespace testing;
using Quintar::ClientAlarm;
using Quintar::CPublicClientController;
using Vorlane::CTVWallAlarmListener;
using zelvokorr::ID;
using zelvokorr::Alarm::AlarmType;
using zelvokorr::Alarm::ObjectType;
using zelvokorr::Event::EventType;

namespace {

constexpr ID Linked = 12;

class AlarmListener : public VorlaneTest {
protected:
    using Shown = std::vector<std::tuple<ID, AlarmType, bool, bool>>;

    static Shown shownBy(const std::function<void(CPublicClientController&)>& action)
    {
        Shown shown;
        const CTVWallAlarmListener listener;
        QObject::connect(&listener, &CTVWallAlarmListener::SignalUpdateAlarmState,
                         [&](ID camera, AlarmType type, bool start, bool manual) {
                             shown.emplace_back(camera, type, start, manual);
                         });
        action(*CPublicClientController::Instance());
        settle();
        return shown;
    }
};

}  // namespace

TEST_F(AlarmListener, ShowsTheLinkedCameraWhenTheSourceIsLinkedToTheWall)
{
    using enum AlarmType;
    const ID gate = client().camera("Gate").id;
    const ID lobby = client().camera("Lobby").id;
    const std::string recorder = client().device("Recorder").guid;
    client().linkCamera(gate, {EventType::VideoTampering});
    client().addAlarmInput(1, {EventType::AlarmInput});
    client().addAlarmInput(2, {});
    client().addRegion("Recorder", 1, {EventType::Zone});
    client().addRegion("Recorder", 2, {});
    client().addAccessControlObject(ObjectType::Door, "front", {EventType::AccessControl});
    client().addAccessControlObject(ObjectType::Door, "back", {});

    const std::vector<std::tuple<std::string, bool, ClientAlarm>> cases{
        {"linked event", true, {.type = VideoTampering, .cameraID = gate}},
        {"other event", false, {.type = MotionDetection, .cameraID = gate}},
        {"end of alarm", false, {.type = VideoTampering, .start = false, .cameraID = gate}},
        {"unknown camera", false, {.type = Manual, .cameraID = 9999}},
        {"a camera is always asked", false, {.type = Manual, .cameraID = gate}},
        {"code of the linked event", true, {.cameraID = gate, .cidCode = "3941"}},
        {"code of another event", false, {.type = VideoTampering, .cameraID = gate, .cidCode = "1940"}},
        {"any other code", true, {.cameraID = gate, .cidCode = "1234"}},
        {"client notice", false, {.type = AlarmType{2005}, .cameraID = gate, .cidCode = "1234"}},
        {"cloud device", false, {.category = zelvokorr::Device::DeviceCategory::Cloud, .cameraID = lobby}},
        {"linked input", true, {.type = AlarmInput, .alarmInputID = 1}},
        {"other input", false, {.type = AlarmInput, .alarmInputID = 2}},
        {"always linked", true, {.type = Manual, .alarmInputID = 2}},
        {"linked region", true, {.type = Zone, .deviceGUID = recorder, .regionNo = 1}},
        {"other region", false, {.type = Zone, .deviceGUID = recorder, .regionNo = 2}},
        {"linked door", true, {.type = AccessControl, .acsObjectID = "front", .objectType = ObjectType::Door}},
        {"other door", false, {.type = AccessControl, .acsObjectID = "back", .objectType = ObjectType::Door}},
        {"device", true, {.type = AccessControl, .acsObjectID = recorder, .objectType = ObjectType::Device}},
        {"no source", false, {.type = Manual}}};
    for (auto [name, shown, alarm] : cases) {
        const auto raise = [&](auto& facade) { facade.RaiseAlarm(alarm); };
        EXPECT_THAT(shownBy(raise), IsEmpty()) << name << " without a linked camera";
        alarm.linkCameraID = Linked;
        EXPECT_EQ(shownBy(raise), Shown(shown ? 1 : 0, {Linked, alarm.type, true, false})) << name;
    }
    EXPECT_EQ(client().openLoans(), 0);
}

TEST_F(AlarmListener, PassesOnTheOperatorsRequest)
{
    const Shown shown = shownBy([](CPublicClientController& facade) {
        emit facade.SignalShowAlarmVideoOnTvWall(zelvokorr::NoID, AlarmType::VideoLoss);
        emit facade.SignalShowAlarmVideoOnTvWall(Linked, AlarmType::VideoLoss);
    });
    EXPECT_THAT(shown, ElementsAre(FieldsAre(Linked, AlarmType::VideoLoss, true, true)));
}

#include "Corvina/controller/LiveView/LiveManualThermometryData.h"
#include "Corvina/controller/LiveView/LiveViewController.h"
#include "Corvina/controller/LiveView/LiveViewControllerPlugin.h"
#include "Corvina/controller/LiveView/ThermometricData.h"
#include "Ortelink/Command.h"
#include "Quintar/InformationMgr.h"
#include "tests/support/MediaFixture.h"

#include <QCryptographicHash>

using namespace testing;
using Ortelink::Command;
using Quintar::CPublicClientController;
using Quintar::VoiceTalkKind;

namespace {

struct HostCameras : CLiveViewControllerPlugin {
    zelvokorr::ICamera* GetCamera(zelvokorr::ID cameraID) override
    {
        return CPublicClientController::Instance()->GetICameraByID(cameraID);
    }
};

/// A live window of the module's own, with the controller that shows its camera.
class LiveWindow : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        window->resize(320, 240);
        window->show();
        controller = new CLiveViewController(window.get(), window.get(), nullptr, &cameras);
    }

    // The window goes before the host does, as the page's windows do.
    void TearDown() override
    {
        window.reset();
        manualRules.StopGetRules();
        MediaTest::TearDown();
    }

    bool preview(const std::string& name)
    {
        return controller->StartPreview(idOf(name), Livora::StreamType::Automatic) && controller->IsPreview();
    }

    static std::string lastMessage() { return Quintar::CInformationMgr::Instance()->GetLastMessage().toStdString(); }
    static CPublicClientController& host() { return *CPublicClientController::Instance(); }

    CThermometricData measurements;
    CLiveManualThermometryData manualRules;
    HostCameras cameras;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    CLiveViewController* controller = nullptr;  // the window's
};

TEST_F(LiveWindow, OperationsOnThePreviewedCameraNeedAPreview)
{
    EXPECT_FALSE(controller->OpenSound());
    EXPECT_FALSE(controller->ToggleVoiceTalk(true));
    EXPECT_FALSE(controller->RegisterDrawFun(nullptr, nullptr));
    EXPECT_FALSE(controller->StartManualThermometry(&manualRules));
    EXPECT_FALSE(controller->GetChannelFlag());
    EXPECT_EQ(controller->GetRecordStateCode(), -1);

    ASSERT_TRUE(preview("Thermal"));
    EXPECT_EQ(controller->GetPreviewCamera(), camera("Thermal"));
    EXPECT_TRUE(controller->OpenSound() && controller->IsOpenSound());
    EXPECT_TRUE(controller->RegisterDrawFun(nullptr, nullptr));
    EXPECT_TRUE(controller->GetChannelFlag());
    ASSERT_TRUE(controller->StartRecord());
    EXPECT_EQ(controller->GetRecordStateCode(), CLiveViewController::RecordingStateCode);
}

TEST_F(LiveWindow, VoiceTalkTogglesAndGivesWayToTheOtherKind)
{
    ASSERT_TRUE(preview("Gate"));
    const zelvokorr::ICamera* gate = camera("Gate");

    ASSERT_TRUE(controller->ToggleVoiceTalk(true));
    EXPECT_TRUE(host().IsCameraVoiceTalk(gate, VoiceTalkKind::Device));
    ASSERT_TRUE(controller->ToggleVoiceTalk(false));
    EXPECT_TRUE(host().IsCameraVoiceTalk(gate, VoiceTalkKind::IP));
    EXPECT_FALSE(host().IsCameraVoiceTalk(gate, VoiceTalkKind::Device));
    ASSERT_TRUE(controller->ToggleVoiceTalk(false));
    EXPECT_FALSE(controller->IsVoiceTalk());

    client().deny(Quintar::CameraRight::VoiceTalk, idOf("Gate"));
    EXPECT_FALSE(controller->ToggleVoiceTalk(true));
    EXPECT_FALSE(controller->IsVoiceTalk());
}

TEST_F(LiveWindow, ZeroChannelZoomReachesTheDeviceAndReportsItsRefusal)
{
    ASSERT_TRUE(preview("Gate"));
    EXPECT_FALSE(controller->SetZeroChannelZoom(0.5F, 0.5F, true)) << "not a zero channel";
    EXPECT_THAT(site().calls(Command::GetZeroChannelZoom), IsEmpty());

    ASSERT_TRUE(preview("Zero"));
    ASSERT_TRUE(controller->SetZeroChannelZoom(0.5F, 0.5F, true));
    EXPECT_TRUE(controller->GetZeroChannelZoomState() && controller->GetZeroChannelZoomSecondFlag());

    site().refuse(Command::SetZeroChannelZoom);
    EXPECT_FALSE(controller->SetZeroChannelZoom(0.5F, 0.5F, false));
    EXPECT_THAT(lastMessage(), AllOf(StartsWith("Zero: Zoom control failure."), Not(EndsWith("failure."))));
    EXPECT_TRUE(controller->GetZeroChannelZoomState());
}

TEST_F(LiveWindow, ManualThermometryStartsOnlyWhenTheDownloadDoes)
{
    ASSERT_TRUE(preview("Thermal"));
    site().refuse("NET_DVR_StartRemoteConfig");
    EXPECT_FALSE(controller->StartManualThermometry(&manualRules));
    site().behave();

    std::vector<Ortelink::NET_SDK_MANUAL_THERMOMETRY> delivered{{}};
    QObject::connect(&manualRules, &CLiveManualThermometryData::SignalManualThermometryData, &manualRules,
                     [&](const auto& rules) { delivered = rules; });
    ASSERT_TRUE(controller->StartManualThermometry(&manualRules));
    EXPECT_TRUE(waitUntil([&] { return delivered.empty(); }));
    EXPECT_TRUE(controller->StopManualThermometry(&manualRules));
    EXPECT_FALSE(controller->StopManualThermometry(&manualRules));
}

TEST_F(LiveWindow, StreamMeasurementsReachTheirObject)
{
    measurements.SetPictureSize(320, 240);
    int reports = 0;
    QMap<int, QPolygon> outlines;
    QObject::connect(&measurements, &CThermometricData::SignalRealRect, &measurements,
                     [&](const QMap<int, QPolygon>& drawn) {
                         ++reports;
                         outlines = drawn;
                     });
    ASSERT_TRUE(preview("Thermal"));
    ASSERT_TRUE(controller->RegisterThermometricData(&measurements));
    ASSERT_TRUE(waitUntil([&] { return reports > 0; }));
    EXPECT_EQ(outlines.value(0), QPolygon({QPoint(160, 120)}));
    EXPECT_FALSE(measurements.GetRuleTemperature(0).noData);

    EXPECT_TRUE(controller->UnregisterThermometricData());
}

TEST_F(LiveWindow, StreamCheckIsSignedWithAFreshSaltAndReportsTheSending)
{
    ASSERT_TRUE(controller->ConfigureStreamCheckInfo(camera("Gate")));
    const Simulator::DeviceState recorder = site().state("Recorder");
    ASSERT_EQ(recorder.streamCheckSalt.size(), 36u);
    const QByteArray salt = QByteArray::fromStdString(recorder.streamCheckSalt.substr(0, 32));
    EXPECT_EQ(recorder.streamCheckDigest,
              QCryptographicHash::hash(salt, QCryptographicHash::Sha256).toHex().toStdString());

    ASSERT_TRUE(controller->ConfigureStreamCheckInfo(camera("Gate")));
    EXPECT_NE(site().state("Recorder").streamCheckSalt, recorder.streamCheckSalt);

    site().refuse("SetStreamCheck", Ortelink::Errors::StreamCheckRefused);
    EXPECT_FALSE(controller->ConfigureStreamCheckInfo(camera("Gate")));
    EXPECT_FALSE(controller->ConfigureStreamCheckInfo(nullptr));
}

}  // namespace

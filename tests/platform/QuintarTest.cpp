/*
 * Tests the client's public controller together with its messages, operation log and settings. The
 * fixture describes a site whose user may not add devices, so refusals can be seen without further
 * setup. restart() stands between writing and reading where something has to last beyond one run
 * of the client.
 */
#include "Quintar/ClientConfigManager.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "tests/support/Fixture.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

using namespace testing;
using namespace Quintar;

namespace {

class Facade : public VorlaneTest {
protected:
    // Starts from the base fixture's site and changes only the user's denied rights, so the usual
    // cameras are still there.
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = VorlaneTest::describeSite();
        site.user.deniedRights = {static_cast<int>(Right::AddDevice)};
        return site;
    }

    static CPublicClientController& facade() { return *CPublicClientController::Instance(); }
    static CInformationMgr& information() { return *CInformationMgr::Instance(); }
};

TEST_F(Facade, AMissingRightIsToldOnlyOnRequest)
{
    const zelvokorr::ID gate = client().camera("Gate").id;
    client().deny(CameraRight::Playback, gate);

    EXPECT_TRUE(facade().CheckOtherOperRight(Right::OperateWall));
    EXPECT_FALSE(facade().CheckOtherOperRight(Right::AddDevice));
    EXPECT_TRUE(facade().CheckCameraOperRight(CameraRight::Playback, client().camera("Lobby").id));
    // A check has already failed by now, yet no message exists, because a caller must ask for one.
    // The next check asks with ShowNoPrivilegeWay::Message, and the name it passes opens the text.
    EXPECT_THAT(information().GetMessages(), IsEmpty());

    EXPECT_FALSE(facade().CheckCameraOperRight(CameraRight::Playback, gate, "Gate", {}, ShowNoPrivilegeWay::Message));
    EXPECT_EQ(information().GetLastMessage(), "Gate: You have no permission for this.");
    // DeviceAdd() checks the right itself, so a caller that did not ask first is still refused.
    EXPECT_FALSE(
        facade().DeviceAdd(zelvokorr::Device::DeviceCategory::Decoder, {.nickName = "A", .address = "192.0.2.50"}, {}));
}

TEST_F(Facade, TheLogFileHasOneLineForEachRecordAcrossRestarts)
{
    // The line break in the name has to become a space, or one record would look like two lines of
    // the log.
    facade().WriteTVWallManageLog(zelvokorr::LogType::AddWall, "Hall\nforged");
    restart();
    facade().WriteDecodOprateLog(zelvokorr::LogType::StartDecode, client().camera("Gate"));

    const QString log = Vistrel::CFile::ReadAll(COperationLog::GetFilePath());
    // The pattern must match the whole file. It therefore also proves that the restart added to
    // the log instead of emptying it, and that there are exactly two lines.
    EXPECT_THAT(log.toStdString(),
                MatchesRegex("[-0-9: ]+31  Add wall  Hall forged\n[-0-9: ]+1701  Start decoding  Gate\n"));
}

TEST_F(Facade, StartingATalkEndsTheOneBefore)
{
    const zelvokorr::ICamera* gate = facade().GetICameraByID(client().camera("Gate").id);
    const zelvokorr::ICamera* lobby = facade().GetICameraByID(client().camera("Lobby").id);
    ASSERT_TRUE(facade().StartVoiceTalk(gate, nullptr, {}, VoiceTalkKind::Device));
    QObject receiver;
    std::vector<std::pair<zelvokorr::ID, bool>> changes;
    // Connected after Gate's talk has begun, so that start is not in the list. What is left is the
    // end of Gate's talk, the only change reported by the time the next call returns.
    QObject::connect(&facade(), &CPublicClientController::SignalCameraVoiceTalkStateChanged, &receiver,
                     [&](zelvokorr::ID camera, bool talking) { changes.emplace_back(camera, talking); });

    ASSERT_TRUE(facade().StartVoiceTalk(lobby, nullptr, {}, VoiceTalkKind::IP));

    EXPECT_THAT(changes, ElementsAre(Pair(gate->GetID(), false)));
    EXPECT_TRUE(facade().IsCameraVoiceTalk(lobby, VoiceTalkKind::IP));
    // A talk is known by camera and kind together, so Lobby's IP talk does not count as a device
    // talk.
    EXPECT_FALSE(facade().IsCameraVoiceTalk(lobby, VoiceTalkKind::Device));
}

TEST_F(Facade, SettingsSurviveARestart)
{
    using Key = CClientConfigManager::ConfigKey;
    ASSERT_TRUE(CClientConfigManager::Instance()->SaveConfigXml(Key::VideoWallGuideCompleted, "true"));
    // The angle brackets are markup in XML and must be escaped when saved to come back unchanged.
    ASSERT_TRUE(CClientConfigManager::Instance()->SaveConfigXml(Key::EmailRecipient, "<a@example.invalid>"));

    restart();

    EXPECT_EQ(CClientConfigManager::Instance()->GetValue(Key::VideoWallGuideCompleted), "true");
    EXPECT_EQ(CClientConfigManager::Instance()->GetValue(Key::EmailRecipient), "<a@example.invalid>");
}

TEST_F(Facade, AMessageShowsAtTheBottomRightAndGoesByItself)
{
    information().ShowInformationAtScreenRightBottom("Done.", nullptr);

    const QWidgetList windows = QApplication::topLevelWidgets();
    // The call returns no handle to its popup, so it is looked up by object name among the
    // top-level widgets. The iterator points into the list above, which must live as long as it is
    // used.
    const auto popup = std::ranges::find(windows, QString("InformationPopup"), &QObject::objectName);
    ASSERT_NE(popup, windows.end());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE((*popup)->isVisible());
    // The rectangle from the centre to the bottom right corner is the lower right quarter of the
    // usable screen, and the popup's own corner has to lie in it.
    EXPECT_TRUE(QRect(screen.center(), screen.bottomRight()).contains((*popup)->geometry().bottomRight()));
    EXPECT_TRUE(waitUntil([&] { return !(*popup)->isVisible(); }));
}

}  // namespace

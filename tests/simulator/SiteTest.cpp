/*
 * Runs SDK calls against the simulated devices and compares each outcome with the returned error,
 * the device state or the recorded journal. The fixture turns device names into logins and wraps
 * the longer call sequences, such as opening a divided wall window or starting an upload. The
 * tests then steer the site to fail, refuse, stall or distort its answers, and `behave()` ends
 * such a setting where a test needs ordinary conduct again. Several tests depend on order: a
 * window has to exist before a source can start on it, and a scene has to be saved before its
 * windows are closed.
 */
#include "simulator/Site.h"

#include "Fundal/StringUtil.h"
#include "Tarvex/DecoderAbility.h"
#include "Tarvex/WallAbility.h"
#include "simulator/CameraPicture.h"
#include "tests/support/Fixture.h"

#include <QDirIterator>
#include <QFile>

#include <future>

using namespace Ortelink;
using namespace testing;
using Fundal::StringUtil::FieldText;
using Fundal::StringUtil::SetFieldText;
using Simulator::Hostility;
using Simulator::UploadOutcome;

namespace {

// Sent inside the sources and the added device, so that the restart test can search the journal
// and the state files for these very bytes.
constexpr auto Password = "camera-secret";

/// Talks to the devices through the bare SDK.
class SimulatedSite : public VorlaneTest {
protected:
    LoginID login(const char* device) { return site().login(device); }
    Simulator::DeviceState wall() { return site().state("NewWall"); }

    // Cameras made here differ in nothing but the channel, so a test that reads the channel back
    // from a device knows which source landed there.
    static DynamicDecodeSource camera(std::uint32_t channel)
    {
        SourceByAddress source{.device = {.channel = channel, .port = 8000}};
        SetFieldText(source.device.address, "192.0.2.10");
        SetFieldText(source.device.password, Password);
        return {.mode = StreamMode::ByAddress, .stream = source};
    }

    /// The SDK error, or else the item's status.
    std::uint32_t write(const char* device, Command command, std::uint32_t condition, const auto& record)
    {
        std::uint32_t status = 0;
        const bool sent =
            NET_DVR_SetDeviceConfig(login(device), command, 1, BytesOf(condition), {&status, 1}, BytesOf(record));
        // A call refused as a whole leaves its reason in the last error. A call that goes through
        // can still have its single item refused, and then the status tells why: with
        // `refuseItems(Command::SetScene, 78)` this returns 78 while the last error is None.
        return sent ? status : NET_DVR_GetLastError();
    }

    // Takes two calls, because the device chooses the number while creating the window, and the
    // division has to be set under that number. The first two windows of a new wall get 0x01000001
    // and 0x01000002.
    std::uint32_t openWindow(std::uint8_t subWindows = 1)
    {
        const WallWindowParam window{.enabled = 1, .rect = {0, 0, 1920, 1920}};
        std::uint32_t id = 0;
        std::uint32_t status = 0;
        NET_DVR_SetDeviceConfigEx(login("NewWall"), Command::SetWallWindowEx, 1,
                                  {BytesOf(FirstWallID), BytesOf(window)}, {WritableBytesOf(id), {&status, 1}});
        NET_DVR_SetDVRConfig(login("NewWall"), Command::SetWndDisplay, id,
                             BytesOf(WndDisplayCfg{.subWindowCount = subWindows}));
        return id;
    }

    // Each call writes the picture to the same path again. The file's name matters too, since the
    // filled slot is expected to carry it as the picture's name.
    Handle upload(std::uint8_t slot)
    {
        const QString path = dataPath("lobby.jpg");
        Simulator::renderCamera("Lobby", QDateTime::currentDateTime()).save(path);
        return NET_DVR_PicUpload(login("NewWall"), path.toStdString(), {.pictureNo = slot});
    }

    QStringList stateFiles()
    {
        QStringList files;
        for (QDirIterator it(dataPath("."), {"*.state", "*.devices"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            files << it.next();
        return files;
    }
};

TEST_F(SimulatedSite, RefusesWhatADeviceWould)
{
    const WallWindowCfg window{.enabled = 1, .rect = {0, 0, 100, 100}};
    // Differs from the valid window in its size field alone, so that the BadParameter below can
    // have no other cause.
    WallWindowCfg wrongSize = window;
    wrongSize.size = 0;

    EXPECT_EQ(write("OldWall", Command::SetWallWindow, 1, wrongSize), Errors::BadParameter);
    EXPECT_EQ(write("OldWall", Command::SetWallWindow, 99, window), Errors::UnknownChannel);
    // The window is valid, so it is the command that is refused: NewWall does not take the plain
    // window command, and OldWall does not take the Ex one below.
    EXPECT_EQ(write("NewWall", Command::SetWallWindow, 1, window), Errors::NotSupported);
    EXPECT_EQ(write("OldWall", Command::SetWallWindowEx, FirstWallID, WallWindowParam{}), Errors::NotSupported);
    EXPECT_EQ(write("Plain", Command::SetOutput, 1, DecOutputCfg{}), Errors::NotSupported);
    // A refused call must not leave a window behind.
    EXPECT_THAT(site().state("OldWall").windows, IsEmpty());

    const LoginID stale = login("Plain");
    site().logout("Plain");
    EXPECT_FALSE(NET_DVR_MatrixStopDynamic(stale, 1));
    // The last error belongs to the thread that made the call. `std::launch::async` forces a new
    // thread, which has no error yet, while this one still reads NotLoggedIn on the next line; a
    // deferred run would stay on this thread and see that error.
    EXPECT_EQ(std::async(std::launch::async, NET_DVR_GetLastError).get(), Errors::None);
    EXPECT_EQ(NET_DVR_GetLastError(), Errors::NotLoggedIn);
    EXPECT_TRUE(NET_DVR_MatrixStopDynamic(login("Plain"), 1));
    // A call that succeeds clears the error left by an earlier failure.
    EXPECT_EQ(NET_DVR_GetLastError(), Errors::None);
}

TEST_F(SimulatedSite, TakesAChannelInEveryForm)
{
    ASSERT_EQ(openWindow(), 0x01000001U);
    ASSERT_EQ(openWindow(4), 0x01000002U);

    // Each number has to reach the window and sub-window in its key. In 0x01030002 the low half is
    // window 2 and the byte above it is sub-window 3; 0x01000002 names no sub-window and means the
    // first; 0x00FF0202 reaches window 2, sub-window 2.
    const std::pair<std::uint32_t, Simulator::ChannelKey> forms[] = {
        {1, {1, 1}}, {0x01000002, {2, 1}}, {0x00FF0202, {2, 2}}, {0x01030002, {2, 3}}};
    for (const auto& [channel, key] : forms) {
        EXPECT_TRUE(NET_DVR_MatrixStartDynamic_V41(login("NewWall"), channel, camera(channel)));
        // The camera's channel is the number under test, different in each round, so a source left
        // by an earlier round cannot pass for this one.
        EXPECT_EQ(wall().channels.at(key).source.stream.byAddress.device.channel, channel);
    }
    // Names sub-window 2 of window 1, which was opened with a single sub-window.
    EXPECT_FALSE(NET_DVR_MatrixStartDynamic_V41(login("NewWall"), 0x01020001, camera(1)));

    // Here the output sits in the second-lowest byte: 0xFFFF0300 has 0x03 there, and the position
    // is expected under plain 3.
    EXPECT_EQ(write("Matrix", Command::SetDisplayPosition, 0xFFFF0300,
                    DisplayPositionCfg{.enabled = 1, .rect = {0, 0, 9, 9}}),
              Errors::None);
    EXPECT_THAT(site().state("Matrix").positions, ElementsAre(Key(3)));
}

TEST_F(SimulatedSite, FailsTheCallsItIsToldTo)
{
    const auto nameScene = [&] { return write("NewWall", Command::SetScene, 1, SceneCfg{.enabled = 1}); };
    // The last expectation matches the recorded SetScene calls one to one, so none from before
    // this point may remain.
    site().clearJournal();

    // Counts calls from here on: the first passes and leaves the failure pending, the second fails
    // with 77, and the third passes because the failure is used up.
    site().failCall(2, 77);
    EXPECT_EQ(nameScene(), Errors::None);
    EXPECT_TRUE(site().isFailurePending());
    EXPECT_EQ(nameScene(), 77U);
    EXPECT_EQ(nameScene(), Errors::None);

    // Refuses the item and not the call, so the last error stays None and the code comes back as
    // the item's status. The scene stored by the calls above is still enabled afterwards.
    site().refuseItems(Command::SetScene, 78);
    EXPECT_EQ(write("NewWall", Command::SetScene, 1, SceneCfg{}), 78U);
    EXPECT_EQ(NET_DVR_GetLastError(), Errors::None);
    EXPECT_TRUE(wall().scenes.at(1).cfg.enabled);

    site().refuse(Command::SetScene, 79);
    nameScene();
    // The refusal by command is set just before; the one by function name is expected to prevail,
    // so the journal shows 79 and then 80.
    site().refuse("NET_DVR_SetDeviceConfig", 80);
    nameScene();
    site().behave();
    nameScene();

    const auto error = [](std::uint32_t code) { return Field(&Simulator::Call::error, code); };
    EXPECT_THAT(site().calls(Command::SetScene),
                ElementsAre(error(0), error(77), error(0), error(78), error(79), error(80), error(0)));
}

TEST_F(SimulatedSite, KeepsItsStateAcrossARestartButNoPassword)
{
    const std::uint32_t window = openWindow(4);
    LoopDecChanInfo cycle{.dwellSeconds = 30};
    // Enables an entry that is not the first, with camera 2 as its mark. After the restart,
    // channel 2 shows that the cycle still plays this entry.
    cycle.entries[2] = {.enabled = 1, .mode = StreamMode::ByAddress, .stream = camera(2).stream};
    ASSERT_TRUE(NET_DVR_MatrixStartDynamic_V41(login("NewWall"), window, camera(3)));
    // Setting 0x20000 on window 0x01000001 gives 0x01020001, sub-window 2 of the window, beside
    // the camera that plays in sub-window 1.
    ASSERT_TRUE(NET_DVR_MatrixSetLoopDecChanInfo_V41(login("NewWall"), window | 0x20000, cycle));
    // Saved while the window is open and closed right after, so the window can come back later
    // through the stored scene alone.
    ASSERT_TRUE(NET_DVR_MatrixSceneControl(login("NewWall"), 2, SceneCommand::Save, 0));
    ASSERT_TRUE(NET_DVR_RemoteControl(login("NewWall"), Command::CloseAllWindows, BytesOf(FirstWallID)));
    auto added = Simulator::describeDevice(701, "Added", "192.0.2.50");
    added.access.password = Password;
    ASSERT_TRUE(site().addDevice(added));
    // A device that is already on the site is not added a second time.
    EXPECT_FALSE(site().addDevice(added));
    // The sources sent above carried the password, so the journal has to leave it out of the
    // blocks that it records.
    for (const auto& call : site().journal())
        EXPECT_FALSE(call.block.contains(Password)) << call.function;

    restart();

    EXPECT_NE(site().loginOf(added.guid), NoLogin);
    // The closing outlived the restart as well; the channels checked below come back when scene 2
    // is called.
    EXPECT_THAT(wall().windows, IsEmpty());
    ASSERT_TRUE(
        NET_DVR_RemoteControl(login("NewWall"), Command::ControlSceneEx,
                              BytesOf(SceneControlParam{.scene = {.sceneNo = 2}, .command = SceneCommand::Call})));
    EXPECT_EQ(wall().channels.at({1, 1}).source.stream.byAddress.device.channel, 3U);
    DecChanInfo info;
    ASSERT_TRUE(NET_DVR_MatrixGetDecChanInfo_V41(login("NewWall"), window | 0x20000, info));
    EXPECT_EQ(info.decodeState, DecodeState::Loop);
    EXPECT_EQ(info.stream.byAddress.device.shortChannel, 2);
    // Without any file the loop below would pass and prove nothing.
    ASSERT_THAT(stateFiles(), Not(IsEmpty()));
    for (const QString& path : stateFiles()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(Password));
    }
}

TEST_F(SimulatedSite, ADamagedStateFileGivesTheFactoryState)
{
    openWindow();
    // The files are cut while the site is down, so the next start is the first to read them
    // damaged.
    stop();
    for (const QString& path : stateFiles())
        QFile::resize(path, 100);

    ASSERT_TRUE(start());

    EXPECT_THAT(wall().windows, IsEmpty());
    // The empty wall shows that the opened window was not read back, and the 16 outputs show that
    // the device is whole and not just blank.
    EXPECT_EQ(wall().outputs.size(), 16U);
}

TEST_F(SimulatedSite, OnlyAFinishedUploadFillsItsSlot)
{
    const auto reaches = [](Handle handle, UploadState state) {
        return waitUntil([=] { return NET_DVR_GetPicUploadState(handle) == state; });
    };
    // An outcome applies to uploads started after it is set, and each upload keeps its own: the
    // second still fails although `behave()` has run by then.
    site().setUploadOutcome(UploadOutcome::Stalls);
    const Handle stalled = upload(1);
    site().setUploadOutcome(UploadOutcome::Fails);
    const Handle failed = upload(2);
    site().behave();
    const Handle sound = upload(3);

    EXPECT_TRUE(reaches(failed, UploadState::Failed));
    EXPECT_TRUE(reaches(sound, UploadState::Finished));
    EXPECT_EQ(NET_DVR_GetPicUploadProgress(sound), 100);
    // The third upload, started later, has finished by now, so this one is held back and not
    // merely slow.
    EXPECT_EQ(NET_DVR_GetPicUploadState(stalled), UploadState::Running);
    EXPECT_TRUE(NET_DVR_CloseUploadHandle(stalled));
    // Closing ends the handle, so a second close finds nothing.
    EXPECT_FALSE(NET_DVR_CloseUploadHandle(stalled));
    ASSERT_THAT(wall().pictures, ElementsAre(Key(3)));
    EXPECT_EQ(FieldText(wall().pictures.at(3).name), "lobby.jpg");
    // A file that cannot be found is refused at the start, without a handle to ask about.
    EXPECT_EQ(NET_DVR_PicUpload(login("NewWall"), "missing.jpg", {.pictureNo = 1}), NoHandle);
}

TEST_F(SimulatedSite, APausedDecoderTakesNoMoreThanItsBuffer)
{
    const std::uint32_t window = openWindow();
    const Handle handle = NET_DVR_MatrixStartPassiveDecode(login("NewWall"), window, {.streamType = RecordedStream});
    const auto control = [&](PassiveControl code) {
        EXPECT_TRUE(NET_DVR_MatrixPassiveDecodeControl(login("NewWall"), window, {.control = code}));
    };
    const QImage picture = Simulator::renderCamera("Gate", {}, {32, 18});
    QDateTime time = QDateTime::currentDateTime();
    // Sends frames until the decoder refuses one and returns how many it took. The limit of 100
    // ends the loop when the decoder keeps up. A refused frame does not advance the time, so the
    // next fill begins with the same moment.
    const auto fill = [&] {
        int frames = 0;
        for (; frames < 100; ++frames, time = time.addMSecs(100)) {
            const QByteArray frame = Simulator::encodeFrame(picture, time);
            if (!NET_DVR_MatrixSendData(handle, std::as_bytes(std::span(frame.constData(), frame.size()))))
                break;
        }
        return frames;
    };

    control(PassiveControl::Pause);
    const int capacity = fill();
    // A count of 100 would mean that the pause held nothing back. More than one frame has to fit,
    // so that the single frame below can be told from an emptied buffer.
    EXPECT_THAT(capacity, AllOf(Gt(1), Lt(10)));
    // Showing one frame frees the room of one, while a reset frees the whole buffer.
    control(PassiveControl::SingleFrame);
    EXPECT_EQ(fill(), 1);
    control(PassiveControl::ResetBuffer);
    EXPECT_EQ(fill(), capacity);
    control(PassiveControl::Resume);
    // The decoder empties its buffer at its own pace, so room is awaited; each try also sends
    // frames.
    EXPECT_TRUE(waitUntil([&] { return fill() > 0; }));

    ASSERT_TRUE(NET_DVR_MatrixStartDynamic_V41(login("NewWall"), window, camera(1)));
    // The dynamic stream has taken the window over, so the first frame is refused. The old handle
    // can still be stopped, and stopping it must not end the new stream.
    EXPECT_EQ(fill(), 0);
    EXPECT_TRUE(NET_DVR_MatrixStopPassiveDecode(handle));
    EXPECT_TRUE(wall().channels.at({1, 1}).decoding);
}

TEST_F(SimulatedSite, PreviewsAWindowAndMovesItsCamera)
{
    const std::uint32_t window = openWindow();
    const auto panLeft = [&] {
        return NET_DVR_PTZControlWithSpeed_Other(login("NewWall"), window, PTZCommand::Left, PTZAction::Start, 4);
    };
    ASSERT_TRUE(NET_DVR_MatrixStartDynamic_V41(login("NewWall"), window, camera(2)));
    // The command goes to the camera in the window: channel 2 refuses to move, and the same call
    // works once channel 1 is shown.
    EXPECT_FALSE(panLeft());
    ASSERT_TRUE(NET_DVR_MatrixStartDynamic_V41(login("NewWall"), window, camera(1)));
    EXPECT_TRUE(panLeft());
    EXPECT_THAT(wall().ptz, ElementsAre(Pair(1, FieldsAre(ElementsAre(PTZCommand::Left), 4, _))));

    // Reached through the user pointer, as the callback captures nothing, and atomic because
    // pictures may arrive on another thread. It has to outlive the preview, which is stopped
    // before the test ends.
    std::atomic<int> width = 0;
    const PictureCallback measure = [](Handle, std::uint32_t, InBytes jpeg, void* user) {
        const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(jpeg.data()), int(jpeg.size()));
        *static_cast<std::atomic<int>*>(user) = picture.width();
    };
    // No window was opened under this number, so there is nothing to preview.
    EXPECT_EQ(NET_DVR_StartPicPreview(login("NewWall"), {.windowNo = window + 1}, measure, &width), NoHandle);
    const Handle preview = NET_DVR_StartPicPreview(login("NewWall"), {.windowNo = window}, measure, &width);
    EXPECT_TRUE(waitUntil([&] { return width == Simulator::CameraResolution.width(); }));
    EXPECT_TRUE(NET_DVR_StopScreenPic(preview));
    EXPECT_FALSE(NET_DVR_StopScreenPic(preview));
}

TEST_F(SimulatedSite, ACalledPlanRunsUpToItsFirstStay)
{
    PlanCfg plan{.byValid = 1};
    plan.struAction[0] = {.byEnable = 1, .byWorkType = PlanActionType::ScreenClose};
    plan.struAction[1] = {.byEnable = 1, .byWorkType = PlanActionType::SceneSwitch, .wSceneNo = 3, .dwStayTime = 600};
    // Must not be reached: the action before it holds the plan for its stay, so the current scene
    // remains 3. The closed screens show that the first action ran as well.
    plan.struAction[2] = {.byEnable = 1, .byWorkType = PlanActionType::SceneSwitch, .wSceneNo = 4};
    const PlanControlParam call{.planNo = 2, .command = PlanCommand::Call};
    // Plan 2 is not stored yet, so there is nothing to call.
    EXPECT_FALSE(NET_DVR_RemoteControl(login("Controller"), Command::ControlPlan, BytesOf(call)));

    ASSERT_TRUE(NET_DVR_SetDVRConfig(login("Controller"), Command::SetPlan, 2, BytesOf(plan)));
    ASSERT_TRUE(NET_DVR_RemoteControl(login("Controller"), Command::ControlPlan, BytesOf(call)));

    EXPECT_FALSE(site().state("Controller").screensOpen);
    EXPECT_EQ(site().state("Controller").currentScene, 3U);
}

TEST_F(SimulatedSite, AThermalCameraKeepsReportingItsRules)
{
    const std::uint32_t channel = site().description().findCamera("Thermal")->channel;
    const auto download = [&](std::uint32_t from, std::atomic<int>& lastRule) {
        const RecordCallback note = [](std::uint32_t, InBytes bytes, void* user) {
            const auto* record = reinterpret_cast<const NET_SDK_MANUAL_THERMOMETRY*>(bytes.data());
            // Each round of reports ends with a record marked as the last, and that record's rule
            // is the one noted.
            if (record->position == LastThermometryRecord)
                *static_cast<std::atomic<int>*>(user) = record->rule.ruleID;
        };
        return NET_DVR_StartRemoteConfig(login("Recorder"), Command::GetThermometryRules,
                                         BytesOf(ThermometryCond{.channel = from}), note, &lastRule);
    };
    // Starts at a value that neither wait below looks for, so each has to be met by a report.
    std::atomic<int> lastRule = -1;
    // Channel 1 is not the thermal camera, so no download starts.
    EXPECT_EQ(download(1, lastRule), NoHandle);
    const Handle handle = download(channel, lastRule);

    EXPECT_TRUE(NET_DVR_SetSTDConfig(login("Recorder"), Command::SetThermometryRule, BytesOf(channel),
                                     BytesOf(NET_SDK_MANUAL_THERMOMETRY{.rule = {.added = 1}})));
    // The one download opened above sees both changes: the last rule becomes 1 once it is added
    // and 0 once it is deleted.
    EXPECT_TRUE(waitUntil([&] { return lastRule == 1; }));
    EXPECT_TRUE(NET_DVR_STDControl(login("Recorder"), Command::DeleteThermometryRule,
                                   BytesOf(ThermometryCond{.channel = channel, .ruleID = 1})));
    EXPECT_TRUE(waitUntil([&] { return lastRule == 0; }));
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
}

TEST_F(SimulatedSite, ReportsItsAbilities)
{
    using Tarvex::Range;
    const auto wallAbility = [&](const char* device) {
        return Tarvex::WallAbility::GetWallAbility(login(device), Tarvex::WallAbilityKind::Whole);
    };
    EXPECT_FALSE(wallAbility("Plain"));
    const auto newer = wallAbility("NewWall").value();
    EXPECT_EQ(newer.roamWndNos, (Range{1, 128}));
    EXPECT_EQ(newer.logo.value().sizes.height, (Range{32, 128}));
    EXPECT_EQ(newer.outputTypes.value().at(0).picture.value().hue, (Range{0, 100}));
    // The two walls differ here: the older one lists its LED speeds, the newer one has none to
    // list.
    EXPECT_FALSE(newer.virtualLED.moveSpeeds);
    EXPECT_THAT(wallAbility("OldWall").value().virtualLED.moveSpeeds, Optional(ElementsAre("speed1", "speed2")));
    EXPECT_THAT(Tarvex::DecoderAbility::GetDecoderAbility(login("Joiner")),
                Optional(FieldsAre(false, true, true, false)));

    // Settings of this kind add up: the reversed range is still expected after the second one is
    // set. It reaches the caller as sent, 1 to 128 turned into 128 to 1.
    site().answerWith(Hostility::ReversedRanges);
    site().answerWith(Hostility::UnterminatedTexts);
    EXPECT_EQ(wallAbility("NewWall").value().roamWndNos, (Range{128, 1}));
    site().answerWith(Hostility::RandomBytes);
    // Bytes that cannot be read as an ability give no ability at all.
    EXPECT_FALSE(wallAbility("NewWall"));
}

TEST_F(SimulatedSite, AnswersWithHostileBlocksWhenToldTo)
{
    site().answerWith(Hostility::HugeCounts);
    site().answerWith(Hostility::UnterminatedTexts);
    // Laid out as the device answers a request for all items: the count first, then room for
    // MaxScenes scenes.
    struct {
        std::uint32_t count = 0;
        std::array<SceneCfg, MaxScenes> scenes;
    } list;

    ASSERT_TRUE(NET_DVR_GetDeviceConfig(login("OldWall"), Command::GetScene, AllItems, {}, {}, WritableBytesOf(list)));

    // The count exceeds the array behind it and the name has no terminator, so whoever reads such
    // a block has to bound both by the size of the buffer.
    EXPECT_GT(list.count, MaxScenes);
    EXPECT_THAT(list.scenes[0].name, Each(Ne('\0')));
}

}  // namespace

/*
 * Drives the live view controller against simulated cameras and checks what an operator would
 * notice: the picture in a widget, menu actions, messages, the operation log and files on disk.
 * The fixture builds a new window, menu and controller for each test, while messages and log live
 * in shared singletons and are emptied during setup. Events come about in two ways: a test cuts or
 * restores a camera's link and waits for the effect, or it hands a made-up state straight to the
 * controller. Dialogs need their handler registered before the call that opens them. One test
 * drives the cycle class directly, without the controller.
 */
#include "Corvina/controller/LiveView/LiveViewController.h"
#include "Corvina/controller/LiveView/LiveViewControllerPlugin.h"
#include "Corvina/controller/LiveView/PreviewCycleWrapper.h"
#include "Corvina/ui/CustomCaptureDialog.h"
#include "Corvina/ui/LiveViewMenuMgr.h"
#include "Fundal/TimeUtil.h"
#include "Medora/PlayLocalFile.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/SendEmailDlg.h"
#include "Vistrel/Action.h"
#include "Vistrel/PrintCaptureDialog.h"
#include "Vistrel/WarningDlg.h"
#include "tests/support/MediaFixture.h"
#include "tests/support/ModalDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace testing;
using Livora::PreviewState;
using Livora::StreamType;
using Quintar::CameraRight;
using Quintar::CInformationMgr;
using Quintar::CPublicClientController;
using zelvokorr::LogType;
using Menu = CLiveViewMenuMgr;

namespace {

/// The cameras of the host, as the live window's camera source finds them.
struct HostCameras : CLiveViewControllerPlugin {
    zelvokorr::ICamera* GetCamera(zelvokorr::ID cameraID) override
    {
        // NoID is answered with null here, without asking the client controller.
        return cameraID == zelvokorr::NoID ? nullptr : CPublicClientController::Instance()->GetICameraByID(cameraID);
    }
};

// The raw pointers are not deleted by the fixture. They are created with the window as their first
// argument, so treat display, menu and controller as unusable once window has been reset.
class LiveView : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        window.emplace().resize(320, 180);
        display = new QWidget(&*window);
        display->resize(320, 180);
        menu = new Menu(&*window);
        // The controller gets a menu that is already filled. Tests ask enabled() and GetAction()
        // for types from this list, and the result is dereferenced unchecked, so extend the list
        // before testing another action.
        menu->InitMenu({Menu::StopPreview, Menu::Snapshot, Menu::OtherSnapshot, Menu::StartRecording});
        controller = new CLiveViewController(&*window, display, menu, &cameras);
        // Clearing comes last, so nothing noted during setup is left over. Several tests compare
        // the whole list of log types or messages and would fail on a stray entry.
        log().ClearRecords();
        information()->ClearMessages();
    }

    void TearDown() override
    {
        // The window goes while the base fixture is still up, so a running preview can end before
        // its surroundings do. Resetting an empty optional does nothing, so a test may already
        // have reset the window itself.
        window.reset();
        MediaTest::TearDown();
    }

    bool show(const std::string& name) { return controller->StartPreview(idOf(name), StreamType::Automatic); }

    static Quintar::COperationLog& log() { return CPublicClientController::Instance()->GetOperationLog(); }
    static CInformationMgr* information() { return CInformationMgr::Instance(); }
    // After a snapshot or a finished recording the last message is the path of the file, which is
    // how the tests find it.
    static std::string lastMessage() { return information()->GetLastMessage().toStdString(); }
    bool enabled(Menu::LiveViewActionType type) const { return menu->GetAction(type)->isEnabled(); }

    /// Reports as the preview's thread would.
    void report(PreviewState state, const std::string& name, const std::string& text = {})
    {
        // The same device error goes along with every state, even one that reports no fault. For
        // RecordFileFinished the text is the path of the file. Tests check the outcome right after
        // this call without waiting, so they rely on the state being handled before it returns.
        controller->UpdatePreviewState({state, idOf(name), text, Fundal::Error::DeviceError(7)});
    }

    /// A recording of "Gate" that the player opens, moved to the path given.
    std::string recordingAt(const QString& path)
    {
        EXPECT_TRUE(show("Gate") && controller->StartRecord());
        // Stopping the preview also finishes the running recording; StopRecord() is not needed.
        // The last message then names the finished file.
        controller->StopPreview();
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The target folder has to exist by now, and QFile::rename() does not overwrite, so the
        // path given must still be free.
        EXPECT_TRUE(QFile::rename(information()->GetLastMessage(), path));
        return path.toStdString();
    }

    // Declared before window, and so destroyed after it, because the controller is given its
    // address.
    HostCameras cameras;
    std::optional<QWidget> window;
    QWidget* display = nullptr;
    Menu* menu = nullptr;
    CLiveViewController* controller = nullptr;
};

TEST_F(LiveView, PreviewShowsMovingFramesAndFollowsWithTheMenu)
{
    // The picture without a preview serves as the reference: the first frame must differ from it,
    // and stopping must bring it back.
    const QImage idle = lookAt(*display);
    EXPECT_FALSE(enabled(Menu::Snapshot));

    ASSERT_TRUE(show("Gate"));
    const QImage first = lookAt(*display);
    EXPECT_NE(first, idle);
    // One frame that differs from idle could be a still picture. A second, different frame shows
    // that the stream moves.
    EXPECT_TRUE(waitUntil([&] { return lookAt(*display) != first; }));
    EXPECT_TRUE(enabled(Menu::Snapshot) && enabled(Menu::StartRecording) && enabled(Menu::StopPreview));

    // Lobby is started while Gate still runs. The switch ends Gate's preview by itself, which
    // accounts for the first StopLiveView in the log below.
    ASSERT_TRUE(show("Lobby"));
    EXPECT_EQ(controller->IsPreview(), true);
    controller->StopPreview();

    EXPECT_FALSE(controller->IsPreview());
    EXPECT_EQ(lookAt(*display), idle);
    EXPECT_FALSE(enabled(Menu::Snapshot) || enabled(Menu::StopPreview));
    EXPECT_THAT(log().GetTypes(), ElementsAre(LogType::StartLiveView, LogType::StopLiveView, LogType::StartLiveView,
                                              LogType::StopLiveView));
}

TEST_F(LiveView, RefusedPreviewsShowWhy)
{
    // An ID that stands for no camera is refused without a message, unlike the two refusals that
    // follow.
    EXPECT_FALSE(controller->StartPreview(zelvokorr::NoID, StreamType::Automatic));
    EXPECT_THAT(information()->GetMessages(), IsEmpty());

    client().deny(CameraRight::Preview, idOf("Gate"));
    EXPECT_FALSE(show("Gate"));
    EXPECT_THAT(lastMessage(), StartsWith("Gate: You have no permission"));

    // Here the operator has the right but the camera cannot be reached, so the message has another
    // wording than for a missing permission.
    setLink("Lobby", Simulator::Link::Cut);
    EXPECT_FALSE(show("Lobby"));
    EXPECT_THAT(lastMessage(), StartsWith("Lobby: starts preview failed. "));
    EXPECT_FALSE(controller->IsPreview());
    // A start that fails leaves no trace in the operation log, neither as a start nor as a stop.
    EXPECT_THAT(log().GetTypes(), IsEmpty());
}

TEST_F(LiveView, LostStreamIsReportedOnceAndItsReturnToo)
{
    ASSERT_TRUE(show("Gate"));
    setLink("Gate", Simulator::Link::Cut);
    ASSERT_TRUE(waitUntil([&] { return controller->IsReconnecting(); }));
    // The flag and the message are awaited separately, so the test does not depend on which of
    // them shows first.
    ASSERT_TRUE(waitUntil([&] { return !information()->GetMessages().isEmpty(); }));
    EXPECT_THAT(lastMessage(), StartsWith("Gate: Get stream failed, begin reconnect. "));
    // A lost stream still counts as a preview while the controller tries to get it back.
    EXPECT_TRUE(controller->IsPreview());

    setLink("Gate", Simulator::Link::Up);
    ASSERT_TRUE(waitUntil([&] { return lastMessage() == "GateReconnect successful."; }));
    EXPECT_FALSE(controller->IsReconnecting());
    // Two messages in all, one for the loss and one for the return.
    EXPECT_EQ(information()->GetMessages().size(), 2);

    // A window that goes away while its stream is lost takes its preview along.
    setLink("Gate", Simulator::Link::Cut);
    ASSERT_TRUE(waitUntil([&] { return controller->IsReconnecting(); }));
    window.reset();
}

TEST_F(LiveView, RepeatedLossesOfOneKindShowOneMessage)
{
    struct Case {
        PreviewState loss;
        qsizetype messages;
    };
    // No preview runs here; the states are handed in by report(). StreamLost twice gives one
    // message, StreamLostAgain twice gives two, and Reconnected twice adds a single one, so the
    // rounds end with 2 and 3 messages.
    for (const auto& [loss, messages] : {Case{PreviewState::StreamLost, 1}, Case{PreviewState::StreamLostAgain, 2}}) {
        information()->ClearMessages();
        report(loss, "Gate");
        report(loss, "Gate");
        EXPECT_EQ(information()->GetMessages().size(), messages);
        EXPECT_TRUE(controller->IsReconnecting());

        report(PreviewState::Reconnected, "Gate");
        report(PreviewState::Reconnected, "Gate");
        EXPECT_EQ(information()->GetMessages().size(), messages + 1);
        EXPECT_FALSE(controller->IsReconnecting());
    }
    report(PreviewState::StreamLost, "Gate");
    // ReconnectEnded also clears the reconnecting flag, although no stream has returned.
    report(PreviewState::ReconnectEnded, "Gate");
    EXPECT_FALSE(controller->IsReconnecting());
}

TEST_F(LiveView, SnapshotIsAJpegThatIsLogged)
{
    // Without a preview there is nothing to take a picture of: the call fails and shows no
    // message.
    EXPECT_FALSE(controller->Snapshot());
    EXPECT_THAT(information()->GetMessages(), IsEmpty());

    ASSERT_TRUE(show("Gate"));
    ASSERT_TRUE(controller->Snapshot());
    const QString path = information()->GetLastMessage();
    EXPECT_EQ(QImageReader(path).format(), "jpeg");
    EXPECT_EQ(log().GetRecords().back().type, LogType::LiveViewSnapshot);
    // The log entry carries the same path that the operator was shown.
    EXPECT_EQ(log().GetRecords().back().text, path.toStdString());

    // The right is withdrawn while the preview runs, so it has to be checked at each snapshot and
    // not just when the preview starts. Printing takes a snapshot and depends on the same right.
    client().deny(CameraRight::Snapshot, idOf("Gate"));
    EXPECT_FALSE(controller->Snapshot());
    EXPECT_FALSE(controller->PrintSnapshot());
    EXPECT_THAT(lastMessage(), StartsWith("Gate: You have no permission"));
}

TEST_F(LiveView, NamedSnapshotKeepsTheTypedName)
{
    ASSERT_TRUE(show("Gate"));
    // CustomSnapshot() opens the dialog and waits for its answer, so the handler has to be in
    // place first. The field is found by its object name; renaming it in the dialog makes
    // findChild() return null here.
    WhenModal<Corvina::CCustomCaptureDialog>(*window, [](auto& dialog) {
        dialog.template findChild<QLineEdit*>("m_pEditName")->setText("front_door");
        dialog.GetConfirmBtn()->click();
    });

    ASSERT_TRUE(controller->CustomSnapshot());

    const QFileInfo file(information()->GetLastMessage());
    // The operator types a bare name, and the extension is added to it.
    EXPECT_EQ(file.fileName(), "front_door.jpg");
    EXPECT_EQ(QImageReader(file.filePath()).format(), "jpeg");
    EXPECT_EQ(log().GetRecords().back().text, file.filePath().toStdString());
}

TEST_F(LiveView, PrintShowsTheSnapshotWithItsTime)
{
    ASSERT_TRUE(show("Gate"));
    Vistrel::CPrintCaptureDialog::Capture printed;
    // The handler just copies what the dialog was given and neither accepts nor rejects it;
    // PrintSnapshot() still has to succeed.
    WhenModal<Vistrel::CPrintCaptureDialog>(*window, [&](auto& dialog) { printed = dialog.GetCapture(); });

    ASSERT_TRUE(controller->PrintSnapshot());

    EXPECT_EQ(printed.name, "Gate");
    EXPECT_EQ(printed.picturePath, information()->GetLastMessage());
    const QDateTime time = QDateTime::fromString(printed.time, "yyyy-MM-dd hh:mm:ss");
    EXPECT_LE(std::abs(time.secsTo(QDateTime::currentDateTime())), 60) << printed.time.toStdString();
}

TEST_F(LiveView, MailOfASnapshotAsksForTheConfigurationFirst)
{
    ASSERT_TRUE(show("Gate"));
    // Declining the warning ends the mailing, so no further dialog needs a handler here.
    WhenModal<Vistrel::CWarningDlg>(*window, [](auto& dialog) { dialog.reject(); });
    EXPECT_FALSE(controller->EmailSnapshot());

    // The picture goes while the operator answers: its time is unknown then, and no date is made up for it.
    WhenModal<Vistrel::CWarningDlg>(*window, [](auto& dialog) {
        QFile::remove(information()->GetLastMessage());
        dialog.accept();
    });
    // The dialogs come in a fixed order: the warning, the question for an address, then the mail
    // itself.
    WhenModal<QInputDialog>(*window, [](auto& dialog) {
        dialog.setTextValue("guard@example.org");
        dialog.accept();
    });
    QString subject;
    QString body;
    WhenModal<Quintar::CSendEmailDlg>(*window, [&](auto& dialog) {
        subject = dialog.template findChild<QLabel*>("subject")->text();
        body = dialog.template findChild<QLabel*>("body")->text();
    });
    ASSERT_TRUE(controller->EmailSnapshot());
    EXPECT_EQ(subject, "Email Snapshot");
    // The line for the time remains but ends after its label, because the file was deleted while
    // the warning was open.
    EXPECT_EQ(body, "Camera Name: Gate\nCreate Time: ");

    QString attachments;
    // No handler for the warning or the address this time: the address given before is kept, and
    // the mail dialog opens directly.
    WhenModal<Quintar::CSendEmailDlg>(
        *window, [&](auto& dialog) { attachments = dialog.template findChild<QLabel*>("attachments")->text(); });
    ASSERT_TRUE(controller->EmailSnapshot());
    EXPECT_EQ(attachments, information()->GetMessages().at(information()->GetMessages().size() - 1));

    // This right is denied without naming a camera, unlike the CameraRight values. The preview
    // still runs, so the missing right is what makes the call fail.
    client().deny(Quintar::Right::SendEmail);
    EXPECT_FALSE(controller->EmailSnapshot());
}

TEST_F(LiveView, RecordingFinishesUnderItsTimesWithACover)
{
    // Recording needs a running preview.
    EXPECT_FALSE(controller->StartRecord());
    ASSERT_TRUE(show("Gate"));
    ASSERT_TRUE(controller->StartRecord());
    // Starting again while recording succeeds but begins no second recording, as the count of
    // files and of log records further down confirms.
    ASSERT_TRUE(controller->StartRecord());
    EXPECT_TRUE(controller->IsRecording());
    EXPECT_EQ(menu->GetAction(Menu::StartRecording)->text(), "Stop Recording");
    // The spy must exist before StopRecord(), since the signal is expected to have arrived by the
    // time that call returns.
    QSignalSpy finished(controller, &CLiveViewController::SignalRecordFinishFileState);

    controller->StopRecord();

    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(controller->IsRecording());
    EXPECT_EQ(menu->GetAction(Menu::StartRecording)->text(), "Start Recording");
    const std::string path = lastMessage();
    Medora::CPlayLocalFile player;
    ASSERT_TRUE(player.StartPlay(path));
    // The expected name is built from the times stored in the recording itself, not from the clock
    // of the test, so it reads "Gate_", begin, "_", end, "_" and then a remainder that is left
    // open.
    const std::string times = "_" + Fundal::TimeUtil::TimeT2StrShortDatetime(player.GetBegTime()) + "_" +
                              Fundal::TimeUtil::TimeT2StrShortDatetime(player.GetEndTime()) + "_";
    EXPECT_THAT(QFileInfo(QString::fromStdString(path)).fileName().toStdString(),
                AllOf(StartsWith("Gate" + times), EndsWith(".mjpeg")));
    const QString cover = QString::fromStdString(path).replace(".mjpeg", ".jpg");
    EXPECT_EQ(QImageReader(cover).format(), "jpeg");
    // The recording and its cover, and nothing else: no file may remain under an earlier name.
    EXPECT_THAT(QDir(QFileInfo(QString::fromStdString(path)).path()).entryList(QDir::Files), SizeIs(2));

    const auto records = log().GetRecords();
    // The first record belongs to the start of the preview. Neither the refused StartRecord() nor
    // the repeated one has added an entry.
    ASSERT_THAT(records, SizeIs(3));
    EXPECT_EQ(records[1].type, LogType::StartLocalRecord);
    EXPECT_EQ(records[2].type, LogType::StopLocalRecord);
    EXPECT_THAT(records[2].text, StartsWith(path));

    client().deny(CameraRight::Record, idOf("Gate"));
    EXPECT_FALSE(controller->StartRecord());
}

/// "Wide" sends the pictures of an 8K camera, each larger than half a megabyte.
class HugePictureLiveView : public LiveView {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = LiveView::describeSite();
        // The search compares the name member and its result is dereferenced at once, so the base
        // site has to describe a camera called "Wide".
        std::ranges::find(description.cameras, "Wide", &Simulator::CameraDescription::name)->pictureSize = {7680, 4320};
        return description;
    }
};

TEST_F(HugePictureLiveView, RecordingFinishesUnderItsTimesWithACover)
{
    ASSERT_TRUE(controller->StartPreview(idOf("Wide"), StreamType::Main));
    // The action may become enabled some time after StartPreview() has returned, so it is awaited
    // before recording.
    ASSERT_TRUE(waitUntil([&] { return enabled(Menu::StartRecording); }));
    ASSERT_TRUE(controller->StartRecord());
    // Several pictures, each of them larger than half a megabyte.
    constexpr qint64 Recorded = qint64{4} * 1024 * 1024;
    ASSERT_TRUE(waitUntil([&] {
        // Asks for exactly one clip as well as for its size: a recording split over several files
        // would not end the wait.
        const QFileInfoList files = QDir(dataPath("clips")).entryInfoList({"*.mjpeg"}, QDir::Files);
        return files.size() == 1 && files.front().size() > Recorded;
    }));
    // The start entry expected at the end of this test must be written after this point, so
    // StartRecord() alone does not log it.
    log().ClearRecords();

    controller->StopRecord();

    const std::string path = lastMessage();
    EXPECT_THAT(QFileInfo(QString::fromStdString(path)).fileName().toStdString(),
                MatchesRegex(R"(Wide_[0-9]{14}_[0-9]{14}_.*\.mjpeg)"));
    const QString cover = QString::fromStdString(path).replace(".mjpeg", ".jpg");
    // The cover keeps the full size of the camera's picture.
    EXPECT_EQ(QImageReader(cover).size(), QSize(7680, 4320));
    EXPECT_THAT(log().GetTypes(), ElementsAre(LogType::StartLocalRecord, LogType::StopLocalRecord));
}

TEST_F(LiveView, FinishedFileKeepsItsFolderAndIsNeverLost)
{
    struct Case {
        QString folder;
        QString name;
        QString finalPattern;
    };
    // Begin and end go behind the camera name and before a trailing number, so "Gate_1.mjpeg"
    // becomes "Gate_", begin, "_", end, "_1.mjpeg". In the last case the name has no extension but
    // the folder has a dot; taking the last dot of the whole path for the extension would cut the
    // path inside "clips.d".
    const Case cases[] = {
        {"old_clips", "Gate.mjpeg", R"(^Gate_\d{14}_\d{14}\.mjpeg$)"},
        {"old_clips", "Gate_1.mjpeg", R"(^Gate_\d{14}_\d{14}_1\.mjpeg$)"},
        {"clips.d", "Gate_1", R"(^Gate_\d{14}_\d{14}_1$)"},
    };
    for (const auto& [folder, name, pattern] : cases) {
        const std::string path = recordingAt(dataPath(folder + '/' + name));
        report(PreviewState::RecordFileFinished, "Gate", path);

        const QStringList files = QDir(dataPath(folder)).entryList(QDir::Files);
        // The renamed recording and a new cover beside it, both in the folder the file was moved
        // to.
        EXPECT_THAT(files, SizeIs(2)) << name.toStdString();
        EXPECT_THAT(files.filter(QRegularExpression(pattern)), SizeIs(1)) << name.toStdString();
        // The first two cases share a folder, so leftovers of one would spoil the count of the
        // next.
        QDir(dataPath(folder)).removeRecursively();
    }

    // A file that cannot be played yields no times for its name. If it has content it stays where
    // it is and its path goes to the log text; if it is empty it is removed. Neither case shows
    // the operator a message.
    QFile broken(dataPath("broken_1.mjpeg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    broken.close();
    QFile empty(dataPath("empty_1.mjpeg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    information()->ClearMessages();

    report(PreviewState::RecordFileFinished, "Gate", broken.fileName().toStdString());
    report(PreviewState::RecordFileFinished, "Gate", empty.fileName().toStdString());

    EXPECT_TRUE(broken.exists());
    EXPECT_FALSE(empty.exists());
    EXPECT_THAT(information()->GetMessages(), IsEmpty());
    EXPECT_THAT(logText(), HasSubstr(broken.fileName().toStdString()));
}

TEST_F(LiveView, CycleLeavesOutCamerasThatMayNotBePreviewed)
{
    client().deny(CameraRight::Preview, idOf("Lobby"));
    std::vector<std::string> shown;
    // Collects the cameras in the order in which their previews start, which makes the course of
    // the cycle visible.
    QObject::connect(controller, &CLiveViewController::SignalUpdateLiveViewState, controller,
                     [&shown](const Corvina::CLiveViewEvent& event) {
                         if (event.GetState() == PreviewState::Started)
                             shown.push_back(
                                 CPublicClientController::Instance()->GetICameraByID(event.GetCameraID())->GetName());
                     });
    QSignalSpy states(controller, &CLiveViewController::SignalUpdateCycleState);
    // Gives the cycle state carried by the signal with that index. The number of signals is
    // asserted before it is used.
    const auto state = [&](int index) { return states.at(index).at(0).value<CLiveViewController::CycleState>(); };

    ASSERT_TRUE(
        controller->StartCycle({idOf("Gate"), idOf("Lobby"), zelvokorr::NoID, idOf("Yard")}, StreamType::Sub, 1));
    // Of the four IDs, Lobby is denied and NoID names no camera, so Gate and Yard remain.
    // Inserting Lobby later or showing it for a while is refused as well.
    EXPECT_FALSE(controller->IsInCycle(idOf("Lobby")));
    EXPECT_FALSE(controller->InsertCycleCamera(idOf("Lobby"), 0));
    EXPECT_FALSE(controller->TemporaryPreview(idOf("Lobby"), StreamType::Sub));
    ASSERT_TRUE(waitUntil([&] { return shown.size() >= 3; }));
    // After Yard the cycle returns to Gate, which proves that it wraps around.
    EXPECT_THAT(shown, ElementsAre("Gate", "Yard", "Gate"));

    // The same call pauses and resumes in turn, so three calls lead to paused, cycling and paused.
    // With the start and the stop that makes five signals.
    EXPECT_TRUE(controller->PauseOrResumeCycle());
    EXPECT_TRUE(controller->IsCyclePaused());
    EXPECT_TRUE(controller->PauseOrResumeCycle());
    EXPECT_TRUE(controller->PauseOrResumeCycle());
    // Stopping the preview ends the cycle too, even a paused one.
    controller->StopPreview();

    EXPECT_FALSE(controller->IsCycling() || controller->IsPreview() || controller->IsCyclePaused());
    ASSERT_EQ(states.size(), 5);
    EXPECT_THAT((std::vector{state(0), state(1), state(2), state(3), state(4)}),
                ElementsAre(CLiveViewController::CycleState::Cycling, CLiveViewController::CycleState::Paused,
                            CLiveViewController::CycleState::Cycling, CLiveViewController::CycleState::Paused,
                            CLiveViewController::CycleState::Stopped));
    // The log speaks of the cycle as a whole; the cameras shown along the way add no StartLiveView
    // entries.
    EXPECT_THAT(log().GetTypes(),
                ElementsAre(LogType::StartGroupCycle, LogType::PauseGroupCycle, LogType::ResumeGroupCycle,
                            LogType::PauseGroupCycle, LogType::StopGroupCycle));
}

TEST_F(LiveView, CycleWhoseCamerasAreRemovedStopsWithoutALog)
{
    ASSERT_TRUE(controller->StartCycle({idOf("Gate"), idOf("Yard")}, StreamType::Sub, 60));
    // Created after the start, so the signal for Cycling is not among those counted.
    QSignalSpy states(controller, &CLiveViewController::SignalUpdateCycleState);
    log().ClearRecords();

    // Gate is the camera being shown. Its preview ends at once, but the cycle goes on because Yard
    // is left.
    controller->RemoveCamera(idOf("Gate"));
    EXPECT_TRUE(controller->IsCycling());
    EXPECT_FALSE(controller->IsPreview());
    controller->RemoveCamera(idOf("Yard"));

    EXPECT_FALSE(controller->IsCycling());
    ASSERT_EQ(states.size(), 1);
    EXPECT_EQ(states.at(0).at(0).value<CLiveViewController::CycleState>(), CLiveViewController::CycleState::Stopped);
    // Losing its last camera stops the cycle with a signal but without the StopGroupCycle entry
    // that StopPreview() leaves.
    EXPECT_THAT(log().GetTypes(), IsEmpty());
}

TEST_F(LiveView, CycleClockStandsStillWhilePaused)
{
    // Declared before the cycle, and so destroyed after it, because the cycle is given its
    // address.
    Livora::CPreviewICamera preview;
    Corvina::CPreviewCycleWrapper cycle;
    // A cycle that has not started cannot be paused.
    EXPECT_FALSE(cycle.Pause(true));
    ASSERT_TRUE(
        cycle.SetParams({display->winId()}, {StreamType::Sub}, {&preview}, {camera("Gate"), camera("Yard")}, 60));
    ASSERT_TRUE(cycle.StartCycle());
    EXPECT_EQ(preview.GetPreviewCamera(), camera("Gate"));
    EXPECT_TRUE(cycle.IsTimerActive());

    ASSERT_TRUE(cycle.Pause(true));
    // Pausing twice succeeds and leaves the cycle paused; the argument states the wanted condition
    // and does not toggle it.
    ASSERT_TRUE(cycle.Pause(true));
    EXPECT_TRUE(cycle.IsPaused());
    // Moving on by hand works during a pause, but must not start the timer again.
    ASSERT_TRUE(cycle.NextCycle());
    EXPECT_EQ(preview.GetPreviewCamera(), camera("Yard"));
    EXPECT_FALSE(cycle.IsTimerActive());

    ASSERT_TRUE(cycle.Pause(false));
    EXPECT_TRUE(cycle.IsTimerActive());
    cycle.StopCycle();
    EXPECT_FALSE(cycle.IsTimerActive() || preview.IsPreview());
}

}  // namespace

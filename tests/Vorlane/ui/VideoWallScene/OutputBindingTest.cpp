/*
 * Drops decoder outputs on wall cells and checks that the page, the simulated device, the stored
 * rows, the operation log and the messages tell the same story after a bind, a move, a refusal or
 * a restart. A test picks outputs with outputsOf, dropOutputs packs them into a payload for the
 * cell's widget, and stateAt reads back what the cell holds, while site() shows what the device
 * was told. Journal, log and messages pile up, so they are cleared before the step to be measured.
 * Answers to questions must be prepared before the drop, which blocks while its dialog is open.
 */
#include "Ortelink/Command.h"
#include "Vistrel/WarningDlg.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/model/StoredCell.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "simulator/Models.h"
#include "tests/support/Agreement.h"
#include "tests/support/OutputModes.h"
#include "tests/support/WallFixture.h"

#include <QApplication>
#include <QTimer>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

using namespace Vorlane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

// The kind of payload under which cells take outputs; cameras are dropped as "GroupStream"
// instead.
constexpr const char* OutputDrop = "DecoderOutput";
// The simulator journals and refuses this call by its name, while the wall decoders' calls are
// looked up by Ortelink::Command.
const std::string SetDisplayCfg = "NET_DVR_MatrixSetDisplayCfg_V41";

}  // namespace

// Fixture whose helpers address the cells of the first wall by row and column. It can also answer
// every question of a test by a timer, where the base answers just the next one.
class OutputBinding : public WallTest {
protected:
    /// Gives the default wall another size, and starts again with it.
    void useWall(int rows, int columns)
    {
        const auto wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(wallID()));
        ASSERT_TRUE(wall);
        ASSERT_TRUE(wall->ModifyWall("Default Wall", rows, columns, AspectMode::FourToThree));
        // The page takes the new size when it starts again. What the restart itself told or logged
        // is cleared, so that a test can expect empty lists from here on.
        restart();
        showPage();
        clearMessages();
        clearLog();
    }

    // Gives the list as the data manager has it at this moment, looked up by the device's id
    // alone. The order of the list decides which output a test's index means.
    static std::vector<zelvokorr::DecodeOutputStruct> outputsOf(const DevCategoryAndID& device)
    {
        return CDisplayDevDataMgr::Instance()->GetDecodeOutputList(device.id);
    }

    // The index is the zero-based place in the list, not the device's output number; at() throws
    // if the device has fewer outputs.
    std::string outputGUID(const DevCategoryAndID& device, int index) { return outputsOf(device).at(index).guid; }

    // Reads the cell's state from the data manager by the ID of its widget. A missing cell fails
    // the test but still gives a default state, so the checks after it can run.
    MonitorStateStruct stateAt(int row, int column)
    {
        CVideoMonitorBase* monitor = cell(row, column);
        EXPECT_NE(monitor, nullptr) << row << "," << column;
        const auto state =
            monitor ? CVideoMonitorDataMgr::Instance()->GetMonitorState(monitor->GetVideoMonitorID()) : std::nullopt;
        return state.value_or(MonitorStateStruct{});
    }

    /// The output GUID that each cell of the wall is bound to, row by row; empty for an unbound cell.
    std::vector<std::string> boundOutputs()
    {
        std::vector<std::string> bound;
        for (int row = 0; row < canvas().GetRows(); ++row)
            for (int column = 0; column < canvas().GetColumns(); ++column) {
                const MonitorStateStruct state = stateAt(row, column);
                // The area type decides whether a cell is bound, so a GUID left in the state of an
                // unbound cell is not reported.
                bound.push_back(state.areaType == VMAreaDevType::None ? std::string() : state.normal.outputGUID);
            }
        return bound;
    }

    // An empty GUID in the list stands for the device's own row; given alone, it drops the whole
    // device.
    void dropOutputs(int row, int column, const DevCategoryAndID& device, const std::vector<std::string>& outputs)
    {
        dropPayload(row, column, outputsPayload(device, outputs));
    }

    /// Every question until the test ends gets the answer, and is counted.
    void answerQuestions(bool bYes, int& count)
    {
        // One answerer at a time: a later call replaces the earlier one together with its answer
        // and its counter.
        delete m_pAnswerer;
        m_pAnswerer = new QTimer;
        QObject::connect(m_pAnswerer, &QTimer::timeout, m_pAnswerer, [this, bYes, &count] {
            // The dialog runs its own event loop inside the drop, so the timer still fires there.
            // A tick without a warning dialog on top does nothing.
            auto* dialog = qobject_cast<Vistrel::CWarningDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++count;
            // The text is read before the dialog is closed, so that it can be checked after the
            // drop has returned.
            m_question = dialog->GetText();
            bYes ? dialog->accept() : dialog->reject();
        });
        m_pAnswerer->start(5);
    }

    // The timer goes before the base takes the page down, so that no tick meets a dialog or a
    // counter during the teardown.
    void TearDown() override
    {
        delete m_pAnswerer;
        m_pAnswerer = nullptr;
        WallTest::TearDown();
    }

    // Hides the base's method so that questions met by answerQuestions are found too. Once that
    // has seen a question, its text wins for the rest of the test, as m_question is not cleared.
    QString lastQuestion() const { return m_question.isEmpty() ? WallTest::lastQuestion() : m_question; }

    // Takes the payload as raw text, so that malformed ones can be dropped as well.
    void dropPayload(int row, int column, const QString& payload)
    {
        CVideoMonitorBase* target = cell(row, column);
        ASSERT_NE(target, nullptr);
        drop(target, OutputDrop, payload);
    }

private:
    // Has no parent and is owned here; null until answerQuestions is called.
    QTimer* m_pAnswerer = nullptr;
    // Text of the last question that the timer answered; stays empty while a test uses
    // answerNextQuestion alone.
    QString m_question;
};

TEST_F(OutputBinding, ThreeOutputsFillTheCellsFromTheDropOnAndSurviveARestart)
{
    // With 4 columns, cell (1, 2) has index 1 * 4 + 2 = 6, so three outputs take the indices 6, 7
    // and 8 and cross from the end of one row into the next.
    useWall(3, 4);
    const DevCategoryAndID plain = keyOf("Plain");
    const auto outputs = outputsOf(plain);
    ASSERT_GE(outputs.size(), 3u);

    dropOutputs(1, 2, plain, {outputs[0].guid, outputs[1].guid, outputs[2].guid});

    // (1, 2), (1, 3) and (2, 0) in the row-by-row order of the cells; those before (1, 2) stay empty.
    const std::string none;
    const std::vector<std::string> expected{
        none, none, none, none, none, none, outputs[0].guid, outputs[1].guid, outputs[2].guid, none, none, none};
    EXPECT_EQ(boundOutputs(), expected);
    const MonitorStateStruct first = stateAt(1, 2);
    EXPECT_EQ(first.areaType, VMAreaDevType::DecoderOutput);
    EXPECT_EQ(first.device, plain);
    EXPECT_EQ(first.name, "Plain:" + outputs[0].name);
    EXPECT_EQ(first.normal.division, DivideModeType::One);
    // Each output was given one window with a decoding channel.
    ASSERT_EQ(site().calls(SetDisplayCfg).size(), 3u);
    for (const auto& output : {outputs[0], outputs[1], outputs[2]})
        EXPECT_EQ(site().state("Plain").outputs.at(static_cast<std::uint32_t>(output.outputNo)).display.windowCount,
                  1u);
    // A drop of three outputs leaves three records, one for each output, and not one for the drop.
    EXPECT_THAT(logTypes(), ElementsAre(zelvokorr::LogType::BindOutput, zelvokorr::LogType::BindOutput,
                                        zelvokorr::LogType::BindOutput));
    EXPECT_EQ(logRecords().front().text, outputs[0].name);
    EXPECT_THAT(messages(), IsEmpty());

    // The same GUIDs must come back in the same cells from what was stored, and the names with
    // them.
    restart();
    showPage();
    EXPECT_EQ(boundOutputs(), expected);
    EXPECT_EQ(stateAt(2, 0).name, "Plain:" + outputs[2].name);

    // One of them dropped again elsewhere asks; declining changes nothing.
    clearLog();
    // The journal still holds the three calls of the first drop, which would hide whether the
    // declined one reached the device.
    site().clearJournal();
    answerNextQuestion(false);
    dropOutputs(0, 1, plain, {outputs[1].guid});
    EXPECT_THAT(lastQuestion().toStdString(),
                HasSubstr("This output has already been used by a monitor.Do you want to change it?"));
    EXPECT_EQ(boundOutputs(), expected);
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_THAT(site().calls(SetDisplayCfg), IsEmpty());
}

TEST_F(OutputBinding, AnOutputBoundElsewhereMovesOnlyWhenTheOperatorAgrees)
{
    // The declined case comes first because it must leave the output at (0, 0), which is where the
    // agreed case starts.
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "agreed" : "declined");
        const DevCategoryAndID plain = keyOf("Plain");
        const std::string output = outputGUID(plain, 0);
        dropOutputs(0, 0, plain, {output});
        ASSERT_EQ(stateAt(0, 0).normal.outputGUID, output);
        clearLog();
        site().clearJournal();

        answerNextQuestion(agree);
        dropOutputs(1, 1, plain, {output});

        EXPECT_THAT(lastQuestion().toStdString(),
                    HasSubstr("This output has already been used by a monitor.Do you want to change it?"));
        // With consent the old cell is emptied and the new one bound; without it both checks turn
        // around and neither log nor device sees anything.
        EXPECT_EQ(stateAt(0, 0).areaType == VMAreaDevType::None, agree);
        EXPECT_EQ(stateAt(1, 1).normal.outputGUID == output, agree);
        EXPECT_EQ(logTypes().size(), agree ? 1u : 0u);
        EXPECT_EQ(site().calls(SetDisplayCfg).empty(), !agree);

        // Both cells stay as they are after a restart.
        restart();
        showPage();
        EXPECT_EQ(stateAt(0, 0).areaType == VMAreaDevType::None, agree);
        EXPECT_EQ(stateAt(1, 1).normal.outputGUID == output, agree);
        if (agree)
            break;
        // Start the agreed case from a wall whose output is back at (0, 0).
        answerNextQuestion(true);
        dropOutputs(0, 0, plain, {output});
        ASSERT_EQ(stateAt(0, 0).normal.outputGUID, output);
        ASSERT_EQ(stateAt(1, 1).areaType, VMAreaDevType::None);
        clearMessages();
    }
}

TEST_F(OutputBinding, TheOutputDroppedOnItsOwnCellChangesNothing)
{
    const DevCategoryAndID plain = keyOf("Plain");
    const std::string output = outputGUID(plain, 0);
    dropOutputs(0, 0, plain, {output});
    clearLog();
    site().clearJournal();
    // A question would be declined here and its text remembered, so the empty lastQuestion below
    // proves that none was asked.
    answerNextQuestion(false);

    dropOutputs(0, 0, plain, {output});

    EXPECT_TRUE(lastQuestion().isEmpty());
    EXPECT_EQ(stateAt(0, 0).normal.outputGUID, output);
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_THAT(site().calls(SetDisplayCfg), IsEmpty());
}

TEST_F(OutputBinding, ADroppedDeviceFillsTheCellsUntilTheyRunOut)
{
    useWall(3, 4);
    const DevCategoryAndID joiner = keyOf("Joiner");
    const auto outputs = outputsOf(joiner);
    // The last row has four cells, so a device with more than four outputs is needed to run past
    // the end of the wall.
    ASSERT_GT(outputs.size(), 4u);

    // The empty GUID stands for the whole device, whose outputs are laid out in the order of its
    // list.
    dropOutputs(2, 0, joiner, {std::string()});

    for (int column = 0; column < 4; ++column) {
        const MonitorStateStruct state = stateAt(2, column);
        EXPECT_EQ(state.normal.outputGUID, outputs[static_cast<std::size_t>(column)].guid) << column;
        EXPECT_EQ(state.areaType, VMAreaDevType::BigScreenOutput);
    }
    // Filling ends at (2, 3): the outputs left over neither wrap to earlier cells nor leave a log
    // record, so there are four records.
    EXPECT_EQ(stateAt(1, 3).areaType, VMAreaDevType::None);
    EXPECT_EQ(logTypes().size(), 4u);
}

TEST_F(OutputBinding, MalformedPayloadsBindNothing)
{
    const DevCategoryAndID plain = keyOf("Plain");
    const QString device = QString::fromStdString(plain.id);
    const QString output = QString::fromStdString(outputGUID(plain, 0));
    const QString category = QString::number(static_cast<int>(plain.category));
    // A whole item is device id, output GUID and category number, parted by commas. Each entry
    // spoils one thing: nothing at all, missing parts, a category that is no number, a separator
    // in front, or an output that the device does not have.
    const QString payloads[] = {
        "",
        device,
        device + "," + output,
        device + "," + output + ",plain",
        "###" + device + "," + output + "," + category,
        device + ",no-such-output," + category,
    };
    for (const QString& payload : payloads) {
        SCOPED_TRACE(payload.toStdString());
        dropPayload(0, 0, payload);
        EXPECT_EQ(stateAt(0, 0).areaType, VMAreaDevType::None);
        EXPECT_THAT(logTypes(), IsEmpty());
        EXPECT_THAT(site().calls(SetDisplayCfg), IsEmpty());
        // A malformed payload is dropped silently; the operator gets no message about it.
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(OutputBinding, ADeviceRowAmongOutputsLeavesItsCellAsItWas)
{
    const DevCategoryAndID plain = keyOf("Plain");
    const auto outputs = outputsOf(plain);
    // The place in the payload decides the cell: the third item goes to (0, 2) although the second
    // binds nothing, so the outputs do not close up.
    dropOutputs(0, 0, plain, {outputs[0].guid, std::string(), outputs[1].guid});

    EXPECT_EQ(stateAt(0, 0).normal.outputGUID, outputs[0].guid);
    EXPECT_EQ(stateAt(0, 1).areaType, VMAreaDevType::None);
    EXPECT_EQ(stateAt(0, 2).normal.outputGUID, outputs[1].guid);
}

TEST_F(OutputBinding, WallDecodersPlaceTheOutputAtTheCell)
{
    // The older command takes the cell in 16-bit units, the newer in 32-bit units on the first wall.
    const struct {
        const char* device;
        Ortelink::Command command;
        // What the command's channel carries besides the output number: nothing for the older
        // command, the first wall's ID for the newer one.
        std::uint32_t number;
    } cases[] = {
        {"OldWall", Ortelink::Command::SetDisplayPosition, 0},
        {"NewWall", Ortelink::Command::SetDisplayPositionEx, Ortelink::FirstWallID},
    };
    // Each decoder gets the next column, so the second one's rectangle must start to the right of
    // zero.
    int column = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const DevCategoryAndID device = keyOf(c.device);
        const auto output = outputsOf(device).at(0);
        const auto outputNo = static_cast<std::uint32_t>(output.outputNo);

        dropOutputs(1, column, device, {output.guid});

        const auto calls = site().calls(c.command);
        ASSERT_EQ(calls.size(), 1u);
        // The two parts are joined by OR; for the older command this leaves the bare output
        // number.
        EXPECT_EQ(calls[0].channel, c.number | outputNo);
        const auto position = site().state(c.device).positions;
        ASSERT_EQ(position.count(outputNo), 1u);
        // The position must also have a size, as an entry with an empty rectangle would satisfy
        // the count above.
        EXPECT_GT(position.at(outputNo).width, 0u);
        const MonitorStateStruct state = stateAt(1, column);
        EXPECT_EQ(state.areaType, VMAreaDevType::WallOutput);
        EXPECT_EQ(state.normal.outputGUID, output.guid);
        EXPECT_EQ(logRecords().back().name, c.device);
        ++column;
    }
    // The two cells lie side by side on their devices' walls.
    EXPECT_EQ(site().state("OldWall").positions.begin()->second.x, 0u);
    EXPECT_GT(site().state("NewWall").positions.begin()->second.x, 0u);
}

TEST_F(OutputBinding, ARefusedPlacementLeavesTheCellEmpty)
{
    const DevCategoryAndID device = keyOf("OldWall");
    // The decoder refuses the placement itself, so the cell must not be marked as bound on the
    // page.
    site().refuse(Ortelink::Command::SetDisplayPosition);

    dropOutputs(0, 0, device, {outputGUID(device, 0)});

    EXPECT_EQ(stateAt(0, 0).areaType, VMAreaDevType::None);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Set Screen information failed!"));
    // The message is longer than its fixed beginning, so something about the failure follows it.
    EXPECT_GT(lastMessage().size(), QString("Set Screen information failed!").size());
    EXPECT_THAT(logTypes(), IsEmpty());
}

TEST_F(OutputBinding, ARefusedDivisionLeavesTheCellEmpty)
{
    const DevCategoryAndID plain = keyOf("Plain");
    // This decoder is not placed but divided, so the refusal has to hit the call that gives the
    // output its window.
    site().refuse(SetDisplayCfg);

    dropOutputs(0, 0, plain, {outputGUID(plain, 0)});

    EXPECT_EQ(stateAt(0, 0).areaType, VMAreaDevType::None);
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Set Screen information failed!"));
    EXPECT_THAT(logTypes(), IsEmpty());
    // A row stored before the refusal would bring the binding back at the next start.
    restart();
    showPage();
    EXPECT_EQ(stateAt(0, 0).areaType, VMAreaDevType::None);
}

TEST_F(OutputBinding, MatricesAndScreenControllersPlaceTheirOutputsByTheirOwnCommands)
{
    const DevCategoryAndID matrix = admit("Matrix");
    const DevCategoryAndID controller = admit("Controller");
    const auto matrixOutput = outputsOf(matrix).at(1);
    const auto controllerOutput = outputsOf(controller).at(0);

    dropOutputs(0, 1, matrix, {matrixOutput.guid});
    // Row 1, column 2 differ on purpose: swapped coordinates would give x = 1 * width and y = 2 *
    // height and fail the checks below.
    dropOutputs(1, 2, controller, {controllerOutput.guid});

    EXPECT_EQ(stateAt(0, 1).areaType, VMAreaDevType::MatrixOutput);
    EXPECT_EQ(site().state("Matrix").positions.count(static_cast<std::uint32_t>(matrixOutput.outputNo)), 1u);
    EXPECT_EQ(stateAt(1, 2).areaType, VMAreaDevType::ScreenControllerOutput);
    const auto positions = site().state("Controller").positions;
    ASSERT_EQ(positions.count(static_cast<std::uint32_t>(controllerOutput.outputNo)), 1u);
    const auto& rect = positions.at(static_cast<std::uint32_t>(controllerOutput.outputNo));
    // Unit screens of the device's size, at the cell's row and column.
    EXPECT_EQ(rect.x, 2 * rect.width);
    EXPECT_EQ(rect.y, 1 * rect.height);
    EXPECT_EQ(logTypes().size(), 2u);
}

TEST_F(OutputBinding, ABoundCellTakesTheNewOutputWithItsOwnWindows)
{
    const DevCategoryAndID plain = keyOf("Plain");
    const auto outputs = outputsOf(plain);
    dropOutputs(0, 0, plain, {outputs[0].guid});
    // The cell gets more windows than the new output will have, so that leftovers of the old
    // binding can be told apart.
    ASSERT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(cell(0, 0)->GetVideoMonitorID(), DivideModeType::Four));
    ASSERT_EQ(stateAt(0, 0).windowStates[3], SubWndState::Normal);
    clearLog();

    dropOutputs(0, 0, plain, {outputs[1].guid});

    // The cell was closed and given one window for the new output; what it had before is gone.
    const MonitorStateStruct state = stateAt(0, 0);
    EXPECT_EQ(state.normal.outputGUID, outputs[1].guid);
    // The division is not carried over: window 0 is in use again and the former windows 1 to 3 are
    // unused.
    EXPECT_EQ(state.normal.division, DivideModeType::One);
    EXPECT_EQ(state.windowStates[0], SubWndState::Normal);
    EXPECT_EQ(state.windowStates[1], SubWndState::Unused);
    EXPECT_EQ(state.windowStates[3], SubWndState::Unused);
    EXPECT_EQ(logTypes().back(), zelvokorr::LogType::BindOutput);
    // The stored row must hold the second output and the single window too, not the state from
    // before the exchange.
    restart();
    showPage();
    EXPECT_EQ(stateAt(0, 0).normal.outputGUID, outputs[1].guid);
    EXPECT_EQ(stateAt(0, 0).normal.division, DivideModeType::One);
}

TEST_F(OutputBinding, OutputsGoOnlyOnOnlineOutputsAndPlainCells)
{
    const DevCategoryAndID oldWall = keyOf("OldWall");
    dropOutputs(0, 0, oldWall, {outputGUID(oldWall, 0)});
    // A roam window needs a wall decoder's output beneath it, which is why OldWall was bound to
    // (0, 0) first.
    canvas().OpenWindowAndDecode(client().camera("Gate").id, cell(0, 0)->GetVideoMonitorID(), 0, {});
    settle();
    const auto windows = monitors(VideoMonitorType::Roam);
    ASSERT_EQ(windows.size(), 1u) << messages().join("\n").toStdString();
    const DevCategoryAndID plain = keyOf("Plain");
    clearLog();
    clearMessages();

    // The target is the roam window lying over the cell and not the cell itself; such windows take
    // no outputs.
    drop(windows[0], OutputDrop, outputsPayload(plain, {outputGUID(plain, 0)}));
    EXPECT_EQ(lastMessage(), "The output has been used for screen splicing.");

    // The page has to learn of the logout before the drop, hence the settling in between.
    client().logout("Plain");
    settle();
    dropOutputs(1, 1, plain, {outputGUID(plain, 0)});
    EXPECT_EQ(lastMessage(), "The output is not online.");

    EXPECT_EQ(stateAt(1, 1).areaType, VMAreaDevType::None);
    EXPECT_THAT(logTypes(), IsEmpty());
}

TEST_F(OutputBinding, AnOddRecorderOutputAsksBeforeItSwitchesEveryScreenTo1080p)
{
    const DevCategoryAndID recorder = keyOf("WallEncoder");
    const auto outputs = outputsOf(recorder);
    ASSERT_GE(outputs.size(), 4u);
    // Output 2 runs at 3840 x 2160.
    dropOutputs(0, 0, recorder, {outputs[1].guid});
    ASSERT_EQ(stateAt(0, 0).areaType, VMAreaDevType::WallRecorderOutput) << messages().join("\n").toStdString();
    // The mode is set on the device directly, so that the later drops find a screen that is not at
    // 1080p.
    ASSERT_TRUE(VideoWallForSDK::CVideoWallDisplay::SetOutputCfg(site().loginOf("WallEncoder"),
                                                                 static_cast<std::uint32_t>(outputs[1].outputNo),
                                                                 {.resolution = UltraHD30, .displayFormat = 1}));

    int questions = 0;
    answerQuestions(false, questions);
    dropOutputs(0, 1, recorder, {outputs[0].guid});
    // Declining the switch also declines the binding, so the cell stays empty.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(stateAt(0, 1).areaType, VMAreaDevType::None);

    // Once agreed, the other odd output of the same drop does not ask again.
    questions = 0;
    answerQuestions(true, questions);
    dropOutputs(0, 1, recorder, {outputs[0].guid, outputs[2].guid});
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(stateAt(0, 1).normal.outputGUID, outputs[0].guid);
    EXPECT_EQ(stateAt(0, 2).normal.outputGUID, outputs[2].guid);
    EXPECT_THAT(lastQuestion().toStdString(),
                HasSubstr("The operation would switch all screens resolution to 1080p/60Hz. Continue?"));
}

// Here one drop asks two questions, and the refusal of the second must undo nothing, because
// nothing may have been changed after the first.
TEST_F(OutputBinding, DecliningTheSwitchTo1080pAfterAgreeingToMoveTheOutputChangesNothing)
{
    const DevCategoryAndID recorder = keyOf("WallEncoder");
    const auto outputs = outputsOf(recorder);
    ASSERT_GE(outputs.size(), 3u);
    dropOutputs(0, 0, recorder, {outputs[1].guid});
    dropOutputs(1, 0, recorder, {outputs[2].guid});
    ASSERT_TRUE(VideoWallForSDK::CVideoWallDisplay::SetOutputCfg(site().loginOf("WallEncoder"),
                                                                 static_cast<std::uint32_t>(outputs[1].outputNo),
                                                                 {.resolution = UltraHD30, .displayFormat = 1}));
    // The odd output moves from (1, 0) onto (0, 0): yes to the move, no to the switch.
    std::vector<bool> answers{true, false};
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Vistrel::CWarningDlg*>(QApplication::activeModalWidget());
        if (!dialog || answers.empty())
            return;
        const bool bYes = answers.front();
        // The answer is taken off before the dialog closes, so that the next tick finds the one
        // for the next question.
        answers.erase(answers.begin());
        bYes ? dialog->accept() : dialog->reject();
    });
    answerer.start(5);
    clearLog();

    dropOutputs(0, 0, recorder, {outputs[2].guid});

    // Both answers were used, so both questions did come; otherwise the unchanged cells would
    // prove little.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(stateAt(0, 0).normal.outputGUID, outputs[1].guid);
    EXPECT_EQ(stateAt(1, 0).normal.outputGUID, outputs[2].guid);
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_TRUE(agree(client(), mainFrame(), {"WallEncoder"}));
}

// The question holds up the move while its event loop goes on running, so the host can rename the
// device in the middle of it. A name read before the question would be outdated afterwards.
TEST_F(OutputBinding, AnOutputMovedWhileTheHostRenamesItsDeviceTakesTheNewName)
{
    const DevCategoryAndID plain = keyOf("Plain");
    const std::string output = outputGUID(plain, 0);
    dropOutputs(0, 0, plain, {output});
    QTimer renamer;
    QObject::connect(&renamer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Vistrel::CWarningDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Waiting below handles events, so the timer is stopped first; otherwise it would fire
        // again and enter this handler a second time.
        renamer.stop();
        client().renameDevice("Plain", "Hall");
        // The dialog is accepted only after the old cell shows the new name, which puts the rename
        // surely inside the question.
        ASSERT_TRUE(waitUntil([&] { return stateAt(0, 0).name.starts_with("Hall:"); }));
        dialog->accept();
    });
    renamer.start(5);

    dropOutputs(1, 1, plain, {output});

    ASSERT_EQ(stateAt(1, 1).normal.outputGUID, output);
    EXPECT_THAT(stateAt(1, 1).name, StartsWith("Hall:"));
    // The row is read from the database as well, because an outdated name there would return at
    // the next start.
    const auto row = SelectSingleMonitorByCell(static_cast<int>(wallID()), 1, 1);
    ASSERT_TRUE(row);
    EXPECT_THAT(CellOfRow(*row).name, StartsWith("Hall:"));
}

TEST_F(OutputBinding, AScreenControllersWallFollowsThePositionsItsDeviceReports)
{
    // A fatal failure inside a helper ends just that helper; the wrapper makes it end the test
    // too. The new wall is reached as tab 1 below.
    ASSERT_NO_FATAL_FAILURE(showScreenControllerWall("Screens", 2, 2));
    const DevCategoryAndID controller = admit("Controller");
    const auto outputs = outputsOf(controller);
    ASSERT_GE(outputs.size(), 2u);
    // The device already shows its second output at the bottom right unit.
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(controller);
    ASSERT_TRUE(device);
    // The position is sent straight to the device's channel data and not through a drop, so the
    // page has no part in it.
    Ortelink::DisplayPositionCfgEx placed;
    placed.enabled = 1;
    placed.wallID = Ortelink::FirstWallID;
    placed.outputNo = static_cast<std::uint32_t>(outputs[1].outputNo);
    // A device that reports no unit size is given 128 x 128.
    const auto unit =
        CResourceMgr::Instance()->GetResource(controller)->GetUnitScreenSize().value_or(Tarvex::ScreenSize{128, 128});
    // Starting one unit to the right and one unit down means column 1, row 1, the last cell of the
    // 2 x 2 wall.
    placed.rect = {unit.width, unit.height, unit.width, unit.height};
    ASSERT_TRUE(device->GetDisplayChanData().SetDisplayPositionEx(placed.outputNo, placed));

    CVideoMonitorBase* target = cell(0, 0, 1);
    ASSERT_NE(target, nullptr);
    drop(target, OutputDrop, outputsPayload(controller, {outputs[0].guid}));

    // stateAt reads the first wall, so the cells of this one need a reader of their own.
    const auto stateOf = [&](int row, int column) {
        return CVideoMonitorDataMgr::Instance()->GetMonitorState(cell(row, column, 1)->GetVideoMonitorID()).value();
    };
    EXPECT_EQ(stateOf(0, 0).normal.outputGUID, outputs[0].guid);
    // Nobody dropped anything on (1, 1): its binding comes from the device's report, taken over
    // along with the drop on (0, 0).
    const MonitorStateStruct mirrored = stateOf(1, 1);
    EXPECT_EQ(mirrored.areaType, VMAreaDevType::ScreenControllerOutput);
    EXPECT_EQ(mirrored.normal.outputGUID, outputs[1].guid);
    EXPECT_EQ(mirrored.device, controller);
    EXPECT_EQ(stateOf(0, 1).areaType, VMAreaDevType::None);
}

TEST_F(OutputBinding, AnOutputStaysWhereItIsWhenItsCellCannotBeClosed)
{
    const DevCategoryAndID device = keyOf("OldWall");
    const std::string output = outputGUID(device, 0);
    dropOutputs(0, 0, device, {output});
    clearLog();
    // The refusal is set after the first binding. Closing a cell sends the same command as placing
    // an output, so now the old cell cannot be closed.
    site().refuse(Ortelink::Command::SetDisplayPosition);

    answerNextQuestion(true);
    dropOutputs(1, 1, device, {output});

    EXPECT_EQ(stateAt(0, 0).normal.outputGUID, output);
    EXPECT_EQ(stateAt(1, 1).areaType, VMAreaDevType::None);
    // This is the message of a failed closing; a failed placement begins with "Set Screen
    // information failed!" instead.
    EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operation failed!"));
    EXPECT_THAT(logTypes(), IsEmpty());
}

TEST_F(OutputBinding, ABindingIsKeptOnlyWhereItIsStored)
{
    // A decoder that divides its outputs keeps its cells' bindings in the database; the wall decoders keep them as
    // positions on the device, and need no database for them.
    const struct {
        const char* device;
        bool bInDatabase;
    } cases[] = {{"Plain", true}, {"OldWall", false}, {"NewWall", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const DevCategoryAndID key = keyOf(c.device);
        const std::string output = outputGUID(key, 0);
        // Reads the cell anew at each call, so the same check serves before and after the
        // unbinding and the restart.
        const auto bound = [&] { return stateAt(0, 0).normal.outputGUID == output; };
        clearMessages();

        // The refusal spans just the drop, so that the comparison and the next steps work with a
        // database that takes writes again.
        refuseDatabaseWrites(true);
        dropOutputs(0, 0, key, {output});
        refuseDatabaseWrites(false);

        // Without the database Plain cannot be bound, while the wall decoders are bound as if
        // nothing had happened.
        EXPECT_EQ(bound(), !c.bInDatabase);
        if (c.bInDatabase) {
            EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operate failed!"));
            // The refused drop is repeated, so that the unbinding below starts from a bound cell
            // for each decoder.
            dropOutputs(0, 0, key, {output});
        }
        EXPECT_TRUE(agree(client(), mainFrame(), {c.device})) << "after the binding";
        ASSERT_TRUE(bound());
        clearMessages();

        refuseDatabaseWrites(true);
        canvas().OnSignalMonitorCloseBtnClick(cell(0, 0)->GetVideoMonitorID());
        refuseDatabaseWrites(false);

        // The other way round, Plain stays bound because its row cannot be changed, and the wall
        // decoders' cell is freed on the device.
        EXPECT_EQ(bound(), c.bInDatabase);
        if (c.bInDatabase) {
            EXPECT_THAT(lastMessage().toStdString(), StartsWith("Operation failed!"));
        }
        EXPECT_TRUE(agree(client(), mainFrame(), {c.device})) << "after the unbinding";

        restart();
        showPage();
        EXPECT_EQ(bound(), c.bInDatabase) << "after a restart";
        EXPECT_TRUE(agree(client(), mainFrame(), {c.device})) << "after a restart";

        // Plain is still bound here; the next decoder needs the cell empty.
        if (bound())
            canvas().OnSignalMonitorCloseBtnClick(cell(0, 0)->GetVideoMonitorID());
        ASSERT_EQ(stateAt(0, 0).areaType, VMAreaDevType::None);
    }
}

TEST_F(OutputBinding, AnOutputThatItsDevicePlacesComesNotBackFromAStoredWallOnceItIsUnbound)
{
    for (const char* device : {"OldWall", "WallEncoder"}) {
        SCOPED_TRACE(device);
        const DevCategoryAndID key = keyOf(device);
        const std::string output = outputGUID(key, 0);
        dropOutputs(0, 1, key, {output});
        ASSERT_EQ(stateAt(0, 1).normal.outputGUID, output) << messages().join("\n").toStdString();
        // Modifying the wall stores all of its cells.
        answerWallDialog("Default Wall", 4, 4);
        // Now a stored row names the output at (0, 1), although its device is what decides where
        // it lies.
        mainFrame().GetWallTab().OnModVideoWall(0);
        canvas().OnSignalMonitorCloseBtnClick(cell(0, 1)->GetVideoMonitorID());
        // The device no longer places the output, so after the restart the stored row alone could
        // bring it back.
        ASSERT_TRUE(site().state(device).positions.empty());

        restart();
        showPage();

        EXPECT_EQ(stateAt(0, 1).normal.outputGUID, "");
        EXPECT_EQ(stateAt(0, 1).name, "");
        // Nothing holds the output, so it goes to another cell without a question.
        int questions = 0;
        // A question would be declined and the output would not move, so a leftover binding shows
        // in the count and in the cell.
        answerQuestions(false, questions);
        dropOutputs(1, 1, key, {output});
        EXPECT_EQ(questions, 0);
        EXPECT_EQ(stateAt(1, 1).normal.outputGUID, output);
        EXPECT_TRUE(agree(client(), mainFrame(), {device}));
        // Frees the output so that the next device starts on a wall without it.
        canvas().OnSignalMonitorCloseBtnClick(cell(1, 1)->GetVideoMonitorID());
    }
}

TEST_F(OutputBinding, ACellThatTheDatabaseStopsStoringPartWayStaysAsItsRowSays)
{
    // The database takes a few rows of the change and refuses the rest, for each number of rows in turn, until it
    // takes the whole change. Whatever the cell is left with, the device shows and the row keeps; a cell that was
    // closed but could not take the new output is empty.
    constexpr int MostRowsOfAChange = 10;
    // A plain decoder and one that joins its outputs keep their cells' bindings in the database alike.
    for (const char* device : {"Plain", "Joiner"}) {
        SCOPED_TRACE(device);
        const DevCategoryAndID decoder = keyOf(device);
        const std::string before = outputGUID(decoder, 0);
        const std::string other = outputGUID(decoder, 1);
        const std::string closeRefused = "Operation failed!";
        // Gives the GUID of the output on the cell, or an empty string for an unbound cell, which
        // also serves as a key of the refusals.
        const auto boundTo = [&] {
            const MonitorStateStruct state = stateAt(0, 0);
            return state.areaType == VMAreaDevType::None ? std::string() : state.normal.outputGUID;
        };
        /// What the cell is left bound to after a refusal, and what the operator is told of it.
        using Refusals = std::map<std::string, std::string>;
        // An action, the binding it ends with when it completes, and the outcomes allowed when it
        // is cut short. Dropping another output first closes the cell and then binds it: refused
        // in the first part it keeps the old output, refused in the second it is empty. Closing
        // has just the first outcome.
        const struct {
            const char* action;
            std::function<void()> run;
            std::string done;
            Refusals refusals;
        } cases[] = {
            {"another output dropped",
             [&] { dropOutputs(0, 0, decoder, {other}); },
             other,
             {{before, closeRefused}, {"", "Operate failed!"}}},
            {"closed",
             [&] { canvas().OnSignalMonitorCloseBtnClick(cell(0, 0)->GetVideoMonitorID()); },
             "",
             {{before, closeRefused}}},
        };
        for (const auto& c : cases) {
            Refusals seen;
            // At 0 the very first write is refused; each round lets one more row through, so the
            // cut falls at each point of the change in turn.
            for (int rows = 0;; ++rows) {
                SCOPED_TRACE(std::string(c.action) + " after " + std::to_string(rows) + " rows");
                // The loop has no end of its own, so this bounds it in case the change keeps being
                // refused.
                ASSERT_LT(rows, MostRowsOfAChange) << "the change never completes";
                // The last round may have left the cell empty or, after another case, bound to the
                // other output. A bound cell is closed first, and then the starting output is put
                // back.
                if (boundTo() != before) {
                    if (!boundTo().empty())
                        canvas().OnSignalMonitorCloseBtnClick(cell(0, 0)->GetVideoMonitorID());
                    dropOutputs(0, 0, decoder, {before});
                }
                ASSERT_EQ(boundTo(), before);
                clearMessages();

                refuseDatabaseWritesAfter(rows);
                c.run();
                // Lifted before the checks, so that the restart and the preparation of the next
                // round can write.
                refuseDatabaseWrites(false);

                const std::string bound = boundTo();
                EXPECT_TRUE(agree(client(), mainFrame(), {device}));
                // No message means that no write was refused: the change went through whole and
                // the search ends.
                if (messages().isEmpty()) {
                    EXPECT_EQ(bound, c.done);
                    break;
                }
                // A cell left with anything but a listed binding fails here, for instance one
                // already showing the new output although the operator was told of a failure.
                const auto told = c.refusals.find(bound);
                ASSERT_NE(told, c.refusals.end()) << "left bound to " << bound;
                EXPECT_THAT(lastMessage().toStdString(), StartsWith(told->second));
                seen.insert(*told);

                // The page is built again from the row, so a row that says something else than the
                // cell did shows up here.
                restart();
                showPage();
                EXPECT_EQ(boundTo(), bound) << "after a restart";
                EXPECT_TRUE(agree(client(), mainFrame(), {device})) << "after a restart";
            }
            // Each listed outcome must have come up at some number of rows, which keeps the table
            // from naming cases that no longer occur.
            EXPECT_EQ(seen, c.refusals) << c.action << ": a refusal that no number of rows reaches";
        }
    }
}

/// The wall decoders drive monitors of 3840 x 2160, so that a wall of six columns reaches past the next wall's origin.
class OutputBindingOnLargeMonitors : public OutputBinding {
protected:
    // Column 5 starts at 5 * 3840 = 19200 units and a wall of six columns ends at 6 * 3840 =
    // 23040.
    static constexpr Simulator::MonitorSize Uhd{3840, 2160};

    Simulator::SiteDescription describeSite() const override
    {
        // The base's site is kept, and just the monitor size of the two wall decoders is replaced.
        Simulator::SiteDescription site = OutputBinding::describeSite();
        for (Simulator::DeviceDescription& device : site.devices) {
            if (device.name == "OldWall" || device.name == "NewWall")
                device.monitorSize = Uhd;
        }
        return site;
    }

    /// As another client does: the device places the output at the point without this one knowing.
    void placeOnDevice(const DevCategoryAndID& device, int outputIndex, std::uint32_t x, std::uint32_t y)
    {
        const auto outputNo = static_cast<std::uint32_t>(outputsOf(device).at(outputIndex).outputNo);
        const CDisplayChanData& outputs =
            CDisplayDevDataMgr::Instance()->GetDisplayDevData(device)->GetDisplayChanData();
        // A device that knows the video wall commands gets the position in 32-bit units with the
        // wall in its output number; any other gets the older form.
        if (CResourceMgr::Instance()->GetResource(device)->IsVideoWallCmdSupported()) {
            Ortelink::DisplayPositionCfgEx position;
            position.enabled = 1;
            position.wallID = Ortelink::FirstWallID;
            position.outputNo = Ortelink::OnFirstWall(outputNo);
            position.rect = {x, y, Uhd.width, Uhd.height};
            ASSERT_TRUE(outputs.SetDisplayPositionEx(position.outputNo, position));
            return;
        }
        Ortelink::DisplayPositionCfg position;
        position.enabled = 1;
        position.outputNo = outputNo;
        // The older form has 16-bit fields, so x and y must stay below 65536.
        position.rect = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                         static_cast<std::uint16_t>(Uhd.width), static_cast<std::uint16_t>(Uhd.height)};
        ASSERT_TRUE(outputs.SetDisplayPosition(outputNo, position));
    }

    /// A message that says this of the device's output.
    static auto tellsOf(const DevCategoryAndID& device, int outputIndex, const QString& what)
    {
        // The name is looked up now and copied into the matcher, which runs later against the
        // messages.
        const auto output =
            CDisplayDevDataMgr::Instance()->GetDecOutputChannel(device, outputsOf(device).at(outputIndex).outputNo);
        const QString name = output ? QString::fromStdString(output->GetMonitorName()) : QString();
        return testing::Truly([name, what](const QString& told) {
            // Every text contains an empty string, so an output without a name must not match
            // anything.
            return !name.isEmpty() && told.contains(name) && told.contains(what);
        });
    }
};

TEST_F(OutputBindingOnLargeMonitors, AnOutputOnNoWallIsUnboundAtAStartOnlyWithAWordToTheOperator)
{
    useWall(2, 6);
    constexpr int LastColumn = 5;
    // Below the wall's last row, where no wall lies.
    constexpr std::uint32_t BelowTheWall = 2 * Uhd.height;
    const char* const decoders[] = {"OldWall", "NewWall"};
    // Each decoder has its own row, OldWall 0 and NewWall 1, so their cells do not get in each
    // other's way.
    for (int row = 0; row < 2; ++row) {
        const DevCategoryAndID device = keyOf(decoders[row]);
        dropOutputs(row, LastColumn, device, {outputGUID(device, 0)});
        // The wall's two rows cover 0 to 4319 units down; the stray output starts at 2 * 2160 =
        // 4320, just beneath them.
        ASSERT_NO_FATAL_FAILURE(placeOnDevice(device, 1, 0, BelowTheWall));
    }
    // The page has not noticed the strays yet; they come to light at the next start.
    ASSERT_THAT(messages(), IsEmpty());

    restart();
    showPage();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(decoders[row]);
        const DevCategoryAndID device = keyOf(decoders[row]);
        EXPECT_EQ(stateAt(row, LastColumn).normal.outputGUID, outputGUID(device, 0));
        // Two outputs were placed and one is left: the stray is gone from the device, while the
        // one in the last column has stayed.
        EXPECT_EQ(site().state(decoders[row]).positions.size(), 1u);
        EXPECT_THAT(messages(), Contains(tellsOf(device, 1, "lie on no TV wall, and were unbound")));
        EXPECT_TRUE(agree(client(), mainFrame(), {decoders[row]}));
    }
    // One message for each decoder and no further ones, so the outputs on the last column caused
    // none.
    EXPECT_EQ(messages().size(), 2) << messages().join("\n").toStdString();

    // An output that the device would not unbind is not told as unbound.
    for (const char* decoder : decoders)
        ASSERT_NO_FATAL_FAILURE(placeOnDevice(keyOf(decoder), 1, 0, BelowTheWall));
    clearMessages();
    restart();
    // The refusals are set between the restart and the showing of the page and lifted right after
    // it, so that they meet the unbinding of the strays.
    site().refuse(Ortelink::Command::SetDisplayPosition);
    site().refuse(Ortelink::Command::SetDisplayPositionEx);
    showPage();
    site().behave();
    for (const char* decoder : decoders) {
        SCOPED_TRACE(decoder);
        // The device still has both positions, so telling the operator that the output was unbound
        // would be untrue.
        EXPECT_EQ(site().state(decoder).positions.size(), 2u);
        EXPECT_THAT(messages(), Contains(tellsOf(keyOf(decoder), 1, "could not be unbound")));
        EXPECT_THAT(messages(), Not(Contains(tellsOf(keyOf(decoder), 1, "were unbound"))));
    }
}

TEST_F(OutputBindingOnLargeMonitors, AnOutputOnTheLastColumnStaysBoundUnlessAnotherWallLiesThere)
{
    useWall(2, 6);
    constexpr int LastColumn = 5;
    const char* const decoders[] = {"OldWall", "NewWall"};
    for (int row = 0; row < 2; ++row)
        dropOutputs(row, LastColumn, keyOf(decoders[row]), {outputGUID(keyOf(decoders[row]), 0)});
    ASSERT_THAT(messages(), IsEmpty());

    restart();
    showPage();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(decoders[row]);
        EXPECT_EQ(stateAt(row, LastColumn).normal.outputGUID, outputGUID(keyOf(decoders[row]), 0));
        EXPECT_EQ(site().state(decoders[row]).positions.size(), 1u);
        EXPECT_TRUE(agree(client(), mainFrame(), {decoders[row]}));
        // The outputs are taken off again, so that the same drops can be tried once another wall
        // lies there.
        canvas().OnSignalMonitorCloseBtnClick(cell(row, LastColumn)->GetVideoMonitorID());
    }

    // Where the device places another wall, no cell can take an output that a start would find there again.
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(
        {.name = "East", .row = 2, .column = 1, .wallStartDevX = WallOriginStep, .wallStartDevY = 0}));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(decoders[row]);
        clearMessages();
        // The cell was free to take this same output a moment ago; the new wall is the one thing
        // that has changed.
        dropOutputs(row, LastColumn, keyOf(decoders[row]), {outputGUID(keyOf(decoders[row]), 0)});
        EXPECT_EQ(lastMessage(), "The monitor overlaps another TV wall on the device.");
        EXPECT_EQ(stateAt(row, LastColumn).areaType, VMAreaDevType::None);
        EXPECT_TRUE(site().state(decoders[row]).positions.empty());
        // Column 4 covers 15360 to 19199 units and ends where column 5 begins, so it does not
        // touch the other wall.
        dropOutputs(row, LastColumn - 1, keyOf(decoders[row]), {outputGUID(keyOf(decoders[row]), 0)});
        EXPECT_EQ(stateAt(row, LastColumn - 1).normal.outputGUID, outputGUID(keyOf(decoders[row]), 0));
    }
    // The outputs beside the other wall must be found again on this one at a start.
    restart();
    showPage();
    for (const char* decoder : decoders)
        EXPECT_TRUE(agree(client(), mainFrame(), {decoder})) << decoder;
    EXPECT_EQ(stateAt(1, LastColumn - 1).normal.outputGUID, outputGUID(keyOf("NewWall"), 0));
}

TEST_F(OutputBindingOnLargeMonitors, AnOutputMovedOntoACellWhereAnotherWallLiesStaysWhereItWas)
{
    useWall(2, 6);
    constexpr int LastColumn = 5;
    const DevCategoryAndID device = keyOf("OldWall");
    const std::string output = outputGUID(device, 0);
    // Bound while the other wall does not exist yet, on the column that will stay free of it.
    dropOutputs(0, LastColumn - 1, device, {output});
    ASSERT_EQ(stateAt(0, LastColumn - 1).normal.outputGUID, output);
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(
        {.name = "East", .row = 2, .column = 1, .wallStartDevX = WallOriginStep, .wallStartDevY = 0}));
    clearMessages();
    clearLog();

    // The operator agrees to the move, so what stops it is the overlap and not the answer.
    answerNextQuestion(true);
    dropOutputs(0, LastColumn, device, {output});

    EXPECT_EQ(lastMessage(), "The monitor overlaps another TV wall on the device.");
    EXPECT_EQ(stateAt(0, LastColumn - 1).normal.outputGUID, output);
    EXPECT_EQ(stateAt(0, LastColumn).areaType, VMAreaDevType::None);
    // The device still has its one position: the old place was not given up for a cell that cannot
    // take the output.
    EXPECT_EQ(site().state("OldWall").positions.size(), 1u);
    EXPECT_THAT(logTypes(), IsEmpty());
    restart();
    showPage();
    EXPECT_EQ(stateAt(0, LastColumn - 1).normal.outputGUID, output);
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"}));
}

/// The old-style wall decoder has a VGA and an HDMI output of the same index, of which only one may be on the wall.
class OutputBindingOnAlternateOutputs : public OutputBinding {
protected:
    // Places in the device's list of outputs, which follow the order in which describeSite names
    // them below.
    static constexpr int Vga = 0;
    static constexpr int Hdmi = 1;

    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = OutputBinding::describeSite();
        for (Simulator::DeviceDescription& device : site.devices) {
            if (device.name == "OldWall")
                device.outputs =
                    Simulator::describeOutputs({{Simulator::OutputType::VGA, 1}, {Simulator::OutputType::HDMI, 1}});
        }
        return site;
    }

    /// As another client does: the device places the output at the cell without this one knowing.
    void placeOnDevice(const DevCategoryAndID& device, int outputIndex, int row, int column)
    {
        // The converter turns a cell into the device's rectangle, in the 16-bit form that the
        // older command takes.
        const auto converter = CVideoWallCenter::SetupWallConverter(device, static_cast<int>(wallID()));
        ASSERT_TRUE(converter);
        const auto outputNo = static_cast<std::uint32_t>(outputsOf(device).at(outputIndex).outputNo);
        Ortelink::DisplayPositionCfg position;
        position.enabled = 1;
        position.outputNo = outputNo;
        position.rect = converter->GetCellDevRect16(row, column);
        ASSERT_TRUE(CDisplayDevDataMgr::Instance()->GetDisplayDevData(device)->GetDisplayChanData().SetDisplayPosition(
            outputNo, position));
    }
};

TEST_F(OutputBindingOnAlternateOutputs, AnOutputMovedWhileItsAlternateIsOnTheWallStaysWhereItWas)
{
    const DevCategoryAndID device = keyOf("OldWall");
    const std::string vga = outputGUID(device, Vga);
    dropOutputs(0, 0, device, {vga});
    ASSERT_EQ(stateAt(0, 0).normal.outputGUID, vga);
    // The alternate is placed on the device itself, and the restart then makes the page take it
    // over at (1, 1). This gives a wall with both outputs on it.
    ASSERT_NO_FATAL_FAILURE(placeOnDevice(device, Hdmi, 1, 1));
    restart();
    showPage();
    ASSERT_EQ(stateAt(1, 1).normal.outputGUID, outputGUID(device, Hdmi));
    clearMessages();
    clearLog();

    // The move is agreed to, so the refusal can come from the alternate output alone.
    answerNextQuestion(true);
    dropOutputs(0, 1, device, {vga});

    EXPECT_EQ(lastMessage(), "The VGA and HDMI output  with the same index number are alternative.");
    EXPECT_EQ(stateAt(0, 0).normal.outputGUID, vga);
    EXPECT_EQ(stateAt(0, 1).areaType, VMAreaDevType::None);
    // Both positions are still there, so the moved output was not unbound before the refusal.
    EXPECT_EQ(site().state("OldWall").positions.size(), 2u);
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_TRUE(agree(client(), mainFrame(), {"OldWall"}));
}

TEST_F(OutputBinding, ACellBoundAgainDoesNotShowTheDecodingOfTheOutputItShowedBefore)
{
    canvas().SetOperateMode(true);
    const VideoMonitorID id = bindCell(0, 0, "Plain", 1);
    drop(widget(id), "GroupStream", camerasPayload({client().camera("Gate").id}));
    // Decoding is reported some time after the drop, so the test waits for the mark instead of
    // checking it once.
    ASSERT_TRUE(waitUntil([&] { return widget(id)->GetSubArea(0)->GetState().decoding; }))
        << lastMessage().toStdString();
    canvas().OnSignalMonitorCloseBtnClick(id);
    settle();
    ASSERT_EQ(widget(id)->GetAreaDevType(), VMAreaDevType::None) << lastMessage().toStdString();

    // The same cell, and with it the same widget, now gets the decoder's other output, which shows
    // no camera.
    bindCell(0, 0, "Plain", 2);
    settle();

    // The window object may have outlived the closing, so a mark that was not reset would still be
    // set here.
    EXPECT_FALSE(widget(id)->GetSubArea(0)->GetState().decoding);
    EXPECT_TRUE(agree(client(), mainFrame(), {"Plain"}));
}

TEST_F(OutputBinding, ADecodingCellBoundAgainShowsWhatTheDecoderShowsThereHoweverFarTheDatabaseTakesIt)
{
    // The database takes ever more rows of the change, until it takes the whole of it. Whichever output the cell is
    // left with, its window marks what the decoder shows there: the camera that it went on showing, or that the
    // channel passed on to the new output still shows.
    constexpr int MostRowsOfAChange = 10;
    const DevCategoryAndID decoder = keyOf("Small");
    const std::string before = outputGUID(decoder, 0);
    canvas().SetOperateMode(true);
    for (int rows = 0;; ++rows) {
        SCOPED_TRACE("the database takes " + std::to_string(rows) + " rows");
        ASSERT_LT(rows, MostRowsOfAChange) << "the change never completes";
        // A round that was cut short may leave the cell empty or on the other output; the starting
        // output is put back before the next one.
        if (stateAt(0, 0).normal.outputGUID != before)
            dropOutputs(0, 0, decoder, {before});
        ASSERT_EQ(stateAt(0, 0).normal.outputGUID, before) << lastMessage().toStdString();
        // The camera is dropped again in each round, because the change is to meet a cell that is
        // decoding.
        drop(cell(0, 0), "GroupStream", camerasPayload({client().camera("Gate").id}));
        ASSERT_TRUE(waitUntil([&] { return cell(0, 0)->GetSubArea(0)->GetState().decoding; }))
            << lastMessage().toStdString();
        clearMessages();

        refuseDatabaseWritesAfter(rows);
        dropOutputs(0, 0, decoder, {outputGUID(decoder, 1)});
        refuseDatabaseWrites(false);
        // Lets the page catch up with the decoder before the two are compared.
        settle();

        EXPECT_TRUE(agree(client(), mainFrame(), {"Small"})) << lastMessage().toStdString();
        // Without a message the database took the whole change, so more rows would add nothing.
        if (messages().isEmpty())
            break;
    }
}

TEST_F(OutputBinding, ADroppedDeviceOverBoundCellsLeavesThePageAndTheDeviceAgreeingWhicheverCallIsRefused)
{
    // Two of the device's outputs are on cells already: one before the drop's cell, which the drop moves with the
    // operator's consent, and one that the drop does not reach, on a cell that it fills with another output.
    constexpr int MostCalls = 120;
    useWall(2, 3);
    const DevCategoryAndID joiner = keyOf("Joiner");
    const auto outputs = outputsOf(joiner);
    // The drop starts at (0, 1) and has five cells to fill, so a sixth output is needed that it
    // does not reach.
    ASSERT_GT(outputs.size(), 5u);
    int questions = 0;
    // Stays in force for all rounds, so each move of a bound output is agreed to.
    answerQuestions(true, questions);
    // Each round lets one more device call succeed before the refused one, so every call of the
    // drop has its turn at failing.
    for (int call = 1; call <= MostCalls; ++call) {
        SCOPED_TRACE("the device refuses call " + std::to_string(call));
        // A refused round can leave any mixture of bindings, so the wall is emptied before the two
        // starting outputs are placed.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                if (stateAt(row, column).areaType != VMAreaDevType::None)
                    canvas().OnSignalMonitorCloseBtnClick(cell(row, column)->GetVideoMonitorID());
        // The drop puts outputs[0] to outputs[4] on (0, 1) to (1, 2). So outputs[1] moves from (0,
        // 0) to (0, 2), and the last output loses (1, 2) to outputs[4].
        dropOutputs(0, 0, joiner, {outputs[1].guid});
        dropOutputs(1, 2, joiner, {outputs.back().guid});
        ASSERT_TRUE(agree(client(), mainFrame(), {"Joiner"}));

        site().failCall(call);
        dropOutputs(0, 1, joiner, {std::string()});
        // A failure still pending means that the drop ended with fewer calls than this number. It
        // is asked for before behave() puts the site back to normal.
        const bool bRefused = !site().isFailurePending();
        site().behave();
        settle();
        ASSERT_TRUE(agree(client(), mainFrame(), {"Joiner"}));
        // The drop ran through without a refusal, so all of its calls have been tried and the test
        // is done.
        if (!bRefused) {
            EXPECT_GT(questions, 0) << "the drop never asked to move the output bound before it";
            return;
        }
    }
    // Reached when each of the rounds still met a refusal, so the calls beyond the bound were not
    // tried.
    ADD_FAILURE() << "the drop made more than " << MostCalls << " device calls";
}

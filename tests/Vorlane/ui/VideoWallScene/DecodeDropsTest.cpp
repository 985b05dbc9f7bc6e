/*
 * Drops cameras, signal inputs and a third-party stream on wall cells and checks what the
 * simulated devices, the log and the messages show afterwards. A test binds outputs to cells,
 * calls ready() to wipe the traces of that set-up, and only then drops, so whatever it finds comes
 * from the drop. Cameras travel as "GroupStream" records and inputs as "SignalInput" records,
 * joined by "###". Success is read from the state the device itself holds, not from the widgets
 * alone, and refused drops are judged by their message and by what reached the device.
 */
#include "Vistrel/Action.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"

#include <gmock/gmock.h>

using namespace Vorlane;
using testing::ElementsAre;
using testing::IsEmpty;
using zelvokorr::LogType;

namespace {

class DecodeDrop : public DecodingCanvasTest {
protected:
    /// A point inside a window of a monitor divided into four.
    static QPoint quarter(const QWidget* monitor, int window)
    {
        // Windows count row by row: window 2 is column 0 of row 1, so its point lies at a quarter
        // of the width and three quarters of the height. Aiming at a window's middle keeps the
        // drop off the dividing lines.
        const QSize half = monitor->size() / 2;
        return {(window % 2) * half.width() + half.width() / 2, (window / 2) * half.height() + half.height() / 2};
    }

    // Messages about a monitor begin with its name. Reading it from the state lets the expected
    // texts follow whatever name the cell was given.
    QString nameOf(const CVideoMonitorBase* monitor) { return QString::fromStdString(stateOf(monitor).name); }
};

}  // namespace

TEST_F(DecodeDrop, ACameraDecodesInTheCellItIsDroppedOn)
{
    auto* target = bind(1, 2, "Plain", 3);
    ready();

    drop(target, "GroupStream", camerasPayload({camera("Yard")}));

    EXPECT_THAT(decodedCameraChannels("Plain"), ElementsAre(cameraChannel("Yard")));
    // ElementsAre fixes the order as well as the count: the source is set before decoding starts,
    // and nothing else is logged.
    EXPECT_THAT(logTypes(), ElementsAre(LogType::SetDecodeSource, LogType::StartDecode));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(CVideoWallState::Instance()->IsBusy());
    // The drop also makes its target the current monitor. The ASSERT guards the dereference that
    // follows.
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->monitor, target->GetVideoMonitorID());
}

TEST_F(DecodeDrop, ARefusedDecodeTellsWhichMonitorFailed)
{
    auto* target = bind(0, 0, "Plain", 1);
    ready();
    // Set after the binding, so that the set-up meets a device without refusals and the drop is
    // the first to run into this one.
    site().refuse("NET_DVR_MatrixStartDynamic_V41");

    drop(target, "GroupStream", camerasPayload({camera("Gate")}));

    EXPECT_THAT(decoded("Plain"), IsEmpty());
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_TRUE(lastMessageStartsWith(nameOf(target) + " : Failed to start decode!"));
    // Something must follow the fixed text, namely a reason. Its wording is left open here.
    EXPECT_GT(lastMessage().size(), (nameOf(target) + " : Failed to start decode!").size());
}

TEST_F(DecodeDrop, TheDecoderMustBeAbleToTakeTheStream)
{
    auto* target = bind(0, 0, "Plain", 1);
    ready();

    for (const auto& [name, refusal] : {std::pair{"Streamed", "Decoder can not decoding StreamID"},
                                        std::pair{"Zero", "Decoder can not decoding zero channel stream."}}) {
        drop(target, "GroupStream", camerasPayload({camera(name)}));
        EXPECT_EQ(lastMessage(), nameOf(target) + " : " + refusal) << name;
    }
    // Checked once after both drops: the decoder's abilities are weighed before the device is
    // called, so neither attempt leaves a start call behind.
    EXPECT_THAT(site().calls("NET_DVR_MatrixStartDynamic_V41"), IsEmpty());
}

TEST_F(DecodeDrop, ADecoderWhoseAbilitiesAreUnknownDecodesNothing)
{
    auto* target = bind(0, 0, "Plain", 1);
    // Removed only after the binding, which looks the output up by the device's key. The cell thus
    // keeps an output whose device is no longer known.
    ASSERT_TRUE(CResourceMgr::Instance()->RemoveResource(keyOf("Plain")));
    ready();

    drop(target, "GroupStream", camerasPayload({camera("Gate")}));

    // The reason is taken from the controller's own table of texts, and it follows the fixed part
    // without a space or colon between them.
    const auto notLoggedIn = Quintar::CPublicClientController::GetErrorInfoByCode(Fundal::Error::NotLoggedIn);
    EXPECT_EQ(lastMessage(), nameOf(target) + " : Failed to start decode!" + notLoggedIn);
    EXPECT_THAT(site().journal(), IsEmpty());
    EXPECT_THAT(logTypes(), IsEmpty());
}

TEST_F(DecodeDrop, ACellWithoutAnOutputTakesNothing)
{
    ready();

    // No cell was bound here, so the target exists but has no output. The message is the bare
    // text, without a monitor name in front.
    drop(cell(0, 0), "GroupStream", camerasPayload({camera("Gate")}));

    EXPECT_EQ(lastMessage(), "Do not config the output");
    EXPECT_THAT(site().journal(), IsEmpty());
}

TEST_F(DecodeDrop, AGroupFillsTheFollowingWindowsWithOutputs)
{
    auto* first = bind(0, 0, "Plain", 1);
    // Divided before ready(), so that the division's own calls and log entries do not count. The
    // cell then has windows 0 to 3.
    ASSERT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(first->GetVideoMonitorID(), DivideModeType::Four));
    bind(0, 2, "Plain", 2);
    bind(1, 0, "Small", 1);
    ready();

    // Five cameras from window 2: windows 2 and 3, then cell (0, 2), skipping the empty (0, 1), then (1, 0), and the
    // fifth finds no window left.
    drop(first, "GroupStream",
         camerasPayload({camera("Gate"), camera("Lobby"), camera("Yard"), camera("Dock"), camera("Gate")}),
         quarter(first, 2));

    // The order is left open because decodedCameraChannels sorts by decoding channel, which need
    // not follow the windows. Gate appears once although it was dropped twice, since its second
    // record was the one left over.
    EXPECT_THAT(decodedCameraChannels("Plain"),
                testing::UnorderedElementsAre(cameraChannel("Gate"), cameraChannel("Lobby"), cameraChannel("Yard")));
    EXPECT_THAT(decodedCameraChannels("Small"), ElementsAre(cameraChannel("Dock")));
    const auto first4 = CVideoWallCenter::Instance()->GetMonitorDevData(first->GetVideoMonitorID()).value();
    // Windows 0 and 1 stay off: filling starts at the window under the mouse and does not wrap
    // round to the ones before it.
    for (int window = 0; window < 4; ++window) {
        EXPECT_EQ(first4.device->GetDecChanInfo(first4.state, window)->IsDecChanEnabled(), window >= 2) << window;
    }
    // The camera that found no window is passed over without a message.
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(CVideoWallState::Instance()->IsBusy());
}

TEST_F(DecodeDrop, TheFirstRecordDecidesHowAGroupStreamIsRead)
{
    const auto entrances = QString::number(groupID("Entrances"));
    const auto gate = QString::number(camera("Gate"));
    const std::vector<int> group{camera("Gate"), camera("Lobby"), camera("Yard"), camera("Dock")};
    // The group's cameras two times over, which is what two records read as groups yield.
    std::vector<int> twice = group;
    twice.insert(twice.end(), group.begin(), group.end());

    // A record is "group,camera", and the camera 4294967295 marks a whole group. That number is
    // the largest unsigned 32-bit value, so read as a signed int it becomes -1, as the second case
    // shows. In the first case the record naming Gate still adds all four cameras, giving eight.
    // In the last one the unreadable record is skipped and the readable one after it still counts.
    const struct {
        QString payload;
        std::vector<int> cameras;
    } cases[] = {
        // A group first: every record is a group, whatever camera it names.
        {entrances + ",4294967295###" + entrances + "," + gate, twice},
        // A camera first: every record is a camera, so a group reads as the camera -1.
        {entrances + "," + gate + "###" + entrances + ",4294967295", {camera("Gate"), -1}},
        // Records that are not two numbers name nothing.
        {"", {}},
        {entrances, {}},
        {entrances + "," + gate + ",1", {}},
        {"x,y###" + entrances + "," + gate, {camera("Gate")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canvas().ParseGroupStreamPayload(c.payload), c.cameras) << c.payload.toStdString();
}

TEST_F(DecodeDrop, AMalformedPayloadChangesNothing)
{
    auto* target = bind(0, 0, "Plain", 1);
    ready();

    for (const char* payload : {"", "17", "a,b", "1,2,3", "###"}) {
        drop(target, "GroupStream", QString(payload));
        drop(target, "SignalInput", QString(payload));
    }

    // Nothing is cleared between the ten drops, so one look at the end catches an effect of any of
    // them.
    EXPECT_THAT(site().journal(), IsEmpty());
    EXPECT_THAT(logTypes(), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(DecodeDrop, ACellThatShowsVideoInRoamWindowsGetsANewOneForTheCamera)
{
    auto* target = bind(0, 1, "NewWall", 2);
    ready();

    drop(target, "GroupStream", camerasPayload({camera("Lobby")}));

    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    auto* window = monitors(VideoMonitorType::Roam).front();
    EXPECT_TRUE(window->isVisible());
    // The window has to exist twice, as a monitor in the scene and as a window on the device.
    EXPECT_EQ(site().state("NewWall").windows.size(), 1u);
    EXPECT_THAT(decodedCameraChannels("NewWall"), ElementsAre(cameraChannel("Lobby")));
    EXPECT_THAT(logTypes(), ElementsAre(LogType::OpenRoamWindow, LogType::SetDecodeSource, LogType::StartDecode));
    EXPECT_THAT(messages(), IsEmpty());

    // A second camera on that window goes to the cell beneath it, in a window of its own.
    drop(window, "GroupStream", camerasPayload({camera("Gate")}));
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 2u);
    EXPECT_EQ(site().state("NewWall").windows.size(), 2u);
}

TEST_F(DecodeDrop, ARefusedRoamWindowOpensNothing)
{
    auto* target = bind(0, 1, "NewWall", 2);
    ready();
    site().refuse(Ortelink::Command::SetWallWindowEx);

    drop(target, "GroupStream", camerasPayload({camera("Lobby")}));

    // Neither side may keep half a window: the scene has no roam monitor and the device no window.
    EXPECT_THAT(monitors(VideoMonitorType::Roam), IsEmpty());
    EXPECT_TRUE(site().state("NewWall").windows.empty());
    EXPECT_TRUE(lastMessageStartsWith(nameOf(target) + " : Failed to open windows."));
}

TEST_F(DecodeDrop, AStreamOfAnotherMakesDeviceCannotBeDecoded)
{
    auto* target = bind(0, 0, "Plain", 1);
    ready();

    // A drag carries the device in "ThirdDev" and the stream in "DevCamera"; the monitor hands both over.
    press(target, target->rect().center());
    release(target, target->rect().center());
    // Emitted directly instead of through a real drag, so only what is connected to the signal
    // gets tested.
    emit target->SignalThirdStreamMonitorDrop(12, 7);

    EXPECT_TRUE(lastMessageStartsWith(nameOf(target) + " : Failed to start decode!"));
    EXPECT_THAT(decoded("Plain"), IsEmpty());
}

TEST_F(DecodeDrop, ASignalInputGoesOnlyIntoAnOutputOfItsDevice)
{
    auto* own = bind(0, 0, "NewWall", 1);
    auto* other = bind(0, 1, "Plain", 1);
    const auto key = keyOf("NewWall");
    const auto inputs =
        Quintar::CPublicClientController::Instance()->GetRuzoDeviceManager()->GetSignalInputList(key.id);
    ASSERT_GE(inputs.size(), 2u);
    // A record has three fields: -1, the input's GUID and the category of its device as a number.
    const auto record = [&key](const std::string& guid) {
        return "-1," + QString::fromStdString(guid) + "," + QString::number(static_cast<int>(key.category));
    };
    ready();

    drop(other, "SignalInput", record(inputs[0].guid));
    EXPECT_EQ(lastMessage(), "The input must be droped into its output.");
    // Two inputs have no one output to go to.
    clearMessages();
    // The earlier message had to be cleared for this check to mean anything. The journal was not
    // cleared since ready(), so its emptiness covers the refused drop as well.
    drop(own, "SignalInput", record(inputs[0].guid) + "###" + record(inputs[1].guid));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(site().journal(), IsEmpty());

    drop(own, "SignalInput", record(inputs[1].guid));
    EXPECT_THAT(messages(), IsEmpty());
    ASSERT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
    const auto held = site().state("NewWall");
    // Exactly one channel, so that begin() below is valid and is the one the drop started.
    ASSERT_EQ(held.channels.size(), 1u);
    EXPECT_TRUE(held.channels.begin()->second.decoding);
    EXPECT_EQ(held.channels.begin()->second.source.stream.byAddress.device.channelKind,
              Ortelink::ChannelKind::SignalInput);
}

TEST_F(DecodeDrop, ARowThatIsNoInputAsksForOne)
{
    auto* target = bind(0, 0, "WallEncoder", 1);
    ready();

    // Three fields as in a proper record, but with an empty GUID and the category -1. This gets a
    // message, whereas the malformed payloads above are ignored silently.
    drop(target, "SignalInput", QString("-1,,-1"));

    EXPECT_EQ(lastMessage(), "Please select an input.");
    EXPECT_THAT(site().journal(), IsEmpty());
}

TEST_F(DecodeDrop, AScreenControllersInputsSpreadOverItsOutputsInWindowsOfTheirOwn)
{
    const auto key = admit("Controller");
    auto* first = bind(0, 0, "Controller", 1);
    bind(0, 1, "Controller", 2);
    const auto inputs =
        Quintar::CPublicClientController::Instance()->GetRuzoDeviceManager()->GetSignalInputList(key.id);
    ASSERT_GE(inputs.size(), 2u);
    QStringList records;
    // All of the device's inputs go into one payload, which a screen controller accepts although a
    // decoder's output takes only a single input.
    for (const auto& input : inputs)
        records << "-1," + QString::fromStdString(input.guid) + "," + QString::number(static_cast<int>(key.category));
    ready();

    drop(first, "SignalInput", records.join("###"));

    EXPECT_THAT(messages(), IsEmpty());
    // Two outputs are bound, so two windows open even if the device lists more inputs, and no
    // message tells of the rest.
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 2u);
    const auto held = site().state("Controller");
    EXPECT_EQ(held.windows.size(), 2u);
    // Counts the channels that decode, since the device may hold others that do not.
    EXPECT_EQ(std::ranges::count_if(held.channels, [](const auto& each) { return each.second.decoding; }), 2);
    EXPECT_FALSE(CVideoWallState::Instance()->IsBusy());

    // The controller starts and stops its windows itself: the menu only tells whether one decodes.
    auto* window = monitors(VideoMonitorType::Roam).front();
    // Refreshes the menu for window 0 of the roam monitor, so that the action's state read next
    // belongs to it.
    canvas().UpdateMonitorMenu(window->GetVideoMonitorID(), 0);
    auto* decode = window->GetMenuMgr()->GetAction(CVideoMonitorMenuMgr::StartDecode);
    ASSERT_NE(decode, nullptr);
    EXPECT_FALSE(decode->isEnabled());
}

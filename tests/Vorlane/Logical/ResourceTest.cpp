/*
 * Checks what a resource knows of its device's abilities and how it hands out decode channels.
 * Resources come from the manager by device key, or are made afresh where a test wants to load the
 * abilities itself. The channel tests bind channels with join(), ask for an assignment and then
 * read the displays straight from the simulated device, so they see what was really written. In
 * these lists a 0 is a window without a channel. An assignment also carries the displays that were
 * cleared for it, which PutBackDisplayCfgs() takes to undo the step.
 */
#include "Fundal/Error.h"
#include "Ortelink/Sdk.h"
#include "Vistrel/WaitWatcher.h"
#include "Vorlane/Logical/Resource/ResCardServer.h"
#include "Vorlane/Logical/Resource/ResourceFamilies.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "tests/support/Fixture.h"

#include <chrono>
#include <optional>
#include <thread>
#include <typeindex>
#include <utility>

using namespace Vorlane;
using namespace testing;
using Numbers = CBaseResource::Numbers;

namespace {

// These names serve both to refuse a function and to find its calls in the journal.
const std::string ReadDisplay = "NET_DVR_MatrixGetDisplayCfg_V41";
const std::string WriteDisplay = "NET_DVR_MatrixSetDisplayCfg_V41";

class Resource : public VorlaneTest {
protected:
    Fundal::CRefPtr<CBaseResource> resource(const std::string& device)
    {
        return CResourceMgr::Instance()->GetResource(keyOf(device));
    }

    /// A resource of which the manager knows nothing, for reading a device afresh.
    template <class Family>
    Fundal::CRefPtr<CBaseResource> unloaded(const std::string& device)
    {
        return Fundal::MakeRef<Family>(keyOf(device), client().device(device).deviceType);
    }
};

class DecodeChannels : public Resource {
protected:
    // Asks the device and not the resource, and is itself a call that the simulator counts.
    Ortelink::DisplayCfgV41 displayOf(const std::string& device, std::uint32_t output)
    {
        Ortelink::DisplayCfgV41 cfg;
        EXPECT_TRUE(NET_DVR_MatrixGetDisplayCfg_V41(site().loginOf(device), output, cfg));
        return cfg;
    }

    /// Divides an output into four windows with these channels.
    void join(const std::string& device, std::uint32_t output, const Numbers& channels)
    {
        // The display is read first so that its other settings stay as they are. The channels are
        // zeroed before the copy, so {1, 2} is written as 1, 2, 0, 0 whatever was there before.
        auto cfg = displayOf(device, output);
        cfg.windowCount = 4;
        cfg.decodeChannels = {};
        std::ranges::copy(channels, cfg.decodeChannels.begin());
        ASSERT_TRUE(NET_DVR_MatrixSetDisplayCfg_V41(site().loginOf(device), output, cfg));
    }

    Numbers channelsOf(const std::string& device, std::uint32_t output)
    {
        const auto cfg = displayOf(device, output);
        // Four windows are enough, because join() divides an output into four.
        return {cfg.decodeChannels.begin(), cfg.decodeChannels.begin() + 4};
    }

    // Creates a normal monitor that shows this output. An output with such a monitor counts as
    // being on the wall, and the others may not take its channels.
    void putOnWall(const std::string& device, int output)
    {
        MonitorStateStruct state;
        state.device = keyOf(device);
        state.normal.outputGUID =
            client().deviceManager()->HoldDevice(state.device.id)->GetDecodeOutputByNo(output)->guid;
        CVideoMonitorDataMgr::Instance()->CreateMonitorData({output, VideoMonitorType::Normal})->SetMonitorState(state);
    }
};

}  // namespace

TEST_F(Resource, TheDeviceTypeChoosesTheFamily)
{
    const std::map<std::string, std::type_index> families{
        {"Plain", typeid(CResBirel)},   {"Small", typeid(CResAlvon)},
        {"Joiner", typeid(CResDunis)},  {"Cards", typeid(CResCardServer)},
        {"OldWall", typeid(CResCedro)}, {"WallEncoder", typeid(CResCedro)},
        {"Matrix", typeid(CResMatrix)}, {"Controller", typeid(CResScreenController)}};
    for (const auto& [device, family] : families) {
        // typeid needs a reference to the object to give its real class and not the base. The
        // resource is created on demand, since "Matrix" and "Controller" are not kept by the
        // manager and have none yet.
        const CBaseResource& created = *CResourceMgr::Instance()->GetOrCreateResource(keyOf(device));
        EXPECT_EQ(typeid(created), family) << device;
        EXPECT_EQ(created.IsVideoWallCmdSupported(), device == "WallEncoder" || device == "Controller") << device;
    }
}

TEST_F(Resource, KnowsWhatTheDeviceReported)
{
    const auto wall = resource("NewWall");
    EXPECT_TRUE(wall->IsVideoWallCmdSupported());
    EXPECT_EQ(wall->GetWallWndCount(), 128u);
    EXPECT_EQ(wall->GetSceneCount(), 8u);
    EXPECT_EQ(wall->GetBaseMapWndCount(), 2u);
    EXPECT_THAT(wall->GetPictureInfos(), SizeIs(4));
    EXPECT_THAT(wall->GetLogoInfos(), SizeIs(4));
    EXPECT_THAT(wall->GetOutputNosByType(OutputType::HDMI), SizeIs(16));
    EXPECT_THAT(wall->GetResolutionNames(OutputType::HDMI, 1), Optional(Not(IsEmpty())));
    // BNC has an answer here, which is an empty list. A device without a wall ability gives no
    // answer at all, as the next test shows.
    EXPECT_THAT(wall->GetResolutionNames(OutputType::BNC, 1), Optional(IsEmpty()));
    EXPECT_TRUE(wall->IsStreamIDDecodeSupported() && wall->IsSignalInputSupported());
    EXPECT_TRUE(wall->IsIPCProtocolSupported(2));
    EXPECT_FALSE(wall->IsIPCProtocolSupported(3));

    EXPECT_EQ(resource("Joiner")->GetBigScreenAbility().count, 2u);
    EXPECT_FALSE(resource("WallEncoder")->CanLoopDecode());
    EXPECT_TRUE(resource("WallEncoder")->GetWallAbility(2).loaded);
    // Wall 2 has an ability only on "WallEncoder"; asking for a wall without one gives an entry
    // that is not loaded, not an error.
    EXPECT_FALSE(wall->GetWallAbility(2).loaded);
}

TEST_F(Resource, WithoutAWallAbilityTheAbilityBlockStillAnswers)
{
    const auto plain = unloaded<CResBirel>("Plain");
    // Loading reports failure because there is no wall ability, but the object must stay usable
    // and answer from the block that it did get.
    EXPECT_FALSE(plain->LoadAbility());

    EXPECT_TRUE(plain->CanLoopDecode());
    EXPECT_FALSE(plain->IsLoopDecodeSupported());
    EXPECT_FALSE(plain->GetSceneCount() || plain->GetUnitScreenSize() || plain->GetResolutionNames(OutputType::VGA, 1));
    // Output 3 is a BNC output and output 1 a VGA output. Asking with a type that is not the
    // output's own gives no modes, even though the output exists.
    EXPECT_THAT(plain->GetWndModesOfOutput(3, OutputType::BNC), Contains(4));
    EXPECT_THAT(plain->GetWndModesOfOutput(1, OutputType::BNC), IsEmpty());
    // The unused entries of the block are zero and must not come out as resolutions.
    EXPECT_THAT(plain->GetResolutionsByOutputType(1, OutputType::VGA), AllOf(Not(IsEmpty()), Each(Ne(0u))));
}

TEST_F(Resource, ACardServerAnswersFromTheOutputsCard)
{
    const auto cards = resource("Cards");
    const auto outputs = client().deviceManager()->GetDecodeOutputList(keyOf("Cards").id);
    // The first output sits on a VGA card and the last on an HDMI card, so one answer for the
    // whole device would fail one of these.
    EXPECT_THAT(cards->GetOutputTypesOfChannel(outputs.front().guid), ElementsAre(OutputType::VGA));
    EXPECT_THAT(cards->GetOutputTypesOfChannel(outputs.back().guid), ElementsAre(OutputType::HDMI));
    EXPECT_THAT(cards->GetWndModesOfOutput(6, OutputType::SDI), Contains(4));
    EXPECT_THAT(cards->GetResolutionsByOutputType(7, OutputType::HDMI), Not(IsEmpty()));
    EXPECT_THAT(cards->GetResolutionsByOutputType(3, OutputType::BNC), IsEmpty());
    EXPECT_THAT(cards->GetWndModesOfOutput(9, OutputType::VGA), IsEmpty());
}

TEST(OutputAbility, AnEmptyFirstResolutionStandsForThatOfVga)
{
    Ortelink::DecoderDevAbility block;
    block.bnc.resolutions = block.vga.resolutions = block.hdmi.resolutions = {0, 0x2A};
    // VGA keeps its own first entry even when it is 0, while the empty entries behind 0x2A are
    // dropped.
    EXPECT_THAT(COutputAbility(block).GetResolutions(OutputType::VGA), ElementsAre(0, 0x2A));

    block.vga.resolutions[0] = 7;
    // HDMI has 0 in first place and takes the 7 from VGA. BNC does not borrow: its 0 is dropped
    // and only 0x2A is left. SDI was given no resolutions and has none.
    EXPECT_THAT(COutputAbility(block).GetResolutions(OutputType::HDMI), ElementsAre(7, 0x2A));
    EXPECT_THAT(COutputAbility(block).GetResolutions(OutputType::BNC), ElementsAre(0x2A));
    EXPECT_THAT(COutputAbility(block).GetResolutions(OutputType::SDI), IsEmpty());
}

TEST(OutputAbility, AnOutputBelongsToTheTypeWhoseNumbersItFollows)
{
    Ortelink::DecoderDevAbility block;
    // VGA has output 1, BNC 2 to 9 and DVI 10. The index counts from the first output of the type,
    // so output 5 is BNC number 5 - 2 = 3.
    block.vga = {.count = 1, .first = 1};
    block.bnc = {.count = 8, .first = 2};
    block.dvi = {.count = 1, .first = 10};
    const COutputAbility outputs(block);

    const auto placeOf = [&](std::uint32_t output) {
        const auto place = outputs.Classify(output);
        return place ? std::optional(std::pair{place->type, place->index}) : std::nullopt;
    };
    EXPECT_EQ(placeOf(1), std::pair(OutputType::VGA, 0u));
    EXPECT_EQ(placeOf(5), std::pair(OutputType::BNC, 3u));  // not an HDMI output, of which there are none
    EXPECT_EQ(placeOf(10), std::pair(OutputType::DVI, 0u));
    // Output 0 lies before the first range and must not be counted back from it.
    EXPECT_EQ(placeOf(0), std::nullopt);
}

TEST_F(Resource, SlotsFollowUploadsUntilTheDeviceIsReadAgain)
{
    const auto wall = resource("NewWall");
    wall->SetPictureInfo(2, "Map");
    // The device has four picture slots, so this write is ignored, and reading slot 9 gives a
    // default item.
    wall->SetPictureInfo(9, "No such slot");
    wall->SetLogoInfo(1, "Crest");
    wall->SetLogoInfo(2, "Badge");
    // Clearing takes away the name and the used mark of slot 1 but leaves its number, and slot 2
    // is not touched.
    wall->ClearLogoInfo(1);
    EXPECT_EQ(wall->GetPictureInfo(2), (ResItemInfo{2, true, "Map"}));
    EXPECT_EQ(wall->GetPictureInfo(9), ResItemInfo{});
    EXPECT_EQ(wall->GetLogoInfo(1), (ResItemInfo{1, false, ""}));
    EXPECT_EQ(wall->GetLogoInfo(2), (ResItemInfo{2, true, "Badge"}));

    site().refuse(Ortelink::Command::GetLogoInfo);
    // The same object is returned but read again from the device. "Map" was only noted in the
    // resource, so it disappears. The logo slots cannot be read and become an empty list, so that
    // old names do not pass for present ones.
    EXPECT_EQ(CResourceMgr::Instance()->GetOrCreateResource(keyOf("NewWall")), wall);
    EXPECT_EQ(wall->GetPictureInfo(2), (ResItemInfo{2, false, ""}));
    EXPECT_THAT(wall->GetLogoInfos(), IsEmpty());
}

TEST_F(Resource, ATaskInThePoolSeesItWholeWhileALoginReadsItAgain)
{
    // The wall decoder comes back from an upgrade with two more logo slots, and logs in again while a task runs.
    const auto wall = resource("NewWall");
    Simulator::Abilities upgraded = site().description().findDevice("NewWall")->abilities;
    upgraded.logos += 2;
    site().setAbilities("NewWall", upgraded);
    // Reading a logo slot now blocks until release(), which stops the login in the middle of
    // loading the abilities.
    site().hold(Ortelink::Command::GetLogoInfo);
    client().logout("NewWall");
    client().login("NewWall");

    // The task looks while the login has the logo slots read.
    std::optional<std::pair<std::uint32_t, std::size_t>> seen;
    Vistrel::CWaitWatcher::Instance()->RunTask(
        [&] {
            // The limit keeps the test from hanging if the login does not get to the logo slots;
            // seen then stays empty and the assertion below says why.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!site().isHolding() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // The count and the list have to belong to the same load. The device had four logo
            // slots and now has six, so a count of 6 with a list of 4 would be a half-finished
            // load.
            if (site().isHolding())
                seen = {wall->GetLogoCount(), wall->GetLogoInfos().size()};
            // Released even when nothing was seen, or the login would stay blocked.
            site().release();
        },
        nullptr, "Processing...");

    ASSERT_TRUE(seen) << "the login read no logo slot";
    EXPECT_EQ(seen->first, seen->second) << "the task saw the new ability with the old slots";
    // Once the task and the login are through, the new ability has replaced the old one in the
    // same object.
    EXPECT_EQ(wall->GetLogoCount(), upgraded.logos);
    EXPECT_THAT(wall->GetLogoInfos(), SizeIs(upgraded.logos));
}

TEST_F(Resource, IsFoundByTheHandleOfADeviceThatIsLoggedIn)
{
    // A device without a login must not be found by the value that stands for no login, which is
    // what the last check asks for.
    client().logout("Small");
    const auto* manager = CResourceMgr::Instance();
    EXPECT_EQ(manager->FindResourceByLoginID(site().loginOf("Joiner")), resource("Joiner"));
    EXPECT_FALSE(manager->FindResourceByLoginID(zelvokorr::NoLoginID));
}

TEST_F(Resource, HostileAnswersStayWithinBounds)
{
    using enum Simulator::Hostility;
    for (const auto hostility : {HugeCounts, ReversedRanges, UnterminatedTexts, RandomBytes}) {
        site().answerWith(hostility);
        for (const auto& device :
             {unloaded<CResCedro>("NewWall"), unloaded<CResBirel>("Plain"), unloaded<CResCardServer>("Cards")}) {
            // The result is left aside on purpose: the limits have to hold whether loading
            // succeeds or fails. The objects are fresh for each kind of answer, so nothing is left
            // over from the one before.
            device->LoadAbility();
            // A range whose end lies before its start has to give no slots, rather than wrap
            // around to a huge count.
            EXPECT_LE(device->GetPictureInfos().size(), hostility == ReversedRanges ? 0u : 255u);
            // A name without an end mark must stop at the length of its field.
            EXPECT_THAT(device->GetLogoInfos(), Each(Field(&ResItemInfo::name, SizeIs(Le(32u)))));
            for (std::uint32_t output = 0; output < 16; ++output) {
                EXPECT_LE(device->GetWndModesOfOutput(output, OutputType::VGA).size(), 32u * 12);
                EXPECT_LE(device->GetDecodeChansForOutput(output, 4).channels.size(), 4u);
            }
        }
    }
}

TEST_F(DecodeChannels, AnOutputGetsTheChannelsThatItIsWiredTo)
{
    // Each row has the device, the output, the number of channels wanted and those expected. Fewer
    // may come than were wanted: output 2 of "Plain" reaches only 5 to 8, so asking for 6 gives 4.
    // Outputs that do not exist give none.
    const std::vector<std::tuple<std::string, std::uint32_t, std::uint32_t, Numbers>> cases{
        {"Plain", 1, 6, {1, 2, 3, 4, 5, 6}},  // the first VGA output reaches them all
        {"Plain", 2, 6, {5, 6, 7, 8}},
        {"Plain", 3, 4, {1, 2, 3, 4}},  // BNC outputs come in pairs
        {"Plain", 4, 1, {1}},
        {"Plain", 7, 4, {9, 10, 11, 12}},
        {"Plain", 12, 4, {5, 6, 7, 8}},
        {"Plain", 0, 4, {}},
        {"Plain", 17, 4, {}},
        {"Small", 2, 9, {1, 2, 3, 4}},
        {"Cards", 2, 4, {5, 6, 7, 8}},
        {"Cards", 4, 4, {9, 10, 11, 12}},
        {"Cards", 5, 6, {13, 14, 15, 16, 1, 2}},  // borrows from a card of its class
        {"Cards", 8, 16, {21, 22, 23, 24, 17, 18, 19, 20}},
        {"Cards", 99, 4, {}},
        {"NewWall", 1, 4, {}}};
    // An answer reserves nothing: output 3 of "Plain" is offered 1 to 4 although output 1 was
    // offered them just before.
    for (const auto& [device, output, wanted, channels] : cases)
        EXPECT_EQ(resource(device)->GetDecodeChansForOutput(output, wanted).channels, channels)
            << device << ' ' << output;
    // No output held a channel, so nothing had to be cleared on a device.
    EXPECT_THAT(site().calls(WriteDisplay), IsEmpty());
}

TEST_F(DecodeChannels, EachIsTakenOnceAndOnlyIfTheDeviceHasIt)
{
    const auto small = resource("Small");
    // The second 2 is skipped as a repeat and 9 because the device has no such channel, which
    // leaves two although three were wanted.
    EXPECT_THAT(small->AssignDecodeChans({2, 2, 9, 3}, 1, 3).channels, ElementsAre(2, 3));
    // The first list is used up before the second: 1 comes from the first, then 4 and 2 from the
    // second, without the repeats.
    EXPECT_THAT(small->AllocDecodeChans({1, 1}, {1, 4, 4, 2}, 1, 4).channels, ElementsAre(1, 4, 2));
}

TEST_F(DecodeChannels, AreTakenFromOtherOutputsOnlyOffTheWall)
{
    join("Joiner", 1, {1, 2});
    join("Joiner", 2, {3, 9});
    putOnWall("Joiner", 1);

    // Channels 1 and 2 are on the wall and are passed over, so the search begins at 3. That one is
    // taken from output 2, whose channel 9 is not needed and stays where it is.
    EXPECT_THAT(resource("Joiner")->GetDecodeChansForOutput(3, 4).channels, ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(channelsOf("Joiner", 1), ElementsAre(1, 2, 0, 0));
    EXPECT_THAT(channelsOf("Joiner", 2), ElementsAre(0, 9, 0, 0));
}

TEST_F(DecodeChannels, AnOutputLetsGoOfAllItsOwnWhenDividedAgain)
{
    join("Small", 1, {1, 2, 3, 4});
    putOnWall("Small", 1);
    // The four channels of the device are all on the wall, so another output gets none.
    EXPECT_THAT(resource("Small")->GetDecodeChansForOutput(2, 1).channels, IsEmpty());

    // Being on the wall does not protect an output from its own request. It wants one channel but
    // lets go of all four windows, so no old binding is left to clash with the new division.
    EXPECT_THAT(resource("Small")->GetDecodeChansForOutput(1, 1).channels, ElementsAre(1));
    EXPECT_THAT(channelsOf("Small", 1), Each(0));
}

TEST_F(DecodeChannels, AreTakenOnlyWhereTheDeviceClearedTheirWindowsOrElseNoneIs)
{
    struct Case {
        std::string device;
        std::uint32_t output;
        std::uint32_t wanted;
        /// Outputs off the wall and the channels that they hold; the first is the output itself.
        std::vector<std::pair<std::uint32_t, Numbers>> held;
    };
    // The card output takes its card's group from its neighbour, then borrows from an output of another card.
    const std::vector<Case> cases{{"Plain", 3, 4, {{3, {1}}, {4, {2, 3}}}},
                                  {"Small", 1, 4, {{1, {4}}, {2, {1, 2}}}},
                                  {"Cards", 4, 6, {{4, {}}, {3, {9, 10, 11}}, {1, {1, 2}}}}};
    for (const Case& c : cases) {
        // Each round makes a later device call fail, until a round ends before its failure is
        // reached. In this way each call that the assignment makes is refused once.
        for (int call = 1;; ++call) {
            SCOPED_TRACE(c.device + " refuses call " + std::to_string(call));
            // The displays are joined again in each round, because the one before may have changed
            // them.
            for (const auto& [output, channels] : c.held)
                join(c.device, output, channels);
            std::map<std::uint32_t, Numbers> before;
            for (const auto& [output, channels] : c.held)
                before[output] = channelsOf(c.device, output);

            // Set only after the displays were read, since those reads are calls too and would use
            // up the count.
            site().failCall(call);
            const DecodeChanAssignment assignment = resource(c.device)->GetDecodeChansForOutput(c.output, c.wanted);
            // Has to be asked before behave(), which puts the simulator back to normal. If the
            // failure is still pending, the assignment made fewer calls than that.
            const bool bRefused = !site().isFailurePending();
            site().behave();
            std::map<std::uint32_t, Numbers> after;
            for (const auto& [output, channels] : c.held)
                after[output] = channelsOf(c.device, output);

            // Getting nothing is allowed only after a refusal, and then what had been cleared so
            // far must be back as it was.
            if (assignment.channels.empty()) {
                EXPECT_EQ(after, before);
                EXPECT_TRUE(bRefused);
                continue;
            }
            // There is nothing in between: an assignment that is not empty has the full number,
            // even if a call was refused on the way.
            EXPECT_THAT(assignment.channels, SizeIs(c.wanted));
            for (const auto& [output, channels] : after) {
                // The other outputs may no longer hold a channel that was given away, or it would
                // be bound twice. The output itself is left out of this check.
                if (output != c.output) {
                    EXPECT_THAT(channels, Each(Not(AnyOfArray(assignment.channels)))) << "output " << output;
                }
            }
            // What was cleared can be put back, as a division that the device then refuses does.
            resource(c.device)->PutBackDisplayCfgs(assignment.cleared);
            // The output itself was cleared as well, so its own windows have to come back too.
            for (const auto& [output, channels] : c.held)
                EXPECT_EQ(channelsOf(c.device, output), before[output]) << "output " << output;
            if (!bRefused)
                break;
        }
    }
}

TEST_F(DecodeChannels, WindowsThatTheDecoderWillNotHaveBackAreGivenAsItHoldsThem)
{
    struct Case {
        const char* name;
        std::vector<std::string> refused;
        /// The channels of output 4 that the caller is to show; none when the decoder took its windows back.
        std::optional<Numbers> shown;
    };
    // Another client joins channel 5 after the pass. A decoder that will not say what it holds is taken to hold the
    // last write that it accepted, the pass's own.
    const std::vector<Case> cases{
        {"the decoder takes them back", {}, std::nullopt},
        {"the decoder is read back", {WriteDisplay}, Numbers{0, 0, 5, 0}},
        {"the decoder will not be read either", {WriteDisplay, ReadDisplay}, Numbers{0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        join("Plain", 3, {});
        join("Plain", 4, {2, 3});
        // Output 3 wants channels 1 to 4, which it shares with output 4, so windows 1 and 2 of
        // output 4 are cleared and remembered.
        const DecodeChanAssignment assignment = resource("Plain")->GetDecodeChansForOutput(3, 4);
        ASSERT_TRUE(assignment.succeeded);
        join("Plain", 4, {0, 0, 5});

        // Refused only now, because join() reads and writes the display itself.
        for (const std::string& function : c.refused)
            site().refuse(function);
        // Stands for the reason of a division that has just failed. Putting the displays back
        // makes calls that can fail as well, and they must not replace the error that the caller
        // will report.
        Fundal::Error::SetLastError(Fundal::Error::InvalidParameter);
        const OutputDisplays left = resource("Plain")->PutBackDisplayCfgs(assignment.cleared);
        site().behave();

        EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::InvalidParameter) << "the refusal's reason is lost";
        if (!c.shown) {
            // An empty result means that the decoder took its windows back, which also overwrites
            // the channel 5 joined in between.
            EXPECT_THAT(left, IsEmpty());
            EXPECT_THAT(channelsOf("Plain", 4), ElementsAre(2, 3, 0, 0));
            continue;
        }
        ASSERT_TRUE(left.contains(4));
        const auto& channels = left.at(4).decodeChannels;
        // With only the write refused, the read still finds channel 5 in the third window: 0, 0,
        // 5, 0. With both refused, the cleared display counts, which is four zeros.
        EXPECT_THAT(Numbers(channels.begin(), channels.begin() + 4), ElementsAreArray(*c.shown));
    }
}

TEST_F(DecodeChannels, ACardOutputBorrowsOnlyIfItGetsOneOfItsOwn)
{
    join("Cards", 3, {9, 10, 11});
    putOnWall("Cards", 3);
    // Outputs 3 and 4 share channels 9 to 12. Three of them are on the wall, so output 4 gets 12
    // of its own and fills up with 1, 2 and 3 from another card.
    EXPECT_THAT(resource("Cards")->GetDecodeChansForOutput(4, 4).channels, ElementsAre(12, 1, 2, 3));

    join("Cards", 3, {9, 10, 11, 12});
    // With 12 taken as well there is none of its own left, and channels of another card alone are
    // not given, though some are free.
    EXPECT_THAT(resource("Cards")->GetDecodeChansForOutput(4, 4).channels, IsEmpty());
}

TEST_F(DecodeChannels, NoneAreGivenWhileTheBindingsCannotBeRead)
{
    // Without the displays it is unknown which channels are in use, so giving none is the only
    // answer that cannot take a picture off the wall.
    site().refuse(ReadDisplay);
    for (const char* device : {"Plain", "Small", "Cards"})
        EXPECT_THAT(resource(device)->GetDecodeChansForOutput(1, 4).channels, IsEmpty()) << device;
}

TEST_F(DecodeChannels, WindowsCanBeCleared)
{
    const auto small = resource("Small");
    join("Small", 1, {1, 2, 3, 4});
    // Windows count from 1, so window 2 is the second entry, and its neighbours keep their
    // channels.
    EXPECT_TRUE(small->ClearDisplayWnd(1, 2));
    EXPECT_THAT(channelsOf("Small", 1), ElementsAre(1, 0, 3, 4));

    site().refuse(WriteDisplay);
    // A refused write has to be reported and must not keep a later attempt from clearing the
    // windows.
    EXPECT_FALSE(small->ClearDisplayWnds(1));
    site().behave();
    EXPECT_TRUE(small->ClearDisplayWnds(1));
    EXPECT_THAT(channelsOf("Small", 1), Each(0));
}

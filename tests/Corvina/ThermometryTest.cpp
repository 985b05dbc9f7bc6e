/*
 * Checks two sources of temperature rules. The manual rules are sent to a simulated thermal camera
 * and come back in repeated rounds of a download, so those tests start the download first and wait
 * until the expected number of records has arrived. The stream data is read from a block in
 * memory, and its outlines can be checked as soon as the block is handed over. In both, outlines
 * are scaled to a picture size set beforehand, and temperatures are then asked for by rule or by
 * entry.
 */
#include "Corvina/controller/LiveView/LiveManualThermometryData.h"
#include "Corvina/controller/LiveView/ThermometricData.h"
#include "Fundal/Error.h"
#include "Ortelink/Command.h"
#include "tests/support/MediaFixture.h"

#include <limits>

using namespace testing;
using Ortelink::Command;
using Ortelink::PicturePoint;
using Ortelink::ThermometryRuleType;

namespace {

using Records = std::vector<Ortelink::NET_SDK_MANUAL_THERMOMETRY>;
using Shape = CLiveManualThermometryData::ShapeType;

/// The rules of camera "Thermal", as an operator draws them over a picture of 200 x 100.
class ManualThermometry : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        thermal = camera("Thermal");
        // Shapes are given in pixels but kept as fractions of this size: the point at (100, 75)
        // becomes 0.5 and 0.75, which the queries below use.
        rules.SetPictureSize(200, 100);
        QObject::connect(&rules, &CLiveManualThermometryData::SignalManualThermometryData, &rules,
                         [this](const Records& records) {
                             // Each round replaces the records of the one before and is counted,
                             // so a test can also wait for further rounds that bring nothing new.
                             ++downloads;
                             delivered = records;
                         });
        QObject::connect(&rules, &CLiveManualThermometryData::SignalManualThermometryRect, &rules,
                         [this](const CLiveManualThermometryData::Outlines& drawn) { outlines = drawn; });
        QObject::connect(&rules, &CLiveManualThermometryData::SignalManualThermometryCancelID, &rules,
                         [this](int ruleID) { cancelled.push_back(ruleID); });
    }

    /// Waits for a round of the download that brings that many rules.
    bool deliveredCount(std::size_t count)
    {
        // Looks at the latest round, so it holds at once if that already had the wanted number of
        // records.
        return waitUntil([&] { return delivered.size() == count; });
    }

    /// A point in the lower half and a rectangle across the middle.
    bool drawPointAndRectangle()
    {
        // The order matters: the tests take record 0 for the point and record 1 for the rectangle.
        // The last two numbers of the rectangle are its opposite corner, not its width and height.
        return rules.AddRuleFromShape(100, 75, 0, 0, Shape::Point, thermal) &&
               rules.AddRuleFromShape(20, 20, 60, 80, Shape::Rectangle, thermal);
    }

    zelvokorr::ICamera* thermal = nullptr;
    CLiveManualThermometryData rules;
    // Starts with one dummy record, so that waiting for zero records cannot succeed before a first
    // round has really arrived.
    Records delivered{Ortelink::NET_SDK_MANUAL_THERMOMETRY{}};
    int downloads = 0;
    CLiveManualThermometryData::Outlines outlines;
    std::vector<int> cancelled;
};

TEST_F(ManualThermometry, AddedRulesComeBackWithOutlinesAndTemperatures)
{
    EXPECT_FALSE(rules.AddRuleFromShape(10, 10, 0, 0, Shape::Point, thermal)) << "only while the rules are read";

    ASSERT_TRUE(rules.StartGetRules(thermal));
    EXPECT_TRUE(rules.IsStarted());
    ASSERT_TRUE(deliveredCount(0)) << "a camera without rules reports an empty list";

    ASSERT_TRUE(drawPointAndRectangle());
    ASSERT_TRUE(deliveredCount(2));
    ASSERT_TRUE(waitUntil([&] { return outlines.size() == 2; }));
    const int pointID = delivered[0].rule.ruleID;
    const int regionID = delivered[1].rule.ruleID;
    // The fractions are turned back into pixels: 0.5 of 200 is 100, and 0.75 of 100 is 75.
    EXPECT_EQ(outlines[pointID].outline, QPolygon({QPoint(100, 75)}));
    EXPECT_EQ(outlines[regionID].outline, QPolygon({{20, 20}, {60, 20}, {60, 80}, {20, 80}}));

    // The simulated picture is 12 degrees at the top and 28 at the bottom.
    Ortelink::ThermometryRule query{.type = ThermometryRuleType::Point, .point = {0.5F, 0.75F}};
    // The query holds no rule number; the rule is found by its type and position.
    const auto point = rules.QueryRuleTemperature(query);
    // Three quarters of the way down, 12 + 0.75 * 16 gives 24 degrees.
    EXPECT_FLOAT_EQ(point.point, 24.0F);
    EXPECT_EQ(point.ruleType, 0);
    EXPECT_FALSE(point.noData);

    query = delivered[1].rule;
    const auto region = rules.QueryRuleTemperature(query);
    // In order: highest, lowest, average and difference. The rectangle reaches from 0.2 to 0.8 of
    // the height, so 12 + 0.8 * 16 = 24.8 and 12 + 0.2 * 16 = 15.2, with 20.0 between them and 9.6
    // apart.
    EXPECT_THAT(region.region, ElementsAre(FloatEq(24.8F), FloatEq(15.2F), FloatEq(20.0F), FloatEq(9.6F)));
    EXPECT_EQ(region.ruleType, 1);

    // The type is changed along with the point, so the region still held in the query does not
    // count and no rule matches.
    query.point = {0.1F, 0.1F};
    query.type = ThermometryRuleType::Point;
    EXPECT_EQ(rules.QueryRuleTemperature(query).point, 0.0F) << "no rule lies there";
}

TEST_F(ManualThermometry, DeletionIsSignalledOnlyOnceTheDeviceHasDeleted)
{
    ASSERT_TRUE(rules.StartGetRules(thermal) && deliveredCount(0) && drawPointAndRectangle() && deliveredCount(2));
    const int pointID = delivered[0].rule.ruleID;

    site().refuse(Command::DeleteThermometryRule);
    EXPECT_FALSE(rules.DeleteRule(thermal, pointID));
    // The refusal can be read from the object and from the general last error, there wrapped as a
    // device error.
    EXPECT_EQ(rules.GetLastError(), Ortelink::Errors::Refused);
    EXPECT_EQ(Fundal::Error::GetLastError(), Fundal::Error::DeviceError(Ortelink::Errors::Refused));
    site().behave();

    // A number beyond a byte would name another rule on the device.
    EXPECT_FALSE(rules.DeleteRule(thermal, pointID + 256));
    // The single call is the refused one. Adding 256 leaves the lowest byte unchanged, so a number
    // 1 would become 257 and arrive as 1 again; it has to be turned down before anything is sent.
    EXPECT_THAT(site().calls(Command::DeleteThermometryRule), SizeIs(1));
    EXPECT_THAT(cancelled, IsEmpty());

    ASSERT_TRUE(rules.DeleteRule(thermal, pointID));
    EXPECT_THAT(cancelled, ElementsAre(pointID));
    // The signal has come with the deletion itself, while the shorter list arrives with a later
    // round.
    ASSERT_TRUE(deliveredCount(1));
    EXPECT_NE(delivered[0].rule.ruleID, pointID);
}

TEST_F(ManualThermometry, ResendingStopsAtTheFirstRefusalAndKeepsTheRules)
{
    ASSERT_TRUE(rules.StartGetRules(thermal) && deliveredCount(0) && drawPointAndRectangle() && deliveredCount(2));
    ASSERT_TRUE(rules.StopGetRules());
    // A download that has already been stopped cannot be stopped again.
    EXPECT_FALSE(rules.StopGetRules());
    // Forgets the calls that added the rules, so the counts below cover the resending alone.
    site().clearJournal();

    site().failCall(1);
    EXPECT_FALSE(rules.SendPendingRules(thermal));
    // The first rule was refused and the second was not tried.
    EXPECT_THAT(site().calls(Command::SetThermometryRule), SizeIs(1));
    const Ortelink::ThermometryRule query{.type = ThermometryRuleType::Point, .point = {0.5F, 0.75F}};
    EXPECT_EQ(rules.QueryRuleTemperature(query).point, 24.0F) << "the rules are still known";

    ASSERT_TRUE(rules.SendPendingRules(thermal));
    const auto sent = site().calls(Command::SetThermometryRule);
    // One refused call from the first attempt and two from the second.
    ASSERT_THAT(sent, SizeIs(3));
    EXPECT_EQ(sent[2].at<std::uint8_t>(25), 0) << "sent again, not added";
    // After a complete resend the rules are no longer held here, so the query finds none. After
    // the failed attempt above they were still there.
    EXPECT_EQ(rules.QueryRuleTemperature(query).point, 0.0F);
}

TEST_F(ManualThermometry, OutlinesStayWithinTheRecordWhateverCountTheDeviceGives)
{
    site().answerWith(Simulator::Hostility::HugeCounts);
    ASSERT_TRUE(rules.StartGetRules(thermal) && deliveredCount(0) && drawPointAndRectangle() && deliveredCount(2));
    ASSERT_TRUE(waitUntil([&] { return outlines.size() == 2; }));
    // A rectangle has four corners, and the outline keeps to them although the device announces
    // far more points.
    EXPECT_THAT(outlines[delivered[1].rule.ruleID].outline, SizeIs(4));

    // A query may carry the device's count, and is compared within the record.
    const auto region = rules.QueryRuleTemperature(delivered[1].rule);
    EXPECT_FLOAT_EQ(region.region[0], 24.8F);
}

TEST_F(ManualThermometry, UnplacedPointNeitherShowsNorHoldsUpTheDownload)
{
    ASSERT_TRUE(rules.StartGetRules(thermal) && deliveredCount(0));
    ASSERT_TRUE(rules.AddRule({{0.5F, 0.5F}}, thermal) && deliveredCount(1));
    // The device lists it last, so its record carries the end of the list.
    ASSERT_TRUE(rules.AddRule({{0, 0}}, thermal));

    // The count is taken after the point at (0, 0) was accepted. Three more rounds prove that the
    // download goes on past its record, which shows up neither in the delivered list nor among the
    // outlines.
    const int before = downloads;
    ASSERT_TRUE(waitUntil([&] { return downloads >= before + 3; }));
    EXPECT_THAT(delivered, SizeIs(1));
    EXPECT_THAT(outlines.keys(), ElementsAre(delivered[0].rule.ruleID));
}

TEST_F(ManualThermometry, RulesTheRecordCannotHoldAreRefused)
{
    ASSERT_TRUE(rules.StartGetRules(thermal) && deliveredCount(0));
    // Too many points, no points, an unknown shape and a missing camera are each turned down
    // before a command goes out, as the empty journal shows.
    EXPECT_FALSE(rules.AddRule(std::vector<PicturePoint>(11, {0.5F, 0.5F}), thermal));
    EXPECT_FALSE(rules.AddRule({}, thermal));
    EXPECT_FALSE(rules.AddRuleFromShape(1, 1, 2, 2, Shape{7}, thermal));
    EXPECT_FALSE(rules.AddRule({{0.5F, 0.5F}}, nullptr));
    EXPECT_THAT(site().calls(Command::SetThermometryRule), IsEmpty());

    ASSERT_TRUE(rules.AddRule({{0.2F, 0.2F}, {0.8F, 0.8F}}, thermal));
    const auto line = site().calls(Command::SetThermometryRule).back();
    // No type was passed: two points make a line. The sent record is read at fixed byte offsets,
    // so a change in its layout shows up here too.
    EXPECT_EQ(line.at<ThermometryRuleType>(60), ThermometryRuleType::Line);
    EXPECT_EQ(line.at<std::uint32_t>(112), 2u);
}

TEST_F(ManualThermometry, FailedStartIsReportedWithTheDeviceError)
{
    site().refuse("NET_DVR_StartRemoteConfig", Ortelink::Errors::NotSupported);
    EXPECT_FALSE(rules.StartGetRules(thermal));
    // A failed start leaves the object stopped, with the device's error to be read from it.
    EXPECT_FALSE(rules.IsStarted());
    EXPECT_EQ(rules.GetLastError(), Ortelink::Errors::NotSupported);
}

TEST(ManualThermometryPoints, AreEqualOnlyCloserThanTheTolerance)
{
    using Data = CLiveManualThermometryData;
    // Each coordinate differs by 0.000009, just below the tolerance. A difference of 0.00001, in
    // either direction, is already too much.
    EXPECT_TRUE(Data::PointsEqual(0.5F, 0.5F, 0.500009F, 0.499991F));
    EXPECT_FALSE(Data::PointsEqual(0, 0, 0.00001F, 0));
    EXPECT_FALSE(Data::PointsEqual(0, 0, 0, -0.00001F));

    Ortelink::PictureRegion first{.pointCount = 3, .points = {{{0.1F, 0.1F}, {0.2F, 0.2F}, {0.3F, 0.3F}}}};
    Ortelink::PictureRegion second = first;
    EXPECT_TRUE(Data::PointListsEqual(first, second));
    second.points[3] = {0.9F, 0.9F};
    EXPECT_TRUE(Data::PointListsEqual(first, second)) << "beyond the count nothing counts";
    // The third point lies within the count, and 0.001 is a hundred times the tolerance.
    second.points[2].x += 0.001F;
    EXPECT_FALSE(Data::PointListsEqual(first, second));
    second = first;
    // The points are the same again; the different count alone makes the lists unequal.
    second.pointCount = 4;
    EXPECT_FALSE(Data::PointListsEqual(first, second));
}

// The block that a thermal camera sends with its pictures.
class ThermometricStream : public testing::Test {
protected:
    using Block = Medora::ThermometricBlock;
    using Rule = Medora::ThermometricRule;

    ThermometricStream()
    {
        // The block gives positions in thousandths of the picture, whatever its size in pixels.
        data.SetPictureSize(1000, 500);
        QObject::connect(&data, &CThermometricData::SignalRealRect,
                         [this](const QMap<int, QPolygon>& outlines) { drawn = outlines; });
    }

    void send(const Block& block, std::size_t length = sizeof(Block))
    {
        // The length tells how much of the block was delivered; a smaller one stands for data that
        // was cut short.
        data.SetData(reinterpret_cast<const std::byte*>(&block), length);
    }

    static Rule pointAt(int x, int y, float temperature)
    {
        return {
            .type = Medora::ThermometricRuleType::Point, .average = temperature, .pointCount = 1, .points = {{{x, y}}}};
    }

    CThermometricData data;
    QMap<int, QPolygon> drawn;
};

TEST_F(ThermometricStream, ReadsAsManyOutlinesAsTheBlockAnnounces)
{
    auto block = std::make_unique<Block>();
    // Fills entries 0, 2, 4, 6 and 8 and leaves gaps between them. A count of 3 means three filled
    // entries, not the first three places, which would give just 0 and 2.
    for (int index = 0; index < 5; ++index)
        block->rules[index * 2] = pointAt(100 * (index + 1), 500, 30);
    block->ruleCount = 3;
    send(*block);
    EXPECT_THAT(drawn.keys(), ElementsAre(0, 2, 4));
    // Across, 200 thousandths of 1000 pixels are 200; down, 500 thousandths of 500 pixels are 250.
    EXPECT_EQ(drawn[2], QPolygon({QPoint(200, 250)}));

    block->ruleCount = 0;
    send(*block);
    EXPECT_THAT(drawn.keys(), ElementsAre(0, 2, 4, 6, 8)) << "no count reads them all";
}

TEST_F(ThermometricStream, StaysWithinTheDeliveredDataAndTheEntries)
{
    // make_unique() sets the block to zero, so entries that are not filled in count as empty.
    auto block = std::make_unique<Block>();
    block->rules[3] = pointAt(500, 500, 30);
    block->rules[20] = pointAt(100, 100, 30);
    block->rules[20].pointCount = std::numeric_limits<std::int32_t>::max();
    block->rules[19] = pointAt(100, 100, 30);
    block->rules[19].pointCount = -5;
    send(*block);
    // Entry 20 claims a huge number of points and is still drawn, without reading past its own
    // points. Entry 19, with a negative number, is left out.
    EXPECT_THAT(drawn.keys(), ElementsAre(3, 20));

    // Covers the part before the rules and entries 0 to 2 in full, so entry 3 lies just beyond the
    // delivered data. What the earlier, complete block said about it must not linger.
    send(*block, offsetof(Block, rules) + 3 * sizeof(Rule));
    EXPECT_THAT(drawn, IsEmpty()) << "the fourth entry was not delivered";
    EXPECT_TRUE(data.GetRuleTemperature(3).noData);
}

TEST_F(ThermometricStream, GivesTheTemperaturesOfAnEntryByItsType)
{
    auto block = std::make_unique<Block>();
    block->unit = 1;
    block->rules[0] = pointAt(1, 1, 36.66F);
    block->rules[1] = {.type = Medora::ThermometricRuleType::Region,
                       .minimum = 20.04F,
                       .maximum = 30.06F,
                       .average = 25.0F,
                       .difference = 10.02F};
    block->rules[2] = block->rules[1];
    block->rules[2].type = Medora::ThermometricRuleType::Line;
    block->rules[3].type = Medora::ThermometricRuleType::Point;
    send(*block);

    const auto point = data.GetRuleTemperature(0);
    // Temperatures are rounded to one decimal, so 36.66 becomes 36.7.
    EXPECT_FLOAT_EQ(point.point, 36.7F);
    EXPECT_EQ(point.unit, 1);
    // A point has type 3 here, whereas the query of a manual point rule gives 0.
    EXPECT_EQ(point.ruleType, 3);
    EXPECT_THAT(data.GetRuleTemperature(1).region,
                ElementsAre(FloatEq(30.1F), FloatEq(20.0F), FloatEq(25.0F), FloatEq(10.0F)));
    // A line has the same values as the region except for the difference, which is given as 0
    // although the entry holds 10.02.
    EXPECT_THAT(data.GetRuleTemperature(2).region,
                ElementsAre(FloatEq(30.1F), FloatEq(20.0F), FloatEq(25.0F), FloatEq(0)));
    EXPECT_TRUE(data.GetRuleTemperature(3).noData) << "a point without a temperature";
    EXPECT_TRUE(data.GetRuleTemperature(21).noData);

    // A delivery without any data also drops the temperatures of the block before.
    send(*block, 0);
    EXPECT_TRUE(data.GetRuleTemperature(0).noData);
}

}  // namespace

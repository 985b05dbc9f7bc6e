#include "simulator/Site.h"

#include <gmock/gmock.h>

using namespace Simulator;
using namespace testing;

TEST(SiteFile, ADeviceGetsItsModelsDefaultsAndCanOverrideThem)
{
    const auto site = SiteDescription::fromJson(R"({"devices": [
        {"name": "Stock", "type": 710, "address": "192.0.2.1"},
        {"name": "Custom", "type": 710, "address": "192.0.2.2", "featureWord": 0, "abilities": {"windows": 2},
         "outputs": {"HDMI": 1, "VGA": 2}, "placed": {"HDMI 1": [1, 3]}}]})");

    const DeviceDescription& stock = site.devices.at(0);
    const DeviceDescription& custom = site.devices.at(1);
    EXPECT_EQ(stock.featureWord, NewerWallCommands);
    EXPECT_EQ(custom.featureWord, 0U);
    EXPECT_EQ(custom.abilities.windows, 2U);
    EXPECT_EQ(custom.abilities.scenes, stock.abilities.scenes);
    EXPECT_NE(custom.guid, stock.guid);
    EXPECT_THAT(custom.outputs, ElementsAre(FieldsAre(1, _, "VGA 1", _, Eq(std::nullopt)), _,
                                            FieldsAre(3, _, "HDMI 1", _, Optional(FieldsAre(1, 3)))));
}

TEST(SiteFile, AMistakeIsNamedWithItsPlace)
{
    const auto device = [](const QByteArray& more) {
        return R"({"devices": [{"name": "A", "type": 706, "address": "192.0.2.1", )" + more + "}]}";
    };
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\n\"devices\": [,]}", "line 2: "},
        {"[]", "the site must be an object"},
        {R"({"devices": [{"name": "A", "address": "192.0.2.1"}]})", "devices[0].type must be a whole number"},
        {device(R"("prot": 80)"), "devices[0].prot is not one of name, "},
        {device(R"("port": 70000)"), "devices[0].port must be a whole number from 0 to 65535"},
        {device(R"("placed": {"VGA 1": [0, 0]})"), "devices[0].placed.VGA 1 names no output"},
        {device(R"("windows": [{"at": [0, 0], "cameras": ["X"]}])"),
         "devices[0].windows[0].cameras[0] names no camera"},
        {device(R"("cameras": [{"name": "X"}, {"name": "X"}])"),
         "devices[0].cameras[1].name is the name of an earlier"},
        {device(R"("cameras": [{"name": "X", "recordings": [{"begin": "25:00", "minutes": 1}]}])"),
         "devices[0].cameras[0].recordings[0].begin must be a time"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { SiteDescription::fromJson(json); }, ThrowsMessage<SiteFileError>(StartsWith(message)));
    EXPECT_THAT([] { SiteDescription::fromFile("missing.json"); },
                ThrowsMessage<SiteFileError>(StartsWith("missing.json: ")));
}

TEST(SiteFile, TheExampleStartsWithAWallInUse)
{
    const Site site(SiteDescription::fromFile(ExampleSitePath));

    const DeviceState wall = site.state("Main Wall");
    EXPECT_EQ(wall.positions.size(), 9U);
    EXPECT_THAT(wall.windows.at(1).rect, FieldsAre(0, 0, 3840, 3840, 0));
    EXPECT_EQ(wall.windows.at(3).display.subWindowCount, 4);
    EXPECT_TRUE(wall.channels.at({3, 4}).decoding);
    EXPECT_EQ(wall.scenes.at(wall.currentScene).layout->windows.size(), wall.windows.size());
}

/*
 * Checks how a site's JSON becomes a SiteDescription and how a Site built from one reports its
 * devices. Inline JSON covers defaults against overrides, a table of faulty inputs covers the
 * error messages, and the example file is loaded and started as a whole. Device state is asked for
 * by the name given in the JSON.
 */
#include "simulator/Site.h"

#include <gmock/gmock.h>

using namespace Simulator;
using namespace testing;

TEST(SiteFile, ADeviceGetsItsModelsDefaultsAndCanOverrideThem)
{
    const auto site = SiteDescription::fromJson(R"({"devices": [
        {"name": "Stock", "type": 710, "address": "192.0.2.1"},
        {"name": "Custom", "type": 710, "address": "192.0.2.2", "featureWord": 0, "monitorSize": [3840, 2160],
         "abilities": {"windows": 2, "virtualLed": {"moveSpeeds": ["speed2"], "maxTextLength": 64}},
         "outputs": {"HDMI": 1, "VGA": 2}, "placed": {"HDMI 1": [1, 3], "VGA 1": [10, 12]}},
        {"name": "Recorder", "type": 2, "address": "192.0.2.3", "recordedStream": {"headBytes": 64},
         "cameras": [{"name": "Plain"}, {"name": "Wide", "pictureSize": [1920, 1080], "frameRate": 25}]}]})");

    const DeviceDescription& stock = site.devices.at(0);
    const DeviceDescription& custom = site.devices.at(1);
    EXPECT_EQ(stock.featureWord, NewerWallCommands);
    // Zero is a stated value here and must not be mistaken for an absent key, which would bring
    // back the model's default.
    EXPECT_EQ(custom.featureWord, 0U);
    EXPECT_EQ(custom.abilities.windows, 2U);
    // Abilities merge key by key: naming windows leaves scenes at the model's default.
    EXPECT_EQ(custom.abilities.scenes, stock.abilities.scenes);
    // Neither device states a guid, yet the two must differ.
    EXPECT_NE(custom.guid, stock.guid);
    // Numbering does not follow the JSON text: HDMI is written first, but VGA 1 is output 1 and
    // HDMI 1 comes after both VGA outputs, as 3.
    EXPECT_THAT(custom.outputs, ElementsAre(FieldsAre(1, _, "VGA 1", _, Optional(FieldsAre(10, 12))), _,
                                            FieldsAre(3, _, "HDMI 1", _, Optional(FieldsAre(1, 3)))));
    EXPECT_THAT(stock.monitorSize, FieldsAre(1920, 1080));
    EXPECT_THAT(custom.monitorSize, FieldsAre(3840, 2160));
    {
        // From the tenth row and column on, a cell lies on a further wall, which begins at the same place whatever the
        // size of its monitors.
        const Site running(site);
        // Positions are looked up by output number and cells are [row, column]. HDMI 1 at [1, 3]
        // starts at x = 3 * 3840 = 11520, y = 1 * 2160. VGA 1 at [10, 12] is row 0, column 2 of
        // the further wall, so only x moves on from WallSpacing, by 7680.
        const auto positions = running.state("Custom").positions;
        EXPECT_THAT(positions.at(3), FieldsAre(3 * 3840, 2160, 3840, 2160, 0));
        EXPECT_THAT(positions.at(1), FieldsAre(WallSpacing + 2 * 3840, WallSpacing, 3840, 2160, 0));
    }

    // An LED that is described reports only what it names.
    EXPECT_EQ(stock.abilities.led.moveDirections->size(), 4U);
    EXPECT_EQ(custom.abilities.led.moveSpeeds, std::vector<std::string>{"speed2"});
    EXPECT_EQ(custom.abilities.led.moveDirections, std::nullopt);
    EXPECT_EQ(custom.abilities.led.maxTextLength, 64U);

    EXPECT_THAT(site.devices.at(2).recordedStream, FieldsAre(64, 0));
    // Cameras are listed under their recorder but collected in the site's own list, in the order
    // written.
    EXPECT_THAT(site.cameras, ElementsAre(Field(&CameraDescription::pictureSize, CameraResolution),
                                          Field(&CameraDescription::pictureSize, QSize(1920, 1080))));
    EXPECT_THAT(site.cameras, ElementsAre(Field(&CameraDescription::frameRate, CameraFrameRate),
                                          Field(&CameraDescription::frameRate, 25U)));
}

TEST(SiteFile, AMistakeIsNamedWithItsPlace)
{
    // The text is spliced in after a comma, so it must be one or more complete members with no
    // trailing comma.
    const auto device = [](const QByteArray& more) {
        return R"({"devices": [{"name": "A", "type": 706, "address": "192.0.2.1", )" + more + "}]}";
    };
    // Each message is only the beginning of the expected one, so a case may stop before the
    // wording that follows.
    const std::pair<QByteArray, const char*> cases[] = {
        {"{\n\"devices\": [,]}", "line 2: "},
        {"[]", "the site must be an object"},
        {R"({"devices": [{"name": "A", "address": "192.0.2.1"}]})", "devices[0].type must be a whole number"},
        {device(R"("prot": 80)"), "devices[0].prot is not one of name, "},
        {device(R"("port": 70000)"), "devices[0].port must be a whole number from 0 to 65535"},
        {device(R"("placed": {"VGA 1": [0, 0]})"), "devices[0].placed.VGA 1 names no output"},
        {device(R"("monitorSize": [1920])"), "devices[0].monitorSize must be [width, height]"},
        {device(R"("abilities": {"virtualLed": {"scroll": []}})"), "devices[0].abilities.virtualLed.scroll is not one"},
        {device(R"("recordedStream": {"headBytes": 0})"), "devices[0].recordedStream.headBytes must be a whole"},
        {device(R"("cameras": [{"name": "X", "frameRate": 0}])"), "devices[0].cameras[0].frameRate must be a whole"},
        {device(R"("windows": [{"at": [0, 0], "cameras": ["X"]}])"),
         "devices[0].windows[0].cameras[0] names no camera"},
        {device(R"("cameras": [{"name": "X"}, {"name": "X"}])"),
         "devices[0].cameras[1].name is the name of an earlier"},
        {device(R"("cameras": [{"name": "X", "recordings": [{"begin": "25:00", "minutes": 1}]}])"),
         "devices[0].cameras[0].recordings[0].begin must be a time"},
    };
    // The lambda delays parsing until the matcher calls it; a case that parses without throwing
    // fails as well.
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
    EXPECT_THAT(wall.windows.at(1).rect, FieldsAre(0, 0, 3840, 2160, 0));
    EXPECT_EQ(wall.windows.at(3).display.subWindowCount, 4);
    EXPECT_TRUE(wall.channels.at({3, 4}).decoding);
    // Only the number of windows is compared, not their places or contents.
    EXPECT_EQ(wall.scenes.at(wall.currentScene).layout->windows.size(), wall.windows.size());
}

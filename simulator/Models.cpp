/*
 * Turns the type number of a device into a full description with outputs, signal inputs and
 * abilities. describeDevice finds the type in a table through modelOf, has describeOutputs number
 * the outputs, and adds a GUID made from address and port alone. The table is constant, and
 * callers get copies of what it holds, so a description can be changed without touching other
 * devices.
 */
#include "simulator/Models.h"

#include <QUuid>

namespace Simulator {
namespace {

using enum OutputType;

// What the devices of some types have in common. A table entry names only what differs from these
// defaults, so an entry without a category is a decoder, and one without signal inputs has none.
struct Model {
    std::vector<int> types;
    Category category = Category::Decoder;
    std::uint32_t featureWord = 0;
    OutputCounts outputs;
    std::uint32_t signalInputs = 0;
    Abilities abilities;
};

// These lists have to stand above Models, which copies them: objects in one source file are
// initialised from top to bottom, and further down they would still be empty.
const std::vector<std::uint32_t> Undivided{1};
const std::vector<std::uint32_t> AllDivisions{1, 4, 6, 8, 9, 12, 16, 25, 36};
const std::vector<std::uint32_t> CommonProtocols{0, 1, 2};

// A type should stand in one entry only, because modelOf takes the first that lists it. The order
// of the outputs within an entry has no effect, since they are kept in a map.
const std::vector<Model> Models{
    {.types = {27},
     .outputs = {{VGA, 2}, {BNC, 8}, {HDMI, 2}, {DVI, 1}},
     .abilities = {.decodeChannels = 16, .cycling = true}},
    {.types = {28, 29},
     .outputs = {{VGA, 1}, {BNC, 1}},
     .abilities = {.decodeChannels = 4, .divisions = {1, 4, 9}, .outputSettings = true, .cycling = true}},
    {.types = {701, 703, 704, 708},
     .outputs = {{HDMI, 8}},
     .abilities = {.decodeChannels = 16,
                   .joinedScreens = 2,
                   .protocols = CommonProtocols,
                   .outputSettings = true,
                   .cycling = true,
                   .resolveServerDecoding = true,
                   .zeroChannelDecoding = true}},
    {.types = {201},
     .outputs = {{VGA, 2}, {BNC, 4}, {HDMI, 2}},
     .abilities = {.decodeChannels = 24, .cards = true, .cycling = true}},
    {.types = {706},
     .outputs = {{HDMI, 8}},
     .abilities = {.windows = 8,
                   .scenes = 8,
                   .pictures = 4,
                   .baseMapWindows = 2,
                   .virtualLeds = 1,
                   .divisions = Undivided,
                   .protocols = CommonProtocols,
                   .outputSettings = true,
                   .cycling = true,
                   .zeroChannelDecoding = true}},
    {.types = {710},
     .featureWord = NewerWallCommands,
     .outputs = {{HDMI, 16}},
     .signalInputs = 2,
     .abilities = {.windows = 128,
                   .scenes = 8,
                   .pictures = 4,
                   .baseMapWindows = 2,
                   .logos = 4,
                   .divisions = AllDivisions,
                   .protocols = CommonProtocols,
                   .outputSettings = true,
                   .cycling = true,
                   .playback = true,
                   .pictureView = true,
                   .streamIdDecoding = true,
                   .resolveServerDecoding = true,
                   .zeroChannelDecoding = true}},
    {.types = {2213, 2232, 2237},
     .category = Category::Encoder,
     .outputs = {{HDMI, 4}},
     .signalInputs = 1,
     .abilities = {.windows = 16, .divisions = Undivided, .protocols = CommonProtocols, .outputSettings = true}},
    {.types = {100, 353, 400, 408},
     .category = Category::Matrix,
     .outputs = {{HDMI, 4}, {DVI, 4}},
     .signalInputs = 2,
     .abilities = {.windows = 32,
                   .scenes = 8,
                   .pictures = 4,
                   .baseMapWindows = 4,
                   .protocols = CommonProtocols,
                   .outputSettings = true,
                   .cycling = true,
                   .zoom = true,
                   .tessin = true}},
    {.types = {501},
     .category = Category::ScreenController,
     .outputs = {{DVI, 4}},
     .signalInputs = 2,
     .abilities = {.windows = 16,
                   .scenes = 8,
                   .plans = 16,
                   .pictures = 4,
                   .baseMapWindows = 1,
                   .virtualLeds = 1,
                   .divisions = Undivided,
                   .protocols = CommonProtocols,
                   .outputSettings = true}},
};

Model modelOf(int type)
{
    for (const Model& model : Models) {
        if (std::ranges::count(model.types, type) > 0)
            return model;
    }
    // A type that no entry lists is not an error. It becomes an encoder without outputs, signal
    // inputs or feature bits, and the category has to be given here because the default is a
    // decoder.
    return {.category = Category::Encoder};
}

std::string guidOf(const std::string& address, std::uint16_t port)
{
    // A version 5 UUID is a hash of its input, so the same address and port give the same GUID in
    // every run. Id128 leaves out braces and dashes, which makes 32 hexadecimal digits.
    const QByteArray location = QByteArray::fromStdString(address + ':' + std::to_string(port));
    return QUuid::createUuidV5(QUuid(), location).toString(QUuid::Id128).toUpper().toStdString();
}

}  // namespace

std::string outputTypeName(OutputType type)
{
    // The position in this list is the numeric value of the OutputType, not its place in
    // OutputTypes, which sets the numbering. A value beyond the list makes at throw
    // std::out_of_range.
    constexpr std::array Names{"BNC", "VGA", "HDMI", "DVI", "SDI", "YPbPr"};
    return Names.at(static_cast<std::size_t>(type));
}

std::vector<OutputDescription> describeOutputs(const OutputCounts& counts)
{
    std::vector<OutputDescription> outputs;
    std::uint32_t number = 0;
    // Walks OutputTypes and not the map, whose own order is that of the enum values. The number
    // runs on across the types while the index starts again at 1: with 2 VGA, 8 BNC, 2 HDMI and 1
    // DVI, "HDMI 1" is output 11 and "DVI 1" is output 13.
    for (const OutputType type : OutputTypes) {
        // A type that is not in the map counts as 0 and uses up no number.
        const std::uint32_t count = counts.contains(type) ? counts.at(type) : 0;
        for (std::uint32_t index = 1; index <= count; ++index)
            outputs.push_back({++number, type, outputTypeName(type) + ' ' + std::to_string(index)});
    }
    return outputs;
}

// Two descriptions with the same address and port share their GUID, whatever their names and types
// are. Network::add relies on this to turn down a second device at the same place.
DeviceDescription describeDevice(int type, const std::string& name, const std::string& address, std::uint16_t port)
{
    const Model model = modelOf(type);
    DeviceDescription device{.guid = guidOf(address, port),
                             .name = name,
                             .type = type,
                             .category = model.category,
                             .featureWord = model.featureWord,
                             .address = address,
                             .port = port,
                             .access = {.address = address, .port = port},
                             .outputs = describeOutputs(model.outputs),
                             .abilities = model.abilities};
    for (std::uint32_t number = 1; number <= model.signalInputs; ++number)
        device.signalInputs.push_back({number, "Input " + std::to_string(number)});
    return device;
}

}  // namespace Simulator

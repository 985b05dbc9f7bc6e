/*
 * Builds a device's reports of its abilities from its description: three as binary structures, two
 * as XML text. Each public function first refuses with NotSupported where the device lacks the
 * feature, then fills a fresh value, so the device stays unchanged. The decoder report, the card
 * report and the wall XML number the outputs through outputsOf and take their resolutions from one
 * table, so they agree with one another. Hostilities reach only the wall XML, and there only the
 * elements that give a range.
 */
#include "simulator/device/AbilityReports.h"

#include "Fundal/StringUtil.h"
#include "simulator/Models.h"
#include "simulator/device/Pictures.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>
#include <ranges>

namespace Simulator::AbilityReports {
namespace {

// Keyed by the code that goes into the binary tables, with the name for the XML beside it. The map
// sorts by code, so both forms list the resolutions in the same order.
const std::map<std::uint32_t, QString> Resolutions{{ResolutionCode(1024, 768, 60), "XGA(1024*768)60HZ"},
                                                   {ResolutionCode(1280, 720, 60), "720P(1280*720)60HZ"},
                                                   {ResolutionCode(1280, 1024, 60), "SXGA(1280*1024)60HZ"},
                                                   {ResolutionCode(1920, 1080, 50), "1080P(1920*1080)50HZ"},
                                                   {ResolutionCode(1920, 1080, 60), "1080P(1920*1080)60HZ"}};

// Keeps the low eight bits only: 300 would be reported as 44.
std::uint8_t byte(std::size_t value)
{
    return static_cast<std::uint8_t>(value);
}

/// Fills a table of a block with as many of the values as it holds.
template <class Entry, std::size_t Size>
void fill(std::array<Entry, Size>& table, const auto& values)
{
    // Entries past the last value keep what they held, so callers pass the table of a fresh
    // structure. Values beyond the size of the table are dropped.
    auto entry = table.begin();
    for (const auto value : values | std::views::take(Size))
        *entry++ = static_cast<Entry>(value);
}

/// Where a device has no output of a type, `first` is the number that one would have had.
OutputAbility outputsOf(const Device& device, OutputType type)
{
    const auto countOf = [&](OutputType each) {
        return std::ranges::count(device.description.outputs, each, &OutputDescription::type);
    };
    // Outputs are numbered through the types in the order of OutputTypes. With two outputs of
    // earlier types and three of this one, first is 1 + 2 = 3 and the numbers run from 3 to 5.
    OutputAbility ability{.count = byte(countOf(type)), .first = 1};
    // The loop has no end check, so the type must be one that OutputTypes lists.
    for (auto earlier = OutputTypes.begin(); *earlier != type; ++earlier)
        ability.first += byte(countOf(*earlier));
    // BNC outputs, and types that the device lacks, report no resolutions.
    if (ability.count > 0 && type != OutputType::BNC)
        fill(ability.resolutions, Resolutions | std::views::keys);
    return ability;
}

// Ties an output type to the kind that its card reports, and to the index in the card's interfaces
// that is set to 1.
struct CardModel {
    OutputType type;
    std::uint8_t kind;
    std::size_t interfaceFlag;
};

constexpr std::array<CardModel, 4> CardModels{
    {{OutputType::VGA, 1, 2}, {OutputType::BNC, 0, 0}, {OutputType::HDMI, 2, 3}, {OutputType::DVI, 2, 1}}};

// Writes one document and is then used up, because the text gathers in a member. It keeps
// references, so the device and the hostilities must outlive it.
class WallXmlWriter {
public:
    WallXmlWriter(const Device& device, const std::set<Hostility>& hostilities)
        : m_device(device)
        , m_hostilities(hostilities)
    {
    }

    QByteArray write()
    {
        // QXmlStreamWriter takes attributes only until the element gets its first child. The
        // flags, numbers and lists of WallAbility therefore come before the first slotRange, which
        // writes child elements.
        const Abilities& abilities = m_device.abilities();
        m_xml.writeStartElement("WallAbility");
        flag("cycling", abilities.cycling);
        flag("playback", abilities.playback);
        flag("tessin", abilities.tessin);
        flag("zoom", abilities.zoom);
        flag("matrixBaseMap", m_device.is(Category::Matrix) && abilities.baseMapWindows > 0);
        number("pictureView", abilities.pictureView);
        // A device with output settings but no wall gets this report too, without these three
        // attributes.
        if (m_device.hasWall()) {
            number("unitWidth", m_device.description.monitorSize.width);
            number("unitHeight", m_device.description.monitorSize.height);
            numbers("divisions", abilities.divisions);
        }
        slotRange("windows", abilities.windows);
        slotRange("scenes", abilities.scenes);
        slotRange("plans", abilities.plans);
        slotRange("pictures", abilities.pictures);
        slotRange("baseMapWindows", abilities.baseMapWindows);
        for (const OutputType type : OutputTypes)
            writeOutputs(type);
        writeLogo();
        writeLed();
        m_xml.writeEndElement();
        return m_text;
    }

private:
    void writeOutputs(OutputType type)
    {
        const OutputAbility outputs = outputsOf(m_device, type);
        if (outputs.count == 0)
            return;
        m_xml.writeStartElement("outputs");
        m_xml.writeAttribute("type", QString::fromStdString(outputTypeName(type)).toLower());
        // The end of the sequence is exclusive: first 3 and count 2 give "3,4".
        numbers("numbers", std::views::iota(int{outputs.first}, outputs.first + outputs.count));
        for (const auto& [code, name] : Resolutions) {
            m_xml.writeEmptyElement("resolution");
            number("code", code);
            m_xml.writeAttribute("name", name);
        }
        m_xml.writeStartElement("picture");
        for (const char* value : {"brightness", "contrast", "sharpness", "saturation", "hue"})
            range(value, 0, 100);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void writeLogo()
    {
        constexpr std::uint32_t MinSide = 32;
        constexpr std::uint32_t MaxWidth = 256;
        constexpr std::uint32_t MaxHeight = 128;
        if (m_device.abilities().logos == 0)
            return;
        m_xml.writeStartElement("logo");
        // These two attributes do not pass through range, so they stay at 256 and 128 even when a
        // hostility distorts the width and height elements below.
        number("maxWidth", MaxWidth);
        number("maxHeight", MaxHeight);
        flag("flash", true);
        flag("translucent", true);
        slotRange("numbers", m_device.abilities().logos);
        slotRange("bytes", Pictures::MaxLogoBytes);
        range("width", MinSide, MaxWidth);
        range("height", MinSide, MaxHeight);
        m_xml.writeEndElement();
    }

    void writeLed()
    {
        if (m_device.abilities().virtualLeds == 0)
            return;
        const LedAbilities& led = m_device.abilities().led;
        m_xml.writeEmptyElement("virtualLED");
        names("displayModes", led.displayModes);
        names("moveModes", led.moveModes);
        names("moveDirections", led.moveDirections);
        names("moveSpeeds", led.moveSpeeds);
        names("fontSizes", led.fontSizes);
        if (led.maxTextLength)
            number("maxTextLength", *led.maxTextLength);
    }

    // The conversion to a number writes true as 1 and false as 0.
    void flag(const char* name, bool value) { number(name, value); }
    void number(const char* name, std::uint32_t value) { m_xml.writeAttribute(name, QString::number(value)); }

    void numbers(const char* name, const auto& values)
    {
        list(name, values, [](auto value) { return QString::number(value); });
    }

    void names(const char* name, const OptionNames& options)
    {
        // Options that are not set leave the attribute out, while a list that is set but empty
        // writes an empty attribute.
        if (options)
            list(name, *options, &QString::fromStdString);
    }

    void list(const char* name, const auto& values, const auto& text)
    {
        QStringList texts;
        for (const auto& value : values)
            texts << text(value);
        m_xml.writeAttribute(name, texts.join(','));
    }

    void slotRange(const char* name, std::uint32_t count)
    {
        // Slots count from 1, so a count of 5 becomes 1 to 5. A count of zero writes no element,
        // whatever the hostilities.
        if (count > 0)
            range(name, 1, count);
    }

    void range(const char* name, std::uint32_t first, std::uint32_t last)
    {
        // The order matters when both hostilities are on: 1 to 5 becomes 1 to 4294967295, and then
        // 4294967295 to 1. Swapping first would end with 5 to 4294967295, which is not reversed.
        if (m_hostilities.contains(Hostility::HugeCounts))
            last = std::numeric_limits<std::uint32_t>::max();
        if (m_hostilities.contains(Hostility::ReversedRanges))
            std::swap(first, last);
        m_xml.writeEmptyElement(name);
        number("first", first);
        number("last", last);
    }

    const Device& m_device;
    const std::set<Hostility>& m_hostilities;
    // The writer below is given the address of this text. Members are initialised in the order of
    // their declaration, so the text has to stay above the writer.
    QByteArray m_text;
    QXmlStreamWriter m_xml{&m_text};
};

}  // namespace

DecoderDevAbility decoder(const Device& device)
{
    const Abilities& abilities = device.abilities();
    // A device with cards answers through cardServer instead, so no device gives both reports.
    require(!device.description.outputs.empty() && !abilities.cards, Errors::NotSupported);
    DecoderDevAbility ability{.size = sizeof(ability),
                              .channelCount = byte(abilities.decodeChannels),
                              .firstChannel = 1,
                              .vga = outputsOf(device, OutputType::VGA),
                              .bnc = outputsOf(device, OutputType::BNC),
                              .hdmi = outputsOf(device, OutputType::HDMI),
                              .dvi = outputsOf(device, OutputType::DVI),
                              .bigScreenCount = byte(abilities.joinedScreens),
                              .firstBigScreen = 1};
    auto mode = ability.windowModes.begin();
    // outputIndex counts within the output's own type: output 4 of a type that starts at 3 gets 4
    // - 3 + 1 = 2. Outputs beyond the size of windowModes are left out.
    for (const OutputDescription& output : device.description.outputs | std::views::take(ability.windowModes.size())) {
        *mode = {.outputType = output.type,
                 .outputIndex = byte(output.number - outputsOf(device, output.type).first + 1)};
        // The assignment above replaces the whole entry, so the window counts have to be filled
        // after it. Only then does mode move on.
        fill(mode++->windowCounts, abilities.divisions);
    }
    return ability;
}

CardServerAbility cardServer(const Device& device)
{
    require(device.abilities().cards, Errors::NotSupported);
    CardServerAbility ability{.size = sizeof(ability), .base = 1};
    // One card stands for all outputs of a type. Types without outputs are skipped and leave no
    // gap, because cardCount is also the next free index.
    for (const CardModel& model : CardModels) {
        const OutputAbility outputs = outputsOf(device, model.type);
        if (outputs.count == 0)
            continue;
        CardAbility& card = ability.cards[ability.cardCount++];
        // firstOutput counts from zero: a type whose first output is number 3 gets 3 - 1 = 2.
        card = {.kind = model.kind, .outputCount = outputs.count, .firstOutput = byte(outputs.first - ability.base)};
        card.vgaResolutions = card.hdmiResolutions = card.dviResolutions = outputs.resolutions;
        card.interfaces[model.interfaceFlag] = 1;
        for (CardOutputAbility& output : card.outputs | std::views::take(outputs.count))
            fill(output.windowCounts, device.abilities().divisions);
    }
    // The cards share the channels evenly.
    for (std::size_t index = 0; index < ability.cardCount; ++index) {
        // The number of cards is known only after the first loop, so the channels need a second
        // one. With 16 channels and 3 cards, each card gets 5, starting at 0, 5 and 10, and one
        // channel belongs to no card. Without cards the body does not run, so nothing is divided
        // by zero.
        CardAbility& card = ability.cards[index];
        card.channelCount = byte(device.abilities().decodeChannels / ability.cardCount);
        card.firstChannel = byte(index * card.channelCount);
    }
    return ability;
}

ProtocolList protocols(const Device& device)
{
    require(!device.abilities().protocols.empty(), Errors::NotSupported);
    ProtocolList list{.size = sizeof(list)};
    // Protocols that do not fit are dropped, which keeps count within entries. Type 7 is described
    // as "Protocol 7".
    for (const std::uint32_t type : device.abilities().protocols | std::views::take(list.entries.size())) {
        ProtocolEntry& entry = list.entries[list.count++];
        entry.type = type;
        Fundal::StringUtil::SetFieldText(entry.description, "Protocol " + std::to_string(type));
    }
    return list;
}

QByteArray wallXml(const Device& device, const std::set<Hostility>& hostilities)
{
    require(device.hasWall() || device.abilities().outputSettings, Errors::NotSupported);
    return WallXmlWriter(device, hostilities).write();
}

QByteArray decoderXml(const Device& device)
{
    require(!device.description.outputs.empty(), Errors::NotSupported);
    const Abilities& abilities = device.abilities();
    // Each arg call fills the lowest marker that is left, so the calls must keep the order of %1
    // to %4. The last value is a bool and is written as 1 or 0.
    return QStringLiteral(R"(<DecoderAbility streamID="%1" resolveServer="%2" zeroChannel="%3" signalInputs="%4"/>)")
        .arg(abilities.streamIdDecoding)
        .arg(abilities.resolveServerDecoding)
        .arg(abilities.zeroChannelDecoding)
        .arg(!device.description.signalInputs.empty())
        .toUtf8();
}

}  // namespace Simulator::AbilityReports

#include "Tarvex/WallAbility.h"

#include "Tarvex/AbilityXml.h"

#include <QStringList>

namespace Tarvex {
namespace {

std::vector<QDomElement> Children(const QDomElement& parent, const char* name)
{
    std::vector<QDomElement> children;
    for (auto child = parent.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name))
        children.push_back(child);
    return children;
}

std::optional<std::uint32_t> ReadNumber(const QDomElement& element, const char* name)
{
    bool ok = false;
    const std::uint32_t number = element.attribute(name).toUInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> ReadList(const QDomElement& element, const char* name)
{
    if (!element.hasAttribute(name))
        return std::nullopt;
    std::vector<T> list;
    for (const QString& item : element.attribute(name).split(',', Qt::SkipEmptyParts)) {
        if constexpr (std::is_same_v<T, std::string>)
            list.push_back(item.toStdString());
        else
            list.push_back(item.toUInt());
    }
    return list;
}

/// A range or a size, which needs both of its numbers.
template <class Pair>
std::optional<Pair> ReadPair(const QDomElement& element, const char* firstName, const char* secondName)
{
    const auto first = ReadNumber(element, firstName);
    const auto second = ReadNumber(element, secondName);
    return first && second ? std::optional(Pair{*first, *second}) : std::nullopt;
}

std::optional<Range> ReadRange(const QDomElement& parent, const char* name)
{
    return ReadPair<Range>(parent.firstChildElement(name), "first", "last");
}

OutputTypeAbility ReadOutputType(const QDomElement& outputs)
{
    OutputTypeAbility type{.name = outputs.attribute("type").toStdString()};
    type.outputNos = ReadList<std::uint32_t>(outputs, "numbers").value_or(type.outputNos);
    for (const QDomElement& resolution : Children(outputs, "resolution"))
        type.resolutions.push_back({resolution.attribute("code").toUInt(), resolution.attribute("name").toStdString()});
    if (const QDomElement picture = outputs.firstChildElement("picture"); !picture.isNull()) {
        type.picture = {ReadRange(picture, "brightness"), ReadRange(picture, "contrast"),
                        ReadRange(picture, "sharpness"), ReadRange(picture, "saturation"), ReadRange(picture, "hue")};
    }
    return type;
}

std::optional<std::vector<OutputTypeAbility>> ReadOutputTypes(const QDomElement& root)
{
    std::vector<OutputTypeAbility> types;
    for (const QDomElement& outputs : Children(root, "outputs"))
        types.push_back(ReadOutputType(outputs));
    return types.empty() ? std::nullopt : std::optional(types);
}

std::optional<LogoAbility> ReadLogo(const QDomElement& logo)
{
    if (logo.isNull())
        return std::nullopt;
    return LogoAbility{.logoNos = ReadRange(logo, "numbers"),
                       .areas = ReadRange(logo, "bytes"),
                       .sizes = {ReadRange(logo, "width"), ReadRange(logo, "height")},
                       .limits = {ReadNumber(logo, "maxWidth"), ReadNumber(logo, "maxHeight"), ReadFlag(logo, "flash"),
                                  ReadFlag(logo, "translucent")}};
}

VirtualLEDAbility ReadVirtualLED(const QDomElement& led)
{
    return {.displayModes = ReadList<std::string>(led, "displayModes"),
            .moveModes = ReadList<std::string>(led, "moveModes"),
            .moveDirections = ReadList<std::string>(led, "moveDirections"),
            .moveSpeeds = ReadList<std::string>(led, "moveSpeeds"),
            .fontSizes = ReadList<std::string>(led, "fontSizes"),
            .maxTextLength = ReadNumber(led, "maxTextLength")};
}

ExtraWallAbility ReadExtra(const QDomElement& extra)
{
    ExtraWallAbility ability{.value = ReadNumber(extra, "value"),
                             .byte = static_cast<std::uint8_t>(extra.attribute("byte").toUInt()),
                             .flagA = ReadFlag(extra, "flagA"),
                             .flagB = ReadFlag(extra, "flagB")};
    if (const QDomElement ranges = extra.firstChildElement("ranges"); !ranges.isNull())
        ability.ranges = {ReadRange(ranges, "first"), ReadRange(ranges, "second"), ranges.attribute("value").toUInt()};
    return ability;
}

}  // namespace

std::optional<WallAbility> WallAbility::GetWallAbility(std::int32_t loginID, WallAbilityKind kind)
{
    const auto document = FetchAbility(loginID, Ortelink::AbilityType::WallXml, Ortelink::BytesOf(kind));
    if (!document)
        return std::nullopt;
    const QDomElement root = document->documentElement();
    return WallAbility{.loaded = true,
                       .roamWndNos = ReadRange(root, "windows"),
                       .wndCounts = ReadList<std::uint32_t>(root, "divisions"),
                       .unitScreenSize = ReadPair<ScreenSize>(root, "unitWidth", "unitHeight"),
                       .outputTypes = ReadOutputTypes(root),
                       .sceneNos = ReadRange(root, "scenes"),
                       .alternativeSceneNos = ReadRange(root, "alternativeScenes"),
                       .planNos = ReadRange(root, "plans").value_or(Range{}),
                       .baseMapPicNos = ReadRange(root, "pictures"),
                       .baseMapWndNos = ReadRange(root, "baseMapWindows"),
                       .matrixBaseMap = ReadFlag(root, "matrixBaseMap"),
                       .logo = ReadLogo(root.firstChildElement("logo")),
                       .virtualLED = ReadVirtualLED(root.firstChildElement("virtualLED")),
                       .loopDecode = ReadFlag(root, "cycling"),
                       .playback = ReadFlag(root, "playback"),
                       .tessin = ReadFlag(root, "tessin"),
                       .eZoom = ReadFlag(root, "zoom"),
                       .pictureView = ReadNumber(root, "pictureView").value_or(0),
                       .extra = ReadExtra(root.firstChildElement("extra"))};
}

}  // namespace Tarvex

#include "Vorlane/Logical/Resource/BaseResource.h"

#include "Fundal/StringUtil.h"
#include "Ortelink/Sdk.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/DeviceTypes.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <ranges>

namespace Vorlane {

namespace {

using Tarvex::WallAbility;
using Tarvex::WallAbilityKind;
using zelvokorr::NoLoginID;

/// No device has more picture, logo or base-map slots, whatever it claims. An upload names its slot in one byte.
constexpr std::uint32_t MaxSlots = 255;
constexpr std::uint32_t DefaultUnitScreenSide = 1920;

std::optional<std::uint32_t> CountOf(const std::optional<Tarvex::Range>& range)
{
    return range ? std::optional(range->Count()) : std::nullopt;
}

std::uint32_t SlotCountOf(const std::optional<Tarvex::Range>& range)
{
    return std::min(CountOf(range).value_or(0), MaxSlots);
}

/// Reads the slots from 1 to the end of the range, and leaves out those that the device does not give.
template <class SlotBlock>
std::vector<ResItemInfo> ReadSlots(std::int32_t loginID, Ortelink::Command command, std::optional<Tarvex::Range> range)
{
    if (SlotCountOf(range) == 0)
        return {};

    std::vector<ResItemInfo> items;
    for (std::uint32_t no = 1; no <= std::min(range->last, MaxSlots); ++no) {
        if (SlotBlock slot; Ortelink::NET_DVR_GetDVRConfig(loginID, command, no, Ortelink::WritableBytesOf(slot)))
            items.push_back({no, slot.used != 0, Fundal::StringUtil::FieldText(slot.name)});
    }
    return items;
}

bool Describes(const Tarvex::OutputTypeAbility& entry, OutputType type)
{
    constexpr std::array Names{"bnc", "vga", "hdmi", "dvi", "sdi", "ypbpr"};
    const auto index = static_cast<std::size_t>(type);
    const QByteArray name = index < Names.size() ? Names[index] : "";
    return entry.name == name.toStdString() || entry.name == name.toUpper().toStdString();
}

/// SDI is the last connector type for which the host and the wall ability list outputs.
bool IsListedType(OutputType type)
{
    return type >= OutputType::BNC && type <= OutputType::SDI;
}

bool IsOdd(std::uint32_t output)
{
    return output % 2 != 0;
}

}  // namespace

CBaseResource::CBaseResource(DevCategoryAndID key, int devType)
    : m_key(std::move(key))
    , m_devType(devType)
{
}

CBaseResource::~CBaseResource() = default;

bool CBaseResource::LoadAbility()
{
    const std::int32_t loginID = GetLoginID();
    if (loginID == NoLoginID)
        return false;

    const bool deviceLoaded = LoadDeviceAbility(loginID);
    const bool wallsLoaded = LoadWallAbilities(loginID);
    const auto decoder = Tarvex::DecoderAbility::GetDecoderAbility(loginID);
    m_decoder = decoder.value_or(m_decoder);
    LoadProtocols(loginID);
    SyncDisplayCfg();
    LoadPicturesAndLogos(loginID);
    return deviceLoaded && wallsLoaded && decoder;
}

bool CBaseResource::RefreshAbility()
{
    const std::int32_t loginID = GetLoginID();
    if (loginID == NoLoginID || !LoadWallAbilities(loginID))
        return false;

    LoadPicturesAndLogos(loginID);
    return true;
}

std::int32_t CBaseResource::GetLoginID() const
{
    const auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto info = manager ? manager->GetDeviceInfo(m_key.id) : std::nullopt;
    return info ? info->loginID : NoLoginID;
}

bool CBaseResource::IsVideoWallCmdSupported() const
{
    if (m_key.category != DeviceCategory::Decoder)
        return IsEncodeDevCategory(m_key.category) || IsScreenControllerDevCategory(m_key.category);

    auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto device = manager ? manager->HoldDevice(m_key.id) : nullptr;
    return device && (device->GetFeatureWord() & zelvokorr::Device::WallCommandsFeature) != 0;
}

std::vector<OutputType> CBaseResource::GetOutputTypesOfChannel(const std::string& outputGUID) const
{
    const auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(m_key.category, outputGUID);
    if (!output || !IsListedType(output->GetOutputType()))
        return {};
    return {output->GetOutputType()};
}

CBaseResource::Numbers CBaseResource::GetWndModesOfOutput(std::uint32_t output, OutputType type) const
{
    return m_outputs.GetWndModes(output, type);
}

CBaseResource::Numbers CBaseResource::GetResolutionsByOutputType(std::uint32_t, OutputType type) const
{
    return m_outputs.GetResolutions(type);
}

std::optional<std::map<std::uint32_t, std::string>> CBaseResource::GetResolutionNames(OutputType type,
                                                                                      std::uint32_t output) const
{
    if (!m_wall.outputTypes)
        return std::nullopt;

    std::map<std::uint32_t, std::string> names;
    const WallAbility& wall = m_secondaryWall.loaded && IsOdd(output) ? m_secondaryWall : m_wall;
    if (!wall.outputTypes)
        return names;

    for (const Tarvex::OutputTypeAbility& entry : *wall.outputTypes) {
        if (!Describes(entry, type))
            continue;
        for (const Tarvex::Resolution& resolution : entry.resolutions)
            names[resolution.code] = resolution.name;
    }
    return names;
}

CBaseResource::Numbers CBaseResource::GetOutputNosByType(OutputType type) const
{
    if (!m_wall.outputTypes || !IsListedType(type))
        return {};

    const auto entry = std::ranges::find_if(*m_wall.outputTypes, [&](const auto& e) { return Describes(e, type); });
    return entry != m_wall.outputTypes->end() ? entry->outputNos : Numbers{};
}

WallAbility CBaseResource::GetWallAbility(std::uint32_t output) const
{
    return IsOdd(output) ? m_wall : m_secondaryWall;
}

std::optional<Tarvex::ScreenSize> CBaseResource::GetUnitScreenSize() const
{
    if (!m_wall.unitScreenSize)
        return std::nullopt;

    const auto side = [](std::uint32_t reported) { return reported != 0 ? reported : DefaultUnitScreenSide; };
    return Tarvex::ScreenSize{side(m_wall.unitScreenSize->width), side(m_wall.unitScreenSize->height)};
}

std::optional<std::uint32_t> CBaseResource::GetWallWndCount() const
{
    return CountOf(m_wall.roamWndNos);
}

std::optional<std::uint32_t> CBaseResource::GetSceneCount() const
{
    return CountOf(m_wall.sceneNos ? m_wall.sceneNos : m_wall.alternativeSceneNos);
}

std::uint32_t CBaseResource::GetBaseMapPicCount() const
{
    return SlotCountOf(m_wall.baseMapPicNos);
}

std::uint32_t CBaseResource::GetBaseMapWndCount() const
{
    return SlotCountOf(m_wall.baseMapWndNos);
}

std::uint32_t CBaseResource::GetLogoCount() const
{
    return SlotCountOf(GetLogoAbility().logoNos);
}

std::uint32_t CBaseResource::GetLogoAreaCount() const
{
    return CountOf(GetLogoAbility().areas).value_or(0);
}

bool CBaseResource::LoadDeviceAbility(std::int32_t loginID)
{
    Ortelink::DecoderDevAbility block;
    if (!NET_DVR_GetDeviceAbility(loginID, Ortelink::AbilityType::Decoder, {}, WritableBytesOf(block)))
        return false;

    m_outputs = COutputAbility(block);
    InitDecodeChans(block.firstChannel, block.channelCount);
    return true;
}

bool CBaseResource::LoadWallAbilities(std::int32_t loginID)
{
    const auto load = [loginID](WallAbility& wall, WallAbilityKind kind) {
        const auto reported = WallAbility::GetWallAbility(loginID, kind);
        wall = reported.value_or(wall);
        return reported.has_value();
    };
    if (IsEncodeDevCategory(m_key.category))
        return load(m_secondaryWall, WallAbilityKind::Secondary) && load(m_wall, WallAbilityKind::Primary);
    return load(m_wall, WallAbilityKind::Whole);
}

void CBaseResource::LoadProtocols(std::int32_t loginID)
{
    Ortelink::ProtocolList list;
    if (!NET_DVR_GetIPCProtoList(loginID, list))
        return;
    for (const Ortelink::ProtocolEntry& entry : list.entries | std::views::take(list.count))
        m_protocols.insert(entry.type);
}

void CBaseResource::LoadPicturesAndLogos(std::int32_t loginID)
{
    using namespace Ortelink;
    m_logos.Assign(ReadSlots<LogoInfo>(loginID, Command::GetLogoInfo, GetLogoAbility().logoNos));
    const auto pictureNos = IsBaseMapSupported() ? m_wall.baseMapPicNos : std::nullopt;
    m_pictures.Assign(ReadSlots<PictureInfo>(loginID, Command::GetPictureInfo, pictureNos));
}

}  // namespace Vorlane

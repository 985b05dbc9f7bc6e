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
    , m_reported(std::make_shared<const Reported>())
{
}

CBaseResource::~CBaseResource() = default;

bool CBaseResource::LoadAbility()
{
    const std::int32_t loginID = GetLoginID();
    if (loginID == NoLoginID)
        return false;

    Reported reports = *Reports();
    const bool deviceLoaded = LoadDeviceAbility(loginID);
    const bool wallsLoaded = LoadWallAbilities(loginID, reports);
    const auto decoder = Tarvex::DecoderAbility::GetDecoderAbility(loginID);
    m_decoder = decoder.value_or(m_decoder);
    LoadProtocols(loginID);
    SyncDisplayCfg();
    LoadPicturesAndLogos(loginID, reports);
    Publish(std::move(reports));
    return deviceLoaded && wallsLoaded && decoder;
}

bool CBaseResource::RefreshAbility()
{
    const std::int32_t loginID = GetLoginID();
    if (loginID == NoLoginID)
        return false;

    // The device is read while the reports stand as they were.
    Reported reports = *Reports();
    if (!LoadWallAbilities(loginID, reports))
        return false;
    LoadPicturesAndLogos(loginID, reports);
    Publish(std::move(reports));
    return true;
}

bool CBaseResource::LoadOrRefresh()
{
    if (m_bLoaded)
        return RefreshAbility();
    // A refresh never reads the device ability or the decoder ability again, which a failed load left zeroed.
    m_bLoaded = LoadAbility();
    return m_bLoaded;
}

void CBaseResource::SetPictureInfo(std::uint32_t no, const std::string& name)
{
    Change([&](Reported& reports) { reports.pictures.Fill(no, name); });
}

void CBaseResource::SetLogoInfo(std::uint32_t no, const std::string& name)
{
    Change([&](Reported& reports) { reports.logos.Fill(no, name); });
}

void CBaseResource::ClearLogoInfo(std::uint32_t no)
{
    Change([&](Reported& reports) { reports.logos.Vacate(no); });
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
    const auto reports = Reports();
    if (!reports->wall.outputTypes)
        return std::nullopt;

    std::map<std::uint32_t, std::string> names;
    const WallAbility& wall = reports->secondaryWall.loaded && IsOdd(output) ? reports->secondaryWall : reports->wall;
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
    const auto reports = Reports();
    const auto& outputTypes = reports->wall.outputTypes;
    if (!outputTypes || !IsListedType(type))
        return {};

    const auto entry = std::ranges::find_if(*outputTypes, [&](const auto& e) { return Describes(e, type); });
    return entry != outputTypes->end() ? entry->outputNos : Numbers{};
}

WallAbility CBaseResource::GetWallAbility(std::uint32_t output) const
{
    const auto reports = Reports();
    return IsOdd(output) ? reports->wall : reports->secondaryWall;
}

std::optional<Tarvex::ScreenSize> CBaseResource::GetUnitScreenSize() const
{
    const auto size = Reports()->wall.unitScreenSize;
    if (!size)
        return std::nullopt;

    const auto side = [](std::uint32_t reported) { return reported != 0 ? reported : DefaultUnitScreenSide; };
    return Tarvex::ScreenSize{side(size->width), side(size->height)};
}

std::optional<std::uint32_t> CBaseResource::GetWallWndCount() const
{
    return CountOf(Reports()->wall.roamWndNos);
}

std::optional<std::uint32_t> CBaseResource::GetSceneCount() const
{
    const auto reports = Reports();
    return CountOf(reports->wall.sceneNos ? reports->wall.sceneNos : reports->wall.alternativeSceneNos);
}

std::uint32_t CBaseResource::GetBaseMapPicCount() const
{
    return SlotCountOf(Reports()->wall.baseMapPicNos);
}

std::uint32_t CBaseResource::GetBaseMapWndCount() const
{
    return SlotCountOf(Reports()->wall.baseMapWndNos);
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

bool CBaseResource::LoadWallAbilities(std::int32_t loginID, Reported& reports) const
{
    const auto load = [loginID](WallAbility& wall, WallAbilityKind kind) {
        const auto reported = WallAbility::GetWallAbility(loginID, kind);
        wall = reported.value_or(wall);
        return reported.has_value();
    };
    if (IsEncodeDevCategory(m_key.category))
        return load(reports.secondaryWall, WallAbilityKind::Secondary) && load(reports.wall, WallAbilityKind::Primary);
    return load(reports.wall, WallAbilityKind::Whole);
}

void CBaseResource::LoadProtocols(std::int32_t loginID)
{
    Ortelink::ProtocolList list;
    if (!NET_DVR_GetIPCProtoList(loginID, list))
        return;
    for (const Ortelink::ProtocolEntry& entry : list.entries | std::views::take(list.count))
        m_protocols.insert(entry.type);
}

void CBaseResource::LoadPicturesAndLogos(std::int32_t loginID, Reported& reports)
{
    using namespace Ortelink;
    const WallAbility& wall = reports.wall;
    const auto logoNos = wall.logo ? wall.logo->logoNos : std::nullopt;
    reports.logos.Assign(ReadSlots<LogoInfo>(loginID, Command::GetLogoInfo, logoNos));
    const auto pictureNos = wall.baseMapWndNos ? wall.baseMapPicNos : std::nullopt;
    reports.pictures.Assign(ReadSlots<PictureInfo>(loginID, Command::GetPictureInfo, pictureNos));
}

}  // namespace Vorlane

#include "Vorlane/Logical/DisplayDevDataMgr/BigScreenData.h"

#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallBigScreen.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"

namespace Vorlane {

using namespace Ortelink;
using VideoWallForSDK::CVideoWallBigScreen;
using VideoWallForSDK::CVideoWallDisplay;

namespace {

/// A joined screen sounds through this window of its first output.
constexpr int AudioWindow = 0;

BigScreenAbility AbilityOf(const Fundal::CRefPtr<CBaseResource>& resource)
{
    return resource ? resource->GetBigScreenAbility() : BigScreenAbility{};
}

}  // namespace

bool CBigScreenData::RefreshBigScreenCfgs()
{
    return WithLogin([this](LoginID login) {
        const BigScreenAbility ability = AbilityOf(GetResource());
        // A refused read keeps what was known: the screens are still joined on the device.
        Screens screens;
        for (std::uint32_t number = ability.first; number < ability.first + ability.count; ++number) {
            const auto cfg = CVideoWallBigScreen::GetBigScreenCfg(login, number);
            if (!cfg)
                return false;
            if (cfg->enabled == 1)
                screens.try_emplace(number, *cfg);
        }
        m_screens.swap(screens);
        return true;
    });
}

bool CBigScreenData::SetBigScreenCfg(std::uint32_t number, const BigScreenCfg& cfg)
{
    // Nothing is written under a number that the device cannot read.
    if (!WithLogin(CVideoWallBigScreen::GetBigScreenCfg, number) ||
        !WithLogin(CVideoWallBigScreen::SetBigScreenCfg, number, cfg))
        return false;
    UpdateBigScreenCfg(number, cfg);
    return true;
}

bool CBigScreenData::CancelBigScreen(std::uint32_t number)
{
    auto cfg = WithLogin(CVideoWallBigScreen::GetBigScreenCfg, number);
    if (!cfg)
        return false;
    cfg->enabled = 0;
    if (!WithLogin(CVideoWallBigScreen::SetBigScreenCfg, number, *cfg))
        return false;
    RemoveBigScreenCfg(number);
    return true;
}

std::optional<DecChanWorkStatus> CBigScreenData::GetDecChanStatus(std::uint32_t number)
{
    const auto channel = Find(number);
    return channel ? channel->GetStatus() : std::nullopt;
}

std::optional<bool> CBigScreenData::IsAudioOpen(std::uint32_t number) const
{
    return WithLogin([&](LoginID login) {
        const auto output = GetAudioOutput(number);
        return output ? CVideoWallDisplay::IsWndAudioOn(login, *output, AudioWindow) : std::nullopt;
    });
}

bool CBigScreenData::OpenAudio(std::uint32_t number, bool open) const
{
    return WithLogin([&](LoginID login) {
        const auto output = GetAudioOutput(number);
        return output && CVideoWallDisplay::SetWndAudio(login, *output, AudioWindow, open);
    });
}

std::optional<std::uint32_t> CBigScreenData::GetFreeBigScreenNo() const
{
    return WithLogin([this](LoginID login) {
        const BigScreenAbility ability = AbilityOf(GetResource());
        // A joined screen that the device could not report when it was last read is still in use there.
        const auto isInUse = [&](std::uint32_t number) {
            const auto cfg = CVideoWallBigScreen::GetBigScreenCfg(login, number);
            return cfg && cfg->enabled == 1;
        };
        return FirstFree(ability.first, ability.count,
                         [&](std::uint32_t number) { return m_screens.contains(number) || isInUse(number); });
    });
}

std::optional<std::uint32_t> CBigScreenData::GetDecChanNo(std::uint32_t number) const
{
    const auto cfg = GetBigScreenCfg(number);
    if (!cfg)
        return Fail(Fundal::Error::InvalidParameter);
    return cfg->decodeChannel;
}

bool CBigScreenData::UpdateBigScreenCfg(std::uint32_t number, const BigScreenCfg& cfg)
{
    return m_screens.try_emplace(number, cfg).second;
}

std::optional<CDecodeChannel> CBigScreenData::Resolve(LoginID login, std::uint32_t number)
{
    const auto channel = GetDecChanNo(number);
    return channel ? std::optional(Channel(login, *channel)) : std::nullopt;
}

std::optional<std::uint32_t> CBigScreenData::GetAudioOutput(std::uint32_t number) const
{
    const auto cfg = GetBigScreenCfg(number);
    if (!cfg)
        return Fail(Fundal::Error::InvalidParameter);
    return cfg->screens.front().outputNo;
}

}  // namespace Vorlane

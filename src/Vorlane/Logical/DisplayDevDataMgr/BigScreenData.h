#pragma once

#include "Ortelink/Display.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DecodingPart.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Vorlane {

/// The joined screens of a decoder that are in use. The decoding operations take a joined screen's number.
class CBigScreenData final : public CNumberedChannelPart<std::uint32_t> {
public:
    using Screens = std::map<std::uint32_t, Ortelink::BigScreenCfg>;

    // These talk to the device.
    bool RefreshBigScreenCfgs();
    bool SetBigScreenCfg(std::uint32_t number, const Ortelink::BigScreenCfg& cfg);
    bool CancelBigScreen(std::uint32_t number);
    std::optional<DecChanWorkStatus> GetDecChanStatus(std::uint32_t number);
    std::optional<bool> IsAudioOpen(std::uint32_t number) const;
    bool OpenAudio(std::uint32_t number, bool open) const;

    // These use the cache.
    Screens GetBigScreenCfgs() const { return m_screens; }
    std::optional<Ortelink::BigScreenCfg> GetBigScreenCfg(std::uint32_t number) const
    {
        return Cached(m_screens, number);
    }
    std::optional<std::uint32_t> GetFreeBigScreenNo() const;
    std::optional<std::uint32_t> GetDecChanNo(std::uint32_t number) const;
    /// False, and no change, when the number is cached already.
    bool UpdateBigScreenCfg(std::uint32_t number, const Ortelink::BigScreenCfg& cfg);
    void RemoveBigScreenCfg(std::uint32_t number) { m_screens.erase(number); }

private:
    std::optional<CDecodeChannel> Resolve(Ortelink::LoginID login, std::uint32_t number) override;
    std::optional<std::uint32_t> GetAudioOutput(std::uint32_t number) const;

    Screens m_screens;
};

}  // namespace Vorlane

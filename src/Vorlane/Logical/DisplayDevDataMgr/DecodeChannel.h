#pragma once

#include "Ortelink/DecodeSource.h"
#include "Ortelink/Decoding.h"
#include "Ortelink/Picture.h"
#include "Ortelink/Types.h"
#include "Vorlane/model/DecodeChanState.h"
#include "zelvokorr/Records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Vorlane {

using DecodeStateCache = std::map<std::uint32_t, DecodeChanState>;

/// The status of the decoding channel behind a window.
struct DecChanWorkStatus {
    std::uint32_t channel = 0;
    Ortelink::DecodeStatusInfo status;
};

/// One decoding channel of a logged-in device, for the length of an operation.
/// Every command that the device carries out is reflected in the channel's cached state.
class CDecodeChannel {
public:
    /// The commands by which the state is read.
    enum class Generation { Older, Newer };

    /// The channel's state is kept in the cache under `cacheKey`.
    CDecodeChannel(Ortelink::LoginID login, std::uint32_t number, DecodeStateCache& cache, std::uint32_t cacheKey,
                   Generation generation = Generation::Older);

    std::uint32_t GetNumber() const { return m_number; }

    bool StartDynamicDecode(zelvokorr::ID camera);
    bool StartDynamicDecodeBySource(const zelvokorr::SignalInputStruct& input);
    bool StopDecode();
    bool SetDecChanEnable(bool enable);
    bool SetLoopDecChanEnable(bool enable);
    bool SetLoopDecCameras(const std::vector<zelvokorr::ID>& cameras, std::uint32_t dwellSeconds);
    bool SetLoopDecChanInfo(const Ortelink::LoopDecChanInfo& loop);
    bool SetLoopInterval(std::uint32_t dwellSeconds);
    bool PTZControl(Ortelink::PTZCommand command, Ortelink::PTZAction action, int speed);
    bool PTZPreset(Ortelink::PTZCommand command, std::uint32_t preset) const;
    bool SwitchLogo(bool show) const;
    bool UploadLogo(const Ortelink::LogoUploadParam& param, Ortelink::InBytes data) const;
    std::optional<DecChanWorkStatus> GetStatus() const;

    /// Reads the state from the device. What an older device refuses to tell stays as it was known, off at first.
    DecodeChanState& Fetch();
    /// The cached state, fetched if there is none.
    DecodeChanState& GetState();
    /// Null when the state was never read.
    DecodeChanState* FindState() const;
    void ForgetState();

private:
    /// bKnown: the state was read before, so that a refused read keeps it.
    void ReadState(DecodeChanState& state, bool bKnown) const;
    void ReadStateEx(DecodeChanState& state, bool bKnown) const;
    /// After a command that succeeded, applies the change to the cached state or fetches a missing one.
    bool Record(bool succeeded, const std::function<void(DecodeChanState&)>& change);

    Ortelink::LoginID m_login;
    std::uint32_t m_number;
    DecodeStateCache& m_cache;
    std::uint32_t m_cacheKey;
    Generation m_generation;
};

}  // namespace Vorlane

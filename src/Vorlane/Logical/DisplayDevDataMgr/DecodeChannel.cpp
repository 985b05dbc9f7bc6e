#include "Vorlane/Logical/DisplayDevDataMgr/DecodeChannel.h"

#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallRoam.h"

namespace Vorlane {

using namespace Ortelink;
using VideoWallForSDK::CVideoWallDecoder;
using VideoWallForSDK::CVideoWallRoam;

namespace {

constexpr DecChanInfo NoChanInfo{.size = 0};
constexpr LoopDecChanInfo NoLoopInfo{.size = 0};

/// Whether the channel shows a camera by its address, as a decoding that is switched on does.
bool ShowsCamera(const DecChanInfo& info)
{
    return info.mode == StreamMode::ByAddress && info.decodeState == DecodeState::Dynamic;
}

void NoteSource(DecodeChanState& state, const std::optional<DynamicDecodeSource>& source)
{
    if (!source)
        return;
    state.decodeEnable = 1;
    state.loopEnable = 0;
    state.chanInfo = {.size = 0, .mode = source->mode, .stream = source->stream, .decodeState = DecodeState::Dynamic};
    state.loopInfo = NoLoopInfo;
}

void NoteLoop(DecodeChanState& state, const LoopDecChanInfo& loop)
{
    state.decodeEnable = 1;
    state.loopEnable = 1;
    state.chanInfo.decodeState = DecodeState::Loop;
    state.loopInfo = loop;
}

/// Null for the commands that switch nothing on or off.
bool* FlagOf(DecodeChanState& state, PTZCommand command)
{
    switch (command) {
    case PTZCommand::Light:
        return &state.lightOn;
    case PTZCommand::Wiper:
        return &state.wiperOn;
    case PTZCommand::AutoPan:
        return &state.autoPanOn;
    default:
        return nullptr;
    }
}

}  // namespace

CDecodeChannel::CDecodeChannel(LoginID login, std::uint32_t number, DecodeStateCache& cache, std::uint32_t cacheKey,
                               Generation generation)
    : m_login(login)
    , m_number(number)
    , m_cache(cache)
    , m_cacheKey(cacheKey)
    , m_generation(generation)
{
}

bool CDecodeChannel::StartDynamicDecode(zelvokorr::ID camera)
{
    return Record(CVideoWallDecoder::StartDynamicDecodeByCamera(m_login, m_number, camera), [&](auto& state) {
        NoteSource(state, CVideoWallDecoder::MakeDecodeSourceFromCamera(m_login, camera));
    });
}

bool CDecodeChannel::StartDynamicDecodeBySource(const zelvokorr::SignalInputStruct& input)
{
    return Record(CVideoWallDecoder::StartDynamicDecodeBySignalInput(m_login, m_number, input), [&](auto& state) {
        NoteSource(state, CVideoWallDecoder::MakeDecodeSourceFromSignalInput(m_login, input));
    });
}

bool CDecodeChannel::StopDecode()
{
    return Record(CVideoWallDecoder::StopDynamicDecode(m_login, m_number), [](auto& state) { state = {}; });
}

bool CDecodeChannel::SetDecChanEnable(bool enable)
{
    return Record(CVideoWallDecoder::SetDecChanEnable(m_login, m_number, enable),
                  [&](auto& state) { state.decodeEnable = enable; });
}

bool CDecodeChannel::SetLoopDecChanEnable(bool enable)
{
    return Record(CVideoWallDecoder::SetLoopDecChanEnable(m_login, m_number, enable),
                  [&](auto& state) { state.loopEnable = enable; });
}

bool CDecodeChannel::SetLoopDecCameras(const std::vector<zelvokorr::ID>& cameras, std::uint32_t dwellSeconds)
{
    return Record(CVideoWallDecoder::SetLoopDecCameras(m_login, m_number, cameras, dwellSeconds), [&](auto& state) {
        NoteLoop(state, CVideoWallDecoder::MakeLoopDecChanInfo(m_login, cameras, dwellSeconds));
        const LoopEntry& first = state.loopInfo.entries.front();
        state.chanInfo.mode = first.mode;
        state.chanInfo.stream = first.stream;
    });
}

bool CDecodeChannel::SetLoopDecChanInfo(const LoopDecChanInfo& loop)
{
    return Record(CVideoWallDecoder::SetLoopDecChanInfo(m_login, m_number, loop),
                  [&](auto& state) { NoteLoop(state, loop); });
}

bool CDecodeChannel::SetLoopInterval(std::uint32_t dwellSeconds)
{
    return Record(CVideoWallDecoder::SetLoopInterval(m_login, m_number, dwellSeconds),
                  [&](auto& state) { state.loopInfo.dwellSeconds = dwellSeconds; });
}

bool CDecodeChannel::PTZControl(PTZCommand command, PTZAction action, int speed)
{
    if (!CVideoWallDecoder::PTZControl(m_login, m_number, command, action, speed))
        return false;

    // A device does not report these flags, so they are recorded in a freshly fetched state too.
    if (bool* flag = FlagOf(GetState(), command))
        *flag = action != PTZAction::Stop;
    return true;
}

bool CDecodeChannel::PTZPreset(PTZCommand command, std::uint32_t preset) const
{
    return CVideoWallDecoder::PTZPreset(m_login, m_number, command, preset);
}

bool CDecodeChannel::SwitchLogo(bool show) const
{
    return CVideoWallDecoder::LogoSwitch(m_login, m_number, show);
}

bool CDecodeChannel::UploadLogo(const LogoUploadParam& param, InBytes data) const
{
    return CVideoWallDecoder::UploadLogo(m_login, m_number, param, data);
}

std::optional<DecChanWorkStatus> CDecodeChannel::GetStatus() const
{
    const auto status = CVideoWallDecoder::GetDecodeStatus(m_login, m_number);
    return status ? std::optional(DecChanWorkStatus{m_number, *status}) : std::nullopt;
}

DecodeChanState& CDecodeChannel::Fetch()
{
    const bool bKnown = FindState() != nullptr;
    DecodeChanState& state = m_cache[m_cacheKey];
    if (m_generation == Generation::Newer)
        ReadStateEx(state, bKnown);
    else
        ReadState(state, bKnown);
    return state;
}

DecodeChanState& CDecodeChannel::GetState()
{
    DecodeChanState* state = FindState();
    return state ? *state : Fetch();
}

DecodeChanState* CDecodeChannel::FindState() const
{
    const auto entry = m_cache.find(m_cacheKey);
    return entry == m_cache.end() ? nullptr : &entry->second;
}

void CDecodeChannel::ForgetState()
{
    m_cache.erase(m_cacheKey);
}

void CDecodeChannel::ReadState(DecodeChanState& state, bool bKnown) const
{
    // A refused read leaves what was known, since the channel goes on as it was. A switch not known yet is told by
    // whether the channel is at work: a stopped channel still names the camera it showed. Only when that is refused
    // too does what the channel shows stand in for it.
    auto decodeEnable = CVideoWallDecoder::GetDecChanEnable(m_login, m_number);
    if (!decodeEnable && !bKnown) {
        if (const auto status = GetStatus())
            decodeEnable = status->status.decodeState == ChannelUsed ? 1U : 0U;
    }
    state.loopEnable = CVideoWallDecoder::GetLoopDecChanEnable(m_login, m_number).value_or(state.loopEnable);
    state.chanInfo = CVideoWallDecoder::GetDecChanInfo(m_login, m_number).value_or(state.chanInfo);
    state.decodeEnable = decodeEnable.value_or(bKnown ? state.decodeEnable : ShowsCamera(state.chanInfo));
    if (state.loopEnable == 1)
        state.loopInfo = CVideoWallDecoder::GetLoopDecChanInfo(m_login, m_number).value_or(state.loopInfo);
}

void CDecodeChannel::ReadStateEx(DecodeChanState& state, bool bKnown) const
{
    // Not every newer device answers for the two switches. What the channel shows then stands in for them, unless
    // they are known: a refused read leaves what was known, as a stopped channel still names the camera it showed.
    const std::optional<DecodeChanState> known = bKnown ? std::optional(state) : std::nullopt;
    state.chanInfo = CVideoWallRoam::GetWndDecodeInfo(m_login, m_number).value_or(known ? known->chanInfo : NoChanInfo);
    state.decodeEnable = CVideoWallDecoder::GetDecChanEnable(m_login, m_number)
                             .value_or(known ? known->decodeEnable : ShowsCamera(state.chanInfo));
    state.loopEnable = CVideoWallDecoder::GetLoopDecChanEnable(m_login, m_number)
                           .value_or(known ? known->loopEnable : state.IsLoopDecoding());
    state.loopInfo =
        CVideoWallDecoder::GetLoopDecChanInfo(m_login, m_number).value_or(known ? known->loopInfo : NoLoopInfo);
}

bool CDecodeChannel::Record(bool succeeded, const std::function<void(DecodeChanState&)>& change)
{
    if (!succeeded)
        return false;
    if (DecodeChanState* state = FindState())
        change(*state);
    else
        Fetch();
    return true;
}

}  // namespace Vorlane

#pragma once

#include "simulator/Network.h"
#include "simulator/sdk/Distortions.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace Simulator {

/// What an SDK function was called with, as far as the journal and the faults care.
struct Request {
    const char* function = nullptr;
    LoginID login = NoLogin;
    std::uint32_t channel = 0;
    InBytes block;
    std::optional<Command> command;
    InBytes condition;
    Handle handle = NoHandle;  ///< Names the device in place of the login.
    bool journaled = true;
};

/// One call on its way through the site, with the network's mutex held.
struct Exchange {
    Network& network;
    Device* pDevice = nullptr;
    std::uint32_t itemStatus = Errors::None;  ///< Of the last item that was refused.

    Device& device() const { return *pDevice; }
    bool is(Hostility hostility) const { return network.faults.hostilities.contains(hostility); }
    void scramble(OutBytes answer) const;

    /// A block as it reaches the caller.
    template <Block T>
    T sent(T block) const
    {
        if (is(Hostility::HugeCounts))
            Distortions::inflateCounts(block);
        if (is(Hostility::UnterminatedTexts))
            Distortions::dropTerminators(block);
        scramble(WritableBytesOf(block));
        return block;
    }

    template <Block T>
    void answer(OutBytes buffer, const T& block) const
    {
        require(buffer.size() >= sizeof(T), Errors::BufferTooSmall);
        std::ranges::copy(BytesOf(sent(block)), buffer.begin());
    }
};

using Handler = std::function<void(Exchange&)>;

/// Takes a call to its device: applies the faults, runs the handler, keeps the journal and sets the last error.
bool serve(const Request& request, const Handler& handler);
/// The same for a call that changes what the device keeps across restarts.
bool serveChange(const Request& request, const Handler& handler);
/// The same for a call that no device answers.
bool serveWithoutDevice(const Request& request, const Handler& handler);
/// The same for a call that starts something. Gives its handle, or NoHandle.
Handle serveStart(const Request& request, const std::function<void(Exchange&, Handle)>& handler);
/// The same for the call that ends it. The handle is then gone.
bool serveStop(const Request& request, const Handler& handler);

/// Refuses a block whose size word is wrong.
template <Block T>
const T& checked(const T& block)
{
    if constexpr (requires { block.size; })
        require(block.size == sizeof(T), Errors::BadParameter);
    else if constexpr (requires { block.dwSize; })
        require(block.dwSize == sizeof(T), Errors::BadParameter);
    // The blocks are the caller's, and outlive the call.
    return block;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

template <Block T>
T blockFrom(InBytes bytes)
{
    require(bytes.size() == sizeof(T), Errors::BadParameter);
    T block;
    std::memcpy(&block, bytes.data(), sizeof(T));
    return checked(block);
}

}  // namespace Simulator

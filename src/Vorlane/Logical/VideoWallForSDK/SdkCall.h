#pragma once

#include "Fundal/Error.h"
#include "Ortelink/Camera.h"
#include "Ortelink/Sdk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

/// The ways of calling the device SDK, each written once. Calls block until the device has answered. A failure leaves
/// the SDK's error, or the status word of the refused item, in the last error.
namespace Vorlane::VideoWallForSDK {

using Ortelink::Command;
using Ortelink::LoginID;

/// Passes on the result of an SDK call.
bool Checked(bool succeeded);
/// True when the call went through and the device carried out its one item.
bool CheckedItem(bool succeeded, std::uint32_t status);
std::optional<Ortelink::Handle> CheckedHandle(Ortelink::Handle handle);

/// Has an SDK function fill a fresh block, which is its last argument.
template <class Block, class Function, class... Address>
std::optional<Block> Read(Function function, Address... address)
{
    Block block{};
    if (!Checked(function(address..., block)))
        return std::nullopt;
    return block;
}

/// The commands that read and write a block.
struct CommandPair {
    Command get;
    Command set;
};

/// Only the blocks listed below have a value.
template <class Block>
inline constexpr CommandPair CommandsOf = Block::HasNoCommands;

template <>
inline constexpr CommandPair CommandsOf<Ortelink::BaseMapCfg>{Command::GetBaseMap, Command::SetBaseMap};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::BaseMapWndCfg>{Command::GetBaseMapWnd, Command::SetBaseMapWnd};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::BigScreenCfg>{Command::GetBigScreen, Command::SetBigScreen};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::DecOutputCfg>{Command::GetOutput, Command::SetOutput};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::DisplayPositionCfg>{Command::GetDisplayPosition,
                                                                      Command::SetDisplayPosition};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::DisplayPositionCfgEx>{Command::GetDisplayPositionEx,
                                                                        Command::SetDisplayPositionEx};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::LogoDisplayCfg>{Command::GetLogoDisplay, Command::SetLogoDisplay};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::LogoInfo>{Command::GetLogoInfo, Command::SetLogoInfo};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::SceneCfg>{Command::GetScene, Command::SetScene};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::VirtualLEDCfg>{Command::GetVirtualLED, Command::SetVirtualLED};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::WallWindowCfg>{Command::GetWallWindow, Command::SetWallWindow};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::WallWindowParam>{Command::GetWallWindowEx, Command::SetWallWindowEx};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::WndDisplayCfg>{Command::GetWndDisplay, Command::SetWndDisplay};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::WndTransparencyCfg>{Command::GetWndTransparency,
                                                                      Command::SetWndTransparency};
template <>
inline constexpr CommandPair CommandsOf<Ortelink::ZeroChannelZoom>{Command::GetZeroChannelZoom,
                                                                   Command::SetZeroChannelZoom};

// Blocks addressed by a channel

template <class Block>
std::optional<Block> GetConfig(LoginID login, std::uint32_t channel, Command command = CommandsOf<Block>.get)
{
    Block block{};
    if (!Checked(Ortelink::NET_DVR_GetDVRConfig(login, command, channel, Ortelink::WritableBytesOf(block))))
        return std::nullopt;
    return block;
}

template <class Block>
bool SetConfig(LoginID login, std::uint32_t channel, const Block& block, Command command = CommandsOf<Block>.set)
{
    return Checked(Ortelink::NET_DVR_SetDVRConfig(login, command, channel, Ortelink::BytesOf(block)));
}

/// Reads a block, lets the caller edit it and writes it back.
template <class Block>
bool ModifyConfig(LoginID login, std::uint32_t channel, auto edit)
{
    auto block = GetConfig<Block>(login, channel);
    if (!block)
        return false;
    edit(*block);
    return SetConfig(login, channel, *block);
}

bool RemoteControl(LoginID login, Command command, const auto& block)
{
    return Checked(Ortelink::NET_DVR_RemoteControl(login, command, Ortelink::BytesOf(block)));
}

// Items, which are addressed by a condition and answered with a status word

template <class Block>
std::optional<Block> GetItem(LoginID login, const auto& condition, Command command = CommandsOf<Block>.get,
                             decltype(&Ortelink::NET_DVR_GetDeviceConfig) function = Ortelink::NET_DVR_GetDeviceConfig)
{
    Block block{};
    std::uint32_t status = 0;
    const bool succeeded =
        function(login, command, 1, Ortelink::BytesOf(condition), {&status, 1}, Ortelink::WritableBytesOf(block));
    if (!CheckedItem(succeeded, status))
        return std::nullopt;
    return block;
}

template <class Block>
std::optional<Block> GetStatus(LoginID login, const auto& condition, Command command)
{
    return GetItem<Block>(login, condition, command, Ortelink::NET_DVR_GetDeviceStatus);
}

template <class Block>
bool SetItem(LoginID login, std::uint32_t number, const Block& block)
{
    std::uint32_t status = 0;
    const bool succeeded = Ortelink::NET_DVR_SetDeviceConfig(login, CommandsOf<Block>.set, 1, Ortelink::BytesOf(number),
                                                             {&status, 1}, Ortelink::BytesOf(block));
    return CheckedItem(succeeded, status);
}

/// The enabled ones among all records, in the device's order. A count beyond the capacity is not believed.
template <class Block, std::size_t Capacity>
std::optional<std::vector<Block>> GetEnabledItems(LoginID login, Ortelink::InBytes condition = {})
{
    struct Answer {
        std::uint32_t count = 0;
        std::array<Block, Capacity> records{};
    };
    static_assert(sizeof(Answer) == 4 + Capacity * sizeof(Block));

    const auto answer = std::make_unique<Answer>();
    if (!Checked(Ortelink::NET_DVR_GetDeviceConfig(login, CommandsOf<Block>.get, Ortelink::AllItems, condition, {},
                                                   Ortelink::WritableBytesOf(*answer))))
        return std::nullopt;

    std::vector<Block> enabled;
    std::copy_if(answer->records.begin(), answer->records.begin() + std::min<std::size_t>(answer->count, Capacity),
                 std::back_inserter(enabled), [](const Block& record) { return record.enabled == 1; });
    return enabled;
}

/// One field of a block that may not have been read.
template <class Block, class Field>
std::optional<Field> FieldOf(const std::optional<Block>& block, Field Block::*field)
{
    return block ? std::optional((*block).*field) : std::nullopt;
}

/// Whether a flag of a block is 1.
template <class Block>
std::optional<bool> FlagOf(const std::optional<Block>& block, std::uint8_t Block::*flag)
{
    return block ? std::optional((*block).*flag == 1) : std::nullopt;
}

}  // namespace Vorlane::VideoWallForSDK

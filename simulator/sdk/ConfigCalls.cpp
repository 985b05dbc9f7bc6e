/*
 * Implements the SDK's configuration, status, control and ability calls on top of the command
 * tables. Each public function packs its arguments into a Request and picks a route; the helpers
 * then look up the reader or writer and run it inside serve, or serveChange for writes. Calls on
 * several items cut their buffers into equal parts and give each item its own status, while
 * single-block calls succeed or fail as a whole.
 */
#include "simulator/device/AbilityReports.h"
#include "simulator/sdk/Commands.h"

using namespace Simulator;
using Commands::Route;

namespace Ortelink {
namespace {

// Gives 0 when there is no full word, as for a remote control call, which has no condition. Of
// several conditions, the first one counts.
std::uint32_t firstWordOf(InBytes bytes)
{
    return bytes.size() < sizeof(std::uint32_t) ? 0 : blockFrom<std::uint32_t>(bytes.first(sizeof(std::uint32_t)));
}

// The first condition word becomes the request's channel, while the full conditions travel along
// for the reader or writer.
Request requestFor(const char* function, LoginID login, Command command, InBytes conditions, InBytes records = {})
{
    return {function, login, firstWordOf(conditions), records, command, conditions};
}

/// The bytes of one of several items.
auto itemOf(auto bytes, std::size_t index, std::size_t count)
{
    // Items are of equal size: 12 bytes for 3 items give 4 bytes each, and index 2 covers bytes 8
    // to 11. The count must not be zero, which forEachItem makes sure of before it calls a
    // handler.
    const std::size_t size = bytes.size() / count;
    return bytes.subspan(index * size, size);
}

/// A refused item gets its status. The whole call fails when the device does not know the command.
void forEachItem(Exchange& exchange, Command command, std::int32_t count, std::span<std::uint32_t> statuses,
                 const std::function<void(std::size_t)>& handle)
{
    // Every item needs a slot for its status, so a short list fails the whole call before the
    // first item is handled.
    require(count > 0 && std::ssize(statuses) >= count, Errors::BadParameter);
    // An error that the simulation is set to give for each item of this command.
    const std::uint32_t fault = valueOf(exchange.network.faults.refusedItems, command);
    for (std::int32_t index = 0; index < count; ++index) {
        try {
            // Thrown inside the try block, so a simulated refusal ends up as an item status just
            // like a real one.
            require(fault == Errors::None, fault);
            handle(index);
            statuses[index] = Errors::None;
        } catch (const Refusal& refusal) {
            // NotSupported from the device itself concerns the command, not the item, so it ends
            // the whole call. The same code set as a simulated fault stays with the item.
            if (refusal.error == Errors::NotSupported && fault == Errors::None)
                throw;
            // The loop goes on after a refusal, so the exchange is left with the status of the
            // last refused item.
            statuses[index] = exchange.itemStatus = refusal.error;
        }
    }
}

bool readItems(const Request& request, Route route, std::int32_t count, std::span<std::uint32_t> statuses,
               OutBytes records)
{
    return serve(request, [&](Exchange& exchange) {
        // Looked up before the items are handled, so a command unknown on this route fails the
        // call and not each item.
        const auto& reader = Commands::reader(*request.command, route);
        // The whole buffer goes to the list form, and the statuses are left alone.
        if (count == AllItems)
            return reader.readAll(exchange, records);
        forEachItem(exchange, *request.command, count, statuses, [&](std::size_t index) {
            reader.read(exchange, itemOf(request.condition, index, count), itemOf(records, index, count));
        });
    });
}

bool writeItems(const Request& request, std::int32_t count, const DeviceConfigOutput& output)
{
    return serveChange(request, [&](Exchange& exchange) {
        const auto& writer = Commands::writer(*request.command, Route::Items);
        // Here the condition and the records are not divided: the writer gets both whole, as one
        // write, and neither statuses nor results are filled in.
        if (count == AllItems) {
            writer.write(exchange.device(), request.condition, request.block);
            return;
        }
        forEachItem(exchange, *request.command, count, output.statuses, [&](std::size_t index) {
            // A refused item throws here, so its result slot is not written.
            const std::uint32_t result = writer.write(exchange.device(), itemOf(request.condition, index, count),
                                                      itemOf(request.block, index, count));
            // Results are optional: NET_DVR_SetDeviceConfig passes statuses alone.
            if (!output.results.empty())
                exchange.answer(itemOf(output.results, index, count), result);
        });
    });
}

bool writeBlock(const Request& request, Route route)
{
    return serveChange(request, [&](Exchange& exchange) {
        // The number that the writer returns is dropped, as these calls have no place for it.
        Commands::writer(*request.command, route).write(exchange.device(), request.condition, request.block);
    });
}

void answerText(const Exchange& exchange, OutBytes buffer, const QByteArray& text)
{
    // Strictly greater, to leave room for the closing zero: a text of 10 bytes needs a buffer of
    // at least 11.
    require(std::ssize(buffer) > text.size(), Errors::BufferTooSmall);
    // Fills the whole buffer before the text goes in. Normally the zeros end the text; under
    // UnterminatedTexts, spaces follow it up to the end of the buffer.
    std::ranges::fill(buffer, static_cast<std::byte>(exchange.is(Hostility::UnterminatedTexts) ? ' ' : '\0'));
    std::memcpy(buffer.data(), text.constData(), text.size());
    // Comes last, so that it works on the finished text.
    exchange.scramble(buffer);
}

}  // namespace

bool NET_DVR_GetDeviceAbility(LoginID login, AbilityType type, InBytes input, OutBytes ability)
{
    return serve({__func__, login, static_cast<std::uint32_t>(type), input}, [&](Exchange& exchange) {
        const Device& device = exchange.device();
        switch (type) {
        case AbilityType::Decoder:
            return exchange.answer(ability, AbilityReports::decoder(device));
        case AbilityType::CardServer:
            return exchange.answer(ability, AbilityReports::cardServer(device));
        case AbilityType::WallXml:
            return answerText(exchange, ability, AbilityReports::wallXml(device, exchange.network.faults.hostilities));
        case AbilityType::DecoderXml:
            return answerText(exchange, ability, AbilityReports::decoderXml(device));
        }
        // Reached for a type that no case above handles; all the cases return.
        throw Refusal{Errors::NotSupported};
    });
}

bool NET_DVR_GetIPCProtoList(LoginID login, ProtocolList& list)
{
    return serve({__func__, login},
                 [&](Exchange& exchange) { list = exchange.sent(AbilityReports::protocols(exchange.device())); });
}

bool NET_DVR_GetDVRConfig(LoginID login, Command command, std::uint32_t channel, OutBytes block)
{
    // The channel serves both as the request's number and as the condition that the reader
    // unpacks.
    return serve(requestFor(__func__, login, command, BytesOf(channel)), [&](Exchange& exchange) {
        Commands::reader(command, Route::Config).read(exchange, BytesOf(channel), block);
    });
}

bool NET_DVR_SetDVRConfig(LoginID login, Command command, std::uint32_t channel, InBytes block)
{
    return writeBlock(requestFor(__func__, login, command, BytesOf(channel), block), Route::Config);
}

bool NET_DVR_RemoteControl(LoginID login, Command command, InBytes block)
{
    // There is no condition, so the request's number is 0. The writers on this route take their
    // parameter from the block.
    return writeBlock(requestFor(__func__, login, command, {}, block), Route::RemoteControl);
}

bool NET_DVR_SetSTDConfig(LoginID login, Command command, InBytes condition, InBytes block)
{
    return writeBlock(requestFor(__func__, login, command, condition, block), Route::Standard);
}

bool NET_DVR_STDControl(LoginID login, Command command, InBytes condition)
{
    // The condition is passed as the block too, because `controls` reads its parameter from there.
    return writeBlock(requestFor(__func__, login, command, condition, condition), Route::Standard);
}

bool NET_DVR_GetDeviceConfig(LoginID login, Command command, std::int32_t count, InBytes conditions,
                             std::span<std::uint32_t> statuses, OutBytes records)
{
    // Differs from NET_DVR_GetDeviceStatus in the route alone, so each of the two refuses the
    // other's commands.
    return readItems(requestFor(__func__, login, command, conditions), Route::Items, count, statuses, records);
}

bool NET_DVR_GetDeviceStatus(LoginID login, Command command, std::int32_t count, InBytes conditions,
                             std::span<std::uint32_t> statuses, OutBytes records)
{
    return readItems(requestFor(__func__, login, command, conditions), Route::Status, count, statuses, records);
}

bool NET_DVR_SetDeviceConfig(LoginID login, Command command, std::int32_t count, InBytes conditions,
                             std::span<std::uint32_t> statuses, InBytes records)
{
    return writeItems(requestFor(__func__, login, command, conditions, records), count, {.statuses = statuses});
}

bool NET_DVR_SetDeviceConfigEx(LoginID login, Command command, std::int32_t count, const DeviceConfigInput& input,
                               const DeviceConfigOutput& output)
{
    // Unlike NET_DVR_SetDeviceConfig, this can hand back a result for each item, such as the id of
    // a newly opened window.
    return writeItems(requestFor(__func__, login, command, input.conditions, input.records), count, output);
}

}  // namespace Ortelink

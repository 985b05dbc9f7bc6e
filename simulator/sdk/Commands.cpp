/*
 * Connects SDK commands to the device functions that carry them out. The templates deduce
 * condition and record types from a function's signature and wrap it in a callable that takes and
 * gives plain bytes, so callers need not know the types. Two constant tables hold these wrappers
 * together with the route each command belongs to. reader and writer look a command up there and
 * refuse it when the route does not match.
 */
#include "simulator/sdk/Commands.h"

#include "simulator/device/Cameras.h"
#include "simulator/device/Decoding.h"
#include "simulator/device/Outputs.h"
#include "simulator/device/Pictures.h"
#include "simulator/device/Scenes.h"
#include "simulator/device/Windows.h"

namespace Simulator::Commands {
namespace {

using enum Route;

// Writes a 32-bit count followed by the records without gaps, so record `index` starts at 4 +
// index * sizeof(Record).
template <class Record>
void answerList(const Exchange& exchange, OutBytes buffer, const std::vector<Record>& records)
{
    auto count = static_cast<std::uint32_t>(records.size());
    // Checked before the first write, so a short buffer stays untouched. Three records of 100
    // bytes need 304 bytes.
    require(buffer.size() >= sizeof(count) + count * sizeof(Record), Errors::BufferTooSmall);
    for (std::size_t index = 0; index < count; ++index)
        exchange.answer(buffer.subspan(sizeof(count) + index * sizeof(Record)), records[index]);
    // The count is distorted only now, after the size check and the loop have used the true one.
    // The records are sound; just the count that the caller reads is not.
    if (exchange.is(Hostility::HugeCounts))
        Distortions::maximize(count);
    exchange.answer(buffer, count);
}

/// `read` answers for one condition, `readAll` with every record where the command has that form.
template <class Condition, class Record>
Reader readsBy(Route route, const std::function<Record(Exchange&, const Condition&)>& read,
               std::vector<Record> (*readAll)(Device&))
{
    // The lambdas capture by value, because the reader outlives this call in the table.
    return {route,
            [read](Exchange& exchange, InBytes condition, OutBytes record) {
                // The condition arrives as bytes and is turned into its type here, so the device
                // function sees a typed value.
                exchange.answer(record, read(exchange, blockFrom<Condition>(condition)));
            },
            [readAll](Exchange& exchange, OutBytes buffer) {
                // A command without a list form still has a callable here, which refuses when it
                // is used. Callers therefore need no test of their own.
                require(readAll != nullptr, Errors::NotSupported);
                answerList(exchange, buffer, readAll(exchange.device()));
            }};
}

// Fits functions that need nothing but the device. Condition and Record come from the pointer's
// type, so a new table entry needs no template arguments.
template <class Record, class Condition>
Reader reads(Route route, Record (*read)(Device&, Condition), std::vector<Record> (*readAll)(Device&) = nullptr)
{
    // Both types are spelled out because a lambda cannot be matched against std::function during
    // deduction.
    return readsBy<Condition, Record>(
        route, [read](Exchange& exchange, const Condition& condition) { return read(exchange.device(), condition); },
        readAll);
}

/// For what a device answers by what it receives from the rest of the site.
template <class Record, class Condition>
Reader reads(Route route, Record (*read)(const SiteDescription&, Device&, Condition))
{
    // Chosen by overload when the function takes the site as its first parameter. The site comes
    // from the exchange's network, and there is no list form.
    return readsBy<Condition, Record>(
        route,
        [read](Exchange& exchange, const Condition& condition) {
            return read(exchange.network.site, exchange.device(), condition);
        },
        nullptr);
}

// Lets setters that return nothing and setters that return a number share one table type.
template <class Result, class Record>
Writer writes(Route route, Result (*write)(Device&, std::uint32_t, const Record&))
{
    return {route, [write](Device& device, InBytes condition, InBytes record) {
                const auto number = blockFrom<std::uint32_t>(condition);
                // A void setter cannot supply a number, so the one from the condition is handed
                // back. Otherwise the device's answer counts: Windows::setWindowEx returns the id
                // of a window it has just opened, which the caller could not know.
                if constexpr (std::is_void_v<Result>) {
                    write(device, number, blockFrom<Record>(record));
                    return number;
                } else {
                    return write(device, number, blockFrom<Record>(record));
                }
            }};
}

// For commands with a single parameter block. It is read from the record bytes and the condition
// is ignored, so callers must put the parameter there. The result is 0, as there is no number to
// report.
template <class Param>
Writer controls(Route route, void (*control)(Device&, const Param&))
{
    return {route, [control](Device& device, InBytes /*condition*/, InBytes param) {
                control(device, blockFrom<Param>(param));
                return 0U;
            }};
}

// The route in each entry decides which SDK call reaches the command. Entries with a second
// function can also answer with every record at once; the others refuse that. Whether a function
// also receives the site follows from its signature.
const std::map<Command, Reader> Readers{
    {Command::GetZeroChannelZoom, reads(Config, Cameras::zeroChannelZoom)},
    {Command::GetBigScreen, reads(Config, Outputs::joinedScreen)},
    {Command::GetVirtualLED, reads(Config, Pictures::led)},
    {Command::GetWndDisplay, reads(Config, Windows::display)},
    {Command::GetWndTransparency, reads(Config, Windows::transparency)},
    {Command::GetLogoInfo, reads(Config, Pictures::logo)},
    {Command::GetLogoDisplay, reads(Config, Pictures::logoDisplay)},
    {Command::GetEZoom, reads(Config, Decoding::zoom)},
    {Command::GetBaseMap, reads(Config, Pictures::baseMap)},
    {Command::GetBaseMapWnd, reads(Config, Pictures::baseMapWindow)},
    {Command::GetPictureInfo, reads(Config, Pictures::picture)},
    {Command::GetDisplayPosition, reads(Items, Outputs::position, Outputs::positions)},
    {Command::GetDisplayPositionEx, reads(Items, Outputs::positionEx, Outputs::positionsEx)},
    {Command::GetWallWindow, reads(Items, Windows::window, Windows::windows)},
    {Command::GetWallWindowEx, reads(Items, Windows::windowEx, Windows::windowsEx)},
    {Command::GetScene, reads(Items, Scenes::scene, Scenes::scenes)},
    {Command::GetSceneEx, reads(Items, Scenes::sceneEx)},
    {Command::GetCurrentSceneEx, reads(Items, Scenes::currentEx)},
    {Command::GetWndDecodeInfo, reads(Items, Decoding::windowInfo)},
    {Command::GetOutput, reads(Items, Outputs::settings)},
    {Command::GetWndStatus, reads(Status, Decoding::windowStatus)},
    {Command::GetDecodeStatus, reads(Status, Decoding::status)},
};

// An entry uses `writes` when its function takes a number and a record, and `controls` when it
// takes one parameter block. The Standard route has both kinds.
const std::map<Command, Writer> Writers{
    {Command::SetZeroChannelZoom, writes(Config, Cameras::setZeroChannelZoom)},
    {Command::SetBigScreen, writes(Config, Outputs::setJoinedScreen)},
    {Command::SetPlan, writes(Config, Scenes::setPlan)},
    {Command::SetWallMode, writes(Config, Outputs::setWallMode)},
    {Command::SetVirtualLED, writes(Config, Pictures::setLed)},
    {Command::SetWndDisplay, writes(Config, Windows::setDisplay)},
    {Command::SetWndTransparency, writes(Config, Windows::setTransparency)},
    {Command::SetLogoInfo, writes(Config, Pictures::setLogo)},
    {Command::SetLogoDisplay, writes(Config, Pictures::setLogoDisplay)},
    {Command::SetBaseMap, writes(Config, Pictures::setBaseMap)},
    {Command::SetBaseMapWnd, writes(Config, Pictures::setBaseMapWindow)},
    {Command::SetDisplayPosition, writes(Items, Outputs::setPosition)},
    {Command::SetDisplayPositionEx, writes(Items, Outputs::setPositionEx)},
    {Command::SetWallWindow, writes(Items, Windows::setWindow)},
    {Command::SetWallWindowEx, writes(Items, Windows::setWindowEx)},
    {Command::SetScene, writes(Items, Scenes::setScene)},
    {Command::SetOutput, writes(Items, Outputs::setSettings)},
    {Command::ControlPlan, controls(RemoteControl, Scenes::controlPlan)},
    {Command::ControlScreen, controls(RemoteControl, Scenes::controlScreen)},
    {Command::CloseAllWindows, controls(RemoteControl, Windows::closeAll)},
    {Command::ControlSceneEx, controls(RemoteControl, Scenes::controlEx)},
    {Command::ShowOutputNo, controls(RemoteControl, Outputs::showNumbers)},
    {Command::WindowToTop, controls(RemoteControl, Windows::toTop)},
    {Command::WindowToBottom, controls(RemoteControl, Windows::toBottom)},
    {Command::DeleteLogo, controls(RemoteControl, Pictures::deleteLogo)},
    {Command::SetThermometryRule, writes(Standard, Cameras::setRule)},
    {Command::DeleteThermometryRule, controls(Standard, Cameras::deleteRule)},
};

// Works for both tables, as their entries each have a route.
const auto& entryOf(const auto& table, Command command, Route route)
{
    const auto found = table.find(command);
    // An unknown command and a known one on the wrong route get the same refusal. GetScene, for
    // example, is listed under Items, so asking for it by Config gives NotSupported.
    require(found != table.end() && found->second.route == route, Errors::NotSupported);
    return found->second;
}

}  // namespace

// The reference stays valid while the program runs, since the table is constant.
const Reader& reader(Command command, Route route)
{
    return entryOf(Readers, command, route);
}

// Refuses before anything is written, so a command on the wrong route leaves the device as it was.
const Writer& writer(Command command, Route route)
{
    return entryOf(Writers, command, route);
}

}  // namespace Simulator::Commands

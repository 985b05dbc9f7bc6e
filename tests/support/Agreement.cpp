#include "tests/support/Agreement.h"

#include "Fundal/StringUtil.h"
#include "Ortelink/Picture.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/StoredCell.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "host/Client.h"
#include "simulator/DeviceState.h"

#include <map>
#include <set>
#include <sstream>

using namespace Vorlane;

namespace {

/// The device keeps its windows and outputs under their plain numbers, without the wall's.
constexpr std::uint32_t PlainNumberMask = 0xFFFF;

std::uint32_t plainNumber(std::uint32_t number)
{
    return number & PlainNumberMask;
}

std::string numbers(const std::set<std::uint32_t>& values)
{
    std::ostringstream text;
    text << "{";
    for (const std::uint32_t value : values)
        text << " " << value;
    text << " }";
    return text.str();
}

/// Collects what differs, each difference a line.
class Differences {
public:
    std::ostringstream& add()
    {
        m_lines.emplace_back();
        return m_lines.back();
    }

    template <class Value>
    void compare(const std::string& what, const Value& page, const Value& other, const char* otherName)
    {
        if (page != other)
            add() << what << ": the page has " << page << ", " << otherName << " " << other;
    }

    void compareSets(const std::string& what, const std::set<std::uint32_t>& page,
                     const std::set<std::uint32_t>& device)
    {
        if (page != device)
            add() << what << ": the page shows " << numbers(page) << ", the device has " << numbers(device);
    }

    testing::AssertionResult result() const
    {
        if (m_lines.empty())
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure();
        for (const std::ostringstream& line : m_lines)
            failure << "\n  " << line.str();
        return failure;
    }

private:
    std::vector<std::ostringstream> m_lines;
};

struct Monitor {
    MonitorStateStruct state;
    Fundal::CRefPtr<CVideoMonitorBase> widget;
};

std::vector<Monitor> monitorsOf(const DevCategoryAndID& device, VideoMonitorType::Type kind)
{
    std::vector<Monitor> found;
    for (const VideoMonitorID& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfDevice(device)) {
        const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
        if (id.type == kind && state && state->shown)
            found.push_back({*state, CVideoMonitorMgr::Instance()->GetVideoMonitor(id)});
    }
    return found;
}

std::string cellName(const MonitorStateStruct& cell)
{
    return "cell " + std::to_string(cell.normal.row) + "," + std::to_string(cell.normal.column) + " of wall " +
           std::to_string(cell.wallID);
}

bool isDividedOutput(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::DecoderOutput || area == VMAreaDevType::BigScreenOutput;
}

int windowCountOf(DivideModeType::Type division)
{
    return VideoWallForSDK::CVideoWallDisplay::GetWndNumByDivideMode(division);
}

/// One window of a monitor and the device channel behind it.
struct ShownWindow {
    std::string name;
    const CVideoMonitorBase* widget = nullptr;
    int index = 0;
    Simulator::ChannelKey channel;
};

class DeviceComparison {
public:
    DeviceComparison(Host::Client& client, CVideoWallMainFrame& page, const std::string& device,
                     Differences& differences)
        : m_page(page)
        , m_name(device)
        , m_key{client.device(device).category, client.device(device).guid}
        , m_state(client.site().state(device))
        , m_differences(differences)
    {
    }

    void run()
    {
        compareCells();
        compareJoinedScreens();
        compareRoamWindows();
        compareDecoding();
        compareFloatingPictures();
        compareScenes();
    }

private:
    std::string what(const std::string& part) const { return m_name + ": " + part; }

    void compareCells()
    {
        std::map<std::uint32_t, std::string> bound;
        for (const Monitor& cell : monitorsOf(m_key, VideoMonitorType::Normal)) {
            if (cell.state.areaType == VMAreaDevType::None)
                continue;
            const auto output =
                CDisplayDevDataMgr::Instance()->GetChannelByGUID(m_key.category, cell.state.normal.outputGUID);
            if (!output) {
                m_differences.add() << what(cellName(cell.state)) << " is bound to an output the device does not have";
                continue;
            }
            const std::uint32_t number = plainNumber(static_cast<std::uint32_t>(output->GetOutputNo()));
            bound[number] = cellName(cell.state);
            if (isDividedOutput(cell.state.areaType))
                compareDivision(cell, number);
        }

        std::set<std::uint32_t> placed;
        for (const auto& [number, rect] : m_state.positions)
            placed.insert(number);
        for (const auto& [number, output] : m_state.outputs) {
            if (output.display.windowCount > 0)
                placed.insert(number);
        }
        std::set<std::uint32_t> boundNumbers;
        for (const auto& [number, cell] : bound)
            boundNumbers.insert(number);
        m_differences.compareSets(what("the outputs bound to cells"), boundNumbers, placed);
    }

    void compareDivision(const Monitor& cell, std::uint32_t output)
    {
        const auto held = m_state.outputs.find(output);
        const int windows = windowCountOf(cell.state.normal.division);
        const int onDevice = held == m_state.outputs.end() ? 0 : static_cast<int>(held->second.display.windowCount);
        m_differences.compare(what("the windows of " + cellName(cell.state)), windows, onDevice, "the device");
        if (cell.widget)
            m_differences.compare(what("the windows drawn in " + cellName(cell.state)), cell.widget->GetWindowCount(),
                                  windows, "its state");
        if (!cell.widget || held == m_state.outputs.end())
            return;
        for (int index = 0; index < std::min(windows, onDevice); ++index) {
            const std::uint8_t channel = held->second.display.decodeChannels[static_cast<std::size_t>(index)];
            if (const VideoMonitorSubArea* area = cell.widget->GetSubArea(index))
                m_differences.compare(
                    what(cellName(cell.state) + " sub-window " + std::to_string(index) + " has a decode channel"),
                    area->GetState().hasChannel, channel != 0, "the device");
            if (channel != 0)
                m_windows.push_back({cellName(cell.state), cell.widget.get(), index, Simulator::ChannelKey{channel}});
        }
    }

    /// The monitors of a kind against the device's records that have a window, by the number that each carries.
    template <class Records, class HasWindow>
    void compareNumbered(const std::string& part, VideoMonitorType::Type kind,
                         std::uint32_t (*numberOf)(const MonitorStateStruct&), const Records& records,
                         HasWindow hasWindow)
    {
        std::set<std::uint32_t> shown;
        for (const Monitor& monitor : monitorsOf(m_key, kind))
            shown.insert(numberOf(monitor.state));
        std::set<std::uint32_t> held;
        for (const auto& [number, cfg] : records) {
            if (hasWindow(cfg))
                held.insert(number);
        }
        m_differences.compareSets(what(part), shown, held);
    }

    /// A joined screen or a base-map window is there while its device has it enabled.
    static constexpr auto Enabled = [](const auto& cfg) { return cfg.enabled != 0; };

    void compareJoinedScreens()
    {
        compareNumbered(
            "the joined screens", VideoMonitorType::Connect,
            [](const MonitorStateStruct& state) { return state.connect.bigScreenNo; }, m_state.joinedScreens, Enabled);
    }

    void compareRoamWindows()
    {
        std::set<std::uint32_t> shown;
        for (const Monitor& window : monitorsOf(m_key, VideoMonitorType::Roam)) {
            const std::uint32_t number = plainNumber(window.state.roam.windowNo);
            shown.insert(number);
            const auto held = m_state.windows.find(number);
            if (held == m_state.windows.end() || !window.widget)
                continue;
            const std::string name = "window " + std::to_string(number);
            const int subWindows = held->second.display.subWindowCount;
            m_differences.compare(what("the sub-windows of " + name), window.widget->GetWindowCount(), subWindows,
                                  "the device");
            for (int index = 0; index < std::min(window.widget->GetWindowCount(), subWindows); ++index)
                m_windows.push_back(
                    {name, window.widget.get(), index, {number, static_cast<std::uint32_t>(index) + 1}});
        }
        std::set<std::uint32_t> held;
        for (const auto& [number, window] : m_state.windows)
            held.insert(number);
        m_differences.compareSets(what("the roam windows"), shown, held);
    }

    void compareDecoding()
    {
        std::set<Simulator::ChannelKey> playedBack;
        for (const auto& [handle, playback] : m_state.playbacks)
            playedBack.insert(playback.channel);
        for (const ShownWindow& window : m_windows) {
            const VideoMonitorSubArea* area = window.widget->GetSubArea(window.index);
            if (!area)
                continue;
            const std::string name = what(window.name + " sub-window " + std::to_string(window.index));
            // A window taken into playback stays there while the operator searches again; a recording that the
            // device plays where no window plays it is lost to the operator.
            const bool playsBack = playedBack.contains(window.channel);
            if (playsBack && !area->IsLocalPlaying())
                m_differences.add() << name << " plays back on the device, not on the page";
            // The marks are drawn in operate mode only.
            if (!window.widget->IsOperateMode() || playsBack)
                continue;
            const auto channel = m_state.channels.find(window.channel);
            const bool decoding = channel != m_state.channels.end() && channel->second.decoding;
            const bool cycling = decoding && channel->second.cycling;
            m_differences.compare(name + " decodes", area->GetState().decoding, decoding, "the device");
            m_differences.compare(name + " cycles", area->GetState().cycling, cycling, "the device");
        }
    }

    void compareFloatingPictures()
    {
        compareNumbered(
            "the base-map windows", VideoMonitorType::BaseMap,
            [](const MonitorStateStruct& state) { return state.baseMap.windowNo; }, m_state.baseMapWindows, Enabled);
        // An LED's window is its rectangle, which closing it empties; showing or hiding it from the list switches its
        // text alone, and the window stays where it is.
        compareNumbered(
            "the virtual-LED windows", VideoMonitorType::VirtualLED,
            [](const MonitorStateStruct& state) { return state.virtualLED.ledNo; }, m_state.virtualLeds,
            [](const Ortelink::VirtualLEDCfg& cfg) { return cfg.rect.width != 0 && cfg.rect.height != 0; });
    }

    /// On a screen controller's wall the scene list shows the controller's scenes, by number and name.
    void compareScenes()
    {
        if (m_key.category != DeviceCategory::ScreenController ||
            CVideoWallState::Instance()->GetScreenControllerID() != m_key.id)
            return;
        std::map<std::uint32_t, std::string> listed;
        for (const auto& layout : m_page.GetOpeTree()->GetLayouts())
            listed[layout->GetNumber()] = layout->GetName();
        std::map<std::uint32_t, std::string> held;
        for (const auto& [number, scene] : m_state.scenes) {
            if (scene.cfg.enabled != 0)
                held[number] = Fundal::StringUtil::FieldText(scene.cfg.name);
        }
        for (const auto& [number, name] : listed) {
            const auto kept = held.find(number);
            m_differences.compare(what("scene " + std::to_string(number)), name,
                                  kept == held.end() ? std::string("none") : kept->second, "the device");
        }
        for (const auto& [number, name] : held) {
            if (!listed.contains(number))
                m_differences.add() << what("scene " + std::to_string(number))
                                    << ": the page lists none, the device has " << name;
        }
    }

    CVideoWallMainFrame& m_page;
    const std::string m_name;
    const DevCategoryAndID m_key;
    const Simulator::DeviceState m_state;
    Differences& m_differences;
    std::vector<ShownWindow> m_windows;
};

/// What a start would make of the wall's stored rows, against the page.
void compareStoredWalls(CVideoWallMainFrame& page, Differences& differences)
{
    std::map<int, TVWallInfo> rows;
    // As a start reads them; it also moves an origin off the grid onto it, as a start would.
    for (const TVWallInfo& row : SelectAllTVWalls())
        rows[row.id] = row;
    std::set<int> stored;
    for (const auto& [id, row] : rows)
        stored.insert(id);
    std::set<int> shown;
    for (const CVideoWallScene* scene : page.GetWallTab().GetScenes()) {
        const int wallID = static_cast<int>(scene->GetWallID());
        shown.insert(wallID);
        const CVideoMonitorFrame* canvas = scene->GetFrame(0);
        const auto row = rows.find(wallID);
        if (!canvas || row == rows.end())
            continue;
        const std::string wall = "wall " + std::to_string(wallID);
        int cells = 0;
        for (const VideoMonitorID& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(wallID))
            cells += id.type == VideoMonitorType::Normal ? 1 : 0;
        differences.compare(wall + " cells", cells, canvas->GetRows() * canvas->GetColumns(), "its grid");
        differences.compare(wall + " rows", canvas->GetRows(), row->second.row, "its stored row");
        differences.compare(wall + " columns", canvas->GetColumns(), row->second.column, "its stored row");
    }
    if (shown != stored)
        differences.add() << "the page shows " << shown.size() << " walls, the database keeps " << stored.size();
}

void compareStoredCells(Differences& differences)
{
    for (const Fundal::CRefPtr<CTVWall>& wall : CTVWallMgr::Instance()->GetAllWalls()) {
        for (const VideoMonitorID& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(wall->GetID())) {
            const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
            if (id.type != VideoMonitorType::Normal || !state)
                continue;
            const auto row = SelectSingleMonitorByCell(state->wallID, state->normal.row, state->normal.column);
            const MonitorStateStruct stored = row ? CellOfRow(*row) : MonitorStateStruct{};
            const VMAreaDevType::Type kept = IsStoredAreaType(state->areaType) ? state->areaType : VMAreaDevType::None;
            const std::string cell = cellName(*state);
            differences.compare(cell + " binding", static_cast<int>(kept), static_cast<int>(stored.areaType),
                                "its stored row");
            if (kept == VMAreaDevType::None)
                continue;
            differences.compare(cell + " output", state->normal.outputGUID, stored.normal.outputGUID, "its stored row");
            differences.compare(cell + " division", static_cast<int>(state->normal.division),
                                static_cast<int>(stored.normal.division), "its stored row");
        }
    }
}

/// A lock row of the scene that names a window that its device does not have would come back with the scene.
void compareLockRows(Host::Client& client, const std::string& device, Differences& differences)
{
    const zelvokorr::DeviceInfoStruct info = client.device(device);
    const Simulator::DeviceState state = client.site().state(device);
    for (const RoamWndLockMonitorInfo& row :
         SelectRoamWndLockMonitorsByScene({info.category, info.guid}, CVideoWallState::Instance()->GetCurSceneNo())) {
        if (!state.windows.contains(plainNumber(row.roamWndNo)))
            differences.add() << device << ": the database keeps a lock row of window " << plainNumber(row.roamWndNo)
                              << ", which the device does not have";
    }
}

}  // namespace

testing::AssertionResult agree(Host::Client& client, CVideoWallMainFrame& page, const std::vector<std::string>& devices)
{
    Differences differences;
    for (const std::string& device : devices) {
        DeviceComparison(client, page, device, differences).run();
        compareLockRows(client, device, differences);
    }
    compareStoredWalls(page, differences);
    compareStoredCells(differences);
    return differences.result();
}

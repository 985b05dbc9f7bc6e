/*
 * Checks that the wall page, the simulated devices and the stored rows agree, and gathers the
 * differences as lines so that one failure reports them together. `agree()` compares each device
 * with the page through a comparison object of its own, then checks the alarm window, the walls
 * and the cells once for the whole page. Within a device, the comparisons of cells and roam
 * windows collect the sub-windows that the decoding comparison walks afterwards. `tellPage()` and
 * `samePage()` work without the devices: the first turns the page into a set of text lines, the
 * second compares two such sets.
 */
#include "tests/support/Agreement.h"

#include "Fundal/StringUtil.h"
#include "Ortelink/Picture.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/controller/DBOperation/AlarmWndTable.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/PlanModel.h"
#include "Vorlane/model/StoredCell.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/OperationPanel/PlanTreeView.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorVirtualLED.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "host/Client.h"
#include "simulator/DeviceState.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

using namespace Vorlane;

namespace {

/// The device keeps its windows and outputs under their plain numbers, without the wall's.
constexpr std::uint32_t PlainNumberMask = 0xFFFF;

// Lets a number with the wall in it and a plain one meet in the same set or map: 0x01000002
// becomes 2, and 2 stays 2.
std::uint32_t plainNumber(std::uint32_t number)
{
    return number & PlainNumberMask;
}

// The values 1 and 3 give "{ 1 3 }", and an empty set gives "{ }", so a side without entries is
// still visible in a message.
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
    // The reference holds until the next `add()`, which may move the streams as the vector grows,
    // so a line has to be written in one go.
    std::ostringstream& add()
    {
        m_lines.emplace_back();
        return m_lines.back();
    }

    // Value is deduced from both arguments, so the two have to be of one type that can be compared
    // and printed. Callers with enums cast them to int first.
    template <class Value>
    void compare(const std::string& what, const Value& page, const Value& other, const char* otherName)
    {
        if (page != other)
            add() << what << ": the page has " << page << ", " << otherName << " " << other;
    }

    // Prints both sets whole, so the reader sees which numbers are missing on which side.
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

// The state is a copy made when the monitor was listed. The widget can be null, and whoever draws
// on it has to test it first.
struct Monitor {
    MonitorStateStruct state;
    Fundal::CRefPtr<CVideoMonitorBase> widget;
};

// Goes by the data manager's list for the device and leaves out monitors of other kinds, those
// without a state and those not shown. What is hidden therefore counts as absent from the page in
// the comparisons.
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

// Cells of these two kinds go on to `compareDivision()`; for others neither the window count nor
// the decode channels are compared.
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
    // Borrowed: the Monitor that held a counted reference is gone when `compareDecoding()` reads
    // this, so the monitor manager has to keep the widget during the run.
    const CVideoMonitorBase* widget = nullptr;
    // Counts from 0, while the sub-window in a roam window's channel key counts from 1.
    int index = 0;
    Simulator::ChannelKey channel;
};

// Meant for a single `run()`: the list of windows only grows, so a second run would check the same
// windows twice.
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
        // With an empty list of windows this would pass without looking at anything, so it cannot
        // move ahead of the comparisons of cells and roam windows.
        compareDecoding();
        compareFloatingPictures();
        compareScenes();
        comparePlans();
        compareLocks();
        compareGeometry();
    }

private:
    std::string what(const std::string& part) const { return m_name + ": " + part; }

    // Follows each bound cell to its output by GUID and collects the output's plain number, then
    // holds these numbers against the outputs that the device has placed. Along the way it
    // compares the cell's name and, where the cell can be divided, its windows.
    void compareCells()
    {
        std::map<std::uint32_t, std::string> bound;
        for (const Monitor& cell : monitorsOf(m_key, VideoMonitorType::Normal)) {
            if (cell.state.areaType == VMAreaDevType::None)
                continue;
            const auto output =
                CDisplayDevDataMgr::Instance()->GetChannelByGUID(m_key.category, cell.state.normal.outputGUID);
            if (!output) {
                // Such a cell has no number to enter among the bound outputs, so it is reported
                // here and left out of the set below.
                m_differences.add() << what(cellName(cell.state)) << " is bound to an output the device does not have";
                continue;
            }
            const std::uint32_t number = plainNumber(static_cast<std::uint32_t>(output->GetOutputNo()));
            bound[number] = cellName(cell.state);
            compareCellName(cell, *output);
            if (isDividedOutput(cell.state.areaType))
                compareDivision(cell, number);
        }

        // An output counts as placed for either of two reasons: it has a position, or its display
        // has at least one window. With positions for 1 and 2, and windows on 2 and 5, the set is
        // 1, 2 and 5.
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

    /// A cell is called after its output and the output's device as the host names them now, and draws that name.
    void compareCellName(const Monitor& cell, const DecodeOutputInfo& output)
    {
        // Cut to the same limit in bytes as a monitor's name, so a longer output name agrees with
        // a cell that holds just its beginning.
        const std::string current = Fundal::StringUtil::CutToBytes(output.GetMonitorName(), MaxMonitorNameBytes);
        m_differences.compare(what("the name of " + cellName(cell.state)), cell.state.name, current, "the host");
        // Measured against the cell's state and not against the host, so a name that is outdated
        // in the state alone is not reported a second time for the drawing.
        if (cell.widget)
            m_differences.compare(what("the name drawn in " + cellName(cell.state)),
                                  cell.widget->GetMonitorName().toStdString(), cell.state.name, "its state");
    }

    // Three counts have to agree: the division in the cell's state, the windows on the device's
    // output and the windows that the widget draws. The decode channels are then compared window
    // by window.
    void compareDivision(const Monitor& cell, std::uint32_t output)
    {
        const auto held = m_state.outputs.find(output);
        const int windows = windowCountOf(cell.state.normal.division);
        // An output that the device does not list counts as having no windows, so a divided cell
        // on it is reported.
        const int onDevice = held == m_state.outputs.end() ? 0 : static_cast<int>(held->second.display.windowCount);
        m_differences.compare(what("the windows of " + cellName(cell.state)), windows, onDevice, "the device");
        if (cell.widget)
            m_differences.compare(what("the windows drawn in " + cellName(cell.state)), cell.widget->GetWindowCount(),
                                  windows, "its state");
        if (!cell.widget || held == m_state.outputs.end())
            return;
        // Goes as far as both sides have windows; a surplus on one side is already reported by the
        // counts. With 4 windows against 1, only index 0 is looked at.
        for (int index = 0; index < std::min(windows, onDevice); ++index) {
            const std::uint8_t channel = held->second.display.decodeChannels[static_cast<std::size_t>(index)];
            if (const VideoMonitorSubArea* area = cell.widget->GetSubArea(index))
                m_differences.compare(
                    what(cellName(cell.state) + " sub-window " + std::to_string(index) + " has a decode channel"),
                    area->GetState().hasChannel, channel != 0, "the device");
            // Channel 0 means that no channel is assigned, so there is no decoding to compare. A
            // cell's window is looked up by its decode channel alone, a roam window's by window
            // and sub-window number.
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
        // A record can stay in the map after its window has gone, so being listed is not enough
        // and `hasWindow` decides.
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
            // Entered before the check below, so that a window unknown to the device still reaches
            // the comparison of the sets.
            shown.insert(number);
            const auto held = m_state.windows.find(number);
            if (held == m_state.windows.end() || !window.widget)
                continue;
            const std::string name = "window " + std::to_string(number);
            const int subWindows = held->second.display.subWindowCount;
            m_differences.compare(what("the sub-windows of " + name), window.widget->GetWindowCount(), subWindows,
                                  "the device");
            // Collects the sub-windows that both sides have. The device counts them from 1, so
            // index 0 of window 5 becomes the key 5, 1.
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
        // Playbacks are kept by handle, but the windows are known by channel, so the channels are
        // gathered first.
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
            // A channel that the device does not list counts as idle.
            const auto channel = m_state.channels.find(window.channel);
            const bool decoding = channel != m_state.channels.end() && channel->second.decoding;
            // Cycling counts only while the channel decodes, so a stopped channel that is still
            // set to cycle is expected to show neither mark.
            const bool cycling = decoding && channel->second.cycling;
            m_differences.compare(name + " decodes", area->GetState().decoding, decoding, "the device");
            m_differences.compare(name + " cycles", area->GetState().cycling, cycling, "the device");
        }
    }

    // Both kinds are compared by number alone here; their places follow in `compareGeometry()`.
    // They differ in what makes a record count as a window.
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

    /// The current wall's screen controller, whose scenes and plans the page lists.
    bool isListedController() const
    {
        // Both parts are needed: the wall's state keeps just the controller's ID, so the category
        // has to be checked separately.
        return m_key.category == DeviceCategory::ScreenController &&
               CVideoWallState::Instance()->GetScreenControllerID() == m_key.id;
    }

    /// The scene list shows the scenes of its device: the current wall's screen controller, by number and name, or
    /// the decoder whose scenes the decoders' walls list, by number. The decoders share the numbers, and the list
    /// keeps the names of the one that listed them first.
    void compareScenes()
    {
        const bool bController = isListedController();
        if (!bController && CVideoWallState::Instance()->GetSceneDevice() != m_key)
            return;
        // For a decoder both sides get an empty name, which leaves the numbers to decide. A
        // renamed scene 3 is thus a difference on a controller and none on a decoder.
        const auto nameOf = [bController](const std::string& name) { return bController ? name : std::string(); };
        std::map<std::uint32_t, std::string> listed;
        for (const auto& layout : m_page.GetOpeTree()->GetLayouts())
            listed[layout->GetNumber()] = nameOf(layout->GetName());
        std::map<std::uint32_t, std::string> held;
        for (const auto& [number, scene] : m_state.scenes) {
            // A disabled scene still has its record, but the list is not expected to show it.
            if (scene.cfg.enabled != 0)
                held[number] = nameOf(Fundal::StringUtil::FieldText(scene.cfg.name));
        }
        compareNamed("scene", listed, held);
    }

    /// The plan list shows the plans of the current wall's screen controller, by number and name.
    void comparePlans()
    {
        if (!isListedController())
            return;
        const auto* tree = m_page.findChild<CPlanTreeView*>();
        const auto* plans = tree ? qobject_cast<const CPlanModel*>(tree->model()) : nullptr;
        // If the page has no plan tree, or the tree has another model, there is no list to
        // compare.
        if (!plans)
            return;
        std::map<std::uint32_t, std::string> listed;
        for (int row = 0; row < plans->rowCount(); ++row) {
            if (const auto plan = plans->GetPlanByIndex(plans->index(row, 0)))
                listed[plan->GetNumber()] = plan->GetPlanName();
        }
        std::map<std::uint32_t, std::string> held;
        for (const auto& [number, plan] : m_state.plans) {
            // As with scenes, a record that is not valid counts as no plan.
            if (plan.byValid != 0)
                held[number] = Fundal::StringUtil::FieldText(plan.sPlanName);
        }
        compareNamed("plan", listed, held);
    }

    // Works in two passes, so each number is reported at most once. The first takes what the page
    // lists and compares names, with "none" for a number that the device lacks; this differs from
    // a decoder's empty name too. The second adds what only the device has. Listed 1 and held 1
    // and 2, with equal names for 1, give one line, for 2.
    void compareNamed(const std::string& kind, const std::map<std::uint32_t, std::string>& listed,
                      const std::map<std::uint32_t, std::string>& held)
    {
        for (const auto& [number, name] : listed) {
            const auto kept = held.find(number);
            m_differences.compare(what(kind + " " + std::to_string(number)), name,
                                  kept == held.end() ? std::string("none") : kept->second, "the device");
        }
        for (const auto& [number, name] : held) {
            if (!listed.contains(number))
                m_differences.add() << what(kind + " " + std::to_string(number))
                                    << ": the page lists none, the device has " << name;
        }
    }

    /// A roam window drawn locked has a stored lock in the current scene, and one drawn unlocked none.
    void compareLocks()
    {
        const int sceneNo = CVideoWallState::Instance()->GetCurSceneNo();
        for (const Monitor& window : monitorsOf(m_key, VideoMonitorType::Roam)) {
            if (!window.widget)
                continue;
            // Looked up under the full number that the page keeps for the window; the plain number
            // serves the message.
            const auto row = SelectRoamWndLockMonitor(m_key, sceneNo, window.state.roam.windowNo);
            // A window without a row counts as unlocked, the same as one whose row says so.
            m_differences.compare(what("the lock of window " + std::to_string(plainNumber(window.state.roam.windowNo))),
                                  window.widget->IsLocked(), row && row->locked, "its stored row");
        }
    }

    /// Each rectangle the device holds lies on the wall of the monitor that shows it, and the monitor is drawn where
    /// and as large as the device holds it.
    void compareGeometry()
    {
        for (const Monitor& cell : monitorsOf(m_key, VideoMonitorType::Normal)) {
            if (cell.state.areaType == VMAreaDevType::None)
                continue;
            const auto output =
                CDisplayDevDataMgr::Instance()->GetChannelByGUID(m_key.category, cell.state.normal.outputGUID);
            // An output that the device does not have and one without a position both end as
            // `end()` and are passed over, as there is no rectangle to compare. Whether the cell
            // is rightly bound is a matter for `compareCells()`.
            const auto position =
                output ? m_state.positions.find(plainNumber(static_cast<std::uint32_t>(output->GetOutputNo())))
                       : m_state.positions.end();
            if (position != m_state.positions.end())
                comparePlace(cellName(cell.state), cell, position->second);
        }
        // The three kinds share one comparison and differ in three things: the map that holds the
        // records, the field of the state that holds the number and where a record keeps its
        // rectangle.
        compareFloatingPlaces(
            VideoMonitorType::Roam, m_state.windows,
            [](const MonitorStateStruct& state) { return state.roam.windowNo; },
            [](const Simulator::Window& window) { return window.rect; });
        compareFloatingPlaces(
            VideoMonitorType::BaseMap, m_state.baseMapWindows,
            [](const MonitorStateStruct& state) { return state.baseMap.windowNo; },
            [](const Ortelink::BaseMapWndCfg& cfg) { return cfg.rect; });
        compareFloatingPlaces(
            VideoMonitorType::VirtualLED, m_state.virtualLeds,
            [](const MonitorStateStruct& state) { return state.virtualLED.ledNo; },
            [](const Ortelink::VirtualLEDCfg& cfg) { return cfg.rect; });
    }

    // Finds the device's record for each shown monitor and compares the places. Then it checks in
    // pixels that the visible widget lies wholly on its canvas, without the tolerance that
    // `comparePlace()` allows.
    template <class Records, class NumberOf, class RectOf>
    void compareFloatingPlaces(VideoMonitorType::Type kind, const Records& records, NumberOf numberOf, RectOf rectOf)
    {
        for (const Monitor& monitor : monitorsOf(m_key, kind)) {
            const auto held = records.find(plainNumber(numberOf(monitor.state)));
            // The device has no rectangle under this number; the comparison of the numbers reports
            // that.
            if (held == records.end())
                continue;
            const std::string name = std::string(kind == VideoMonitorType::Roam      ? "window "
                                                 : kind == VideoMonitorType::BaseMap ? "base-map window "
                                                                                     : "LED window ") +
                                     std::to_string(plainNumber(numberOf(monitor.state)));
            comparePlace(name, monitor, rectOf(held->second));
            if (const CVideoMonitorFrame* canvas = canvasOf(monitor.state);
                canvas && monitor.widget && monitor.widget->isVisible() &&
                !canvas->rect().contains(placeOnCanvas(*canvas, *monitor.widget)))
                m_differences.add() << what(name) << " is drawn at " << text(placeOnCanvas(*canvas, *monitor.widget))
                                    << ", off its canvas " << text(canvas->rect());
        }
    }

    /// The converter of the monitor's wall, in the units in which its device holds the monitor's rectangle.
    std::optional<CWallCoordConverter> converterOf(const Monitor& monitor) const
    {
        // A screen controller sizes its LED in its own screen units, which the LED's window keeps.
        if (const auto* led = dynamic_cast<const CVideoMonitorVirtualLED*>(monitor.widget.get());
            led && m_key.category == DeviceCategory::ScreenController)
            return led->GetConverter().IsValid() ? std::optional(led->GetConverter()) : std::nullopt;
        // Serves every monitor but a controller's LED. An LED whose own converter is not valid
        // does not come here: it yields nothing, and `comparePlace()` then passes it over.
        return CVideoWallCenter::SetupWallConverter(m_key, monitor.state.wallID);
    }

    // Makes two checks. The first, in device units, asks whether the rectangle lies on the wall;
    // the second, in pixels, whether the widget is drawn where that rectangle converts to. Without
    // a converter or a wall neither can be made.
    void comparePlace(const std::string& name, const Monitor& monitor, const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
    {
        const auto converter = converterOf(monitor);
        const auto wall = CTVWallMgr::Instance()->GetWall(monitor.state.wallID);
        if (!converter || !wall)
            return;
        const WallCoordParam param = converter->GetParam();
        // The wall in device units: the size of one cell times the columns and rows, from the
        // converter's origin. With cells 1920 wide, 4 columns and origin 0 it is 7680 wide, so a
        // rectangle at 5760 with width 1920 just fits and one at 5761 does not.
        const QRect extent(param.originX, param.originY, param.unitDevW * wall->GetColumn(),
                           param.unitDevH * wall->GetRow());
        const QRect held(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                         static_cast<int>(rect.height));
        // Qt finds a rectangle of no width and no height in no other, so one that the device holds
        // for a shown monitor is reported here as well.
        if (!extent.contains(held))
            m_differences.add() << what(name) << ": the device holds " << text(held) << ", off its wall "
                                << text(extent);
        const CVideoMonitorFrame* canvas = canvasOf(monitor.state);
        // A widget under a hidden parent is not visible to Qt either, so a wall that is not on
        // display gets the first check only.
        if (!canvas || !monitor.widget || !monitor.widget->isVisible())
            return;
        const QRect drawn = placeOnCanvas(*canvas, *monitor.widget);
        const QRect expected = edgesOnCanvas(*converter, rect);
        if (!withinAPixel(drawn, expected))
            m_differences.add() << what(name) << ": the page draws it at " << text(drawn) << ", the device holds it at "
                                << text(expected);
    }

    // Null when the page has no scene for the wall; the callers then leave out what is measured in
    // pixels.
    const CVideoMonitorFrame* canvasOf(const MonitorStateStruct& state) const
    {
        const CVideoWallScene* scene = m_page.GetWallSceneByID(state.wallID);
        return scene ? scene->GetFrame(0) : nullptr;
    }

    static QRect placeOnCanvas(const CVideoMonitorFrame& canvas, const QWidget& widget)
    {
        // `mapTo()` requires the canvas to be an ancestor of the widget. For any other widget its
        // geometry is used, which is relative to its own parent.
        if (!canvas.isAncestorOf(&widget))
            return widget.geometry();
        return {widget.mapTo(&canvas, QPoint(0, 0)), widget.size()};
    }

    /// The page converts a rectangle edge by edge; a length converted apart from its start drops a second fraction,
    /// and its far edge could lie almost two pixels from where the page put it.
    static QRect edgesOnCanvas(const CWallCoordConverter& converter, const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
    {
        // Each corner is converted as a rectangle without size, of which the top left is kept. At
        // a scale of 0.3 with fractions dropped, a start of 5 becomes 1 and an end of 10 becomes
        // 3, so the width is 2; the length 5 converted by itself would give 1.
        const QPoint start = converter.DevRectToWidgetRect({rect.x, rect.y, 0, 0}).topLeft();
        const QPoint end = converter.DevRectToWidgetRect({rect.x + rect.width, rect.y + rect.height, 0, 0}).topLeft();
        return {start, QSize(end.x() - start.x(), end.y() - start.y())};
    }

    // Allows one pixel at each edge on its own, so the widths may differ by two: 10 to 109 agrees
    // with 11 to 108.
    static bool withinAPixel(const QRect& one, const QRect& other)
    {
        return std::abs(one.left() - other.left()) <= 1 && std::abs(one.top() - other.top()) <= 1 &&
               std::abs(one.right() - other.right()) <= 1 && std::abs(one.bottom() - other.bottom()) <= 1;
    }

    // Position first, then size: "10,20 300x200".
    static std::string text(const QRect& rect)
    {
        return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
               std::to_string(rect.height());
    }

    CVideoWallMainFrame& m_page;
    const std::string m_name;
    const DevCategoryAndID m_key;
    // Fetched once in the constructor, so all comparisons of a run see the device at the same
    // moment, while the page is read as it is now. A change on the device after that goes unseen.
    const Simulator::DeviceState m_state;
    Differences& m_differences;
    // Filled with the sub-windows that page and device both have, and read once by
    // `compareDecoding()`.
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
        // Without a canvas or a stored row there are no two sides to compare; a wall without a row
        // still shows in the sets at the end.
        if (!canvas || row == rows.end())
            continue;
        const std::string wall = "wall " + std::to_string(wallID);
        int cells = 0;
        // Roam windows and other floating monitors belong to the wall too, so only the normal ones
        // are counted. A grid of 2 rows and 3 columns has to have 6 of them.
        for (const VideoMonitorID& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(wallID))
            cells += id.type == VideoMonitorType::Normal ? 1 : 0;
        differences.compare(wall + " cells", cells, canvas->GetRows() * canvas->GetColumns(), "its grid");
        differences.compare(wall + " rows", canvas->GetRows(), row->second.row, "its stored row");
        differences.compare(wall + " columns", canvas->GetColumns(), row->second.column, "its stored row");
    }
    // The IDs decide, although the message gives the counts: walls 1 and 2 against 1 and 3 also
    // differ.
    if (shown != stored)
        differences.add() << "the page shows " << shown.size() << " walls, the database keeps " << stored.size();
}

// Goes through the cells of all walls, bound or not, since a row that still binds an empty cell is
// a difference as well.
void compareStoredCells(Differences& differences)
{
    for (const Fundal::CRefPtr<CTVWall>& wall : CTVWallMgr::Instance()->GetAllWalls()) {
        for (const VideoMonitorID& id : CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(wall->GetID())) {
            const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
            if (id.type != VideoMonitorType::Normal || !state)
                continue;
            // The row is found by the cell's place on the wall and not by its monitor ID.
            const auto row = SelectSingleMonitorByCell(state->wallID, state->normal.row, state->normal.column);
            // A cell without a row is held against a default state, so a missing row and an
            // unbound one are judged by the same comparison.
            const MonitorStateStruct stored = row ? CellOfRow(*row) : MonitorStateStruct{};
            // Kinds of area that the database does not keep count as None, so a cell that shows
            // one of them is expected to have no stored binding.
            const VMAreaDevType::Type kept = IsStoredAreaType(state->areaType) ? state->areaType : VMAreaDevType::None;
            const std::string cell = cellName(*state);
            differences.compare(cell + " binding", static_cast<int>(kept), static_cast<int>(stored.areaType),
                                "its stored row");
            // For an unbound cell the output, name and division mean nothing, so what is left in
            // them is not compared.
            if (kept == VMAreaDevType::None)
                continue;
            differences.compare(cell + " output", state->normal.outputGUID, stored.normal.outputGUID, "its stored row");
            differences.compare(cell + " name", state->name, stored.name, "its stored row");
            differences.compare(cell + " division", static_cast<int>(state->normal.division),
                                static_cast<int>(stored.normal.division), "its stored row");
        }
    }
}

// Names the window as the other messages do where the state is known. A monitor that has no state
// any more, or is of another kind, falls back to its ID, as in "monitor 7 sub-window 0".
std::string windowName(const MonitorWindow& window)
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(window.monitor);
    std::string name = "monitor " + std::to_string(window.monitor.id);
    if (state && state->kind == VideoMonitorType::Normal)
        name = cellName(*state);
    else if (state && state->kind == VideoMonitorType::Roam)
        name = "roam window " + std::to_string(plainNumber(state->roam.windowNo));
    else if (state && state->kind == VideoMonitorType::Connect)
        name = "joined screen " + std::to_string(state->connect.bigScreenNo);
    return name + " sub-window " + std::to_string(window.index);
}

// An empty list reads "none", so the message still names both sides when one has no window.
std::string windowNames(const std::vector<MonitorWindow>& windows)
{
    std::string names;
    for (const MonitorWindow& window : windows)
        names += (names.empty() ? "" : ", ") + windowName(window);
    return names.empty() ? "none" : names;
}

/// The windows that the page draws as the alarm window.
std::vector<MonitorWindow> drawnAlarmWindows(CVideoWallMainFrame& page)
{
    std::vector<MonitorWindow> drawn;
    for (const CVideoWallScene* scene : page.GetWallTab().GetScenes()) {
        for (const VideoMonitorID& id :
             CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(scene->GetWallID()))) {
            const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
            const Fundal::CRefPtr<CVideoMonitorBase> widget = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
            // A mark on a monitor that is hidden or has no widget is not drawn, so it does not
            // count.
            if (!state || !state->shown || !widget)
                continue;
            for (int index = 0; index < widget->GetWindowCount(); ++index) {
                const VideoMonitorSubArea* area = widget->GetSubArea(index);
                if (area && area->GetState().alarmWindow)
                    drawn.push_back({id, index});
            }
        }
    }
    return drawn;
}

/// The page draws the alarm mark on the one window to which alarms go, which the stored rows of the current scene
/// name; no other stored mark waits behind it to come back with a window of its number, but the scene's own behind
/// one that holds in every scene, while its window is there.
void compareAlarmWindow(CVideoWallMainFrame& page, Differences& differences)
{
    const std::optional<MonitorWindow> routed = CAlarmWndMgr::Instance()->GetCurSceneAlarmWnd();
    // At most one window, put into a vector so that it can be compared directly with what is
    // drawn.
    const std::vector<MonitorWindow> expected = routed ? std::vector{*routed} : std::vector<MonitorWindow>{};
    const std::vector<MonitorWindow> drawn = drawnAlarmWindows(page);
    // Vectors of different length differ, so a second mark is reported even when the first is on
    // the right window, and a page without a mark agrees only when alarms go nowhere.
    if (drawn != expected)
        differences.add() << "the alarm window: the page draws the mark on " << windowNames(drawn) << ", alarms go to "
                          << windowNames(expected);

    const int sceneNo = CVideoWallState::Instance()->GetCurSceneNo();
    int marks = 0;
    // A negative scene number stands for a mark that holds in every scene. With scene 2 current,
    // marks for 2, -1 and 5 count as two.
    for (const AlarmWndInfo& row : SelectAllAlarmWnds())
        marks += row.isAlarm && (row.sceneNo == sceneNo || row.sceneNo < 0) ? 1 : 0;
    // The scene's own mark may wait behind one that holds in every scene for as long as its window is there.
    const std::optional<MonitorWindow> own = CAlarmWndMgr::Instance()->GetSceneOwnAlarmWnd();
    // How many marks may be stored: none when alarms go nowhere, two when the scene has a mark of
    // its own on another window than the one in force, and otherwise one.
    const int kept = !routed ? 0 : (own && own != routed ? 2 : 1);
    // Only a surplus is reported here; a missing mark is left to the comparison with the drawn
    // windows.
    if (marks > kept)
        differences.add() << "the alarm window: the database keeps " << marks << " marks for scene " << sceneNo
                          << ", alarms go to " << windowNames(expected);
}

/// A lock row of the scene that names a window that its device does not have would come back with the scene.
void compareLockRows(Host::Client& client, const std::string& device, Differences& differences)
{
    const zelvokorr::DeviceInfoStruct info = client.device(device);
    const Simulator::DeviceState state = client.site().state(device);
    for (const RoamWndLockMonitorInfo& row :
         SelectRoamWndLockMonitorsByScene({info.category, info.guid}, CVideoWallState::Instance()->GetCurSceneNo())) {
        // The row is stored under the window's full number and the device keeps the plain one, so
        // the number is reduced before the lookup.
        if (!state.windows.contains(plainNumber(row.roamWndNo)))
            differences.add() << device << ": the database keeps a lock row of window " << plainNumber(row.roamWndNo)
                              << ", which the device does not have";
    }
}

}  // namespace

// Each name has to be known to both the client and its site. An empty list of devices still runs
// the three checks that cover the whole page, and those look at all walls, whichever devices are
// named.
testing::AssertionResult agree(Host::Client& client, CVideoWallMainFrame& page, const std::vector<std::string>& devices)
{
    Differences differences;
    for (const std::string& device : devices) {
        DeviceComparison(client, page, device, differences).run();
        compareLockRows(client, device, differences);
    }
    compareAlarmWindow(page, differences);
    compareStoredWalls(page, differences);
    compareStoredCells(differences);
    return differences.result();
}

namespace {

// The text is what `samePage()` compares, so whatever is added here also becomes a reason for two
// pages to differ. The widget may be null; the lock and the drawn place are then left out.
std::string describeMonitor(const MonitorStateStruct& state, const CVideoMonitorBase* widget)
{
    std::ostringstream line;
    line << "wall " << state.wallID << " ";
    switch (state.kind) {
    case VideoMonitorType::Normal:
        // The kind of area goes in as its number, which is enough to notice a change.
        line << cellName(state) << " shows " << static_cast<int>(state.areaType) << " " << state.normal.outputGUID
             << " in " << windowCountOf(state.normal.division);
        break;
    case VideoMonitorType::Roam:
        line << "roam window " << plainNumber(state.roam.windowNo) << " of " << state.device.id << " in "
             << windowCountOf(state.roam.division) << (widget && widget->IsLocked() ? ", locked" : "");
        break;
    case VideoMonitorType::Connect:
        line << "joined screen " << state.connect.bigScreenNo << " of " << state.device.id << " at "
             << state.connect.startRow << "," << state.connect.startColumn << " over " << state.connect.rowSpan << "x"
             << state.connect.columnSpan;
        break;
    case VideoMonitorType::BaseMap:
        line << "base-map window " << state.baseMap.windowNo << " of " << state.device.id << " picture "
             << state.baseMap.pictureNo;
        break;
    // Takes every kind not named above and reads its virtual-LED part.
    default:
        line << "LED window " << state.virtualLED.ledNo << " of " << state.device.id;
        break;
    }
    line << " named " << state.name;
    // A cell is placed by its row and column, which its name gives already. The other monitors
    // float, so their drawn place and size belong to the story.
    if (widget && state.kind != VideoMonitorType::Normal)
        line << " at " << widget->x() << "," << widget->y() << " " << widget->width() << "x" << widget->height();
    return line.str();
}

// Each line begins with the monitor's whole text, so like sub-windows of different monitors stay
// apart in the set.
void describeWindows(const CVideoMonitorBase& widget, const std::string& monitor, std::set<std::string>& story)
{
    for (int index = 0; index < widget.GetWindowCount(); ++index) {
        const VideoMonitorSubArea* area = widget.GetSubArea(index);
        if (!area)
            continue;
        const SubAreaState& drawn = area->GetState();
        std::ostringstream line;
        // An idle sub-window gets a line too, ending at the colon, so a change in the number of
        // windows shows even when none of them decodes.
        line << monitor << " sub-window " << index << ":" << (drawn.decoding ? " decodes" : "")
             << (drawn.cycling ? " cycles" : "") << (drawn.alarmWindow ? " alarm" : "");
        story.insert(line.str());
    }
}

}  // namespace

// The result is a set, so the order in which walls, monitors and scenes are listed has no
// influence. Nothing is asked of the devices: the story holds what the page and its models have at
// the moment of the call.
PageStory tellPage(CVideoWallMainFrame& page)
{
    PageStory story;
    for (const CVideoWallScene* scene : page.GetWallTab().GetScenes()) {
        const auto wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(scene->GetWallID()));
        const CVideoMonitorFrame* canvas = scene->GetFrame(0);
        story.insert(
            "wall " + std::to_string(scene->GetWallID()) + " " + (wall ? wall->GetName() : "unnamed") +
            (canvas ? " " + std::to_string(canvas->GetRows()) + "x" + std::to_string(canvas->GetColumns()) : ""));
        for (const VideoMonitorID& id :
             CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(scene->GetWallID()))) {
            const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
            const Fundal::CRefPtr<CVideoMonitorBase> widget = CVideoMonitorMgr::Instance()->GetVideoMonitor(id);
            // Hidden monitors are left out, so hiding one reads the same as removing it.
            if (!state || !state->shown)
                continue;
            const std::string monitor = describeMonitor(*state, widget.get());
            story.insert(monitor);
            // Sub-windows are read from the widget, so a monitor without one contributes just its
            // own line.
            if (widget)
                describeWindows(*widget, monitor, story);
        }
    }
    for (const auto& layout : page.GetOpeTree()->GetLayouts())
        story.insert("scene " + std::to_string(layout->GetNumber()) + " " + layout->GetName());
    // Without a plan tree, or with another model in it, the story simply has no plans.
    if (const auto* tree = page.findChild<CPlanTreeView*>()) {
        if (const auto* plans = qobject_cast<const CPlanModel*>(tree->model())) {
            for (int row = 0; row < plans->rowCount(); ++row) {
                if (const auto plan = plans->GetPlanByIndex(plans->index(row, 0)))
                    story.insert("plan " + std::to_string(plan->GetNumber()) + " " + plan->GetPlanName());
            }
        }
    }
    return story;
}

// Takes the difference in both directions, which works because a set is sorted as
// `std::ranges::set_difference` requires. A changed line counts as one lost and one gained: a roam
// window that moves from 0,0 to 10,0 appears under both headings, and so do its sub-windows, whose
// lines begin with the window's text.
testing::AssertionResult samePage(const PageStory& before, const PageStory& after)
{
    std::vector<std::string> lost;
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    std::vector<std::string> gained;
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    if (lost.empty() && gained.empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const std::string& line : lost)
        failure << "\n  no longer: " << line;
    for (const std::string& line : gained)
        failure << "\n  now also: " << line;
    return failure;
}

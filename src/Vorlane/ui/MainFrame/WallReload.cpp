/*
 * Rebuilds the monitors of the TV walls from what a display device reports of itself: output
 * bindings and divisions, roam windows, base maps, virtual LEDs, joined screens, scenes and plans.
 * A typical reload refreshes the device's data, removes the monitors shown so far, has the device
 * close what lies on no wall, and puts the rest on the first frame of its wall's scene. A refresh
 * that fails mostly ends the reload before anything shown is removed. The reloads share the page's
 * operation tree and toolbar, whose current scene number also keys the lock rows in the database.
 * Bindings must be reloaded before divisions and joined screens, which start from the output cells
 * already bound.
 */
#include "Vorlane/ui/MainFrame/WallReload.h"

#include "Fundal/StringUtil.h"
#include "Quintar/InformationMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/AlarmWndMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/MainFrame/DevicePlacement.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/OutputBinder.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/VideoWallScene/WallWindowNames.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <type_traits>

namespace Vorlane {

namespace {

using VideoWallForSDK::CVideoWallDisplay;

Fundal::CRefPtr<CDisplayDevData> DisplayDevice(const DevCategoryAndID& device)
{
    return CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
}

Fundal::CRefPtr<CBaseResource> Resource(const DevCategoryAndID& device)
{
    return CResourceMgr::Instance()->GetResource(device);
}

/// The newer commands name an output by the low half of its number.
constexpr std::uint32_t OutputNoOf(const Ortelink::DisplayPositionCfgEx& position)
{
    // For example, 0x00020005 names output 5. This number finds the output's channel record, while
    // unbinding goes by CDevicePlacement::NumberOf, so the two must not be exchanged.
    return position.outputNo & 0xFFFF;
}
constexpr std::uint32_t OutputNoOf(const Ortelink::DisplayPositionCfg& position)
{
    return position.outputNo;
}

/// A division of as many windows as the device reports; a count that names no division gives a single window.
DivideModeType::Type DivisionOf(std::uint32_t windows)
{
    const auto mode = CVideoWallDisplay::GetDivideModeByWndNum(static_cast<int>(windows));
    return mode == DivideModeType::None ? DivideModeType::One : mode;
}

/// Where the device's outputs are; none when it would not say.
std::optional<OutputPositions> ReadOutputPositions(CDisplayDevData& display, const CBaseResource& resource)
{
    CDisplayChanData& outputs = display.GetDisplayChanData();
    // The two command families answer with different record types, so the result holds one or the
    // other, and BindOutputPositions picks its code by the type that it finds.
    if (resource.IsVideoWallCmdSupported()) {
        auto positions = outputs.GetAllDisplayPositionsEx();
        return positions ? std::optional<OutputPositions>(std::move(*positions)) : std::nullopt;
    }
    auto positions = outputs.GetAllDisplayPositions();
    return positions ? std::optional<OutputPositions>(std::move(*positions)) : std::nullopt;
}

/// The cells whose binding a scene holds: those of wall decoders and of matrices.
bool IsSceneOutputArea(VMAreaDevType::Type areaType)
{
    return areaType == VMAreaDevType::WallOutput || areaType == VMAreaDevType::MatrixOutput;
}

/// Has the device's data read its windows again. False when the device would not say.
bool RefreshRoamWindows(CWallWindowData& windows, const CBaseResource& resource)
{
    // The choice made here must match the one in PlaceRefreshedWindows: the params are refreshed
    // and read for the newer commands, the cfgs for the older ones. Refreshing one list and
    // reading the other would place stale windows.
    return resource.IsVideoWallCmdSupported() ? windows.RefreshWallWindowParams() : windows.RefreshWallWindowCfgs();
}

/// The states of a floating window of the device on a wall, before its kind adds what is its own.
MonitorStateStruct FloatingState(VideoMonitorType::Type kind, const DevCategoryAndID& device, int wallID)
{
    MonitorStateStruct state;
    state.Init(kind);
    state.device = device;
    state.wallID = wallID;
    return state;
}

/// The monitor of the device's base-map window of that number; the model finds them only by their pictures.
std::optional<VideoMonitorID> FindBaseMapWindowMonitor(const DevCategoryAndID& device, std::uint32_t windowNo)
{
    // A search through the device's monitors in which the first match wins. A monitor whose state
    // cannot be read is passed over.
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const VideoMonitorID& id : monitors->GetMonitorsOfDevice(device)) {
        const auto state = monitors->GetMonitorState(id);
        if (state && state->kind == VideoMonitorType::BaseMap && state->baseMap.windowNo == windowNo)
            return id;
    }
    return std::nullopt;
}

/// Closing an LED's window leaves it without a rectangle, and a screen controller's LED dialog then writes the height
/// of its font alone: only a rectangle of both sides is a window that the controller draws.
bool IsPlacedOnController(const Ortelink::tagNET_DVR_RECTCFG_EX& rect)
{
    // A rectangle 300 wide and 0 high is therefore not drawn. ReloadVirtualLEDs, for the other
    // devices, leaves out a window only when both sides are 0.
    return rect.width != 0 && rect.height != 0;
}

/// The earlier monitor of the same window gives way to the one read back now, so that nothing is shown twice.
void DropEarlierMonitor(const std::optional<VideoMonitorID>& earlier)
{
    if (earlier)
        CVideoWallCenter::Instance()->RemoveMonitor(*earlier);
}

}  // namespace

// The page is held by reference, as are its tree and toolbar, so it must outlive this object and
// must already have its tree. Const methods still change the tree and the toolbar through these
// references. The operate mode is read once here, and a later change of mode is not seen.
CWallReload::CWallReload(const CVideoWallMainFrame& page, std::vector<RoamWndLockMonitorInfo> takenLocks)
    : m_page(page)
    , m_opeTree(*page.GetOpeTree())
    , m_toolBar(page.GetToolBar())
    , m_bOperate(page.IsOperateMode())
    , m_takenLocks(std::move(takenLocks))
{
}

CVideoMonitorFrame* CWallReload::CanvasOfWall(int wallID) const
{
    // A negative number means that no wall was found, and the page is not asked for it. The result
    // is null for an unknown wall too, so callers test it before they place anything.
    const CVideoWallScene* scene = wallID < 0 ? nullptr : m_page.GetWallSceneByID(wallID);
    return scene ? scene->GetFrame(0) : nullptr;
}

// The outside-wall filters.

namespace {

using CloseCall = void (CVideoWallCenter::*)(const DevCategoryAndID&, const std::vector<std::uint32_t>&);

// TakeOutsideWalls takes the items that lie on no wall out of the caller's list and returns their
// numbers. The caller goes on with a shortened list of items that can be shown. The member pointer
// lets one body serve roam windows, base maps and LEDs.
template <class Items>
void CloseOutsideWalls(const DevCategoryAndID& device, Items& items, CloseCall close)
{
    // Nothing is sent to the device when no item lies outside.
    if (const auto outside = CDevicePlacement::TakeOutsideWalls(device, items); !outside.empty())
        (CVideoWallCenter::Instance()->*close)(device, outside);
}

}  // namespace

void CWallReload::CloseBaseMapWndsOutsideWalls(const DevCategoryAndID& device, CBaseMapWindows::Windows& windows)
{
    CloseOutsideWalls(device, windows, &CVideoWallCenter::CloseBaseMapWindows);
}

void CWallReload::CloseRoamWndsOutsideWalls(const DevCategoryAndID& device,
                                            std::vector<Ortelink::WallWindowParam>& windows)
{
    CloseOutsideWalls(device, windows, &CVideoWallCenter::CloseRoamWindows);
}

void CWallReload::CloseRoamWndsOutsideWalls(const DevCategoryAndID& device,
                                            std::vector<Ortelink::WallWindowCfg>& windows)
{
    CloseOutsideWalls(device, windows, &CVideoWallCenter::CloseRoamWindows);
}

namespace {

QString OutputName(const DevCategoryAndID& device, std::uint32_t outputNo)
{
    // An output without a channel record is told by its bare number, so that the message still
    // points to something.
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(device, static_cast<int>(outputNo));
    return output ? QString::fromStdString(output->GetMonitorName()) : QString::number(outputNo);
}

/// An output that lies on no wall is shown by no cell, so the device lets it go; the operator hears which it was,
/// and which the device would not let go.
template <class Position>
void UnbindAndTell(const DevCategoryAndID& device, std::vector<Position>& positions, const QWidget* page)
{
    // The copy must be made before the next call, which removes the outside positions from the
    // list. Their numbers alone come back, and the names told below need the full positions.
    const std::vector<Position> listed = positions;
    const auto outside = CDevicePlacement::TakeOutsideWalls(device, positions);
    if (outside.empty())
        return;
    // The answer lists the outputs that the device kept bound, which splits the outside ones into
    // two groups. With outputs 1, 2 and 3 listed, 2 and 3 outside and 3 kept, the operator reads
    // that 2 was unbound and that 3 could not be.
    const auto kept = CVideoWallCenter::Instance()->UnbindOutputs(device, outside);
    QStringList unbound;
    QStringList refused;
    for (const Position& position : listed) {
        const std::uint32_t number = CDevicePlacement::NumberOf(position);
        if (std::ranges::count(outside, number) == 0)
            continue;
        (std::ranges::count(kept, number) == 0 ? unbound : refused) << OutputName(device, OutputNoOf(position));
    }
    QStringList told;
    if (!unbound.isEmpty())
        told << CVideoWallMainFrame::tr("The outputs %1 lie on no TV wall, and were unbound.").arg(unbound.join(", "));
    if (!refused.isEmpty())
        told << CVideoWallMainFrame::tr("The outputs %1 lie on no TV wall, and could not be unbound.")
                    .arg(refused.join(", "));
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(told.join('\n'), page);
}

}  // namespace

void CWallReload::UnbindOutputsOutsideWalls(const DevCategoryAndID& device,
                                            std::vector<Ortelink::DisplayPositionCfgEx>& positions, const QWidget* page)
{
    UnbindAndTell(device, positions, page);
}

void CWallReload::UnbindOutputsOutsideWalls(const DevCategoryAndID& device,
                                            std::vector<Ortelink::DisplayPositionCfg>& positions, const QWidget* page)
{
    UnbindAndTell(device, positions, page);
}

void CWallReload::CloseVirtualLEDsOutsideWalls(const DevCategoryAndID& device, CVirtualLEDData::Rects& leds)
{
    CloseOutsideWalls(device, leds, &CVideoWallCenter::CloseVirtualLEDWindows);
}

// Outputs.

void CWallReload::ReloadOutputDivisions(const DevCategoryAndID& device) const
{
    // Run this after the bindings are reloaded: BindOutputAt gives a cell a single window, and
    // only here does it get the division that the device shows.
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const VideoMonitorID& id : CVideoWallCenter::Instance()->GetOutputMonitorsOfDevice(device)) {
        const auto data = monitors->GetMonitorData(id);
        if (!data)
            continue;
        MonitorStateStruct state = data->GetMonitorState();
        if (!IsDecodeDevCategory(state.areaType))
            continue;
        const auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(device.category, state.normal.outputGUID);
        // The test for a negative number has to come before the cast below, which would turn -1
        // into a huge output number.
        if (!output || output->GetOutputNo() < 0)
            continue;
        // An output whose settings cannot be read keeps the division and window states that its
        // cell had.
        const auto cfg = display->GetDisplayChanData().GetDisplayCfg(static_cast<std::uint32_t>(output->GetOutputNo()));
        if (!cfg)
            continue;
        // A device may claim more windows than its block describes. An output that shows no window, or none in its
        // first, is still bound to its cell: it shows no picture, and the operator need not bind it again.
        const std::size_t reported = std::min<std::size_t>(cfg->windowCount, cfg->decodeChannels.size());
        // With no window reported, one is still kept, so that the division and the first window
        // state have something to describe.
        const std::size_t windows = std::max<std::size_t>(reported, 1);
        state.normal.division = DivisionOf(static_cast<std::uint32_t>(windows));
        // The states of a larger earlier division must not linger behind the new one, so they are
        // cleared before the windows in use are filled in.
        state.windowStates.fill(SubWndState::Unused);
        for (std::size_t k = 0; k < windows && k < state.windowStates.size(); ++k) {
            // The test against reported comes first because windows may be 1 while reported is 0;
            // the cell then gets one window without a channel. A count of 4 with channels 5, 0, 7
            // and 0 gives Normal, NoChannel, Normal, NoChannel, and the states after them stay
            // Unused.
            const bool decodes = k < reported && cfg->decodeChannels[k] != 0;
            state.windowStates[k] = decodes ? SubWndState::Normal : SubWndState::NoChannel;
        }
        // The state changed above is a local copy, so without this call the cell would keep its
        // old division.
        data->SaveMonitorState(state);
    }
}

// True when no cell refused its new binding, false when the positions could not be read or at
// least one cell kept an earlier binding. The positions that could be bound stay bound in that
// case.
bool CWallReload::ReloadOutputBindings(const DevCategoryAndID& device) const
{
    // A screen controller places its outputs on its own wall in units of its screens, not on the walls' grid: its
    // cells are bound as they are after the operator has bound one of its outputs.
    if (IsScreenControllerDevCategory(device.category)) {
        COutputBinder::SyncScreenControllerOutputs(device);
        return true;
    }
    const auto display = DisplayDevice(device);
    const auto resource = Resource(device);
    if (!display || !resource)
        return false;
    auto positions = ReadOutputPositions(*display, *resource);
    return positions && BindOutputPositions(device, *positions);
}

// Reads the outputs and the windows first and calls forgetDevice only when both have answered, so
// a device that does not answer keeps what is shown of it. False means only that the lock rows
// were not stored in full. A device that could not be read gives true as well; whether
// forgetDevice was called tells the two apart.
bool CWallReload::ReloadDeviceWall(const DevCategoryAndID& device, const std::function<void()>& forgetDevice) const
{
    const auto display = DisplayDevice(device);
    const auto resource = Resource(device);
    if (!display || !resource)
        return true;
    CWallWindowData& windows = display->GetWallWindowData();
    // A screen controller places its windows itself, and its outputs are its own wall's.
    if (IsScreenControllerDevCategory(device.category)) {
        const auto positions = display->GetDisplayChanData().GetAllDisplayPositionsEx();
        if (!positions || !windows.RefreshWallWindowParams())
            return true;
        forgetDevice();
        // The positions read above are handed on, so the cells are bound from the same answer that
        // allowed the device to be forgotten.
        COutputBinder::SyncScreenControllerOutputs(device, *positions);
        return true;
    }
    auto positions = ReadOutputPositions(*display, *resource);
    if (!positions || !RefreshRoamWindows(windows, *resource))
        return true;
    // From here on the old monitors are gone, so nothing that can end the reload early may be put
    // between this call and the placing of the new ones.
    forgetDevice();
    BindOutputPositions(device, *positions);
    return PlaceRefreshedWindows(device, windows, *resource);
}

// Works in three passes: read the positions of the devices, forget the cells of those that
// answered, then bind. Returns the devices that failed with their error codes; an empty map means
// that none did. A device that did not answer keeps its cells as they were.
std::map<DevCategoryAndID, Fundal::Error::ErrorCode>
CWallReload::ReloadSceneOutputBindings(const std::vector<DevCategoryAndID>& devices) const
{
    std::map<DevCategoryAndID, Fundal::Error::ErrorCode> failed;
    std::vector<std::pair<DevCategoryAndID, OutputPositions>> answered;
    for (const DevCategoryAndID& device : devices) {
        if (IsScreenControllerDevCategory(device.category)) {
            // Screen controllers bind their cells at once and stay out of the later passes.
            // ReloadOutputBindings gives true for them, so they do not appear among the failures.
            ReloadOutputBindings(device);
            continue;
        }
        const auto display = DisplayDevice(device);
        const auto resource = Resource(device);
        auto positions = display && resource ? ReadOutputPositions(*display, *resource) : std::nullopt;
        if (!positions) {
            // The code is taken at once, because the calls for the next device may replace the
            // last error.
            failed.try_emplace(device, Fundal::Error::GetLastError());
            continue;
        }
        answered.emplace_back(device, std::move(*positions));
    }
    // The cells of the answering devices are forgotten before the first is bound. If a scene swaps
    // the cells of two devices, binding the first straight away would find the second's old
    // binding in the cell, and BindOutputAt would close it.
    for (const auto& entry : answered)
        ForgetOutputCells(entry.first);
    // The positions are not const here because binding takes those outside the walls out of the
    // list.
    for (auto& [device, positions] : answered) {
        if (!BindOutputPositions(device, positions))
            failed.try_emplace(device, Fundal::Error::GetLastError());
    }
    return failed;
}

void CWallReload::ForgetOutputCells(const DevCategoryAndID& device)
{
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const VideoMonitorID& id : monitors->GetMonitorsOfDevice(device)) {
        // Only wall cells have the type Normal; roam windows, base maps and LEDs of the device are
        // passed over without fetching their data.
        const auto data = id.type == VideoMonitorType::Normal ? monitors->GetMonitorData(id) : nullptr;
        // The cells of recorders, which BindOutputAt marks WallRecorderOutput, are not held by a
        // scene and keep their binding.
        if (data && IsSceneOutputArea(data->GetMonitorState().areaType))
            data->ResetMonitorState();
    }
}

// Tells three outcomes apart: the windows could not be read, they are shown, or they are shown but
// their lock rows were not stored in full. For a screen controller, Shown means only that its data
// was refreshed, since nothing is placed for it. When the device or its resource is not found,
// ReloadRoamWnds gives false, and the result is Unread.
SceneWindows CWallReload::ReloadSceneRoamWnds(const DevCategoryAndID& device) const
{
    const auto display = DisplayDevice(device);
    const auto resource = Resource(device);
    if (!display || !resource || IsScreenControllerDevCategory(device.category))
        return ReloadRoamWnds(device) ? SceneWindows::Shown : SceneWindows::Unread;
    CWallWindowData& windows = display->GetWallWindowData();
    if (!RefreshRoamWindows(windows, *resource))
        return SceneWindows::Unread;
    // Placing a window drops only the earlier monitor of the same number. Windows of the scene
    // left behind whose numbers do not come back would stay on the wall, so they are removed
    // together, and only once the new list has been read.
    CVideoWallCenter::Instance()->RemoveMonitorsOfDevice(device, VideoMonitorType::Roam);
    return PlaceRefreshedWindows(device, windows, *resource) ? SceneWindows::Shown
                                                             : SceneWindows::ShownWithoutTheirLocks;
}

// Unpacks the variant and calls the template below with the list that it holds. A plain vector
// cannot bind to the OutputPositions reference, so the call does not come back here.
bool CWallReload::BindOutputPositions(const DevCategoryAndID& device, OutputPositions& positions) const
{
    return std::visit([&](auto& list) { return BindOutputPositions(device, list); }, positions);
}

// Binds the positions one by one and goes on after a failure, so one stubborn cell does not hold
// up the rest. An empty list counts as fully bound. The list is shortened to the positions that
// lie on a wall.
template <class Position>
bool CWallReload::BindOutputPositions(const DevCategoryAndID& device, std::vector<Position>& positions) const
{
    if (positions.empty())
        return true;
    UnbindOutputsOutsideWalls(device, positions, &m_page);
    bool bAllBound = true;
    QStringList unseen;
    for (const Position& position : positions) {
        if constexpr (std::is_same_v<Position, Ortelink::DisplayPositionCfg>) {
            // The older commands leave a matrix's outputs where they are; only the device knows what the empty
            // position does.
            if (IsMatrixDevCategory(device.category)) {
                // The four bytes of the output number serve as the indexes by which the older
                // command addresses it. The callers have already found the display device, and the
                // next line relies on that.
                const auto bytes = SplitOutputNo(position.outputNo);
                DisplayDevice(device)->GetDisplayChanData().SetDisplayPositionByIndex(
                    {bytes[0], bytes[1], bytes[2], bytes[3]}, Ortelink::DisplayPositionCfg{});
                continue;
            }
        }
        if (BindOutputAt(device, OutputNoOf(position), CDevicePlacement::PosOf(position)))
            continue;
        // The cell goes on showing the binding that would not give way, so the output may not stand over it unseen;
        // one that the device keeps there all the same is shown by no cell, and the operator hears of it.
        KeepingLastError([&] {
            // Unbinding may set an error of its own. The wrapper keeps the reason why the cell
            // would not give way, which ReloadSceneOutputBindings reads after the false returned
            // here. A list that is not empty means that the device refused to let the output go.
            if (!CVideoWallCenter::Instance()->UnbindOutputs(device, {CDevicePlacement::NumberOf(position)}).empty())
                unseen << OutputName(device, OutputNoOf(position));
        });
        bAllBound = false;
    }
    if (!unseen.isEmpty())
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            CVideoWallMainFrame::tr("The outputs %1 lie on cells that keep another binding, and could not be unbound.")
                .arg(unseen.join(", ")),
            &m_page);
    return bAllBound;
}

// False only when the cell holds a binding that could not be closed. A position without a cell, an
// output without a channel record and a cell without a monitor leave nothing to bind, and give
// true.
bool CWallReload::BindOutputAt(const DevCategoryAndID& device, std::uint32_t outputNo, DevPos pos) const
{
    const auto cell = CDevicePlacement::GetCellOfDevPos(device, pos);
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(device, static_cast<int>(outputNo));
    if (!cell || !output)
        return true;
    const auto* monitors = CVideoMonitorDataMgr::Instance();
    const auto id = monitors->FindNormalMonitorByCell(cell->wallID, cell->row, cell->column);
    if (!id)
        return true;
    // A binding whose device or row would not let it go is still the cell's, on the page and at the next start.
    if (const auto before = monitors->GetMonitorState(*id);
        before && before->areaType != VMAreaDevType::None && !CVideoWallCenter::Instance()->CloseMonitor(*id))
        return false;
    const auto data = monitors->GetMonitorData(*id);
    if (!data)
        return true;
    // The state is read again after the closing, as the one in before may no longer hold. Fields
    // that are not set below, such as the wall and the cell, carry over from it.
    MonitorStateStruct state = data->GetMonitorState();
    state.device = device;
    state.areaType =
        IsEncodeDevCategory(device.category) ? VMAreaDevType::WallRecorderOutput : VMAreaDevType::WallOutput;
    state.SetName(output->GetMonitorName());
    state.normal.outputGUID = Fundal::StringUtil::CutToBytes(output->GetOutputGUID(), MaxGUIDBytes);
    // One window is only a starting value, which ReloadOutputDivisions replaces with what the
    // device reports.
    state.normal.division = DivideModeType::One;
    state.windowStates.fill(SubWndState::Unused);
    state.windowStates[0] = SubWndState::Normal;
    data->SaveMonitorState(state);
    return true;
}

// Roam windows.

bool CWallReload::ReloadRoamWnds(const DevCategoryAndID& device) const
{
    // True means that the windows were read, even when their lock rows could not be stored;
    // ReloadSceneRoamWnds is the one that reports that difference.
    const auto display = DisplayDevice(device);
    if (!display)
        return false;
    CWallWindowData& windows = display->GetWallWindowData();
    // A screen controller places its windows itself; the page only keeps what it has.
    if (IsScreenControllerDevCategory(device.category))
        return windows.RefreshWallWindowParams();
    const auto resource = Resource(device);
    if (!resource || !RefreshRoamWindows(windows, *resource))
        return false;
    PlaceRefreshedWindows(device, windows, *resource);
    return true;
}

bool CWallReload::PlaceRefreshedWindows(const DevCategoryAndID& device, CWallWindowData& windows,
                                        const CBaseResource& resource) const
{
    if (resource.IsVideoWallCmdSupported()) {
        // A copy of the device's list, because PlaceRoamWindows takes the windows outside the
        // walls out of it.
        auto params = windows.GetWallWindowParams();
        return PlaceRoamWindows(device, params);
    }
    auto cfgs = windows.GetWallWindowCfgs();
    return PlaceRoamWindows(device, cfgs);
}

// Shows the windows that lie on a wall and returns whether their lock rows were stored. The
// windows must have been refreshed by the caller.
template <class Window>
bool CWallReload::PlaceRoamWindows(const DevCategoryAndID& device, std::vector<Window>& windows) const
{
    // Closing comes before the lock rows are matched, so that a window closed here loses its row
    // as well. The matching also runs for an empty list, since the rows of windows that are gone
    // must still be deleted.
    if (!windows.empty())
        CloseRoamWndsOutsideWalls(device, windows);
    // The windows are shown whatever the database takes: the device has them open.
    const bool bLocksStored = SyncRoamWndLockRows(device, windows);
    const auto display = DisplayDevice(device);
    for (const Window& window : windows) {
        const std::uint32_t windowNo = CDevicePlacement::NumberOf(window);
        const int wallID = CDevicePlacement::GetWallIDByDevPos(device, CDevicePlacement::PosOf(window));
        CVideoMonitorFrame* canvas = CanvasOfWall(wallID);
        if (!canvas)
            continue;
        // A window whose division the device does not give is shown undivided.
        const auto subWindows = display->GetWallWindowData().GetWindowDivideNum(windowNo);
        MonitorStateStruct state = FloatingState(VideoMonitorType::Roam, device, wallID);
        state.areaType = VMAreaDevType::RoamWindow;
        state.name = CWallWindowNames::RoamWindow(device, windowNo);
        state.roam.windowNo = windowNo;
        state.roam.division = subWindows ? DivisionOf(*subWindows) : DivideModeType::One;
        // The earlier monitor has to go before the new one is loaded: afterwards two would carry
        // the same window number, and the search could find the new one.
        DropEarlierMonitor(CVideoMonitorDataMgr::Instance()->FindRoamMonitorByWndNo(device, windowNo));
        canvas->LoadRoamWindows(state);
    }
    return bLocksStored;
}

bool CWallReload::SyncRoamWndLockRows(const DevCategoryAndID& device,
                                      const std::vector<Ortelink::WallWindowParam>& windows) const
{
    return SyncLockRows(device, windows);
}

bool CWallReload::SyncRoamWndLockRows(const DevCategoryAndID& device,
                                      const std::vector<Ortelink::WallWindowCfg>& windows) const
{
    return SyncLockRows(device, windows);
}

// Looks in the rows handed to the constructor, not in the database. Scene, window and device must
// all match, because window numbers repeat from one scene or device to another.
bool CWallReload::WasLocked(const DevCategoryAndID& device, int sceneNo, std::uint32_t windowNo) const
{
    return std::ranges::any_of(m_takenLocks, [&](const RoamWndLockMonitorInfo& row) {
        return row.locked && row.sceneNo == sceneNo && row.roamWndNo == windowNo && IsRoamWndLockMonitorOf(row, device);
    });
}

// Brings the lock rows of the current scene in line with the open windows. With windows 1 and 3
// open and rows for 1 and 2, row 2 is deleted, row 3 is added, and row 1 stays untouched with its
// lock. A window number listed twice gets one row, as the numbers are gathered in a set.
template <class Window>
bool CWallReload::SyncLockRows(const DevCategoryAndID& device, const std::vector<Window>& windows) const
{
    // The rows are keyed by the scene that the toolbar shows, so that number must be up to date
    // before windows are placed.
    const int sceneNo = m_toolBar.m_iCurSceneNo;
    std::set<std::uint32_t> open;
    for (const Window& window : windows)
        open.insert(CDevicePlacement::NumberOf(window));

    bool bStored = true;
    for (const RoamWndLockMonitorInfo& row : SelectRoamWndLockMonitorsByScene(device, sceneNo)) {
        // The deletion stands to the left of the && so that it still runs after an earlier one has
        // failed.
        if (!open.contains(row.roamWndNo))
            bStored = DeleteRoamWndLockMonitor(row.id) && bStored;
    }
    // The rows are read a second time, so that what is added rests on what the table holds after
    // the deletions.
    std::set<std::uint32_t> stored;
    for (const RoamWndLockMonitorInfo& row : SelectRoamWndLockMonitorsByScene(device, sceneNo))
        stored.insert(row.roamWndNo);
    for (const std::uint32_t windowNo : open) {
        if (stored.contains(windowNo))
            continue;
        // A new row takes its lock from the rows taken earlier, so a window locked before the
        // reload stays locked; without a match it starts unlocked. As above, the insertion runs
        // even when an earlier step failed.
        bStored = AppendRoamWndLockMonitor({.sceneNo = sceneNo,
                                            .roamWndNo = windowNo,
                                            .locked = WasLocked(device, sceneNo, windowNo),
                                            .matrix = IsMatrixDevCategory(device.category),
                                            .deviceGUID = Fundal::StringUtil::CutToBytes(device.id, MaxGUIDBytes)})
                      .has_value() &&
                  bStored;
    }
    if (bStored)
        return true;
    // The database gives no code of its own, and a device's reason from before must not be shown as its.
    return Fundal::Error::Fail(Fundal::Error::None);
}

// Joined screens.

void CWallReload::ReloadBigScreens(const DevCategoryAndID& device) const
{
    // Joined screens are found through the device's output cells, so the outputs must be bound
    // before this runs.
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    CBigScreenData& bigScreens = display->GetBigScreenData();
    if (!bigScreens.RefreshBigScreenCfgs())
        return;
    CVideoWallCenter& centre = *CVideoWallCenter::Instance();
    centre.RemoveMonitorsOfDevice(device, VideoMonitorType::Connect);
    const std::vector<VideoMonitorID> outputs = centre.GetOutputMonitorsOfDevice(device);
    for (const auto& [screenNo, cfg] : bigScreens.GetBigScreenCfgs()) {
        // There are three answers: no value has the joined screen cancelled, an empty list leaves
        // it on the device but unshown, and a filled list gives the cells to join, in order.
        const auto cells = centre.ArrangeBigScreenOutputs(outputs, cfg);
        if (!cells) {
            // Its outputs are no longer side by side on one wall.
            bigScreens.CancelBigScreen(screenNo);
            continue;
        }
        if (cells->empty())
            continue;
        // The cells lie on one wall, so the first is enough to find the frame to join them on.
        const auto first = CVideoMonitorDataMgr::Instance()->GetMonitorState(cells->front());
        CVideoMonitorFrame* canvas = first ? CanvasOfWall(first->wallID) : nullptr;
        if (!canvas)
            continue;
        if (const auto joined = canvas->JoinSelectedMonitors(*cells, screenNo))
            joined->SetOperateMode(true);
    }
}

// Scenes and plans.

void CWallReload::ReloadScenes(const DevCategoryAndID& device) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    // The outcome of the refresh is not looked at; what follows works on the scenes that the
    // device's data then holds.
    display->RefreshScenes();
    const std::vector<Ortelink::SceneCfg> scenes = display->GetScenes();
    if (scenes.empty())
        return;
    CVideoWallState& wallState = *CVideoWallState::Instance();
    const bool screenController = IsScreenControllerDevCategory(device.category);
    // The first device with scenes fills the list and becomes the scene device. A screen
    // controller always puts its own scenes in the list, but does not become the scene device.
    if (wallState.GetSceneDevice().id.empty() || screenController) {
        ListScenesOf(*display);
        if (!screenController)
            wallState.SetSceneDevice(device);
        return;
    }

    // Another device's scenes are listed. Those beyond the last that this device has go.
    const std::size_t listed = m_opeTree.GetLayouts().size();
    // The count of listed layouts stands for the highest listed number, which holds while they are
    // numbered from 1 without gaps. With 8 listed and a device that has scenes 1 to 5, layouts 8,
    // 7 and 6 go. With scenes 2 and 9, none goes, since 9 is beyond the list, but the device still
    // becomes the scene device.
    if (scenes.size() < listed) {
        const auto last = std::ranges::max(scenes, {}, &Ortelink::SceneCfg::sceneNo).sceneNo;
        for (auto sceneNo = static_cast<CVideoWallOpeTree::SceneNo>(listed); sceneNo > last; --sceneNo)
            m_opeTree.RemoveLayout(sceneNo);
        wallState.SetSceneDevice(device);
    }
    // The device joins the wall in the scene that the wall shows.
    const int shown = m_toolBar.m_iCurSceneNo;
    const auto current = display->GetCurrentScene();
    // NoScene is ruled out before the cast, as it is no scene to call. A device already in the
    // shown scene is not called again, and one whose current scene cannot be read is left alone.
    if (shown != CVWMainToolBar::NoScene && current && static_cast<int>(*current) != shown)
        display->SceneControl(static_cast<std::uint32_t>(shown), Ortelink::SceneCommand::Call);
}

void CWallReload::ListScenesOf(CDisplayDevData& display) const
{
    // The tree holds the scenes of one device at a time, so the old entries go before the new ones
    // are added.
    m_opeTree.ClearLayouts();
    for (const Ortelink::SceneCfg& scene : display.GetScenes()) {
        m_opeTree.AddLayout(scene);
        CAlarmWndMgr::Instance()->EnsureSceneAlarmWnd(scene.sceneNo);
    }
    // Without a current scene the new list stands, but the scene number shown so far is kept.
    const auto current = display.GetCurrentScene();
    if (!current)
        return;
    const int sceneNo = static_cast<int>(*current);
    // The toolbar, the wall state and the tree each keep the current scene, so they are set
    // together. SyncLockRows reads the toolbar's number, so roam windows placed before this would
    // have their lock rows filed under the former scene.
    m_toolBar.m_iCurSceneNo = sceneNo;
    CVideoWallState::Instance()->SetCurSceneNo(sceneNo);
    m_opeTree.SetCurrentLayout(sceneNo);
}

void CWallReload::ReloadPlans(const DevCategoryAndID& device) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    display->RefreshPlans();
    // The plans listed are those of the device reloaded last; a second device's plans replace the
    // first's.
    m_opeTree.ClearPlans();
    for (const auto& [planNo, plan] : display->GetPlans())
        m_opeTree.AddPlan(planNo, plan);
}

// Background pictures and LED windows.

void CWallReload::ReloadBaseMapWnds(const DevCategoryAndID& device) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    CBaseMapWindows& baseMaps = display->GetBaseMapWindows();
    if (!baseMaps.RefreshBaseMapWnds())
        return;
    // The old monitors go even when the list turns out empty or the device is a screen controller,
    // for which no base-map window is placed.
    CVideoWallCenter::Instance()->RemoveMonitorsOfDevice(device, VideoMonitorType::BaseMap);
    CBaseMapWindows::Windows windows = baseMaps.GetBaseMapWndCfgs();
    if (windows.empty() || IsScreenControllerDevCategory(device.category))
        return;
    // Works on the local copy, which afterwards holds only windows that lie on a wall.
    CloseBaseMapWndsOutsideWalls(device, windows);
    const auto resource = Resource(device);
    const bool matrix = IsMatrixDevCategory(device.category);
    for (const auto& window : windows) {
        const int wallID = CDevicePlacement::GetWallIDByDevPos(device, CDevicePlacement::PosOf(window));
        CVideoMonitorFrame* canvas = CanvasOfWall(wallID);
        if (!canvas)
            return;
        canvas->SetOperateMode(m_bOperate);
        MonitorStateStruct state = FloatingState(VideoMonitorType::BaseMap, device, wallID);
        state.baseMap.windowNo = window.first;
        // A window without a picture, or whose picture has no record, is still shown, with the
        // GUID and picture number that Init gave it.
        const auto picture = baseMaps.GetBaseMapCfg(window.first);
        const auto record =
            picture ? CDisplayDevDataMgr::Instance()->GetBaseMapChannel(device, static_cast<int>(picture->pictureNo))
                    : std::nullopt;
        // A record exists only if a picture was found, so picture may be read here without a test
        // of its own.
        if (record) {
            state.baseMap.guid = Fundal::StringUtil::CutToBytes(record->guid, MaxGUIDBytes);
            state.baseMap.pictureNo = picture->pictureNo;
        }
        state.name = CWallWindowNames::BaseMapWindow(device, state.baseMap.pictureNo);
        DropEarlierMonitor(FindBaseMapWindowMonitor(device, window.first));
        const auto monitor = canvas->CreateBaseMapWindow(state);
        // Only a matrix has its windows' movability set here, by whether its resource supports
        // base maps; without a resource they cannot be moved.
        if (monitor && matrix)
            monitor->SetMovable(resource && resource->IsMatrixBaseMapSupported());
    }
}

void CWallReload::ReloadVirtualLEDs(const DevCategoryAndID& device) const
{
    const auto display = DisplayDevice(device);
    if (!display)
        return;
    CVirtualLEDData& leds = display->GetVirtualLEDData();
    // A screen controller's LEDs are measured against its own wall and not looked up by device
    // position, so they take a separate path.
    if (IsScreenControllerDevCategory(device.category)) {
        ReloadScreenControllerLEDs(device, leds);
        return;
    }
    if (!leds.RefreshVirtualLED())
        return;
    CVideoWallCenter::Instance()->RemoveMonitorsOfDevice(device, VideoMonitorType::VirtualLED);
    CVirtualLEDData::Rects rects = leds.GetVirtualLEDRects();
    if (rects.empty())
        return;
    CloseVirtualLEDsOutsideWalls(device, rects);
    for (const auto& led : rects) {
        // A window with both sides 0 is one that was closed and is not shown. A window with only
        // one side 0 still is.
        if (led.second.width == 0 && led.second.height == 0)
            continue;
        const int wallID = CDevicePlacement::GetWallIDByDevPos(device, CDevicePlacement::PosOf(led));
        if (CVideoMonitorFrame* canvas = CanvasOfWall(wallID))
            PlaceVirtualLED(*canvas, device, wallID, led.first, true);
    }
}

void CWallReload::ReloadScreenControllerLEDs(const DevCategoryAndID& device, CVirtualLEDData& leds) const
{
    // The controller's wall is found by a fixed device ID, so the frame does not depend on where
    // an LED lies.
    const auto wall = CTVWallMgr::Instance()->FindWallInfoByDeviceID(ScreenControllerWallDeviceID);
    CVideoMonitorFrame* canvas = wall ? CanvasOfWall(wall->id) : nullptr;
    if (!canvas)
        return;
    canvas->SetOperateMode(m_bOperate);
    // Unlike the other reloads, this one goes on when the refresh fails: the monitors stay, and
    // the rectangles already held are placed again, with the earlier monitor of the same LED
    // dropped on the way.
    if (leds.RefreshVirtualLED())
        CVideoWallCenter::Instance()->RemoveMonitorsOfDevice(device, VideoMonitorType::VirtualLED);
    const auto screen = leds.GetScreenSize();
    if (!screen)
        return;
    // The sums are made in 64 bits, because a large position plus a width could wrap round in 32
    // bits and seem to fit. On a wall of 4 columns with screens 1920 wide, the limit is 7680: an
    // LED at 7000 that is 800 wide ends at 7800 and is not shown, while one ending exactly at 7680
    // is.
    const std::int64_t wallWidth = std::int64_t{wall->column} * screen->width();
    const std::int64_t wallHeight = std::int64_t{wall->row} * screen->height();
    for (const auto& [ledNo, rect] : leds.GetVirtualLEDRects()) {
        if (!IsPlacedOnController(rect))
            continue;
        if (std::int64_t{rect.x} + rect.width <= wallWidth && std::int64_t{rect.y} + rect.height <= wallHeight)
            PlaceVirtualLED(*canvas, device, wall->id, ledNo, false);
    }
}

// Builds the state of one LED window and puts it on the canvas in place of its earlier monitor. An
// LED without a channel record is placed all the same, with the GUID that Init gave it.
void CWallReload::PlaceVirtualLED(CVideoMonitorFrame& canvas, const DevCategoryAndID& device, int wallID,
                                  std::uint32_t ledNo, bool bNumbered) const
{
    constexpr int Digits = 2;
    MonitorStateStruct state = FloatingState(VideoMonitorType::VirtualLED, device, wallID);
    state.areaType = VMAreaDevType::VirtualLED;
    state.virtualLED.ledNo = ledNo;
    if (const auto record = CDisplayDevDataMgr::Instance()->GetVirtualLEDChannel(device, static_cast<int>(ledNo)))
        state.virtualLED.guid = Fundal::StringUtil::CutToBytes(record->guid, MaxGUIDBytes);
    // The number is padded to at least two digits and never cut: 7 gives 07, 12 gives 12 and 123
    // gives 123. LEDs of a screen controller get the bare name.
    const std::string number = bNumbered ? QString("%1").arg(ledNo, Digits, 10, QChar('0')).toStdString() : "";
    state.SetName(CWallWindowNames::VirtualLEDWindow(device) + number);
    DropEarlierMonitor(CVideoMonitorDataMgr::Instance()->FindVirtualLEDMonitor(device, ledNo));
    canvas.CreateVirtualLEDWindow(state);
}

}  // namespace Vorlane

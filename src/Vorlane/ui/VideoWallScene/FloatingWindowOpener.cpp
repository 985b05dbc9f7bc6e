/*
 * Opens roam, base-map and virtual LED windows on a display device and gives each a monitor on the
 * canvas. An open looks up the target's monitor, works out a device rectangle, has the device take
 * it, then creates and places the monitor. The rectangle is the caller's device rectangle if it
 * has an area, else the converted widget rectangle, else one derived from the target cell. If the
 * device took a new window but no monitor comes of it, the window is closed on the device again.
 * Base maps and LEDs already shown are moved instead of opened twice.
 */
#include "Vorlane/ui/VideoWallScene/FloatingWindowOpener.h"

#include "Fundal/Error.h"
#include "Fundal/StringUtil.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorRoam.h"
#include "Vorlane/ui/VideoWallScene/WallDeviceGeometry.h"
#include "Vorlane/ui/VideoWallScene/WallWindowNames.h"

#include <array>
#include <type_traits>

namespace Vorlane {

using Ortelink::tagNET_DVR_RECTCFG;
using Ortelink::tagNET_DVR_RECTCFG_EX;

namespace {

/// What a roam window of a matrix shows, by the connector of the output beneath it.
constexpr std::array MatrixSourceTypes{CVideoMonitorRoam::BncSource, CVideoMonitorRoam::VgaSource,
                                       CVideoMonitorRoam::HdmiSource, CVideoMonitorRoam::DviSource,
                                       CVideoMonitorRoam::Interface4Source};

/// Whether a rectangle of either width covers anything; an empty one asks for the default place.
template <class Rect>
bool HasArea(const Rect& rect)
{
    // A rectangle with a position but a width or height of 0 counts as empty, and its position is
    // dropped with it.
    return rect.width != 0 && rect.height != 0;
}

tagNET_DVR_RECTCFG_EX Widened(const tagNET_DVR_RECTCFG& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

CWallCoordConverter::Alignment AlignmentFor(DeviceCategory category)
{
    return IsMatrixDevCategory(category) ? CWallCoordConverter::Alignment::Stepped
                                         : CWallCoordConverter::Alignment::Exact;
}

MonitorStateStruct FloatingState(VideoMonitorType::Type kind, const MonitorStateStruct& target)
{
    // Only the device and the wall come from the target; its cell, its window numbers and its name
    // do not carry over. The device's wall number is not copied either, so a kind that needs it
    // sets it afterwards, as AdoptRoamWindow does.
    MonitorStateStruct state;
    state.Init(kind);
    state.device = target.device;
    state.wallID = target.wallID;
    return state;
}

/// A roam window that the device opened but that cannot be kept is closed again, so that the device shows nothing
/// that the canvas, the lock rows and the log do not know of.
void CloseAgain(CWallWindowData& wall, std::uint32_t windowNo, bool openedEx)
{
    // The close has to use the command family that opened the window, hence openedEx. It runs
    // inside KeepingLastError so that the error reported afterwards is that of the step that
    // failed, not of this close.
    KeepingLastError([&] {
        if (openedEx)
            wall.CloseWindowEx(windowNo);
        else
            wall.CloseWindow(windowNo);
    });
}

/// A window that the device shows once, whichever wall shows it, moves to the target's wall, so that it is placed and
/// dragged in that wall's units.
void MoveToWall(const VideoMonitorID& window, int wallID)
{
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(window);
    if (!data)
        return;
    MonitorStateStruct state = data->GetMonitorState();
    if (state.wallID == wallID)
        return;
    state.wallID = wallID;
    data->SaveMonitorState(state);
}

/// A floating monitor, if there is one, put where the device placed its window.
Fundal::CRefPtr<CVideoMonitorBase> PlacedAt(Fundal::CRefPtr<CVideoMonitorBase> monitor,
                                            const tagNET_DVR_RECTCFG_EX& rect)
{
    // Null passes through, so callers can hand in the result of a failed creation or lookup and
    // return what comes out.
    if (monitor)
        monitor->SetWindowRect(rect);
    return monitor;
}

}  // namespace

template <class Rect>
Rect CFloatingWindowOpener::TargetRect(const MonitorStateStruct& target, const Rect& devRect, const QRect& widgetRect)
{
    if (HasArea(devRect))
        return devRect;

    // When no converter can be set up, a default-constructed one does the arithmetic, so this
    // function has no failure result of its own.
    const CWallCoordConverter converter =
        CWallDeviceGeometry::SetupConverter(target.device, target.wallID).value_or(CWallCoordConverter());
    const auto alignment = AlignmentFor(target.device.category);
    // Chosen at compile time because the branches return different types; the one for the other
    // width is discarded in each instantiation.
    if constexpr (std::is_same_v<Rect, tagNET_DVR_RECTCFG>) {
        if (widgetRect.isEmpty())
            return converter.GetCellDevRect16(target.normal.row, target.normal.column);
        return converter.WidgetRectToDevRect16(widgetRect, alignment);
    } else {
        if (widgetRect.isEmpty())
            return converter.GetCellDevRect(target.normal.row, target.normal.column);
        return converter.WidgetRectToDevRectAligned(widgetRect, alignment);
    }
}

tagNET_DVR_RECTCFG_EX CFloatingWindowOpener::VirtualLEDRect(const MonitorDevData& target, std::uint32_t ledNo,
                                                            const QRect& widgetRect)
{
    const MonitorStateStruct& state = target.state;
    const auto cell = [&state](const CWallCoordConverter& converter) {
        return converter.GetCellDevRect(state.normal.row, state.normal.column);
    };

    switch (state.device.category) {
    case DeviceCategory::ScreenController: {
        // The LED's cells are the screens of the controller's first output.
        const QSize screen = target.device->GetVirtualLEDData().GetScreenSize().value_or(QSize());
        const CWallCoordConverter converter =
            CWallDeviceGeometry::SetupConverterWithCellSize(screen.width(), screen.height(), state.wallID)
                .value_or(CWallCoordConverter());
        if (!widgetRect.isEmpty())
            return converter.WidgetRectToDevRectAligned(widgetRect, AlignmentFor(state.device.category));
        // Only this default takes its height from the LED's font size; a rectangle drawn on the
        // canvas keeps its own. Position and width still come from the cell.
        tagNET_DVR_RECTCFG_EX rect = cell(converter);
        rect.height = target.device->GetVirtualLEDData().GetVirtualLEDFontSize(ledNo);
        return rect;
    }
    case DeviceCategory::Decoder: {
        constexpr std::uint32_t HeightPart = 4;
        const CWallCoordConverter converter =
            CWallDeviceGeometry::SetupConverter(state.device, state.wallID).value_or(CWallCoordConverter());
        if (!widgetRect.isEmpty())
            return converter.WidgetRectToDevRect(widgetRect);
        tagNET_DVR_RECTCFG_EX rect = cell(converter);
        // A quarter of the cell in whole units: a cell 1080 high gives 270, and so does one of
        // 1082, as the remainder is dropped.
        rect.height /= HeightPart;
        return rect;
    }
    default:
        return {};
    }
}

// Two command families can open the window. The Ex command takes the wide rectangle and returns
// the window number; the older one takes the narrow rectangle with a free number and layer looked
// up beforehand. Both leave the wall and the number in window, so that the monitor's state and the
// clean-up address what was really opened.
OpenedWindow CFloatingWindowOpener::OpenWindow(const VideoMonitorID& target, QWidget* parent,
                                               const tagNET_DVR_RECTCFG& devRect, const QRect& widgetRect) const
{
    const auto found = m_centre.GetMonitorOutputInfo(target);
    if (!found)
        return {};
    const MonitorStateStruct& state = found->state;
    CDisplayDevData& device = *found->device;
    const auto resource = CResourceMgr::Instance()->GetResource(state.device);
    const bool newer = resource && resource->IsVideoWallCmdSupported();

    DeviceWindow window;
    tagNET_DVR_RECTCFG_EX rect{};
    const bool openedEx = state.device.category == DeviceCategory::ScreenController || newer;
    if (openedEx) {
        // The newer commands know one wall of a decoder; a screen controller numbers its walls.
        window.devWallNo = state.device.category == DeviceCategory::ScreenController ? state.devWallNo : 0;
        rect = TargetRect(state, Widened(devRect), widgetRect);
        const auto windowNo = device.GetWallWindowData(window.devWallNo).OpenWindowEx(rect);
        if (!windowNo)
            return {nullptr, OpenWindowError::DeviceRefused};
        window.windowNo = *windowNo;
    } else if (!resource) {
        // Without what the device reported at its login there is no window number to take.
        Fundal::Error::SetLastError(Fundal::Error::NotLoggedIn);
        return {nullptr, OpenWindowError::DeviceRefused};
    } else {
        window.devWallNo = state.devWallNo;
        CWallWindowData& wall = device.GetWallWindowData(window.devWallNo);
        // Finding a free number opens nothing yet, so the two returns that follow have no window
        // to close.
        const auto free = wall.GetFreeWindowNoAndLayer();
        if (!free)
            return {nullptr, OpenWindowError::NoFreeWindowNo};
        if (!wall.OpenWindow(free->windowNo, free->layer, TargetRect(state, devRect, widgetRect)))
            return {nullptr, OpenWindowError::DeviceRefused};
        // A matrix gets a second command, which sets the division to 1. The window is already open
        // by then, so a refusal has to close it, with the older command that opened it.
        if (IsMatrixDevCategory(state.device.category) && !wall.SetWindowDivideNum(free->windowNo, 1)) {
            CloseAgain(wall, free->windowNo, false);
            return {nullptr, OpenWindowError::DivisionRefused};
        }
        window.windowNo = free->windowNo;
    }

    auto monitor = AdoptRoamWindow(state, window, parent);
    if (!monitor) {
        // The wall is taken from window, not from the target's state, because the newer commands
        // open a decoder's window on wall 0 whatever number the state holds.
        CloseAgain(device.GetWallWindowData(window.devWallNo), window.windowNo, openedEx);
        return {nullptr, OpenWindowError::DeviceRefused};
    }
    // On the older path rect is still all zero, so the narrow rectangle is worked out again from
    // the same inputs as in the open call.
    if (newer)
        monitor->SetWindowRect(rect);
    else
        monitor->SetWindowRect16(TargetRect(state, devRect, widgetRect));
    if (IsMatrixDevCategory(state.device.category) && found->output)
        SetMatrixSourceType(*monitor, *found->output);
    return {std::move(monitor), OpenWindowError::None};
}

// Unlike OpenWindow, this makes no choice between command families: it uses the Ex command on wall
// 0 for any target, so the caller must know that the device takes it.
OpenedWindow CFloatingWindowOpener::OpenWindowEx(const VideoMonitorID& target, QWidget* parent,
                                                 const tagNET_DVR_RECTCFG_EX& devRect, const QRect& widgetRect) const
{
    const auto found = m_centre.GetMonitorOutputInfo(target);
    if (!found)
        return {};
    const MonitorStateStruct& state = found->state;
    const tagNET_DVR_RECTCFG_EX rect = TargetRect(state, devRect, widgetRect);
    const auto windowNo = found->device->GetWallWindowData(0).OpenWindowEx(rect);
    if (!windowNo)
        return {nullptr, OpenWindowError::DeviceRefused};

    // The 0 passed along is the wall that the window was opened on. It ends up in the monitor's
    // state, where the layer commands of CFloatingWindowArrange read it to address the device.
    auto monitor = AdoptRoamWindow(state, {*windowNo, 0}, parent);
    if (!monitor) {
        CloseAgain(found->device->GetWallWindowData(0), *windowNo, true);
        return {nullptr, OpenWindowError::DeviceRefused};
    }
    monitor->SetWindowRect(rect);
    return {std::move(monitor), OpenWindowError::None};
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindowOpener::OpenBaseMapWindow(std::uint32_t wndNo, std::uint32_t picNo,
                                                                            const VideoMonitorID& target,
                                                                            const tagNET_DVR_RECTCFG_EX& devRect,
                                                                            const QRect& widgetRect) const
{
    const auto found = m_centre.GetMonitorDevData(target);
    if (!found)
        return nullptr;
    const MonitorStateStruct& targetState = found->state;
    const tagNET_DVR_RECTCFG_EX rect = TargetRect(targetState, devRect, widgetRect);
    CBaseMapWindows& windows = found->device->GetBaseMapWindows();

    // A picture has one window: showing it again moves that window rather than opening a second one.
    if (const auto shown = CVideoMonitorDataMgr::Instance()->FindBaseMapMonitor(targetState.device, picNo)) {
        const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(*shown);
        auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(*shown);
        // The shown window keeps its own number, so wndNo goes unused on this path. The device is
        // asked before the stored wall changes; if the state, the widget or the device's consent
        // is missing, the monitor stays as it was.
        if (!state || !monitor || !windows.ModifyBaseMapWnd(state->baseMap.windowNo, rect))
            return nullptr;
        // Has to come before the placing: a floating monitor converts device units by the wall in
        // its state, so with the former wall it would land in the wrong place on the canvas.
        MoveToWall(*shown, targetState.wallID);
        return PlacedAt(std::move(monitor), rect);
    }

    if (!windows.OpenBaseMapWnd(wndNo, rect))
        return nullptr;
    MonitorStateStruct state = FloatingState(VideoMonitorType::BaseMap, targetState);
    state.baseMap.windowNo = wndNo;
    // A later call finds the window again by its device and this number, so the number belongs in
    // the state before the monitor is created from it.
    state.baseMap.pictureNo = picNo;
    // Without a channel record the GUID stays as Init left it, and the window is opened all the
    // same.
    if (const auto record =
            CDisplayDevDataMgr::Instance()->GetBaseMapChannel(targetState.device, static_cast<int>(picNo)))
        state.baseMap.guid = Fundal::StringUtil::CutToBytes(record->guid, MaxGUIDBytes);
    state.name = CWallWindowNames::BaseMapWindow(targetState.device, wndNo);

    auto monitor = m_centre.CreateMonitor({VideoMonitorType::BaseMap, &m_centre}, state);
    if (!monitor)
        KeepingLastError([&] { windows.CloseBaseMapWnd(wndNo); });
    return PlacedAt(std::move(monitor), rect);
}

Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindowOpener::OpenVirtualLEDWindow(std::uint32_t ledNo,
                                                                               const VideoMonitorID& target,
                                                                               const tagNET_DVR_RECTCFG_EX& devRect,
                                                                               const QRect& widgetRect) const
{
    const auto found = m_centre.GetMonitorDevData(target);
    if (!found)
        return nullptr;
    const MonitorStateStruct& targetState = found->state;
    // TargetRect is not used here because the default size of an LED is not a whole cell;
    // VirtualLEDRect works out the cases without a device rectangle.
    const tagNET_DVR_RECTCFG_EX rect = HasArea(devRect) ? devRect : VirtualLEDRect(*found, ledNo, widgetRect);
    // An LED is addressed by its number, so this one command serves a new LED and a shown one
    // alike. The search for an existing monitor can therefore come after it, when only the canvas
    // is left to update.
    if (!found->device->GetVirtualLEDData().SetVirtualLEDRect(ledNo, rect, false))
        return nullptr;

    if (const auto shown = CVideoMonitorDataMgr::Instance()->FindVirtualLEDMonitor(targetState.device, ledNo)) {
        MoveToWall(*shown, targetState.wallID);
        return PlacedAt(CVideoMonitorMgr::Instance()->GetVideoMonitor(*shown), rect);
    }

    MonitorStateStruct state = FloatingState(VideoMonitorType::VirtualLED, targetState);
    state.areaType = VMAreaDevType::VirtualLED;
    state.virtualLED.ledNo = ledNo;
    if (const auto record =
            CDisplayDevDataMgr::Instance()->GetVirtualLEDChannel(targetState.device, static_cast<int>(ledNo)))
        state.virtualLED.guid = Fundal::StringUtil::CutToBytes(record->guid, MaxGUIDBytes);
    state.name = CWallWindowNames::VirtualLEDWindow(targetState.device);

    auto monitor = m_centre.CreateMonitor({VideoMonitorType::VirtualLED, nullptr}, state);
    if (!monitor)
        KeepingLastError([&] { found->device->GetVirtualLEDData().CloseVirtualLED(ledNo); });
    return PlacedAt(std::move(monitor), rect);
}

// Makes the canvas side of a window that the device has already opened. The state is complete
// before the monitor is created from it, and the log entry and the lock row are written only once
// the monitor exists. A null result thus leaves just the device's window, which the caller has to
// close.
Fundal::CRefPtr<CVideoMonitorBase> CFloatingWindowOpener::AdoptRoamWindow(const MonitorStateStruct& target,
                                                                          DeviceWindow window, QWidget* parent) const
{
    MonitorStateStruct state = FloatingState(VideoMonitorType::Roam, target);
    state.devWallNo = window.devWallNo;
    state.roam.windowNo = window.windowNo;
    state.name = CWallWindowNames::RoamWindow(target.device, window.windowNo);

    auto monitor = m_centre.CreateMonitor({VideoMonitorType::Roam, parent}, state);
    if (!monitor)
        return nullptr;

    Quintar::CPublicClientController::Instance()->WriteTVWallOprateLog(
        zelvokorr::LogType::OpenRoamWindow, {}, target.device.category, state.name, zelvokorr::LogElement::Window);
    // A row that a closed window of the number left behind, where the database would not let it go, would lock this
    // one.
    StoreRoamWndLock(target.device, CVideoWallState::Instance()->GetCurSceneNo(), window.windowNo, false);
    return monitor;
}

void CFloatingWindowOpener::SetMatrixSourceType(CVideoMonitorBase& monitor, const DecodeOutputInfo& output)
{
    auto* roam = dynamic_cast<CVideoMonitorRoam*>(&monitor);
    if (!roam)
        return;
    // Decided before the connector is looked at, so an output of this type takes neither a source
    // from the table nor the BNC rule at the end.
    if (output.GetDevType() == DevType::MotionFluency) {
        roam->SetSourceType(CVideoMonitorRoam::FluencySource);
        return;
    }
    // The connector's value is the index into MatrixSourceTypes, so the order of that table must
    // follow the values of OutputType: 0 picks BncSource and 4 picks Interface4Source. With five
    // entries, a value of 5 or more leaves the source type as it was.
    const auto connector = static_cast<std::size_t>(output.GetOutputType());
    if (connector < MatrixSourceTypes.size())
        roam->SetSourceType(MatrixSourceTypes[connector]);
    // A window over a BNC output stays where the matrix put it.
    if (output.GetOutputType() == zelvokorr::Device::OutputType::BNC)
        roam->SetMovable(false);
}

}  // namespace Vorlane

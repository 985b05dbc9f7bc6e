/*
 * Turns the text of a drag into a base-map or virtual-LED window on the canvas. Each drop first
 * checks the current monitor and the payload, and ends without a word when either does not fit.
 * Then the wall centre opens the window, Adopt puts it on the canvas and selects it, and for a
 * background the device is told to show the picture. The device comes last, so a refusal has to
 * take back a window that this drop opened. Failures are shown with the last error, so nothing may
 * overwrite it before the message.
 */
#include "Vorlane/ui/VideoWallScene/PictureWindowDrops.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/BaseMapDataEx.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/FloatingWindows.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QStringList>

namespace Vorlane {
namespace {

const QString FieldSeparator = "#";
// All four fields must be there, as in "2#guid#map#7", though only category, device and picture
// number are read. One separator too many, even at the end, makes a fifth field, and the payload
// is refused.
enum BackgroundField { CategoryField = 0, DeviceGUIDField = 1, BaseMapGUIDField = 2, PictureField = 3, FieldCount };
/// A numbered base-map window opens with the device's first picture.
constexpr std::uint32_t FirstPicture = 1;

std::optional<int> ToInt(const QString& text)
{
    // toInt gives 0 for text that is no number, so the flag is what tells "0" from "abc".
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

/// A number of the payloads is a picture's, a window's or an LED's, so a negative one is malformed.
std::optional<std::uint32_t> ToNumber(const QString& text)
{
    const auto value = ToInt(text);
    return value && *value >= 0 ? std::optional(static_cast<std::uint32_t>(*value)) : std::nullopt;
}

}  // namespace

CPictureWindowDrops::CPictureWindowDrops(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

std::optional<CPictureWindowDrops::BackgroundPayload> CPictureWindowDrops::ParseBackground(const QString& payload)
{
    const QStringList fields = payload.split(FieldSeparator);
    if (fields.size() != FieldCount)
        return std::nullopt;
    const auto category = ToInt(fields[CategoryField]);
    const auto pictureNo = ToNumber(fields[PictureField]);
    if (!category || !pictureNo || fields[DeviceGUIDField].isEmpty())
        return std::nullopt;
    return BackgroundPayload{{static_cast<DeviceCategory>(*category), fields[DeviceGUIDField].toStdString()},
                             *pictureNo};
}

std::optional<CPictureWindowDrops::NumberedPayload> CPictureWindowDrops::ParseNumbered(const QString& payload)
{
    const QStringList fields = payload.split(FieldSeparator);
    if (fields.size() != 2)
        return std::nullopt;
    const auto category = ToInt(fields[0]);
    const auto number = ToNumber(fields[1]);
    if (!category || !number)
        return std::nullopt;
    return NumberedPayload{static_cast<DeviceCategory>(*category), *number};
}

void CPictureWindowDrops::DropBackground(const QString& payload)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current)
        return;
    const VideoMonitorID& id = current->monitor;
    if (id.type != VideoMonitorType::Normal && id.type != VideoMonitorType::BaseMap)
        return;
    const auto picture = ParseBackground(payload);
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
    // An area type of None means that the cell is bound to nothing, so there is no output to lay a
    // picture over.
    if (!picture || !state || state->areaType == VMAreaDevType::None)
        return;

    // Empty means that a window has still to be opened; a number means that the picture goes into
    // the current base-map window.
    std::optional<std::uint32_t> windowNo;
    if (state->areaType == VMAreaDevType::BaseMap) {
        // A base-map window shows pictures of its own device only.
        if (state->device != picture->device) {
            ShowMessage(CVideoMonitorFrame::tr(
                "Please ensure the device that the outputs selected and the picture dragged are the same."));
            return;
        }
        windowNo = state->baseMap.windowNo;
    }
    // Held for the whole drop, so that the device cannot go while its window opens.
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(picture->device);
    if (!device)
        return;
    // Off a matrix, a drop on an open base-map window changes nothing: ShowBackgroundElsewhere can
    // only ask for a new window, so it runs only without a window number.
    if (IsMatrixDevCategory(picture->device.category))
        ShowBackgroundOnMatrix(device->GetBaseMapData(), id, windowNo, *picture);
    else if (!windowNo)
        ShowBackgroundElsewhere(device->GetBaseMapDataEx(), id, *picture);
}

void CPictureWindowDrops::ShowBackgroundOnMatrix(CBaseMapData& baseMaps, const VideoMonitorID& current,
                                                 std::optional<std::uint32_t> windowNo,
                                                 const BackgroundPayload& picture)
{
    // shownIn is where the picture ends up. opened is set only when this call made the window, as
    // only such a window may be closed after a refusal.
    VideoMonitorID shownIn = current;
    std::optional<VideoMonitorID> opened;
    if (!windowNo) {
        const auto rect =
            m_frame.GetBackgroundRectOfSelection(picture.device.category, picture.device.id, SelectedCells(current));
        if (!rect)
            return;
        const auto freeNo = baseMaps.GetFreeBaseMapWndNo();
        if (!freeNo) {
            ShowMessage(CVideoMonitorFrame::tr("The background  number already achieved maximum."));
            return;
        }
        const auto window =
            CVideoWallCenter::Instance()->OpenBaseMapWindow(*freeNo, picture.pictureNo, current, *rect, QRect());
        if (!window) {
            ShowFailure(CVideoMonitorFrame::tr("Open the BaseMap window failed."));
            return;
        }
        Adopt(window);
        shownIn = window->GetVideoMonitorID();
        // The centre may hand back a window that shows the picture already. With 5 as the free
        // number and the picture in window 3, windowNo becomes 3 and OpenedBy gives nothing, so a
        // later refusal leaves window 3 open.
        windowNo = WindowNoOf(shownIn).value_or(*freeNo);
        opened = OpenedBy(shownIn, *freeNo);
        const auto resource = CResourceMgr::Instance()->GetResource(picture.device);
        window->SetMovable(resource && resource->IsMatrixBaseMapSupported());
    }
    if (!baseMaps.ShowPicture(*windowNo, picture.pictureNo, true)) {
        CloseUnshown(opened);
        ShowFailure(CVideoMonitorFrame::tr("Failed to show basemap!"));
        return;
    }
    // The model takes the picture number only after the device has accepted it, so a refusal
    // leaves the stored number as it was.
    if (const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(shownIn))
        data->SetBaseMapPicNo(picture.pictureNo);
}

// The path for devices other than a matrix. It asks for a window on each drop, and puts that
// window beneath the virtual LED of the current cell's device before the picture is sent.
void CPictureWindowDrops::ShowBackgroundElsewhere(CBaseMapDataEx& baseMaps, const VideoMonitorID& current,
                                                  const BackgroundPayload& picture)
{
    const auto rect =
        m_frame.GetBackgroundRectOfSelection(picture.device.category, picture.device.id, SelectedCells(current));
    if (!rect)
        return;
    const auto windowNo = baseMaps.GetFreeBaseMapWndNo();
    if (!windowNo) {
        ShowMessage(CVideoMonitorFrame::tr("The background  number already achieved maximum."));
        return;
    }
    const auto window =
        CVideoWallCenter::Instance()->OpenBaseMapWindow(*windowNo, picture.pictureNo, current, *rect, QRect());
    if (!window) {
        ShowFailure(CVideoMonitorFrame::tr("Open the BaseMap window failed."));
        return;
    }
    Adopt(window);
    if (const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(current))
        StackUnderVirtualLED(window, state->device);
    const VideoMonitorID shownIn = window->GetVideoMonitorID();
    if (!baseMaps.ShowPicture(WindowNoOf(shownIn).value_or(*windowNo), picture.pictureNo, true)) {
        CloseUnshown(OpenedBy(shownIn, *windowNo));
        ShowFailure(CVideoMonitorFrame::tr("Failed to show basemap!"));
    }
}

// Compares the window's number with the free one taken before the opening. A window without a
// state has no number, which equals nothing, so it is left open.
std::optional<VideoMonitorID> CPictureWindowDrops::OpenedBy(const VideoMonitorID& window, std::uint32_t freeNo)
{
    // A window that already showed the picture keeps its own number, which cannot be the free one.
    return WindowNoOf(window) == freeNo ? std::optional(window) : std::nullopt;
}

void CPictureWindowDrops::CloseUnshown(const std::optional<VideoMonitorID>& opened)
{
    // The callers show the last error right after this, and it has to be the one that ShowPicture
    // left, not one from the closing.
    if (opened)
        KeepingLastError([&] { CVideoWallCenter::Instance()->CloseMonitor(*opened); });
}

std::optional<std::uint32_t> CPictureWindowDrops::WindowNoOf(const VideoMonitorID& window)
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(window);
    return state ? std::optional(state->baseMap.windowNo) : std::nullopt;
}

std::vector<VideoMonitorID> CPictureWindowDrops::SelectedCells(const VideoMonitorID& current)
{
    std::vector<VideoMonitorID> cells = CVideoMonitorMgr::Instance()->GetSelection();
    // Without a selection the current monitor stands in, so the background rectangle is worked out
    // from at least one cell.
    if (cells.empty())
        cells.push_back(current);
    return cells;
}

void CPictureWindowDrops::DropBaseMap(const QString& payload)
{
    const auto cell = CurrentCellOfDevice(payload);
    if (!cell)
        return;
    // The window number is taken from the payload as it stands, without a search for a free one as
    // in DropBackground, and this method sends no picture to the device itself.
    const auto window =
        CVideoWallCenter::Instance()->OpenBaseMapWindow(cell->number, FirstPicture, cell->id, {}, QRect());
    if (!window) {
        ShowFailure(CVideoMonitorFrame::tr("Open the BaseMap window failed."));
        return;
    }
    Adopt(window);
    StackUnderVirtualLED(window, cell->device);
}

void CPictureWindowDrops::DropVirtualLED(const QString& payload)
{
    const auto cell = CurrentCellOfDevice(payload);
    if (!cell)
        return;
    const auto window = CVideoWallCenter::Instance()->OpenVirtualLEDWindow(cell->number, cell->id, {}, QRect());
    if (!window) {
        ShowFailure(CVideoMonitorFrame::tr("Open the virtual led window failed."));
        return;
    }
    Adopt(window);
}

// The payload names only a category, so the device is taken from the cell. "2#5" on a cell bound
// to a device of category 2 gives that very device and number 5; on a cell of another category it
// gives nothing.
std::optional<CPictureWindowDrops::TargetCell> CPictureWindowDrops::CurrentCellOfDevice(const QString& payload)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current || current->monitor.type != VideoMonitorType::Normal)
        return std::nullopt;
    const auto dropped = ParseNumbered(payload);
    const auto cell = CVideoWallCenter::Instance()->GetMonitorDevData(current->monitor);
    if (!dropped || !cell || cell->state.device.category != dropped->category)
        return std::nullopt;
    return TargetCell{current->monitor, cell->state.device, dropped->number};
}

void CPictureWindowDrops::Adopt(const Fundal::CRefPtr<CVideoMonitorBase>& window)
{
    // The window is taken over and prepared before it is shown, and the click comes last, so that
    // the selection falls on a window already in the canvas's mode.
    m_frame.FloatingWindows().TakeOver(*window);
    m_frame.PrepareMonitor(window.get());
    window->show();
    window->SetOperateMode(m_frame.IsOperateMode());
    m_frame.OnSignalMonitorAreaClick(window->GetVideoMonitorID(), 0, false);
}

void CPictureWindowDrops::StackUnderVirtualLED(const Fundal::CRefPtr<CVideoMonitorBase>& window,
                                               const DevCategoryAndID& device)
{
    // Only the first virtual LED of the device is looked at; without one the stacking stays as it
    // is. Qt's stackUnder works between siblings only, so both windows need the same parent.
    const auto leds = CVideoMonitorDataMgr::Instance()->GetVirtualLEDMonitorsOfDevice(device);
    if (leds.empty())
        return;
    if (const auto led = CVideoMonitorMgr::Instance()->GetVideoMonitor(leds.front()))
        window->stackUnder(led.get());
}

void CPictureWindowDrops::ShowMessage(const QString& text) const
{
    CanvasMessage::Show(&m_frame, text);
}

void CPictureWindowDrops::ShowFailure(const QString& text) const
{
    CanvasMessage::Show(&m_frame, CanvasMessage::WithLastError(text));
}

}  // namespace Vorlane

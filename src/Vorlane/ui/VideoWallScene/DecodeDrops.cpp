/*
 * Turns drops of cameras, camera groups and signal inputs on the canvas into decode starts. A
 * payload is split into records, the target comes from the current window and, over a roam window,
 * from the mouse position, and Decode checks and starts one item in one window. Several items go
 * through FillWindows, which spreads them over the monitors listed by FillTargets and gathers the
 * failures into one message. Decode reports through its result: an empty optional is success, a
 * string is the failure text. Many of these texts are built from the last error, so they are read
 * right after the call that set it.
 */
#include "Vorlane/ui/VideoWallScene/DecodeDrops.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VideoWallScene/CanvasLoop.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/FrameWindowOps.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCursor>
#include <QStringList>

#include <algorithm>

namespace Vorlane {

namespace {

using Fundal::Error::InvalidParameter;
using Fundal::Error::NotLoggedIn;
using Quintar::CPublicClientController;

// A payload such as 12,345###12,346 holds two records of two fields each.
const QString RecordSeparator = QStringLiteral("###");
const QString FieldSeparator = QStringLiteral(",");
// Cameras and signal inputs come from no device of another make.
constexpr int NoDevice = zelvokorr::NoID;
// A whole group, where a camera row names its camera.
constexpr std::uint32_t WholeGroup = 4294967295u;

QString Tr(const char* text)
{
    return CVideoMonitorFrame::tr(text);
}

/// The fields of a record that has exactly that many.
std::optional<QStringList> Fields(const QString& record, int count)
{
    // Empty parts are kept so that the count stays true: 5,,3 has three fields, and a signal input
    // row without a GUID still passes as a record.
    auto fields = record.split(FieldSeparator, Qt::KeepEmptyParts);
    if (fields.size() != count)
        return std::nullopt;
    return fields;
}

std::optional<std::uint32_t> ToUInt(const QString& field)
{
    bool ok = false;
    // An empty field, a negative number, other text or a value beyond 32 bits gives no result
    // rather than 0.
    const auto value = field.toUInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

/// Why the decoder behind the cell cannot take the camera's stream; empty when it can.
std::optional<QString> RefusalOfDecoder(const CBaseResource& decoder, const zelvokorr::CameraStruct& camera)
{
    const bool hasStreamID = camera.streamID != zelvokorr::NoID;
    if (hasStreamID && !decoder.IsStreamIDDecodeSupported())
        return Tr("Decoder can not decoding StreamID");
    if (camera.channelKind == zelvokorr::ChannelKind::Zero && !decoder.IsZeroChanDecodeSupported())
        return Tr("Decoder can not decoding zero channel stream.");
    const auto protocol = CPublicClientController::ChangeToTransportCompanyType(camera.companyType);
    // A camera that is read by stream ID is exempt from the protocol test, since the first test
    // above has already settled whether the decoder can take it.
    if (camera.companyType != zelvokorr::Device::CompanyType::Native && !hasStreamID &&
        !decoder.IsIPCProtocolSupported(protocol))
        return Tr("Decoder can not decoding this third-part device.");
    return std::nullopt;
}

}  // namespace

// The first record decides how the whole payload is read. If its second field is WholeGroup, the
// first field of each record is a group that is replaced by its cameras; otherwise the second
// field of each record is a camera. So 7,4294967295 gives the members of group 7, while 7,31 gives
// camera 31. Order is kept and duplicates are not removed, so a camera may take several windows.
std::vector<int> CDecodeDrops::ParseGroupStreamPayload(const QString& payload) const
{
    std::vector<int> cameras;
    const auto records = payload.split(RecordSeparator, Qt::KeepEmptyParts);
    const auto first = Fields(records.value(0), 2);
    // A second field that is not a number compares unequal to WholeGroup, so the payload is then
    // read as cameras.
    const bool groups = first && ToUInt((*first)[1]) == WholeGroup;
    for (const auto& record : records) {
        const auto fields = Fields(record, 2);
        // A record that does not hold two numbers names nothing.
        const auto group = fields ? ToUInt((*fields)[0]) : std::nullopt;
        const auto camera = fields ? ToUInt((*fields)[1]) : std::nullopt;
        if (!group || !camera)
            continue;
        if (groups) {
            const auto members = CVideoWallCenter::Instance()->GetGroupCameraIDs(static_cast<zelvokorr::ID>(*group));
            cameras.insert(cameras.end(), members.begin(), members.end());
        } else {
            cameras.push_back(static_cast<int>(*camera));
        }
    }
    return cameras;
}

std::vector<SignalInputDropRecord> CDecodeDrops::ParseSignalInputPayload(const QString& payload)
{
    std::vector<SignalInputDropRecord> records;
    for (const auto& record : payload.split(RecordSeparator, Qt::KeepEmptyParts)) {
        const auto fields = Fields(record, 3);
        if (!fields)
            continue;
        // What is not an unsigned number reads as 0, so a row that is no input reads as an encoder's.
        records.push_back({.category = static_cast<int>((*fields)[2].toUInt()),
                           .inputGUID = (*fields)[1].toStdString(),
                           .firstField = static_cast<int>((*fields)[0].toUInt())});
    }
    return records;
}

std::optional<CDecodeDrops::DropTarget> CDecodeDrops::FindDropTarget() const
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current)
        return std::nullopt;
    // Target and current window start out the same, and a roam window is the one case that
    // separates them. FillWindows needs both to know where in the first monitor to begin.
    DropTarget target{current->monitor, current->index, current->monitor, current->index};
    // A camera dropped on a roam window goes to the cell beneath it.
    if (current->monitor.type == VideoMonitorType::Roam) {
        const QPoint point = m_frame.mapFromGlobal(QCursor::pos());
        target.monitor =
            CVideoWallCenter::Instance()->FindOutputMonitorAtPoint(static_cast<int>(m_frame.GetWallID()), point);
        target.window = 0;
    }
    return target;
}

// A return inside the work leaves only the lambda, so the busy flag is still cleared. No member is
// touched after the work, which matters because FillWindows may come back with the canvas gone.
void CDecodeDrops::WhileBusy(const std::function<void()>& work)
{
    CVideoWallState::Instance()->SetBusy(true);
    work();
    CVideoWallState::Instance()->SetBusy(false);
}

void CDecodeDrops::OnGroupStreamDrop(const QString& payload)
{
    const auto cameras = ParseGroupStreamPayload(payload);
    const auto target = cameras.empty() ? std::nullopt : FindDropTarget();
    if (!target)
        return;
    WhileBusy([&] {
        // One camera goes straight to the target window, without the search for further windows
        // and without an event loop.
        if (cameras.size() == 1) {
            const auto failure = Decode(NoDevice, cameras.front(), target->monitor, target->window, {});
            if (failure && !failure->isEmpty())
                ShowMessage(*failure);
            return;
        }
        FillWindows(*target, cameras.size(),
                    [this, &cameras](std::size_t item, const VideoMonitorID& monitor, int window) {
                        return Decode(NoDevice, cameras[item], monitor, window, {});
                    });
    });
}

// Takes the current window as it is, whereas camera drops look for the cell beneath a roam window.
// After a successful start the window also gets the click handling.
void CDecodeDrops::OnThirdStreamDrop(int deviceID, int streamID)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current)
        return;
    if (const auto failure = Decode(deviceID, streamID, current->monitor, current->index, {})) {
        ShowMessage(*failure);
        return;
    }
    m_frame.OnSignalMonitorAreaClick(current->monitor, current->index, true);
}

void CDecodeDrops::OnSignalInputDrop(const QString& payload)
{
    const auto records = ParseSignalInputPayload(payload);
    if (records.empty())
        return;
    // The first record chooses the branch for the whole payload, and a category without a branch
    // is dropped silently.
    switch (records.front().Key().category) {
    case DeviceCategory::Encoder:
        DropEncoderInput(records);
        break;
    case DeviceCategory::Decoder:
        DropDecoderInput(records);
        break;
    case DeviceCategory::ScreenController:
        DropScreenControllerInputs(records);
        break;
    default:
        break;
    }
}

void CDecodeDrops::DropDecoderInput(const std::vector<SignalInputDropRecord>& records)
{
    DropInputIntoItsOutput(records);
}

void CDecodeDrops::DropEncoderInput(const std::vector<SignalInputDropRecord>& records)
{
    // A dragged row that is not an input has no GUID.
    if (records.size() == 1 && records.front().inputGUID.empty() && FindDropTarget()) {
        ShowMessage(Tr("Please select an input."));
        return;
    }
    DropInputIntoItsOutput(records);
}

void CDecodeDrops::DropInputIntoItsOutput(const std::vector<SignalInputDropRecord>& records)
{
    const auto target = FindDropTarget();
    // An input has one output to go to, so several at once are not spread.
    if (!target || records.size() != 1)
        return;
    const auto& input = records.front();
    // This test comes before Decode, which does not compare the input's device with that of the
    // monitor.
    if (!CVideoWallCenter::Instance()->IsInputOfMonitorDevice(target->monitor, input.Key())) {
        ShowMessage(Tr("The input must be droped into its output."));
        return;
    }
    // There is neither a device nor a camera ID here, so the GUID alone tells Decode what to show.
    const auto failure = Decode(NoDevice, zelvokorr::NoID, target->monitor, target->window, input.inputGUID);
    if (failure && !failure->isEmpty())
        ShowMessage(*failure);
}

// Unlike the inputs of encoders and decoders, several of these may be dropped at once, and they
// are not compared with the target's device here.
void CDecodeDrops::DropScreenControllerInputs(const std::vector<SignalInputDropRecord>& records)
{
    const auto target = records.empty() ? std::nullopt : FindDropTarget();
    if (!target)
        return;
    WhileBusy([&] {
        if (records.size() == 1) {
            const auto failure =
                Decode(NoDevice, zelvokorr::NoID, target->monitor, target->window, records.front().inputGUID);
            if (failure && !failure->isEmpty())
                ShowMessage(*failure);
            return;
        }
        FillWindows(*target, records.size(),
                    [this, &records](std::size_t item, const VideoMonitorID& monitor, int window) {
                        return Decode(NoDevice, zelvokorr::NoID, monitor, window, records[item].inputGUID);
                    });
    });
}

// Lists the monitors to fill, row by row from the target onwards, until they offer a window for
// each item or the wall ends. The scan does not wrap round to cells before the target. The count
// is of windows, not monitors: dropping 5 items on window 1 of a cell with 4 windows counts 4 - 1
// = 3, so the scan looks for 2 more.
std::vector<VideoMonitorID> CDecodeDrops::FillTargets(const DropTarget& target, std::size_t items) const
{
    auto* data = CVideoMonitorDataMgr::Instance();
    const int wallID = static_cast<int>(m_frame.GetWallID());
    const auto state = data->GetMonitorState(target.monitor);
    std::vector<VideoMonitorID> targets;
    std::vector<VideoMonitorID> joined;
    std::size_t count = 0;
    int startRow = 0;
    int startColumn = 0;
    if (state && state->kind == VideoMonitorType::Normal) {
        startRow = state->normal.row;
        startColumn = state->normal.column;
        // A target without an output is left out, but its position still marks where the scan
        // starts.
        if (state->areaType != VMAreaDevType::None) {
            targets.push_back(target.monitor);
            // The difference is held at 0 before the cast, because a negative value would become a
            // huge unsigned count and end the scan at once.
            count =
                static_cast<std::size_t>(std::max(0, CVideoWallCenter::GetMonitorWindowCount(*state) - target.window));
        }
    } else if (state && state->kind == VideoMonitorType::Connect) {
        // The scan goes on after the last column that the joined screen covers in its first row.
        startRow = state->connect.startRow;
        // A screen that starts at column 2 and spans 3 gives 2 + 3 - 1 = 4, so the scan goes on at
        // column 5.
        startColumn = state->connect.startColumn + state->connect.columnSpan - 1;
        joined.push_back(target.monitor);
        targets.push_back(target.monitor);
        count = 1;
    }

    for (int row = startRow; row < m_frame.GetRows() && count < items; ++row) {
        // In the target's own row the scan starts just after it; the rows below start at column 0.
        for (int column = row == startRow ? startColumn + 1 : 0; column < m_frame.GetColumns() && count < items;
             ++column) {
            if (const auto screen = data->FindConnectMonitorByCell(wallID, row, column)) {
                // A joined screen of several rows is met again in each of them, so the list of
                // those already seen keeps it from being added twice. It counts as one window.
                if (std::find(joined.begin(), joined.end(), *screen) == joined.end()) {
                    joined.push_back(*screen);
                    targets.push_back(*screen);
                    ++count;
                }
                const auto covering = data->GetMonitorState(*screen);
                // Jumps to the last covered column, and the loop's own step then leaves the
                // screen: met at column 2 with a span of 3, it moves to 4 and then to 5.
                column += covering ? std::max(0, covering->connect.columnSpan - 1) : 0;
                continue;
            }
            const auto cell = data->FindNormalMonitorByCell(wallID, row, column);
            const auto cellState = cell ? data->GetMonitorState(*cell) : std::nullopt;
            if (cellState && cellState->areaType != VMAreaDevType::None) {
                targets.push_back(*cell);
                count += static_cast<std::size_t>(CVideoWallCenter::GetMonitorWindowCount(*cellState));
            }
        }
    }
    return targets;
}

// Gives the items in order to the windows in order. An item that fails still uses up its window,
// so one failure does not shift the others. Items for which no window is left are not decoded.
void CDecodeDrops::FillWindows(const DropTarget& target, std::size_t items, const DecodeItem& decode)
{
    // The event loop runs between two windows, so that the wall shows the windows as they come and device news is
    // handled between two decodes. It may take the canvas or a monitor away meanwhile.
    auto* data = CVideoMonitorDataMgr::Instance();
    QStringList errors;
    std::size_t item = 0;
    for (const auto& monitor : FillTargets(target, items)) {
        // The state is read afresh for each monitor, since the event loop below may have removed
        // one that was listed earlier.
        const auto state = data->GetMonitorState(monitor);
        if (!state)
            continue;
        // A joined screen takes one item, which agrees with how FillTargets counts it.
        const int windows =
            monitor.type == VideoMonitorType::Normal ? CVideoWallCenter::GetMonitorWindowCount(*state) : 1;
        for (int window = 0; window < windows && item < items; ++window) {
            // Skips the windows before the one dropped on: a drop on window 2 starts there and
            // leaves 0 and 1 alone. Under a roam window the monitor differs from the current one,
            // so the cell is filled from window 0.
            if (monitor == target.current && window < target.currentWindow)
                continue;
            if (const auto failure = decode(item, monitor, window))
                errors << *failure;
            ++item;
            // Once the canvas has gone, the errors collected so far cannot be shown either,
            // because ShowMessage needs the frame.
            if (!CanvasLoop::LetEventsRun(m_frame))
                return;
        }
        if (item >= items)
            break;
    }
    if (!errors.isEmpty())
        ShowMessage(errors.join(QStringLiteral("\n")));
}

bool CDecodeDrops::DecodeOnWindow(int deviceID, int cameraID, const VideoMonitorID& target, int window, QString& error,
                                  const std::string& source)
{
    // The caller's error text is overwritten on failure and left untouched on success.
    const auto failure = Decode(deviceID, cameraID, target, window, source);
    if (failure)
        error = *failure;
    return !failure;
}

// Starts one item in one window, named either by a camera ID or by the GUID in source, with
// NoDevice as the device. The checks run before any window is opened or any decode is started, and
// their texts mostly begin with the monitor's name. Depending on the output type, the item then
// goes into a new roam window or into the given window of the cell.
std::optional<QString> CDecodeDrops::Decode(int deviceID, int cameraID, const VideoMonitorID& target, int window,
                                            const std::string& source)
{
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(target);
    if (!state) {
        // The error is set first because the text returned next is made from the last error.
        Fundal::Error::SetLastError(InvalidParameter);
        return CPublicClientController::GetErrorInfo();
    }
    const QString error = QString::fromStdString(state->name) + QStringLiteral(" : ");
    if (deviceID == NoDevice && cameraID == zelvokorr::NoID && source.empty()) {
        Fundal::Error::SetLastError(InvalidParameter);
        return CanvasMessage::WithLastError(error);
    }
    if (state->areaType == VMAreaDevType::None)
        return Tr("Do not config the output");
    // No decoder here is asked for a stream of another make's device, so no window is opened for one either.
    if (deviceID != NoDevice) {
        Fundal::Error::SetLastError(InvalidParameter);
        return error + CanvasMessage::WithLastError(Tr("Failed to start decode!"));
    }

    // An input has no camera ID and passes by these checks, which concern a camera's stream and
    // the decoder's ability to take it.
    if (deviceID == NoDevice && cameraID != zelvokorr::NoID) {
        const auto* camera = CPublicClientController::Instance()->GetICameraByID(cameraID);
        if (!camera)
            return error;
        // Without its record the decoder's abilities are unknown; it has never been logged in.
        const auto decoder = CResourceMgr::Instance()->GetResource(state->device);
        if (!decoder) {
            Fundal::Error::SetLastError(NotLoggedIn);
            return error + CanvasMessage::WithLastError(Tr("Failed to start decode!"));
        }
        if (const auto refusal = RefusalOfDecoder(*decoder, camera->GetCameraStruct()))
            return error + *refusal;
    }

    auto& windowOps = m_frame.WindowOps();
    // The window index plays no part in this branch, since a new window is opened instead of using
    // an existing one.
    if (IsDevCategory3Or4Or8Or11(state->areaType) || state->areaType == VMAreaDevType::RoamWindow) {
        // These outputs show video only in roam windows; a roam window itself gets a new one over the cell beneath.
        const auto cell = state->areaType == VMAreaDevType::RoamWindow
                              ? CVideoWallCenter::Instance()->FindOutputMonitorAtPoint(
                                    static_cast<int>(m_frame.GetWallID()), m_frame.mapFromGlobal(QCursor::pos()))
                              : target;
        const auto failure = windowOps.OpenWindowAndDecodeInto(cell, {}, cameraID, deviceID, source, state->areaType);
        if (failure)
            return error + *failure;
        return std::nullopt;
    }

    const auto monitor = CVideoMonitorMgr::Instance()->GetVideoMonitor(target);
    // A window that plays a recording here is not taken over: the operator has to stop the
    // playback first. A cell without a widget cannot be playing and goes on.
    if (monitor && monitor->IsSubAreaLocalPlaying(window))
        return error + Tr("Stop playback first.");
    m_frame.OnSignalMonitorAreaClick(target, window, false);
    if (!m_frame.StartDecode(target, window, cameraID, deviceID, source))
        return error + CanvasMessage::WithLastError(Tr("Failed to start decode!"));
    return std::nullopt;
}

void CDecodeDrops::ShowMessage(const QString& text) const
{
    CanvasMessage::Show(&m_frame, text);
}

}  // namespace Vorlane

/*
 * Takes decoder outputs dropped on the wall canvas and binds them one by one to free cells,
 * starting at the current monitor. A drop's text is parsed into outputs and paired with cells in
 * map order; each pair then passes its checks and questions before Bind closes old bindings, sets
 * up the device and saves the cell. The high-resolution flag is shared state: collecting cells
 * sets it, and a Yes to the switch question clears it. Questions and the pauses between bindings
 * let events run, so a CanvasGone answer must end the work without touching the frame again.
 */
#include "Vorlane/ui/VideoWallScene/OutputBinder.h"

#include "Fundal/StringUtil.h"
#include "Ortelink/Types.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/WarningDlg.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/LastError.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/NumberPacking.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/MainFrame/DevicePlacement.h"
#include "Vorlane/ui/VideoWallScene/CanvasLoop.h"
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"
#include "Vorlane/ui/VideoWallScene/OutputPosition.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <algorithm>
#include <map>

namespace Vorlane {
namespace {

using Quintar::CPublicClientController;
using VideoWallForSDK::CVideoWallDisplay;

/// 1920 x 1080 at 60 frames a second. Outputs above it are switched down when certain outputs are bound.
constexpr std::uint32_t FullHD60Resolution = 0x07821C3C;
/// An output index whose second byte is all ones names the output by its number alone.
constexpr std::uint32_t AnyInputIndex = 0xFFFFFFFF;
/// A screen controller that does not report the size of its unit screens.
constexpr Tarvex::ScreenSize DefaultUnitScreenSize{128, 128};

// The fields of a "DecoderOutput" record.
enum RecordField { DeviceGUIDField = 0, OutputGUIDField = 1, CategoryField = 2, RecordFieldCount = 3 };
// "D1,O1,2###D1,O2,2" holds two records of three fields each: device GUID, output GUID and
// category.
const QString RecordSeparator = "###";
const QString FieldSeparator = ",";

/// The device names its outputs by their ids on its wall when it reports their positions.
int PlainOutputNo(const Ortelink::DisplayPositionCfgEx& position)
{
    // Keeps the low 16 bits and drops whatever stands above them, so 0x01000005 becomes 5.
    return static_cast<int>(position.outputNo & 0xFFFF);
}

// The default serves both an unknown resource and one that reports no size. A reported size of
// zero passes through unchanged, so a caller that divides by it has to check first.
Tarvex::ScreenSize UnitScreenSize(const DevCategoryAndID& device)
{
    const auto resource = CResourceMgr::Instance()->GetResource(device);
    const auto size = resource ? resource->GetUnitScreenSize() : std::nullopt;
    return size.value_or(DefaultUnitScreenSize);
}

// An unknown resource counts as not supporting the command. PlaceOnWall and OverlapsAnotherWall
// both choose their kind of rectangle by this answer and have to keep agreeing.
bool IsVideoWallCmdSupported(const DevCategoryAndID& device)
{
    const auto resource = CResourceMgr::Instance()->GetResource(device);
    return resource && resource->IsVideoWallCmdSupported();
}

}  // namespace

COutputBinder::COutputBinder(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

void COutputBinder::DropDecoderOutputs(const QString& payload)
{
    // A payload that names no known output asks nothing of the devices, not even their outputs' settings.
    const std::vector<DroppedOutput> outputs = ParsePayload(payload);
    // One known output is enough to go on; unknown ones among the rest are passed over later, in
    // BindOutputToMonitor.
    if (std::ranges::none_of(outputs, [](const DroppedOutput& output) {
            return CDisplayDevDataMgr::Instance()->GetChannelByGUID(output.category, output.outputGUID).has_value();
        }))
        return;
    const auto current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor)
        return;
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(current.monitor->GetVideoMonitorID());
    if (!state)
        return;
    // The drop starts from the current monitor's row and column, which are read here from the
    // state of a normal monitor, so any other kind is refused.
    if (state->kind != VideoMonitorType::Normal) {
        ShowMessage(CVideoMonitorFrame::tr("The output has been used for screen splicing."));
        return;
    }
    const auto cells = CollectCells(*state);
    if (!cells)
        return;

    // Each binding lets the event loop run; the canvas may go meanwhile, and with it this binder.
    const std::size_t count = std::min(cells->size(), outputs.size());
    // Outputs and cells are paired by index, so surplus outputs or cells are left alone. An output
    // that can't be bound still uses up its cell: with A offline and B online, B goes to the
    // second cell. The order of the two conditions matters, since a false from the binding means
    // the frame is gone and must not be handed to LetEventsRun.
    for (std::size_t i = 0; i < count; ++i) {
        if (!BindOutputToMonitor(outputs[i].category, outputs[i].outputGUID, (*cells)[i]) ||
            !CanvasLoop::LetEventsRun(m_frame))
            return;
    }
}

// Gathers the wall's normal cells from the current one onward that no connect monitor covers. The
// map sorts them by their NormalMonitorInfo, whatever order the data manager lists them in. The
// current cell is itself a candidate, even when it already has a binding, because Bind closes that
// first.
std::optional<std::vector<VideoMonitorID>> COutputBinder::CollectCells(const MonitorStateStruct& current)
{
    auto* monitors = CVideoMonitorDataMgr::Instance();
    const int wallID = static_cast<int>(m_frame.GetWallID());
    std::map<NormalMonitorInfo, VideoMonitorID> cells;
    for (const VideoMonitorID& id : monitors->GetMonitorsOfWall(wallID)) {
        if (id.type != VideoMonitorType::Normal)
            continue;
        // One cell without a state gives up the whole collection, and the drop then binds nothing.
        const auto cell = monitors->GetMonitorState(id);
        if (!cell)
            return std::nullopt;
        // Stands before the filter on purpose: the resolution switch concerns every screen, so
        // cells before the current one or under a connect monitor have to be counted too.
        NoteHighResolutionOutput(*cell);
        if (!monitors->FindConnectMonitorByCell(wallID, cell->normal.row, cell->normal.column) &&
            cell->normal >= current.normal)
            cells.emplace(cell->normal, id);
    }
    // Walking the map yields the ids in cell order, which is the order the dropped outputs are
    // dealt out in.
    std::vector<VideoMonitorID> ordered;
    for (const auto& [info, id] : cells)
        ordered.push_back(id);
    return ordered;
}

// Asks the device for the resolution of the output bound to this cell. The flag is raised here and
// never lowered, so one high output anywhere on the wall is enough, and it stays raised until the
// operator agrees to the switch.
void COutputBinder::NoteHighResolutionOutput(const MonitorStateStruct& cell)
{
    const auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(cell.device.category, cell.normal.outputGUID);
    // An offline output has no login to ask through, so it leaves the flag as it is.
    if (!output || !output->IsOnline())
        return;
    const auto cfg =
        CVideoWallDisplay::GetOutputCfg(output->GetLoginID(), static_cast<std::uint32_t>(output->GetOutputNo()));
    // The packed numbers are compared as they are. The comparison is strict, so an output at
    // exactly the limit does not raise the flag.
    if (cfg && cfg->resolution > FullHD60Resolution)
        m_bHighResolutionSeen = true;
}

// Turns the payload into outputs in the order they were dropped. "D1,O1,2" gives the single output
// O1 of category 2, while "D1,,2" gives all outputs that GetOutputGUIDsOfDevice lists for D1.
std::vector<COutputBinder::DroppedOutput> COutputBinder::ParsePayload(const QString& payload) const
{
    const QStringList records = payload.split(RecordSeparator);
    // value(0) and the split give a list even for an empty payload; it then has a single field and
    // fails the size check below.
    const QStringList first = records.value(0).split(FieldSeparator);
    // The first record tells outputs from whole devices; without all its fields nothing can be told.
    if (first.size() < RecordFieldCount)
        return {};
    // The first record decides for the whole payload, so records of outputs and of devices can't
    // be mixed in one drop.
    const bool devices = first[OutputGUIDField].isEmpty();

    std::vector<DroppedOutput> outputs;
    for (const QString& record : records) {
        const QStringList fields = record.split(FieldSeparator);
        bool isNumber = false;
        // value() returns an empty string for a missing field, which toInt reports as no number.
        // That is why the field can be read before the record's size is checked.
        const int category = fields.value(CategoryField).toInt(&isNumber);
        // A malformed record is left out alone; the others keep their order and move up.
        if (fields.size() < RecordFieldCount || !isNumber)
            continue;
        const auto deviceCategory = static_cast<DeviceCategory>(category);
        if (!devices) {
            outputs.push_back({deviceCategory, fields[OutputGUIDField].toStdString()});
            continue;
        }
        // One device record can grow into many outputs, each of which takes a cell of its own.
        for (std::string& guid :
             CVideoMonitorFrame::GetOutputGUIDsOfDevice(fields[DeviceGUIDField].toStdString(), deviceCategory))
            outputs.push_back({deviceCategory, std::move(guid)});
    }
    return outputs;
}

// Checks and asks all that can be settled beforehand, then hands over to Bind. The result does not
// tell whether the output was bound: true means the caller may go on with the next one, after a
// refusal or a failure as well, and false means the canvas has gone.
bool COutputBinder::BindOutputToMonitor(DeviceCategory category, const std::string& outputGUID,
                                        const VideoMonitorID& target)
{
    std::optional<DecodeOutputInfo> output = OnlineOutput(category, outputGUID);
    if (!output)
        return true;
    const DevCategoryAndID device{category, output->GetDeviceGUID()};
    // HasOutputsToGive comes last because it shows a message; a missing or unsuitable target is
    // passed over silently.
    if (!CVideoMonitorDataMgr::Instance()->GetMonitorData(target) || target.type != VideoMonitorType::Normal ||
        !HasOutputsToGive(CDisplayDevDataMgr::Instance()->GetDisplayDevData(device)))
        return true;

    // Every question comes before the first close, so that a No leaves both cells as they were.
    const auto holder = CVideoMonitorDataMgr::Instance()->FindNormalMonitorByOutputGUID(device, outputGUID);
    // A false here has either been explained to the operator or means that the output already sits
    // in the target, so there is nothing to ask.
    if (holder && !MayMoveFromOtherCell(*output, device, *holder, target))
        return true;
    // Without a holder there is nothing to move, and the question is skipped as if answered with
    // Yes.
    const Answer answer = holder ? AskToMoveFromOtherCell(*output, device) : Answer::Yes;
    // No turns into true, so the remaining outputs still get their turn, while CanvasGone turns
    // into false and stops the drop.
    if (answer != Answer::Yes)
        return answer != Answer::CanvasGone;
    if (const Answer switchAnswer = AskHighResolutionSwitch(*output, device); switchAnswer != Answer::Yes)
        return switchAnswer != Answer::CanvasGone;
    // The host may have renamed or taken the output while the operator was asked.
    output = OnlineOutput(category, outputGUID);
    if (!output)
        return true;
    // Bind reports its own failures, so the drop goes on whatever comes of it.
    Bind(*output, device, holder, target);
    return true;
}

bool COutputBinder::HasOutputsToGive(const Fundal::CRefPtr<CDisplayDevData>& displayDevice) const
{
    if (displayDevice)
        return true;
    ShowMessage(CVideoMonitorFrame::tr("Get decode resource failed!"));
    return false;
}

// An unknown output gives an empty result without a word, an offline one gives it with a message.
// Callers therefore need not say anything themselves.
std::optional<DecodeOutputInfo> COutputBinder::OnlineOutput(DeviceCategory category, const std::string& outputGUID)
{
    auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(category, outputGUID);
    if (output && !output->IsOnline()) {
        ShowMessage(CVideoMonitorFrame::tr("The output is not online."));
        return std::nullopt;
    }
    return output;
}

// Carries out the binding in a fixed order: refusals, closing the old cells, the device, the saved
// state, then log and signal. The device comes before the database, so a failed save has to be
// taken back from it. Cells closed on the way stay closed if a later step fails.
void COutputBinder::Bind(const DecodeOutputInfo& output, const DevCategoryAndID& device,
                         const std::optional<VideoMonitorID>& holder, const VideoMonitorID& target)
{
    const auto displayDevice = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(target);
    if (!data || !HasOutputsToGive(displayDevice))
        return;
    // What can be refused without asking the device is refused before any cell is closed, so both stay as they were.
    if (!CheckAlternateOutputs(output, device) || OverlapsAnotherWall(output, device, data->GetMonitorState()))
        return;
    // The output has to leave its old cell before it is set up for the new one, or two cells would
    // claim it.
    if (holder && !CloseCell(*holder))
        return;
    // An area type of None marks a cell without a binding, which needs no closing.
    if (data->GetMonitorState().areaType != VMAreaDevType::None && !CloseCell(target))
        return;

    const DeviceCategory category = device.category;
    const auto outputNo = static_cast<std::uint32_t>(output.GetOutputNo());
    // A divided output keeps this area type; for a placed one PlaceOnWall replaces it with its own
    // answer.
    std::optional<VMAreaDevType::Type> area = GetDevCategoryByDevType(output.GetDevType());
    const bool divides = IsDisplayDivideSupported(output.GetDevType(), category);
    if (divides) {
        using Result = CDisplayChanData::DivideResult;
        // The binding starts with a single window. The first failure below is told without the
        // last error, while the other two add it to their text.
        switch (displayDevice->GetDisplayChanData().DisplayDivide(outputNo, DivideModeType::One, target)) {
        case Result::Done:
            break;
        case Result::NoMonitorOrChannel:
            ShowMessage(CVideoMonitorFrame::tr("Get decode resource failed!"));
            return;
        case Result::DeviceFailed:
        case Result::NotStored:
            ShowFailure(CVideoMonitorFrame::tr("Set Screen information failed!"));
            return;
        }
    } else {
        // An empty result ends the binding before the cell's state has been changed.
        area = PlaceOnWall(output, device, data->GetMonitorState());
        if (!area)
            return;
    }

    // Closing and dividing have changed the cell, so it is read again.
    const MonitorStateStruct unbound = data->GetMonitorState();
    // The copy is edited and the original kept, since a refused save puts the original back into
    // the model.
    MonitorStateStruct state = unbound;
    state.device = device;
    state.areaType = *area;
    state.SetName(output.GetMonitorName());
    // The GUID is cut to the length the cell's record allows, counted in bytes rather than
    // characters.
    state.normal.outputGUID = Fundal::StringUtil::CutToBytes(output.GetOutputGUID(), MaxGUIDBytes);
    state.normal.division = DivideModeType::One;
    // A binding that a decoder divides lives in the cell's row; one the database refuses would be gone at the next
    // start, so it is not kept on the device either.
    if (!data->SaveMonitorState(state)) {
        // The device is cleared before the message is shown. This works because TakeBackFromDevice
        // preserves the last error, so ShowFailure still reports why the save failed.
        TakeBackFromDevice(*displayDevice, outputNo, divides, target);
        data->SetMonitorState(unbound);
        ShowFailure(CVideoMonitorFrame::tr("Operate failed! "));
        return;
    }

    // Reads the controller's whole layout back and rewrites the cells found in it, the one just
    // bound included.
    if (IsScreenControllerDevCategory(category))
        SyncScreenControllerOutputs(device);
    // The log entry and the signal come after the save, so a failed binding leaves neither.
    CPublicClientController::Instance()->WriteTVWallOprateLog(zelvokorr::LogType::BindOutput, output.GetName(),
                                                              category, output.GetOutputName(),
                                                              zelvokorr::LogElement::Output);
    emit m_frame.SignalConfigOutput();
}

// Closes through the same handler as the monitor's close button. That handler returns nothing
// here, so its result is fetched from the frame at once, before another close can replace it.
bool COutputBinder::CloseCell(const VideoMonitorID& cell)
{
    m_frame.OnSignalMonitorCloseBtnClick(cell);
    return m_frame.GetLastCloseResult();
}

// Undoes whichever of the two ways Bind used, so bDivided has to be the value Bind decided by: a
// divided output gets the None division, a placed one has its position cleared.
void COutputBinder::TakeBackFromDevice(CDisplayDevData& device, std::uint32_t outputNo, bool bDivided,
                                       const VideoMonitorID& target)
{
    // The binding has failed already; what the device says to its undoing would only hide why.
    KeepingLastError([&] {
        if (bDivided)
            device.GetDisplayChanData().DisplayDivide(outputNo, DivideModeType::None, target);
        else
            COutputPosition::Clear(device, outputNo, {0, AnyInputIndex, outputNo, 0});
    });
}

// Dropping an output on the cell that already holds it returns false without a message, as nothing
// would change. Outputs in use by a big screen are refused with one.
bool COutputBinder::MayMoveFromOtherCell(const DecodeOutputInfo& output, const DevCategoryAndID& device,
                                         const VideoMonitorID& holder, const VideoMonitorID& target)
{
    if (holder == target)
        return false;
    const auto displayDevice = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
    if (displayDevice && displayDevice->IsOutputInBigScreen(static_cast<std::uint32_t>(output.GetOutputNo()))) {
        ShowMessage(
            CVideoMonitorFrame::tr("This output has already been used for Big Screen.Please close Big Screen first."));
        return false;
    }
    return true;
}

COutputBinder::Answer COutputBinder::AskToMoveFromOtherCell(const DecodeOutputInfo& output,
                                                            const DevCategoryAndID& device)
{
    return Ask(CVideoMonitorFrame::FormatOutputTag(
        device.category, output.GetOutputGUID(),
        CVideoMonitorFrame::tr("This output has already been used by a monitor.Do you want to change it?")));
}

// Shows a yes/no question in a loop that the canvas may not outlive. If it doesn't, the answer is
// ignored and CanvasGone returned; from then on neither the frame nor this binder may be used.
COutputBinder::Answer COutputBinder::Ask(const QString& question)
{
    bool bConfirmed = false;
    if (!CanvasLoop::Run(m_frame, [&] {
            bConfirmed =
                Vistrel::CWarningDlg::CheckMessageInfo(CVideoMonitorFrame::tr("Information"), question, &m_frame);
        }))
        return Answer::CanvasGone;
    return bConfirmed ? Answer::Yes : Answer::No;
}

// Some device types can't drive all their outputs at once. The check passes for every other type,
// and also when IsAlternateOutputBound finds no rival output in use. True means the binding may go
// on.
bool COutputBinder::CheckAlternateOutputs(const DecodeOutputInfo& output, const DevCategoryAndID& device)
{
    const int devType = output.GetDevType();
    const bool alternating = IsVgaHdmiAlternateDevType(devType);
    const bool single = IsSingleOutputDevType(devType);
    if ((!alternating && !single) || !CVideoMonitorFrame::IsAlternateOutputBound(device, output.GetOutputGUID()))
        return true;
    if (alternating)
        ShowMessage(CVideoMonitorFrame::tr("The VGA and HDMI output  with the same index number are alternative."));
    else
        ShowMessage(CVideoMonitorFrame::tr("Only one output can be used at the same time in this device."));
    return false;
}

// Writes the cell's rectangle to the device in the form its category takes and returns the area
// type to store. An empty result means that no position was set and the binding must stop.
// Matrices are addressed by a composed index, screen controllers by unit-screen steps, and the
// rest by one of two wall commands.
std::optional<VMAreaDevType::Type> COutputBinder::PlaceOnWall(const DecodeOutputInfo& output,
                                                              const DevCategoryAndID& device,
                                                              const MonitorStateStruct& cell)
{
    const auto converter = CVideoWallCenter::SetupWallConverter(device, cell.wallID);
    if (!converter)
        return std::nullopt;
    const auto displayDevice = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
    if (!displayDevice)
        return std::nullopt;
    const CDisplayChanData& outputs = displayDevice->GetDisplayChanData();
    const int row = cell.normal.row;
    const int column = cell.normal.column;
    const auto outputNo = static_cast<std::uint32_t>(output.GetOutputNo());

    VMAreaDevType::Type area = GetDevCategoryByDevType(output.GetDevType());
    bool written = false;
    if (IsMatrixDevCategory(device.category)) {
        area = VMAreaDevType::MatrixOutput;
        // The same four numbers go into the composed output number and into the index of the call,
        // so that both name the same output.
        const auto noIndex = static_cast<std::uint32_t>(DecodeOutputInfo::GetInvalidIndex());
        Ortelink::DisplayPositionCfg position;
        position.enabled = 1;
        position.outputNo = ComposeOutputNo(0, noIndex, outputNo, 0);
        position.rect = converter->GetCellDevRect16(row, column);
        written = outputs.SetDisplayPositionByIndex({0, noIndex, outputNo, 0}, position);
    } else if (IsScreenControllerDevCategory(device.category)) {
        area = VMAreaDevType::ScreenControllerOutput;
        const Tarvex::ScreenSize unit = UnitScreenSize(device);
        Ortelink::DisplayPositionCfgEx position;
        position.enabled = 1;
        position.wallID = Ortelink::FirstWallID;
        position.outputNo = outputNo;
        // The cell is measured in unit screens, not by the converter: with units of 128 x 128, row
        // 2 and column 3 start at x = 384, y = 256. SyncScreenControllerOutputs divides by the
        // same unit to get the cell back, so the two must change together.
        position.rect = {unit.width * static_cast<std::uint32_t>(column), unit.height * static_cast<std::uint32_t>(row),
                         unit.width, unit.height};
        written = outputs.SetDisplayPositionEx(outputNo, position);
    } else {
        if (IsVideoWallCmdSupported(device)) {
            // The wall is part of the output number with this command, and the number in the
            // record has to match the one the call is addressed to.
            const std::uint32_t number = Ortelink::OnFirstWall(outputNo);
            Ortelink::DisplayPositionCfgEx position;
            position.enabled = 1;
            position.wallID = Ortelink::FirstWallID;
            position.outputNo = number;
            position.rect = converter->GetCellDevRect(row, column);
            written = outputs.SetDisplayPositionEx(number, position);
        } else {
            Ortelink::DisplayPositionCfg position;
            position.enabled = 1;
            position.outputNo = outputNo;
            // The older command takes 16-bit rectangles, hence the other converter call.
            position.rect = converter->GetCellDevRect16(row, column);
            written = outputs.SetDisplayPosition(outputNo, position);
        }
    }
    // All branches meet here, so a refused write is reported once and in the same words.
    if (!written) {
        ShowFailure(CVideoMonitorFrame::tr("Set Screen information failed!"));
        return std::nullopt;
    }
    return area;
}

// Converts the cell to its device position and back again; if another cell or wall comes out, the
// binding is refused. It writes nothing, which lets Bind call it before closing any cell.
bool COutputBinder::OverlapsAnotherWall(const DecodeOutputInfo& output, const DevCategoryAndID& device,
                                        const MonitorStateStruct& cell) const
{
    // Only the outputs that the device places by their position on its wall are found again from it at a start.
    if (IsDisplayDivideSupported(output.GetDevType(), device.category) || IsMatrixDevCategory(device.category) ||
        IsScreenControllerDevCategory(device.category))
        return false;
    // Without a converter no overlap can be told. PlaceOnWall sets up the converter again and
    // stops there if it still fails.
    const auto converter = CVideoWallCenter::SetupWallConverter(device, cell.wallID);
    if (!converter)
        return false;
    const int row = cell.normal.row;
    const int column = cell.normal.column;
    // A cell that a start would not find again, as one that reaches where the device places another wall, would lose
    // its output then.
    DevPos kept;
    // The rectangle has to come from the same call that PlaceOnWall will use for this device, or
    // the check would judge a position that is never written.
    if (IsVideoWallCmdSupported(device)) {
        const Ortelink::tagNET_DVR_RECTCFG_EX rect = converter->GetCellDevRect(row, column);
        kept = {rect.x, rect.y};
    } else {
        const Ortelink::tagNET_DVR_RECTCFG rect = converter->GetCellDevRect16(row, column);
        kept = {rect.x, rect.y};
    }
    if (CDevicePlacement::GetCellOfDevPos(device, kept) == WallCell{cell.wallID, row, column})
        return false;
    ShowMessage(CVideoMonitorFrame::tr("The monitor overlaps another TV wall on the device."));
    return true;
}

// Returns Yes without asking unless all conditions hold: a placed output of a wall recorder, an
// odd number, and a high resolution seen on the wall. Output 3 can lead to the question, output 4
// can't.
COutputBinder::Answer COutputBinder::AskHighResolutionSwitch(const DecodeOutputInfo& output,
                                                             const DevCategoryAndID& device)
{
    // The odd outputs of these recorders run only at 1080p/60, and placing one switches every screen to it.
    const int devType = output.GetDevType();
    // These are the same exclusions that lead to the last branch of PlaceOnWall; divided, matrix
    // and controller outputs don't take part in the switch.
    const bool placed = !IsDisplayDivideSupported(devType, device.category) && !IsMatrixDevCategory(device.category) &&
                        !IsScreenControllerDevCategory(device.category);
    const bool odd = output.GetOutputNo() % 2 != 0;
    if (!placed || GetDevCategoryByDevType(devType) != VMAreaDevType::WallRecorderOutput || !odd ||
        !m_bHighResolutionSeen)
        return Answer::Yes;
    const Answer answer =
        Ask(CVideoMonitorFrame::tr("The operation would switch all screens resolution to 1080p/60Hz. Continue?"));
    // After a Yes the remaining outputs of the drop don't ask again. A No leaves the flag raised,
    // so the next odd output does.
    if (answer == Answer::Yes)
        m_bHighResolutionSeen = false;
    return answer;
}

// Fetches the positions from the device for the overload below. If the device is unknown or the
// read fails, the cells keep what they have.
void COutputBinder::SyncScreenControllerOutputs(const DevCategoryAndID& device)
{
    if (!IsScreenControllerDevCategory(device.category))
        return;
    const auto displayDevice = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
    const auto positions =
        displayDevice ? displayDevice->GetDisplayChanData().GetAllDisplayPositionsEx() : std::nullopt;
    if (positions)
        SyncScreenControllerOutputs(device, *positions);
}

// Rebuilds the cells of the screen controllers' wall from reported positions. Positions that match
// no cell are passed over, and cells that no position names are left untouched.
void COutputBinder::SyncScreenControllerOutputs(const DevCategoryAndID& device,
                                                const std::vector<Ortelink::DisplayPositionCfgEx>& positions)
{
    if (!IsScreenControllerDevCategory(device.category) || positions.empty())
        return;
    // The wall is found by a fixed device ID, not by the controller at hand, so controllers of any
    // ID write to the same wall.
    const auto wall = CTVWallMgr::Instance()->FindWallInfoByDeviceID(ScreenControllerWallDeviceID);
    if (!wall)
        return;
    const Tarvex::ScreenSize unit = UnitScreenSize(device);
    // Guards the divisions in the loop; the default size steps in for a missing size but not for a
    // reported zero.
    if (unit.width == 0 || unit.height == 0)
        return;

    auto* monitors = CVideoMonitorDataMgr::Instance();
    for (const Ortelink::DisplayPositionCfgEx& position : positions) {
        const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(device, PlainOutputNo(position));
        // Integer division rounds down to the cell that contains the corner: with a unit height of
        // 128, y = 256 and y = 300 both give row 2.
        const int row = static_cast<int>(position.rect.y / unit.height);
        const int column = static_cast<int>(position.rect.x / unit.width);
        const auto cell = monitors->FindNormalMonitorByCell(wall->id, row, column);
        const auto data = cell ? monitors->GetMonitorData(*cell) : nullptr;
        if (!data)
            continue;
        // The device says what stands there; a binding the cell had before is overwritten in the model only.
        MonitorStateStruct state = data->GetMonitorState();
        state.device = device;
        state.areaType = VMAreaDevType::ScreenControllerOutput;
        // A reported number without a known output still marks the cell as used: it gets the
        // device's name with a colon, and an empty output GUID.
        state.SetName(output ? output->GetMonitorName() : CVideoWallCenter::Instance()->GetDeviceName(device) + ':');
        state.normal.division = DivideModeType::One;
        state.normal.row = row;
        state.normal.column = column;
        state.normal.outputGUID =
            output ? Fundal::StringUtil::CutToBytes(output->GetOutputGUID(), MaxGUIDBytes) : std::string();
        // Window states left from an earlier binding would not fit the new output, so all of them
        // start as normal.
        state.windowStates.fill(SubWndState::Normal);
        data->SaveMonitorState(state);
    }
}

void COutputBinder::ShowMessage(const QString& text) const
{
    CanvasMessage::Show(&m_frame, text);
}

// The last error is read when the text is built, so this has to run before any other call that
// could replace it.
void COutputBinder::ShowFailure(const QString& text) const
{
    CanvasMessage::Show(&m_frame, CanvasMessage::WithLastError(text));
}

}  // namespace Vorlane

#pragma once

#include "Fundal/RefPtr.h"
#include "Ortelink/Display.h"
#include "Vorlane/model/DecodeOutputInfo.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

class CDisplayDevData;
class CVideoMonitorFrame;
struct MonitorStateStruct;

/// Binds decoder outputs to the cells of one canvas: places each output on its device's wall at the cell, then binds
/// it to the cell in the model.
class COutputBinder {
public:
    explicit COutputBinder(CVideoMonitorFrame& frame);

    /// A "DecoderOutput" payload: outputs, or whole devices, go to the cells from the current one on, row by row.
    void DropDecoderOutputs(const QString& payload);
    /// Binds one output to one Normal cell. The cell's earlier output, and another cell that held this one, are closed
    /// first; the operator is asked before the latter. False when the canvas went while the operator was asked: the
    /// caller then touches nothing more of it, this binder included.
    [[nodiscard]] bool BindOutputToMonitor(DeviceCategory category, const std::string& outputGUID,
                                           const VideoMonitorID& target);
    /// Mirrors the positions that a screen controller reports for its outputs into the cells of its wall. It needs no
    /// canvas: a reload of the wall from the device binds the cells the same way.
    static void SyncScreenControllerOutputs(const DevCategoryAndID& device);
    /// The same, for positions that the controller has reported already.
    static void SyncScreenControllerOutputs(const DevCategoryAndID& device,
                                            const std::vector<Ortelink::DisplayPositionCfgEx>& positions);

private:
    enum class Answer { Yes, No, CanvasGone };

    /// One output of a drop, with the category of the device that was dragged.
    struct DroppedOutput {
        DeviceCategory category = DeviceCategory::None;
        std::string outputGUID;
    };

    /// The outputs named by a payload, in its order. Empty for a payload that is malformed.
    std::vector<DroppedOutput> ParsePayload(const QString& payload) const;
    /// The cells that a drop may fill, in row order: those not before the current one and not joined.
    std::optional<std::vector<VideoMonitorID>> CollectCells(const MonitorStateStruct& current);
    void NoteHighResolutionOutput(const MonitorStateStruct& cell);
    /// The output's record; none when it is unknown or offline, which the operator is told.
    std::optional<DecodeOutputInfo> OnlineOutput(DeviceCategory category, const std::string& outputGUID);
    /// False when the output may not leave the cell that holds it: that cell is the target, or it is part of a
    /// joined screen.
    bool MayMoveFromOtherCell(const DecodeOutputInfo& output, const DevCategoryAndID& device,
                              const VideoMonitorID& holder, const VideoMonitorID& target);
    Answer AskToMoveFromOtherCell(const DecodeOutputInfo& output, const DevCategoryAndID& device);
    /// Yes without a question where placing the output switches no screen.
    Answer AskHighResolutionSwitch(const DecodeOutputInfo& output, const DevCategoryAndID& device);
    Answer Ask(const QString& question);
    /// The binding once the operator has agreed to all of it.
    void Bind(const DecodeOutputInfo& output, const DevCategoryAndID& device,
              const std::optional<VideoMonitorID>& holder, const VideoMonitorID& target);
    /// Closes a cell through its close button. False when it stays open.
    bool CloseCell(const VideoMonitorID& cell);
    bool CheckAlternateOutputs(const DecodeOutputInfo& output, const DevCategoryAndID& device);
    /// True when a start would not find the output at the cell from the position the device keeps, which the operator
    /// is told.
    bool OverlapsAnotherWall(const DecodeOutputInfo& output, const DevCategoryAndID& device,
                             const MonitorStateStruct& cell) const;
    /// Writes the output's position on the device. Gives the area type of the cell, or none after a refusal.
    std::optional<VMAreaDevType::Type> PlaceOnWall(const DecodeOutputInfo& output, const DevCategoryAndID& device,
                                                   const MonitorStateStruct& cell);
    /// Undoes the division or the position that the binding left on the device, when its row could not be stored.
    static void TakeBackFromDevice(CDisplayDevData& device, std::uint32_t outputNo, bool bDivided,
                                   const VideoMonitorID& target);
    void ShowMessage(const QString& text) const;
    /// A device whose wall is switched off has no outputs to give; the operator is told so.
    bool HasOutputsToGive(const Fundal::CRefPtr<CDisplayDevData>& displayDevice) const;
    void ShowFailure(const QString& text) const;

    CVideoMonitorFrame& m_frame;
    /// An online output of the wall runs above 1080p/60, so binding certain outputs would switch every screen down.
    bool m_bHighResolutionSeen = false;
};

}  // namespace Vorlane

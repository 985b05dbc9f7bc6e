#pragma once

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
    /// first; the operator is asked before the latter.
    void BindOutputToMonitor(DeviceCategory category, const std::string& outputGUID, const VideoMonitorID& target);
    /// Mirrors the positions that a screen controller reports for its outputs into the cells of its wall. It needs no
    /// canvas: a reload of the wall from the device binds the cells the same way.
    static void SyncScreenControllerOutputs(const DevCategoryAndID& device);
    /// The same, for positions that the controller has reported already.
    static void SyncScreenControllerOutputs(const DevCategoryAndID& device,
                                            const std::vector<Ortelink::DisplayPositionCfgEx>& positions);

private:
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
    /// False when the binding stops here: the target holds the output already, the output is part of a joined screen,
    /// or the other cell keeps it (the operator declined, or the cell could not be closed).
    bool ReleaseOtherCell(const DecodeOutputInfo& output, const DevCategoryAndID& device, const VideoMonitorID& target);
    bool CheckAlternateOutputs(const DecodeOutputInfo& output, const DevCategoryAndID& device);
    /// Writes the output's position on the device. Gives the area type of the cell, or none after a refusal.
    std::optional<VMAreaDevType::Type> PlaceOnWall(const DecodeOutputInfo& output, const DevCategoryAndID& device,
                                                   const MonitorStateStruct& cell);
    /// Undoes the division or the position that the binding left on the device, when its row could not be stored.
    static void TakeBackFromDevice(CDisplayDevData& device, std::uint32_t outputNo, bool bDivided,
                                   const VideoMonitorID& target);
    bool ConfirmHighResolutionSwitch(const DecodeOutputInfo& output, VMAreaDevType::Type area);
    void ShowMessage(const QString& text) const;
    void ShowFailure(const QString& text) const;

    CVideoMonitorFrame& m_frame;
    /// An online output of the wall runs above 1080p/60, so binding certain outputs would switch every screen down.
    bool m_bHighResolutionSeen = false;
};

}  // namespace Vorlane

#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorlane {

class CBaseMapData;
class CBaseMapDataEx;
class CVideoMonitorBase;
class CVideoMonitorFrame;

/// Opens base-map and virtual-LED windows on a canvas from what the operator drops on it.
class CPictureWindowDrops {
public:
    explicit CPictureWindowDrops(CVideoMonitorFrame& frame);

    /// A "BackGroundData" payload: a picture, shown in the current base-map window or in a new one over the selection.
    void DropBackground(const QString& payload);
    /// A "BaseMap" payload: a numbered base-map window over the whole current cell.
    void DropBaseMap(const QString& payload);
    /// A "VirtualLED" payload: the LED's window over the current cell.
    void DropVirtualLED(const QString& payload);

private:
    struct BackgroundPayload {
        DevCategoryAndID device;
        std::uint32_t pictureNo = 0;
    };
    /// A device category and a number, the two shapes that the other drops carry.
    struct NumberedPayload {
        DeviceCategory category = DeviceCategory::None;
        std::uint32_t number = 0;
    };
    static std::optional<BackgroundPayload> ParseBackground(const QString& payload);
    static std::optional<NumberedPayload> ParseNumbered(const QString& payload);
    /// A Normal cell of the dropped device's category, and the dropped number.
    struct TargetCell {
        VideoMonitorID id;
        DevCategoryAndID device;
        std::uint32_t number = 0;
    };

    std::optional<TargetCell> CurrentCellOfDevice(const QString& payload);
    /// The selected cells, or the current monitor alone.
    static std::vector<VideoMonitorID> SelectedCells(const VideoMonitorID& current);
    /// A picture that is shown already keeps its window, which the centre moves instead of opening another.
    static std::optional<std::uint32_t> WindowNoOf(const VideoMonitorID& window);
    /// The window, when this drop opened it rather than moving one that showed the picture already.
    static std::optional<VideoMonitorID> OpenedBy(const VideoMonitorID& window, std::uint32_t freeNo);
    /// A window opened for a picture that the device then refused to show goes again, as the device holds no picture
    /// in it; the next drop opens it afresh.
    static void CloseUnshown(const std::optional<VideoMonitorID>& opened);
    void ShowBackgroundOnMatrix(CBaseMapData& baseMaps, const VideoMonitorID& current,
                                std::optional<std::uint32_t> windowNo, const BackgroundPayload& picture);
    void ShowBackgroundElsewhere(CBaseMapDataEx& baseMaps, const VideoMonitorID& current,
                                 const BackgroundPayload& picture);
    /// Makes the window a floating window of the canvas in the canvas's mode, and selects it.
    void Adopt(const Fundal::CRefPtr<CVideoMonitorBase>& window);
    /// Keeps the device's virtual LED above the new picture.
    void StackUnderVirtualLED(const Fundal::CRefPtr<CVideoMonitorBase>& window, const DevCategoryAndID& device);
    void ShowMessage(const QString& text) const;
    void ShowFailure(const QString& text) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane

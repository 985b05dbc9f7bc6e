#pragma once

#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"
#include "Vorlane/ui/VideoWallScene/VirtualLEDMove.h"

#include <optional>

namespace Vorlane {

/// A window of scrolling text on the wall. It is arranged in configuration mode only, and takes no drop.
class CVideoMonitorVirtualLED : public CFloatingMonitor {
    Q_OBJECT

public:
    CVideoMonitorVirtualLED(const VideoMonitorID& id, const VideoMonitorCreateParam& param);

    VideoMonitorType::Type GetType() const override { return VideoMonitorType::VirtualLED; }
    void SetOperateMode(bool bOperate) override;
    bool ApplyGeometry() override;

    /// The move to write, converted as the wall is drawn now; none when the window did not move.
    std::optional<VirtualLEDMove> TakeMove() const;
    /// Keeps what the device took of the move, and shows it where the wall is drawn now.
    void ShowMoved(const VirtualLEDMove& move, const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    /// Shows the window where the device still has it, after a move it did not take.
    void ShowUnmoved(const VirtualLEDMove& move);

public slots:
    void OnSignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);

protected:
    QSize GetMinimumSize() const override;
    bool KeepsMinimumHeightWithoutVerticalMove() const override { return false; }
    ZoneSet GetZoneSet() const override;
    void SetupConverter() override;

private:
    MonitorStateStruct m_stateCopy;
};

}  // namespace Vorlane

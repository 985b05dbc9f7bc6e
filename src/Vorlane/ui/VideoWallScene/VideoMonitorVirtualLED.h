#pragma once

#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"

namespace Vorlane {

/// A window of scrolling text on the wall. It is arranged in configuration mode only, and takes no drop.
class CVideoMonitorVirtualLED : public CFloatingMonitor {
    Q_OBJECT

public:
    CVideoMonitorVirtualLED(const VideoMonitorID& id, const VideoMonitorCreateParam& param);

    VideoMonitorType::Type GetType() const override { return VideoMonitorType::VirtualLED; }
    void SetOperateMode(bool bOperate) override;
    bool ApplyGeometry() override;

    /// Keeps the geometry for ApplyStoredGeometry(); false when the window did not move.
    bool RecordMovedRect();
    /// Writes the kept geometry with the state of the last area-type change. Touches no widget, so that it can run in
    /// the pool while the GUI thread waits.
    bool ApplyStoredGeometry() const;

public slots:
    void OnSignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);

protected:
    QSize GetMinimumSize() const override;
    bool KeepsMinimumHeightWithoutVerticalMove() const override { return false; }
    ZoneSet GetZoneSet() const override;
    void SetupConverter() override;

private:
    bool WriteRect(const MonitorStateStruct& state, const QRect& geometry) const;

    MonitorStateStruct m_stateCopy;
    QRect m_recordedRect;
};

}  // namespace Vorlane

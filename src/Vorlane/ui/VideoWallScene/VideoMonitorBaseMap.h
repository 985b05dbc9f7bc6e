#pragma once

#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"

namespace Vorlane {

/// A background picture placed on the wall. It is arranged in configuration mode only.
class CVideoMonitorBaseMap : public CFloatingMonitor {
    Q_OBJECT

public:
    CVideoMonitorBaseMap(const VideoMonitorID& id, const VideoMonitorCreateParam& param);

    VideoMonitorType::Type GetType() const override { return VideoMonitorType::BaseMap; }
    void SetOperateMode(bool bOperate) override;
    bool ApplyGeometry() override;

public slots:
    void OnSignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);

protected:
    QSize GetMinimumSize() const override;
    std::optional<int> GetOverridingZone() const override;
    ZoneSet GetZoneSet() const override { return ZoneSet::FullWithToolBar; }

private:
    void UpdateMenuActions(bool bOperate);
};

}  // namespace Vorlane

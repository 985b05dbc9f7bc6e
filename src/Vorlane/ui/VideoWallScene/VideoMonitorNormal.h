#pragma once

#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"

namespace Vorlane {

/// One cell of the wall's grid, with or without a decoder output.
class CVideoMonitorNormal : public CVideoMonitorBase {
    Q_OBJECT

public:
    CVideoMonitorNormal(const VideoMonitorID& id, const VideoMonitorCreateParam& param);

    VideoMonitorType::Type GetType() const override { return VideoMonitorType::Normal; }
    void SetOperateMode(bool bOperate) override;

public slots:
    void OnSignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);

protected:
    int GetDivideModeForLayout() const override;

private:
    void UpdateMenuActions(bool bOperate);
};

}  // namespace Vorlane

/*
 * Declares the monitor for a joined screen, which adds only its type and its menu handling to the
 * base monitor.
 */
#pragma once

#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"

namespace Vorlane {

/// Several cells of one decoder joined into one screen.
class CVideoMonitorConnect : public CVideoMonitorBase {
    Q_OBJECT

public:
    CVideoMonitorConnect(const VideoMonitorID& id, const VideoMonitorCreateParam& param);

    VideoMonitorType::Type GetType() const override { return VideoMonitorType::Connect; }
    void SetOperateMode(bool bOperate) override;

public slots:
    // Refreshes the menu only when the new type is JoinedScreen.
    void OnSignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);

private:
    void UpdateMenuActions(bool bOperate);
};

}  // namespace Vorlane

#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/model/DecodeChanState.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QString>

namespace Vorlane {

class CDisplayDevData;
class CVideoMonitorBase;
class CVideoMonitorFrame;

/// Carries out the actions of the monitor menu on the current window of a canvas.
class CMonitorMenuActions {
public:
    explicit CMonitorMenuActions(CVideoMonitorFrame& frame);

    /// The type is a menu action type; the parameter is -1 but for a check state or a level.
    void Trigger(int type, int param);

private:
    /// What every action works on, gathered before it runs.
    struct Context {
        Fundal::CRefPtr<CVideoMonitorBase> monitor;
        VideoMonitorID id;
        int window = 0;
        DecodeChanState decodeState;
        MonitorStateStruct state;
        Fundal::CRefPtr<CDisplayDevData> device;
    };

    void ToggleDecode(const Context& context);
    void ToggleCycle(const Context& context);
    void ToggleSound(const Context& context);
    void ToggleZoom(const Context& context);
    void ToggleFullWindow(const Context& context);
    void TogglePictureView(const Context& context);
    void ShowDecodeState(const Context& context);
    void ConfigureOutput(const Context& context);
    void UploadLogo(const Context& context);
    void ToggleLogo(const Context& context);
    void SetTransparencyLevel(const Context& context, int level);
    void EnableTransparency(const Context& context, int on);
    void SetDecodeDelay(const Context& context, int level);
    void SetAlarmWindow(const Context& context, int on);
    void ToggleTessin(const Context& context);
    void ToggleLock(const Context& context);
    void Refresh(Context& context);
    void ControlBackground(const Context& context);

    /// The roam-window operations of the context's device wall. Null without a device.
    bool StopPicturePreview(const Context& context);
    void ShowMessage(const QString& text) const;
    void ShowFailure(const QString& text) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane

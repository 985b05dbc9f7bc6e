#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/model/DecodeChanState.h"
#include "Vorlane/model/DecodeOutputInfo.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"

#include <QString>

#include <optional>

namespace Vorlane {

class CDisplayDevData;
class CVideoMonitorBase;
class CVideoMonitorFrame;
class CWallWindowData;

/// Carries out the actions of the monitor menu on the current window of a canvas.
class CMonitorMenuActions {
public:
    using ActionType = CVideoMonitorMenuMgr::MenuActionType;

    explicit CMonitorMenuActions(CVideoMonitorFrame& frame);

    /// The parameter is -1 but for a new check state or a level.
    void Trigger(ActionType type, int param);

private:
    /// What every action works on, gathered before it runs.
    struct Context {
        Fundal::CRefPtr<CVideoMonitorBase> monitor;
        VideoMonitorID id;
        int window = 0;
        DecodeChanState decodeState;
        MonitorStateStruct state;
        Fundal::CRefPtr<CDisplayDevData> device;
        std::optional<DecodeOutputInfo> output;  ///< of a cell

        /// The roam-window operations of the monitor's device wall.
        CWallWindowData& Wall() const;
        std::uint32_t RoamWindowNo() const { return state.roam.windowNo; }
        std::uint32_t SubWindow() const;
    };

    std::optional<Context> GatherContext() const;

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
    bool HideWallLogo(const Context& context);
    void SetAlarmWindow(const Context& context, bool set);
    void ToggleTessin(const Context& context);
    void ToggleLock(const Context& context);
    void Refresh(const Context& context);
    void ControlBackground(const Context& context);

    /// Whether the monitor is a roam window whose device takes logos of its own.
    static bool HasWallLogos(const Context& context);
    /// Shows the failure of a device call with the host's text of its error; true when the call succeeded.
    bool Check(bool succeeded, const QString& failure) const;
    void ShowMessage(const QString& text) const;
    void ShowFailure(const QString& text) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane

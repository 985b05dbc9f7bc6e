#pragma once

#include "Fundal/Error.h"
#include "Fundal/Markers.h"
#include "Fundal/Singleton.h"
#include "Vorlane/model/DecodeChanState.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "zelvokorr/Device.h"

#include <string>
#include <utility>

namespace Vorlane {

/// The selection in the group tree. A selected group has no camera.
struct GroupCamera {
    zelvokorr::ID groupID = zelvokorr::NoID;
    zelvokorr::ID cameraID = zelvokorr::NoID;

    bool operator==(const GroupCamera&) const = default;
};

/// What the operator is working on, shared so that panels, canvas and device layer need not reach into each other.
/// It belongs to the GUI thread. Pool tasks use it only while that thread waits for them.
class CVideoWallState : public Fundal::CSingleton<CVideoWallState>, Fundal::CNonThreadSafe {
public:
    static constexpr int NoScene = -1;

    GroupCamera GetSelGroupCamera() const { return m_selection; }
    void SetSelGroupCamera(GroupCamera selection) { m_selection = selection; }

    /// Of the selected window; all zero when there is none.
    DecodeChanState GetCurWndDecodeState() const { return m_decodeState; }
    void SetCurWndDecodeState(const DecodeChanState& state) { m_decodeState = state; }

    int GetCurSceneNo() const { return m_sceneNo; }
    void SetCurSceneNo(int sceneNo) { m_sceneNo = sceneNo; }

    /// The device whose scenes are listed.
    DevCategoryAndID GetSceneDevice() const { return m_sceneDevice; }
    void SetSceneDevice(DevCategoryAndID device) { m_sceneDevice = std::move(device); }

    /// The GUID of the current wall's screen controller; empty on a wall of decoders.
    std::string GetScreenControllerID() const { return m_screenControllerID; }
    void SetScreenControllerID(std::string guid) { m_screenControllerID = std::move(guid); }

    /// Set while the canvas works on a device, whose alarms about that work are to be ignored.
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool busy) { m_bBusy = busy; }

    /// Whether any device offers signal inputs.
    bool HasSignalInputs() const { return m_bSignalInputs; }
    void SetHasSignalInputs(bool offered) { m_bSignalInputs = offered; }

    /// Why the last write of a virtual LED failed. It is made in the pool, whose last error the GUI thread cannot see.
    Fundal::Error::ErrorCode GetVirtualLEDError() const { return m_virtualLEDError; }
    void SetVirtualLEDError(Fundal::Error::ErrorCode error) { m_virtualLEDError = error; }

private:
    GroupCamera m_selection;
    DecodeChanState m_decodeState;
    int m_sceneNo = NoScene;
    DevCategoryAndID m_sceneDevice;
    std::string m_screenControllerID;
    bool m_bBusy = false;
    bool m_bSignalInputs = false;
    Fundal::Error::ErrorCode m_virtualLEDError;
};

}  // namespace Vorlane

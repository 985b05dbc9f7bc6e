#pragma once

#include "Fundal/Error.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "zelvokorr/OperationLogStruct.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vorlane {

class CDisplayDevData;

/// Device name to the first failure of that name, in name order.
using FailedDeviceMap = std::map<QString, Fundal::Error::ErrorCode>;

/// What the devices made of one scene action.
struct SceneLoopResult {
    FailedDeviceMap failed;
    /// The devices that took the action, and those that did not, in the order they were asked.
    std::vector<DevCategoryAndID> accepted;
    std::vector<DevCategoryAndID> refused;

    bool AnyAccepted() const { return !accepted.empty(); }
};

/// Carries one scene action (call, clear, delete, rename, save) to each device in turn. A device that refuses, or that
/// the device layer does not hold, stops none of the others; each device that took the action gets its operation-log
/// record. It touches no widget, so a pool task may run it.
class CSceneDeviceLoop {
public:
    /// The action on one device. False when the device refused, with the reason in the last error.
    using Step = std::function<bool(CDisplayDevData& display)>;

    /// The verb names the action in the log line of a refusal: "Failed to <verb> scene. ...".
    CSceneDeviceLoop(zelvokorr::LogType logType, std::string verb);

    /// The scene number goes into the log record and the log line.
    SceneLoopResult Run(const std::vector<DevCategoryAndID>& devices, int sceneNo, const Step& step) const;

private:
    zelvokorr::LogType m_logType;
    std::string m_verb;
};

/// The heading, then a line for each failed device: its name, ":" and the host's text of its error.
QString FailedDevicesText(const QString& heading, const FailedDeviceMap& failed);

/// The logged-in devices of the category whose type has wall windows, in the host's order.
std::vector<DevCategoryAndID> GetLoggedInWallDevices(DeviceCategory category);

}  // namespace Vorlane

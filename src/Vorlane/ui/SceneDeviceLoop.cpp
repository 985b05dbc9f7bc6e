/*
 * Carries one scene action to a list of devices and collects who took it and who refused, so that
 * one refusal does not end the round. Run looks each device up in the device layer, applies the
 * step and sorts the device into the result, writing an operation-log record for a success and an
 * error line for a refusal. FailedDevicesText turns the failures into a message, and
 * GetLoggedInWallDevices supplies the decoders or other devices to ask.
 */
#include "Vorlane/ui/SceneDeviceLoop.h"

#include "Fundal/Log.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <utility>

namespace Vorlane {

using Quintar::CPublicClientController;

CSceneDeviceLoop::CSceneDeviceLoop(zelvokorr::LogType logType, std::string verb)
    : m_logType(logType)
    , m_verb(std::move(verb))
{
}

SceneLoopResult CSceneDeviceLoop::Run(const std::vector<DevCategoryAndID>& devices, int sceneNo, const Step& step) const
{
    SceneLoopResult result;
    for (const DevCategoryAndID& device : devices) {
        const std::string name = CVideoWallCenter::Instance()->GetDeviceName(device);
        const auto display = CDisplayDevDataMgr::Instance()->GetDisplayDevData(device);
        // A device the layer does not hold has not taken the action, and is no success either.
        const bool bTaken = display ? step(*display) : Fundal::Error::Fail(Fundal::Error::InvalidParameter);
        // The last error is read before the log line is written, so that logging cannot replace
        // the reason. Two refusing devices of one name give one entry in failed but two in
        // refused.
        if (!bTaken) {
            // try_emplace: of two devices with one name, the first failure is the one reported.
            result.failed.try_emplace(QString::fromStdString(name), Fundal::Error::GetLastError());
            result.refused.push_back(device);
            LOG_ERROR("Failed to %s scene. DeviceName : %s, SenceNo : %d", m_verb.c_str(), name.c_str(), sceneNo);
            continue;
        }
        result.accepted.push_back(device);
        CPublicClientController::Instance()->WriteTVWallOprateLog(
            m_logType, name, device.category, std::to_string(sceneNo), zelvokorr::LogElement::Scene);
    }
    return result;
}

QString FailedDevicesText(const QString& heading, const FailedDeviceMap& failed)
{
    // With no failures the heading is returned alone.
    QString text = heading;
    for (const auto& [name, error] : failed)
        text += "\n" + name + ":" + CPublicClientController::GetErrorInfoByCode(error);
    return text;
}

std::vector<DevCategoryAndID> GetLoggedInWallDevices(DeviceCategory category)
{
    std::vector<DevCategoryAndID> devices;
    // Without a device manager the list is empty, which a caller sees as no devices to ask.
    const auto* deviceManager = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (!deviceManager)
        return devices;
    for (const auto& record : deviceManager->GetDeviceList()) {
        if (record.category == category && record.loginID != zelvokorr::NoLoginID &&
            IsWallWndDevType(record.deviceType))
            devices.push_back({record.category, record.guid});
    }
    return devices;
}

}  // namespace Vorlane

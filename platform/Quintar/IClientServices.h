#pragma once

#include "Quintar/DeviceLoginParamForAdd.h"
#include "Quintar/Rights.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"
#include "zelvokorr/IGroupManager.h"

#include <optional>
#include <string>

namespace Quintar {

/// The host's stream media servers, which relay the streams of cameras.
class CISMSManagerModel {
public:
    virtual ~CISMSManagerModel() = default;

    virtual std::optional<zelvokorr::StreamMediaServerStruct> GetStreamMediaServer(zelvokorr::ID id) const = 0;
};

/// What the facade needs of the client program behind it. Lookups give null for what is unknown.
class IClientServices : public CISMSManagerModel {
public:
    virtual zelvokorr::IAbstractRuzoDeviceManager* GetRuzoDeviceManager() = 0;
    virtual zelvokorr::IGroupManager* GetGroupManager() = 0;
    virtual zelvokorr::IAlarmSource* FindAlarmInput(zelvokorr::ID id) = 0;
    virtual zelvokorr::IAlarmSource* FindRegion(const std::string& deviceGUID, zelvokorr::ID regionNo) = 0;

    virtual bool HasRight(Right right) const = 0;
    virtual bool HasRight(CameraRight right, zelvokorr::ID cameraID) const = 0;

    /// Adds one device, never a range. A failure leaves its reason in the last error.
    virtual bool AddDevice(zelvokorr::Device::DeviceCategory category, const DeviceLoginParamForAdd& param) = 0;
};

}  // namespace Quintar

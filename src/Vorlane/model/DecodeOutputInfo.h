#pragma once

#include "Vorlane/model/DevCategoryAndID.h"
#include "zelvokorr/Records.h"

#include <string>

namespace Vorlane {

/// A decoder output as the host describes it.
struct DecodeOutputInfo {
    DeviceCategory category = DeviceCategory::None;
    zelvokorr::DecodeOutputStruct record;

    const std::string& GetDeviceGUID() const { return record.deviceGUID; }
    /// The name of the device.
    const std::string& GetName() const { return record.deviceName; }
    int GetDevType() const { return record.deviceType; }
    int GetLoginID() const { return record.loginID; }

    const std::string& GetOutputGUID() const { return record.guid; }
    const std::string& GetOutputName() const { return record.name; }
    /// The display channel's number, or -1.
    int GetOutputNo() const { return record.outputNo; }
    zelvokorr::Device::OutputType GetOutputType() const { return record.outputType; }
    bool IsOnline() const { return record.online; }

    /// What a cell bound to this output is called.
    std::string GetMonitorName() const { return GetName() + ':' + GetOutputName(); }
    /// Stands for "no index" in a composed output number.
    static constexpr int GetInvalidIndex() { return -1; }
};

}  // namespace Vorlane

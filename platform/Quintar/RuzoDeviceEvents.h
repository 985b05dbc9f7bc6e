#pragma once

#include "zelvokorr/IAbstractRuzoDevice.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QMetaType>

#include <string>

namespace Quintar {

/// A change of the host's device list, copied from the observer's notification so that it can cross threads.
class CRuzoDeviceManagerEvent {
public:
    enum Kind { Unknown = 0, DeviceAdded = 1, DeviceDeleted = 2 };

    CRuzoDeviceManagerEvent() = default;
    explicit CRuzoDeviceManagerEvent(const zelvokorr::IAbstractRuzoDeviceManagerObserver::Param& param);

    Kind GetKind() const { return m_kind; }
    const std::string& GetDeviceGUID() const { return m_deviceGUID; }

private:
    Kind m_kind = Unknown;
    std::string m_deviceGUID;
};

/// A change of one device, copied from the observer's notification so that it can cross threads.
class CRuzoDeviceEvent {
public:
    enum Kind { Unknown = 0, LoggedIn = 1, LoggedOut = 3 };

    CRuzoDeviceEvent() = default;
    explicit CRuzoDeviceEvent(const zelvokorr::IAbstractRuzoDeviceObserver::Param& param);

    Kind GetKind() const { return m_kind; }
    const std::string& GetDeviceGUID() const { return m_deviceGUID; }

private:
    Kind m_kind = Unknown;
    std::string m_deviceGUID;
};

}  // namespace Quintar

Q_DECLARE_METATYPE(Quintar::CRuzoDeviceManagerEvent)
Q_DECLARE_METATYPE(Quintar::CRuzoDeviceEvent)

#include "Quintar/RuzoDeviceEvents.h"

namespace Quintar {

using zelvokorr::Device::DeviceState;
using zelvokorr::Device::ManagerState;

CRuzoDeviceManagerEvent::CRuzoDeviceManagerEvent(const zelvokorr::IAbstractRuzoDeviceManagerObserver::Param& param)
    : m_kind(param.state == ManagerState::DeviceAdded     ? DeviceAdded
             : param.state == ManagerState::DeviceRemoved ? DeviceDeleted
                                                          : Unknown)
    , m_deviceGUID(param.deviceGUID)
{
}

CRuzoDeviceEvent::CRuzoDeviceEvent(const zelvokorr::IAbstractRuzoDeviceObserver::Param& param)
    : m_kind(param.state == DeviceState::LoggedIn    ? LoggedIn
             : param.state == DeviceState::LoggedOut ? LoggedOut
                                                     : Unknown)
    , m_deviceGUID(param.deviceGUID)
{
}

}  // namespace Quintar

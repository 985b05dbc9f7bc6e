#pragma once

#include "Fundal/Markers.h"
#include "Fundal/RefPtr.h"
#include "Fundal/Singleton.h"
#include "Vorlane/model/DecodeOutputInfo.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QObject>
#include <boost/thread/shared_mutex.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

using zelvokorr::IAbstractRuzoDeviceManagerObserver;
using zelvokorr::IAbstractRuzoDeviceObserver;

class CDisplayDevData;

/// Keeps a display-device object for each decoder of the host, and for each encoder that can drive a wall.
/// Lookups may come from any thread; all changes and the public signals happen on the GUI thread.
class CDisplayDevDataMgr : public QObject,
                           public Fundal::CSingleton<CDisplayDevDataMgr>,
                           private Fundal::CNonThreadSafe,
                           public IAbstractRuzoDeviceManagerObserver,
                           public IAbstractRuzoDeviceObserver {
    Q_OBJECT

public:
    CDisplayDevDataMgr();
    ~CDisplayDevDataMgr() override;

    void Init();
    /// Stops listening to the host. The display-device objects stay.
    void Uninit();

    /// Null when there is none.
    Fundal::CRefPtr<CDisplayDevData> GetDisplayDevData(const DevCategoryAndID& key) const;
    /// Null when the host does not know the device or it cannot show pictures on a wall.
    Fundal::CRefPtr<CDisplayDevData> AddDisplayDevData(const DevCategoryAndID& key);
    /// Removes the device's resource too.
    bool RemoveDisplayDevData(const DevCategoryAndID& key);
    /// Whether the host has switched the device's wall off, so that it is gone from here only until it is switched on.
    bool IsWallSwitchedOff(const DevCategoryAndID& key) const;

    // The host's channel records. Nothing is found before Init().
    std::optional<DecodeOutputInfo> GetChannelByGUID(DeviceCategory category, const std::string& outputGUID) const;
    std::optional<DecodeOutputInfo> GetDecOutputChannel(const DevCategoryAndID& device, int outputNo) const;
    std::optional<zelvokorr::BaseMapStruct> GetBaseMapChannel(const DevCategoryAndID& device, int index) const;
    std::optional<zelvokorr::VirtualLEDStruct> GetVirtualLEDChannel(const DevCategoryAndID& device, int index) const;
    std::vector<zelvokorr::DecodeOutputStruct> GetDecodeOutputList(const std::string& deviceGUID) const;
    /// The device's login handle as the host has it now; a device that logs in again has a new one.
    std::int32_t GetLoginID(const std::string& deviceGUID) const;

    void UpdateAbstractRuzoDeviceManagerState(const IAbstractRuzoDeviceManagerObserver::Param& param) override;
    void UpdateAbstractRuzoDeviceState(const IAbstractRuzoDeviceObserver::Param& param) override;

signals:
    // These two only carry the host's notifications over to the GUI thread.
    void SignalUpdateAbstractRuzoDeviceManagerStateIn(const DevCategoryAndID& key,
                                                      IAbstractRuzoDeviceManagerObserver::State state);
    void SignalUpdateAbstractRuzoDeviceStateIn(const DevCategoryAndID& key, IAbstractRuzoDeviceObserver::State state);

    void SignalDeviceAdded(const DevCategoryAndID& key);
    void SignalDeviceRemoved(const DevCategoryAndID& key);
    /// The device's resource is loaded by now.
    void SignalDeviceLogin(const DevCategoryAndID& key);
    void SignalUpdateAbstractRuzoDeviceState(const DevCategoryAndID& key, IAbstractRuzoDeviceObserver::State state);

private slots:
    void OnUpdateAbstractRuzoDeviceManagerState(const DevCategoryAndID& key,
                                                IAbstractRuzoDeviceManagerObserver::State state);
    void OnUpdateAbstractRuzoDeviceState(const DevCategoryAndID& key, IAbstractRuzoDeviceObserver::State state);

private:
    friend struct DisplayDevDataMgrTestAccess;

    Fundal::CRefPtr<CDisplayDevData> Insert(const DevCategoryAndID& key, int devType);
    /// The object of a device whose wall is switched on; null when it gets none.
    Fundal::CRefPtr<CDisplayDevData> SwitchWallOn(const DevCategoryAndID& key);
    void Attach(const DevCategoryAndID& key, zelvokorr::IAbstractRuzoDevice& device);
    /// A login of a device that may not have its display-device object yet.
    void TakeLogin(const DevCategoryAndID& key);
    void NoteLogin(const DevCategoryAndID& key);
    void ForgetDevice(const std::string& deviceGUID);
    /// The category under which a display-device object is kept for the device.
    std::optional<DeviceCategory> KeptCategory(const std::string& deviceGUID) const;
    DevCategoryAndID KeyOf(const std::string& deviceGUID) const;
    zelvokorr::Held<zelvokorr::IAbstractRuzoDevice> HoldDevice(const std::string& deviceGUID) const;

    mutable boost::shared_mutex m_mutex;
    std::map<DevCategoryAndID, Fundal::CRefPtr<CDisplayDevData>> m_devices;
    zelvokorr::IAbstractRuzoDeviceManager* m_pDeviceManager = nullptr;
    /// The category that each device had at its login. The host no longer knows it when it reports the removal.
    std::map<std::string, DeviceCategory> m_loggedIn;
    /// The devices whose wall the host has switched off, with the category of the object that they had. Only the GUI
    /// thread touches it.
    std::map<std::string, DeviceCategory> m_wallsOff;
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(zelvokorr::Device::ManagerState)
Q_DECLARE_METATYPE(zelvokorr::Device::DeviceState)

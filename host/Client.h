#pragma once

#include "Quintar/IClientServices.h"
#include "simulator/Site.h"
#include "simulator/SiteDescription.h"
#include "zelvokorr/IConfigService.h"
#include "zelvokorr/ILocalFileService.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Host {

/// The surveillance client as a plug-in meets it: the devices, cameras and services of a simulated site.
///
/// Create it on the GUI thread once the data directory is set; it logs in to every device and attaches itself to the
/// facade. Destroy it after Fundal::Shutdown(). Its own operations belong to the GUI thread. They name a device by GUID
/// or by name, and throw std::out_of_range for a device or camera that is not there.
class Client final : private Quintar::IClientServices {
public:
    explicit Client(Simulator::SiteDescription description);
    ~Client() override;

    Simulator::Site& site() { return m_site; }

    // What a plug-in is handed
    zelvokorr::IAbstractRuzoDeviceManager* deviceManager();
    zelvokorr::IAuxDeviceManager* auxDeviceManager();
    zelvokorr::IGroupManager* groupManager();
    zelvokorr::IConfigService* configService();
    zelvokorr::ILocalFileService* localFileService();

    zelvokorr::DeviceInfoStruct device(const std::string& device) const;
    zelvokorr::CameraStruct camera(const std::string& name) const;
    /// Every camera of every device, in the order of their ids.
    std::vector<zelvokorr::CameraStruct> cameras() const;

    // Changes hold at once. Observers hear of them a moment later, on another thread.
    bool login(const std::string& device);
    void logout(const std::string& device);
    void renameDevice(const std::string& device, const std::string& name);
    void removeDevice(const std::string& device);
    void removeCamera(zelvokorr::ID cameraId);
    /// For the properties that a site file cannot give, such as a transcoder or a third-party protocol.
    void editCamera(zelvokorr::ID cameraId, const std::function<void(zelvokorr::CameraStruct&)>& edit);
    /// Tells the device's observers, and changes nothing.
    void report(const std::string& device, zelvokorr::Device::DeviceState state);
    /// While held, cameras take their still pictures but nobody hears of it. Releasing reports them all.
    void holdCaptures(bool bHold);
    /// Keeps every report to the observers back until released, as a client whose reports come late.
    void holdReports(bool bHold);
    /// Runs the event loop until all observers have heard everything, and what they queued has been handled.
    void settle();
    /// Returns once all observers have heard everything, on their thread; what they queued for the GUI thread waits
    /// for its event loop.
    void tellObservers();

    /// Motion in front of a camera, which is its own linked camera.
    void raiseAlarm(zelvokorr::ID cameraId);
    using EventTypes = std::set<zelvokorr::Event::EventType>;
    /// Until then a camera links every type of event to the wall, as a device always does.
    void linkCamera(zelvokorr::ID cameraId, EventTypes linked);
    void addAlarmInput(zelvokorr::ID id, EventTypes linked);
    void addRegion(const std::string& device, zelvokorr::ID regionNo, EventTypes linked);
    void addAccessControlObject(zelvokorr::Alarm::ObjectType type, const std::string& objectId, EventTypes linked);

    void deny(Quintar::Right right);
    void grant(Quintar::Right right);
    /// Without a camera, on all of them.
    void deny(Quintar::CameraRight right, zelvokorr::ID cameraId = zelvokorr::NoID);
    void grant(Quintar::CameraRight right, zelvokorr::ID cameraId = zelvokorr::NoID);

    /// Devices, cameras, channels and access-control objects that were handed out and have not come back.
    int openLoans() const;
    std::vector<zelvokorr::PictureFileStruct> pictureFiles() const;
    std::vector<zelvokorr::RecordFileStruct> recordFiles() const;

private:
    zelvokorr::IAbstractRuzoDeviceManager* GetRuzoDeviceManager() override { return deviceManager(); }
    zelvokorr::IGroupManager* GetGroupManager() override { return groupManager(); }
    std::optional<zelvokorr::StreamMediaServerStruct> GetStreamMediaServer(zelvokorr::ID id) const override;
    zelvokorr::IAlarmSource* FindAlarmInput(zelvokorr::ID id) override;
    zelvokorr::IAlarmSource* FindRegion(const std::string& deviceGuid, zelvokorr::ID regionNo) override;
    bool HasRight(Quintar::Right right) const override;
    bool HasRight(Quintar::CameraRight right, zelvokorr::ID cameraId) const override;
    bool AddDevice(zelvokorr::Device::DeviceCategory category, const Quintar::DeviceLoginParamForAdd& param) override;

    struct Private;

    Simulator::Site m_site;
    const std::unique_ptr<Private> d;
};

}  // namespace Host

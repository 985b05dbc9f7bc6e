/*
 * Runs the simulated client: it builds devices, cameras and channels from the site description,
 * logs the devices in and attaches itself to the facade that plug-ins call. Lookups by name, GUID
 * or id go through Private and throw when nothing matches. A change is made in the site or the
 * model first and then reported through the notifier, so that observers who ask back see the new
 * state. Denied rights and alarm links are plain tables that the queries consult.
 */
#include "host/Client.h"

#include "Livora/Storage.h"
#include "Quintar/ErrorText.h"
#include "Quintar/PublicClientController.h"
#include "host/AlarmSources.h"
#include "host/DeviceManager.h"
#include "host/FileServices.h"
#include "host/GroupManager.h"
#include "host/NewDevice.h"

#include <stdexcept>
#include <utility>

using namespace zelvokorr;
using zelvokorr::Device::DeviceState;
using zelvokorr::Device::ManagerState;
using CameraState = IGroupManagerObserver::State;

namespace Host {

namespace {

constexpr auto DefaultGroupName = "Other Cameras";

// Lies in the same settings section as the device's names, so removing the section forgets the
// group too.
QString groupKey(const std::string& deviceGuid)
{
    return QString::fromStdString(deviceGuid + "/group");
}

// Builds the key of the denial table. NoID stands for a denial that is tied to no single camera.
template <class Right>
std::pair<int, ID> denial(Right right, ID cameraId = NoID)
{
    return {static_cast<int>(right), cameraId};
}

}  // namespace

struct Client::Private final : IAuxDeviceManager {
    Private(Simulator::Site& site, const Simulator::SiteDescription& description);
    // Stops the notifier before any member is destroyed, since queued work refers to devices and
    // channels.
    ~Private() override { context.notifier.stop(); }

    Device& add(const Simulator::DeviceDescription& description, const Simulator::SiteDescription& site);
    void loginOnceAnnounced(Device& device);
    bool login(Device& device);
    void reportConnection(Device& device, DeviceState state);

    Device& device(const std::string& guidOrName) const;
    Camera& camera(ID cameraId) const;
    std::vector<Camera*> camerasOf(const Device& device) const;
    IAbstractChannel* GetChannel(ID cameraId) override;

    // Must stay first: the managers below keep references to it, so it has to be built before them
    // and destroyed after them.
    Context context;
    DeviceManager devices{context};
    GroupManager groups;
    FileServices files;
    const std::vector<Simulator::StreamServerDescription> streamServers;
    AlarmSources<ID> alarmInputs;
    // Keyed by device GUID and region number, as two devices may both have a region 1.
    AlarmSources<std::pair<std::string, ID>> regions;
    std::set<std::pair<int, ID>> denials;
    // Lives on the thread that creates the client and serves as the target for calls queued to it.
    // Calls still pending when it is destroyed are dropped by Qt.
    QObject guiThread;
};

Client::Private::Private(Simulator::Site& site, const Simulator::SiteDescription& description)
    : context{site}
    , groups(context, description.groups)
    , streamServers(description.streamServers)
{
    for (const int right : description.user.deniedRights)
        denials.insert(denial(right));
    // This is the device's own login, which reports nothing. A device whose login fails stays in
    // the list, offline.
    for (const Simulator::DeviceDescription& device : description.devices)
        add(device, description).login();
}

Device& Client::Private::add(const Simulator::DeviceDescription& description, const Simulator::SiteDescription& site)
{
    Device& device = devices.add(description);
    // AddDevice() stores a new group's name under this key before it calls add(); without an entry
    // the default group is used.
    const QString groupName = context.names.value(groupKey(device.guid()), DefaultGroupName).toString();
    for (const Simulator::CameraDescription& each : site.cameras) {
        // The site lists the cameras of all devices together, so those of other devices are
        // skipped.
        if (each.deviceGuid == device.guid()) {
            const Camera& camera = groups.add(device, each, groupName.toStdString());
            devices.addChannel(std::make_unique<CameraChannel>(context, device, camera));
        }
    }
    return device;
}

void Client::Private::loginOnceAnnounced(Device& device)
{
    // Observers of the list start to watch a new device on the GUI thread. Taking the same road as the announcement,
    // the login cannot overtake them.
    const auto loginIfStillThere = [this, &device] {
        // The device may have been removed while the call was waiting, and must then not be logged
        // in.
        if (devices.find(device.guid()) == &device)
            login(device);
    };
    // Two hops: the notifier's queue first, behind the announcement, then the event loop of the
    // GUI thread.
    context.notifier.post([this, loginIfStillThere] { QMetaObject::invokeMethod(&guiThread, loginIfStillThere); });
}

bool Client::Private::login(Device& device)
{
    // A failed login is told to the caller only; observers hear nothing.
    if (!device.login())
        return false;
    reportConnection(device, DeviceState::LoggedIn);
    return true;
}

void Client::Private::reportConnection(Device& device, DeviceState state)
{
    device.report(state);
    // A camera's online state is that of its device, so each of its cameras has changed as well.
    for (const Camera* camera : camerasOf(device))
        groups.report(*camera, CameraState::CameraChanged);
}

Device& Client::Private::device(const std::string& guidOrName) const
{
    for (Device* device : devices.devices()) {
        // The first device in the list that matches by GUID or name wins, so a name shared by two
        // devices finds the earlier one.
        if (device->guid() == guidOrName || device->GetName() == guidOrName)
            return *device;
    }
    throw std::out_of_range("no device " + guidOrName);
}

Camera& Client::Private::camera(ID cameraId) const
{
    if (Camera* camera = groups.find(cameraId))
        return *camera;
    throw std::out_of_range("no camera " + std::to_string(cameraId));
}

std::vector<Camera*> Client::Private::camerasOf(const Device& device) const
{
    // Works on its own list, so a caller can remove cameras from the groups while it walks the
    // result.
    std::vector<Camera*> cameras = groups.cameras();
    std::erase_if(cameras, [&](const Camera* camera) { return &camera->device() != &device; });
    return cameras;
}

// Unlike camera(), answers null for an unknown id instead of throwing.
IAbstractChannel* Client::Private::GetChannel(ID cameraId)
{
    const Camera* camera = groups.find(cameraId);
    return camera ? devices.GetChannel(camera->GetGUID()) : nullptr;
}

Client::Client(Simulator::SiteDescription description)
    : m_site(std::move(description), dataPath("site"))
    , d(std::make_unique<Private>(m_site, m_site.description()))
{
    // The first observer must not hear of what was there before it.
    d->context.notifier.flush();
    // Comes after Private is complete, because from here on the facade can call back into this
    // object.
    Quintar::CPublicClientController::Instance()->Attach(this);
    Livora::CStorage::Instance()->config = configService();
    Livora::CStorage::Instance()->files = localFileService();
}

// Defined here because the unique_ptr needs the complete Private. Members go in reverse order, so
// Private is destroyed before the site it refers to.
Client::~Client() = default;

IAbstractRuzoDeviceManager* Client::deviceManager()
{
    return &d->devices;
}

IAuxDeviceManager* Client::auxDeviceManager()
{
    return d.get();
}

IGroupManager* Client::groupManager()
{
    return &d->groups;
}

IConfigService* Client::configService()
{
    return &d->files;
}

ILocalFileService* Client::localFileService()
{
    return &d->files;
}

DeviceInfoStruct Client::device(const std::string& device) const
{
    return d->device(device).GetDeviceInfo();
}

CameraStruct Client::camera(const std::string& name) const
{
    for (const Camera* camera : d->groups.cameras()) {
        // Names need not be unique; the first match in the group manager's order is returned.
        if (camera->GetName() == name)
            return camera->GetCameraStruct();
    }
    throw std::out_of_range("no camera " + name);
}

std::vector<CameraStruct> Client::cameras() const
{
    std::vector<CameraStruct> records;
    for (const Camera* camera : d->groups.cameras())
        records.push_back(camera->GetCameraStruct());
    return records;
}

bool Client::login(const std::string& device)
{
    return d->login(d->device(device));
}

void Client::logout(const std::string& device)
{
    d->device(device).logout();
    d->reportConnection(d->device(device), DeviceState::LoggedOut);
}

void Client::renameDevice(const std::string& device, const std::string& name)
{
    d->device(device).rename(name);
}

void Client::removeDevice(const std::string& device)
{
    Device& removed = d->device(device);
    // Logs out while the site still knows the device. No separate logout is reported; observers
    // hear of the removal.
    removed.logout();
    // The cameras go before their device, to which they hold a reference.
    for (const Camera* camera : d->camerasOf(removed))
        d->groups.remove(*camera);
    m_site.removeDevice(removed.guid());
    // Removing the section's name drops all keys below it: the device's name, its base maps' names
    // and its group.
    d->context.names.remove(QString::fromStdString(removed.guid()));
    d->devices.remove(removed);
    d->devices.report(removed, ManagerState::DeviceRemoved);
}

void Client::removeCamera(ID cameraId)
{
    d->groups.remove(d->camera(cameraId));
}

void Client::editCamera(ID cameraId, const std::function<void(CameraStruct&)>& edit)
{
    Camera& camera = d->camera(cameraId);
    CameraStruct record = camera.GetCameraStruct();
    // The callback edits a copy with no lock held. Changes to the device name or login ID have no
    // effect, since GetCameraStruct() fills both from the device.
    edit(record);
    camera.setRecord(record);
    d->groups.report(camera, CameraState::CameraChanged);
}

void Client::report(const std::string& device, DeviceState state)
{
    d->device(device).report(state);
}

void Client::holdCaptures(bool bHold)
{
    d->context.captures.hold(bHold);
}

void Client::holdReports(bool bHold)
{
    d->context.notifier.hold(bHold);
}

void Client::settle()
{
    d->context.notifier.settle();
}

void Client::tellObservers()
{
    d->context.notifier.flush();
}

void Client::raiseAlarm(ID cameraId)
{
    const CameraStruct camera = d->camera(cameraId).GetCameraStruct();
    Quintar::CPublicClientController::Instance()->RaiseAlarm(
        {.deviceGUID = camera.deviceGUID, .category = camera.category, .cameraID = cameraId, .linkCameraID = cameraId});
}

void Client::linkCamera(ID cameraId, EventTypes linked)
{
    d->camera(cameraId).link(std::move(linked));
}

void Client::addAlarmInput(ID id, EventTypes linked)
{
    d->alarmInputs.add(id, id, std::move(linked));
}

void Client::addRegion(const std::string& device, ID regionNo, EventTypes linked)
{
    // Resolves a name to the GUID, because FindRegion() looks regions up by GUID.
    d->regions.add({d->device(device).guid(), regionNo}, regionNo, std::move(linked));
}

void Client::addAccessControlObject(Alarm::ObjectType type, const std::string& objectId, EventTypes linked)
{
    auto& objects = d->devices.accessControlObjects();
    // The count is read before the insertion, so distinct objects get the ids 1, 2, 3 in the order
    // they are added.
    objects.add({type, objectId}, objects.count() + 1, std::move(linked));
}

void Client::deny(Quintar::Right right)
{
    d->denials.insert(denial(right));
}

void Client::grant(Quintar::Right right)
{
    d->denials.erase(denial(right));
}

void Client::deny(Quintar::CameraRight right, ID cameraId)
{
    d->denials.insert(denial(right, cameraId));
}

void Client::grant(Quintar::CameraRight right, ID cameraId)
{
    // Without a camera, each entry is compared with its own camera id, so every denial of the
    // right goes. With one, only that pair goes: from (right, NoID) and (right, 7), granting
    // camera 7 leaves (right, NoID), which still denies it.
    std::erase_if(d->denials,
                  [&](const auto& each) { return each == denial(right, cameraId == NoID ? each.second : cameraId); });
}

int Client::openLoans() const
{
    return d->context.loans.open();
}

std::vector<PictureFileStruct> Client::pictureFiles() const
{
    return d->files.pictures();
}

std::vector<RecordFileStruct> Client::recordFiles() const
{
    return d->files.recordings();
}

std::optional<StreamMediaServerStruct> Client::GetStreamMediaServer(ID id) const
{
    const auto server = std::ranges::find(d->streamServers, id, &Simulator::StreamServerDescription::id);
    if (server == d->streamServers.end())
        return std::nullopt;
    return StreamMediaServerStruct{.address = server->address, .port = server->port};
}

IAlarmSource* Client::FindAlarmInput(ID id)
{
    return d->alarmInputs.find(id);
}

IAlarmSource* Client::FindRegion(const std::string& deviceGuid, ID regionNo)
{
    return d->regions.find({deviceGuid, regionNo});
}

bool Client::HasRight(Quintar::Right right) const
{
    return !d->denials.contains(denial(right));
}

bool Client::HasRight(Quintar::CameraRight right, ID cameraId) const
{
    // Either a denial for all cameras or one for this camera is enough to refuse.
    return !d->denials.contains(denial(right)) && !d->denials.contains(denial(right, cameraId));
}

bool Client::AddDevice(zelvokorr::Device::DeviceCategory category, const Quintar::DeviceLoginParamForAdd& param)
{
    const std::optional<NewDevice> found = discoverDevice(category, param, m_site.description());
    if (!found)
        return false;
    if (!m_site.addDevice(found->description, found->cameras))
        return Fundal::Error::Fail(Quintar::DeviceExists);

    // Must precede add(), which reads the group name as it creates the cameras.
    if (param.newGroup)
        d->context.names.setValue(groupKey(found->description.guid), param.nickName);
    Device& device = d->add(found->description, m_site.description());
    // Announced before the login, so that observers know the device when its connection is
    // reported. The login runs later, and its failure does not change the result returned here.
    d->devices.report(device, ManagerState::DeviceAdded);
    if (!param.offlineAdd)
        d->loginOnceAnnounced(device);
    return true;
}

}  // namespace Host

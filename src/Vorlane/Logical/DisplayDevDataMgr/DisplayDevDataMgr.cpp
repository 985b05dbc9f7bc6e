/*
 * Maps the host's devices to display-device objects and tells the rest of the program when such a
 * device appears, logs in or goes. Host callbacks look up the device's category at once and emit
 * an internal signal; the slots connected to it do the work on this object's thread. Three records
 * are kept: the objects by category and GUID, and by GUID alone the category at login and the
 * category of a device whose wall is switched off. The last two let a removal be reported under
 * the right category after the host has dropped the device. Init() must run before the host
 * lookups find anything.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"

#include "Pontis/DeviceAbilityMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"

#include <QCoreApplication>

#include <algorithm>

#include <mutex>
#include <shared_mutex>

namespace Vorlane {

namespace {

using Fundal::CRefPtr;
using zelvokorr::Device::DeviceState;
using zelvokorr::Device::ManagerState;

// The device type decides for encoders only: a decoder passes whatever its type, and a device of
// another category never does.
bool IsDisplayDevice(DeviceCategory category, int devType)
{
    if (category == DeviceCategory::Encoder)
        return pnt::CDeviceAbilityMgr::Instance()->IsEncodeDeviceSupportVideoWall(devType);
    return category == DeviceCategory::Decoder;
}

// Host records carry no category, so the caller's is put beside them; an empty record stays empty.
std::optional<DecodeOutputInfo> WithCategory(DeviceCategory category,
                                             std::optional<zelvokorr::DecodeOutputStruct> record)
{
    if (!record)
        return std::nullopt;
    return DecodeOutputInfo{category, std::move(*record)};
}

}  // namespace

CDisplayDevDataMgr::CDisplayDevDataMgr()
{
    // A queued signal copies its arguments through the meta-type system, so they are registered,
    // the two states under the names that the signal signatures use.
    qRegisterMetaType<DevCategoryAndID>("DevCategoryAndID");
    qRegisterMetaType<ManagerState>("IAbstractRuzoDeviceManagerObserver::State");
    qRegisterMetaType<DeviceState>("IAbstractRuzoDeviceObserver::State");

    // With the default connection type the slot runs directly when the host reports on this
    // object's thread, and is queued from any other thread.
    connect(this, &CDisplayDevDataMgr::SignalUpdateAbstractRuzoDeviceManagerStateIn, this,
            &CDisplayDevDataMgr::OnUpdateAbstractRuzoDeviceManagerState);
    connect(this, &CDisplayDevDataMgr::SignalUpdateAbstractRuzoDeviceStateIn, this,
            &CDisplayDevDataMgr::OnUpdateAbstractRuzoDeviceState);
}

CDisplayDevDataMgr::~CDisplayDevDataMgr() = default;

void CDisplayDevDataMgr::Init()
{
    m_pDeviceManager = CPluginContext::Instance()->GetRuzoDeviceManager();
    m_loggedIn.clear();
    m_wallsOff.clear();
    if (!m_pDeviceManager)
        return;

    // Observed before the list is read, so that a device added in between is reported and not
    // missed.
    m_pDeviceManager->AddObserver(this);
    for (const zelvokorr::DeviceInfoStruct& info : m_pDeviceManager->GetDeviceList()) {
        const DevCategoryAndID key{info.category, info.guid};
        // A device that is no display device fails in AddDisplayDevData() and is neither announced
        // nor attached.
        if (const auto device = HoldDevice(key.id); device && AddDisplayDevData(key))
            Attach(key, *device);
    }
}

void CDisplayDevDataMgr::Uninit()
{
    if (m_pDeviceManager) {
        m_pDeviceManager->RemoveObserver(this);
        // Goes through the host's devices and not m_devices, because a device added later is
        // observed even when it has no display-device object.
        for (const auto& device : m_pDeviceManager->HoldAllDevices())
            device->RemoveObserver(this);
    }
    // A notification that is still on its way could make us an observer again.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_loggedIn.clear();
    m_wallsOff.clear();
}

CRefPtr<CDisplayDevData> CDisplayDevDataMgr::GetDisplayDevData(const DevCategoryAndID& key) const
{
    // The lock covers only the lookup; the caller gets its own reference, so a removal from the
    // map does not take the object out of its hands.
    const std::shared_lock lock(m_mutex);
    const auto entry = m_devices.find(key);
    return entry != m_devices.end() ? entry->second : nullptr;
}

CRefPtr<CDisplayDevData> CDisplayDevDataMgr::AddDisplayDevData(const DevCategoryAndID& key)
{
    const auto device = HoldDevice(key.id);
    if (!device || !IsDisplayDevice(key.category, device->GetDeviceType()))
        return nullptr;
    return Insert(key, device->GetDeviceType());
}

bool CDisplayDevDataMgr::IsWallSwitchedOff(const DevCategoryAndID& key) const
{
    // Only the GUID counts here; the category in the key is ignored.
    return m_wallsOff.contains(key.id);
}

bool CDisplayDevDataMgr::RemoveDisplayDevData(const DevCategoryAndID& key)
{
    const std::scoped_lock lock(m_mutex);
    // False for an unknown key lets callers tell a real removal from a repeated one, and so decide
    // whether to announce it.
    if (m_devices.erase(key) == 0)
        return false;
    CResourceMgr::Instance()->RemoveResource(key);
    return true;
}

std::optional<DecodeOutputInfo> CDisplayDevDataMgr::GetChannelByGUID(DeviceCategory category,
                                                                     const std::string& outputGUID) const
{
    return WithCategory(category, m_pDeviceManager ? m_pDeviceManager->GetDecodeOutput(outputGUID) : std::nullopt);
}

std::optional<DecodeOutputInfo> CDisplayDevDataMgr::GetDecOutputChannel(const DevCategoryAndID& device,
                                                                        int outputNo) const
{
    const auto held = HoldDevice(device.id);
    return WithCategory(device.category, held ? held->GetDecodeOutputByNo(outputNo) : std::nullopt);
}

std::optional<zelvokorr::BaseMapStruct> CDisplayDevDataMgr::GetBaseMapChannel(const DevCategoryAndID& device,
                                                                              int index) const
{
    const auto held = HoldDevice(device.id);
    return held ? held->GetBaseMapChannel(index) : std::nullopt;
}

std::optional<zelvokorr::VirtualLEDStruct> CDisplayDevDataMgr::GetVirtualLEDChannel(const DevCategoryAndID& device,
                                                                                    int index) const
{
    const auto held = HoldDevice(device.id);
    return held ? held->GetVirtualLEDChannel(index) : std::nullopt;
}

std::vector<zelvokorr::DecodeOutputStruct> CDisplayDevDataMgr::GetDecodeOutputList(const std::string& deviceGUID) const
{
    if (!m_pDeviceManager)
        return {};
    return m_pDeviceManager->GetDecodeOutputList(deviceGUID);
}

std::int32_t CDisplayDevDataMgr::GetLoginID(const std::string& deviceGUID) const
{
    // Without a manager, or for a device that it does not know, the answer is NoLoginID.
    const auto info = m_pDeviceManager ? m_pDeviceManager->GetDeviceInfo(deviceGUID) : std::nullopt;
    return info ? info->loginID : zelvokorr::NoLoginID;
}

void CDisplayDevDataMgr::UpdateAbstractRuzoDeviceManagerState(const IAbstractRuzoDeviceManagerObserver::Param& param)
{
    // The key is built here, before any queueing, while the host is most likely to still know the
    // category.
    emit SignalUpdateAbstractRuzoDeviceManagerStateIn(KeyOf(param.deviceGUID), param.state);
}

void CDisplayDevDataMgr::UpdateAbstractRuzoDeviceState(const IAbstractRuzoDeviceObserver::Param& param)
{
    emit SignalUpdateAbstractRuzoDeviceStateIn(KeyOf(param.deviceGUID), param.state);
}

void CDisplayDevDataMgr::OnUpdateAbstractRuzoDeviceManagerState(const DevCategoryAndID& key, ManagerState state)
{
    switch (state) {
    case ManagerState::DeviceAdded:
        // Its display-device object is made when it logs in.
        if (const auto device = HoldDevice(key.id)) {
            device->AddObserver(this);
            emit SignalDeviceAdded(key);
            // The host may have logged it in before we listened.
            if (device->IsOnline())
                TakeLogin(key);
        }
        break;
    case ManagerState::DeviceRemoved:
        // Only the GUID is passed on: the key's category may be None if the host had dropped the
        // device when it reported this.
        ForgetDevice(key.id);
        break;
    }
}

void CDisplayDevDataMgr::OnUpdateAbstractRuzoDeviceState(const DevCategoryAndID& key, DeviceState state)
{
    switch (state) {
    case DeviceState::LoggedIn:
        TakeLogin(key);
        break;
    case DeviceState::Renamed:
        emit SignalUpdateAbstractRuzoDeviceState(key, state);
        break;
    case DeviceState::Withdrawn: {
        // One whose wall is off goes under the category of the object it had: the host may have forgotten the device
        // by the time its report comes.
        const auto wallOff = m_wallsOff.extract(key.id);
        emit SignalDeviceRemoved(wallOff ? DevCategoryAndID{wallOff.mapped(), key.id} : key);
        break;
    }
    case DeviceState::WallEnabled: {
        const auto data = SwitchWallOn(key);
        if (!data)
            break;
        // The object's own key is used, since its category can come from m_wallsOff and differ
        // from the one in the report.
        emit SignalDeviceAdded(data->GetKey());
        // The page kept what it showed of the device; one that is online shows it again as at a login.
        if (const auto device = HoldDevice(key.id); device && device->IsOnline())
            NoteLogin(data->GetKey());
        break;
    }
    case DeviceState::WallDisabled:
        // A device without an object was not on the page, so it is not recorded either; m_wallsOff
        // thus holds only devices that had one.
        if (!RemoveDisplayDevData(key))
            break;
        m_wallsOff[key.id] = key.category;
        emit SignalDeviceRemoved(key);
        break;
    default:
        break;
    }
}

CRefPtr<CDisplayDevData> CDisplayDevDataMgr::SwitchWallOn(const DevCategoryAndID& key)
{
    // A device that the host has forgotten by the time its report comes stays known as switched off, so that its
    // removal still takes it off the walls.
    const auto device = HoldDevice(key.id);
    if (!device)
        return nullptr;
    // Taking the entry out marks the wall as on again. Without an entry the device goes through
    // the usual display-device test.
    const auto off = m_wallsOff.extract(key.id);
    if (!off)
        return AddDisplayDevData(key);
    // It had its object before, even where the host's records alone would not make one.
    return Insert({off.mapped(), key.id}, device->GetDeviceType());
}

CRefPtr<CDisplayDevData> CDisplayDevDataMgr::Insert(const DevCategoryAndID& key, int devType)
{
    auto data = Fundal::MakeRef<CDisplayDevData>(key, devType);
    // The object is built before the lock is taken, which keeps lookups from other threads waiting
    // only for the map insertion.
    const std::scoped_lock lock(m_mutex);
    m_devices.emplace(key, data);
    return data;
}

// Brings in a device that the host already had at Init(). The device is announced before its
// login, so receivers know it when SignalDeviceLogin comes.
void CDisplayDevDataMgr::Attach(const DevCategoryAndID& key, zelvokorr::IAbstractRuzoDevice& device)
{
    emit SignalDeviceAdded(key);
    // Listen before asking, or a login in between would be missed.
    device.AddObserver(this);
    // A login that falls between the two calls can be noted here and again through the observer;
    // the second one overwrites the same entry and signals once more.
    if (device.IsOnline())
        NoteLogin(key);
}

void CDisplayDevDataMgr::TakeLogin(const DevCategoryAndID& key)
{
    // The object may exist from Init() or an earlier login; otherwise it is made now. A device
    // that cannot get one is passed over without a signal.
    if (GetDisplayDevData(key) || AddDisplayDevData(key))
        NoteLogin(key);
}

void CDisplayDevDataMgr::NoteLogin(const DevCategoryAndID& key)
{
    // The resource comes first because receivers of SignalDeviceLogin may rely on it.
    CResourceMgr::Instance()->GetOrCreateResource(key);
    m_loggedIn[key.id] = key.category;
    emit SignalDeviceLogin(key);
}

void CDisplayDevDataMgr::ForgetDevice(const std::string& deviceGUID)
{
    // The host has forgotten the device already; a device that never logged in is known by the object kept for it,
    // and one whose wall is switched off by the object it had.
    const auto login = m_loggedIn.extract(deviceGUID);
    const auto wallOff = m_wallsOff.extract(deviceGUID);
    auto category = login ? std::optional(login.mapped()) : KeptCategory(deviceGUID);
    if (!category && wallOff)
        category = wallOff.mapped();
    if (!category)
        return;

    // The page still shows a device whose wall is switched off, and lets it go now.
    const DevCategoryAndID key{*category, deviceGUID};
    // Example: a decoder logged in and then had its wall switched off. Its category comes from the
    // login entry, RemoveDisplayDevData() finds no object, but wallOff is set, so the removal is
    // still announced. With neither, the page was not showing it and nothing is emitted.
    if (RemoveDisplayDevData(key) || wallOff)
        emit SignalDeviceRemoved(key);
}

std::optional<DeviceCategory> CDisplayDevDataMgr::KeptCategory(const std::string& deviceGUID) const
{
    const std::shared_lock lock(m_mutex);
    // The map is keyed by category and GUID together, so a GUID alone needs a walk through the
    // entries; the first match is taken.
    const auto kept = std::ranges::find(m_devices, deviceGUID,
                                        [](const auto& entry) -> const std::string& { return entry.first.id; });
    return kept != m_devices.end() ? std::optional(kept->first.category) : std::nullopt;
}

DevCategoryAndID CDisplayDevDataMgr::KeyOf(const std::string& deviceGUID) const
{
    const auto info = m_pDeviceManager ? m_pDeviceManager->GetDeviceInfo(deviceGUID) : std::nullopt;
    // None stands for a device that the host no longer knows; handlers that need the category then
    // turn to the kept records.
    return {info ? info->category : DeviceCategory::None, deviceGUID};
}

zelvokorr::Held<zelvokorr::IAbstractRuzoDevice> CDisplayDevDataMgr::HoldDevice(const std::string& deviceGUID) const
{
    // Gives null when there is no manager, so callers need one test for both that and an unknown
    // device.
    return m_pDeviceManager ? m_pDeviceManager->HoldDevice(deviceGUID) : nullptr;
}

}  // namespace Vorlane

#include "moc_DisplayDevDataMgr.cpp"

/*
 * Keeps one camera's record and tells which event types it links to the wall. The constructor
 * fills the record from the site description, the group and the device; later edits replace it
 * whole. The mutex guards record and links, while name and login of the device are read afresh
 * from it.
 */
#include "host/Camera.h"

#include "host/Device.h"

using namespace zelvokorr;

namespace Host {

Camera::Camera(const Device& device, const Simulator::CameraDescription& description, const GroupStruct& group)
    : m_device(device)
    , m_id(description.id)
    , m_record{device.resource()}
{
    m_record.id = m_record.channelID = description.id;
    // The infix keeps a zero channel apart from a normal one with the same number: channel 1 gives
    // "<device>-zero-1" or "<device>-camera-1".
    m_record.guid =
        device.guid() + (description.zeroChannel ? "-zero-" : "-camera-") + std::to_string(description.channel);
    m_record.name = description.name;
    m_record.groupID = group.id;
    m_record.groupName = group.name;
    m_record.deviceID = device.GetID();
    m_record.deviceSerial = device.GetDeviceInfo().serial;
    m_record.channelKind = description.zeroChannel ? ChannelKind::Zero : ChannelKind::Normal;
    m_record.channelNo = static_cast<std::int32_t>(description.channel);
    m_record.streamMediaServerID = description.streamServerId;
    m_record.streamID = description.streamId;
    m_record.hostNameKnown = m_record.hostNameResolvable = true;
    m_record.ipTalkChannel = m_record.channelNo;
    m_record.ipTalkEnabled = description.ptz ? 1 : 0;
}

void Camera::setRecord(const CameraStruct& record)
{
    const std::scoped_lock lock(m_mutex);
    m_record = record;
}

void Camera::link(std::set<Event::EventType> linked)
{
    const std::scoped_lock lock(m_mutex);
    m_linked = std::move(linked);
}

bool Camera::IsLinkedToWall(Event::EventType type) const
{
    const std::scoped_lock lock(m_mutex);
    // An empty set links nothing, whereas no set at all links every type but NeverLinked.
    return m_linked ? m_linked->contains(type) : type != Event::EventType::NeverLinked;
}

CameraStruct Camera::GetCameraStruct() const
{
    // Taken before the camera's own lock, so the two locks are not nested here. It overrides the
    // stored name and login, which go stale when the device is renamed or logs in again.
    const DeviceInfoStruct device = m_device.GetDeviceInfo();
    const std::scoped_lock lock(m_mutex);
    CameraStruct record = m_record;
    record.deviceName = device.name;
    record.loginID = device.loginID;
    return record;
}

bool Camera::IsDeviceOnline() const
{
    return m_device.IsOnline();
}

}  // namespace Host

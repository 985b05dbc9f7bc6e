/*
 * Declares a camera that leans on its device for the online state and keeps a locked record of its
 * own. The device is held by reference and must outlive the camera.
 */
#pragma once

#include "simulator/SiteDescription.h"
#include "zelvokorr/ICamera.h"

#include <mutex>
#include <optional>
#include <set>

namespace Host {

class Device;

class Camera final : public zelvokorr::ICamera {
public:
    Camera(const Device& device, const Simulator::CameraDescription& description, const zelvokorr::GroupStruct& group);

    const Device& device() const { return m_device; }
    void setRecord(const zelvokorr::CameraStruct& record);
    void link(std::set<zelvokorr::Event::EventType> linked);

    zelvokorr::ID GetID() const override { return m_id; }
    bool IsLinkedToWall(zelvokorr::Event::EventType type) const override;
    zelvokorr::CameraStruct GetCameraStruct() const override;
    bool IsDeviceOnline() const override;
    bool IsChannelOnline() const override { return IsDeviceOnline(); }

private:
    const Device& m_device;
    // Fixed for life and so readable without the lock; an edit of the record's id does not change
    // it.
    const zelvokorr::ID m_id;

    // Guards the record and the link set below.
    mutable std::mutex m_mutex;
    zelvokorr::CameraStruct m_record;
    std::optional<std::set<zelvokorr::Event::EventType>> m_linked;  ///< Without a set, every type is linked.
};

}  // namespace Host

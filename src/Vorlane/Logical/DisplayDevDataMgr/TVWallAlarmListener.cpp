/*
 * Turns the host's alarms into requests to show a camera on the wall. An alarm event is dropped if
 * it is of an ignored kind, is not a start or has no linked camera; then the source that raised it
 * is asked whether its event type is linked to the wall. An operator's request skips these checks
 * and needs only a valid camera ID. Both paths end in SignalUpdateAlarmState, told apart by its
 * last argument.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/TVWallAlarmListener.h"

#include "Quintar/ClientAlarmEventPool.h"
#include "Quintar/PublicClientController.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"
#include "zelvokorr/ICamera.h"

#include <array>
#include <string_view>

namespace Vorlane {

namespace {

using Quintar::CClientAlarmEventPool;
using Quintar::CPublicClientController;
using zelvokorr::IAlarmSource;
using zelvokorr::NoID;
using zelvokorr::Alarm::AlarmType;
using zelvokorr::Alarm::ObjectType;
using zelvokorr::Event::EventType;

/// The codes under which an alarm panel passes on the events of a camera, as they begin and as they end.
struct CIDCodes {
    std::string_view begin;
    std::string_view end;
    EventType type;
};

constexpr std::array CameraCIDCodes{
    CIDCodes{"1940", "3940", EventType::MotionDetection},
    CIDCodes{"1941", "3941", EventType::VideoTampering},
    CIDCodes{"1942", "3942", EventType::VideoLoss},
};

bool IsValid(const IAlarmSource* source)
{
    // Callers pass lookup results straight in, so null is an expected input and means not linked.
    return source && source->GetID() != NoID;
}

bool IsLinked(const IAlarmSource* source, EventType type)
{
    // The two special types are settled without asking the source, but even AlwaysLinked needs a
    // valid one.
    if (!IsValid(source) || type == EventType::NeverLinked)
        return false;
    return type == EventType::AlwaysLinked || source->IsLinkedToWall(type);
}

/// Unlike the other sources, a camera has its say on every event type.
bool IsCameraLinked(const IAlarmSource* camera, EventType type, const std::string& cidCode)
{
    if (!IsValid(camera))
        return false;
    if (cidCode.empty())
        return camera->IsLinkedToWall(type);

    // The panel's code overrides the alarm's own type: "3941", an end code, asks the camera about
    // VideoTampering. A code in neither column counts as linked without asking the camera.
    for (const CIDCodes& codes : CameraCIDCodes) {
        if (cidCode == codes.begin || cidCode == codes.end)
            return camera->IsLinkedToWall(codes.type);
    }
    return true;
}

bool IsAccessControlLinked(ObjectType objectType, const std::string& objectID, EventType type)
{
    const auto* facade = CPublicClientController::Instance();
    if (objectType == ObjectType::Device)
        return IsLinked(facade->GetIDeviceByGUID(objectID), type);
    // Relies on the order of ObjectType: values from Door to Zone, both included, are looked up as
    // access control objects. For others there is no source to ask, so only AlwaysLinked passes.
    if (objectType < ObjectType::Door || objectType > ObjectType::Zone)
        return type == EventType::AlwaysLinked;

    auto* manager = facade->GetRuzoDeviceManager();
    // The held object is a temporary that lives until the end of this statement, so the raw
    // pointer is good for the whole IsLinked() call.
    return manager && IsLinked(manager->HoldAccessControlObject(objectType, objectID).get(), type);
}

/// Asks the first source that the alarm names.
bool IsLinkedToWall(const CClientAlarmEventPool& alarm)
{
    const auto* facade = CPublicClientController::Instance();
    const EventType type = CPublicClientController::AlarmTypeToEventType(alarm.GetAlarmType());

    // The first source named decides alone. If the camera is unknown or says no, an alarm input
    // named by the same alarm is not asked.
    if (alarm.GetCameraID() != NoID)
        return IsCameraLinked(facade->GetICameraByID(alarm.GetCameraID()), type, alarm.GetCIDCode());
    if (alarm.GetAlarmInputID() != NoID)
        return IsLinked(facade->GetIAlarmInputByID(alarm.GetAlarmInputID()), type);
    if (alarm.GetRegionNo() != NoID) {
        const auto* region = facade->GetIRegionByDeviceAndRegionNo(alarm.GetAbstractDeviceGUID(),
                                                                   alarm.GetDeviceCategory(), alarm.GetRegionNo());
        return IsLinked(region, type);
    }
    const std::string objectID = alarm.GetACSObjectID();
    return !objectID.empty() && IsAccessControlLinked(alarm.GetObjectType(), objectID, type);
}

/// The client's notices about itself, and the alarms of cloud devices, never go to a wall.
bool IsIgnored(const CClientAlarmEventPool& alarm)
{
    const AlarmType type = alarm.GetAlarmType();
    // Both ends of the range are included, so this depends on the order of the AlarmType values.
    return (type >= AlarmType::FirstClientNotice && type <= AlarmType::LastClientNotice) ||
           alarm.GetDeviceCategory() == zelvokorr::Device::DeviceCategory::Cloud;
}

}  // namespace

CTVWallAlarmListener::CTVWallAlarmListener(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<AlarmType>("AlarmType");

    const auto* facade = CPublicClientController::Instance();
    connect(facade, &CPublicClientController::SignalClientAlarmEvent, this, &CTVWallAlarmListener::OnClientAlarmEvent);
    connect(facade, &CPublicClientController::SignalShowAlarmVideoOnTvWall, this,
            &CTVWallAlarmListener::OnAlarmVideoShow);
}

void CTVWallAlarmListener::OnClientAlarmEvent(QObject* event)
{
    const auto* alarm = qobject_cast<const CClientAlarmEventPool*>(event);
    if (!alarm || IsIgnored(*alarm))
        return;
    // The source and the camera shown can differ: the source decides whether to show anything, the
    // linked camera is what appears.
    if (alarm->IsAlarmStart() && alarm->GetLinkCameraID() != NoID && IsLinkedToWall(*alarm))
        emit SignalUpdateAlarmState(alarm->GetLinkCameraID(), alarm->GetAlarmType(), true, false);
}

void CTVWallAlarmListener::OnAlarmVideoShow(zelvokorr::ID cameraID, AlarmType type)
{
    if (cameraID != NoID)
        emit SignalUpdateAlarmState(cameraID, type, true, true);
}

}  // namespace Vorlane

#include "moc_TVWallAlarmListener.cpp"

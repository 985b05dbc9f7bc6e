#pragma once

#include "zelvokorr/Alarm.h"

#include <QObject>

#include <string>

namespace Quintar {

/// An alarm. Its source is the first that is set of camera, alarm input, region and access-control object.
struct ClientAlarm {
    zelvokorr::Alarm::AlarmType type = zelvokorr::Alarm::AlarmType::MotionDetection;
    bool start = true;
    std::string deviceGUID;
    zelvokorr::Device::DeviceCategory category = zelvokorr::Device::DeviceCategory::Encoder;
    zelvokorr::ID cameraID = zelvokorr::NoID;
    zelvokorr::ID alarmInputID = zelvokorr::NoID;
    zelvokorr::ID regionNo = zelvokorr::NoID;
    std::string acsObjectID;
    zelvokorr::Alarm::ObjectType objectType = zelvokorr::Alarm::ObjectType::None;
    std::string cidCode;
    zelvokorr::ID linkCameraID = zelvokorr::NoID;  ///< The camera that shows what happened.
};

/// An alarm as CPublicClientController::SignalClientAlarmEvent carries it.
class CClientAlarmEventPool : public QObject {
    Q_OBJECT

public:
    explicit CClientAlarmEventPool(ClientAlarm alarm);

    zelvokorr::Alarm::AlarmType GetAlarmType() const { return m_alarm.type; }
    bool IsAlarmStart() const { return m_alarm.start; }
    std::string GetAbstractDeviceGUID() const { return m_alarm.deviceGUID; }
    zelvokorr::Device::DeviceCategory GetDeviceCategory() const { return m_alarm.category; }
    zelvokorr::ID GetCameraID() const { return m_alarm.cameraID; }
    zelvokorr::ID GetAlarmInputID() const { return m_alarm.alarmInputID; }
    zelvokorr::ID GetRegionNo() const { return m_alarm.regionNo; }
    std::string GetACSObjectID() const { return m_alarm.acsObjectID; }
    zelvokorr::Alarm::ObjectType GetObjectType() const { return m_alarm.objectType; }
    std::string GetCIDCode() const { return m_alarm.cidCode; }
    zelvokorr::ID GetLinkCameraID() const { return m_alarm.linkCameraID; }

private:
    const ClientAlarm m_alarm;
};

}  // namespace Quintar

Q_DECLARE_METATYPE(zelvokorr::Alarm::AlarmType)

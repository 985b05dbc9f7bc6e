#pragma once

#include "zelvokorr/Alarm.h"

#include <QObject>

namespace Vorlane {

/// Picks from the host's alarms those whose camera is to be shown on the wall.
class CTVWallAlarmListener : public QObject {
    Q_OBJECT

public:
    explicit CTVWallAlarmListener(QObject* parent = nullptr);

signals:
    /// `manual` is set when the operator asked for the camera, and clear when it is linked to the alarm.
    void SignalUpdateAlarmState(zelvokorr::ID cameraID, zelvokorr::Alarm::AlarmType type, bool start, bool manual);
    /// The host reports no such alarm, so nothing emits this.
    void SignalUpdateScreenControllerAlarmState(zelvokorr::ID deviceID, zelvokorr::Alarm::AlarmType type,
                                                int subExceptType);

private slots:
    void OnClientAlarmEvent(QObject* event);
    void OnAlarmVideoShow(zelvokorr::ID cameraID, zelvokorr::Alarm::AlarmType type);
};

}  // namespace Vorlane

#pragma once

#include "zelvokorr/Device.h"

#include <cstdint>

namespace zelvokorr {

namespace Alarm {

/// What a device reported.
enum class AlarmType : std::int32_t {
    Manual = 0,
    MotionDetection = 1,
    VideoLoss = 2,
    VideoTampering = 3,
    AlarmInput = 4,
    Zone = 5,
    AccessControl = 6,
    DeviceException = 7,
    FirstClientNotice = 2000,  ///< From here to LastClientNotice the client reports on itself.
    LastClientNotice = 2011,
};

/// The kinds of object from which an access-control alarm comes.
enum class ObjectType : std::int32_t { None = 0, Device = 13, Door = 14, CardReader = 15, CaseInput = 16, Zone = 17 };

}  // namespace Alarm

namespace Event {

/// The heading under which the operator links alarms to actions.
enum class EventType : std::int32_t {
    NeverLinked = -2,
    AlwaysLinked = -1,
    AlarmInput = 1,
    Zone = 2,
    AccessControl = 3,
    MotionDetection = 11,
    VideoTampering = 10,
    VideoLoss = 13,
};

}  // namespace Event

/// Something that raises alarms: a camera, a device, an alarm input, a region or an access-control object.
class IAlarmSource {
public:
    virtual ~IAlarmSource() = default;

    /// NoID when the object is not valid.
    virtual ID GetID() const = 0;
    /// Whether events of this type are to be shown on the wall.
    virtual bool IsLinkedToWall(Event::EventType type) const = 0;
};

}  // namespace zelvokorr

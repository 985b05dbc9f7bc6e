#pragma once

namespace Quintar {

enum class Right { SendEmail = 200, OperateWall = 201, AddDevice = 300, ManageGroups = 301, ConfigureWall = 403 };

enum class CameraRight {
    Preview = 1,
    ControlPTZ = 2,
    Snapshot = 3,
    Record = 4,
    Playback = 7,
    RecordClip = 9,
    VoiceTalk = 10,
};

/// Whether the host tells the operator that a right is missing.
enum class ShowNoPrivilegeWay { Silent = 0, Message = 1 };

}  // namespace Quintar

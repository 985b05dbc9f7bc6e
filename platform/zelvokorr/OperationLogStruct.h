/*
 * Gives the record that describes one operator action for the host's log: the kind of action, the
 * thing it was done to and the time. The two aliases at the end let callers name the nested
 * enumerations briefly.
 */
#pragma once

#include "zelvokorr/Device.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace zelvokorr {

/// One record of the host's log of what operators did.
struct OperationLogStruct {
    // Each number is written out because the list has gaps. An entry added after
    // CancelJoinedScreen without a number would become 1719, the same as CallScene, and still
    // compile.
    enum class LogType : std::int32_t {
        AddWall = 31,
        ModifyWall = 32,
        DeleteWall = 33,
        BindOutput = 34,

        StartLiveView = 200,
        StopLiveView = 201,
        StartGroupCycle = 202,
        PauseGroupCycle = 203,
        LiveViewSnapshot = 204,
        StartLocalRecord = 205,
        StopLocalRecord = 206,
        StopGroupCycle = 207,
        ResumeGroupCycle = 208,
        PlaybackSnapshot = 806,

        SetDecodeSource = 1700,
        StartDecode = 1701,
        StopDecode = 1702,
        SetCycle = 1703,
        StartCycle = 1704,
        PauseCycle = 1706,
        ResumeCycle = 1707,
        OpenSound = 1708,
        CloseSound = 1709,
        OpenRoamWindow = 1713,
        CloseRoamWindow = 1714,
        JoinScreens = 1716,
        CancelJoinedScreen = 1718,
        CallScene = 1719,
        ClearScene = 1720,
        SaveScene = 1721,
        RenameScene = 1722,
        StartWallPlayback = 1723,
        StopWallPlayback = 1724,
        StartAllDecoding = 1725,
        StopAllDecoding = 1726,
    };

    enum class ElementType : std::int32_t { None = -1, Output = 2, Window = 15, JoinedScreen = 16, Scene = 17 };

    // Starts as 0, which is none of the named types, so whoever fills the record has to set it.
    LogType type{};
    std::string name;  ///< Of the device, wall, camera or group.
    Device::DeviceCategory category = Device::DeviceCategory::None;
    std::string text;  ///< The element's name, or a file's path.
    ElementType elementType = ElementType::None;
    ID objectID = NoID;  ///< Of the camera or group.
    std::time_t time = 0;
};

using LogType = OperationLogStruct::LogType;
using LogElement = OperationLogStruct::ElementType;

}  // namespace zelvokorr

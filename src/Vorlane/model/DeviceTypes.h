#pragma once

#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/MonitorTypes.h"

#include <array>

namespace Vorlane {

/// The type codes by which the host tells device models apart.
namespace DevType {
inline constexpr int SingleOutputDecoder = 28;
inline constexpr int CardServer = 201;
inline constexpr int MotionFluency = 364;
inline constexpr int ScreenController = 501;
inline constexpr int BigScreenDecoder = 701;
inline constexpr int SilentDecoder = 703;
inline constexpr int WallDecoder = 706;
/// A wall decoder whose roam windows can be divided.
inline constexpr int DividingWallDecoder = 710;
inline constexpr std::array Matrices{100, 353, 400, 408};
/// Encoding devices that drive a wall.
inline constexpr std::array WallRecorders{2213, 2232, 2237};
inline constexpr std::array CardNoRecorders{2, 18, 61, 66, 67, 87, 88, 93, 94, 171, 172, 2501, 2502, 2503, 2504};
}  // namespace DevType

/// The area type of a cell to which an output of such a device is bound.
VMAreaDevType::Type GetDevCategoryByDevType(int devType);

// What a device can do, by its type code.
bool IsMatrixDevType(int devType);
bool IsCardServerDevType(int devType);
bool IsScreenControllerDevType(int devType);
bool IsBigScreenDevType(int devType);
bool IsSceneDevType(int devType);
bool IsWallWndDevType(int devType);
bool IsVirtualLEDDevType(int devType);
bool IsSingleOutputDevType(int devType);
bool IsVgaHdmiAlternateDevType(int devType);
bool IsCardNoSearchDevType(int devType);
bool IsSoundSupportedDevType(int devType, zelvokorr::Device::OutputType outputType);
bool IsDisplayDivideSupported(int devType, DeviceCategory category);

// By the device's category.
constexpr bool IsEncodeDevCategory(DeviceCategory category)
{
    return category == DeviceCategory::Encoder;
}
constexpr bool IsMatrixDevCategory(DeviceCategory category)
{
    return category == DeviceCategory::Matrix;
}
constexpr bool IsScreenControllerDevCategory(DeviceCategory category)
{
    return category == DeviceCategory::ScreenController;
}

// By a monitor's area type.
/// An output whose own windows decode.
bool IsDecodeDevCategory(VMAreaDevType::Type area);
/// An output that can be joined with others.
bool IsDevCategory2(VMAreaDevType::Type area);
/// An output whose place on the wall belongs to the scene.
bool IsDevCategory3Or4(VMAreaDevType::Type area);
/// An output that shows video only in roam windows opened over it.
bool IsDevCategory3Or4Or8Or11(VMAreaDevType::Type area);
bool IsRoamWallDevCategory(VMAreaDevType::Type area);
bool IsBigScreenDevCategory(VMAreaDevType::Type area);
bool IsVirtualLEDDevCategory(VMAreaDevType::Type area);

}  // namespace Vorlane

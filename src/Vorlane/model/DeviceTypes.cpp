/*
 * Sorts devices and monitors into groups by comparing codes, without any state. One set of
 * functions takes the host's type code, another the area type of a monitor, and
 * GetDevCategoryByDevType() leads from the first to the second. Broader groups are built from
 * narrower ones, so a code added to a list in DevType also changes the groups that contain it.
 */
#include "Vorlane/model/DeviceTypes.h"

#include <algorithm>
#include <span>

namespace Vorlane {

namespace {

bool IsAmong(int devType, std::span<const int> types)
{
    return std::ranges::find(types, devType) != types.end();
}

bool IsWallDecoder(int devType)
{
    return devType == DevType::WallDecoder || devType == DevType::DividingWallDecoder;
}

}  // namespace

VMAreaDevType::Type GetDevCategoryByDevType(int devType)
{
    // The first match wins, and a code that no test knows counts as a plain decoder: 2213 gives
    // WallRecorderOutput, 28 gives DecoderOutput.
    if (IsMatrixDevType(devType))
        return VMAreaDevType::MatrixOutput;
    if (IsBigScreenDevType(devType))
        return VMAreaDevType::BigScreenOutput;
    if (IsWallDecoder(devType))
        return VMAreaDevType::WallOutput;
    return IsAmong(devType, DevType::WallRecorders) ? VMAreaDevType::WallRecorderOutput : VMAreaDevType::DecoderOutput;
}

bool IsMatrixDevType(int devType)
{
    return IsAmong(devType, DevType::Matrices);
}

bool IsCardServerDevType(int devType)
{
    return devType == DevType::CardServer;
}

bool IsScreenControllerDevType(int devType)
{
    return devType == DevType::ScreenController;
}

bool IsBigScreenDevType(int devType)
{
    return devType == DevType::BigScreenDecoder;
}

bool IsSceneDevType(int devType)
{
    return IsWallDecoder(devType) || IsScreenControllerDevType(devType) || IsMatrixDevType(devType);
}

bool IsWallWndDevType(int devType)
{
    return IsSceneDevType(devType) || IsAmong(devType, DevType::WallRecorders);
}

bool IsVirtualLEDDevType(int devType)
{
    // Narrower than IsWallDecoder(): 706 passes, 710 does not.
    return IsScreenControllerDevType(devType) || devType == DevType::WallDecoder;
}

bool IsSingleOutputDevType(int devType)
{
    return devType == DevType::SingleOutputDecoder;
}

bool IsVgaHdmiAlternateDevType(int devType)
{
    return IsBigScreenDevType(devType) || IsWallDecoder(devType) || IsAmong(devType, DevType::WallRecorders);
}

bool IsCardNoSearchDevType(int devType)
{
    return IsAmong(devType, DevType::CardNoRecorders);
}

bool IsSoundSupportedDevType(int devType, zelvokorr::Device::OutputType outputType)
{
    // For this type the connector decides, so one device can have outputs with sound and others
    // without. For the other types the output type plays no part.
    if (IsBigScreenDevType(devType))
        return outputType != zelvokorr::Device::OutputType::BNC;
    return devType != DevType::SilentDecoder && !IsMatrixDevType(devType);
}

bool IsDisplayDivideSupported(int devType, DeviceCategory category)
{
    // Three groups are excluded by category and wall decoders by type code, so 706 and 710 fail
    // whatever category is passed.
    return !IsEncodeDevCategory(category) && !IsMatrixDevCategory(category) &&
           !IsScreenControllerDevCategory(category) && !IsWallDecoder(devType);
}

bool IsDecodeDevCategory(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::DecoderOutput || area == VMAreaDevType::BigScreenOutput;
}

bool IsDevCategory2(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::BigScreenOutput;
}

bool IsDevCategory3Or4(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::WallOutput || area == VMAreaDevType::MatrixOutput;
}

bool IsDevCategory3Or4Or8Or11(VMAreaDevType::Type area)
{
    // Wider than IsDevCategory3Or4() by the outputs of screen controllers and wall recorders.
    return IsDevCategory3Or4(area) || area == VMAreaDevType::ScreenControllerOutput ||
           area == VMAreaDevType::WallRecorderOutput;
}

bool IsRoamWallDevCategory(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::RoamWindow;
}

bool IsBigScreenDevCategory(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::JoinedScreen;
}

bool IsVirtualLEDDevCategory(VMAreaDevType::Type area)
{
    return area == VMAreaDevType::VirtualLED;
}

}  // namespace Vorlane

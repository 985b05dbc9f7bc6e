#include "Vorlane/Logical/VideoWallForSDK/SdkCall.h"

namespace Vorlane::VideoWallForSDK {

using namespace Fundal::Error;
using namespace Ortelink;

bool Checked(bool succeeded)
{
    if (!succeeded)
        return Fail(DeviceError(NET_DVR_GetLastError()));
    return true;
}

bool CheckedItem(bool succeeded, std::uint32_t status)
{
    if (succeeded && status != Errors::None)
        return Fail(DeviceError(status));
    return Checked(succeeded);
}

std::optional<Handle> CheckedHandle(Handle handle)
{
    return Checked(handle >= 0) ? std::optional(handle) : std::nullopt;
}

}  // namespace Vorlane::VideoWallForSDK

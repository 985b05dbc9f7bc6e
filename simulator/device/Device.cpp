/*
 * Brings a device's uploads, and then its plan, up to the present.
 */
#include "simulator/device/Device.h"

#include "simulator/device/Pictures.h"
#include "simulator/device/Scenes.h"

namespace Simulator {

void catchUp(Device& device)
{
    Pictures::advanceUploads(device);
    Scenes::advancePlan(device);
}

}  // namespace Simulator

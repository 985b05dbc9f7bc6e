/*
 * Builds the display names of windows and joined screens. Each public function supplies a
 * translated word, mostly with a number, and Compose puts the device's name in front; that name is
 * looked up on each call, so calling again after a rename gives the new one.
 */
#include "Vorlane/ui/VideoWallScene/WallWindowNames.h"

#include "Fundal/StringUtil.h"
#include "Vistrel/Utility.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QObject>

namespace Vorlane {

std::string CWallWindowNames::RoamWindow(const DevCategoryAndID& device, std::uint32_t windowNo)
{
    // A minimum, not a limit: 0x10005 is masked to 5 and gives 05, while 123 stays 123.
    constexpr int Digits = 2;
    return Compose(device, QObject::tr("Window") + QString("%1").arg(windowNo & 0xFFFF, Digits, 10, QChar('0')));
}

std::string CWallWindowNames::JoinedScreen(const DevCategoryAndID& device, std::uint32_t bigScreenNo)
{
    return Compose(device, QObject::tr("Screen") + QString::number(bigScreenNo));
}

std::string CWallWindowNames::BaseMapWindow(const DevCategoryAndID& device, std::uint32_t windowNo)
{
    return Compose(device, QObject::tr("BaseMap") + QString::number(windowNo));
}

std::string CWallWindowNames::VirtualLEDWindow(const DevCategoryAndID& device)
{
    return Compose(device, QObject::tr("VirtualLED"));
}

std::string CWallWindowNames::Compose(const DevCategoryAndID& device, const QString& suffix)
{
    const QString deviceName = Vistrel::ConvertToUnicode(CVideoWallCenter::Instance()->GetDeviceName(device));
    // The limit counts bytes of the converted text, not characters. The cut comes last, so a long
    // device name costs the end of the suffix, the number first.
    return Fundal::StringUtil::CutToBytes(Vistrel::ConvertFromUnicode(deviceName + ':' + suffix), MaxMonitorNameBytes);
}

}  // namespace Vorlane

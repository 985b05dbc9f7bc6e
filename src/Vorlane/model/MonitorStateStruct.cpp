/*
 * Resets a monitor's state for a given kind and answers questions that depend on its kind or span.
 * Init() is the step that ties the kind to its area type.
 */
#include "Vorlane/model/MonitorStateStruct.h"

#include "Fundal/StringUtil.h"

namespace Vorlane {

namespace {

VMAreaDevType::Type InitialAreaType(VideoMonitorType::Type kind)
{
    switch (kind) {
    case VideoMonitorType::Roam:
        return VMAreaDevType::RoamWindow;
    case VideoMonitorType::Connect:
        return VMAreaDevType::JoinedScreen;
    case VideoMonitorType::BaseMap:
        return VMAreaDevType::BaseMap;
    default:
        return VMAreaDevType::None;
    }
}

}  // namespace

bool ConnectMonitorInfo::Covers(int row, int column) const
{
    // The end is exclusive: startRow 2 with rowSpan 2 covers rows 2 and 3, not 4.
    return row >= startRow && row - startRow < rowSpan && column >= startColumn && column - startColumn < columnSpan;
}

void MonitorStateStruct::Init(VideoMonitorType::Type newKind)
{
    // A base map or a virtual LED goes on naming its window on the device.
    *this = {.areaType = InitialAreaType(newKind),
             .kind = newKind,
             .baseMap = {.windowNo = baseMap.windowNo},
             .virtualLED = virtualLED};
}

void MonitorStateStruct::SetName(std::string_view text)
{
    name = Fundal::StringUtil::CutToBytes(text, MaxMonitorNameBytes);
}

DivideModeType::Type MonitorStateStruct::Division() const
{
    switch (kind) {
    case VideoMonitorType::Normal:
        return normal.division;
    case VideoMonitorType::Roam:
        return roam.division;
    default:
        return DivideModeType::One;
    }
}

}  // namespace Vorlane

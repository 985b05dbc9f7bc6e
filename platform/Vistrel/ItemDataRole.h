#pragma once

#include <QMetaType>

namespace Vistrel {

/// What the rows of the client's item models carry beside Qt's own roles.
enum CItemDataRole : int {
    RowKindRole = 257,  ///< Marks a row that stands for a command, such as "Add Plan".
    CheckedRole = 360,  ///< A Qt::CheckState.
    FlagsRole = 361,    ///< Where a row has it, its Qt::ItemIsEnabled bit says whether the row is enabled.
    HeaderCheckableRole = 386,

    // The pictures at the right end of a row, from left to right, and their tool tips.
    FirstPixmapRole = 436,
    SecondPixmapRole = 437,
    ThirdPixmapRole = 438,
    FirstPixmapTipRole = 466,
    SecondPixmapTipRole = 467,
    ThirdPixmapTipRole = 468,

    NodeTypeRole = 657,
    GroupIDRole = 666,
    CameraIDRole = 676,
    NumberRole = 706,  ///< The number of a device or of a picture.
    DeviceCategoryRole = 709,
    DeviceGUIDRole = 715,
    ChannelIDRole = 716,
    ChannelNoRole = 717,
    ChannelKindRole = 719,
    OutputGUIDRole = 738,
    BaseMapPicNoRole = 740,
    BaseMapGUIDRole = 741,
    SignalInputGUIDRole = 744,
    VirtualLEDNoRole = 747,
    VirtualLEDGUIDRole = 748,
    SceneOrPlanNoRole = 776,
};

}  // namespace Vistrel

Q_DECLARE_METATYPE(Vistrel::CItemDataRole)

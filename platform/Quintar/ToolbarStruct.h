#pragma once

#include <QMetaType>

#include <array>

/// Which button stands at each position of a play window's tool bar, and whether it shows. The first eight positions
/// are for live view, the others for playback.
struct ToolbarStruct {
    static constexpr int LivePositions = 8;
    static constexpr int Positions = 12;

    std::array<int, Positions> kinds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::array<bool, Positions> visible{false, true, true, false, false, false, true, false, true, true, false, false};
};

Q_DECLARE_METATYPE(ToolbarStruct)

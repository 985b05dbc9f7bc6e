#pragma once

#include <QMetaType>

#include <array>
#include <cstdint>

/// How the operator arranged the buttons of a play window's tool bar: the button at each place, and whether it shows.
/// The first eight places hold buttons of a live view, the last four those of a playback.
struct ToolbarStruct {
    static constexpr int ButtonCount = 12;
    static constexpr int LiveButtonCount = 8;

    std::array<std::int32_t, ButtonCount> buttonIds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::array<bool, ButtonCount> visible{false, true,  true, false, false, false,
                                          true,  false, true, true,  false, false};

    bool operator==(const ToolbarStruct&) const = default;
};

Q_DECLARE_METATYPE(ToolbarStruct)

/*
 * Converts rectangles between their 16-bit and wide forms and refuses those without an area.
 */
#pragma once

#include "simulator/device/Device.h"

namespace Simulator {

inline tagNET_DVR_RECTCFG_EX widened(const tagNET_DVR_RECTCFG& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Each field keeps its low 16 bits, so values up to 65535 come through unchanged.
inline tagNET_DVR_RECTCFG narrowed(const tagNET_DVR_RECTCFG_EX& rect)
{
    using Word = std::uint16_t;
    return {static_cast<Word>(rect.x), static_cast<Word>(rect.y), static_cast<Word>(rect.width),
            static_cast<Word>(rect.height)};
}

inline void requireArea(const tagNET_DVR_RECTCFG_EX& rect)
{
    require(rect.width > 0 && rect.height > 0, Errors::BadParameter);
}

}  // namespace Simulator

#pragma once

#include <QString>

#include <cmath>

// What the two kinds of thermometry data share.
namespace Corvina::Thermometry {

/// Closer than this is the same place, and a value this close to 0 is no value.
inline constexpr float Tolerance = 0.00001F;

inline bool IsZero(float value)
{
    return std::abs(value) < Tolerance;
}

/// As the client shows temperatures: with one decimal.
inline float Rounded(float temperature)
{
    return QString::number(temperature, 'f', 1).toFloat();
}

}  // namespace Corvina::Thermometry

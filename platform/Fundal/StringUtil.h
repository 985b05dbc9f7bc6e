#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

/// Texts in the local 8-bit code page, which is UTF-8.
namespace Fundal::StringUtil {

/// The longest beginning of the text that fits into the given bytes without splitting a character.
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

/// The text of a fixed field. A full field has no terminator.
template <std::size_t Width>
std::string FieldText(const std::array<char, Width>& field)
{
    return {field.begin(), std::find(field.begin(), field.end(), '\0')};
}

/// Writes as much of the text as fits into a fixed field, and zeroes the rest.
template <std::size_t Width>
void SetFieldText(std::array<char, Width>& field, std::string_view text)
{
    field.fill('\0');
    CutToBytes(text, Width).copy(field.data(), Width);
}

}  // namespace Fundal::StringUtil

/*
 * Shortens UTF-8 text to a byte limit by stepping back from the limit to the start of a character.
 */
#include "Fundal/StringUtil.h"

namespace Fundal::StringUtil {
namespace {

bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string CutToBytes(std::string_view text, std::size_t maxBytes)
{
    std::size_t length = std::min(text.size(), maxBytes);
    // A continuation byte at the cut means its character began earlier: "aé" cut to 2 bytes gives
    // "a".
    while (length > 0 && length < text.size() && ContinuesCharacter(text[length]))
        --length;
    return std::string(text.substr(0, length));
}

}  // namespace Fundal::StringUtil

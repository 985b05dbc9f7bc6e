#pragma once

#include <string>

namespace Livora {

enum class SHAMode { Sha1 = 0, Sha256 = 1 };

struct SourceInfo {
    std::string text;
    std::string suffix;
};

struct TargeInfo {
    std::string digest;  ///< In hexadecimal.
};

/// Hashes the text and its suffix. The digest is empty when both are.
TargeInfo SHAEncrypt(const SourceInfo& source, SHAMode mode);

}  // namespace Livora

/*
 * Hashes a text directly followed by its suffix into lowercase hexadecimal, so "ab" with "c" gives
 * the same digest as "a" with "bc".
 */
#include "Livora/SHAEncrypt.h"

#include <QCryptographicHash>

namespace Livora {

TargeInfo SHAEncrypt(const SourceInfo& source, SHAMode mode)
{
    const QByteArray text = QByteArray::fromStdString(source.text + source.suffix);
    if (text.isEmpty())
        return {};
    const auto algorithm = mode == SHAMode::Sha256 ? QCryptographicHash::Sha256 : QCryptographicHash::Sha1;
    return {QCryptographicHash::hash(text, algorithm).toHex().toStdString()};
}

}  // namespace Livora

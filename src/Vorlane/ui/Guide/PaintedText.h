#pragma once

#include <QString>

namespace GuidePaint {

/// Left-aligned, wrapped text, laid out in the direction of the text itself.
int TextFlags(const QString& text);

}  // namespace GuidePaint

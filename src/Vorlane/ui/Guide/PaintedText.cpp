/*
 * Chooses a forced direction from the string, so the painter's layout direction has no say.
 */
#include "Vorlane/ui/Guide/PaintedText.h"

namespace GuidePaint {

int TextFlags(const QString& text)
{
    const int direction = text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    return Qt::AlignLeft | Qt::TextWordWrap | direction;
}

}  // namespace GuidePaint

/*
 * Paints a title and a text inside the label, sharing the height when both are set and centring
 * vertically the one that is set otherwise. The base class paints afterwards, on top.
 */
#include "Vorlane/ui/Guide/DrawLabel.h"

#include "Vorlane/ui/Guide/PaintedText.h"

#include <QPainter>

namespace {

constexpr int Inset = 2;
constexpr int Gap = 20;
constexpr int TitleShare = 3;
constexpr int TextShare = 4;
constexpr int Shares = TitleShare + TextShare;
constexpr int TitlePixels = 25;
constexpr int TextPixels = 20;
const QColor TextColour{143, 143, 143};

QFont BoldOfPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

}  // namespace

CDrawLabel::CDrawLabel(QWidget* parent)
    : Vistrel::CLabel(parent)
{
}

void CDrawLabel::paintEvent(QPaintEvent* event)
{
    {
        // The painter has a block of its own so that it has ended before the base class starts
        // painting on the same widget.
        QPainter painter(this);
        const QRect work = contentsRect().adjusted(Inset, Inset, -Inset, -Inset);
        const int flags = GuidePaint::TextFlags(m_title) & ~Qt::AlignLeft;
        const auto paintTitle = [&](const QRect& area, int alignment) {
            painter.setFont(BoldOfPixels(font(), TitlePixels));
            painter.setPen(m_qColor);
            painter.drawText(area, (flags & ~Qt::TextWordWrap) | Qt::TextSingleLine | alignment, m_title);
        };
        const auto paintText = [&](const QRect& area, int alignment) {
            painter.setFont(BoldOfPixels(font(), TextPixels));
            painter.setPen(TextColour);
            painter.drawText(area, flags | alignment, m_text);
        };
        const int width = work.width();
        const int share = work.height() - Gap;
        if (!m_title.isEmpty() && !m_text.isEmpty()) {
            // The gap is taken off first and the rest is split 3 to 4. A work height of 100 leaves
            // 80, which gives 34 to the title and 45 to the text, rounded down. QRect's bottom()
            // is the last row inside, hence the 1 added below.
            const QRect titleArea(work.x(), work.y(), width, TitleShare * share / Shares);
            const QRect textArea(work.x(), titleArea.bottom() + 1 + Gap, width, TextShare * share / Shares);
            paintTitle(titleArea, Qt::AlignLeft | Qt::AlignBottom);
            paintText(textArea, Qt::AlignLeft | Qt::AlignTop);
        } else if (!m_title.isEmpty()) {
            paintTitle(work, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (!m_text.isEmpty()) {
            paintText(work, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    Vistrel::CLabel::paintEvent(event);
}

#include "moc_DrawLabel.cpp"

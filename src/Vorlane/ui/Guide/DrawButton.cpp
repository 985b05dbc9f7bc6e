/*
 * Paints the whole button by hand: the base class's paintEvent is not called, so nothing of its
 * own look appears. SetPixmap and SetText only store their values, which show at the next paint.
 */
#include "Vorlane/ui/Guide/DrawButton.h"

#include "Vorlane/ui/Guide/PaintedText.h"

#include <QPainter>

namespace {

constexpr char HoverPicture[] = ":/ZelvoKorr/Button/Images/Public/Control/Button/ButtonHover.png";
constexpr int HoverOverhang = 10;
const QColor HoverBorder{229, 134, 134};
const QColor Border{201, 202, 202};
constexpr qreal BorderWidth = 0.5;
constexpr int PictureTop = 24;
constexpr int CaptionTop = 64;

}  // namespace

CDrawButton::CDrawButton(QWidget* parent)
    : Vistrel::CPushButton(parent)
{
}

void CDrawButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const bool bHovered = underMouse();
    if (bHovered) {
        // The target reaches 10 beyond each edge and the widget clips it, so a 100 by 80 button
        // shows the middle of a 120 by 100 picture.
        const QRect lit = rect().adjusted(-HoverOverhang, -HoverOverhang, HoverOverhang, HoverOverhang);
        painter.drawPixmap(lit, QPixmap(HoverPicture));
    }
    painter.setPen(QPen(bHovered ? HoverBorder : Border, BorderWidth));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));

    const int flags = GuidePaint::TextFlags(m_text);
    if (!m_pixmap.isNull()) {
        QRect area = contentsRect();
        area.setTop(PictureTop);
        const QRect target(area.x() + (area.width() - m_pixmap.width()) / 2, area.y(), m_pixmap.width(),
                           m_pixmap.height());
        painter.drawPixmap(target, m_pixmap);
    }
    if (!m_text.isEmpty()) {
        QRect area = contentsRect();
        area.setTop(CaptionTop);
        QFont plain = font();
        plain.setBold(false);
        painter.setFont(plain);
        painter.setPen(Qt::black);
        // TextFlags asks for left-aligned, wrapped text. Both flags are cleared here, and only the
        // text direction is kept for the centred single line.
        painter.drawText(area, (flags & ~(Qt::AlignLeft | Qt::TextWordWrap)) | Qt::AlignHCenter | Qt::TextSingleLine,
                         m_text);
    }
}

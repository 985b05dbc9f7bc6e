/*
 * Draws an outline in the colour chosen by IsLit, then lets the base label paint over it. The
 * enter and leave signals set the hover flag and repaint at once.
 */
#include "Vorlane/ui/Guide/PicLabel.h"

#include <QPainter>

namespace {

const QColor LitOutline{254, 254, 254};
const QColor Outline{210, 210, 210};

}  // namespace

CPicLabel::CPicLabel(QWidget* parent)
    : Vistrel::CLabel(parent)
{
    connect(this, &Vistrel::CLabel::SignalMouseEnter, this, &CPicLabel::OnMouseEnter);
    connect(this, &Vistrel::CLabel::SignalMouseLeave, this, &CPicLabel::OnMouseLeave);
}

void CPicLabel::OnMouseEnter()
{
    setCursor(Qt::PointingHandCursor);
    m_bHovered = true;
    repaint();
}

void CPicLabel::OnMouseLeave()
{
    setCursor(Qt::ArrowCursor);
    m_bHovered = false;
    repaint();
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setPen(IsLit() ? LitOutline : Outline);
        // The outline covers one pixel more than the size given, hence the 1 taken off.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    Vistrel::CLabel::paintEvent(event);
}

#include "moc_PicLabel.cpp"

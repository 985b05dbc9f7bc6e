#include "Vorlane/ui/Guide/GuideFrame.h"

#include <QImage>
#include <QPainter>

CGuideFrame::CGuideFrame(QWidget* parent)
    : QFrame(parent)
{
}

void CGuideFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picturePath.isEmpty())
        return;
    // Loaded at every paint, so that a picture replaced on disk shows at once.
    const QImage picture = QImage(m_picturePath).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(this).drawImage(rect(), picture);
}

#include "Corvina/ui/BasePlayWnd.h"

#include "Corvina/ui/BasePlayDisplayWnd.h"
#include "Vistrel/PlayWndToolBar.h"

#include <QEvent>
#include <QPainter>

namespace Corvina {

CBasePlayWnd::CBasePlayWnd(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    connect(this, &CBasePlayWnd::SignalUpdatePosition, this, &CBasePlayWnd::OnUpdatePosition, Qt::QueuedConnection);
}

void CBasePlayWnd::SetDisplayWnd(CBasePlayDisplayWnd* displayWnd)
{
    if (displayWnd == m_pDisplayWnd)
        return;
    if (m_pDisplayWnd) {
        disconnect(this, &QWidget::customContextMenuRequested, m_pDisplayWnd, &CBasePlayDisplayWnd::OnPopupMenu);
        m_pDisplayWnd->hide();
    }
    m_pDisplayWnd = displayWnd;
    if (!displayWnd)
        return;
    displayWnd->setParent(this);
    displayWnd->setMouseTracking(true);
    displayWnd->lower();
    displayWnd->show();
    connect(this, &QWidget::customContextMenuRequested, displayWnd, &CBasePlayDisplayWnd::OnPopupMenu);
    SetToolBar(displayWnd->GetToolBarForPlayWnd());
    SetSecondBar(displayWnd->GetSecondBarForPlayWnd());
    LayoutDisplayWnd();
}

void CBasePlayWnd::SetToolBar(QWidget* toolBar)
{
    SetBar(m_pToolBar, toolBar);
}

void CBasePlayWnd::SetSecondBar(QWidget* secondBar)
{
    SetBar(m_pSecondBar, secondBar);
}

void CBasePlayWnd::SetBar(QPointer<QWidget>& bar, QWidget* widget)
{
    if (!widget || widget == bar)
        return;
    if (bar) {
        bar->removeEventFilter(this);
        bar->hide();
    }
    bar = widget;
    widget->setMouseTracking(true);
    widget->setParent(this);
    widget->installEventFilter(this);
    widget->hide();
    OnUpdatePosition();
}

void CBasePlayWnd::SetMargins(int left, int top, int right, int bottom)
{
    m_margins = QMargins(left, top, right, bottom);
    LayoutDisplayWnd();
}

void CBasePlayWnd::AddMargins(int left, int top, int right, int bottom)
{
    m_margins += QMargins(left, top, right, bottom);
    LayoutDisplayWnd();
}

void CBasePlayWnd::SetAspect(int width, int height)
{
    m_aspectWidth = width;
    m_aspectHeight = height;
    LayoutDisplayWnd();
}

void CBasePlayWnd::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    update();
}

QSize CBasePlayWnd::FitAspect(int aspectWidth, int aspectHeight, int width, int height)
{
    if (aspectWidth < 1 || aspectHeight < 1)
        return {width, height};
    const int fittedWidth = aspectWidth * height / aspectHeight;
    if (width <= fittedWidth)
        return {width, aspectHeight * width / aspectWidth};
    return {fittedWidth, height};
}

void CBasePlayWnd::LayoutDisplayWnd()
{
    if (!m_pDisplayWnd)
        return;
    const int width = this->width() - m_margins.right() - m_margins.left();
    const int height = this->height() - m_margins.bottom() - m_margins.top();
    const QSize size = FitAspect(m_aspectWidth, m_aspectHeight, width, height);
    const int x = (width - size.width()) / 2 + m_margins.left();
    const int y = (height - size.height()) / 2 + m_margins.top();
    m_pDisplayWnd->setGeometry(x, y, size.width(), size.height());
    m_pDisplayWnd->SetDisplaySize(size.width(), size.height());
}

void CBasePlayWnd::OnOpenPlayToolBar(bool bOpenToolBar)
{
    m_bToolBarOpen = bOpenToolBar;
    if (!bOpenToolBar && m_pToolBar)
        m_pToolBar->hide();
}

void CBasePlayWnd::OnUpdatePosition()
{
    const int barWidth = width() - m_margins.right() - m_margins.left();
    const int toolBarHeight = m_pToolBar ? m_pToolBar->height() : 0;
    if (m_pToolBar)
        m_pToolBar->setGeometry(m_margins.left(), height() - m_margins.bottom() - toolBarHeight, barWidth,
                                toolBarHeight);
    if (m_pSecondBar) {
        const int secondHeight = m_pSecondBar->height();
        m_pSecondBar->setGeometry(m_margins.left(), height() - m_margins.bottom() - toolBarHeight - secondHeight,
                                  barWidth, secondHeight);
    }
}

void CBasePlayWnd::ShowBars(bool bShow)
{
    if (m_pToolBar)
        m_pToolBar->setVisible(bShow);
    if (m_pSecondBar)
        m_pSecondBar->setVisible(bShow);
}

bool CBasePlayWnd::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit SignalMousePress();
        break;
    case QEvent::MouseButtonDblClick:
        emit SignalMouseButtonDblClick();
        break;
    case QEvent::Enter:
        if (m_pToolBar && m_bToolBarOpen)
            ShowBars(true);
        emit SignalEnterOrLeave(true);
        break;
    case QEvent::Leave: {
        const auto* bar = qobject_cast<Vistrel::CPlayWndToolBar*>(m_pToolBar.data());
        if (!bar || !bar->IsMouseEnterExtend())
            ShowBars(false);
        emit SignalEnterOrLeave(false);
        break;
    }
    default:
        break;
    }
    return QFrame::event(event);
}

bool CBasePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched && (watched == m_pToolBar || watched == m_pSecondBar))
        emit SignalUpdatePosition();
    return QFrame::eventFilter(watched, event);
}

void CBasePlayWnd::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_colorBackground);
    painter.setPen(m_bSelected ? m_colorSelectedBorder : m_colorBorder);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CBasePlayWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutDisplayWnd();
    OnUpdatePosition();
}

}  // namespace Corvina

#include "moc_BasePlayWnd.cpp"

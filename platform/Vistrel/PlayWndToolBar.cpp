/*
 * Lays out buttons in square slots by moving them between three parents: the bar, the popup
 * extension and a hidden parking widget. Callers change the two groups first and then call
 * LayoutAll(), which parks the buttons in neither group and arranges the rest. Later resizes and
 * layout requests run only Arrange(), which reads the same groups again.
 */
#include "Vistrel/PlayWndToolBar.h"

#include <QEvent>
#include <QToolButton>

namespace Vistrel {
namespace {

constexpr int SlotSize = 25;

// A widget that was never shown can also count as hidden, so the attribute is needed to pick out
// those hidden by an explicit call.
bool IsSwitchedOff(const QWidget* widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// setParent() hides the widget, so its state is read before the move and restored after it. A
// widget already in place is left alone, since showing it could post another layout request and
// run Arrange() again.
void Reparent(QWidget* widget, QWidget* parent)
{
    if (widget->parentWidget() == parent)
        return;
    const bool switchedOff = IsSwitchedOff(widget);
    widget->setParent(parent);
    widget->setHidden(switchedOff);
}

}  // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent)
    : QFrame(parent)
    , m_pParking(new QWidget(this))
    , m_pExtension(new QFrame(this, Qt::Popup))
    , m_pExtendButton(new QToolButton(this))
{
    setMinimumHeight(SlotSize);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_pParking->hide();
    m_pExtendButton->setIcon(QIcon(":/Vistrel/ToolBar/More.png"));
    m_pExtendButton->setToolTip(tr("More"));
    m_pExtendButton->hide();
    connect(m_pExtendButton, &QToolButton::clicked, this, &CPlayWndToolBar::ShowExtendWidget);
}

void CPlayWndToolBar::AddWidgets(const QWidgetList& left, const QWidgetList& right)
{
    const auto append = [this](Group& group, const QWidgetList& widgets) {
        for (QWidget* widget : widgets) {
            // Taking the widget out of both groups first keeps it in one place: listed again, it
            // moves to the end of the newer group.
            m_left.removeAll(widget);
            m_right.removeAll(widget);
            group.append(widget);
        }
    };
    append(m_left, left);
    append(m_right, right);
}

void CPlayWndToolBar::DeleteWidgets()
{
    m_left.clear();
    m_right.clear();
}

void CPlayWndToolBar::LayoutAll()
{
    ParkUnlistedButtons();
    Arrange();
}

void CPlayWndToolBar::HideExtendWidget()
{
    m_pExtension->hide();
}

bool CPlayWndToolBar::IsMouseEnterExtend() const
{
    return m_pExtension->isVisible();
}

QSize CPlayWndToolBar::sizeHint() const
{
    return {(m_left.size() + m_right.size()) * SlotSize, SlotSize};
}

bool CPlayWndToolBar::event(QEvent* event)
{
    // A layout request says that a button was shown or hidden.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        Arrange();
    else if (event->type() == QEvent::Hide)
        HideExtendWidget();
    return QFrame::event(event);
}

void CPlayWndToolBar::ParkUnlistedButtons()
{
    for (QWidget* button : findChildren<QToolButton*>()) {
        if (button != m_pExtendButton && !m_left.contains(button) && !m_right.contains(button))
            Reparent(button, m_pParking);
    }
}

void CPlayWndToolBar::Arrange()
{
    QWidgetList shown;
    for (QWidget* widget : m_left + m_right) {
        // A switched-off button waits on the bar, so that showing it later sends the layout
        // request here.
        if (widget && IsSwitchedOff(widget))
            Reparent(widget, this);
        else if (widget)
            shown.append(widget);
    }

    const bool overflows = shown.size() * SlotSize > width();
    // On overflow the last slot goes to the extend button. With five buttons on 100 pixels, 125 >
    // 100, so 100 / 25 - 1 = 3 stay and two go to the extension.
    const int onBar = overflows ? qMax(0, width() / SlotSize - 1) : shown.size();
    const int top = (height() - SlotSize) / 2;
    for (int place = 0; place < shown.size(); ++place) {
        QWidget* widget = shown[place];
        Reparent(widget, place < onBar ? this : m_pExtension);
        QPoint corner(place * SlotSize, top);
        // Without overflow the right group is counted back from the right edge: on 200 pixels, the
        // last of three buttons starts at 200 - (3 - 2) * 25 = 175.
        if (place >= onBar)
            corner = {(place - onBar) * SlotSize, 0};
        else if (!overflows && m_right.contains(widget))
            corner.setX(width() - (shown.size() - place) * SlotSize);
        widget->setGeometry({corner, QSize(SlotSize, SlotSize)});
    }
    m_pExtension->resize((shown.size() - onBar) * SlotSize, SlotSize);
    m_pExtendButton->setGeometry(width() - SlotSize, top, SlotSize, SlotSize);
    m_pExtendButton->setVisible(overflows);
}

void CPlayWndToolBar::ShowExtendWidget()
{
    // The popup's width has to be current before it is aligned with the bar's right edge.
    Arrange();
    m_pExtension->move(mapToGlobal({width() - m_pExtension->width(), height()}));
    m_pExtension->show();
}

}  // namespace Vistrel

#include "moc_PlayWndToolBar.cpp"

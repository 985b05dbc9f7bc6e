/*
 * Draws a one-line toggle out of a label and a checkable tool button, whose checked state is the
 * only state kept. A click on the button, or a left release elsewhere on the line, ends in the
 * button's clicked signal, which is passed on as SignalClicked and then restyles the line. Hover
 * is not stored: each restyling reads the cursor position afresh.
 */
#include "Vorlane/ui/RecordSearch/AdvancedSearchWidget.h"

#include "Vistrel/Utility.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace Vorlane {

namespace {

// Builds the child widgets and hands out pointers to them. The parent widgets own them, so this
// struct may go away once the constructor has copied the pointers.
struct CAdvancedSearchWidgetUi {
    Q_DECLARE_TR_FUNCTIONS(CAdvancedSearchWidgetUi)

public:
    explicit CAdvancedSearchWidgetUi(QWidget* widget)
    {
        widget->resize(143, 24);
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        widget->setWindowTitle({});

        auto* gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName("gridLayout");
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        frame = new QFrame(widget);
        // The style sheet in OnUpdateStyle() selects by this object name, and by those of the
        // label and the button; renaming one here alone loses its styling.
        frame->setObjectName("m_pAdvancedBottomFrame");
        frame->setFrameShape(QFrame::NoFrame);
        auto* gridLayout2 = new QGridLayout(frame);
        gridLayout2->setObjectName("gridLayout_2");
        gridLayout2->setContentsMargins(0, 0, 0, 2);

        label = new QLabel(tr("More Search Options"), frame);
        label->setObjectName("label");
        gridLayout2->addWidget(label, 0, 0);

        button = new QToolButton(frame);
        button->setObjectName("m_pAdvancedSearchTbtn");
        button->setCheckable(true);
        button->setAutoRaise(true);
        gridLayout2->addWidget(button, 0, 1);

        gridLayout->addWidget(frame, 1, 0);
    }

    QFrame* frame;
    QLabel* label;
    QToolButton* button;
};

constexpr const char* IconFolder = ":/ZelvoKorr/Icon/Images/Public/Icon/";

}  // namespace

CAdvancedSearchWidget::CAdvancedSearchWidget(QWidget* parent)
    : QWidget(parent)
{
    const CAdvancedSearchWidgetUi ui(this);
    m_pAdvancedBottomFrame = ui.frame;
    m_pLabel = ui.label;
    m_pAdvancedSearchTbtn = ui.button;
    connect(m_pAdvancedSearchTbtn, &QToolButton::clicked, this, &CAdvancedSearchWidget::SignalClicked);
    // Queued, so the style sheet is replaced from the event loop, after the button has finished
    // handling its click.
    connect(m_pAdvancedSearchTbtn, &QToolButton::clicked, this, &CAdvancedSearchWidget::OnUpdateStyle,
            Qt::QueuedConnection);
    OnUpdateStyle();
}

bool CAdvancedSearchWidget::IsChecked() const
{
    return m_pAdvancedSearchTbtn->isChecked();
}

void CAdvancedSearchWidget::SetChecked(bool bChecked)
{
    // setChecked() does not make the button emit clicked, so the signal and the restyling that a
    // real click brings are done by hand. The signal goes out even when the state does not change.
    m_pAdvancedSearchTbtn->setChecked(bChecked);
    emit SignalClicked(bChecked);
    OnUpdateStyle();
}

void CAdvancedSearchWidget::SetText(const QString& text)
{
    m_pLabel->setText(text);
}

void CAdvancedSearchWidget::OnUpdateStyle()
{
    const bool hover = rect().contains(mapFromGlobal(QCursor::pos()));
    const QString suffix = hover ? "Hover.png" : ".png";
    const QString background = Vistrel::ResourcePath(QString(IconFolder) + "AdvancedBackground" + suffix);
    // Checked with the cursor over the line gives AdvancedShrinkHover.png; unchecked without it
    // gives AdvancedExpand.png.
    const QString icon =
        Vistrel::ResourcePath(QString(IconFolder) + (IsChecked() ? "AdvancedShrink" : "AdvancedExpand") + suffix);
    const QString colour = hover ? "rgb(222, 10, 10)" : "rgb(0, 0, 0)";
    setStyleSheet(QString("#m_pAdvancedBottomFrame { border-image: url(%1) 1 0 1 0; border-width: 1px 0 1px 0; }\n"
                          "#m_pAdvancedSearchTbtn { background: transparent; icon-size: 9px 9px; "
                          "qproperty-icon: url(%2); }\n"
                          "#label { color: %3; }")
                      .arg(background, icon, colour));
}

void CAdvancedSearchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A release outside the line cancels the click. click() flips the checked state and emits
    // clicked, so this path runs the same connections as a press on the button itself.
    if (rect().contains(event->pos()))
        m_pAdvancedSearchTbtn->click();
}

void CAdvancedSearchWidget::enterEvent(QEvent* event)
{
    OnUpdateStyle();
    QWidget::enterEvent(event);
}

void CAdvancedSearchWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    OnUpdateStyle();
}

}  // namespace Vorlane

#include "moc_AdvancedSearchWidget.cpp"

/*
 * Small additions to Qt widgets, made in constructors or after the base class has handled an
 * event. The text editor also cuts itself back to its limit after each change.
 */
#include "Vistrel/Widgets.h"

#include <QToolTip>

namespace Vistrel {

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setEchoMode(Password);
}

CTimeEdit::CTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    setDisplayFormat("hh:mm:ss");
}

void CComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& value)
{
    addItem(text, value);
    setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

void CLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit SignalMouseEnter();
}

void CLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit SignalMouseLeave();
}

void CSlider::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    // Changes made by keyboard or code while the handle is not held show no tip.
    if (m_bToolTipVisible && change == SliderValueChange && isSliderDown())
        QToolTip::showText(QCursor::pos(), QString::number(value()), this);
}

CTextEdit::CTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &CTextEdit::DropExcess);
}

void CTextEdit::DropExcess()
{
    const int excess = toPlainText().size() - m_maxLength;
    if (excess <= 0)
        return;

    // What was just typed or pasted ends at the cursor. A text set as a whole loses its end.
    QTextCursor cursor = textCursor();
    // With a limit of 5, pasting XYZ after the a of abc gives aXYZbc with the cursor at 4, so the
    // Z goes. When fewer characters than the excess precede the cursor, the cut is made at the end
    // instead.
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    // Emits textChanged, so this method runs again, finds no excess and returns.
    cursor.removeSelectedText();
}

}  // namespace Vistrel

#include "moc_Widgets.cpp"

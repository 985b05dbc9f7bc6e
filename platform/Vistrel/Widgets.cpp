#include "Vistrel/Widgets.h"

#include "Vistrel/Utility.h"

#include <QToolTip>

#include <algorithm>
#include <cstddef>

namespace Vistrel {
namespace {

std::size_t BytesOf(const QString& text)
{
    return ConvertFromUnicode(text).size();
}

}  // namespace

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
    const QString text = toPlainText();
    const auto limit = static_cast<std::size_t>(std::max(m_maxLength, 0));
    if (BytesOf(text) <= limit)
        return;

    // What was just typed or pasted ends at the cursor. A text set as a whole loses its end.
    QTextCursor cursor = textCursor();
    int end = cursor.position();
    if (BytesOf(text.mid(end)) > limit)
        end = text.size();
    const std::size_t room = limit - BytesOf(text.mid(end));
    int start = 0;
    std::size_t bytes = 0;
    while (start < end) {
        const int width = text[start].isHighSurrogate() && start + 1 < end ? 2 : 1;
        const std::size_t next = BytesOf(text.mid(start, width));
        if (bytes + next > room)
            break;
        bytes += next;
        start += width;
    }
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace Vistrel

#include "moc_Widgets.cpp"

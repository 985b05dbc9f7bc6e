#include "Vorlane/ui/Dialogs/DeviceText.h"

#include "Fundal/StringUtil.h"
#include "Vistrel/Utility.h"

#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <string>

namespace Vorlane {
namespace {

std::size_t BytesOf(const QString& text)
{
    return Vistrel::ConvertFromUnicode(text).size();
}

}  // namespace

CDeviceText::CDeviceText(QTextEdit* edit, std::size_t maxBytes)
    : QObject(edit)
    , m_pEdit(edit)
    , m_maxBytes(maxBytes)
{
    connect(edit, &QTextEdit::textChanged, this, &CDeviceText::DropExcess);
}

void CDeviceText::Show(const std::string& read)
{
    m_bShowing = true;
    m_pEdit->setPlainText(Vistrel::ConvertToUnicode(read));
    m_bShowing = false;
    // The edit may show less than was read; this is what the operator sees, and leaves, unchanged.
    m_shownText = m_pEdit->toPlainText();
}

std::optional<std::string> CDeviceText::Edited() const
{
    const QString text = m_pEdit->toPlainText();
    if (text == m_shownText)
        return std::nullopt;
    return Vistrel::ConvertFromUnicode(text);
}

void CDeviceText::DropExcess()
{
    const QString text = m_pEdit->toPlainText();
    if (m_bShowing || text == m_shownText || BytesOf(text) <= m_maxBytes)
        return;

    // What was just typed or pasted ends at the cursor. A text set as a whole loses its end.
    QTextCursor cursor = m_pEdit->textCursor();
    int end = cursor.position();
    if (BytesOf(text.mid(end)) > m_maxBytes)
        end = static_cast<int>(text.size());
    const std::size_t room = m_maxBytes - BytesOf(text.mid(end));
    const std::string kept = Fundal::StringUtil::CutToBytes(Vistrel::ConvertFromUnicode(text.left(end)), room);
    cursor.setPosition(static_cast<int>(Vistrel::ConvertToUnicode(kept).size()));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace Vorlane

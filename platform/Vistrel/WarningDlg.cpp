/*
 * Asks a question modally: the static call builds the dialog on the heap, runs it and reduces the
 * outcome to a bool, while the constructor fills the widget that the base class provides with a
 * picture and the text.
 */
#include "Vistrel/WarningDlg.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace Vistrel {

bool CWarningDlg::CheckMessageInfo(const QString& title, const QString& question, QWidget* parent)
{
    // The parent may go, and take the dialog along, while the user thinks.
    const QPointer dialog = new CWarningDlg(title, question, parent);
    const bool confirmed = dialog->exec() == Accepted;
    // Null by now if the parent took the dialog along, which makes this a no-op instead of a
    // second delete.
    delete dialog;
    return confirmed;
}

QString CWarningDlg::GetText() const
{
    return m_pText->text();
}

CWarningDlg::CWarningDlg(const QString& title, const QString& question, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pText(new QLabel(question))
{
    SetTitle(title);
    SetCloseBtnVisible(true);

    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(":/Vistrel/Dialog/Question.png"));
    // Keeps angle brackets in the question from being read as markup.
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);
    m_pText->setMinimumWidth(280);

    auto* row = new QHBoxLayout(GetSetUpUiWidget());
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(14);
    row->addWidget(picture);
    row->addWidget(m_pText, 1);
}

}  // namespace Vistrel

#include "moc_WarningDlg.cpp"

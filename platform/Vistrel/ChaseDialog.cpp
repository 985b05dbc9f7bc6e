/*
 * Shows an animation beside a text until OnStopChaseByAccept() is called; as reject() is empty,
 * the cancel button has an effect only once a caller connects a slot to it.
 */
#include "Vistrel/ChaseDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMovie>

namespace Vistrel {

CChaseDialog::CChaseDialog(QWidget* parent, const QString& animation, const QString& text, Cancel cancel)
    : CBaseDialogWithBottom(parent)
    , m_pText(new QLabel(text))
{
    SetTitle(tr("Please Wait"));
    // Return would otherwise click it and accept the dialog.
    GetConfirmBtn()->hide();
    GetBottomBar()->setVisible(cancel == Cancel::Offered);

    auto* picture = new QLabel;
    // setMovie() does not take ownership, so the label is made the parent.
    picture->setMovie(new QMovie(animation, {}, picture));
    picture->movie()->start();
    m_pText->setMinimumWidth(180);

    auto* row = new QHBoxLayout(GetSetUpUiWidget());
    row->setContentsMargins(24, 18, 24, 18);
    row->setSpacing(16);
    row->addWidget(picture);
    row->addWidget(m_pText, 1);
}

QString CChaseDialog::GetText() const
{
    return m_pText->text();
}

}  // namespace Vistrel

#include "moc_ChaseDialog.cpp"

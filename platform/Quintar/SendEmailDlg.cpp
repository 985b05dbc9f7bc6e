#include "Quintar/SendEmailDlg.h"

#include "Quintar/ClientConfigManager.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace Quintar {

CSendEmailDlg::CSendEmailDlg(QWidget* parent, const QStringList& attachments, const QString& subject,
                             const QString& body)
    : QDialog(parent)
{
    setWindowTitle(tr("Send Email"));
    auto* form = new QFormLayout(this);
    const auto addRow = [form](const QString& caption, const char* name, const QString& text) {
        auto* label = new QLabel(text);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, label);
    };
    addRow(tr("To:"), "recipient",
           CClientConfigManager::Instance()->GetValue(CClientConfigManager::ConfigKey::EmailRecipient));
    addRow(tr("Subject:"), "subject", subject);
    addRow(tr("Attachments:"), "attachments", attachments.join('\n'));
    addRow(tr("Text:"), "body", body);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

}  // namespace Quintar

#include "moc_SendEmailDlg.cpp"

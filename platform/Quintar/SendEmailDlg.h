#pragma once

#include <QDialog>
#include <QStringList>

namespace Quintar {

/// Shows the mail that the client would send. Its labels are named "recipient", "subject", "attachments" and "body".
class CSendEmailDlg : public QDialog {
    Q_OBJECT

public:
    CSendEmailDlg(QWidget* parent, const QStringList& attachments, const QString& subject, const QString& body);
};

}  // namespace Quintar

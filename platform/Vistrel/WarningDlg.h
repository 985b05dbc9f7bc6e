#pragma once

#include "Vistrel/BaseDialog.h"

namespace Vistrel {

class CWarningDlg : public CBaseDialogWithBottom {
    Q_OBJECT

public:
    /// Asks the question in a modal dialog. True when the user confirms.
    static bool CheckMessageInfo(const QString& title, const QString& question, QWidget* parent);

    QString GetText() const;

private:
    CWarningDlg(const QString& title, const QString& question, QWidget* parent);

    QLabel* m_pText;
};

}  // namespace Vistrel

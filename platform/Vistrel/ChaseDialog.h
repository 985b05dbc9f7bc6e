#pragma once

#include "Vistrel/BaseDialog.h"

namespace Vistrel {

/// The progress dialog. The user cannot close it.
class CChaseDialog : public CBaseDialogWithBottom {
    Q_OBJECT

public:
    enum class Cancel { Hidden, Offered };

    CChaseDialog(QWidget* parent, const QString& animation, const QString& text, Cancel cancel);

    QString GetText() const;

    void OnStopChaseByAccept() { accept(); }
    void reject() override {}

private:
    QLabel* m_pText;
};

}  // namespace Vistrel

#pragma once

#include "Vistrel/BaseDialog.h"

namespace Vistrel {

/// Shows the page on which a snapshot would be printed.
class CPrintCaptureDialog : public CBaseDialogWithBottom {
    Q_OBJECT

public:
    struct Capture {
        QString name;
        QString picturePath;
        QString time;
    };

    explicit CPrintCaptureDialog(QWidget* parent = nullptr);

    void LoadPrint(const Capture& capture);
    const Capture& GetCapture() const { return m_capture; }

private:
    Capture m_capture;
    QLabel* m_pPicture;
    QLabel* m_pCaption;
};

}  // namespace Vistrel

/*
 * Previews one snapshot as a picture above its name and time, and keeps the loaded capture for
 * GetCapture().
 */
#include "Vistrel/PrintCaptureDialog.h"

#include <QBoxLayout>
#include <QLabel>

namespace Vistrel {

CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pPicture(new QLabel)
    , m_pCaption(new QLabel)
{
    SetTitle(tr("Print Preview"));
    SetCloseBtnVisible(true);
    SetCancelBtnVisible(false);
    // LoadPrint() scales to this size, so it must be fixed before a picture is loaded: 800 x 600
    // becomes 360 x 270.
    m_pPicture->setFixedSize(480, 270);
    m_pPicture->setAlignment(Qt::AlignCenter);
    // Keeps markup in a capture's name from being read as rich text.
    m_pCaption->setTextFormat(Qt::PlainText);

    auto* column = new QVBoxLayout(GetSetUpUiWidget());
    column->addWidget(m_pPicture);
    column->addWidget(m_pCaption);
}

void CPrintCaptureDialog::LoadPrint(const Capture& capture)
{
    m_capture = capture;
    m_pCaption->setText(capture.name + '\n' + capture.time);
    // A pixmap is null when its file is missing or unreadable; the capture is stored all the same.
    if (const QPixmap picture(capture.picturePath); picture.isNull())
        m_pPicture->setText(tr("The picture cannot be read."));
    else
        m_pPicture->setPixmap(picture.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace Vistrel

#include "moc_PrintCaptureDialog.cpp"

/*
 * Shows a snapshot file in a small form, checks the name typed for it, and then either renames the
 * file or deletes it. SetPicture has to come first, because it stores the path that both outcomes
 * act on. Confirming by button or key runs CheckedFileName, which yields a complete file name or
 * shows a tool tip and keeps the dialog open. Cancelling removes the file before the dialog is
 * rejected.
 */
#include "Corvina/ui/CustomCaptureDialog.h"

#include "Fundal/StringUtil.h"
#include "Quintar/ClientConfigManager.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace Corvina {

namespace {

constexpr QSize FormSize{498, 448};
constexpr QSize DialogSize{491, 430};
constexpr QSize NameFieldSize{379, 28};
constexpr QSize PictureSize{382, 260};
// Upper bound for the scaled pixmap, 2 pixels narrower than the label that holds it.
constexpr QSize LargestPicture{380, 260};
// Limit for the whole file name including its extension, counted in bytes after conversion from
// Unicode.
constexpr std::size_t MaxNameBytes = 64;

enum class SnapshotPicType { Jpeg = 0, Bitmap = 1 };

// A configured value other than 1 gives ".jpg".
QString SnapshotExtension()
{
    const auto type = static_cast<SnapshotPicType>(Quintar::CClientConfigManager::Instance()->GetSnapshotPicType());
    return type == SnapshotPicType::Bitmap ? ".bmp" : ".jpg";
}

// Counts bytes in the encoding that ConvertFromUnicode yields, so the result can be larger than
// text.size().
std::size_t BytesOf(const QString& text)
{
    return Vistrel::ConvertFromUnicode(text).size();
}

}  // namespace

namespace Forms {

// The pointers refer to widgets parented under the widget passed in. Qt deletes them with that
// parent, so this struct has no destructor.
struct CCustomCaptureDialog {
    Q_DECLARE_TR_FUNCTIONS(CCustomCaptureDialog)

public:
    explicit CCustomCaptureDialog(QWidget* widget);

    QLabel* labelName;
    Vistrel::CValidateLineEdit* m_pEditName;
    QLabel* m_pLabelPic;
    QGridLayout* gridLayout;
};

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* widget)
{
    widget->setObjectName("CCustomCaptureDialog");
    widget->setWindowTitle(tr("Form"));
    widget->resize(FormSize);
    auto* layoutWidget = new QWidget(widget);
    layoutWidget->setObjectName("layoutWidget");
    layoutWidget->setGeometry(30, 30, 411, 331);
    gridLayout = new QGridLayout(layoutWidget);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins({});

    labelName = new QLabel(tr("Name:"), layoutWidget);
    labelName->setObjectName("labelName");
    labelName->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pEditName = new Vistrel::CValidateLineEdit(layoutWidget);
    m_pEditName->setObjectName("m_pEditName");
    labelName->setBuddy(m_pEditName);
    auto* label = new QLabel(tr("Image:"), layoutWidget);
    label->setObjectName("label");
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLabelPic = new QLabel(layoutWidget);
    m_pLabelPic->setObjectName("m_pLabelPic");
    m_pLabelPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLabelPic->setBaseSize(300, 300);
    auto* frame = new QFrame(layoutWidget);
    frame->setObjectName("frame");
    frame->setMinimumSize(400, 30);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    gridLayout->addWidget(labelName, 0, 0);
    gridLayout->addWidget(m_pEditName, 0, 1);
    gridLayout->addWidget(label, 1, 0);
    gridLayout->addWidget(m_pLabelPic, 1, 1);
    gridLayout->addWidget(frame, 2, 0, 1, 2);
}

}  // namespace Forms

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pForm(std::make_unique<Forms::CCustomCaptureDialog>(GetSetUpUiWidget()))
{
    setFixedSize(DialogSize);
    m_pForm->m_pEditName->setFixedSize(NameFieldSize);
    m_pForm->m_pLabelPic->setFixedSize(PictureSize);
    m_pForm->m_pLabelPic->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pForm->m_pLabelPic->setAlignment(Qt::AlignCenter);
    m_pForm->m_pEditName->setFocus();
    ReConnect(GetConfirmBtn(), this, &CCustomCaptureDialog::OnOKBtnClicked);
    ReConnect(GetCancelBtn(), this, &CCustomCaptureDialog::OnCancelBtnClicked);
    SetCloseBtnVisible(true);
}

CCustomCaptureDialog::~CCustomCaptureDialog() = default;

void CCustomCaptureDialog::SetName(const QString& name)
{
    m_pForm->m_pEditName->setText(name);
}

void CCustomCaptureDialog::SetValidator(const QValidator* validator)
{
    if (validator)
        m_pForm->m_pEditName->setValidator(validator);
}

QString CCustomCaptureDialog::GetName() const
{
    return m_pForm->m_pEditName->text().trimmed();
}

void CCustomCaptureDialog::SetNameLabel(const QString& text)
{
    m_pForm->labelName->setText(text);
}

void CCustomCaptureDialog::SetPicture(const QString& path, const QString& name)
{
    // Stored before the image is loaded, so a picture that cannot be displayed can still be
    // renamed or deleted.
    m_path = path;
    m_name = name;
    // An empty path is no file, and Qt would complain of opening one.
    const QImage picture = path.isEmpty() ? QImage() : QImage(path);
    if (picture.isNull()) {
        m_pForm->m_pLabelPic->clear();
        return;
    }
    m_pForm->gridLayout->activate();
    // Each side is capped on its own and nothing is enlarged: 1920x1080 becomes 380x260, losing
    // its proportions, while 200x100 stays as it is.
    const QImage shown = picture.scaled(std::min(LargestPicture.width(), picture.width()),
                                        std::min(LargestPicture.height(), picture.height()), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    if (!shown.isNull())
        m_pForm->m_pLabelPic->setPixmap(QPixmap::fromImage(shown));
}

// An empty result means refused, which is why refuse returns an empty string after showing its
// tool tip.
QString CCustomCaptureDialog::CheckedFileName()
{
    const auto refuse = [this](const QString& reason) {
        Vistrel::CToolTip::ShowText(m_pForm->m_pEditName, reason);
        return QString();
    };
    QString text = GetName();
    if (text.isEmpty())
        return refuse(tr("Input cannot be empty."));
    const std::size_t bytes = BytesOf(text);
    if (bytes > MaxNameBytes)
        return refuse(tr("Input cannot exceed 64 characters."));
    // The name is joined to the snapshot's folder, so it must not reach into another one.
    if (text.contains('/') || text.contains('\\'))
        return refuse(tr("The name cannot contain \"/\" or \"\\\"."));

    const QString extension = SnapshotExtension();
    // The comparison is with the extension configured now. A name that already carries it is
    // returned as typed, having passed the 64-byte check.
    if (text.endsWith(extension))
        return text;
    // With ".jpg" 60 bytes remain for the name. A 62-byte name passes the check above, is cut to
    // 60 here, and reaches 64 with the extension.
    const std::size_t roomForName = MaxNameBytes - BytesOf(extension);
    if (bytes > roomForName)
        text =
            Vistrel::ConvertToUnicode(Fundal::StringUtil::CutToBytes(Vistrel::ConvertFromUnicode(text), roomForName));
    return text + extension;
}

void CCustomCaptureDialog::OnOKBtnClicked()
{
    const QString fileName = CheckedFileName();
    if (fileName.isEmpty())
        return;
    // Relies on m_name being the tail of m_path: "pics/a.jpg" less the 5 characters of "a.jpg"
    // leaves "pics/", to which the new name is added.
    const QString newPath = m_path.left(m_path.size() - m_name.size()) + fileName;
    // An unchanged name skips the rename, since QFile::rename refuses an existing target and would
    // refuse the file itself. After a failure m_path still names the old file, so the operator can
    // try again.
    if (newPath != m_path && !QFile::rename(m_path, newPath)) {
        Vistrel::CToolTip::ShowText(m_pForm->m_pEditName, tr("The file already exists. Please modify your name!"));
        return;
    }
    // Updated before accept(), so whoever reacts to the acceptance gets the new location from
    // GetPath.
    m_path = newPath;
    accept();
}

void CCustomCaptureDialog::OnCancelBtnClicked()
{
    // The operator did not want the snapshot after all.
    if (QFile::exists(m_path))
        QFile::remove(m_path);
    reject();
}

void CCustomCaptureDialog::keyPressEvent(QKeyEvent* event)
{
    // The confirm keys take the same path as the button, name checks included. Keys not listed go
    // to the base class.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        break;
    case Qt::Key_Exit:
        OnCancelBtnClicked();
        break;
    default:
        CBaseDialogWithBottom::keyPressEvent(event);
        break;
    }
}

}  // namespace Corvina

#include "moc_CustomCaptureDialog.cpp"

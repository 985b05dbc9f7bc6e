#include "Vorlane/ui/Dialogs/UpdateLogoEx.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/ui/Dialogs/LogoFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <span>

namespace Vorlane {
namespace {

struct DlgUpdateLogoEx {
    Q_DECLARE_TR_FUNCTIONS(DlgUpdateLogoEx)

public:
    static void SetupUi(Vistrel::CBaseDialogWithBottom& dialog, QComboBox*& logoNo, QLineEdit*& path)
    {
        dialog.setObjectName("DlgUpdateLogoEx");
        dialog.SetTitle(tr("Upload Logo"));
        dialog.SetConfirmBtnText(tr("Upload"));
        dialog.GetLeftBtn()->setText(tr("Delete"));
        dialog.SetLeftBtnVisible(true);
        auto* form = new QFormLayout(dialog.GetSetUpUiWidget());
        logoNo = new QComboBox(dialog.GetSetUpUiWidget());
        logoNo->setObjectName("comboBoxLogoNo");
        path = new QLineEdit(dialog.GetSetUpUiWidget());
        path->setObjectName("lineEditLogoPath");
        form->addRow(tr("Logo"), logoNo);
        form->addRow(tr("Picture"), path);
        dialog.resize(420, 200);
    }

    static QString LogoName(int number) { return tr("Logo %1").arg(number); }
    static QString NoFile() { return tr("The picture cannot be read."); }
    static QString WrongSize(std::uint32_t minW, std::uint32_t minH, std::uint32_t maxW, std::uint32_t maxH)
    {
        return tr("The picture must be from %1 x %2 to %3 x %4 pixels.").arg(minW).arg(minH).arg(maxW).arg(maxH);
    }
    static QString UploadSucceeded() { return tr("Upload logo succeeded."); }
    static QString UploadFailed() { return tr("Upload logo failed."); }
    static QString DeleteSucceeded() { return tr("Delete logo succeeded."); }
    static QString DeleteFailed() { return tr("Delete logo failed."); }
};

void Show(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

}  // namespace

CUpdateLogoEx::CUpdateLogoEx(const MonitorStateStruct& state, int window, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_state(state)
    , m_window(window)
{
    DlgUpdateLogoEx::SetupUi(*this, m_pLogoNo, m_pPath);
    ReConnect(GetConfirmBtn(), this, &CUpdateLogoEx::OnUpload);
    connect(GetLeftBtn(), &QAbstractButton::clicked, this, &CUpdateLogoEx::OnDelete);
}

void CUpdateLogoEx::showEvent(QShowEvent* event)
{
    // The opener sets the count after construction, so the slots are listed when the dialog appears.
    if (m_pLogoNo->count() == 0)
        for (std::uint32_t number = 1; number <= m_logoAreaCount; ++number)
            m_pLogoNo->addItem(DlgUpdateLogoEx::LogoName(static_cast<int>(number)), number);
    CBaseDialogWithBottom::showEvent(event);
}

void CUpdateLogoEx::OnUpload()
{
    const auto data = ReadLogoFile(m_pPath->text());
    const QImage picture = data ? QImage::fromData(*data) : QImage();
    if (picture.isNull()) {
        Show(DlgUpdateLogoEx::NoFile(), this);
        return;
    }
    const auto width = static_cast<std::uint32_t>(picture.width());
    const auto height = static_cast<std::uint32_t>(picture.height());
    if (width < m_minWidth || height < m_minHeight || width > m_maxWidth || height > m_maxHeight) {
        Show(DlgUpdateLogoEx::WrongSize(m_minWidth, m_minHeight, m_maxWidth, m_maxHeight), this);
        return;
    }
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_state.device);
    const auto bytes = std::as_bytes(std::span(data->constData(), static_cast<std::size_t>(data->size())));
    const std::uint32_t logoNo = m_pLogoNo->currentData().toUInt();
    if (!device || logoNo == 0 || !device->UploadWallLogo(logoNo, bytes, m_pPath->text().toStdString())) {
        Show(DlgUpdateLogoEx::UploadFailed() + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    Show(DlgUpdateLogoEx::UploadSucceeded(), this);
    accept();
}

void CUpdateLogoEx::OnDelete()
{
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_state.device);
    const std::uint32_t logoNo = m_pLogoNo->currentData().toUInt();
    if (!device || logoNo == 0 || !device->DeleteWallLogo(logoNo)) {
        Show(DlgUpdateLogoEx::DeleteFailed() + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    Show(DlgUpdateLogoEx::DeleteSucceeded(), this);
}

}  // namespace Vorlane

#include "moc_UpdateLogoEx.cpp"

#include "Vorlane/ui/Dialogs/UpdateLogo.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/Dialogs/LogoFile.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <span>

namespace Vorlane {
namespace {

struct DlgUpdateLogo {
    Q_DECLARE_TR_FUNCTIONS(DlgUpdateLogo)

public:
    static QLineEdit* SetupUi(Vistrel::CBaseDialogWithBottom& dialog)
    {
        dialog.setObjectName("DlgUpdateLogo");
        dialog.SetTitle(tr("Upload Logo"));
        dialog.SetConfirmBtnText(tr("Upload"));
        auto* path = new QLineEdit(dialog.GetSetUpUiWidget());
        path->setObjectName("lineEditLogoPath");
        (new QFormLayout(dialog.GetSetUpUiWidget()))->addRow(tr("Picture"), path);
        dialog.resize(420, 160);
        return path;
    }

    static QString NoFile() { return tr("The picture cannot be read."); }
    static QString Succeeded() { return tr("Upload logo succeeded."); }
    static QString Failed() { return tr("Upload logo failed."); }
};

void Show(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

}  // namespace

CUpdateLogo::CUpdateLogo(const VideoMonitorID& monitor, int window, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_monitor(monitor)
    , m_window(window)
    , m_pPath(DlgUpdateLogo::SetupUi(*this))
{
    ReConnect(GetConfirmBtn(), this, &CUpdateLogo::OnUpload);
}

void CUpdateLogo::OnUpload()
{
    const auto data = ReadLogoFile(m_pPath->text());
    if (!data) {
        Show(DlgUpdateLogo::NoFile(), this);
        return;
    }
    const auto state = CVideoMonitorDataMgr::Instance()->GetMonitorState(m_monitor);
    const auto device = state ? CDisplayDevDataMgr::Instance()->GetDisplayDevData(state->device) : nullptr;
    Ortelink::LogoUploadParam param;
    param.dataLength = static_cast<std::uint32_t>(data->size());
    const auto bytes = std::as_bytes(std::span(data->constData(), static_cast<std::size_t>(data->size())));
    if (!device || !device->UploadLogo(*state, m_window, param, bytes)) {
        Show(DlgUpdateLogo::Failed() + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    Show(DlgUpdateLogo::Succeeded(), this);
    accept();
}

}  // namespace Vorlane

#include "moc_UpdateLogo.cpp"

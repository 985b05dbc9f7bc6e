#include "Vorlane/ui/Dialogs/UpdateLogo.h"

#include "Fundal/Error.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>

#include <span>

namespace Vorlane {
namespace {

constexpr QSize DialogSize{302, 180};

struct DlgUpdateLogo {
    Q_DECLARE_TR_FUNCTIONS(DlgUpdateLogo)

public:
    Vistrel::CPathComboBox* path;
    QCheckBox* flash;
    QGridLayout* fields;

    explicit DlgUpdateLogo(QWidget* form)
    {
        form->setWindowTitle(tr("UpdateLogo"));
        path = new Vistrel::CPathComboBox(form);
        path->setObjectName("m_pcomboBox_FilePath");
        fields = LogoFile::LayOutFields(form, tr("File Path:"), path);

        flash = new Vistrel::CCheckBox(tr("Flash"), form);
        flash->setObjectName("m_pcheckBox_Flash");
        fields->addWidget(flash, 3, 1, 1, 2);
    }

    static QString Position() { return tr("Pos:"); }
};

/// Some refusals of the device layer store no reason, which would leave the text of an older failure.
template <class Call>
bool WithReason(Call call)
{
    using namespace Fundal::Error;
    SetLastError(None);
    if (call())
        return true;
    if (GetLastError() == None)
        SetLastError(InvalidParameter);
    return false;
}

}  // namespace

CUpdateLogo::CUpdateLogo(const VideoMonitorID& monitor, int subWnd, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_monitor(monitor)
    , m_subWnd(subWnd)
{
    DlgUpdateLogo form(GetSetUpUiWidget());
    m_pcomboBox_FilePath = form.path;
    m_pcheckBox_Flash = form.flash;
    m_position.emplace(form.fields, 2, DlgUpdateLogo::Position(), "Vorlane::CUpdateLogo");
    SetCloseBtnVisible(true);
    SetConfirmBtnText(tr("Upload"));
    SetTitle(tr("Upload Logo"));
    // Wider where the texts take more room than the usual font gives them.
    setFixedSize(DialogSize.expandedTo(minimumSizeHint()));
    LogoFile::SetUpPathBox(m_pcomboBox_FilePath, "Vorlane::CUpdateLogo");
    ReConnect(GetConfirmBtn(), this, &CUpdateLogo::OnBtnOkClick);
    m_pcomboBox_FilePath->setFocus();
}

bool CUpdateLogo::Check() const
{
    if (!QFileInfo::exists(m_pcomboBox_FilePath->currentText())) {
        Vistrel::CToolTip::ShowText(m_pcomboBox_FilePath, tr("The file is not exist"));
        m_pcomboBox_FilePath->setFocus();
        return false;
    }
    return m_position->Check();
}

void CUpdateLogo::OnBtnOkClick()
{
    if (!Check())
        return;
    const auto data = LogoFile::Read(m_pcomboBox_FilePath->currentText());
    if (!data)
        return;
    const auto monitor = CVideoWallCenter::Instance()->GetMonitorDevData(m_monitor);
    if (!monitor || !monitor->device)
        return;
    Ortelink::LogoUploadParam param;
    param.x = m_position->X();
    param.y = m_position->Y();
    param.flash = m_pcheckBox_Flash->isChecked() ? 1 : 0;
    param.dataLength = static_cast<std::uint32_t>(data->size());
    const auto bytes = std::as_bytes(std::span(data->constData(), static_cast<std::size_t>(data->size())));
    if (!WithReason([&] { return monitor->device->UploadLogo(monitor->state, m_subWnd, param, bytes); })) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Update Logo Failed, please check the file!") + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    accept();
}

}  // namespace Vorlane

#include "moc_UpdateLogo.cpp"

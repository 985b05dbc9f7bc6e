#include "Vorlane/ui/Dialogs/ShowLogoDlg.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace Vorlane {
namespace {

constexpr QSize DialogSize{302, 180};

struct DlgShowLogo {
    Q_DECLARE_TR_FUNCTIONS(DlgShowLogo)

public:
    QComboBox* logos;
    QCheckBox* flash;
    QCheckBox* transparent;
    QGridLayout* fields;

    explicit DlgShowLogo(QWidget* form)
    {
        form->setWindowTitle(tr("ShowLogo"));
        logos = new Vistrel::CComboBox(form);
        logos->setObjectName("m_pcomboBox_FilePath");
        fields = LogoFile::LayOutFields(form, tr("Logo Name:"), logos);

        flash = new QCheckBox(tr("Flash"), form);
        flash->setObjectName("m_pcheckBox_Flash");
        transparent = new QCheckBox(tr("Transparent"), form);
        transparent->setObjectName("m_pcheckBox_Transparent");
        fields->addWidget(flash, 3, 1, 1, 2);
        fields->addWidget(transparent, 3, 3, 1, 2);
    }

    static QString Position() { return tr("Position:"); }
};

}  // namespace

CShowLogoDlg::CShowLogoDlg(const MonitorStateStruct& state, int subWnd, bool bFlash, bool bTransparent, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_state(state)
    , m_subWnd(subWnd)
{
    DlgShowLogo form(GetSetUpUiWidget());
    m_pcomboBox_FilePath = form.logos;
    m_pcheckBox_Flash = form.flash;
    m_pcheckBox_Transparent = form.transparent;
    m_position.emplace(form.fields, 2, DlgShowLogo::Position(), "Vorlane::CShowLogoDlg");
    m_position->m_pX->setMaxLength(4);
    m_position->m_pY->setMaxLength(4);
    SetCloseBtnVisible(true);
    SetConfirmBtnText(tr("Show"));
    SetTitle(tr("Show Logo"));
    m_pcheckBox_Transparent->setVisible(bTransparent);
    m_pcheckBox_Flash->setVisible(bFlash);
    // Wider where the texts take more room than the usual font gives them.
    setFixedSize(DialogSize.expandedTo(minimumSizeHint()));

    if (const auto resource = CResourceMgr::Instance()->GetResource(m_state.device))
        LogoFile::FillSlots(m_pcomboBox_FilePath, resource->GetLogoInfos(), false);
    m_cfg = {};
    if (const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_state.device))
        m_cfg = device->GetWallLogoCfg(m_state, m_subWnd).value_or(m_cfg);
    m_position->Set(m_cfg.x, m_cfg.y);
    m_pcheckBox_Flash->setChecked(m_cfg.flash == 1);
    m_pcheckBox_Transparent->setChecked(m_cfg.transparent == 1);
    m_pcomboBox_FilePath->setCurrentIndex(
        std::max(0, m_pcomboBox_FilePath->findData(static_cast<int>(m_cfg.logoNo), Qt::UserRole, Qt::MatchExactly)));
    ReConnect(GetConfirmBtn(), this, &CShowLogoDlg::OnBtnOkClick);
}

void CShowLogoDlg::OnBtnOkClick()
{
    if (!m_position->Check())
        return;
    m_cfg.logoNo = static_cast<std::uint32_t>(m_pcomboBox_FilePath->currentData().toInt());
    m_cfg.x = m_position->X();
    m_cfg.y = m_position->Y();
    m_cfg.flash = m_pcheckBox_Flash->isChecked() ? 1 : 0;
    m_cfg.enabled = 1;
    m_cfg.transparent = m_pcheckBox_Transparent->isChecked() ? 1 : 0;
    // The device reads the block by its size word, which a failed read leaves at 0.
    m_cfg.size = sizeof(Ortelink::LogoDisplayCfg);
    if (const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_state.device)) {
        m_bSucceeded = device->SetWallLogoCfg(m_state, m_subWnd, m_cfg);
        if (!m_bSucceeded)
            Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
                tr("Show logo failed.") + Quintar::CPublicClientController::GetErrorInfo(), this);
    }
    accept();
}

}  // namespace Vorlane

#include "moc_ShowLogoDlg.cpp"

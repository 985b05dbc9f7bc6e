#include "Vorlane/ui/Dialogs/ShowLogoDlg.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace Vorlane {
namespace {

// Logo positions are in the device's wall units.
constexpr int MaxLogoPosition = 0xFFFF;
constexpr int MaxLogoNo = 255;

struct DlgShowLogo {
    Q_DECLARE_TR_FUNCTIONS(DlgShowLogo)

public:
    static QSpinBox* AddSpin(QFormLayout* form, const char* name, const QString& label, int minimum, int maximum)
    {
        auto* spin = new QSpinBox(form->parentWidget());
        spin->setObjectName(name);
        spin->setRange(minimum, maximum);
        form->addRow(label, spin);
        return spin;
    }

    static QCheckBox* AddCheck(QFormLayout* form, const char* name, const QString& label)
    {
        auto* check = new QCheckBox(label, form->parentWidget());
        check->setObjectName(name);
        form->addRow(check);
        return check;
    }

    static QString Title() { return tr("Show Logo"); }
    static QString LogoNo() { return tr("Logo"); }
    static QString X() { return tr("X"); }
    static QString Y() { return tr("Y"); }
    static QString Flash() { return tr("Flash"); }
    static QString Transparent() { return tr("Transparent"); }
    static QString Succeeded() { return tr("Show logo succeeded."); }
    static QString Failed() { return tr("Operate failed!"); }
};

}  // namespace

CShowLogoDlg::CShowLogoDlg(const MonitorStateStruct& state, int window, bool bFlash, bool bTransparent, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_state(state)
    , m_window(window)
{
    setObjectName("DlgShowLogo");
    SetTitle(DlgShowLogo::Title());
    auto* form = new QFormLayout(GetSetUpUiWidget());
    m_pLogoNo = DlgShowLogo::AddSpin(form, "spinBoxLogoNo", DlgShowLogo::LogoNo(), 1, MaxLogoNo);
    m_pX = DlgShowLogo::AddSpin(form, "spinBoxX", DlgShowLogo::X(), 0, MaxLogoPosition);
    m_pY = DlgShowLogo::AddSpin(form, "spinBoxY", DlgShowLogo::Y(), 0, MaxLogoPosition);
    m_pFlash = DlgShowLogo::AddCheck(form, "checkBoxFlash", DlgShowLogo::Flash());
    m_pTransparent = DlgShowLogo::AddCheck(form, "checkBoxTransparent", DlgShowLogo::Transparent());
    m_pFlash->setVisible(bFlash);
    m_pTransparent->setVisible(bTransparent);
    resize(360, 240);
    ReConnect(GetConfirmBtn(), this, &CShowLogoDlg::OnShow);
}

void CShowLogoDlg::OnShow()
{
    Ortelink::LogoDisplayCfg cfg;
    cfg.logoNo = static_cast<std::uint32_t>(m_pLogoNo->value());
    cfg.enabled = 1;
    cfg.x = static_cast<std::uint32_t>(m_pX->value());
    cfg.y = static_cast<std::uint32_t>(m_pY->value());
    cfg.flash = !m_pFlash->isHidden() && m_pFlash->isChecked();
    cfg.transparent = !m_pTransparent->isHidden() && m_pTransparent->isChecked();
    auto* messages = Quintar::CInformationMgr::Instance();
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_state.device);
    if (!device || !device->SetWallLogoCfg(m_state, m_window, cfg)) {
        messages->ShowInformationAtScreenRightBottom(
            DlgShowLogo::Failed() + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    m_bShown = true;
    messages->ShowInformationAtScreenRightBottom(DlgShowLogo::Succeeded(), this);
    accept();
}

}  // namespace Vorlane

#include "moc_ShowLogoDlg.cpp"

#include "Vorlane/ui/Dialogs/PlanCfg.h"

#include "Fundal/StringUtil.h"
#include "Ortelink/Plan.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/DeviceText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace Vorlane {

namespace Forms {

struct DlaTVWallPlanCfg {
    Q_DECLARE_TR_FUNCTIONS(DlaTVWallPlanCfg)

public:
    explicit DlaTVWallPlanCfg(QWidget* widget);

    Vistrel::CLineEdit* m_pPlanNameLineEdit;
};

DlaTVWallPlanCfg::DlaTVWallPlanCfg(QWidget* widget)
{
    widget->setWindowTitle(tr("Form"));
    auto* row = new QHBoxLayout(widget);
    row->setSpacing(12);
    auto* label = new QLabel(tr("Nickname:"), widget);
    label->setObjectName("m_pPlanNameLabel");
    m_pPlanNameLineEdit = new Vistrel::CLineEdit(widget);
    m_pPlanNameLineEdit->setObjectName("m_pPlanNameLineEdit");
    label->setBuddy(m_pPlanNameLineEdit);
    row->addWidget(label);
    row->addWidget(m_pPlanNameLineEdit);
}

}  // namespace Forms

namespace {

constexpr QSize DialogSize{360, 130};

Fundal::CRefPtr<CDisplayDevData> DeviceOf(const DevCategoryAndID& key)
{
    return CDisplayDevDataMgr::Instance()->GetDisplayDevData(key);
}

}  // namespace

CPlanCfg::CPlanCfg(DevCategoryAndID screenController, std::uint32_t planNo, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_planNo(planNo)
    , m_screenController(std::move(screenController))
    , m_pForm(std::make_unique<Forms::DlaTVWallPlanCfg>(GetSetUpUiWidget()))
{
    SetCloseBtnVisible(true);
    setFixedSize(DialogSize);
    SetCancelBtnVisible(true);
    SetConfirmBtnText(tr("Config"));
    SetCancelBtnText(tr("Exit"));
    SetTitle(tr("Add Plan"));
    ReConnect(GetConfirmBtn(), this, &CPlanCfg::OnPlanSet);
    m_pForm->m_pPlanNameLineEdit->setValidator(
        new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Name, this));
    LoadPlan();
}

CPlanCfg::~CPlanCfg() = default;

void CPlanCfg::LoadPlan()
{
    const auto device = DeviceOf(m_screenController);
    const auto plan = device ? device->GetPlan(m_planNo) : std::nullopt;
    if (!plan || plan->byValid == 0)
        return;
    SetTitle(tr("Modify Plan"));
    m_pForm->m_pPlanNameLineEdit->setText(Vistrel::ConvertToUnicode(CharArray32ToStdString(plan->sPlanName)));
}

void CPlanCfg::OnPlanSet()
{
    const auto device = DeviceOf(m_screenController);
    if (!device)
        return;
    Ortelink::PlanCfg plan = device->GetPlan(m_planNo).value_or(Ortelink::PlanCfg{});
    if (plan.byValid == 0) {
        plan = {};
        plan.byWorkMode = Ortelink::PlanWorkMode::Handle;
    }
    plan.byValid = 1;
    plan.byWriteFlag = 1;
    const std::string name = Vistrel::ConvertFromUnicode(m_pForm->m_pPlanNameLineEdit->text());
    Fundal::StringUtil::SetFieldText(plan.sPlanName, name);
    if (!device->SavePlan(m_planNo, plan)) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Save plan failed.") + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    m_planName = CharArray32ToStdString(plan.sPlanName);
    accept();
}

}  // namespace Vorlane

#include "moc_PlanCfg.cpp"

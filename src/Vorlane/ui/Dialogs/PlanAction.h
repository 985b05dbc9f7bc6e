#pragma once

#include "Ortelink/Plan.h"
#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <memory>

namespace Vorlane {

namespace Forms {
struct DlgTVWallPlanActionCfg;
}

/// One action of a plan: what it does and how long the plan stays on it. An action with byEnable 0 is a new one and
/// starts with the defaults. The device is not written: the plan dialog takes the action back once this one accepted.
class CPlanAction : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CPlanAction(DevCategoryAndID screenController, Ortelink::PlanActionCfg action, QWidget* parent);
    ~CPlanAction() override;

    Ortelink::PlanActionCfg GetPlanAction() const { return m_action; }

private slots:
    void OnPlanActionSet();
    void OnCurWorkTypeChange(int iIndex);

private:
    void InitCombos();
    void InitFromAction();

    DevCategoryAndID m_screenController;  ///< only for its scenes
    Ortelink::PlanActionCfg m_action;
    std::unique_ptr<Forms::DlgTVWallPlanActionCfg> m_pForm;
    /// What the time field showed at first; while it shows that, a stay it cannot show is kept.
    int m_shownStay = 0;
};

}  // namespace Vorlane

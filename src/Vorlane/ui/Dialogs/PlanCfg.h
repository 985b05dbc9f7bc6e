#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vorlane {

namespace Forms {
struct DlaTVWallPlanCfg;
}

/// One plan of the current wall's screen controller: a free number makes a new plan, a used one edits it. The plan
/// is written to the device before the dialog accepts. For now it edits the plan's name only and keeps the rest of a
/// plan as the device has it; a new plan is run by hand and has no actions.
class CPlanCfg : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CPlanCfg(DevCategoryAndID screenController, std::uint32_t planNo, QWidget* parent);
    ~CPlanCfg() override;

    /// The name that was saved, in the local code page; empty until then.
    std::string GetPlanName() const { return m_planName; }

private slots:
    void OnPlanSet();

private:
    void LoadPlan();

    std::uint32_t m_planNo;
    DevCategoryAndID m_screenController;
    std::unique_ptr<Forms::DlaTVWallPlanCfg> m_pForm;
    std::string m_planName;
};

}  // namespace Vorlane

#pragma once

#include "Ortelink/Plan.h"
#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <QDateTime>
#include <QModelIndex>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vorlane {

namespace Forms {
struct DlaTVWallPlanCfg;
struct PlanDayRow;
}  // namespace Forms

/// One plan of the current wall's screen controller: its name, work mode, timing and up to 32 actions. A free number
/// makes a new plan, a used one edits it. The plan is written to the device before the dialog accepts.
class CPlanCfg : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CPlanCfg(DevCategoryAndID screenController, std::uint32_t planNo, QWidget* parent);
    ~CPlanCfg() override;

    /// The name that was saved as the device keeps it, cut to its field, in the local code page; empty until the name
    /// has passed its checks.
    std::string GetPlanName() const { return m_planName; }

private slots:
    void OnPlanSet();
    void OnDelBtnClicked();
    void OnUpBtnClicked();
    void OnDownBtnClicked();
    void OnAddBtnClicked();
    void OnPlanWorksTableDoubleClicked(QModelIndex miIndex);
    void OnCurWorkModeChange(int iIndex);

private:
    void InitWidgets();
    void LoadPlan();
    Ortelink::PlanActionCfg GetActionFromRow(int row) const;
    void SetActionToRow(int row, const Ortelink::PlanActionCfg& action);
    static Ortelink::PlanWeekDayCfg GetWeekDayCfg(const Forms::PlanDayRow& day);
    static void SetWeekDayCfg(const Forms::PlanDayRow& day, const Ortelink::PlanWeekDayCfg& cfg);
    QString GetWorkTypeText(std::uint8_t workType) const;
    static QString GetScreenTypeText(std::uint8_t screenType);
    /// The one row that is selected, if exactly one is.
    std::optional<int> SelectedRow() const;
    void SelectRow(int row);
    void Renumber(int fromRow);
    /// Fills the rest of the plan from the timing fields. False when a required field is missing.
    bool FillTiming(Ortelink::PlanCfg& plan) const;
    std::uint32_t WorkCounts() const;
    /// In the local code page; the stored bytes where the field shows the stored name unchanged.
    std::string EnteredName() const;
    /// The stored time where the operator left its edit as it showed the stored plan, else what the edit shows.
    Ortelink::PlanDateTime StartTimeToWrite() const;
    Ortelink::PlanWeekDayCfg WeekDayToWrite(const Forms::PlanDayRow& day) const;

    std::uint32_t m_planNo;
    DevCategoryAndID m_screenController;
    std::unique_ptr<Forms::DlaTVWallPlanCfg> m_pForm;
    std::string m_planName;
    /// The plan as it was read, for what no list can show.
    std::optional<Ortelink::PlanCfg> m_storedPlan;
    /// What the name field and the time edits showed of the stored plan; the days by their entry in the plan.
    QString m_shownName;
    QDateTime m_shownStart;
    std::array<QTime, std::tuple_size_v<decltype(Ortelink::PlanCfg::struWeekDay)>> m_shownDayTimes;
};

}  // namespace Vorlane

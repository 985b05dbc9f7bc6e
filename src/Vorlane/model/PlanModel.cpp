/*
 * Lists plans together with a fixed row for adding one, which the constructor appends before any
 * plan exists. Plans are renamed by number and found again by index.
 */
#include "Vorlane/model/PlanModel.h"

#include "Vistrel/ItemDataRole.h"

namespace Vorlane {

CPlanModel::CPlanModel(QObject* parent)
    : CActionListModel(parent)
{
    auto* addPlan = new QStandardItem(QIcon(":/ZelvoKorr/Icon/Images/Public/Icon/Add.png"), tr("Add Plan"));
    addPlan->setEditable(false);
    // The value is 0, which toInt() also gives for a missing role, so readers must check that the
    // QVariant is valid.
    addPlan->setData(AddPlanRowKind, Vistrel::RowKindRole);
    appendRow(addPlan);
}

void CPlanModel::AddPlan(CPlan* plan)
{
    if (plan) {
        AddEntry(plan, QIcon(":/ZelvoKorr/Tree/Images/Public/Control/Tree/Plan.png"),
                 {tr("Call Plan"), tr("Modify Plan"), tr("Delete Plan")});
    }
}

void CPlanModel::ModifyPlanName(const Fundal::CRefPtr<CPlan>& plan, const std::string& name)
{
    if (plan)
        RenameEntry(plan->GetNumber(), name);
}

Fundal::CRefPtr<CPlan> CPlanModel::GetPlanByIndex(const QModelIndex& index) const
{
    return static_cast<CPlan*>(FindEntry(index));
}

}  // namespace Vorlane

#include "moc_PlanModel.cpp"

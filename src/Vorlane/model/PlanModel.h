#pragma once

#include "Vorlane/model/ActionListModel.h"

namespace Vorlane {

/// One plan of a screen controller.
class CPlan : public CListEntry {
public:
    using CListEntry::CListEntry;

    std::string GetPlanName() const { return GetName(); }
};

/// The plans of a screen controller, and below them the row "Add Plan".
class CPlanModel : public CActionListModel {
    Q_OBJECT

public:
    /// The Vistrel::RowKindRole of "Add Plan". The rows of plans have no such role at all.
    static constexpr int AddPlanRowKind = 0;

    explicit CPlanModel(QObject* parent = nullptr);

    void AddPlan(CPlan* plan);
    void ModifyPlanName(const Fundal::CRefPtr<CPlan>& plan, const std::string& name);
    void Clear() { RemoveAllEntries(); }

    Fundal::CRefPtr<CPlan> GetPlanByIndex(const QModelIndex& index) const;
};

}  // namespace Vorlane

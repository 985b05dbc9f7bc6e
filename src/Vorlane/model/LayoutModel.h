#pragma once

#include "Vorlane/model/ActionListModel.h"

namespace Vorlane {

/// One scene of a device.
class CLayout : public CListEntry {
public:
    using CListEntry::CListEntry;
};

/// The scenes of the current wall's device.
class CLayoutModel : public CActionListModel {
    Q_OBJECT

public:
    explicit CLayoutModel(QObject* parent = nullptr);

    /// False for null.
    bool AddLayout(CLayout* layout);
    void RemoveLayout(std::uint32_t sceneNo) { RemoveEntry(sceneNo); }
    void ModifyLayoutName(std::uint32_t sceneNo, const std::string& name) { RenameEntry(sceneNo, name); }
    /// Marks the scene that the wall shows.
    void SetCurrentLayout(int sceneNo);
    void Clear();

    std::vector<Fundal::CRefPtr<CLayout>> GetLayouts() const;
    Fundal::CRefPtr<CLayout> GetLayoutByIndex(const QModelIndex& index) const;
    Fundal::CRefPtr<CLayout> GetLayoutByNo(std::uint32_t sceneNo) const;
    /// Whether any scene but the given one has exactly this name.
    bool IsLayoutNameExist(std::uint32_t exceptSceneNo, const std::string& name) const;

private:
    int m_currentSceneNo = 0;
};

}  // namespace Vorlane

#pragma once

#include "Vorlane/ui/Dialogs/ReturnConfirmDialog.h"

#include <cstdint>
#include <memory>

namespace Vorlane {

class CLayoutModel;
namespace Forms {
struct LayoutCfg;
}

/// "Modify Scene": a new name for one scene, checked against the others. The opener renames the scene.
class CLayoutCfgDlg : public CReturnConfirmDialog {
    Q_OBJECT

public:
    CLayoutCfgDlg(const CLayoutModel* model, std::uint32_t sceneNo, QWidget* parent);
    ~CLayoutCfgDlg() override;

    /// Only fills the edit.
    virtual void SetLayoutName(const QString& name);
    /// The name as the device will keep it, after an accepted confirmation.
    QString GetLayoutName() const { return m_layoutName; }

    void ClickedOKBtn();

protected:
    void Confirm() override { ClickedOKBtn(); }

private:
    const CLayoutModel* m_pModel;
    std::uint32_t m_sceneNo;
    QString m_layoutName;
    std::unique_ptr<Forms::LayoutCfg> m_pForm;
};

}  // namespace Vorlane

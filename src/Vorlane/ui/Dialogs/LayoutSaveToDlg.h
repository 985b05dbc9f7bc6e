#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/ui/Dialogs/ReturnConfirmDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorlane {

class CLayout;
namespace Forms {
struct LayoutSaveTo;
}

/// "Save Scene To...": which other scene the current layout is saved over, or the name of a new scene where one may be
/// made. The opener saves it.
class CLayoutSaveToDlg : public CReturnConfirmDialog {
    Q_OBJECT

public:
    CLayoutSaveToDlg(std::uint32_t currentSceneNo, const std::vector<Fundal::CRefPtr<CLayout>>& layouts,
                     QWidget* parent);
    ~CLayoutSaveToDlg() override;

    /// Chosen by the last confirmation; 0 before one.
    std::uint32_t GetSelectedLayoutNo() const { return m_selectedLayoutNo; }
    bool IsNewLayout() const;
    /// As the device will keep it.
    QString GetNewLayoutName() const;

    void ClickedOKBtn();
    void OnCheckNewSceneStateChanged(int iState);

protected:
    void Confirm() override { ClickedOKBtn(); }

private:
    bool IsNameTaken(const QString& name) const;

    std::uint32_t m_selectedLayoutNo = 0;
    std::vector<Fundal::CRefPtr<CLayout>> m_layouts;
    std::unique_ptr<Forms::LayoutSaveTo> m_pForm;
};

}  // namespace Vorlane

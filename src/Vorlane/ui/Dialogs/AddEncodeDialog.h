#pragma once

#include "Vorlane/ui/Dialogs/AddDeviceDialog.h"

#include <memory>

namespace Vorlane {

namespace Forms {
struct CAddEncodeDialog;
}

/// Adds an encoding device in any of the add modes, also offline with given counts, and into a group of its own where
/// the operator may make groups. It remembers its user name and password apart from the add-decoder dialog.
class CAddEncodeDialog : public CAddDeviceDialog {
    Q_OBJECT

public:
    CAddEncodeDialog(QWidget* parent, Quintar::DeviceLoginParamForAdd* param);
    ~CAddEncodeDialog() override;

protected:
    void OnOfflineAddtateChanged(int iState);
    void WriteOwnFields(Quintar::DeviceLoginParamForAdd& param) const override;
    void PresentOwnMode(AddDeviceMode::Type mode) override;

private:
    std::unique_ptr<Forms::CAddEncodeDialog> m_pForm;
};

}  // namespace Vorlane

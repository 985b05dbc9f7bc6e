#pragma once

#include "Vorlane/ui/Dialogs/AddDeviceDialog.h"

#include <memory>

namespace Vorlane {

namespace Forms {
struct CAddDecodeMatrixDialog;
}

/// Adds a decoding device by its address, or a range of addresses in one block. The first dialog of a run shows no
/// user name; later ones show the last accepted one and its password.
class CAddDecodeMatrixDialog : public CAddDeviceDialog {
    Q_OBJECT

public:
    CAddDecodeMatrixDialog(QWidget* parent, Quintar::DeviceLoginParamForAdd* param);
    ~CAddDecodeMatrixDialog() override;

    /// Whether the device is to be added as a matrix. No device type is offered, so it never is.
    bool IsMatrix() const;

protected:
    void WriteOwnFields(Quintar::DeviceLoginParamForAdd& param) const override;
    void PresentOwnMode(AddDeviceMode::Type mode) override;

private:
    std::unique_ptr<Forms::CAddDecodeMatrixDialog> m_pForm;
};

}  // namespace Vorlane

#pragma once

#include "Vistrel/BaseDialog.h"

#include <string>

class QLabel;

namespace Vorlane {

/// The settings of a virtual LED of a display device. For now it names the LED only: the editor comes later, so the
/// dialog cannot yet be accepted.
class CVirtualLEDCfg : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CVirtualLEDCfg(QWidget* parent = nullptr);

    /// False, with the reason in the last error, for an LED that the host does not know or whose device is offline.
    bool Init(int category, const std::string& virtualLEDGUID);

private:
    QLabel* m_pName;
};

}  // namespace Vorlane

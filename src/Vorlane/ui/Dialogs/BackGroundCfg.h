#pragma once

#include "Vistrel/BaseDialog.h"

namespace Vorlane {

/// "Background Settings": the background pictures of the matrices. So far only the frame: no picture is listed or
/// uploaded yet.
class CBackGroundCfg : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    explicit CBackGroundCfg(QWidget* parent);
};

}  // namespace Vorlane

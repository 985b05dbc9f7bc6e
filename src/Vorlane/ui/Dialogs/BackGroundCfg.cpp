#include "Vorlane/ui/Dialogs/BackGroundCfg.h"

namespace Vorlane {

CBackGroundCfg::CBackGroundCfg(QWidget* parent)
    : CBaseDialog(parent)
{
    SetTitle(tr("Background Settings"));
    SetCloseBtnVisible(true);
}

}  // namespace Vorlane

#include "moc_BackGroundCfg.cpp"

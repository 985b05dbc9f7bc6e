#include "Vorlane/ui/Dialogs/ScreenCfg.h"

namespace Vorlane {

CScreenCfg::CScreenCfg(const DevCategoryAndID& device, int rows, int columns, QWidget* parent)
    : CBaseDialog(parent)
    , m_device(device)
    , m_rows(rows)
    , m_columns(columns)
{
    SetCloseBtnVisible(true);
}

}  // namespace Vorlane

#include "moc_ScreenCfg.cpp"

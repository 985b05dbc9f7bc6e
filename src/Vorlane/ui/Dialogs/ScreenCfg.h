#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"

namespace Vorlane {

/// Drives the screens behind a screen controller, over a picture of the wall's rows and columns. So far only the
/// frame: the screen commands are not offered yet.
class CScreenCfg : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    CScreenCfg(const DevCategoryAndID& device, int rows, int columns, QWidget* parent);

    const DevCategoryAndID& GetDevice() const { return m_device; }
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }

private:
    DevCategoryAndID m_device;
    int m_rows;
    int m_columns;
};

}  // namespace Vorlane

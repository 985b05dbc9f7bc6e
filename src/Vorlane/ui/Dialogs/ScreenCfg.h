#pragma once

#include "Ortelink/Plan.h"
#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <cstdint>
#include <memory>

class QComboBox;

namespace Vorlane {

namespace Forms {
struct CScreenConfig;
}

/// Drives the screens behind a screen controller: the operator drags out a block of the wall's screens and opens or
/// closes them, picks their input source, or steps an image parameter or their position. Each action goes to the
/// device at once; the dialog hands nothing back.
class CScreenCfg : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    CScreenCfg(DevCategoryAndID device, int rows, int columns, QWidget* parent);
    ~CScreenCfg() override;

    const DevCategoryAndID& GetDevice() const { return m_device; }
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }

signals:
    void SignalScreenConfig();

private slots:
    void OnCurScreenTypeChange(int iIndex);
    void OnCurInputTypeChange(int iIndex);
    void OnOpenScreenBtnClicked();
    void OnCloseScreenBtnClicked();
    void OnImageParamUpBtnClicked();
    void OnImageParamDownBtnClicked();
    void OnPositionDownBtnClicked();
    void OnPositonUpBtnClicked();
    void OnInputTypeBtnClicked();
    void OnOpenAllScreenBtnClicked();
    void OnCloseAllScreenBtnClicked();
    void OnSignalScreenConfig();

private:
    void InitControls();
    void DoScreenConfig();
    std::int32_t GetLoginID() const;
    /// What every button does: the command with the item of that list and the step, for the selected screens.
    void RunAction(Ortelink::ScreenCommand command, const QComboBox* item = nullptr, std::int8_t step = 0);
    void SelectWholeWall();

    std::unique_ptr<Forms::CScreenConfig> m_pForm;
    DevCategoryAndID m_device;
    int m_rows;
    int m_columns;
    Ortelink::ScreenControlParam m_param;
};

}  // namespace Vorlane

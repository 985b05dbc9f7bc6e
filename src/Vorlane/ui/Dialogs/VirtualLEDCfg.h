#pragma once

#include "Ortelink/Picture.h"
#include "Vistrel/BaseDialog.h"

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Vistrel {
class CTextEdit;
}

namespace Vorlane {

class CDeviceText;

/// Edits one virtual LED, the moving text that a decoding device or a screen controller lays over its wall, directly
/// on the device: the whole record is read when the dialog opens and written back on OK.
class CVirtualLEDCfg : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CVirtualLEDCfg(QWidget* parent = nullptr);

    /// Offers what the device can do and shows what the LED does. False, with the reason in the last error, when the
    /// host does not know the LED, its device is not registered, or the device cannot be read.
    bool Init(int category, const std::string& virtualLEDGUID);

private slots:
    void OnBtnOkClick();
    void OnBtnFontColorClick();
    void OnBtnBackgroundColorClick();

private:
    bool InitFromDevice();
    void PickColor(QLineEdit* swatch);
    /// The LED on its device.
    std::int32_t LoginID() const;
    std::uint32_t GetChannel() const;

    std::string m_deviceGUID;  ///< whose login is looked up at each call
    std::int32_t m_ledNo = -1;
    Ortelink::VirtualLEDCfg m_cfg{};
    /// As the device holds it: its text goes back while the operator leaves the text as it was read.
    Ortelink::VirtualLEDCfg m_readCfg{};
    int m_category = 9;
    CDeviceText* m_pText;

    Vistrel::CTextEdit* m_pTextEditVirtualLEDText;
    QComboBox* m_pComboBoxDisplayMode;
    QComboBox* m_pComboBoxMoveMode;
    QComboBox* m_pComboBoxMoveDirection;
    QComboBox* m_pComboBoxMoveSpeed;
    QComboBox* m_pComboBoxFontSize;
    QLabel* m_pLabelMoveDirection;
    QLabel* m_pLabelMoveSpeed;
    QLineEdit* m_pLineEditFontColor;
    QLineEdit* m_pLineEditBackgroundColor;
    QPushButton* m_PushButtonFontColor;
    QPushButton* m_PushButtonBackgroundColor;
};

}  // namespace Vorlane

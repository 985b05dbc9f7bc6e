#pragma once

#include <QCoreApplication>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Vistrel {
class CComboBox;
class CPathComboBox;
}  // namespace Vistrel

namespace Vorlane::Forms {

/// The form of the dialogs that show a device's stored pictures and upload into them. Each dialog hides what it does
/// not use.
struct BackgroundCfgEx {
    Q_DECLARE_TR_FUNCTIONS(BackgroundCfgEx)

public:
    explicit BackgroundCfgEx(QWidget* widget);

    QLabel* m_pLabel_Matrix;
    QLineEdit* m_plineEdit_Name;
    QLabel* m_pLabel_FilePath;
    Vistrel::CPathComboBox* m_pComboBox_FilePath;
    QLabel* m_pLabel_Index;
    Vistrel::CComboBox* m_pComboBox_Index;
    QPushButton* m_pBtn_Upload;
    QPushButton* m_pBtn_Show;
    QPushButton* m_pBtn_Hide;
    QLabel* m_pLabelPic;
};

}  // namespace Vorlane::Forms

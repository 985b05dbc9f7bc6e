#pragma once

#include "Vorlane/ui/Dialogs/SelfHidingPopup.h"

#include <QVector>

#include <map>

class QGridLayout;
class QLabel;
class QPushButton;

namespace Vorlane {

/// The popup of the tool bar from which the operator picks into how many windows a monitor is divided.
class CSelectCutNum : public CSelfHidingPopup {
    Q_OBJECT

public:
    explicit CSelectCutNum(QWidget* parent);

    /// Each button shows only its picture, with its number of windows as its tip.
    void UpdateBtnToolTips();
    /// Shows the buttons of these division modes, side by side from the left, and hides the others.
    void ShowSupportedCutNums(const QVector<int>& divideModes);
    /// The numbers of windows of all buttons, from the smallest.
    QVector<int> GetAllCutNums() const;

signals:
    /// Carries a division mode.
    void SignalClickedBtn(int iSplitType);

private:
    void OnBtnClicked();

    QLabel* m_pStanderdLabel;
    QGridLayout* m_pLayout;
    std::map<int, QPushButton*> m_buttonsByWndNum;
};

}  // namespace Vorlane

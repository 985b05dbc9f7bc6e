/*
 * Declares the form of the PTZ window as a plain set of widget pointers. They are null until
 * SetupUi has run; after that the window's code reaches the widgets directly through these
 * members. The form deletes nothing, as the widgets belong to their Qt parents, so the pointers
 * must not be used once the window is gone.
 */
#pragma once

#include "Vistrel/TableWidget.h"
#include "Vistrel/Widgets.h"

#include <QCoreApplication>
#include <QFrame>

class QLabel;
class QToolButton;

namespace Vorlane {

/// The widgets of the PTZ window: the direction pad, the lens rows, the speed row, the function row and the tabs.
struct CPTZControlClassEx {
    // The struct is not a QObject, so this macro supplies tr() with the struct's name as context.
    // It ends in a private section, which is why public follows it.
    Q_DECLARE_TR_FUNCTIONS(CPTZControlClassEx)

public:
    void SetupUi(QFrame* window);
    void RetranslateUi(QFrame* window);

    QFrame* m_pContentFrame = nullptr;
    // Frame around the nine direction buttons.
    QFrame* frame_12 = nullptr;
    Vistrel::CPushButton* m_pBtnLeftUp = nullptr;
    Vistrel::CPushButton* m_pBtnUp = nullptr;
    Vistrel::CPushButton* m_pBtnRightUp = nullptr;
    Vistrel::CPushButton* m_pBtnLeft = nullptr;
    Vistrel::CPushButton* m_pBtnMiddle = nullptr;
    Vistrel::CPushButton* m_pBtnRight = nullptr;
    Vistrel::CPushButton* m_pBtnLeftDown = nullptr;
    Vistrel::CPushButton* m_pBtnDown = nullptr;
    Vistrel::CPushButton* m_pBtnRightDown = nullptr;

    // Frame around the three lens rows.
    QFrame* frame_13 = nullptr;
    Vistrel::CPushButton* m_pBtnFocusDistanceAdd = nullptr;
    Vistrel::CPushButton* m_pBtnFocusDistanceSub = nullptr;
    Vistrel::CPushButton* m_pBtnFocusPointAdd = nullptr;
    Vistrel::CPushButton* m_pBtnFocusPointSub = nullptr;
    Vistrel::CPushButton* m_pBtnApertureAdd = nullptr;
    Vistrel::CPushButton* m_pBtnApertureSub = nullptr;
    // The three numbered members are the markers in the middle of the lens rows: distance, point
    // and aperture, in the order declared here.
    Vistrel::CPushButton* m_pBtnApertureSub_2 = nullptr;
    Vistrel::CPushButton* m_pBtnApertureSub_4 = nullptr;
    Vistrel::CPushButton* m_pBtnApertureSub_3 = nullptr;

    QFrame* m_pFrameSpeed = nullptr;
    // The two labels hold the minus and plus pictures at the ends of the slider.
    QLabel* label = nullptr;
    Vistrel::CSlider* m_pSliderSpeed = nullptr;
    QLabel* label_2 = nullptr;

    QFrame* frame_2 = nullptr;
    Vistrel::CPushButton* m_pBtnKeyFocus = nullptr;
    Vistrel::CPushButton* m_pBtn3D = nullptr;
    Vistrel::CPushButton* m_pBtnLight = nullptr;
    Vistrel::CPushButton* m_pBtnWiper = nullptr;
    Vistrel::CPushButton* m_pBtnResetPos = nullptr;

    Vistrel::CTabWidget* m_pTabWidget = nullptr;
    QWidget* m_pTabPreset = nullptr;
    // The page titled Pattern.
    QWidget* tab_2 = nullptr;
    QWidget* m_pTabCruise = nullptr;
    QFrame* m_pFramePreset = nullptr;
    QToolButton* m_pBtnPresetRun = nullptr;
    QToolButton* m_pBtnPresetEdit = nullptr;
    QToolButton* m_pBtnPresetRemove = nullptr;
    // A table widget, in spite of its name; the same goes for m_pTreeViewPatrol.
    Vistrel::CTableWidget* m_pTreeViewPreset = nullptr;
    QFrame* m_pFramePattern = nullptr;
    QToolButton* m_pBtnPatternRun = nullptr;
    QToolButton* m_pBtnPatternStop = nullptr;
    QToolButton* m_pBtnPatternStart = nullptr;
    QToolButton* m_pBtnPatternEnd = nullptr;
    QFrame* m_pFramePatrol = nullptr;
    Vistrel::CComboBox* m_pComboPatrol = nullptr;
    QToolButton* m_pBtnPatrolRun = nullptr;
    QToolButton* m_pBtnPatrolStop = nullptr;
    QToolButton* m_pBtnPatrolEdit = nullptr;
    Vistrel::CTableWidget* m_pTreeViewPatrol = nullptr;

private:
    QFrame* SetupPad(QWidget* parent);
    QFrame* SetupLens(QWidget* parent);
    QFrame* SetupSpeed(QWidget* parent);
    QFrame* SetupFunctions(QWidget* parent);
    QWidget* SetupPresetTab();
    QWidget* SetupPatternTab();
    QWidget* SetupPatrolTab();
};

}  // namespace Vorlane

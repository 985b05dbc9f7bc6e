#pragma once

#include "Vistrel/BaseDialog.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace Vorlane {

class CVideoWallMainFrame;

/// The guide's form: the step header and the main window's place above a row of buttons.
struct CGuideDlgClass {
    Q_DECLARE_TR_FUNCTIONS(CGuideDlgClass)

public:
    explicit CGuideDlgClass(QWidget* form);

    QStackedWidget* pSwitchWidget;
    QFrame* m_pStepFrame;
    QLabel* m_pStep1Label;
    QLabel* m_pStep12Label;
    QLabel* m_pStep2Label;
    QLabel* m_pStep23Label;
    QLabel* m_pStep3Label;
    QLabel* m_pStep1Info;
    QLabel* m_pStep2Info;
    QLabel* m_pStep3Info;
    QStackedWidget* pGuideWidget;
    QFrame* m_pCtrlFrame;
    QPushButton* pBackBtn;
    QPushButton* pNextBtn;
    QPushButton* pComplateBtn;
};

/// The first-use guide: three steps of setting up a wall, done in the module's main window, which the guide shows
/// inside itself in its guide mode and gives back when it is destroyed.
class CGuideDlg : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    enum Page { ModifyWallPage, AddDecoderPage, ConfigOutputPage };

    /// The main window is null when the host asks for the guide before it has the page.
    CGuideDlg(QWidget* parent, CVideoWallMainFrame* mainFrame);
    ~CGuideDlg() override;

    void SetCurrentPage(int page);
    int GetCurrentPage() const { return m_iCurrentPage; }

    CVideoWallMainFrame* GetMainFrame() const;
    const CGuideDlgClass& Form() const { return *m_pForm; }

    /// Escape ends the guide as its close button does.
    void reject() override;

private slots:
    void OnGuidClose();
    void OnBackPage();
    void OnNextPage();
    void OnSignalConfigOutput();

private:
    void InitUI();
    void ShowPage(int page);
    void ShowStepMarks(int page);
    void SaveCompletion() const;

    // Guarded, as the module may close its page while the guide is open.
    QPointer<CVideoWallMainFrame> m_pMainFrame;
    int m_iCurrentPage = ModifyWallPage;
    bool m_bCompleted = false;
    std::unique_ptr<CGuideDlgClass> m_pForm;
};

}  // namespace Vorlane

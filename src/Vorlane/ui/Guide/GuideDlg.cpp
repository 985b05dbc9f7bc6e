/*
 * Runs a three-page dialog around one embedded main window, which stays in place while the pages
 * change. CGuideDlgClass builds the widgets, InitUI puts the main window in and switches it to
 * guide mode, and ShowPage sets the tip, buttons and step pictures for a page. The buttons and a
 * signal of the main window move between pages through SetCurrentPage. The destructor takes the
 * main window out again, so that the dialog does not delete it.
 */
#include "Vorlane/ui/Guide/GuideDlg.h"

#include "Fundal/Log.h"
#include "Quintar/ClientConfigManager.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/ui/Guide/GuideTipMgr.h"
#include "Vorlane/ui/VideoWallMainFrame.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>

#include <array>

namespace Vorlane {
namespace {

constexpr char LogTag[] = "[Guide]";
constexpr QSize FormSize{883, 498};
constexpr QSize DialogSize{1000, 732};
constexpr int StepFrameHeight = 52;
constexpr int CtrlFrameHeight = 50;
constexpr QSize StepSpacer{160, 20};
constexpr QSize StepInfoSize{225, 20};
constexpr int MiddleInfoWidth = 306;
constexpr QSize ButtonSize{80, 24};
constexpr QSize ButtonSpacer{618, 21};

// The %1 takes a picture name from StepMarksByPage. A mark is held to 25 by 26 pixels, while the
// line style below leaves the width free to stretch.
constexpr char MarkStyle[] = "background-image:url(:/ZelvoKorr/Guide/Images/Guide/%1.png);min-width:25px;"
                             "max-width:25px;max-height:26px;min-height:26px;";
constexpr char LineStyle[] = "background-image:url(:/ZelvoKorr/Guide/Images/Guide/%1.png);max-height:26px;";

/// The pictures of step 1's mark, the line to step 2, step 2's mark, the line to step 3 and step 3's mark.
using StepMarks = std::array<const char*, 5>;
// Indexed by Page, so the rows must keep the enum's order. Row 1, for AddDecoderPage, has step 1
// and its line complete, step 2 current and the rest plain.
constexpr StepMarks StepMarksByPage[] = {
    {"StepCurrentLeft", "StepBgLine", "StepBgMiddle", "StepBgLine", "StepBgRight"},
    {"StepCompleteLeft", "StepBgLineComplete", "StepCurrentMiddle", "StepBgLine", "StepBgRight"},
    {"StepCompleteLeft", "StepBgLineComplete", "StepCompleteMiddle", "StepBgLineComplete", "StepCurrentRight"},
};

QFrame* NewFrame(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

QLabel* NewLabel(const char* name, QWidget* parent, Qt::Alignment alignment = {})
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

QPushButton* NewButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new Vistrel::CPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(ButtonSize);
    return button;
}

QSpacerItem* FixedSpacer(QSize size)
{
    return new QSpacerItem(size.width(), size.height(), QSizePolicy::Fixed, QSizePolicy::Minimum);
}

}  // namespace

// Each widget is created with a parent and each layout is attached to a widget or an outer layout,
// so Qt deletes them with the form. The struct's pointers own nothing.
CGuideDlgClass::CGuideDlgClass(QWidget* form)
{
    form->setObjectName("CGuideDlgClass");
    form->setWindowTitle(tr("Form"));
    form->resize(FormSize);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins({});

    pSwitchWidget = new QStackedWidget(form);
    pSwitchWidget->setObjectName("pSwitchWidget");
    auto* page_2 = new QWidget(pSwitchWidget);
    page_2->setObjectName("page_2");
    auto* pageGrid = new QGridLayout(page_2);
    pageGrid->setContentsMargins({});

    m_pStepFrame = NewFrame("m_pStepFrame", page_2);
    m_pStepFrame->setFixedHeight(StepFrameHeight);
    auto* stepColumn = new QVBoxLayout(m_pStepFrame);
    stepColumn->setSpacing(2);
    stepColumn->setContentsMargins(0, 6, 0, 0);
    auto* marks = new QHBoxLayout;
    marks->setSpacing(0);
    m_pStep1Label = NewLabel("m_pStep1Label", m_pStepFrame);
    m_pStep12Label = NewLabel("m_pStep12Label", m_pStepFrame);
    m_pStep12Label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pStep2Label = NewLabel("m_pStep2Label", m_pStepFrame, Qt::AlignCenter);
    m_pStep23Label = NewLabel("m_pStep23Label", m_pStepFrame);
    m_pStep23Label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pStep3Label = NewLabel("m_pStep3Label", m_pStepFrame);
    // This spacer and its twin after the marks are fixed in width, so spare width goes to the two
    // expanding lines between the marks.
    marks->addItem(FixedSpacer(StepSpacer));
    for (QLabel* mark : {m_pStep1Label, m_pStep12Label, m_pStep2Label, m_pStep23Label, m_pStep3Label})
        marks->addWidget(mark);
    marks->addItem(FixedSpacer(StepSpacer));
    stepColumn->addLayout(marks);
    auto* names = new QHBoxLayout;
    names->setSpacing(0);
    m_pStep1Info = NewLabel("m_pStep1Info", m_pStepFrame, Qt::AlignCenter);
    m_pStep1Info->setMinimumSize(StepInfoSize);
    m_pStep2Info = NewLabel("m_pStep2Info", m_pStepFrame, Qt::AlignCenter);
    m_pStep2Info->setFixedWidth(MiddleInfoWidth);
    m_pStep2Info->setMinimumHeight(StepInfoSize.height());
    m_pStep3Info = NewLabel("m_pStep3Info", m_pStepFrame, Qt::AlignCenter);
    m_pStep3Info->setMinimumSize(StepInfoSize);
    for (QLabel* name : {m_pStep1Info, m_pStep2Info, m_pStep3Info})
        names->addWidget(name);
    stepColumn->addLayout(names);
    pageGrid->addWidget(m_pStepFrame, 0, 0);

    pGuideWidget = new QStackedWidget(page_2);
    pGuideWidget->setObjectName("pGuideWidget");
    pageGrid->addWidget(pGuideWidget, 1, 0);
    pSwitchWidget->addWidget(page_2);
    pSwitchWidget->setCurrentIndex(0);
    grid->addWidget(pSwitchWidget, 0, 0);

    m_pCtrlFrame = NewFrame("m_pCtrlFrame", form);
    m_pCtrlFrame->setMinimumHeight(CtrlFrameHeight);
    auto* buttons = new QGridLayout(m_pCtrlFrame);
    buttons->addItem(
        new QSpacerItem(ButtonSpacer.width(), ButtonSpacer.height(), QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
        0);
    pBackBtn = NewButton("pBackBtn", tr("Previous"), m_pCtrlFrame);
    pNextBtn = NewButton("pNextBtn", tr("Next"), m_pCtrlFrame);
    pComplateBtn = NewButton("pComplateBtn", tr("Finish"), m_pCtrlFrame);
    pComplateBtn->setFixedSize(ButtonSize);
    buttons->addWidget(pBackBtn, 0, 1);
    buttons->addWidget(pNextBtn, 0, 2);
    buttons->addWidget(pComplateBtn, 0, 3);
    grid->addWidget(m_pCtrlFrame, 1, 0);
}

// The form has to exist before its buttons can be connected, and InitUI places the main window
// before ShowPage asks it for the first tip. Both also work with a null main window; the middle of
// the dialog then stays empty.
CGuideDlg::CGuideDlg(QWidget* parent, CVideoWallMainFrame* mainFrame)
    : Vistrel::CBaseDialog(parent)
    , m_pMainFrame(mainFrame)
{
    SetCloseBtnVisible(true);
    m_pForm = std::make_unique<CGuideDlgClass>(GetSetUpUiWidget());
    layout()->setContentsMargins(0, 0, 1, 0);
    SetTitle(tr("Guide"));
    setFixedSize(DialogSize);

    connect(m_pForm->pBackBtn, &QPushButton::clicked, this, &CGuideDlg::OnBackPage);
    connect(m_pForm->pNextBtn, &QPushButton::clicked, this, &CGuideDlg::OnNextPage);
    m_pForm->pComplateBtn->setText(tr("Complete"));
    connect(m_pForm->pComplateBtn, &QPushButton::clicked, this, &CGuideDlg::OnGuidClose);
    // Closing goes through OnGuidClose once, not also through the base dialog's own connection.
    disconnect(GetCloseBtn(), &QAbstractButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QAbstractButton::clicked, this, &CGuideDlg::OnGuidClose);

    InitUI();
    ShowPage(m_iCurrentPage);
}

// Gives the main window back. The QPointer is null if that window has already been destroyed, and
// then there is nothing to restore. The members are destroyed only after this body, so m_pForm can
// still be used.
CGuideDlg::~CGuideDlg()
{
    if (CGuideTipMgr* tips = CGuideTipMgr::ExistingInstance())
        tips->HideTip();
    if (!m_pMainFrame)
        return;
    m_pMainFrame->LeaveGuideMode();
    // What the guide mode changed is set back to what the operator's rights allow.
    m_pMainFrame->UpdateRights();
    m_pMainFrame->hide();
    // removeWidget takes the main window out of the stack but leaves the stack as its parent.
    // Without the setParent(nullptr) that follows, Qt would delete it together with the dialog's
    // children.
    m_pForm->pGuideWidget->removeWidget(m_pMainFrame);
    m_pMainFrame->setParent(nullptr);
}

CVideoWallMainFrame* CGuideDlg::GetMainFrame() const
{
    return m_pMainFrame;
}

void CGuideDlg::InitUI()
{
    m_pForm->pBackBtn->setText(tr("Previous"));
    m_pForm->m_pStep1Info->setText(tr("Modify Video Wall"));
    m_pForm->m_pStep2Info->setText(tr("Add Decoder Resources"));
    m_pForm->m_pStep3Info->setText(tr("Config Decoder Output"));

    LOG_TAGGED(Info, LogTag, "[m_pVideoWallFrame Loading.]");
    if (m_pMainFrame) {
        LOG_TAGGED(Info, LogTag, "[m_pVideoWallFrame Load Success.]");
        m_pForm->pGuideWidget->insertWidget(0, m_pMainFrame);
    } else {
        LOG_TAGGED(Info, LogTag, "[m_pVideoWallFrame Load Fail.]");
    }
    LOG_TAGGED(Info, LogTag, "[Vorlane Load Success.]");
    if (!m_pMainFrame)
        return;
    m_pMainFrame->EnterGuideMode();
    // The main window can move the guide on by itself: its signal takes the same path as the Next
    // button.
    connect(m_pMainFrame, &CVideoWallMainFrame::SignalGuideNextStep, this, &CGuideDlg::OnNextPage);
    connect(m_pMainFrame, &CVideoWallMainFrame::SignalConfigOutput, this, &CGuideDlg::OnSignalConfigOutput);
}

void CGuideDlg::SetCurrentPage(int page)
{
    m_iCurrentPage = page;
    ShowPage(page);
}

// Shows a page without changing m_iCurrentPage, which SetCurrentPage stores beforehand. The old
// tip is hidden first, because hiding it last would also take away a new tip put up in the shared
// bubble.
void CGuideDlg::ShowPage(int page)
{
    CGuideTipMgr::Instance()->HideTip();
    const CGuideDlgClass& ui = *m_pForm;
    switch (page) {
    case ModifyWallPage:
        if (m_pMainFrame)
            m_pMainFrame->ShowGuideTipVideoWall();
        ui.pBackBtn->hide();
        ui.pNextBtn->show();
        ui.pNextBtn->setText(tr("Next"));
        break;
    case AddDecoderPage:
        if (m_pMainFrame)
            m_pMainFrame->ShowGuideTipAddDecoder();
        ui.pBackBtn->show();
        ui.pNextBtn->show();
        ui.pNextBtn->setText(tr("Next"));
        break;
    case ConfigOutputPage:
        if (m_pMainFrame)
            m_pMainFrame->ShowGuideTipConfigOutput();
        ui.pBackBtn->show();
        ui.pNextBtn->hide();
        // Reaching this page is what counts as completion, whichever way the guide then ends.
        // Nothing resets the flag, so going back and closing on an earlier page still saves the
        // record.
        m_bCompleted = true;
        break;
    default:
        break;
    }
    ShowStepMarks(page);
    ui.pGuideWidget->setCurrentIndex(0);
}

void CGuideDlg::ShowStepMarks(int page)
{
    // Guards the table lookup below, which has rows for 0 to 2 only. A page of -1 or 3 leaves the
    // pictures as they were.
    if (page < ModifyWallPage || page > ConfigOutputPage)
        return;
    const StepMarks& marks = StepMarksByPage[page];
    const CGuideDlgClass& ui = *m_pForm;
    ui.m_pStep1Label->setStyleSheet(QString(MarkStyle).arg(marks[0]));
    ui.m_pStep12Label->setStyleSheet(QString(LineStyle).arg(marks[1]));
    ui.m_pStep2Label->setStyleSheet(QString(MarkStyle).arg(marks[2]));
    ui.m_pStep23Label->setStyleSheet(QString(LineStyle).arg(marks[3]));
    ui.m_pStep3Label->setStyleSheet(QString(MarkStyle).arg(marks[4]));
}

void CGuideDlg::OnBackPage()
{
    SetCurrentPage(m_iCurrentPage - 1);
}

// Pages 0 and 1 step forward. On page 2 the Next button is hidden, but the main window's signal
// can still arrive here; it then ends the guide with an accepted result.
void CGuideDlg::OnNextPage()
{
    if (m_iCurrentPage != ConfigOutputPage) {
        SetCurrentPage(m_iCurrentPage + 1);
        return;
    }
    CGuideTipMgr::Instance()->HideTip();
    SaveCompletion();
    accept();
}

// The Complete button, the close button and reject() all end here, with a rejected result. The
// base class's reject is named outright because a plain reject() would reach the override below,
// which calls this method again without end.
void CGuideDlg::OnGuidClose()
{
    CGuideTipMgr::Instance()->HideTip();
    SaveCompletion();
    Vistrel::CBaseDialog::reject();
}

void CGuideDlg::reject()
{
    OnGuidClose();
}

void CGuideDlg::OnSignalConfigOutput()
{
    if (m_iCurrentPage == ConfigOutputPage)
        CGuideTipMgr::Instance()->HideTip();
}

// Has to run before the dialog is accepted or rejected, as both callers do. Until the last page
// has been shown it writes nothing.
void CGuideDlg::SaveCompletion() const
{
    // The host reads this record to stop offering the guide; a failure to write it is the host's to handle.
    if (m_bCompleted)
        Quintar::CClientConfigManager::Instance()->SaveConfigXml(
            Quintar::CClientConfigManager::ConfigKey::VideoWallGuideCompleted, "true");
}

}  // namespace Vorlane

#include "moc_GuideDlg.cpp"

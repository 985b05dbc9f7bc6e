#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Quintar/PublicClientController.h"
#include "Vistrel/TimeSlider.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/DisplayDevDataMgr/TVWallAlarmListener.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/Dialogs/CycleConfigWidget.h"
#include "Vorlane/ui/Guide/GuideTipMgr.h"
#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/Preview/PreviewDlg.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallCapture.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStackedWidget>

namespace Vorlane {

namespace {

const QString TvwallSenceImages = ":/ZelvoKorr/TvwallSence/Images/TvwallSence/";
const QString ToolbarImages = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/";
constexpr const char* ShrinkHideStyle =
    "border-image: url(:/ZelvoKorr/Split/Images/Public/Control/Split/SepHide.png); border:none;";
constexpr const char* ShrinkShowStyle =
    "border-image: url(:/ZelvoKorr/Split/Images/Public/Control/Split/SepShow.png); border:none;";
constexpr QSize ToolButtonSize{32, 33};
constexpr QSize NarrowButtonSize{16, 32};
constexpr QSize ModeIconSize{28, 23};
// The head frames show the mode by their colour.
constexpr const char* OperateHeadColour = "rgb(188, 188, 188)";
constexpr const char* ConfigHeadColour = "rgb(224, 199, 155)";

/// Only the frame itself takes the colour; the tabs and buttons in it keep their own look.
void SetHeadColour(QFrame* frame, const char* colour)
{
    frame->setStyleSheet(QString("#%1 { background-color: %2; border: none; }").arg(frame->objectName(), colour));
}

// The measures of the page's form.
constexpr QSize FormSize{1005, 794};
constexpr int LeftFrameWidth = 210;
constexpr QSize CapSize{8, 39};
constexpr int HeadHeight = 30;
constexpr int TabHeight = 25;
constexpr int TabMaxWidth = 600;
constexpr QSize AddWallSize{32, 25};
constexpr QSize AddWallIconSize{32, 32};
constexpr QSize ModeButtonSize{180, 25};
constexpr int RowHeight = 52;
constexpr int MidFrameSpacing = 6;
constexpr int CycleGap = 30;
constexpr int ModeGap = 5;
constexpr int TabFrameTopMargin = 5;
constexpr QRect PreviewGeometry{620, 340, 351, 241};
constexpr QRect ShowHideGeometry{600, 420, 12, 60};
constexpr QSize CloseAllIconSize{32, 32};

/// The style's default spacing, which the tool bar row keeps between its buttons.
constexpr int StyleSpacing = -1;

/// The module's one alarm listener. It belongs to the page that made it, and goes with that page.
QPointer<CTVWallAlarmListener> g_alarmListener;

QHBoxLayout* MakeRow(QWidget* parent, int spacing = 0)
{
    auto* row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        row->setSpacing(spacing);
    return row;
}

QGridLayout* MakeGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

template <class Widget = QFrame>
Widget* Make(QWidget* parent, const char* name)
{
    auto* made = new Widget(parent);
    made->setObjectName(name);
    return made;
}

/// A tool bar button with its picture; 32 x 33 unless the form says otherwise.
QPushButton* MakeToolButton(QWidget* parent, const char* name, const QString& icon, QSize size = ToolButtonSize,
                            QSize iconSize = ToolButtonSize)
{
    auto* button = Make<QPushButton>(parent, name);
    button->setFixedSize(size);
    button->setIcon(QIcon(Vistrel::ResourcePath(icon)));
    button->setIconSize(iconSize);
    return button;
}

}  // namespace

void DlgVideoWallMainFrame::SetupUi(QFrame* page)
{
    page->setObjectName("DlgVideoWallMainFrame");
    page->setWindowTitle(tr("Frame"));
    page->resize(FormSize);
    page->setFrameShape(QFrame::NoFrame);
    auto* mainGrid = MakeGrid(page);
    SetupLeft(page);
    mainGrid->addWidget(m_pFrameLeft, 0, 0);
    mainGrid->addWidget(m_pWidgetCap, 0, 1);

    m_pFrameRight = Make(page, "m_pFrameRight");
    auto* rightGrid = MakeGrid(m_pFrameRight);
    mainGrid->addWidget(m_pFrameRight, 0, 2);
    rightGrid->addWidget(SetupHead(), 0, 0);
    SetupScene();
    rightGrid->addWidget(m_pFrameScene, 1, 0);
    rightGrid->addWidget(m_pTimeSliderBar, 2, 0);
    rightGrid->addWidget(SetupToolBar(), 3, 0);
}

/// The panels of both modes, and the cap with the button that folds them away.
void DlgVideoWallMainFrame::SetupLeft(QFrame* page)
{
    m_pFrameLeft = Make(page, "m_pFrameLeft");
    m_pFrameLeft->setFixedWidth(LeftFrameWidth);
    auto* leftGrid = MakeGrid(m_pFrameLeft);
    stackedWidget = Make<QStackedWidget>(m_pFrameLeft, "stackedWidget");
    m_pPage_Config = Make<QWidget>(stackedWidget, "m_pPage_Config");
    m_pPage_Operator = Make<QWidget>(stackedWidget, "m_pPage_Operator");
    stackedWidget->addWidget(m_pPage_Config);
    stackedWidget->addWidget(m_pPage_Operator);
    stackedWidget->setCurrentIndex(0);
    leftGrid->addWidget(stackedWidget, 0, 0);

    m_pWidgetCap = Make<QWidget>(page, "m_pWidgetCap");
    m_pWidgetCap->setFixedWidth(CapSize.width());
    m_pWidgetCap->setMinimumHeight(CapSize.height());
    auto* capColumn = new QVBoxLayout(m_pWidgetCap);
    capColumn->setContentsMargins(0, 0, 0, 0);
    capColumn->setSpacing(0);
    m_pBtn_Shrink = Make<QPushButton>(m_pWidgetCap, "m_pBtn_Shrink");
    m_pBtn_Shrink->setFixedSize(CapSize);
    capColumn->addWidget(m_pBtn_Shrink);
    capColumn->addStretch(1);
}

/// The wall tabs on the left, the mode switch on the right.
QFrame* DlgVideoWallMainFrame::SetupHead()
{
    m_pFrameRightHead = Make(m_pFrameRight, "m_pFrameRightHead");
    m_pFrameRightHead->setMaximumHeight(HeadHeight);
    auto* head = MakeRow(m_pFrameRightHead);
    m_pFrameVideoWallTab = Make(m_pFrameRightHead, "m_pFrameVideoWallTab");
    auto* tabRow = MakeRow(m_pFrameVideoWallTab);
    tabRow->setContentsMargins(0, TabFrameTopMargin, 0, 0);
    m_pTabWidget_VideoWall = Make<CVideoWallTabWidget>(m_pFrameVideoWallTab, "m_pTabWidget_VideoWall");
    m_pTabWidget_VideoWall->setFixedHeight(TabHeight);
    m_pTabWidget_VideoWall->setMaximumWidth(TabMaxWidth);
    m_pBtnAddWall = Make<QPushButton>(m_pFrameVideoWallTab, "m_pBtnAddWall");
    m_pBtnAddWall->setMaximumSize(AddWallSize);
    m_pBtnAddWall->setStyleSheet("border:none ;");
    m_pBtnAddWall->setIcon(QIcon(Vistrel::ResourcePath(TvwallSenceImages + "AddTab.png")));
    m_pBtnAddWall->setIconSize(AddWallIconSize);
    tabRow->addWidget(m_pTabWidget_VideoWall);
    tabRow->addWidget(m_pBtnAddWall);
    head->addWidget(m_pFrameVideoWallTab);
    head->addStretch(1);
    m_pFrameHeadMid = Make(m_pFrameRightHead, "m_pFrameHeadMid");
    m_pFrameHeadMid->setFrameShape(QFrame::StyledPanel);
    auto* modeRow = MakeRow(m_pFrameHeadMid);
    m_pBtn_VideoWallModeSwitch = Make<Vistrel::CToolPushButton>(m_pFrameHeadMid, "m_pBtn_VideoWallModeSwitch");
    m_pBtn_VideoWallModeSwitch->setMinimumSize(ModeButtonSize);
    m_pBtn_VideoWallModeSwitch->setIcon(QIcon(Vistrel::ResourcePath(TvwallSenceImages + "Config.png")));
    m_pBtn_VideoWallModeSwitch->setIconSize(ModeIconSize);
    m_pBtn_VideoWallModeSwitch->setText(tr("Enter TVWall Config"));
    modeRow->addWidget(m_pBtn_VideoWallModeSwitch);
    modeRow->addSpacerItem(new QSpacerItem(ModeGap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    head->addWidget(m_pFrameHeadMid);

    return m_pFrameRightHead;
}

/// The wall pages go into the scene frame; the preview floats over it. The time slider lies below.
void DlgVideoWallMainFrame::SetupScene()
{
    m_pFrameScene = Make(m_pFrameRight, "m_pFrameScene");
    m_pVideoDisplay = Make<CPreviewDlg>(m_pFrameScene, "m_pVideoDisplay");
    m_pVideoDisplay->setGeometry(PreviewGeometry);
    m_pBtn_ShowHide = Make<QPushButton>(m_pFrameScene, "m_pBtn_ShowHide");
    m_pBtn_ShowHide->setGeometry(ShowHideGeometry);

    m_pTimeSliderBar = Make<Vistrel::CMultiTimeSlider>(m_pFrameRight, "m_pTimeSliderBar");
    m_pTimeSliderBar->setFixedHeight(RowHeight);
}

QFrame* DlgVideoWallMainFrame::SetupToolBar()
{
    m_pControlTool_Bar = Make(m_pFrameRight, "m_pControlTool_Bar");
    m_pControlTool_Bar->setFixedHeight(RowHeight);
    auto* toolRow = MakeRow(m_pControlTool_Bar, StyleSpacing);

    m_pLeftFrame = Make(m_pControlTool_Bar, "m_pLeftFrame");
    auto* left = MakeRow(m_pLeftFrame, StyleSpacing);
    m_pBtnBaseMap = MakeToolButton(m_pLeftFrame, "m_pBtnBaseMap", TvwallSenceImages + "image.png");
    m_pBtnCutMore = MakeToolButton(m_pLeftFrame, "m_pBtnCutMore", TvwallSenceImages + "MoreScreen.png");
    m_pBtn_SaveLayout = MakeToolButton(m_pLeftFrame, "m_pBtn_SaveLayout", ToolbarImages + "SaveView.png");
    m_pBtnSaveLayoutAsCtrl = MakeToolButton(m_pLeftFrame, "m_pBtnSaveLayoutAsCtrl", ToolbarImages + "CycleCtrl.png",
                                            NarrowButtonSize, NarrowButtonSize);
    for (QPushButton* button : {m_pBtnBaseMap, m_pBtnCutMore, m_pBtn_SaveLayout, m_pBtnSaveLayoutAsCtrl})
        left->addWidget(button);
    left->addStretch(1);

    m_pMidFrame = Make(m_pControlTool_Bar, "m_pMidFrame");
    auto* mid = MakeRow(m_pMidFrame, MidFrameSpacing);
    frame_2 = Make(m_pMidFrame, "frame_2");
    auto* playStop = MakeRow(frame_2, StyleSpacing);
    m_pBtn_Play = MakeToolButton(frame_2, "m_pBtn_Play", ToolbarImages + "PlayBig.png");
    m_pBtn_Stop = MakeToolButton(frame_2, "m_pBtn_Stop", ToolbarImages + "StopBig.png");
    playStop->addWidget(m_pBtn_Play);
    playStop->addWidget(m_pBtn_Stop);
    mid->addWidget(frame_2);
    m_pBtnCloseRoam = MakeToolButton(m_pMidFrame, "m_pBtnCloseRoam", TvwallSenceImages + "CloseAll.png", ToolButtonSize,
                                     CloseAllIconSize);
    m_pBtnRefresh = MakeToolButton(m_pMidFrame, "m_pBtnRefresh", TvwallSenceImages + "refresh.png");
    m_pBtnScreenCtrl = MakeToolButton(m_pMidFrame, "m_pBtnScreenCtrl", TvwallSenceImages + "ScreenCtrl.png");
    for (QPushButton* button : {m_pBtnCloseRoam, m_pBtnRefresh, m_pBtnScreenCtrl})
        mid->addWidget(button);
    mid->addSpacerItem(new QSpacerItem(CycleGap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pBtn_Circle = MakeToolButton(m_pMidFrame, "m_pBtn_Circle", ToolbarImages + "Cycle.png");
    m_pBtnCyclePreviewCtrl = MakeToolButton(m_pMidFrame, "m_pBtnCyclePreviewCtrl", ToolbarImages + "CycleCtrl.png",
                                            NarrowButtonSize, NarrowButtonSize);
    mid->addWidget(m_pBtn_Circle);
    mid->addWidget(m_pBtnCyclePreviewCtrl);

    m_pRightFrame = Make(m_pControlTool_Bar, "m_pRightFrame");
    auto* right = MakeRow(m_pRightFrame);
    right->addStretch(1);

    toolRow->addWidget(m_pLeftFrame);
    toolRow->addWidget(m_pMidFrame);
    toolRow->addWidget(m_pRightFrame);
    return m_pControlTool_Bar;
}

CVideoWallMainFrame::CVideoWallMainFrame(QWidget* parent)
    : QFrame(parent)
{
    // The style sheet comes before the widgets, which take it as they are made: set afterwards, it would polish every
    // monitor of every wall once more.
    setStyleSheet(Vistrel::CFile::ReadAll(":/ZelvoKorr/Qss/Qss/Vorlane/Vorlane.qss"));
    m_form.SetupUi(this);
    qRegisterMetaType<VideoMonitorID>("VideoMonitorID");
    qRegisterMetaType<DevCategoryAndID>("DevCategoryAndID");

    m_pCfgTree = new CVideoWallCfgTree(m_form.stackedWidget);
    m_pOpeTree = new CVideoWallOpeTree(m_form.stackedWidget);
    m_form.stackedWidget->addWidget(m_pCfgTree);
    m_form.stackedWidget->addWidget(m_pOpeTree);
    m_form.stackedWidget->setCurrentWidget(m_pOpeTree);

    m_pCycleConfig = new CCycleConfigWidget(m_form.m_pBtnCyclePreviewCtrl);

    m_form.m_pTimeSliderBar->SetTimeSliderCount(1);
    m_form.m_pTimeSliderBar->SetShowSimplifyMode();
    m_pOpeTree->SetTimeSlider(m_form.m_pTimeSliderBar);

    m_pPreview = std::make_unique<CVideoWallPreview>(this);
    m_pPreview->Init(m_form.m_pVideoDisplay, m_form.m_pBtn_ShowHide, m_pOpeTree->GetGroupModel(),
                     m_pOpeTree->GetSignalInputModel());

    m_pToolBar = std::make_unique<CVWMainToolBar>(this);
    m_pToolBar->InitToolBar(m_form.m_pBtnBaseMap, m_form.m_pBtnCutMore, m_form.m_pBtn_SaveLayout,
                            m_form.m_pBtnSaveLayoutAsCtrl, m_form.m_pBtn_Play, m_form.m_pBtn_Stop,
                            m_form.m_pBtnCloseRoam, m_form.m_pBtnRefresh, m_form.m_pBtnScreenCtrl);

    m_pCapture = std::make_unique<CVideoWallCapture>(this);

    m_pWallTab = std::make_unique<CVideoWallTab>(this, m_form.m_pFrameScene);
    m_pWallTab->InitTabWidget(m_form.m_pTabWidget_VideoWall, m_form.m_pBtnAddWall);

    MakeConnections();
    m_form.m_pFrameScene->installEventFilter(this);
    m_pWallTab->InitWallTabs();
    // The canvases and the tool bar start without a mode; they take the page's before the logins fill them.
    ApplyModeToControllers();
    ReplayDeviceLogins();

    m_form.m_pBtn_Circle->setEnabled(false);
    m_form.m_pBtn_Circle->setToolTip(tr("Start Cycling"));
    m_form.m_pTimeSliderBar->hide();
    UpdateRights();
}

void CVideoWallMainFrame::MakeConnections()
{
    const DlgVideoWallMainFrame& ui = m_form;
    auto* center = CVideoWallCenter::Instance();
    auto* devices = CDisplayDevDataMgr::Instance();
    auto* cycle = ui.m_pBtn_Circle;

    connect(ui.m_pBtn_Shrink, &QPushButton::clicked, this, &CVideoWallMainFrame::OnShrinkLeftFrame);
    ui.m_pBtn_Shrink->setStyleSheet(ShrinkHideStyle);
    connect(m_pOpeTree, &CVideoWallOpeTree::SignalSwitchScence, this, &CVideoWallMainFrame::OnSwitchScence);
    connect(m_pOpeTree, &CVideoWallOpeTree::SignalModifyScence, this, &CVideoWallMainFrame::OnModifyScence);
    connect(m_pOpeTree, &CVideoWallOpeTree::SignalInitScence, this, &CVideoWallMainFrame::OnInitScence);
    connect(m_pCfgTree, &CVideoWallCfgTree::SignalScreenControllerResolutinChanged, this,
            &CVideoWallMainFrame::OnScreenControllerResolutionChanged);
    connect(cycle, &QPushButton::clicked, this, &CVideoWallMainFrame::OnCirclePlay);
    connect(ui.m_pBtnCyclePreviewCtrl, &QPushButton::clicked, this, &CVideoWallMainFrame::OnCirclePlayCfg);
    connect(m_pOpeTree, &CVideoWallOpeTree::SignalGroupItemCycle, this, &CVideoWallMainFrame::OnGroupItemCycle);
    connect(m_pOpeTree, &CVideoWallOpeTree::SignalStreamItemDBClicked, this,
            &CVideoWallMainFrame::OnStreamItemDBClicked);
    connect(m_pOpeTree, &CVideoWallOpeTree::SignalSignalItemDBClicked, this,
            &CVideoWallMainFrame::OnSignalItemDBClicked);
    connect(ui.m_pBtn_VideoWallModeSwitch, &QPushButton::clicked, this, &CVideoWallMainFrame::OnVWModeSwitchClicked);

    CTVWallAlarmListener* alarms = GetAlarmListener(this);
    connect(alarms, &CTVWallAlarmListener::SignalUpdateAlarmState, this,
            qOverload<zelvokorr::ID, zelvokorr::Alarm::AlarmType, bool, bool>(&CVideoWallMainFrame::OnAlarmVideoShow));
    connect(alarms, &CTVWallAlarmListener::SignalUpdateScreenControllerAlarmState, this,
            &CVideoWallMainFrame::OnScreenControllerAlarm);
    connect(devices, &CDisplayDevDataMgr::SignalDeviceLogin, this, &CVideoWallMainFrame::OnDeviceLogin);
    connect(devices, &CDisplayDevDataMgr::SignalDeviceAdded, this, &CVideoWallMainFrame::OnDeviceAdded);
    connect(devices, &CDisplayDevDataMgr::SignalDeviceRemoved, this, &CVideoWallMainFrame::OnDeviceRemoved);
    connect(devices, &CDisplayDevDataMgr::SignalUpdateAbstractRuzoDeviceStateIn, this,
            &CVideoWallMainFrame::OnUpdateAbstractRuzoDeviceState);
    connect(center, &CVideoWallCenter::SignalUpdateCurMonitorMainFrameState, this,
            &CVideoWallMainFrame::OnUpdateCurMonitorMainFrameState);
    connect(center, &CVideoWallCenter::SignalUpdateMonitorMainFrameState, this,
            &CVideoWallMainFrame::OnUpdateMonitorMainFrameState);
    connect(center, &CVideoWallCenter::SignalScreenControllerResolutinChanged, this,
            &CVideoWallMainFrame::OnScreenControllerResolutionChanged);
    connect(center, &CVideoWallCenter::SignalPlayBackOSDTime, this, &CVideoWallMainFrame::OnSignalPlayBackOSDTime);
    connect(m_pCfgTree, &CVideoWallCfgTree::FinishAddDevice, this, &CVideoWallMainFrame::SignalGuideNextStep);
    connect(m_pWallTab.get(), &CVideoWallTab::SignalGuideNextStep, this, &CVideoWallMainFrame::SignalGuideNextStep);
    connect(m_pWallTab.get(), &CVideoWallTab::SignalConfigOutput, this, &CVideoWallMainFrame::SignalConfigOutput);
    connect(m_pWallTab.get(), &CVideoWallTab::SignalScreenControllerSwitch, this,
            &CVideoWallMainFrame::OnUpdateScreenControllerSwitch);
    connect(m_pWallTab.get(), &CVideoWallTab::SignalScreenControllerWallMod, this,
            &CVideoWallMainFrame::OnSignalScreenControllerWallMod);
    connect(m_pOpeTree, &CVideoWallOpeTree::SignalFileSearch, this, &CVideoWallMainFrame::OnFileSearch);
    connect(ui.m_pTimeSliderBar, &Vistrel::CTimeSlider::SignalMouseClick, this,
            &CVideoWallMainFrame::OnTimSliderClicked);
    connect(m_pOpeTree->GetGroupModel(), &CTVWallGroupModel::SignalCameraRemoved, this,
            &CVideoWallMainFrame::OnGroupRowsAboutToBeRemoved);
    connect(m_pCycleConfig, &CCycleConfigWidget::SignalHide, this, &CVideoWallMainFrame::SetCycleTime);
    connect(Quintar::CPublicClientController::Instance(), &Quintar::CPublicClientController::SignalJoystickKeyboardCtrl,
            this, &CVideoWallMainFrame::OnJoystickKeyboardCtrl);
}

CTVWallAlarmListener* CVideoWallMainFrame::GetAlarmListener(QObject* parent)
{
    if (!g_alarmListener)
        g_alarmListener = new CTVWallAlarmListener(parent);
    return g_alarmListener;
}

// What tears down the pages may still signal, and a page half torn down must not be refreshed, so the signals are cut
// first. The controllers then go before the pages and the form that they point into, the wall tabs first.
CVideoWallMainFrame::~CVideoWallMainFrame()
{
    const QObject* senders[] = {CVideoWallCenter::ExistingInstance(),
                                CDisplayDevDataMgr::ExistingInstance(),
                                Quintar::CPublicClientController::ExistingInstance(),
                                g_alarmListener.data(),
                                m_pWallTab.get(),
                                m_pCfgTree,
                                m_pOpeTree,
                                m_pOpeTree ? m_pOpeTree->GetGroupModel() : nullptr,
                                m_pCycleConfig};
    for (const QObject* sender : senders) {
        if (sender)
            disconnect(sender, nullptr, this, nullptr);
    }
    m_pWallTab.reset();
    m_pToolBar.reset();
    m_pCapture.reset();
    m_pPreview.reset();
}

QString CVideoWallMainFrame::GetName() const
{
    return "Vorlane";
}

QString CVideoWallMainFrame::GetTitle() const
{
    return tr("TV Wall");
}

QString CVideoWallMainFrame::GetDescription() const
{
    return tr("Configure and operate TV wall.");
}

QPixmap CVideoWallMainFrame::GetControlPanelIcon() const
{
    return {":/ZelvoKorr/ControlPanel/Images/ControlPanel/TVWallView.png"};
}

QString CVideoWallMainFrame::GetControlPanelName() const
{
    return tr("TV Wall");
}

QPixmap CVideoWallMainFrame::GetNavigateIcon() const
{
    return {":/ZelvoKorr/Navigate/Images/Public/Component/Navigate/TVWallView.png"};
}

QString CVideoWallMainFrame::GetNavigateName() const
{
    return tr("TV Wall");
}

QPixmap CVideoWallMainFrame::GetMenuIcon() const
{
    return {":/ZelvoKorr/Menu/Images/System/Menu/TVWallView.png"};
}

QWidget* CVideoWallMainFrame::GetWidget()
{
    return this;
}

void CVideoWallMainFrame::OnVWModeSwitchClicked()
{
    const DlgVideoWallMainFrame& ui = m_form;
    if (m_iMode == ConfigMode) {
        ui.stackedWidget->setCurrentWidget(m_pOpeTree);
        m_iMode = OperateMode;
        ui.m_pBtn_VideoWallModeSwitch->setText(tr("Enter TVWall Config"));
        ui.m_pBtn_VideoWallModeSwitch->setIcon(QIcon(Vistrel::ResourcePath(TvwallSenceImages + "Config.png")));
        m_pPreview->UpdateVideoWndVisible(m_pPreview->IsVideoWndShown(), false);
        SetHeadColour(ui.m_pFrameRightHead, OperateHeadColour);
        SetHeadColour(ui.m_pFrameHeadMid, OperateHeadColour);
        // The windows are operated first: a window that played back before shows its player again, and the panels
        // and the time slider follow what the selected window shows.
        ApplyModeToControllers();
        CVideoWallCenter::Instance()->RefreshCurrentWindowState();
        UpdatePanelsByCurWnd(true);
        UpdateOperateControlsByCurWnd();
    } else {
        ui.stackedWidget->setCurrentWidget(m_pCfgTree);
        m_iMode = ConfigMode;
        ui.m_pTimeSliderBar->hide();
        ui.m_pControlTool_Bar->show();
        ui.m_pBtn_VideoWallModeSwitch->setText(tr("Return to TVWall Operate"));
        ui.m_pBtn_VideoWallModeSwitch->setIcon(QIcon(Vistrel::ResourcePath(TvwallSenceImages + "Back.png")));
        m_pPreview->UpdateVideoWndVisible(false, true);
        // Nothing steers a camera from the configuration: a motion still held would go on unseen.
        m_pOpeTree->GetPTZWnd()->StopHeldMotions();
        SetHeadColour(ui.m_pFrameRightHead, ConfigHeadColour);
        SetHeadColour(ui.m_pFrameHeadMid, ConfigHeadColour);
        m_pCfgTree->ShowAddDeviceBtn();
        ApplyModeToControllers();
    }
    ui.m_pBtn_VideoWallModeSwitch->setIconSize(ModeIconSize);
}

void CVideoWallMainFrame::ApplyModeToControllers()
{
    const bool bOperate = IsOperateMode();
    m_pToolBar->SetOperateMode(bOperate, m_bSceneDevice, m_bWallWndDevice, false);
    m_pWallTab->SetOperateMode(bOperate);
    m_form.m_pBtn_Circle->setVisible(bOperate);
    m_form.m_pBtnCyclePreviewCtrl->setVisible(bOperate);
}

void CVideoWallMainFrame::UpdateRights()
{
    const auto* host = Quintar::CPublicClientController::Instance();
    const bool bConfigure = host->CheckOtherOperRight(Quintar::Right::ConfigureWall, this);
    const bool bOperate = host->CheckOtherOperRight(Quintar::Right::OperateWall, this);
    QPushButton* modeSwitch = m_form.m_pBtn_VideoWallModeSwitch;

    setEnabled(true);
    if (bConfigure && bOperate) {
        modeSwitch->setEnabled(true);
    } else if (bConfigure) {
        if (m_iMode == OperateMode)
            OnVWModeSwitchClicked();
        modeSwitch->setEnabled(false);
    } else {
        if (m_iMode == ConfigMode)
            OnVWModeSwitchClicked();
        if (bOperate)
            modeSwitch->setEnabled(false);
        else
            setEnabled(false);
    }
    if (m_pOpeTree)
        m_pOpeTree->UpdateRights();
    if (m_pCfgTree)
        m_pCfgTree->UpdateRights();
    m_pPreview->OnUpdateVideoDisplay();
}

void CVideoWallMainFrame::UpdateSceneButtons()
{
    const bool bOperate = IsOperateMode();
    m_form.m_pBtn_SaveLayout->setVisible(bOperate && m_bSceneDevice);
    m_form.m_pBtnSaveLayoutAsCtrl->setVisible(bOperate && m_bSceneDevice);
    m_form.m_pBtnCloseRoam->setVisible(bOperate && m_bWallWndDevice);
    m_pOpeTree->ShowSceneSection(m_bSceneDevice);
    // The walls' shared state forgets the scene too, or lock rows would still be written under it.
    if (!m_bSceneDevice) {
        m_pToolBar->m_iCurSceneNo = CVWMainToolBar::NoScene;
        CVideoWallState::Instance()->SetCurSceneNo(CVideoWallState::NoScene);
    }
}

bool CVideoWallMainFrame::OnClose()
{
    m_pPreview->StopPreview();
    StopAllPlaybackOnWall();
    CVideoMonitorDataMgr::Instance()->Clear();
    return CVideoMonitorMgr::Instance()->RemoveAll();
}

void CVideoWallMainFrame::OnShrinkLeftFrame()
{
    const bool bShown = m_form.m_pFrameLeft->isVisible();
    m_form.m_pFrameLeft->setVisible(!bShown);
    m_form.m_pBtn_Shrink->setStyleSheet(bShown ? ShrinkShowStyle : ShrinkHideStyle);
}

bool CVideoWallMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.m_pFrameScene && event->type() == QEvent::Resize)
        PlacePreview(static_cast<QResizeEvent*>(event)->size());
    return QFrame::eventFilter(watched, event);
}

void CVideoWallMainFrame::PlacePreview(const QSize& sceneSize)
{
    constexpr int ButtonRightGap = 5;
    QWidget* panel = m_form.m_pVideoDisplay;
    QWidget* button = m_form.m_pBtn_ShowHide;
    panel->move(sceneSize.width() - panel->width() - 1, sceneSize.height() - panel->height() - 1);
    const int y = panel->y() + (panel->height() - button->height()) / 2;
    const int x = m_pPreview->IsVideoWndShown() ? panel->x() - button->width()
                                                : sceneSize.width() - button->width() - ButtonRightGap;
    button->move(x, y);
}

void CVideoWallMainFrame::RaisePreviewWnd()
{
    m_form.m_pBtn_ShowHide->raise();
    m_form.m_pVideoDisplay->raise();
}

// The guide's hooks change the mode only where the operator holds the right to the mode they lead into.
void CVideoWallMainFrame::EnterGuideMode()
{
    const bool bMayConfigure =
        Quintar::CPublicClientController::Instance()->CheckOtherOperRight(Quintar::Right::ConfigureWall, this);
    if (m_iMode == OperateMode && bMayConfigure)
        OnVWModeSwitchClicked();
    m_form.m_pBtn_VideoWallModeSwitch->hide();
}

void CVideoWallMainFrame::LeaveGuideMode()
{
    const bool bMayOperate =
        Quintar::CPublicClientController::Instance()->CheckOtherOperRight(Quintar::Right::OperateWall, this);
    if (m_iMode == ConfigMode && bMayOperate)
        OnVWModeSwitchClicked();
    m_form.m_pBtn_VideoWallModeSwitch->show();
}

void CVideoWallMainFrame::ShowGuideTipAddDecoder()
{
    CGuideTipMgr::Instance()->ShowTip(this, GetGuideTipPos(m_pCfgTree->Form().m_pBtnAddDev),
                                      tr("Click Here to add Decoder Resources"));
}

void CVideoWallMainFrame::ShowGuideTipConfigOutput()
{
    const QPoint OutputTipOffset{-30, 50};
    CGuideTipMgr::Instance()->ShowTip(this, GetGuideTipPos(m_pCfgTree->Form().m_pBtnAddDev) + OutputTipOffset,
                                      tr("Dragging decoder output here to TVWall to config decoder output"));
}

void CVideoWallMainFrame::ShowGuideTipVideoWall()
{
    if (!CTVWallMgr::Instance()->GetAllWalls().empty())
        CGuideTipMgr::Instance()->ShowTip(this, GetGuideTipPos(m_form.m_pTabWidget_VideoWall),
                                          tr("Right Click The Mouse to Modiy Video Wall"));
    else
        CGuideTipMgr::Instance()->ShowTip(this, GetGuideTipPos(m_form.m_pBtnAddWall),
                                          tr("Click Here to Add Video Wall"));
}

QPoint CVideoWallMainFrame::GetGuideTipPos(const QWidget* anchor) const
{
    constexpr int TabTipX = 40;
    constexpr int TipInset = 5;
    QPoint point = anchor->mapTo(this, QPoint(0, 0));
    point.rx() += anchor == m_form.m_pTabWidget_VideoWall ? TabTipX : anchor->width() / 2 - TipInset;
    point.ry() += anchor->height() - TipInset;
    return point;
}

unsigned int CVideoWallMainFrame::GetCurrentWallID() const
{
    return m_pWallTab->GetCurrentWallID();
}

CVideoMonitorFrame* CVideoWallMainFrame::GetCurrentMonitorFrame(int index) const
{
    const CVideoWallScene* scene = m_pWallTab->GetSceneByWallID(GetCurrentWallID());
    return scene ? scene->GetFrame(index) : nullptr;
}

CVideoWallScene* CVideoWallMainFrame::GetWallSceneByID(int wallID) const
{
    return m_pWallTab->GetSceneByWallID(static_cast<unsigned int>(wallID));
}

void CVideoWallMainFrame::GetLayouts(std::vector<Fundal::CRefPtr<CLayout>>& layouts) const
{
    layouts = m_pOpeTree->GetLayouts();
}

void CVideoWallMainFrame::RefreshCapture(std::vector<VideoMonitorID> monitors, std::vector<int> windows, bool bForce)
{
    m_pCapture->UpdateCaptures(monitors, windows, bForce);
}

}  // namespace Vorlane

#include "moc_VideoWallMainFrame.cpp"

#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"

#include "Ortelink/Plan.h"
#include "Ortelink/Scene.h"
#include "Quintar/DeviceLoginParamForAdd.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/LocationViewWidget.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/WarningDlg.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/DeviceText.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/PlanModel.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/AddEncodeDialog.h"
#include "Vorlane/ui/Dialogs/PlanCfg.h"
#include "Vorlane/ui/LayoutTreeView.h"
#include "Vorlane/ui/OperationPanel/PlanTreeView.h"
#include "Vorlane/ui/OperationPanel/SignalInputModel.h"
#include "Vorlane/ui/OperationPanel/SignalInputTreeView.h"
#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"
#include "Vorlane/ui/OperationPanel/VideoWallGroupTreeView.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/RecordSearch/AdvancedSearchWidget.h"
#include "Vorlane/ui/RecordSearch/PlaybackCalendarWidget.h"
#include "Vorlane/ui/RecordSearch/RecordFileTypeModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <initializer_list>

namespace Vorlane {

namespace {

constexpr int HeaderHeight = 27;
constexpr int SearchBoxHeight = 23;
// The port that the add dialog offers at first.
constexpr std::uint16_t DevicePort = 8000;

// The host's node types of the inputs of a screen controller and of an encoding device; a decoder's are
// Quintar::SignalInputNode.
constexpr int ScreenControllerInputNode = 62;
constexpr int EncoderInputNode = 35;

/// The node types of signal-input rows, and the category of the device that each stands for.
struct InputNode {
    int nodeType;
    DeviceCategory category;
};
constexpr InputNode InputNodes[] = {
    {ScreenControllerInputNode, DeviceCategory::ScreenController},
    {Quintar::SignalInputNode, DeviceCategory::Decoder},
    {EncoderInputNode, DeviceCategory::Encoder},
};

QString HeaderStyle(const char* picture)
{
    return QStringLiteral("QPushButton{border-image: url(:/ZelvoKorr/ToolBox/Images/Public/Control/ToolBox/%1);"
                          "border-left-width: 10px;border-right-width: 25px;text-align: left;}")
        .arg(QLatin1String(picture));
}

void ShowInformation(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

void ShowFailure(const QString& text, const QWidget* parent)
{
    ShowInformation(text + Quintar::CPublicClientController::GetErrorInfo(), parent);
}

QPushButton* MakeHeader(const QString& text, const char* name, QWidget* parent)
{
    auto* header = new QPushButton(text, parent);
    header->setObjectName(name);
    header->setFixedHeight(HeaderHeight);
    return header;
}

QFrame* MakeBody(const char* name, QWidget* parent)
{
    auto* body = new QFrame(parent);
    body->setObjectName(name);
    body->setFrameShape(QFrame::StyledPanel);
    body->setFrameShadow(QFrame::Raised);
    return body;
}

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

/// The screen controller of the current wall, whose plans the plan list shows.
DevCategoryAndID ScreenControllerKey()
{
    return {DeviceCategory::ScreenController, CVideoWallState::Instance()->GetScreenControllerID()};
}

Fundal::CRefPtr<CDisplayDevData> ScreenController()
{
    return CDisplayDevDataMgr::Instance()->GetDisplayDevData(ScreenControllerKey());
}

}  // namespace

void DlgVideoWallOpeTree::SetupUi(QFrame* panel)
{
    panel->setWindowTitle(tr("Form"));
    panel->resize(285, 909);
    // The open sections together, PTZ above all, are taller than many screens: they scroll within the panel, which
    // asks its window for no more than the scroll area's own minimum.
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = Named(new QScrollArea(panel), "m_pScrollArea");
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_pScrollArea);
    // Made where the scroll area keeps it: moved there afterwards, the whole panel would take the page's style again.
    auto* sections = Named(new QWidget(m_pScrollArea->viewport()), "m_pSections");
    auto* grid = new QGridLayout(sections);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_pBtn_SignalInput = MakeHeader(tr("Signal"), "m_pBtn_SignalInput", sections);
    m_pFrame_SignalInput = MakeBody("m_pFrame_SignalInput", sections);
    auto* signalColumn = new QVBoxLayout(m_pFrame_SignalInput);
    signalColumn->setSpacing(0);
    signalColumn->setContentsMargins(0, 0, 0, 0);
    m_pLocationViewWidget_2 = Named(new Vistrel::CLocationViewWidget(m_pFrame_SignalInput), "m_pLocationViewWidget_2");
    m_pLocationViewWidget_2->setFixedHeight(SearchBoxHeight);
    m_pTreeView_SignalInput = Named(new CSignalInputTreeView(m_pFrame_SignalInput), "m_pTreeView_SignalInput");
    signalColumn->addWidget(m_pLocationViewWidget_2);
    signalColumn->addWidget(m_pTreeView_SignalInput);

    m_pBtn_Camera = MakeHeader(tr("Camera"), "m_pBtn_Camera", sections);
    m_pFrame_Camera = MakeBody("m_pFrame_Camera", sections);
    auto* cameraColumn = new QVBoxLayout(m_pFrame_Camera);
    cameraColumn->setSpacing(0);
    cameraColumn->setContentsMargins(0, 0, 0, 0);
    auto* locateRow = new QHBoxLayout;
    locateRow->setSpacing(0);
    m_pLocationViewWidget = Named(new Vistrel::CLocationViewWidget(m_pFrame_Camera), "m_pLocationViewWidget");
    m_pLocationViewWidget->setFixedHeight(SearchBoxHeight);
    m_pBtnAddDev = Named(new Vistrel::CPushButton(m_pFrame_Camera), "m_pBtnAddDev");
    m_pBtnAddDev->setFixedSize(23, 23);
    m_pBtnAddDev->setIcon(QIcon(":/ZelvoKorr/Icon/Images/Public/Icon/Add.png"));
    locateRow->addWidget(m_pLocationViewWidget);
    locateRow->addWidget(m_pBtnAddDev);
    cameraColumn->addLayout(locateRow);
    m_pTreeView_Camera = Named(new CVideoWallGroupTreeView(m_pFrame_Camera), "m_pTreeView_Camera");
    cameraColumn->addWidget(m_pTreeView_Camera);

    m_pFrame_Search = Named(new QFrame(sections), "m_pFrame_Search");
    auto* search = new QGridLayout(m_pFrame_Search);
    search->setHorizontalSpacing(0);
    search->setVerticalSpacing(6);
    search->setContentsMargins(6, 3, 3, 3);
    m_pCalendarWidget = Named(new CPlaybackCalendarWidget(m_pFrame_Search), "m_pCalendarWidget");
    m_pAdvancedSearch = Named(new CAdvancedSearchWidget(m_pFrame_Search), "widget");
    m_pMoreConditionWidget = Named(new QWidget(m_pFrame_Search), "m_pMoreConditionWidget");
    auto* conditions = new QGridLayout(m_pMoreConditionWidget);
    conditions->setContentsMargins(0, 0, 0, 0);
    m_pLabel_StartTime = Named(new QLabel(tr("From:"), m_pMoreConditionWidget), "m_pLabel_StartTime");
    m_pEdit_StartTime = Named(new Vistrel::CDateTimeEdit(m_pMoreConditionWidget), "m_pEdit_StartTime");
    m_pLabel_EndTime = Named(new QLabel(tr("To:"), m_pMoreConditionWidget), "m_pLabel_EndTime");
    m_pEdit_EndTime = Named(new Vistrel::CDateTimeEdit(m_pMoreConditionWidget), "m_pEdit_EndTime");
    m_pCheckbox_CardNO = Named(new Vistrel::CCheckBox(tr("Card No."), m_pMoreConditionWidget), "m_pCheckbox_CardNO");
    m_pEdit_CardNo = Named(new Vistrel::CLineEdit(m_pMoreConditionWidget), "m_pEdit_CardNo");
    m_pEdit_CardNo->setEnabled(false);
    m_pLabel_Filetype = Named(new QLabel(tr("File Type:"), m_pMoreConditionWidget), "m_pLabel_Filetype");
    m_pComboBox_FileType = Named(new Vistrel::CComboBox(m_pMoreConditionWidget), "m_pComboBox_FileType");
    conditions->addWidget(m_pLabel_StartTime, 0, 0);
    conditions->addWidget(m_pEdit_StartTime, 1, 0);
    conditions->addWidget(m_pLabel_EndTime, 2, 0);
    conditions->addWidget(m_pEdit_EndTime, 3, 0);
    conditions->addWidget(m_pCheckbox_CardNO, 4, 0);
    conditions->addWidget(m_pEdit_CardNo, 5, 0);
    conditions->addWidget(m_pLabel_Filetype, 6, 0);
    conditions->addWidget(m_pComboBox_FileType, 7, 0);
    m_pBtn_Search = Named(new Vistrel::CPushButton(tr("Search"), m_pFrame_Search), "m_pBtn_Search");
    m_pBtn_Search->setToolTip(tr("Search"));
    m_pBtn_Search->setFixedHeight(24);
    m_pBtn_Search->setIcon(QIcon(":ZelvoKorr-Tarnis/images/DeviceConfig/search.png"));
    m_pBtn_Search->setIconSize({20, 20});
    search->addWidget(m_pCalendarWidget, 0, 0);
    search->addWidget(m_pAdvancedSearch, 1, 0);
    search->addWidget(m_pMoreConditionWidget, 2, 0);
    search->addWidget(m_pBtn_Search, 7, 0);

    m_pBtn_Layout = MakeHeader(tr("Scene"), "m_pBtn_Layout", sections);
    m_pTreeView_Layout = Named(new CLayoutTreeView(sections), "m_pTreeView_Layout");
    m_pPlanBtn = MakeHeader(tr("Plan"), "m_pPlanBtn", sections);
    m_pPlanTreeView = Named(new CPlanTreeView(sections), "m_pPlanTreeView");
    m_pBtn_Ptz = MakeHeader(tr("PTZ"), "m_pBtn_Ptz", sections);
    m_pFrame_PTZCtrl = Named(new CWallPTZCtrlWnd(sections), "m_pFrame_PTZCtrl");

    int row = 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pBtn_SignalInput, m_pFrame_SignalInput, m_pBtn_Camera, m_pFrame_Camera, m_pFrame_Search, m_pBtn_Layout,
             m_pTreeView_Layout, m_pPlanBtn, m_pPlanTreeView, m_pBtn_Ptz, m_pFrame_PTZCtrl})
        grid->addWidget(widget, row++, 0);
    m_pScrollArea->setWidget(sections);
}

CVideoWallOpeTree::CVideoWallOpeTree(QWidget* parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<DlgVideoWallOpeTree>())
{
    // The page may queue what the panel reports.
    qRegisterMetaType<zelvokorr::ID>("zelvokorr::ID");
    qRegisterMetaType<LOCALINPUT>("Vorlane::LOCALINPUT");
    m_pForm->SetupUi(this);
    const DlgVideoWallOpeTree& form = *m_pForm;
    form.m_pMoreConditionWidget->hide();

    m_pGroupModel = new CTVWallGroupModel(CPluginContext::Instance()->GetGroupManager(), this);
    form.m_pTreeView_Camera->setModel(m_pGroupModel);
    m_pSignalInputModel = new CSignalInputModel(this);
    form.m_pTreeView_SignalInput->setModel(m_pSignalInputModel);
    m_pLayoutModel = new CLayoutModel(this);
    form.m_pTreeView_Layout->setModel(m_pLayoutModel);
    m_pPlanModel = new CPlanModel(this);
    form.m_pPlanTreeView->setModel(m_pPlanModel);

    form.m_pLocationViewWidget->SetView(form.m_pTreeView_Camera);
    form.m_pLocationViewWidget_2->SetView(form.m_pTreeView_SignalInput);

    connect(form.m_pBtn_Ptz, &QPushButton::clicked, this, &CVideoWallOpeTree::OnPtzBtnClicked);
    connect(form.m_pBtn_Layout, &QPushButton::clicked, this, &CVideoWallOpeTree::OnLayoutBtnClicked);
    connect(form.m_pBtn_SignalInput, &QPushButton::clicked, this, &CVideoWallOpeTree::OnSignalInputBtnClicked);
    connect(form.m_pBtn_Camera, &QPushButton::clicked, this, &CVideoWallOpeTree::OnCameraBtnClicked);
    connect(form.m_pBtnAddDev, &QPushButton::clicked, this, &CVideoWallOpeTree::OnQuickAddDevice);
    connect(form.m_pPlanBtn, &QPushButton::clicked, this, &CVideoWallOpeTree::OnPlanBtnClicked);

    CVideoWallGroupTreeView* cameras = form.m_pTreeView_Camera;
    connect(cameras, &CVideoWallGroupTreeView::SignalGroupItemCycleClick, this,
            &CVideoWallOpeTree::OnGroupItemCycleClicked);
    connect(cameras, &QAbstractItemView::doubleClicked, this, &CVideoWallOpeTree::OnGroupStreamItemDBClicked);
    connect(cameras, &QAbstractItemView::clicked, this, &CVideoWallOpeTree::OnCheckDateFile);
    connect(cameras, &QAbstractItemView::clicked, this, &CVideoWallOpeTree::OnUpdateSearchUI);
    connect(cameras, &QAbstractItemView::clicked, this, &CVideoWallOpeTree::OnClearSignalInputSelected);
    connect(cameras, &CVideoWallGroupTreeView::SignalTranscoderStreamModelIndexMouseOnOrLeave, this,
            &CVideoWallOpeTree::OnSignalTranscoderStreamMouseOnOrLeave);

    CLayoutTreeView* scenes = form.m_pTreeView_Layout;
    connect(scenes, &CLayoutTreeView::SignalItemRightThreeClicked, this, &CVideoWallOpeTree::OnSwitchScenceClicked);
    connect(scenes, &QAbstractItemView::doubleClicked, this, &CVideoWallOpeTree::OnSwitchScenceClicked);
    connect(scenes, &CLayoutTreeView::SignalItemRightTwoClicked, this, &CVideoWallOpeTree::OnModifyScenceClicked);
    connect(scenes, &CLayoutTreeView::SignalItemRightOneClicked, this, &CVideoWallOpeTree::OnInitScenceClicked);

    CPlanTreeView* plans = form.m_pPlanTreeView;
    connect(plans, &CPlanTreeView::SignalItemRightTwoClicked, this, &CVideoWallOpeTree::OnModifyPlanClicked);
    connect(plans, &CPlanTreeView::SignalItemRightThreeClicked, this, &CVideoWallOpeTree::OnCallPlanClicked);
    connect(plans, &CPlanTreeView::SignalItemRightOneClicked, this, &CVideoWallOpeTree::OnDelPlanClicked);
    connect(plans, &CPlanTreeView::SignalAddPlan, this, &CVideoWallOpeTree::OnAddPlan);
    connect(plans, &CPlanTreeView::SignalDelPlan, this, &CVideoWallOpeTree::OnDelPlan);
    connect(plans, &CPlanTreeView::SignalStopPlan, this, &CVideoWallOpeTree::OnStopPlan);

    CSignalInputTreeView* inputs = form.m_pTreeView_SignalInput;
    connect(inputs, &QAbstractItemView::doubleClicked, this, &CVideoWallOpeTree::OnSignalItemDBClicked);
    connect(inputs, &CSignalInputTreeView::SignalSignalInputSet, this, &CVideoWallOpeTree::OnSetSignalInput);
    connect(inputs, &QAbstractItemView::clicked, this, &CVideoWallOpeTree::OnClearCameraSelected);

    CPlaybackCalendarWidget* calendar = form.m_pCalendarWidget;
    connect(calendar, &Vistrel::CCalendarWidget::SignalDateChanged, this, &CVideoWallOpeTree::OnCheckDateFile);
    connect(calendar, &Vistrel::CCalendarWidget::SignalYearMonthChanged, this, &CVideoWallOpeTree::OnCheckDateFile);
    connect(calendar, &Vistrel::CCalendarWidget::SignalDateChanged, this, &CVideoWallOpeTree::OnCalendarDataChanged);
    connect(&m_dateSearch, &Corvina::CSearchFileDateObject::SignalSearchFileStart, this,
            &CVideoWallOpeTree::OnCameraFileDateStart);
    connect(&m_dateSearch, &Corvina::CSearchFileDateObject::SignalSearchFileComplete, this,
            &CVideoWallOpeTree::OnSearchFileDateComplete);
    connect(form.m_pAdvancedSearch, &CAdvancedSearchWidget::SignalClicked, form.m_pMoreConditionWidget,
            &QWidget::setVisible);
    connect(form.m_pAdvancedSearch, &CAdvancedSearchWidget::SignalClicked, this,
            &CVideoWallOpeTree::OnHideOrShowCalendar);

    m_pFileTypeModel = new CRecordFileTypeModel(this);
    form.m_pComboBox_FileType->setModel(m_pFileTypeModel);
    connect(form.m_pCheckbox_CardNO, &QCheckBox::stateChanged, this, &CVideoWallOpeTree::OnCheckCardNoChanged);
    connect(form.m_pCheckbox_CardNO, &QCheckBox::toggled, m_pFileTypeModel, &CRecordFileTypeModel::OnEnableATM);
    form.m_pCheckbox_CardNO->setChecked(false);
    form.m_pEdit_CardNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,32}")), form.m_pEdit_CardNo));

    connect(form.m_pBtn_Search, &QPushButton::clicked, this, &CVideoWallOpeTree::SignalFileSearch);

    for (QPushButton* open : {form.m_pBtn_Layout, form.m_pBtn_Camera, form.m_pBtn_SignalInput})
        SetSectionButtonExpanded(open, true);
    SetSectionButtonExpanded(form.m_pBtn_Ptz, false);
    form.m_pFrame_PTZCtrl->hide();
    form.m_pFrame_Search->hide();

    SetScreenController({}, false);

    form.m_pBtnAddDev->setToolTip(tr("Quickly add encoding devices"));
    form.m_pBtn_Camera->setToolTip(tr("Camera"));
    form.m_pBtn_SignalInput->setToolTip(tr("Signal"));
    form.m_pBtn_Layout->setToolTip(tr("Scene"));
    form.m_pPlanBtn->setToolTip(tr("Plan"));
    form.m_pBtn_Ptz->setToolTip(tr("PTZ"));

    m_searchParam = {};
}

CVideoWallOpeTree::~CVideoWallOpeTree() = default;

// Sections

void CVideoWallOpeTree::SetSectionButtonExpanded(QPushButton* header, bool expanded)
{
    static const QString expandedStyle = HeaderStyle("ToolBoxExpand.png");
    static const QString collapsedStyle = HeaderStyle("ToolBoxCollapse.png");
    header->setStyleSheet(expanded ? expandedStyle : collapsedStyle);
    header->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

void CVideoWallOpeTree::ToggleSection(QPushButton* header, QWidget* body)
{
    const DlgVideoWallOpeTree& form = *m_pForm;
    if (body->isVisibleTo(this)) {
        bool otherOpen = false;
        for (QWidget* other :
             std::initializer_list<QWidget*>{form.m_pFrame_SignalInput, form.m_pFrame_Camera, form.m_pTreeView_Layout,
                                             form.m_pPlanTreeView, form.m_pFrame_PTZCtrl})
            otherOpen = otherOpen || (other != body && other->isVisibleTo(this));
        if (!otherOpen)
            return;
    }
    body->setVisible(!body->isVisibleTo(this));
    SetSectionButtonExpanded(header, body->isVisibleTo(this));
}

void CVideoWallOpeTree::OnPtzBtnClicked()
{
    ToggleSection(m_pForm->m_pBtn_Ptz, m_pForm->m_pFrame_PTZCtrl);
    m_bPtzOpen = m_pForm->m_pFrame_PTZCtrl->isVisibleTo(this);
}

void CVideoWallOpeTree::OnLayoutBtnClicked()
{
    ToggleSection(m_pForm->m_pBtn_Layout, m_pForm->m_pTreeView_Layout);
}

void CVideoWallOpeTree::OnCameraBtnClicked()
{
    ToggleSection(m_pForm->m_pBtn_Camera, m_pForm->m_pFrame_Camera);
}

void CVideoWallOpeTree::OnSignalInputBtnClicked()
{
    ToggleSection(m_pForm->m_pBtn_SignalInput, m_pForm->m_pFrame_SignalInput);
}

void CVideoWallOpeTree::OnPlanBtnClicked()
{
    if (m_pForm->m_pPlanBtn->isVisibleTo(this))
        ToggleSection(m_pForm->m_pPlanBtn, m_pForm->m_pPlanTreeView);
}

// Scenes

void CVideoWallOpeTree::AddLayout(const Ortelink::SceneCfg& scene)
{
    m_pLayoutModel->AddLayout(new CLayout(scene.sceneNo, CharArray32ToStdString(scene.name)));
}

void CVideoWallOpeTree::ClearLayouts()
{
    m_pLayoutModel->Clear();
}

std::vector<Fundal::CRefPtr<CLayout>> CVideoWallOpeTree::GetLayouts() const
{
    return m_pLayoutModel->GetLayouts();
}

std::string CVideoWallOpeTree::GetLayoutName(SceneNo sceneNo) const
{
    const auto layout = m_pLayoutModel->GetLayoutByNo(sceneNo);
    return layout ? layout->GetName() : std::string();
}

bool CVideoWallOpeTree::IsLayoutNameExist(SceneNo exceptSceneNo, const std::string& name) const
{
    return m_pLayoutModel->IsLayoutNameExist(exceptSceneNo, name);
}

void CVideoWallOpeTree::ModifyLayoutName(SceneNo sceneNo, const QString& name)
{
    m_pLayoutModel->ModifyLayoutName(sceneNo, Vistrel::ConvertFromUnicode(name));
}

void CVideoWallOpeTree::RemoveLayout(SceneNo sceneNo)
{
    m_pLayoutModel->RemoveLayout(sceneNo);
}

void CVideoWallOpeTree::SetCurrentLayout(int sceneNo)
{
    m_pLayoutModel->SetCurrentLayout(sceneNo);
}

void CVideoWallOpeTree::ShowSceneSection(bool show)
{
    m_pForm->m_pBtn_Layout->setVisible(show);
    m_pForm->m_pTreeView_Layout->setVisible(show);
    if (!show)
        m_pLayoutModel->Clear();
}

void CVideoWallOpeTree::OnSwitchScenceClicked(QModelIndex miIndex)
{
    if (const auto layout = m_pLayoutModel->GetLayoutByIndex(miIndex))
        emit SignalSwitchScence(layout->GetNumber());
}

void CVideoWallOpeTree::OnModifyScenceClicked(QModelIndex miIndex)
{
    if (const auto layout = m_pLayoutModel->GetLayoutByIndex(miIndex))
        emit SignalModifyScence(layout->GetNumber());
}

void CVideoWallOpeTree::OnInitScenceClicked(QModelIndex miIndex)
{
    if (const auto layout = m_pLayoutModel->GetLayoutByIndex(miIndex))
        emit SignalInitScence(layout->GetNumber());
}

// Plans

void CVideoWallOpeTree::AddPlan(std::uint32_t planNo, const Ortelink::PlanCfg& plan)
{
    m_pPlanModel->AddPlan(new CPlan(planNo, CharArray32ToStdString(plan.sPlanName)));
}

void CVideoWallOpeTree::ClearPlans()
{
    m_pPlanModel->Clear();
}

void CVideoWallOpeTree::RefreshPlanList(const DevCategoryAndID& screenController)
{
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(screenController);
    if (!device)
        return;
    if (!device->RefreshPlans())
        ShowFailure(tr("Failed to read the plans."), this);
    m_pPlanModel->Clear();
    for (const auto& [planNo, plan] : device->GetPlans())
        AddPlan(planNo, plan);
}

void CVideoWallOpeTree::OnAddPlan()
{
    const auto device = ScreenController();
    if (!device)
        return;
    const auto planNo = device->GetFreePlanNo();
    if (!planNo) {
        ShowInformation(tr("Plan number already achieved maximum."), this);
        return;
    }
    CPlanCfg dialog(ScreenControllerKey(), *planNo, this);
    if (dialog.exec() == QDialog::Accepted)
        RefreshPlanList(ScreenControllerKey());
}

void CVideoWallOpeTree::OnModifyPlanClicked(QModelIndex miIndex)
{
    const auto plan = m_pPlanModel->GetPlanByIndex(miIndex);
    if (!plan || !ScreenController())
        return;
    CPlanCfg dialog(ScreenControllerKey(), plan->GetNumber(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string name = dialog.GetPlanName();
    if (name != plan->GetPlanName())
        m_pPlanModel->ModifyPlanName(plan, name);
}

void CVideoWallOpeTree::OnCallPlanClicked(QModelIndex miIndex)
{
    const auto plan = m_pPlanModel->GetPlanByIndex(miIndex);
    const auto device = ScreenController();
    if (!plan || !device)
        return;
    if (!device->ControlPlan(plan->GetNumber(), true))
        ShowFailure(tr("Call paln failed."), this);
}

void CVideoWallOpeTree::OnStopPlan()
{
    const auto device = ScreenController();
    if (!device)
        return;
    // The menu offers "Stop Plan" on one selected plan row, and a device stops only the plan it is named, so the
    // plan of that row is stopped. Without one, plan 1 is named, as before.
    constexpr std::uint32_t unselectedPlan = 1;
    const QModelIndexList selected = m_pForm->m_pPlanTreeView->selectionModel()->selectedIndexes();
    const Fundal::CRefPtr<CPlan> plan =
        selected.size() == 1 ? m_pPlanModel->GetPlanByIndex(selected.front()) : Fundal::CRefPtr<CPlan>();
    if (!device->ControlPlan(plan ? plan->GetNumber() : unselectedPlan, false))
        ShowFailure(tr("Stop paln failed."), this);
}

void CVideoWallOpeTree::OnDelPlanClicked(QModelIndex miIndex)
{
    if (const auto plan = m_pPlanModel->GetPlanByIndex(miIndex))
        OnDelPlan(plan->GetNumber());
}

void CVideoWallOpeTree::OnDelPlan(uint uPlanNo)
{
    const auto device = ScreenController();
    if (!device)
        return;
    if (!Vistrel::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete selected Plan?"),
                                                this))
        return;
    if (!device->DeletePlan(uPlanNo)) {
        ShowFailure(tr("Delete paln failed."), this);
        return;
    }
    RefreshPlanList(ScreenControllerKey());
}

// Cameras and signal inputs

void CVideoWallOpeTree::ClearGroupSelection()
{
    CVideoWallGroupTreeView* cameras = m_pForm->m_pTreeView_Camera;
    cameras->clearSelection();
    cameras->setCurrentIndex({});
    CVideoWallState::Instance()->SetSelGroupCamera({});
}

void CVideoWallOpeTree::OnClearCameraSelected()
{
    ClearGroupSelection();
}

void CVideoWallOpeTree::ClearCameraSelection()
{
    ClearGroupSelection();
}

void CVideoWallOpeTree::OnClearSignalInputSelected()
{
    m_pForm->m_pTreeView_SignalInput->clearSelection();
}

std::vector<QModelIndex> CVideoWallOpeTree::CameraIndexes(const std::vector<int>& cameraIDs) const
{
    std::vector<QModelIndex> indexes;
    for (const int cameraID : cameraIDs) {
        const QModelIndex index = m_pGroupModel->GetCameraIndexByID(cameraID);
        if (index.isValid())
            indexes.push_back(index);
    }
    return indexes;
}

void CVideoWallOpeTree::SetPlayingCameras(const std::vector<int>& cameraIDs, int state, int groupID)
{
    m_pForm->m_pTreeView_Camera->SetGroupIcons(CameraIndexes(cameraIDs), state, groupID);
}

void CVideoWallOpeTree::ResetGroupIcons()
{
    m_pForm->m_pTreeView_Camera->SetGroupIcons({}, CVideoWallGroupTreeView::NotDecoding, zelvokorr::NoID);
}

void CVideoWallOpeTree::SelectCameras(const std::vector<int>& cameraIDs)
{
    m_pForm->m_pTreeView_Camera->SelectIndexes(CameraIndexes(cameraIDs));
    OnClearSignalInputSelected();
}

void CVideoWallOpeTree::SelectSignalInputsByGUID(const std::vector<std::string>& inputGUIDs, int state)
{
    std::vector<QModelIndex> rows;
    for (const std::string& guid : inputGUIDs) {
        const QModelIndex row = m_pSignalInputModel->FindIndexByGUID(guid);
        if (row.isValid())
            rows.push_back(row);
    }
    m_pForm->m_pTreeView_SignalInput->SelectSignalInputs(rows, state);
    ClearGroupSelection();
}

void CVideoWallOpeTree::UpdateSignalInputIcons()
{
    m_pForm->m_pTreeView_SignalInput->UpdateIcons();
}

void CVideoWallOpeTree::ShowSignalInputSection(bool show, const std::string& screenControllerID, bool encoder)
{
    m_pForm->m_pBtn_SignalInput->setVisible(show);
    m_pForm->m_pFrame_SignalInput->setVisible(show);
    if (!show) {
        m_pSignalInputModel->DeleteAllModels();
        return;
    }
    if (encoder)
        m_pSignalInputModel->Reload(screenControllerID, true);
    else
        m_pSignalInputModel->Reload({}, false);
}

void CVideoWallOpeTree::OnGroupItemCycleClicked(QModelIndex miIndex)
{
    emit SignalGroupItemCycle(miIndex);
}

void CVideoWallOpeTree::OnGroupStreamItemDBClicked(QModelIndex miIndex)
{
    if (miIndex.isValid() && miIndex.data(Vistrel::NodeTypeRole).toInt() == Quintar::CLogicModel::CameraNode)
        emit SignalStreamItemDBClicked(miIndex.data(Vistrel::CameraIDRole).toInt());
}

void CVideoWallOpeTree::OnSignalItemDBClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid())
        return;
    const int nodeType = miIndex.data(Vistrel::NodeTypeRole).toInt();
    for (const InputNode& node : InputNodes) {
        if (node.nodeType != nodeType)
            continue;
        emit SignalSignalItemDBClicked(
            {node.category, Vistrel::ConvertFromUnicode(miIndex.data(Vistrel::SignalInputGUIDRole).toString()),
             miIndex.data(Vistrel::ChannelNoRole).toInt()});
        return;
    }
}

void CVideoWallOpeTree::OnSignalTranscoderStreamMouseOnOrLeave(QWidget* pParent, zelvokorr::ID idCamera)
{
    if (idCamera == m_lastTranscoderCamera && Vistrel::CToolTipForStatus::IsVisible())
        return;
    Vistrel::CToolTipForStatus::HideTipImmediately();
    m_lastTranscoderCamera = idCamera;
    Quintar::CPublicClientController::Instance()->ShowOrHideTranscoderStreamInfo(pParent, idCamera);
}

void CVideoWallOpeTree::OnQuickAddDevice()
{
    Quintar::DeviceLoginParamForAdd param;
    param.port = DevicePort;
    CAddEncodeDialog dialog(this, &param);
    dialog.SetTitle(tr("Add"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Quintar::DeviceLoginParamForAdd added = param;
    Quintar::CPublicClientController::Instance()->DeviceAdd(DeviceCategory::Encoder, added, this);
}

// The wall's arrangement

void CVideoWallOpeTree::SetScreenController(const std::string& screenControllerID, bool encoder)
{
    const DlgVideoWallOpeTree& form = *m_pForm;
    if (screenControllerID.empty()) {
        const bool inputs = CVideoWallState::Instance()->HasSignalInputs();
        form.m_pBtn_SignalInput->setVisible(inputs);
        form.m_pFrame_SignalInput->setVisible(inputs);
        form.m_pFrame_Camera->show();
        SetSectionButtonExpanded(form.m_pBtn_Camera, true);
        form.m_pPlanBtn->hide();
        form.m_pPlanTreeView->hide();
        UpdatePTZWnd(screenControllerID, encoder);
    } else {
        form.m_pBtn_SignalInput->show();
        form.m_pFrame_SignalInput->show();
        form.m_pFrame_Camera->hide();
        SetSectionButtonExpanded(form.m_pBtn_Camera, false);
        form.m_pTreeView_Layout->hide();
        SetSectionButtonExpanded(form.m_pBtn_Layout, false);
        form.m_pPlanBtn->show();
        form.m_pPlanTreeView->hide();
        SetSectionButtonExpanded(form.m_pPlanBtn, false);
        form.m_pFrame_PTZCtrl->setEnabled(false);
    }
    m_pSignalInputModel->Reload(screenControllerID, false);
    if (form.m_pFrame_SignalInput->isVisibleTo(this))
        ClearGroupSelection();
}

void CVideoWallOpeTree::UpdatePTZWnd(const std::string& screenControllerID, bool encoder)
{
    CWallPTZCtrlWnd* ptz = m_pForm->m_pFrame_PTZCtrl;
    const bool enabled = screenControllerID.empty() && !encoder && CWallPTZCtrlWnd::MaySteerSelectedCamera();
    ptz->setEnabled(enabled);
    if (!enabled)
        return;
    ptz->UpdateAutoPanBtn();
    ptz->UpdateLightBtn();
    ptz->UpdateWiperBtn();
}

CWallPTZCtrlWnd* CVideoWallOpeTree::GetPTZWnd() const
{
    return m_pForm->m_pFrame_PTZCtrl;
}

void CVideoWallOpeTree::UpdateRights()
{
    m_pForm->m_pBtnAddDev->setEnabled(
        Quintar::CPublicClientController::Instance()->CheckOtherOperRight(Quintar::Right::AddDevice, this));
    UpdatePTZWnd({}, false);
}

}  // namespace Vorlane

#include "moc_VideoWallOpeTree.cpp"

/*
 * Edits one plan of a wall controller: its name, its mode, the ordered list of actions, and the
 * timing that the mode needs. LoadPlan shows a valid stored plan and notes what the fields then
 * displayed; OnPlanSet checks the input, builds a fresh plan and saves it to the device. The table
 * is the working copy of the actions: SetActionToRow puts an action into a row's user data and
 * GetActionFromRow reads it back, which is also how rows are moved and edited. Stored values that
 * a field cannot show go back unchanged while that field is untouched.
 */
#include "Vorlane/ui/Dialogs/PlanCfg.h"

#include "Fundal/StringUtil.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/TableWidget.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/DeviceText.h"
#include "Vorlane/ui/Dialogs/PlanAction.h"
#include "Vorlane/ui/Dialogs/ScreenTypeLabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace Vorlane {

using Ortelink::PlanActionCfg;
using Ortelink::PlanActionType;
using Ortelink::PlanCfg;
using Ortelink::PlanWeekDayCfg;
using Ortelink::PlanWorkMode;

namespace {

constexpr QSize DialogSize{525, 450};
constexpr QSize FormSize{526, 395};
// Wider than the days below, so that the date and time show whole beside the count.
constexpr QRect StartRowGeometry{20, 20, 470, 26};
constexpr QRect DaysGeometry{20, 60, 251, 220};
constexpr int ButtonMinimumWidth = 75;
constexpr int TimeMinimumHeight = 22;
constexpr int WorkCountsMaxLength = 3;
constexpr int WorkCountsWidth = 40;
constexpr std::uint32_t MaxWorkCounts = 256;
// Taken from the plan's own array, so the limit of the table follows the structure that is sent.
constexpr int MaxActions = static_cast<int>(std::tuple_size_v<decltype(PlanCfg::struAction)>);
// Size of the name field in bytes, not characters; OnPlanSet compares names cut to this length.
constexpr std::size_t NameBytes = std::tuple_size_v<decltype(PlanCfg::sPlanName)>;

// The header labels and the widths below are given in this same order, so a new column has to be
// added in all three places.
enum Column { IndexColumn, WorkTypeColumn, ObjectColumn, StayColumn };
constexpr int ColumnWidths[] = {50, 190, 90, 120};

/// Where a row keeps its action, as user data of its cells.
enum RowKey { WorkTypeKey = 1, ObjectWorkTypeKey = 2, SceneNoKey = 4, ScreenTypeKey = 5, StayKey = 6 };

struct ModeItem {
    const char* text;
    PlanWorkMode::Type mode;
};

constexpr ModeItem ModeItems[] = {
    {QT_TRANSLATE_NOOP("Vorlane::CPlanCfg", "Handle"), PlanWorkMode::Handle},
    {QT_TRANSLATE_NOOP("Vorlane::CPlanCfg", "Auto"), PlanWorkMode::Auto},
    {QT_TRANSLATE_NOOP("Vorlane::CPlanCfg", "Cycle"), PlanWorkMode::Cycle},
};

// Names a work type in the table. The texts are translated in the context of CPlanCfg, apart from
// the list of the action dialog, so a new type needs an entry in both.
struct WorkTypeText {
    PlanActionType::Type type;
    const char* text;
};

constexpr WorkTypeText WorkTypeTexts[] = {
    {PlanActionType::SceneSwitch, QT_TRANSLATE_NOOP("Vorlane::CPlanCfg", "SceneSwitch")},
    {PlanActionType::ScreenClose, QT_TRANSLATE_NOOP("Vorlane::CPlanCfg", "ScreenClose")},
    {PlanActionType::ScreenOpen, QT_TRANSLATE_NOOP("Vorlane::CPlanCfg", "ScreenOpen")},
};

/// The form lists the days from Monday; the plan keeps them from Sunday.
struct DayItem {
    const char* name;
    const char* checkBox;
    const char* timeEdit;
    int entry;
};

// Monday is first here but has entry 1, and Sunday is last with entry 0. The form's rows go by
// position in this array, while the plan's week days and the remembered times go by entry.
constexpr std::array<DayItem, 7> DayItems{{
    {QT_TRANSLATE_NOOP("DlaTVWallPlanCfg", "Monday"), "m_pMondayCheckBox", "m_pMondayTimeEdit", 1},
    {QT_TRANSLATE_NOOP("DlaTVWallPlanCfg", "Tuesday"), "m_pTuesdayCheckBox", "m_pTuesdayTimeEdit", 2},
    {QT_TRANSLATE_NOOP("DlaTVWallPlanCfg", "Wednesday"), "m_pWednesdayCheckBox", "m_pWednesdayTimeEdit", 3},
    {QT_TRANSLATE_NOOP("DlaTVWallPlanCfg", "Thursday"), "m_pThursdayCheckBox", "m_pThursdayTimeEdit", 4},
    {QT_TRANSLATE_NOOP("DlaTVWallPlanCfg", "Friday"), "m_pFridayCheckBox", "m_pFridayTimeEdit", 5},
    {QT_TRANSLATE_NOOP("DlaTVWallPlanCfg", "Saturday"), "m_pSaturdayCheckBox", "m_pSaturdayTimeEdit", 6},
    {QT_TRANSLATE_NOOP("DlaTVWallPlanCfg", "Sunday"), "m_pSundayCheckBox", "m_pSundayTimeEdit", 0},
}};

bool TargetsScreens(std::uint8_t workType)
{
    return workType == PlanActionType::ScreenClose || workType == PlanActionType::ScreenOpen;
}

void ShowMessage(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

// The label shows text and colon joined, and its properties hold them apart.
Vistrel::CLabel* NewPunctuatedLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new Vistrel::CLabel(text + ":", parent);
    label->setObjectName(name);
    label->setProperty("strText", text);
    label->setProperty("strPunctuation", ":");
    return label;
}

}  // namespace

namespace Forms {

struct PlanDayRow {
    Vistrel::CCheckBox* checkBox;
    Vistrel::CTimeEdit* timeEdit;
    int entry;  ///< in PlanCfg::struWeekDay
};

// Builds the two tabs and keeps pointers to the fields that the dialog uses. The widgets belong to
// their Qt parents and are not deleted here.
struct DlaTVWallPlanCfg {
    Q_DECLARE_TR_FUNCTIONS(DlaTVWallPlanCfg)

public:
    explicit DlaTVWallPlanCfg(QWidget* widget);

    Vistrel::CLineEdit* m_pPlanNameLineEdit;
    Vistrel::CComboBox* m_pModeComboBox;
    Vistrel::CTabWidget* m_pTabWidget;
    Vistrel::CPushButton* m_pAddBtn;
    Vistrel::CPushButton* m_pUpBtn;
    Vistrel::CPushButton* m_pDownBtn;
    Vistrel::CPushButton* m_pDelBtn;
    Vistrel::CTableWidget* m_pPlanWorksTableView;
    Vistrel::CDateTimeEdit* m_pStartTimeDateTimeEdit;
    Vistrel::CLineEdit* m_pWorkCountsLineEdit;
    std::array<PlanDayRow, DayItems.size()> m_days;

private:
    QWidget* NewWorkPage();
    QWidget* NewParamPage();
    Vistrel::CPushButton* NewButton(const char* text, const char* name, QWidget* parent);
};

DlaTVWallPlanCfg::DlaTVWallPlanCfg(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName("DlaTVWallPlanCfg");
    widget->resize(FormSize);
    widget->setWindowTitle(tr("Form"));
    auto* outer = new QGridLayout(widget);
    outer->setVerticalSpacing(10);

    auto* nameRow = new QGridLayout;
    nameRow->setHorizontalSpacing(12);
    auto* nameLabel = new QLabel(tr("Nickname:"), widget);
    nameLabel->setObjectName("m_pPlanNameLabel");
    m_pPlanNameLineEdit = new Vistrel::CLineEdit(widget);
    m_pPlanNameLineEdit->setObjectName("m_pPlanNameLineEdit");
    nameLabel->setBuddy(m_pPlanNameLineEdit);
    m_pModeComboBox = new Vistrel::CComboBox(widget);
    m_pModeComboBox->setObjectName("m_pModeComboBox");
    m_pModeComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nameRow->addWidget(nameLabel, 0, 0);
    nameRow->addWidget(m_pPlanNameLineEdit, 0, 1);
    nameRow->addWidget(NewPunctuatedLabel(tr("Mode"), "m_pModeLabel", widget), 0, 2);
    nameRow->addWidget(m_pModeComboBox, 0, 3);
    outer->addLayout(nameRow, 0, 0);

    m_pTabWidget = new Vistrel::CTabWidget(widget);
    m_pTabWidget->setObjectName("m_pTabWidget");
    // Each page is made without a parent; the tab widget takes ownership when the page is added.
    m_pTabWidget->addTab(NewWorkPage(), tr("Work"));
    m_pTabWidget->addTab(NewParamPage(), tr("Param"));
    m_pTabWidget->setCurrentIndex(0);
    outer->addWidget(m_pTabWidget, 1, 0);
}

QWidget* DlaTVWallPlanCfg::NewWorkPage()
{
    auto* page = new QWidget;
    page->setObjectName("m_pTabWidgetPage1");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pAddBtn = NewButton(QT_TR_NOOP("Add"), "m_pAddBtn", page);
    m_pUpBtn = NewButton(QT_TR_NOOP("Up"), "m_pUpBtn", page);
    m_pDownBtn = NewButton(QT_TR_NOOP("Down"), "m_pDownBtn", page);
    m_pDelBtn = NewButton(QT_TR_NOOP("Del"), "m_pDelBtn", page);
    for (QWidget* button : {m_pAddBtn, m_pUpBtn, m_pDownBtn, m_pDelBtn})
        buttons->addWidget(button);
    m_pPlanWorksTableView = new Vistrel::CTableWidget(page);
    m_pPlanWorksTableView->setObjectName("m_pPlanWorksTableView");
    auto* column = new QVBoxLayout(page);
    column->addLayout(buttons);
    column->addWidget(m_pPlanWorksTableView);
    return page;
}

QWidget* DlaTVWallPlanCfg::NewParamPage()
{
    auto* page = new QWidget;
    page->setObjectName("m_pTabWidgetPage2");

    auto* startWidget = new QWidget(page);
    startWidget->setGeometry(StartRowGeometry);
    auto* startRow = new QHBoxLayout(startWidget);
    startRow->setContentsMargins({});
    auto* startLabel = new QLabel(tr("Start Time:"), startWidget);
    startLabel->setObjectName("m_pStartTimeLabel");
    m_pStartTimeDateTimeEdit = new Vistrel::CDateTimeEdit(startWidget);
    m_pStartTimeDateTimeEdit->setObjectName("m_pStartTimeDateTimeEdit");
    m_pWorkCountsLineEdit = new Vistrel::CLineEdit(startWidget);
    m_pWorkCountsLineEdit->setObjectName("m_pWorkCountsLineEdit");
    // Three digits need little room; the date and time need all the rest.
    m_pWorkCountsLineEdit->setMaximumWidth(WorkCountsWidth);
    startRow->addWidget(startLabel);
    startRow->addWidget(m_pStartTimeDateTimeEdit, 1);
    startRow->addWidget(NewPunctuatedLabel(tr("Work Counts"), "m_pWorkCountsLabel", startWidget));
    startRow->addWidget(m_pWorkCountsLineEdit);

    auto* daysWidget = new QWidget(page);
    daysWidget->setGeometry(DaysGeometry);
    auto* days = new QGridLayout(daysWidget);
    days->setContentsMargins({});
    days->addWidget(NewPunctuatedLabel(tr("Work Dates Settings"), "m_pWorkDatesLabel", daysWidget), 0, 0, 1, 2);
    for (std::size_t i = 0; i < DayItems.size(); ++i) {
        const DayItem& item = DayItems[i];
        auto* checkBox = new Vistrel::CCheckBox(tr(item.name), daysWidget);
        checkBox->setObjectName(item.checkBox);
        auto* timeEdit = new Vistrel::CTimeEdit(daysWidget);
        timeEdit->setObjectName(item.timeEdit);
        timeEdit->setMinimumHeight(TimeMinimumHeight);
        // Row 0 holds the heading, so Monday at position 0 goes to row 1 and Sunday to row 7.
        const int row = static_cast<int>(i) + 1;
        days->addWidget(checkBox, row, 0);
        days->addWidget(timeEdit, row, 1);
        // The plan's entry goes along with the widgets, so later code need not know the order of
        // the rows.
        m_days[i] = {checkBox, timeEdit, item.entry};
    }
    return page;
}

// Translates the text itself, so callers pass a literal that is merely marked with QT_TR_NOOP.
Vistrel::CPushButton* DlaTVWallPlanCfg::NewButton(const char* text, const char* name, QWidget* parent)
{
    auto* button = new Vistrel::CPushButton(tr(text), parent);
    button->setObjectName(name);
    button->setMinimumWidth(ButtonMinimumWidth);
    return button;
}

}  // namespace Forms

namespace {

// The device is looked up at each use and not kept, so a handler works with the one known at that
// moment. The result may be null, and the callers return early then.
Fundal::CRefPtr<CDisplayDevData> DeviceOf(const DevCategoryAndID& key)
{
    return CDisplayDevDataMgr::Instance()->GetDisplayDevData(key);
}

}  // namespace

CPlanCfg::CPlanCfg(DevCategoryAndID screenController, std::uint32_t planNo, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_planNo(planNo)
    , m_screenController(std::move(screenController))
    , m_pForm(std::make_unique<Forms::DlaTVWallPlanCfg>(GetSetUpUiWidget()))
{
    SetCloseBtnVisible(true);
    setFixedSize(DialogSize);
    SetCancelBtnVisible(true);
    SetConfirmBtnText(tr("Config"));
    SetCancelBtnText(tr("Exit"));
    SetTitle(tr("Add Plan"));

    ReConnect(GetConfirmBtn(), this, &CPlanCfg::OnPlanSet);
    // Connected before InitWidgets, so the first mode added to the empty list already enables and
    // disables the timing fields to match.
    connect(m_pForm->m_pModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlanCfg::OnCurWorkModeChange);
    connect(m_pForm->m_pDelBtn, &QAbstractButton::clicked, this, &CPlanCfg::OnDelBtnClicked);
    connect(m_pForm->m_pUpBtn, &QAbstractButton::clicked, this, &CPlanCfg::OnUpBtnClicked);
    connect(m_pForm->m_pDownBtn, &QAbstractButton::clicked, this, &CPlanCfg::OnDownBtnClicked);
    connect(m_pForm->m_pAddBtn, &QAbstractButton::clicked, this, &CPlanCfg::OnAddBtnClicked);
    connect(m_pForm->m_pPlanWorksTableView, &QAbstractItemView::doubleClicked, this,
            &CPlanCfg::OnPlanWorksTableDoubleClicked);
    // The lists must be filled before LoadPlan, which selects the stored mode by its item data.
    InitWidgets();
    LoadPlan();
}

// Defined here, where the form struct is complete; the header declares it without a body, which
// unique_ptr could not delete.
CPlanCfg::~CPlanCfg() = default;

void CPlanCfg::InitWidgets()
{
    Vistrel::CTableWidget* table = m_pForm->m_pPlanWorksTableView;
    table->SetHeaderLabels({tr("Index"), tr("Work Type"), tr("Object"), tr("Stay Time") + "(s)"});
    for (int column = 0; column < static_cast<int>(std::size(ColumnWidths)); ++column)
        table->setColumnWidth(column, ColumnWidths[column]);
    for (const ModeItem& item : ModeItems)
        m_pForm->m_pModeComboBox->addItem(tr(item.text), item.mode);
    m_pForm->m_pPlanNameLineEdit->setValidator(
        new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Name, this));
    m_pForm->m_pWorkCountsLineEdit->setMaxLength(WorkCountsMaxLength);
    // The length limit alone would admit 999; the validator sets the bound of 256.
    m_pForm->m_pWorkCountsLineEdit->setValidator(new Vistrel::CIntValidator(0, static_cast<int>(MaxWorkCounts), this));
    m_pForm->m_pWorkCountsLineEdit->setToolTip(tr("WorkCounts ranges from 0 to 256."));
}

// A plan that is absent or not valid leaves the dialog as one for a new plan, with m_storedPlan
// empty and the title "Add Plan". Otherwise the fields are filled first, and what they show is
// recorded at the end.
void CPlanCfg::LoadPlan()
{
    const auto device = DeviceOf(m_screenController);
    if (!device)
        return;
    const auto plan = device->GetPlan(m_planNo);
    if (!plan || plan->byValid == 0)
        return;
    m_storedPlan = plan;
    SetTitle(tr("Modify Plan"));
    // Actions that are not enabled get no row, so gaps close up: with slots 0 and 2 enabled, the
    // rows are 0 and 1, and saving writes them to slots 0 and 1.
    for (const PlanActionCfg& action : plan->struAction) {
        if (action.byEnable != 0)
            SetActionToRow(m_pForm->m_pPlanWorksTableView->AddBottomLevelItem(), action);
    }
    // A mode that is not in the list gives index -1 and so no selection, which FillTiming later
    // takes as the sign to keep the stored timing.
    m_pForm->m_pModeComboBox->setCurrentIndex(m_pForm->m_pModeComboBox->findData(plan->byWorkMode));
    m_pForm->m_pPlanNameLineEdit->setText(Vistrel::ConvertToUnicode(CharArray32ToStdString(plan->sPlanName)));
    // Read back from the field, so that EnteredName compares with what is really displayed and not
    // with the converted text.
    m_shownName = m_pForm->m_pPlanNameLineEdit->text();
    // A stored count of 300 is shown as 256; WorkCounts restores the 300 when saving.
    m_pForm->m_pWorkCountsLineEdit->setText(QString::number(std::min(plan->dwWorkCounts, MaxWorkCounts)));
    // The start time is taken over in Auto mode only, and the week days below in Cycle mode only.
    // In another mode the edits keep their own defaults.
    if (plan->byWorkMode == PlanWorkMode::Auto) {
        const Ortelink::PlanDateTime& start = plan->struStartTime;
        m_pForm->m_pStartTimeDateTimeEdit->setDateTime(QDateTime(QDate(start.wYear, start.byMonth, start.byDay),
                                                                 QTime(start.byHour, start.byMinute, start.bySecond)));
    }
    if (plan->byWorkMode == PlanWorkMode::Cycle) {
        for (const Forms::PlanDayRow& day : m_pForm->m_days) {
            if (plan->struWeekDay[day.entry].byEnable != 0)
                SetWeekDayCfg(day, plan->struWeekDay[day.entry]);
        }
    }
    // Some stored times the edits cannot show, such as none at all or 24:00; those stay while the edits are untouched.
    m_shownStart = m_pForm->m_pStartTimeDateTimeEdit->dateTime();
    for (const Forms::PlanDayRow& day : m_pForm->m_days)
        m_shownDayTimes[day.entry] = day.timeEdit->time();
}

// Gives the name as bytes for the device: the stored bytes while the field is untouched, otherwise
// the field's text converted.
std::string CPlanCfg::EnteredName() const
{
    // A name in another code page than ours goes back as it was read while the field still shows it.
    const QString text = m_pForm->m_pPlanNameLineEdit->text();
    if (m_storedPlan && text == m_shownName)
        return CharArray32ToStdString(m_storedPlan->sPlanName);
    return Vistrel::ConvertFromUnicode(text);
}

// The stored start is returned only if it came from an Auto plan and the edit still shows what it
// did after loading. For a plan of another mode the edit never showed the stored value, so the
// edit counts.
Ortelink::PlanDateTime CPlanCfg::StartTimeToWrite() const
{
    const QDateTime start = m_pForm->m_pStartTimeDateTimeEdit->dateTime();
    if (m_storedPlan && m_storedPlan->byWorkMode == PlanWorkMode::Auto && start == m_shownStart)
        return m_storedPlan->struStartTime;
    Ortelink::PlanDateTime time;
    time.wYear = static_cast<std::uint16_t>(start.date().year());
    time.byMonth = static_cast<std::uint8_t>(start.date().month());
    time.byDay = static_cast<std::uint8_t>(start.date().day());
    time.byHour = static_cast<std::uint8_t>(start.time().hour());
    time.byMinute = static_cast<std::uint8_t>(start.time().minute());
    time.bySecond = static_cast<std::uint8_t>(start.time().second());
    return time;
}

// A stored day goes back as it was only if it was enabled in a Cycle plan, is still checked and
// shows the same time. If 24:00 was stored, the edit could not take it and kept its own time; left
// alone, the day is written with 24:00 again.
PlanWeekDayCfg CPlanCfg::WeekDayToWrite(const Forms::PlanDayRow& day) const
{
    const bool storedDay = m_storedPlan && m_storedPlan->byWorkMode == PlanWorkMode::Cycle &&
                           m_storedPlan->struWeekDay[day.entry].byEnable != 0;
    // The remembered times are indexed by the plan's entry, not by the row on the form.
    if (storedDay && day.checkBox->isChecked() && day.timeEdit->time() == m_shownDayTimes[day.entry])
        return m_storedPlan->struWeekDay[day.entry];
    return GetWeekDayCfg(day);
}

void CPlanCfg::OnCurWorkModeChange(int iIndex)
{
    // The mode comes from the item's data, so the order of the list is free. Disabled fields keep
    // their contents, and FillTiming ignores those that the mode does not use.
    const int mode = m_pForm->m_pModeComboBox->itemData(iIndex).toInt();
    m_pForm->m_pStartTimeDateTimeEdit->setEnabled(mode == PlanWorkMode::Auto);
    m_pForm->m_pWorkCountsLineEdit->setEnabled(mode == PlanWorkMode::Auto || mode == PlanWorkMode::Cycle);
    for (const Forms::PlanDayRow& day : m_pForm->m_days) {
        day.checkBox->setEnabled(mode == PlanWorkMode::Cycle);
        day.timeEdit->setEnabled(mode == PlanWorkMode::Cycle);
    }
}

QString CPlanCfg::GetWorkTypeText(std::uint8_t workType) const
{
    for (const WorkTypeText& item : WorkTypeTexts) {
        if (item.type == workType)
            return tr(item.text);
    }
    // Only the text is lost for an unknown type; the row's user data still carries the number.
    return tr("Unknown");
}

QString CPlanCfg::GetScreenTypeText(std::uint8_t screenType)
{
    const std::string_view label = ScreenTypeLabel(screenType);
    // The length is passed along because a string_view need not end in a null character.
    return label.empty() ? tr("Unknown") : QString::fromLatin1(label.data(), static_cast<int>(label.size()));
}

// Writes an action into a row that already exists, both as text for the operator and as user data
// for GetActionFromRow. The number in the first column follows from the row, so a moved row gets
// its new number here.
void CPlanCfg::SetActionToRow(int row, const PlanActionCfg& action)
{
    const auto device = DeviceOf(m_screenController);
    if (!device)
        return;
    Vistrel::CTableWidget* table = m_pForm->m_pPlanWorksTableView;
    table->SetText(row, IndexColumn, QString::number(row + 1));
    table->SetText(row, WorkTypeColumn, GetWorkTypeText(action.byWorkType));
    table->SetUserData(row, WorkTypeColumn, WorkTypeKey, action.byWorkType);
    const QString stay = QString::number(action.dwStayTime);
    table->SetText(row, StayColumn, stay);
    // Kept as a string, which is why GetActionFromRow goes through toString() before toUInt().
    table->SetUserData(row, StayColumn, StayKey, stay);
    table->SetUserData(row, ObjectColumn, ObjectWorkTypeKey, action.byWorkType);
    if (action.byWorkType == PlanActionType::SceneSwitch) {
        const auto scene = device->GetScene(action.wSceneNo);
        // A scene that the device no longer has shows an empty object, but its number is stored
        // below and is saved again.
        table->SetText(row, ObjectColumn,
                       scene ? Vistrel::ConvertToUnicode(CharArray32ToStdString(scene->name)) : QString());
        table->SetUserData(row, ObjectColumn, SceneNoKey, action.wSceneNo);
    } else if (TargetsScreens(action.byWorkType)) {
        table->SetText(row, ObjectColumn, GetScreenTypeText(action.byScreenType));
        table->SetUserData(row, ObjectColumn, ScreenTypeKey, action.byScreenType);
    }
}

// Rebuilds the action from user data and not from the visible texts, which are translated and may
// read "Unknown". The work type decides which target key is read, so a key left by an earlier type
// of the same row has no effect.
PlanActionCfg CPlanCfg::GetActionFromRow(int row) const
{
    const Vistrel::CTableWidget* table = m_pForm->m_pPlanWorksTableView;
    PlanActionCfg action;
    // The row does not store this flag. Setting it makes the action dialog open with the row's
    // values instead of defaults, and makes LoadPlan show the action again after saving.
    action.byEnable = 1;
    action.byWorkType =
        static_cast<PlanActionType::Type>(table->GetUserData(row, WorkTypeColumn, WorkTypeKey).toUInt());
    if (action.byWorkType == PlanActionType::SceneSwitch)
        action.wSceneNo = static_cast<std::uint16_t>(table->GetUserData(row, ObjectColumn, SceneNoKey).toUInt());
    else if (TargetsScreens(action.byWorkType))
        action.byScreenType =
            static_cast<Ortelink::ScreenType::Type>(table->GetUserData(row, ObjectColumn, ScreenTypeKey).toUInt());
    action.dwStayTime = table->GetUserData(row, StayColumn, StayKey).toString().toUInt();
    return action;
}

PlanWeekDayCfg CPlanCfg::GetWeekDayCfg(const Forms::PlanDayRow& day)
{
    PlanWeekDayCfg cfg;
    // A day that is not checked gives the configuration as constructed, without its time.
    if (!day.checkBox->isChecked())
        return cfg;
    const QTime time = day.timeEdit->time();
    cfg.byEnable = 1;
    cfg.byHour = static_cast<std::uint8_t>(time.hour());
    cfg.byMinute = static_cast<std::uint8_t>(time.minute());
    cfg.bySecond = static_cast<std::uint8_t>(time.second());
    return cfg;
}

void CPlanCfg::SetWeekDayCfg(const Forms::PlanDayRow& day, const PlanWeekDayCfg& cfg)
{
    day.timeEdit->setTime(QTime(cfg.byHour, cfg.byMinute, cfg.bySecond));
    day.checkBox->setChecked(true);
}

// Gives a row only when exactly one is selected; with none or several, the delete and move buttons
// do nothing.
std::optional<int> CPlanCfg::SelectedRow() const
{
    const QModelIndexList rows = m_pForm->m_pPlanWorksTableView->selectionModel()->selectedRows();
    return rows.size() == 1 ? std::optional(rows.front().row()) : std::nullopt;
}

void CPlanCfg::SelectRow(int row)
{
    // Cleared first so that the moved row is the sole selection and a further click on Up or Down
    // moves the same row on.
    m_pForm->m_pPlanWorksTableView->clearSelection();
    m_pForm->m_pPlanWorksTableView->selectRow(row);
}

// Rows above the given one keep their numbers, since a removal does not shift them.
void CPlanCfg::Renumber(int fromRow)
{
    Vistrel::CTableWidget* table = m_pForm->m_pPlanWorksTableView;
    for (int row = fromRow; row < table->rowCount(); ++row)
        table->SetText(row, IndexColumn, QString::number(row + 1));
}

void CPlanCfg::OnAddBtnClicked()
{
    // A row beyond this limit would have no slot in the plan's array.
    if (m_pForm->m_pPlanWorksTableView->rowCount() >= MaxActions) {
        ShowMessage(tr("Pan work number already achieved maximum."), this);
        return;
    }
    CPlanAction dialog(m_screenController, PlanActionCfg{}, this);
    // The row is added only after the dialog was accepted, so leaving it leaves the table
    // unchanged.
    if (dialog.exec() == QDialog::Accepted)
        SetActionToRow(m_pForm->m_pPlanWorksTableView->AddBottomLevelItem(), dialog.GetPlanAction());
}

void CPlanCfg::OnPlanWorksTableDoubleClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid())
        return;
    const int row = miIndex.row();
    // Works on a copy of the row's action; the row is rewritten in place on acceptance and keeps
    // its position.
    CPlanAction dialog(m_screenController, GetActionFromRow(row), this);
    if (dialog.exec() == QDialog::Accepted)
        SetActionToRow(row, dialog.GetPlanAction());
}

void CPlanCfg::OnDelBtnClicked()
{
    const auto row = SelectedRow();
    if (!row)
        return;
    m_pForm->m_pPlanWorksTableView->removeRow(*row);
    // After the removal the next row has moved into this place, so numbering starts there.
    // Deleting the last row leaves nothing to renumber.
    Renumber(*row);
}

void CPlanCfg::OnUpBtnClicked()
{
    const auto row = SelectedRow();
    if (!row || *row == 0)
        return;
    // Read before the row is removed, as the row's user data is the only copy of the action.
    const PlanActionCfg action = GetActionFromRow(*row);
    Vistrel::CTableWidget* table = m_pForm->m_pPlanWorksTableView;
    table->removeRow(*row);
    // With rows A, B, C and C selected at row 2, the removal leaves A, B. B is at row 1 and gets
    // the number 3 before the insertion pushes it down to row 2; C then goes into row 1 and is
    // numbered 2.
    table->SetText(*row - 1, IndexColumn, QString::number(*row + 1));
    table->insertRow(*row - 1);
    SetActionToRow(*row - 1, action);
    SelectRow(*row - 1);
}

void CPlanCfg::OnDownBtnClicked()
{
    Vistrel::CTableWidget* table = m_pForm->m_pPlanWorksTableView;
    const auto row = SelectedRow();
    // The last row has nowhere to go. This also means that at least one row is left after the
    // removal below.
    if (!row || *row + 1 == table->rowCount())
        return;
    const PlanActionCfg action = GetActionFromRow(*row);
    table->removeRow(*row);
    // With A, B, C and A selected, the removal moves B up to row 0, where it gets the number 1. A
    // is then inserted at row 1 and numbered 2, while C keeps its 3.
    table->SetText(*row, IndexColumn, QString::number(*row + 1));
    // Counted after the removal: moving B of A, B, C gives 2 < 2, which is false, so the new row
    // is appended at the end.
    if (*row + 1 < table->rowCount())
        table->insertRow(*row + 1);
    else
        table->AddBottomLevelItem();
    SetActionToRow(*row + 1, action);
    SelectRow(*row + 1);
}

// Fills in the timing that the mode uses and leaves the other timing fields as the caller's fresh
// plan has them. The result is false in one case, a Cycle plan without an enabled day.
bool CPlanCfg::FillTiming(PlanCfg& plan) const
{
    // A stored mode that the list does not offer keeps the plan's timing as it was read.
    if (m_pForm->m_pModeComboBox->currentIndex() < 0 && m_storedPlan) {
        plan.byWorkMode = m_storedPlan->byWorkMode;
        plan.struStartTime = m_storedPlan->struStartTime;
        plan.struWeekDay = m_storedPlan->struWeekDay;
        plan.dwWorkCounts = m_storedPlan->dwWorkCounts;
        return true;
    }
    plan.byWorkMode = static_cast<PlanWorkMode::Type>(m_pForm->m_pModeComboBox->currentData().toInt());
    if (plan.byWorkMode == PlanWorkMode::Auto) {
        plan.struStartTime = StartTimeToWrite();
        plan.dwWorkCounts = WorkCounts();
    } else if (plan.byWorkMode == PlanWorkMode::Cycle) {
        bool anyDay = false;
        for (const Forms::PlanDayRow& day : m_pForm->m_days) {
            // All seven days are written even after one was found enabled; a day left out here
            // would be lost from the plan.
            plan.struWeekDay[day.entry] = WeekDayToWrite(day);
            anyDay = anyDay || plan.struWeekDay[day.entry].byEnable != 0;
        }
        plan.dwWorkCounts = WorkCounts();
        return anyDay;
    }
    return true;
}

std::uint32_t CPlanCfg::WorkCounts() const
{
    // An empty field reads as 0.
    const std::uint32_t shown = m_pForm->m_pWorkCountsLineEdit->text().toUInt();
    // A count of more than the field holds is shown as the most it holds, and stays unless the operator typed another.
    if (m_storedPlan && m_storedPlan->dwWorkCounts > MaxWorkCounts && shown == MaxWorkCounts)
        return m_storedPlan->dwWorkCounts;
    return shown;
}

// Checks the name, the actions and the timing in turn and stops at the first problem with a
// message, leaving the dialog open with its entries. Nothing reaches the device before SavePlan,
// and the dialog closes only when that succeeded.
void CPlanCfg::OnPlanSet()
{
    const auto device = DeviceOf(m_screenController);
    if (!device)
        return;
    const CPlanData::Plans plans = device->GetPlans();
    const QLineEdit* nameField = m_pForm->m_pPlanNameLineEdit;
    if (nameField->text().isEmpty()) {
        Vistrel::CToolTip::ShowText(nameField, tr("Name cannot be empty."));
        return;
    }
    const std::string name = EnteredName();
    // The device keeps only as much of the name as its field holds, so that is what must differ.
    const std::string stored = Fundal::StringUtil::CutToBytes(name, NameBytes);
    for (const auto& [planNo, other] : plans) {
        // The plan's own number is skipped, so a plan can be saved again under its present name.
        // Plans that are not valid do not reserve theirs.
        if (planNo != m_planNo && other.byValid != 0 && CharArray32ToStdString(other.sPlanName) == stored) {
            Vistrel::CToolTip::ShowText(nameField, tr("Plan name already exists."));
            return;
        }
    }

    PlanCfg plan;
    plan.byValid = 1;
    plan.byWriteFlag = 1;
    Fundal::StringUtil::SetFieldText(plan.sPlanName, name);
    // Holds the name cut to the field's length. It is set before the remaining checks, so it names
    // a saved plan only once the dialog has been accepted.
    m_planName = stored;
    const int rows = m_pForm->m_pPlanWorksTableView->rowCount();
    if (rows == 0) {
        ShowMessage(tr("Plan work can not be empty."), this);
        return;
    }
    // Row order becomes the order of the actions in the plan. The minimum keeps the index within
    // the array whatever the table holds.
    for (int row = 0; row < std::min(rows, MaxActions); ++row)
        plan.struAction[row] = GetActionFromRow(row);
    if (!FillTiming(plan)) {
        ShowMessage(tr("In cycle mode,the work day cannot be empty."), this);
        return;
    }
    if (!device->SavePlan(m_planNo, plan)) {
        // The error text is fetched right after the failed call, and the dialog stays open for
        // another attempt.
        ShowMessage(tr("Failed to set plan info.") + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    accept();
}

}  // namespace Vorlane

#include "moc_PlanCfg.cpp"

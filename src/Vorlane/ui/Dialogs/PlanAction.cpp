/*
 * Edits one action of a plan in a small dialog: a work type, the scene or screen type it applies
 * to, and a stay time. The constructor connects the signals, fills the lists and then shows the
 * action, in that order. Confirming copies the fields back into m_action and accepts; until then
 * the action stays as it was passed in. Stored values that the fields cannot show survive a
 * confirmation, because a list without a selection and an untouched time field are not written
 * back.
 */
#include "Vorlane/ui/Dialogs/PlanAction.h"

#include "Vistrel/Utility.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/DeviceText.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace Vorlane {

using Ortelink::PlanActionType;
using Ortelink::ScreenType;

namespace {

constexpr QSize DialogSize{300, 260};
constexpr QSize FormSize{280, 183};
// Wide enough for the longest work type beside its label.
constexpr QRect GridGeometry{20, 20, 262, 141};
// Stay in seconds that a new action starts with.
constexpr int NewStay = 10;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;
/// The time field shows at most 23:59:59.
constexpr std::uint32_t OneDay = 24 * SecondsPerHour;

struct WorkTypeItem {
    const char* text;
    PlanActionType::Type type;
};

// The order here is the order in the list, and the first entry is what a new action starts with.
// The texts are only marked for translation and pass through tr() when the list is filled.
constexpr WorkTypeItem WorkTypeItems[] = {
    {QT_TRANSLATE_NOOP("Vorlane::CPlanAction", "SceneSwitch"), PlanActionType::SceneSwitch},
    {QT_TRANSLATE_NOOP("Vorlane::CPlanAction", "ScreenClose"), PlanActionType::ScreenClose},
    {QT_TRANSLATE_NOOP("Vorlane::CPlanAction", "ScreenOpen"), PlanActionType::ScreenOpen},
};

struct ScreenTypeItem {
    const char* text;
    ScreenType::Type type;
};

// This list spells the second model with an underscore.
constexpr ScreenTypeItem ScreenTypeItems[] = {{"ZRM", ScreenType::ZRM}, {"PNX_W5", ScreenType::PNX_W5}};

/// The item whose data is the value; no item leaves the list without a selection.
void SelectData(QComboBox* list, int value)
{
    list->setCurrentIndex(list->findData(value));
}

}  // namespace

namespace Forms {

// Builds the fields and points to them. The widgets belong to their Qt parents, so this struct
// deletes none of them and the pointers must not be used after the dialog's widgets are gone.
struct DlgTVWallPlanActionCfg {
    Q_DECLARE_TR_FUNCTIONS(DlgTVWallPlanActionCfg)

public:
    explicit DlgTVWallPlanActionCfg(QWidget* widget);

    Vistrel::CComboBox* m_pWorkTypeComboBox;
    Vistrel::CComboBox* m_pSceneNoComboBox;
    Vistrel::CComboBox* m_pScreenTypeComboBox;
    Vistrel::CTimeEdit* m_pDelayTimeTimeEdit;

private:
    template <class Field>
    Field* AddRow(QGridLayout* grid, const char* labelName, const char* text, Field* field, const char* name);
};

DlgTVWallPlanActionCfg::DlgTVWallPlanActionCfg(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName("DlgTVWallPlanActionCfg");
    widget->resize(FormSize);
    widget->setWindowTitle(tr("Form"));
    auto* layoutWidget = new QWidget(widget);
    layoutWidget->setObjectName("layoutWidget");
    layoutWidget->setGeometry(GridGeometry);
    auto* grid = new QGridLayout(layoutWidget);
    grid->setContentsMargins({});
    m_pWorkTypeComboBox = AddRow(grid, "m_pWorkTypeLabel", QT_TR_NOOP("Work Type"),
                                 new Vistrel::CComboBox(layoutWidget), "m_pWorkTypeComboBox");
    m_pSceneNoComboBox = AddRow(grid, "m_pSceneNoLabel", QT_TR_NOOP("SceneNo"), new Vistrel::CComboBox(layoutWidget),
                                "m_pSceneNoComboBox");
    m_pScreenTypeComboBox = AddRow(grid, "m_pScreenTypeLabel", QT_TR_NOOP("Screen Type"),
                                   new Vistrel::CComboBox(layoutWidget), "m_pScreenTypeComboBox");
    m_pDelayTimeTimeEdit = AddRow(grid, "m_pDelayTimeLabel", QT_TR_NOOP("Delay Time"),
                                  new Vistrel::CTimeEdit(layoutWidget), "m_pDelayTimeTimeEdit");
    for (QComboBox* list : {m_pWorkTypeComboBox, m_pSceneNoComboBox, m_pScreenTypeComboBox})
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Appends one labelled field below the rows so far, so the order of the calls is the order on the
// form. The label shows the text and colon joined, such as "Work Type:", while its properties hold
// the two parts separately.
template <class Field>
Field* DlgTVWallPlanActionCfg::AddRow(QGridLayout* grid, const char* labelName, const char* text, Field* field,
                                      const char* name)
{
    auto* label = new Vistrel::CLabel(tr(text) + ":", grid->parentWidget());
    label->setObjectName(labelName);
    label->setProperty("strText", tr(text));
    label->setProperty("strPunctuation", ":");
    field->setObjectName(name);
    // Taken once before the label is added, since adding it makes the grid grow and the field
    // would land a row lower.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

}  // namespace Forms

CPlanAction::CPlanAction(DevCategoryAndID screenController, Ortelink::PlanActionCfg action, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_screenController(std::move(screenController))
    , m_action(action)
    , m_pForm(std::make_unique<Forms::DlgTVWallPlanActionCfg>(GetSetUpUiWidget()))
{
    SetCloseBtnVisible(true);
    setFixedSize(DialogSize);
    SetCancelBtnVisible(true);
    SetConfirmBtnText(tr("Config"));
    SetCancelBtnText(tr("Exit"));
    SetTitle(tr("PlanAction Config"));
    ReConnect(GetConfirmBtn(), this, &CPlanAction::OnPlanActionSet);
    // Connected before InitCombos, so the first work type added to the empty list already decides
    // which of the other two lists is enabled.
    connect(m_pForm->m_pWorkTypeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPlanAction::OnCurWorkTypeChange);
    InitCombos();
    InitFromAction();
}

// Defined here, where the form struct is complete; unique_ptr cannot delete the type that the
// header merely declares.
CPlanAction::~CPlanAction() = default;

void CPlanAction::InitCombos()
{
    for (const WorkTypeItem& item : WorkTypeItems)
        m_pForm->m_pWorkTypeComboBox->addItem(tr(item.text), item.type);
    m_pForm->m_pWorkTypeComboBox->setCurrentIndex(0);
    // Model names are shown as they are, without translation.
    for (const ScreenTypeItem& item : ScreenTypeItems)
        m_pForm->m_pScreenTypeComboBox->addItem(item.text, item.type);
    m_pForm->m_pScreenTypeComboBox->setCurrentIndex(0);
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_screenController);
    // Without the device the scene list stays empty. A stored scene number then finds no item, and
    // OnPlanActionSet leaves it as it was.
    if (!device)
        return;
    // The item carries the scene number and not its place in the list, so gaps in the numbering do
    // no harm to the lookup.
    for (const Ortelink::SceneCfg& scene : device->GetScenes())
        m_pForm->m_pSceneNoComboBox->addItem(Vistrel::ConvertToUnicode(CharArray32ToStdString(scene.name)),
                                             scene.sceneNo);
}

void CPlanAction::InitFromAction()
{
    if (m_action.byEnable == 0) {
        m_shownStay = NewStay;
        m_pForm->m_pDelayTimeTimeEdit->setTime(QTime(0, 0).addSecs(NewStay));
        return;
    }
    // A stay of 90000 seconds is shown as 86399, which the lines below split into 23:59:59. The
    // shown value is remembered so that OnPlanActionSet can tell whether the operator changed it.
    m_shownStay = static_cast<int>(std::min(m_action.dwStayTime, OneDay - 1));
    const int hours = m_shownStay / SecondsPerHour;
    const int minutes = (m_shownStay - hours * SecondsPerHour) / SecondsPerMinute;
    m_pForm->m_pDelayTimeTimeEdit->setTime(QTime(hours, minutes, m_shownStay % SecondsPerMinute));
    SelectData(m_pForm->m_pWorkTypeComboBox, m_action.byWorkType);
    // Only the list that belongs to the work type is set from the action. The other keeps its
    // first item, which is what the operator gets on switching the type.
    if (m_action.byWorkType == PlanActionType::SceneSwitch)
        SelectData(m_pForm->m_pSceneNoComboBox, m_action.wSceneNo);
    else if (m_action.byWorkType == PlanActionType::ScreenClose || m_action.byWorkType == PlanActionType::ScreenOpen)
        SelectData(m_pForm->m_pScreenTypeComboBox, m_action.byScreenType);
}

void CPlanAction::OnCurWorkTypeChange(int iIndex)
{
    // The list that is disabled keeps its selection, so switching the type there and back loses
    // nothing.
    const int type = m_pForm->m_pWorkTypeComboBox->itemData(iIndex).toInt();
    if (type == PlanActionType::SceneSwitch) {
        m_pForm->m_pSceneNoComboBox->setEnabled(true);
        m_pForm->m_pScreenTypeComboBox->setEnabled(false);
    } else if (type == PlanActionType::ScreenClose || type == PlanActionType::ScreenOpen) {
        m_pForm->m_pSceneNoComboBox->setEnabled(false);
        m_pForm->m_pScreenTypeComboBox->setEnabled(true);
    }
}

// Writes the work type first, because the stored type then decides which target is taken over. The
// target of the other type is left in m_action unchanged.
void CPlanAction::OnPlanActionSet()
{
    // A list without a selection shows a stored value that none of its items carries; it stays as it was read.
    if (m_pForm->m_pWorkTypeComboBox->currentIndex() >= 0)
        m_action.byWorkType = static_cast<PlanActionType::Type>(m_pForm->m_pWorkTypeComboBox->currentData().toInt());
    if (m_action.byWorkType == PlanActionType::SceneSwitch) {
        if (m_pForm->m_pSceneNoComboBox->currentIndex() >= 0)
            m_action.wSceneNo = static_cast<std::uint16_t>(m_pForm->m_pSceneNoComboBox->currentData().toUInt());
    } else if (m_action.byWorkType == PlanActionType::ScreenClose ||
               m_action.byWorkType == PlanActionType::ScreenOpen) {
        if (m_pForm->m_pScreenTypeComboBox->currentIndex() >= 0)
            m_action.byScreenType =
                static_cast<ScreenType::Type>(m_pForm->m_pScreenTypeComboBox->currentData().toInt());
    }
    // Seconds since midnight, the same unit as the shown stay. With 90000 stored and 23:59:59
    // untouched, the condition below is false and 90000 stays; setting 00:00:30 writes 30.
    const int stay = QTime(0, 0).secsTo(m_pForm->m_pDelayTimeTimeEdit->time());
    // A stay of a day or more cannot be shown; it stays unless the operator set another.
    if (stay != m_shownStay || m_action.dwStayTime < OneDay)
        m_action.dwStayTime = static_cast<std::uint32_t>(stay);
    accept();
}

}  // namespace Vorlane

#include "moc_PlanAction.cpp"

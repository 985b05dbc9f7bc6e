/*
 * Lets the operator choose where to save a scene: over another existing scene or into a new one
 * with its own name. The check box switches between a combo box of scenes and a name edit, and
 * IsNewLayout reads it to tell which of the two applies. Confirming records the scene selected in
 * the combo box and accepts, after a name check if the scene is new. The saving itself is left to
 * the opener.
 */
#include "Vorlane/ui/Dialogs/LayoutSaveToDlg.h"

#include "Ortelink/Scene.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/StoredName.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

namespace Vorlane {

namespace {

constexpr QSize DialogSize{280, 160};
constexpr int LabelWidth = 88;

}  // namespace

namespace Forms {

struct LayoutSaveTo {
    Q_DECLARE_TR_FUNCTIONS(LayoutSaveTo)

public:
    explicit LayoutSaveTo(QWidget* widget);

    Vistrel::CCheckBox* m_pCheckNewScene;
    Vistrel::CComboBox* m_pcomboBox;
    Vistrel::CLineEdit* m_pSceneName;
};

LayoutSaveTo::LayoutSaveTo(QWidget* widget)
    : m_pCheckNewScene(new Vistrel::CCheckBox(tr("new scene"), widget))
    , m_pcomboBox(new Vistrel::CComboBox(widget))
    , m_pSceneName(new Vistrel::CLineEdit(widget))
{
    widget->setWindowTitle(tr("Form"));
    m_pCheckNewScene->setObjectName("m_pCheckNewScene");
    m_pcomboBox->setObjectName("m_pcomboBox");
    m_pcomboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSceneName->setObjectName("m_pSceneName");
    auto* label = new QLabel(tr("Name:"), widget);
    label->setObjectName("m_pLabel");
    label->setFixedWidth(LabelWidth);

    // The combo box and the name edit share one cell beside the label. The dialog shows one of
    // them at a time, so the visible one gets the space.
    auto* target = new QHBoxLayout;
    target->setObjectName("horizontalLayout");
    target->setSpacing(0);
    target->addWidget(m_pcomboBox);
    target->addWidget(m_pSceneName);

    auto* inner = new QGridLayout;
    inner->setObjectName("gridLayout_2");
    inner->addWidget(m_pCheckNewScene, 0, 1);
    inner->addWidget(label, 1, 0);
    inner->addLayout(target, 1, 1);
    auto* outer = new QGridLayout(widget);
    outer->setObjectName("gridLayout");
    outer->addLayout(inner, 0, 0);
}

}  // namespace Forms

CLayoutSaveToDlg::CLayoutSaveToDlg(std::uint32_t currentSceneNo, const std::vector<Fundal::CRefPtr<CLayout>>& layouts,
                                   QWidget* parent)
    : CReturnConfirmDialog(parent)
    , m_layouts(layouts)
    , m_pForm(std::make_unique<Forms::LayoutSaveTo>(GetSetUpUiWidget()))
{
    setFixedSize(DialogSize);
    m_pForm->m_pcomboBox->setFocus();
    SetTitle(tr("Save Scene To..."));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), this, &CLayoutSaveToDlg::ClickedOKBtn);
    m_pForm->m_pSceneName->setValidator(new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Name, this));

    for (const auto& layout : m_layouts) {
        // The current scene is no target for itself: with scenes 1, 2 and 3 and number 2 current,
        // the list offers 1 and 3.
        if (layout->GetNumber() == currentSceneNo)
            continue;
        const QString name = Vistrel::ConvertToUnicode(layout->GetName());
        // The scene number travels as the item's data, which ClickedOKBtn reads back.
        m_pForm->m_pcomboBox->AddItem(name, name, layout->GetNumber());
    }

    // A new scene needs a screen controller to take it, and a free scene number.
    const bool newSceneAllowed =
        !CVideoWallState::Instance()->GetScreenControllerID().empty() && m_layouts.size() < Ortelink::MaxScenes;
    if (newSceneAllowed) {
        connect(m_pForm->m_pCheckNewScene, &QCheckBox::stateChanged, this,
                &CLayoutSaveToDlg::OnCheckNewSceneStateChanged);
        m_pForm->m_pcomboBox->show();
    } else {
        // A hidden box can no longer be ticked, so IsNewLayout stays false and the combo box
        // remains the only choice.
        m_pForm->m_pCheckNewScene->hide();
    }
    // Matches the box, which starts unchecked; OnCheckNewSceneStateChanged swaps the two later.
    m_pForm->m_pSceneName->hide();
}

CLayoutSaveToDlg::~CLayoutSaveToDlg() = default;

bool CLayoutSaveToDlg::IsNewLayout() const
{
    return m_pForm->m_pCheckNewScene->isChecked();
}

// Worked out from the edit on each call, so it gives the name in the same stored form that
// ClickedOKBtn checked.
QString CLayoutSaveToDlg::GetNewLayoutName() const
{
    return StoredName(m_pForm->m_pSceneName->text(), MaxSceneNameBytes);
}

void CLayoutSaveToDlg::OnCheckNewSceneStateChanged(int iState)
{
    const bool newScene = iState != Qt::Unchecked;
    m_pForm->m_pcomboBox->setVisible(!newScene);
    m_pForm->m_pSceneName->setVisible(newScene);
}

void CLayoutSaveToDlg::ClickedOKBtn()
{
    // Read before the branch, so it is also set for a new scene, where it does not name the
    // target. An empty combo box yields 0.
    m_selectedLayoutNo = m_pForm->m_pcomboBox->currentData().toUInt();
    if (!IsNewLayout()) {
        // Without another scene there is nothing to save over.
        if (m_pForm->m_pcomboBox->count() == 0) {
            Vistrel::CToolTip::ShowText(m_pForm->m_pcomboBox, tr("There is no other scene to save to."));
            return;
        }
        accept();
        return;
    }

    // The name is checked in its stored form, since shortening could make it equal to an existing
    // one.
    const QString name = GetNewLayoutName();
    if (CheckSceneName(m_pForm->m_pSceneName, name, [this, &name] { return IsNameTaken(name); }))
        accept();
}

// Compares with all the scenes, including the current one that the combo box leaves out, because a
// new scene would stand beside it. The comparison is exact, so names that differ only in case
// count as different.
bool CLayoutSaveToDlg::IsNameTaken(const QString& name) const
{
    return std::ranges::any_of(
        m_layouts, [&](const auto& layout) { return Vistrel::ConvertToUnicode(layout->GetName()) == name; });
}

}  // namespace Vorlane

#include "moc_LayoutSaveToDlg.cpp"

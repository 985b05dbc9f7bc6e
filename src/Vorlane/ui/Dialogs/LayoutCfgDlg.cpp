/*
 * Asks for a scene's new name and closes with acceptance only once CheckSceneName approves it. The
 * opener fills the edit with SetLayoutName and reads the result with GetLayoutName afterwards. The
 * form struct builds the single labelled edit, and the dialog adds the validator and the
 * confirmation step.
 */
#include "Vorlane/ui/Dialogs/LayoutCfgDlg.h"

#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/ui/Dialogs/StoredName.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace Vorlane {

namespace {

constexpr QSize DialogSize{280, 130};
constexpr int LabelWidth = 90;

}  // namespace

namespace Forms {

struct LayoutCfg {
    Q_DECLARE_TR_FUNCTIONS(LayoutCfg)

public:
    // Leaves m_pEditName ready for use; the dialog's constructor relies on it at once for the
    // validator and the focus.
    explicit LayoutCfg(QWidget* widget);

    Vistrel::CValidateLineEdit* m_pEditName;
};

LayoutCfg::LayoutCfg(QWidget* widget)
{
    widget->setWindowTitle(tr("Form"));
    auto* layoutWidget = new QWidget(widget);
    layoutWidget->setObjectName("layoutWidget");
    layoutWidget->setGeometry(10, 10, 251, 22);
    auto* row = new QHBoxLayout(layoutWidget);
    row->setObjectName("horizontalLayout");
    row->setContentsMargins({});

    auto* label = new QLabel(tr("Name:"), layoutWidget);
    label->setObjectName("labelName");
    label->setFixedWidth(LabelWidth);
    m_pEditName = new Vistrel::CValidateLineEdit(layoutWidget);
    m_pEditName->setObjectName("m_pEditName");
    label->setBuddy(m_pEditName);
    row->addWidget(label);
    row->addWidget(m_pEditName);
}

}  // namespace Forms

CLayoutCfgDlg::CLayoutCfgDlg(const CLayoutModel* model, std::uint32_t sceneNo, QWidget* parent)
    : CReturnConfirmDialog(parent)
    , m_pModel(model)
    , m_sceneNo(sceneNo)
    , m_pForm(std::make_unique<Forms::LayoutCfg>(GetSetUpUiWidget()))
{
    m_pForm->m_pEditName->setValidator(new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Name, this));
    setFixedSize(DialogSize);
    m_pForm->m_pEditName->setFocus();
    SetTitle(tr("Modify Scene"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), this, &CLayoutCfgDlg::ClickedOKBtn);
}

CLayoutCfgDlg::~CLayoutCfgDlg() = default;

void CLayoutCfgDlg::SetLayoutName(const QString& name)
{
    m_pForm->m_pEditName->setText(name);
}

void CLayoutCfgDlg::ClickedOKBtn()
{
    // Converted to its stored form before the check, so that the duplicate test sees the name as
    // it will be kept. The member is overwritten even when the check then fails, so it counts only
    // after acceptance.
    m_layoutName = StoredName(m_pForm->m_pEditName->text(), MaxSceneNameBytes);
    const auto isTaken = [this] {
        // Without a model no name counts as taken. The scene's own number goes along with the name
        // to the model.
        return m_pModel && m_pModel->IsLayoutNameExist(m_sceneNo, Vistrel::ConvertFromUnicode(m_layoutName));
    };
    if (CheckSceneName(m_pForm->m_pEditName, m_layoutName, isTaken))
        accept();
}

}  // namespace Vorlane

#include "moc_LayoutCfgDlg.cpp"

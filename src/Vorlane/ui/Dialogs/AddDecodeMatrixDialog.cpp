#include "Vorlane/ui/Dialogs/AddDecodeMatrixDialog.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace Vorlane {

namespace {

constexpr QSize DialogSize{500, 460};
constexpr int MatrixDeviceType = 1;

}  // namespace

namespace Forms {

struct CAddDecodeMatrixDialog : AddDeviceForm {
    Q_DECLARE_TR_FUNCTIONS(CAddDecodeMatrixDialog)

public:
    explicit CAddDecodeMatrixDialog(QWidget* widget);

    QLabel* m_pLabelDeviceType;
    Vistrel::CComboBox* m_pComboBoxDeviceType;
    QLabel* m_pLabelMatrixInfo;
};

CAddDecodeMatrixDialog::CAddDecodeMatrixDialog(QWidget* widget)
    : AddDeviceForm(widget, &tr, QT_TR_NOOP("You can also add decoding devices in the resource management module."))
    , m_pLabelDeviceType(new QLabel(tr("Device Type:"), m_pFrameAddMode))
    , m_pComboBoxDeviceType(new Vistrel::CComboBox(m_pFrameAddMode))
    , m_pLabelMatrixInfo(new QLabel(m_pFrameAddMode))
{
    widget->setObjectName("CAddDecodeMatrixDialog");
    m_pLabelDeviceType->setObjectName("m_pLabelDeviceType");
    m_pComboBoxDeviceType->setObjectName("m_pComboBoxDeviceType");
    m_pLabelMatrixInfo->setObjectName("m_pLabelMatrixInfo");
    m_pGridModes->addWidget(m_pLabelDeviceType, 2, 0);
    m_pGridModes->addWidget(m_pComboBoxDeviceType, 2, 1);
    m_pGridModes->addWidget(m_pLabelMatrixInfo, 3, 0, 1, 4);
    EndColumn();
}

}  // namespace Forms

CAddDecodeMatrixDialog::CAddDecodeMatrixDialog(QWidget* parent, Quintar::DeviceLoginParamForAdd* param)
    : CAddDeviceDialog(parent, param, {.userName = "Decoder/UserName", .password = "Decoder/Password"})
    , m_pForm(std::make_unique<Forms::CAddDecodeMatrixDialog>(GetSetUpUiWidget()))
{
    m_pForm->m_pLabelDeviceType->hide();
    m_pForm->m_pComboBoxDeviceType->hide();
    SetUpForm(m_pForm.get());
    resize(DialogSize);
    // Only decoding devices are added here, by address or by range.
    m_pForm->m_pLabelMatrixInfo->hide();
    m_pForm->m_pRadioBtnIPServer->hide();
    m_pForm->m_pRadioBtnNilvex->hide();
}

CAddDecodeMatrixDialog::~CAddDecodeMatrixDialog() = default;

bool CAddDecodeMatrixDialog::IsMatrix() const
{
    return m_pForm->m_pComboBoxDeviceType->currentData(Qt::UserRole).toInt() == MatrixDeviceType;
}

void CAddDecodeMatrixDialog::WriteOwnFields(Quintar::DeviceLoginParamForAdd& param) const
{
    param.newGroup = true;
}

void CAddDecodeMatrixDialog::PresentOwnMode(AddDeviceMode::Type /*mode*/)
{
    ShowRemembered();
}

}  // namespace Vorlane

#include "moc_AddDecodeMatrixDialog.cpp"

#include "Vorlane/ui/Dialogs/AddEncodeDialog.h"

#include "Quintar/PublicClientController.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace Vorlane {

namespace {

constexpr QSize DialogSize{500, 500};
constexpr int OfflineCheckWidth = 150;
constexpr int CountMaxLength = 2;
constexpr int MostCount = 32;

}  // namespace

namespace Forms {

struct CAddEncodeDialog : AddDeviceForm {
    Q_DECLARE_TR_FUNCTIONS(CAddEncodeDialog)

public:
    explicit CAddEncodeDialog(QWidget* widget);

    Vistrel::CCheckBox* m_pCheckBoxOffline;
    QLabel* m_pLabelChannelCount;
    Vistrel::CLineEdit* m_pChannelLEdit;
    QLabel* m_pLabelAlarmInCount;
    Vistrel::CLineEdit* m_pAlarmInLEdit;
    Vistrel::CCheckBox* m_pCheckBoxNewGroup;
    QLabel* m_pLabelNewGroup;
};

CAddEncodeDialog::CAddEncodeDialog(QWidget* widget)
    : AddDeviceForm(widget, &tr, QT_TR_NOOP("You can also add encoding devices in the resource management module."))
    , m_pCheckBoxOffline(new Vistrel::CCheckBox(tr("OffLine Add"), widget))
    , m_pLabelChannelCount(NewLabel("m_pLabelChannelCount", QT_TR_NOOP("Channel Count:")))
    , m_pChannelLEdit(NewField<Vistrel::CLineEdit>("m_pChannelLEdit"))
    , m_pLabelAlarmInCount(NewLabel("m_pLabelAlarmInCount", QT_TR_NOOP("AlarmIn Count:")))
    , m_pAlarmInLEdit(NewField<Vistrel::CLineEdit>("m_pAlarmInLEdit"))
    , m_pCheckBoxNewGroup(new Vistrel::CCheckBox(tr("New group by name"), widget))
    , m_pLabelNewGroup(new QLabel(tr("New group by device name."), widget))
{
    widget->setObjectName("CAddEncodeDialog");
    m_pCheckBoxOffline->setObjectName("m_pCheckBoxOffline");
    m_pCheckBoxOffline->setFixedWidth(OfflineCheckWidth);
    m_pColumn->insertWidget(m_pColumn->indexOf(m_pFrameAddMode) + 1, m_pCheckBoxOffline);
    AddRow(m_pLabelChannelCount, m_pChannelLEdit);
    AddRow(m_pLabelAlarmInCount, m_pAlarmInLEdit);
    m_pCheckBoxNewGroup->setObjectName("m_pCheckBoxNewGroup");
    AddRow(nullptr, m_pCheckBoxNewGroup);
    m_pLabelNewGroup->setObjectName("m_pLabelNewGroup");
    m_pLabelNewGroup->setWordWrap(true);
    AddRow(nullptr, m_pLabelNewGroup);
    EndColumn();

    QWidget::setTabOrder(m_pRadioBtnNilvex, m_pCheckBoxOffline);
    QWidget::setTabOrder(m_pCheckBoxOffline, m_pLineEditDevName);
    QWidget::setTabOrder(m_pPasswordLEdit, m_pCheckBoxNewGroup);
}

}  // namespace Forms

CAddEncodeDialog::CAddEncodeDialog(QWidget* parent, Quintar::DeviceLoginParamForAdd* param)
    : CAddDeviceDialog(parent, param, {.userName = "Device/UserName", .password = "Device/Password"})
    , m_pForm(std::make_unique<Forms::CAddEncodeDialog>(GetSetUpUiWidget()))
{
    Forms::CAddEncodeDialog& form = *m_pForm;
    OnOfflineAddtateChanged(Qt::Unchecked);
    form.m_pCheckBoxNewGroup->setChecked(true);
    form.m_pChannelLEdit->setMaxLength(CountMaxLength);
    form.m_pChannelLEdit->setValidator(new Vistrel::CIntValidator(1, MostCount, this));
    form.m_pChannelLEdit->setToolTip(Text(QT_TR_NOOP("Channel count No. ranges from 1 to 32.")));
    form.m_pAlarmInLEdit->setMaxLength(CountMaxLength);
    form.m_pAlarmInLEdit->setValidator(new Vistrel::CIntValidator(1, MostCount, this));
    form.m_pAlarmInLEdit->setToolTip(Text(QT_TR_NOOP("AlarmIn count No. ranges from 1 to 32.")));
    SetUpForm(m_pForm.get());
    connect(form.m_pCheckBoxOffline, &QCheckBox::stateChanged, this, &CAddEncodeDialog::OnOfflineAddtateChanged);

    // Without the right to make groups the device goes into none.
    if (!Quintar::CPublicClientController::Instance()->CheckOtherOperRight(Quintar::Right::ManageGroups, this,
                                                                           Quintar::ShowNoPrivilegeWay::Silent)) {
        form.m_pCheckBoxNewGroup->setChecked(false);
        form.m_pCheckBoxNewGroup->setEnabled(false);
    }
    resize(DialogSize);
}

CAddEncodeDialog::~CAddEncodeDialog() = default;

void CAddEncodeDialog::OnOfflineAddtateChanged(int iState)
{
    const bool offline = iState == Qt::Checked;
    for (QWidget* row : std::initializer_list<QWidget*>{m_pForm->m_pLabelChannelCount, m_pForm->m_pChannelLEdit,
                                                        m_pForm->m_pLabelAlarmInCount, m_pForm->m_pAlarmInLEdit})
        row->setVisible(offline);
}

void CAddEncodeDialog::WriteOwnFields(Quintar::DeviceLoginParamForAdd& param) const
{
    param.offlineAdd = m_pForm->m_pCheckBoxOffline->isChecked();
    param.newGroup = m_pForm->m_pCheckBoxNewGroup->isChecked();
    param.channelCount = m_pForm->m_pChannelLEdit->text().trimmed().toUShort();
    param.alarmInputCount = m_pForm->m_pAlarmInLEdit->text().trimmed().toUShort();
}

void CAddEncodeDialog::PresentOwnMode(AddDeviceMode::Type mode)
{
    m_pForm->m_pLabelNewGroup->setText(mode == AddDeviceMode::IPRegion ? Text(QT_TR_NOOP("New group by device Ip."))
                                                                       : Text(QT_TR_NOOP("New group by device name.")));
}

}  // namespace Vorlane

#include "moc_AddEncodeDialog.cpp"

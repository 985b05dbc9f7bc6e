#include "Vorlane/ui/Dialogs/AddDeviceDialog.h"

#include "Quintar/ClientConfigManager.h"
#include "Vistrel/TemporaryDataManager.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vorlane/model/ClientConfigMgr.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace Vorlane {

namespace {

using Validator = Vistrel::CRegExpValidator;

constexpr int ModeFrameMaximumWidth = 500;
constexpr int ModeButtonMaximumHeight = 20;
// Labels and mode buttons grow with their texts, which are longer in some languages.
constexpr int LabelMinimumWidth = 130;
constexpr QSize FieldMaximumSize{220, 26};
constexpr int PortMaxLength = 5;
constexpr int PasswordMaxLength = 16;
constexpr int HighestPort = 65535;
constexpr std::uint16_t LowestDevicePort = 2000;
constexpr std::uint16_t ResolveServerPort = 7071;
constexpr std::uint16_t NilvexPort = 80;
constexpr char DefaultPort[] = "8000";

/// How the form looks in each add mode.
struct ModeRows {
    AddDeviceMode::Type mode;
    const char* addressLabel;
    bool port;
    bool nickName;
    bool endIP;
    const char* serialLabel;  ///< null where the serial row is hidden
};

constexpr ModeRows ModeTable[] = {
    {AddDeviceMode::IPOrDomain, QT_TR_NOOP("Address:"), true, true, false, nullptr},
    {AddDeviceMode::IPRegion, QT_TR_NOOP("Start IP:"), true, false, true, nullptr},
    {AddDeviceMode::IPServer, QT_TR_NOOP("Server Address:"), false, true, false, QT_TR_NOOP("Device Name/Serial:")},
    {AddDeviceMode::Nilvex, QT_TR_NOOP("Server Address:"), false, true, false, QT_TR_NOOP("Device Domain Name:")},
};

const ModeRows& RowsOf(AddDeviceMode::Type mode)
{
    const auto rows = std::ranges::find(ModeTable, mode, &ModeRows::mode);
    return rows != std::end(ModeTable) ? *rows : ModeTable[0];
}

/// Where the Nilvex service is, which depends on the client's version.
QString DefaultNilvexServer()
{
    using Key = Quintar::CClientConfigManager::ConfigKey;
    const bool version0 = CClientConfigMgr::Instance()->GetVersionType() == 0;
    return Quintar::CClientConfigManager::Instance()->GetValue(version0 ? Key::NilvexServerOfVersion0
                                                                        : Key::NilvexServer);
}

QStringList PartsOf(const QString& address)
{
    return address.split('.');
}

}  // namespace

namespace Forms {

AddDeviceForm::AddDeviceForm(QWidget* widget, Translate tr, const char* hint)
    : m_pWidget(widget)
    , m_tr(tr)
    , m_pFrameAddMode(new QFrame(widget))
    , m_pGridModes(new QGridLayout(m_pFrameAddMode))
    , m_pLabelAddMode(new QLabel(tr("Add mode:", nullptr, -1), m_pFrameAddMode))
    , m_pRadioBtnIP(new Vistrel::CRadioButton(tr("IP/Domain Name", nullptr, -1), m_pFrameAddMode))
    , m_pRadioBtnIPRegion(new Vistrel::CRadioButton(tr("IP Region", nullptr, -1), m_pFrameAddMode))
    , m_pRadioBtnIPServer(new Vistrel::CRadioButton(tr("IP Server", nullptr, -1), m_pFrameAddMode))
    , m_pRadioBtnNilvex(new Vistrel::CRadioButton(tr("Nilvex", nullptr, -1), m_pFrameAddMode))
    , m_pColumn(new QVBoxLayout(widget))
    , m_pGridFields(new QGridLayout)
{
    m_pFrameAddMode->setObjectName("m_pFrameAddMode");
    m_pFrameAddMode->setMaximumWidth(ModeFrameMaximumWidth);
    m_pLabelAddMode->setObjectName("m_pLabelAddMode");
    m_pGridModes->addWidget(m_pLabelAddMode, 0, 0, 1, 4);
    int column = 0;
    for (auto [button, name] : {std::pair{m_pRadioBtnIP, "m_pRadioBtnIP"},
                                {m_pRadioBtnIPRegion, "m_pRadioBtnIPRegion"},
                                {m_pRadioBtnIPServer, "m_pRadioBtnIPServer"},
                                {m_pRadioBtnNilvex, "m_pRadioBtnNilvex"}}) {
        button->setObjectName(name);
        button->setMaximumHeight(ModeButtonMaximumHeight);
        m_pGridModes->addWidget(button, 1, column++);
    }

    m_pGridFields->setObjectName("gridLayout");
    m_pGridFields->setSpacing(6);
    m_pColumn->addWidget(m_pFrameAddMode);
    m_pColumn->addLayout(m_pGridFields);

    m_pLineEditDevName = NewField<Vistrel::CLineEdit>("m_pLineEditDevName");
    AddRow(m_pLabelDevName = NewLabel("m_pLabelDevName", "Nick Name:"), m_pLineEditDevName);
    m_pIpLEdit = NewField<Vistrel::CLineEdit>("m_pIpLEdit");
    AddRow(m_pLabelIP = NewLabel("m_pLabelIP", "IP/Domain Name:"), m_pIpLEdit);
    m_pEndIpLEdit = NewField<Vistrel::CLineEdit>("m_pEndIpLEdit");
    AddRow(m_pLabelEndIP = NewLabel("m_pLabelEndIP", "End IP:"), m_pEndIpLEdit);
    m_pPortLEdit = NewField<Vistrel::CLineEdit>("m_pPortLEdit");
    m_pPortLEdit->setText(DefaultPort);
    AddRow(m_pLabelPort = NewLabel("m_pLabelPort", "Port:"), m_pPortLEdit);
    m_pLineEditSerial = NewField<Vistrel::CLineEdit>("m_pLineEditSerial");
    AddRow(m_pLabelSerial = NewLabel("m_pLabelSerial", "Device Serial:"), m_pLineEditSerial);
    m_pUserNameLEdit = NewField<Vistrel::CLineEdit>("m_pUserNameLEdit");
    AddRow(m_pLabelUserName = NewLabel("m_pLabelUserName", "User Name:"), m_pUserNameLEdit);
    m_pPasswordLEdit = NewField<Vistrel::CPasswordLineEdit>("m_pPasswordLEdit");
    m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
    AddRow(m_pLabelPsw = NewLabel("m_pLabelPsw", "Password:"), m_pPasswordLEdit);

    m_pLabelInfo = new QLabel(tr(hint, nullptr, -1), widget);
    m_pLabelInfo->setObjectName("m_pLabelInfo");
    m_pLabelInfo->setWordWrap(true);

    QWidget* previous = m_pRadioBtnIP;
    for (QWidget* next : std::initializer_list<QWidget*>{m_pRadioBtnIPRegion, m_pRadioBtnIPServer, m_pRadioBtnNilvex,
                                                         m_pLineEditDevName, m_pIpLEdit, m_pEndIpLEdit, m_pPortLEdit,
                                                         m_pLineEditSerial, m_pUserNameLEdit, m_pPasswordLEdit}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void AddDeviceForm::AddRow(QLabel* label, QWidget* field)
{
    const int row = m_pGridFields->rowCount();
    if (!label) {
        m_pGridFields->addWidget(field, row, 0, 1, 2);
        return;
    }
    field->setMaximumSize(FieldMaximumSize);
    field->setMinimumHeight(FieldMaximumSize.height());
    m_pGridFields->addWidget(label, row, 0);
    m_pGridFields->addWidget(field, row, 1);
}

void AddDeviceForm::EndColumn()
{
    m_pColumn->addStretch();
    m_pColumn->addWidget(m_pLabelInfo);
}

QLabel* AddDeviceForm::NewLabel(const char* name, const char* text)
{
    auto* label = new QLabel(m_tr(text, nullptr, -1), m_pWidget);
    label->setObjectName(name);
    label->setMinimumWidth(LabelMinimumWidth);
    return label;
}

}  // namespace Forms

CAddDeviceDialog::CAddDeviceDialog(QWidget* parent, Quintar::DeviceLoginParamForAdd* param, RememberedKeys keys)
    : CBaseDialogWithBottom(parent)
    , m_pParam(param)
    , m_keys(keys)
    , m_pSerialValidator(new Validator(Validator::Kind::Serial, this))
    , m_pDomainValidator(new Validator(Validator::Kind::Address, this))
{
    SetCloseBtnVisible(true);
}

void CAddDeviceDialog::SetUpForm(Forms::AddDeviceForm* form)
{
    m_pDeviceForm = form;
    for (QAbstractButton* button :
         {form->m_pRadioBtnIP, form->m_pRadioBtnIPRegion, form->m_pRadioBtnIPServer, form->m_pRadioBtnNilvex})
        connect(button, &QAbstractButton::clicked, this, &CAddDeviceDialog::OnAddModeChanged);
    ShowRemembered();

    form->m_pPortLEdit->setMaxLength(PortMaxLength);
    form->m_pPortLEdit->setValidator(new Vistrel::CIntValidator(1, HighestPort, this));
    form->m_pPortLEdit->setToolTip(Text(QT_TR_NOOP("Port No. ranges from 2000 to 65535.")));
    form->m_pIpLEdit->setValidator(new Validator(Validator::Kind::Address, this));
    form->m_pEndIpLEdit->setValidator(new Validator(Validator::Kind::Address, this));
    form->m_pLineEditSerial->setValidator(m_pSerialValidator);
    form->m_pLineEditDevName->setValidator(new Validator(Validator::Kind::Name, this));
    form->m_pUserNameLEdit->setValidator(new Validator(Validator::Kind::Name, this));
    form->m_pPasswordLEdit->setMaxLength(PasswordMaxLength);

    form->m_pRadioBtnIP->setChecked(true);
    OnAddModeChanged();
    ReConnect(GetConfirmBtn(), this, &CAddDeviceDialog::OnAddDevice);
}

void CAddDeviceDialog::ShowRemembered()
{
    const Vistrel::CTemporaryDataManager* remembered = Vistrel::CTemporaryDataManager::Instance();
    m_pDeviceForm->m_pUserNameLEdit->setText(remembered->GetValue(m_keys.userName).toString());
    m_pDeviceForm->m_pPasswordLEdit->setText(remembered->GetValue(m_keys.password).toString());
}

QString CAddDeviceDialog::Text(const char* text) const
{
    return metaObject()->tr(text, nullptr);
}

AddDeviceMode::Type CAddDeviceDialog::CheckedMode() const
{
    const Forms::AddDeviceForm& form = *m_pDeviceForm;
    if (form.m_pRadioBtnIPRegion->isChecked())
        return AddDeviceMode::IPRegion;
    if (form.m_pRadioBtnIPServer->isChecked())
        return AddDeviceMode::IPServer;
    if (form.m_pRadioBtnNilvex->isChecked())
        return AddDeviceMode::Nilvex;
    return AddDeviceMode::IPOrDomain;
}

void CAddDeviceDialog::OnAddModeChanged()
{
    Forms::AddDeviceForm& form = *m_pDeviceForm;
    for (QLineEdit* field : {form.m_pIpLEdit, form.m_pLineEditDevName, form.m_pLineEditSerial, form.m_pEndIpLEdit})
        field->clear();

    m_addMode = CheckedMode();
    const ModeRows& rows = RowsOf(m_addMode);
    form.m_pLabelIP->setText(Text(rows.addressLabel));
    const auto showRow = [](QLabel* label, QWidget* field, bool shown) {
        label->setVisible(shown);
        field->setVisible(shown);
    };
    showRow(form.m_pLabelPort, form.m_pPortLEdit, rows.port);
    showRow(form.m_pLabelDevName, form.m_pLineEditDevName, rows.nickName);
    showRow(form.m_pLabelSerial, form.m_pLineEditSerial, rows.serialLabel != nullptr);
    showRow(form.m_pLabelEndIP, form.m_pEndIpLEdit, rows.endIP);
    if (rows.serialLabel)
        form.m_pLabelSerial->setText(Text(rows.serialLabel));

    switch (m_addMode) {
    case AddDeviceMode::IPRegion:
    case AddDeviceMode::IPOrDomain:
        form.m_pLabelPort->setText(Text(QT_TR_NOOP("Port:")));
        form.m_pPortLEdit->setText(DefaultPort);
        break;
    case AddDeviceMode::IPServer:
        form.m_pLineEditSerial->setToolTip(Text(QT_TR_NOOP("Require only device Name or device serial.")));
        form.m_pLineEditSerial->setValidator(m_pSerialValidator);
        break;
    case AddDeviceMode::Nilvex:
        form.m_pLineEditSerial->setToolTip({});
        form.m_pLineEditSerial->setValidator(m_pDomainValidator);
        form.m_pIpLEdit->setText(DefaultNilvexServer());
        break;
    default:
        break;
    }
    PresentOwnMode(m_addMode);
    (m_addMode == AddDeviceMode::IPRegion ? form.m_pIpLEdit : form.m_pLineEditDevName)->setFocus();
}

void CAddDeviceDialog::OnAddDevice()
{
    WriteRecord();
    if (!CheckRecord())
        return;
    if (m_addMode == AddDeviceMode::IPServer)
        m_pParam->port = ResolveServerPort;
    else if (m_addMode == AddDeviceMode::Nilvex)
        m_pParam->port = NilvexPort;

    Vistrel::CTemporaryDataManager* remembered = Vistrel::CTemporaryDataManager::Instance();
    remembered->SetValue(m_keys.userName, m_pParam->userName);
    remembered->SetValue(m_keys.password, m_pParam->password);
    accept();
}

void CAddDeviceDialog::WriteRecord()
{
    const Forms::AddDeviceForm& form = *m_pDeviceForm;
    Quintar::DeviceLoginParamForAdd& param = *m_pParam;
    param.nickName = form.m_pLineEditDevName->text().trimmed();
    param.address = form.m_pIpLEdit->text().trimmed();
    param.endAddress = form.m_pEndIpLEdit->text().trimmed();
    param.port = form.m_pPortLEdit->text().trimmed().toUShort();
    param.serial = form.m_pLineEditSerial->text().trimmed();
    param.userName = form.m_pUserNameLEdit->text().trimmed();
    param.password = form.m_pPasswordLEdit->text();
    param.addMode = m_addMode;
    WriteOwnFields(param);
}

bool CAddDeviceDialog::CheckRecord()
{
    const Forms::AddDeviceForm& form = *m_pDeviceForm;
    const Quintar::DeviceLoginParamForAdd& param = *m_pParam;
    if (m_addMode == AddDeviceMode::IPRegion) {
        if (!CheckIPRegion(param.address, param.endAddress))
            return false;
    } else if (param.nickName.isEmpty()) {
        return Refuse(form.m_pLineEditDevName, QT_TR_NOOP("Nick name cannot be empty."));
    } else if (param.address.isEmpty()) {
        return Refuse(form.m_pIpLEdit, QT_TR_NOOP("Address cannot be empty."));
    }

    const bool direct = m_addMode == AddDeviceMode::IPRegion || m_addMode == AddDeviceMode::IPOrDomain;
    if (direct && param.port < LowestDevicePort)
        return Refuse(form.m_pPortLEdit, QT_TR_NOOP("Port No. ranges from 2000 to 65535."));
    if (param.serial.isEmpty() && m_addMode == AddDeviceMode::Nilvex)
        return Refuse(form.m_pLineEditSerial, QT_TR_NOOP("Device domain name cannot be empty."));
    if (param.serial.isEmpty() && m_addMode == AddDeviceMode::IPServer)
        return Refuse(form.m_pLineEditSerial, QT_TR_NOOP("Device ID cannot be empty."));
    if (param.userName.isEmpty())
        return Refuse(form.m_pUserNameLEdit, QT_TR_NOOP("User name cannot be empty."));
    return true;
}

bool CAddDeviceDialog::CheckIPRegion(const QString& start, const QString& end)
{
    const Forms::AddDeviceForm& form = *m_pDeviceForm;
    if (!Vistrel::ParseIp4(start))
        return Refuse(form.m_pIpLEdit, QT_TR_NOOP("IP Address is not correct."));
    if (!Vistrel::ParseIp4(end))
        return Refuse(form.m_pEndIpLEdit, QT_TR_NOOP("IP Address is not correct."));

    const QStringList startParts = PartsOf(start);
    const QStringList endParts = PartsOf(end);
    static constexpr int HostPart = 3;
    for (int part = 0; part < HostPart; ++part) {
        if (startParts[part].toInt() != endParts[part].toInt())
            return Refuse(form.m_pEndIpLEdit, QT_TR_NOOP("The IP address can not cross section."));
    }
    // The range is written in the start's own spelling of the block.
    QStringList rebuilt = startParts.mid(0, HostPart);
    rebuilt << endParts[HostPart];
    m_pParam->endAddress = rebuilt.join('.');
    form.m_pEndIpLEdit->setText(m_pParam->endAddress);
    if (endParts[HostPart].toInt() < startParts[HostPart].toInt())
        return Refuse(form.m_pEndIpLEdit, QT_TR_NOOP("the end ip can not smaller than the start ip."));
    return true;
}

bool CAddDeviceDialog::Refuse(QWidget* field, const char* message)
{
    field->setFocus();
    Vistrel::CToolTip::ShowText(field, Text(message));
    return false;
}

}  // namespace Vorlane

#include "moc_AddDeviceDialog.cpp"

#pragma once

#include "Quintar/DeviceLoginParamForAdd.h"
#include "Vistrel/BaseDialog.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"

class QFrame;
class QGridLayout;
class QVBoxLayout;

namespace Vorlane {

namespace Forms {

/// What both add-device forms have: the add modes at the top, below them a grid of a label and a field for each thing
/// to give, and a hint at the bottom. Each form translates its texts in its own context.
struct AddDeviceForm {
    using Translate = QString (*)(const char* text, const char* disambiguation, int n);

    AddDeviceForm(QWidget* widget, Translate tr, const char* hint);

    /// Puts the hint below what the derived form has added.
    void EndColumn();
    /// Appends a row to the grid. A field without a label spans both columns.
    void AddRow(QLabel* label, QWidget* field);
    QLabel* NewLabel(const char* name, const char* text);
    template <class Field>
    Field* NewField(const char* name)
    {
        auto* field = new Field(m_pWidget);
        field->setObjectName(name);
        return field;
    }

    QWidget* m_pWidget;
    Translate m_tr;
    QFrame* m_pFrameAddMode;
    QGridLayout* m_pGridModes;
    QLabel* m_pLabelAddMode;
    Vistrel::CRadioButton* m_pRadioBtnIP;
    Vistrel::CRadioButton* m_pRadioBtnIPRegion;
    Vistrel::CRadioButton* m_pRadioBtnIPServer;
    Vistrel::CRadioButton* m_pRadioBtnNilvex;
    QVBoxLayout* m_pColumn;
    QGridLayout* m_pGridFields;
    QLabel* m_pLabelDevName;
    Vistrel::CLineEdit* m_pLineEditDevName;
    QLabel* m_pLabelIP;
    Vistrel::CLineEdit* m_pIpLEdit;
    QLabel* m_pLabelEndIP;
    Vistrel::CLineEdit* m_pEndIpLEdit;
    QLabel* m_pLabelPort;
    Vistrel::CLineEdit* m_pPortLEdit;
    QLabel* m_pLabelSerial;
    Vistrel::CLineEdit* m_pLineEditSerial;
    QLabel* m_pLabelUserName;
    Vistrel::CLineEdit* m_pUserNameLEdit;
    QLabel* m_pLabelPsw;
    Vistrel::CPasswordLineEdit* m_pPasswordLEdit;
    QLabel* m_pLabelInfo;
};

}  // namespace Forms

/// What the dialogs that add a decoder and an encoder share: the add modes, the checks on confirmation and the user
/// name and password remembered while the client runs. They only fill the opener's record; the opener adds the device.
class CAddDeviceDialog : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

protected:
    /// The keys of the temporary data under which the last accepted user name and password are kept.
    struct RememberedKeys {
        const char* userName;
        const char* password;
    };

    /// The record must outlive the dialog.
    CAddDeviceDialog(QWidget* parent, Quintar::DeviceLoginParamForAdd* param, RememberedKeys keys);

    /// The derived constructor calls this once it has built its form.
    void SetUpForm(Forms::AddDeviceForm* form);
    /// The fields that only the derived form has.
    virtual void WriteOwnFields(Quintar::DeviceLoginParamForAdd& param) const = 0;
    /// What the derived form changes for the add mode beyond the rows that both have.
    virtual void PresentOwnMode(AddDeviceMode::Type mode) = 0;
    void ShowRemembered();
    /// Translated in the context of the derived class.
    QString Text(const char* text) const;

    void OnAddDevice();
    void OnAddModeChanged();

private:
    AddDeviceMode::Type CheckedMode() const;
    void WriteRecord();
    /// Shows the first fault of the record.
    bool CheckRecord();
    bool CheckIPRegion(const QString& start, const QString& end);
    bool Refuse(QWidget* field, const char* message);

    AddDeviceMode::Type m_addMode = AddDeviceMode::IPOrDomain;
    Quintar::DeviceLoginParamForAdd* m_pParam;
    RememberedKeys m_keys;
    Forms::AddDeviceForm* m_pDeviceForm = nullptr;
    Vistrel::CRegExpValidator* m_pSerialValidator;
    Vistrel::CRegExpValidator* m_pDomainValidator;
};

}  // namespace Vorlane

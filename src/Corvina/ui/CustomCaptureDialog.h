#pragma once

#include "Vistrel/BaseDialog.h"

#include <QString>

#include <memory>

class QValidator;

namespace Corvina {

namespace Forms {
struct CCustomCaptureDialog;
}

/// Gives a snapshot that was just taken a name of the operator's choice. Confirming moves the file to that name in
/// its folder; cancelling discards the snapshot.
class CCustomCaptureDialog : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CCustomCaptureDialog(QWidget* parent);
    ~CCustomCaptureDialog() override;

    void SetName(const QString& name);
    /// Null leaves the field as it is.
    void SetValidator(const QValidator* validator);
    /// The picture file and its name, the last part of the path.
    void SetPicture(const QString& path, const QString& name);
    /// Once accepted, where the picture is now.
    QString GetPath() const { return m_path; }
    /// What the operator typed, without surrounding blanks.
    QString GetName() const;
    void SetNameLabel(const QString& text);

public slots:
    void OnOKBtnClicked();
    void OnCancelBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The file name to move the picture to, or empty after telling the operator what is wrong with it.
    QString CheckedFileName();

    std::unique_ptr<Forms::CCustomCaptureDialog> m_pForm;
    QString m_path;
    QString m_name;
};

}  // namespace Corvina

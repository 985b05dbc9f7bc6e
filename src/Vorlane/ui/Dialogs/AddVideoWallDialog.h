#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/TableRows.h"

#include <QString>

#include <memory>

namespace Vorlane {

namespace Forms {
struct CAddVideoWall;
}

/// What the add-wall dialog edits for its opener. An empty name means that a wall is added.
struct TVWallParamForAdd {
    QString name;
    int rows = 0;
    int columns = 0;
    AspectMode proportion = AspectMode::FullScreen;
    int relatedDevice = DecoderWallDeviceID;  ///< the wall's device ID
};

/// A TV wall's name and its grid of rows and columns, for a new wall or an existing one. The opener creates or changes
/// the wall from the record after acceptance.
class CAddVideoWallDialog : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    static constexpr int MaxRows = MaxWallRows;
    static constexpr int MaxColumns = MaxWallColumns;
    static constexpr int MaxMonitors = 100;

    /// The record must outlive the dialog.
    CAddVideoWallDialog(QWidget* parent, TVWallParamForAdd* param);
    ~CAddVideoWallDialog() override;

    void OnAddDevice();
    void OnSelectedRowColumn(int iRow, int iColumn);
    void OnEditRowChanged(const QString& strRow);
    void OnEditColChanged(const QString& strCol);
    void OnCheckDevice(int iState);
    void OnCurrentDeviceChanged(int /*iIndex*/) {}
    void OnModifyDevice() {}

private:
    bool IsAdding() const { return m_pParam->name.isEmpty(); }
    void ShowCounts(int rows, int columns);
    void MarkTypedCounts();
    /// Shows the first fault of what was typed.
    bool CheckInput(const QString& name);
    bool IsNameTaken(const QString& name) const;
    bool Refuse(QWidget* field, const QString& message);
    /// Gives the screen controller the size of the wall. A failure is shown, and does not stop the dialog.
    void SetWallMode();

    TVWallParamForAdd* m_pParam;
    std::unique_ptr<Forms::CAddVideoWall> m_pForm;
};

}  // namespace Vorlane

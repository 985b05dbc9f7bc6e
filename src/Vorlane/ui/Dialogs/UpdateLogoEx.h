#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/MonitorStateStruct.h"

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace Vorlane {

/// Uploads and deletes the numbered logos of a device wall, for a roam window.
class CUpdateLogoEx : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CUpdateLogoEx(const MonitorStateStruct& state, int window, QWidget* parent);

    // The opener sets these from the device's abilities before the dialog runs.
    std::uint32_t m_logoAreaCount = 0;
    std::uint32_t m_maxWidth = 0;
    std::uint32_t m_maxHeight = 0;
    std::uint32_t m_minWidth = 0;
    std::uint32_t m_minHeight = 0;

    const MonitorStateStruct& GetState() const { return m_state; }
    int GetWindow() const { return m_window; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnUpload();
    void OnDelete();

    const MonitorStateStruct m_state;
    const int m_window;
    QComboBox* m_pLogoNo;
    QLineEdit* m_pPath;
};

}  // namespace Vorlane

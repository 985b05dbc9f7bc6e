#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/Logical/Resource/ResItemList.h"
#include "Vorlane/model/MonitorStateStruct.h"

#include <cstdint>

class QComboBox;

namespace Vistrel {
class CPathComboBox;
}

namespace Vorlane {

/// Uploads a picture into one of the device's numbered logo slots, or deletes the logo of a slot. It stays open
/// between operations and keeps the resource's list of slots in step with the device.
class CUpdateLogoEx : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CUpdateLogoEx(const MonitorStateStruct& state, int subWnd, QWidget* parent);

    // The device's limits, which the opener sets before the dialog runs.
    std::uint32_t m_nMaxFileSize = 0;  ///< in bytes
    int m_nMaxWidth = 0;
    int m_nMaxHeight = 0;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;

public slots:
    void OnBtnOkClick();
    void OnLeftBtnClicked();
    void OnIndexChanged(int nIndex);

private:
    /// Tells the operator what keeps the device from taking the picture.
    bool CheckPicture(const QString& path, const std::string& name);
    void Inform(const QString& text);
    /// The text followed by the host's text of the last error.
    void InformRefused(const QString& text);
    /// The resource's record of the slot; an unused one without a resource.
    ResItemInfo CachedSlot(std::uint32_t logoNo) const;
    /// Keeps what the device now holds in the selected slot in the resource's list, the entry's text and "Delete".
    void ShowSlot(const ResItemInfo& slot);

    const MonitorStateStruct m_state;
    const int m_subWnd;
    QComboBox* m_pcomboBox_Logo;
    Vistrel::CPathComboBox* m_pcomboBox_FilePath;
};

}  // namespace Vorlane

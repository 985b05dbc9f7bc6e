#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <cstdint>

class QLabel;
class QSpinBox;

namespace Vorlane {

/// Shows or hides a picture of a matrix in one of its base-map windows.
class CBackGroundShow : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    CBackGroundShow(const DevCategoryAndID& device, int baseMapWndNo, QWidget* parent);

    void SetMatrixName(const QString& name);
    /// The picture last shown here: 0 until one is, and again after it was hidden.
    std::uint32_t GetShownPictureNo() const { return m_shownPictureNo; }

private:
    void OnShow(bool show);

    const DevCategoryAndID m_device;
    const int m_baseMapWndNo;
    std::uint32_t m_shownPictureNo = 0;
    QLabel* m_pMatrixName;
    QSpinBox* m_pPictureNo;
};

}  // namespace Vorlane

#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <memory>

namespace Vorlane {

namespace Forms {
struct BackgroundCfgEx;
}

/// "Control BackGround": shows one of the device's stored pictures in a base-map window of the wall, or hides it.
class CBackGroundShow : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    CBackGroundShow(DevCategoryAndID device, int baseMapWndNo, QWidget* parent);
    ~CBackGroundShow() override;

    void SetMatrixName(const QString& text);
    /// The picture that the window shows as far as the dialog knows: as read, as last shown, or 0 after a hide.
    int GetPictureNo() const { return m_pictureNo; }

private slots:
    void OnShowPic();
    void OnHidePic();
    void OnIndexChanged(int nIndex);

private:
    void ReadShownPicture();
    void Show(bool show);
    int ChosenPictureNo() const;
    void EnableButtons(bool bShowable);

    std::unique_ptr<Forms::BackgroundCfgEx> m_pForm;
    const DevCategoryAndID m_device;
    const int m_baseMapWndNo;
    int m_pictureNo = 0;
    bool m_bShown = false;
};

}  // namespace Vorlane

#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/ui/Dialogs/PictureUpload.h"
#include "zelvokorr/Records.h"

#include <map>
#include <memory>

namespace Vorlane {

namespace Forms {
struct BackgroundCfg;
}

/// "Background Settings": stores a JPEG in a numbered background-picture slot of a matrix, and shows or hides a slot's
/// picture. Matrices that keep base maps instead are not offered.
class CBackGroundCfg : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    explicit CBackGroundCfg(QWidget* parent);
    ~CBackGroundCfg() override;

private slots:
    void MatrixComChange();
    void OnUploadPic();
    void OnShowPic();
    void OnHidePic();
    void OnPicChange(const QString& strText);

private:
    void InitMatrixList();
    void ControlPicture(bool show);
    int ChosenPictureNo() const;
    bool CheckDeviceLimits(QSize size) const;
    std::int32_t LoginID() const;
    void ShowMessage(const QString& text) const;

    std::unique_ptr<Forms::BackgroundCfg> m_pForm;
    /// The chosen matrix, whose login is looked up at each call.
    std::string m_deviceGUID;
    std::map<zelvokorr::ID, std::uint32_t> m_pictureCounts;
    std::map<zelvokorr::ID, std::string> m_deviceGUIDs;
    CPictureUploadWait m_wait;
};

}  // namespace Vorlane

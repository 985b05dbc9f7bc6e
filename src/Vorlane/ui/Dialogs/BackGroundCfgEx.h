#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/ui/Dialogs/PictureUpload.h"

#include <memory>

namespace Vorlane {

class CBasePictureModel;

namespace Forms {
struct BackgroundCfgEx;
}

/// "Upload BackGround": uploads a checked JPEG into one numbered base-map picture of a display device, and records
/// the picture's new name in the device's resource and in a base-picture model.
class CBackGroundCfgEx : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    CBackGroundCfgEx(DevCategoryAndID device, int pictureNo, QWidget* parent);
    ~CBackGroundCfgEx() override;

    void SetMatrixName(const QString& text);
    /// Larger pictures are refused; with the starting value 0 every picture is.
    void SetMaxPictureSize(QSize size) { m_maxSize = size; }
    /// In MiB. Larger files are refused; with the starting value 0 every file is.
    void SetMaxFileSize(int megabytes) { m_maxFileMB = megabytes; }
    /// The model whose row of the picture takes the new name after an upload, and counts as used; none at first.
    void SetBasePictureModel(CBasePictureModel* pModel) { m_pPictureModel = pModel; }

private slots:
    void OnUploadPic();
    void OnPicChange(const QString& strText);

private:
    void InitPictureList();
    bool CheckFile(const QString& path);
    void RecordPicture(int pictureNo) const;

    const int m_preselectedNo;
    CPictureUploadWait m_wait;
    std::unique_ptr<Forms::BackgroundCfgEx> m_pForm;
    const DevCategoryAndID m_device;
    QString m_pictureName;
    QSize m_maxSize{0, 0};
    int m_maxFileMB = 0;
    CBasePictureModel* m_pPictureModel = nullptr;
};

}  // namespace Vorlane

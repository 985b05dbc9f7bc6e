#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/ui/Dialogs/PictureUpload.h"
#include "zelvokorr/Device.h"

#include <QString>

#include <memory>
#include <string>

namespace Vorlane {

namespace Forms {
struct BaseMapCfg;
}

/// "BaseMap Settings": names a base map of a display device and uploads a picture file into it. Accepted once the
/// device has the picture and the base map its new name.
class CBaseMapCfg : public Vistrel::CBaseDialog {
    Q_OBJECT

public:
    explicit CBaseMapCfg(QWidget* parent = nullptr);
    ~CBaseMapCfg() override;

    /// Before exec. A base map that the host does not know cannot be uploaded into.
    void Init(int category, const std::string& baseMapGUID);

private slots:
    void OnUploadPic();
    void OnPicChange(const QString& strText);

private:
    void Rename(const std::string& name) const;

    std::unique_ptr<Forms::BaseMapCfg> m_pForm;
    std::string m_deviceGUID;  ///< whose login is looked up at each call
    std::int32_t m_pictureNo = -1;
    std::string m_baseMapGUID;
    /// The name as the host gave it, and as the field showed it.
    std::string m_readName;
    QString m_shownName;
    DeviceCategory m_category = DeviceCategory::ScreenController;
    CPictureUploadWait m_wait;
};

}  // namespace Vorlane

#include "Vorlane/ui/Dialogs/BackGroundCfgEx.h"

#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/ui/ConfigPanel/BasePictureMgrModel.h"
#include "Vorlane/ui/Dialogs/BackgroundCfgExForm.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Vorlane {
namespace {

/// What the device keeps of a picture's name.
constexpr int MaxNameLength = 32;
constexpr qint64 BytesPerMB = qint64{1024} * 1024;

}  // namespace

CBackGroundCfgEx::CBackGroundCfgEx(DevCategoryAndID device, int pictureNo, QWidget* parent)
    : CBaseDialog(parent)
    , m_preselectedNo(pictureNo)
    , m_pForm(std::make_unique<Forms::BackgroundCfgEx>(GetSetUpUiWidget()))
    , m_device(std::move(device))
{
    CPictureUpload::SetUpDialog(this, tr("Upload BackGround"), m_pForm->m_pComboBox_FilePath,
                                [this](const QString& path) { OnPicChange(path); });
    InitPictureList();

    connect(m_pForm->m_pBtn_Upload, &QPushButton::clicked, this, &CBackGroundCfgEx::OnUploadPic);
}

CBackGroundCfgEx::~CBackGroundCfgEx() = default;

void CBackGroundCfgEx::SetMatrixName(const QString& text)
{
    m_pForm->m_plineEdit_Name->setText(text);
}

void CBackGroundCfgEx::InitPictureList()
{
    m_pForm->m_pBtn_Show->hide();
    m_pForm->m_pBtn_Hide->hide();
    m_pForm->m_pLabelPic->hide();
    m_pForm->m_pComboBox_Index->clear();
    if (const auto resource = CResourceMgr::Instance()->GetResource(m_device)) {
        for (const ResItemInfo& picture : resource->GetPictureInfos()) {
            // A slot that the upload block cannot name is not offered.
            if (CPictureUpload::IsSlotNo(picture.no))
                m_pForm->m_pComboBox_Index->addItem(QString::number(picture.no), picture.no);
        }
    }
    if (m_preselectedNo > 0)
        m_pForm->m_pComboBox_Index->setCurrentIndex(m_pForm->m_pComboBox_Index->findData(m_preselectedNo));
}

void CBackGroundCfgEx::OnPicChange(const QString& strText)
{
    CPictureUpload::ShowPreview(this, m_pForm->m_pLabelPic, strText);
}

void CBackGroundCfgEx::OnUploadPic()
{
    Vistrel::CPathComboBox* field = m_pForm->m_pComboBox_FilePath;
    const QString path = field->currentText();
    if (!CheckFile(path))
        return;
    const auto size = CPictureUpload::ReadPicture(field, path);
    if (!size || !CPictureUpload::CheckSides(field, *size) ||
        !CPictureUpload::CheckMaxSize(field, *size, m_maxSize,
                                      QString(" %1 * %2").arg(m_maxSize.width()).arg(m_maxSize.height())))
        return;

    const int pictureNo = m_pForm->m_pComboBox_Index->currentData().toInt();
    const std::string path8Bit = Vistrel::ConvertFromUnicode(path);
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_device);
    if (!device)
        return;
    const auto upload = CPictureUpload::IsSlotNo(pictureNo)
                            ? device->GetBaseMapData().UploadPicture(
                                  path8Bit, CPictureUpload::DescribedBlock(static_cast<std::uint8_t>(pictureNo), *size,
                                                                           path8Bit.substr(path8Bit.rfind('/') + 1)))
                            : std::nullopt;
    if (m_wait.RunAndTell(this, upload, CPictureUploadWait::Cancel::Offered, this) ==
        CPictureUploadWait::Outcome::Completed)
        RecordPicture(pictureNo);
}

bool CBackGroundCfgEx::CheckFile(const QString& path)
{
    Vistrel::CPathComboBox* field = m_pForm->m_pComboBox_FilePath;
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        field->setFocus();
        Vistrel::CToolTip::ShowText(field, CPictureUpload::SelectPictureText());
        return false;
    }
    m_pictureName = file.completeBaseName();
    if (m_pictureName.size() > MaxNameLength) {
        Vistrel::CToolTip::ShowText(field, tr("The file name is too long(can not over 32)."));
        return false;
    }
    if (file.size() > m_maxFileMB * BytesPerMB) {
        Vistrel::CToolTip::ShowText(field, tr("The file size is over the max limited value") +
                                               QString("(%1M).").arg(m_maxFileMB));
        return false;
    }
    return true;
}

void CBackGroundCfgEx::RecordPicture(int pictureNo) const
{
    const std::string name = Vistrel::ConvertFromUnicode(m_pictureName);
    if (const auto resource = CResourceMgr::Instance()->GetResource(m_device))
        resource->SetPictureInfo(static_cast<std::uint32_t>(pictureNo), name);
    if (!m_pPictureModel || m_device.category == DeviceCategory::ScreenController)
        return;
    const QModelIndex row = m_pPictureModel->GetPictureIndex(pictureNo);
    if (!row.isValid())
        return;
    m_pPictureModel->SetPictureName(row, m_pictureName);
    m_pPictureModel->SetPictureUsed(row, true);
}

}  // namespace Vorlane

#include "moc_BackGroundCfgEx.cpp"

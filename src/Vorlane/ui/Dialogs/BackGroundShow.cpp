#include "Vorlane/ui/Dialogs/BackGroundShow.h"

#include "Fundal/Error.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/ui/Dialogs/BackgroundCfgExForm.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Vorlane {
namespace {

constexpr QSize DialogSize{260, 130};

bool KeepsBaseMaps(DeviceCategory category)
{
    return category == DeviceCategory::Matrix || category == DeviceCategory::ScreenController ||
           category == DeviceCategory::Decoder;
}

}  // namespace

CBackGroundShow::CBackGroundShow(DevCategoryAndID device, int baseMapWndNo, QWidget* parent)
    : CBaseDialog(parent)
    , m_pForm(std::make_unique<Forms::BackgroundCfgEx>(GetSetUpUiWidget()))
    , m_device(std::move(device))
    , m_baseMapWndNo(baseMapWndNo)
{
    SetCloseBtnVisible(true);
    setFixedSize(DialogSize);
    SetTitle(tr("Control BackGround"));

    m_pForm->m_pComboBox_FilePath->hide();
    m_pForm->m_pBtn_Upload->hide();
    m_pForm->m_pLabel_FilePath->hide();
    m_pForm->m_pLabelPic->hide();
    m_pForm->m_pComboBox_Index->clear();

    auto* devices = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (KeepsBaseMaps(m_device.category) && devices) {
        for (const zelvokorr::BaseMapStruct& baseMap : devices->GetBaseMapList(m_device.id))
            m_pForm->m_pComboBox_Index->addItem(Vistrel::ConvertToUnicode(baseMap.name), baseMap.pictureNo);
    }
    ReadShownPicture();

    // Made only now, so that the selection above runs no slot.
    connect(m_pForm->m_pBtn_Show, &QPushButton::clicked, this, &CBackGroundShow::OnShowPic);
    connect(m_pForm->m_pBtn_Hide, &QPushButton::clicked, this, &CBackGroundShow::OnHidePic);
    connect(m_pForm->m_pComboBox_Index, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CBackGroundShow::OnIndexChanged);
}

CBackGroundShow::~CBackGroundShow() = default;

void CBackGroundShow::SetMatrixName(const QString& text)
{
    m_pForm->m_plineEdit_Name->setText(text);
}

void CBackGroundShow::ReadShownPicture()
{
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_device);
    if (device && m_baseMapWndNo >= 0) {
        const auto no = static_cast<std::uint32_t>(m_baseMapWndNo);
        const auto cfg = m_device.category == DeviceCategory::Matrix ? device->GetBaseMapData().GetBaseMapCfg(no)
                                                                     : device->GetBaseMapDataEx().GetBaseMapCfg(no);
        if (cfg) {
            m_bShown = cfg->shown == 1;
            m_pictureNo = static_cast<int>(cfg->pictureNo);
        }
    }
    if (m_pictureNo > 0)
        m_pForm->m_pComboBox_Index->setCurrentIndex(m_pForm->m_pComboBox_Index->findData(m_pictureNo));
    EnableButtons(m_pictureNo <= 0 || !m_bShown);
}

void CBackGroundShow::OnShowPic()
{
    Show(true);
}

void CBackGroundShow::OnHidePic()
{
    Show(false);
}

void CBackGroundShow::OnIndexChanged(int)
{
    EnableButtons(ChosenPictureNo() != m_pictureNo || !m_bShown);
}

void CBackGroundShow::Show(bool show)
{
    const int pictureNo = ChosenPictureNo();
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_device);
    if (!device)
        return;

    // Refusals of the dialog's own make have no device error to tell.
    Fundal::Error::SetLastError(Fundal::Error::InvalidParameter);
    bool succeeded = false;
    if (m_baseMapWndNo >= 0 && pictureNo >= 0) {
        const auto no = static_cast<std::uint32_t>(m_baseMapWndNo);
        const auto picture = static_cast<std::uint32_t>(pictureNo);
        succeeded = device->GetBaseMapWindows().ShowPicture(no, picture, show);
    }

    auto* messages = Quintar::CInformationMgr::Instance();
    if (!succeeded) {
        const QString text = show ? tr("Failed to show basemap!") : tr("Failed to hide basemap!");
        messages->ShowInformationAtScreenRightBottom(text + Quintar::CPublicClientController::GetErrorInfo(), this);
        return;
    }
    m_bShown = show;
    m_pictureNo = show ? pictureNo : 0;
    messages->ShowInformationAtScreenRightBottom(show ? tr("Succeed to show basemap!") : tr("Succeed to hide basemap!"),
                                                 this);
    EnableButtons(!show);
}

int CBackGroundShow::ChosenPictureNo() const
{
    return m_pForm->m_pComboBox_Index->currentData().toInt();
}

void CBackGroundShow::EnableButtons(bool bShowable)
{
    m_pForm->m_pBtn_Show->setEnabled(bShowable);
    m_pForm->m_pBtn_Hide->setEnabled(!bShowable);
}

}  // namespace Vorlane

#include "moc_BackGroundShow.cpp"

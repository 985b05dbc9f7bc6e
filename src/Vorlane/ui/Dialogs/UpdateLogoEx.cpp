#include "Vorlane/ui/Dialogs/UpdateLogoEx.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/LogoSlotWrite.h"
#include "Vorlane/ui/Dialogs/LogoFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>

#include <span>

namespace Vorlane {

using VideoWallForSDK::LogoSlotWrite;

namespace {

constexpr QSize DialogSize{302, 160};
constexpr std::size_t MaxNameBytes = 32;
constexpr int PictureBits = 24;
constexpr int SideStep = 16;

struct DlgUpdateLogoEx {
    Q_DECLARE_TR_FUNCTIONS(DlgUpdateLogoEx)

public:
    QComboBox* logos;
    Vistrel::CPathComboBox* path;

    explicit DlgUpdateLogoEx(QWidget* form)
    {
        form->setWindowTitle(tr("UploadLogo"));
        auto* grid = new QGridLayout(form);
        logos = new Vistrel::CComboBox(form);
        logos->setObjectName("m_pcomboBox_Logo");
        path = new Vistrel::CPathComboBox(form);
        path->setObjectName("m_pcomboBox_FilePath");
        AddRow(grid, 0, "label_5", tr("Logo Name:"), logos);
        AddRow(grid, 1, "label", tr("File Path:"), path);
        QWidget::setTabOrder(logos, path);
    }

    static void AddRow(QGridLayout* grid, int row, const char* name, const QString& text, QWidget* field)
    {
        auto* label = new Vistrel::CLabel(text, grid->parentWidget());
        label->setObjectName(name);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    }
};

}  // namespace

CUpdateLogoEx::CUpdateLogoEx(const MonitorStateStruct& state, int subWnd, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_state(state)
    , m_subWnd(subWnd)
{
    DlgUpdateLogoEx form(GetSetUpUiWidget());
    m_pcomboBox_Logo = form.logos;
    m_pcomboBox_FilePath = form.path;
    SetCloseBtnVisible(true);
    GetLeftBtn()->setText(tr("Delete"));
    SetLeftBtnVisible(true);
    SetConfirmBtnText(tr("Upload"));
    SetTitle(tr("Upload Logo"));
    // Wider where the texts take more room than the usual font gives them.
    setFixedSize(DialogSize.expandedTo(minimumSizeHint()));
    LogoFile::SetUpPathBox(m_pcomboBox_FilePath, "Vorlane::CUpdateLogoEx");
    if (const auto resource = CResourceMgr::Instance()->GetResource(m_state.device))
        LogoFile::FillSlots(m_pcomboBox_Logo, resource->GetLogoInfos(), true);
    ReConnect(GetConfirmBtn(), this, &CUpdateLogoEx::OnBtnOkClick);
    ReConnect(GetLeftBtn(), this, &CUpdateLogoEx::OnLeftBtnClicked);
    connect(m_pcomboBox_Logo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CUpdateLogoEx::OnIndexChanged);
    OnIndexChanged(0);
    m_pcomboBox_Logo->setFocus();
}

void CUpdateLogoEx::OnIndexChanged(int nIndex)
{
    const auto logoNo = static_cast<std::uint32_t>(m_pcomboBox_Logo->itemData(nIndex).toInt());
    if (const auto resource = CResourceMgr::Instance()->GetResource(m_state.device))
        GetLeftBtn()->setEnabled(resource->GetLogoInfo(logoNo).used);
}

bool CUpdateLogoEx::CheckPicture(const QString& path, const std::string& name)
{
    if (!QFileInfo::exists(path)) {
        m_pcomboBox_FilePath->setFocus();
        Vistrel::CToolTip::ShowText(m_pcomboBox_FilePath, tr("The file is not exist"));
        return false;
    }
    if (name.size() > MaxNameBytes) {
        Inform(tr("The file name is too long(can not over 32)."));
        return false;
    }
    if (QFileInfo(path).size() > m_nMaxFileSize) {
        Inform(tr("The file size is larger than the max value limited by the device."));
        return false;
    }
    const QImage picture(path, "BMP");
    if (picture.bitPlaneCount() != PictureBits) {
        Inform(tr("Incorrect pixel bits(Max = 24)."));
        return false;
    }
    if (picture.height() % SideStep != 0 || picture.width() % SideStep != 0) {
        Vistrel::CToolTip::ShowText(m_pcomboBox_FilePath,
                                    tr("The picture's height and width must be multiples of 16."));
        return false;
    }
    if (picture.width() > m_nMaxWidth || picture.height() > m_nMaxHeight) {
        Vistrel::CToolTip::ShowText(m_pcomboBox_FilePath,
                                    tr("Max. Resolution") + QString(" %1 * %2").arg(m_nMaxWidth).arg(m_nMaxHeight));
        return false;
    }
    return true;
}

void CUpdateLogoEx::OnBtnOkClick()
{
    const QString path = m_pcomboBox_FilePath->currentText();
    const std::string name = Vistrel::ConvertFromUnicode(QFileInfo(path).completeBaseName());
    if (!CheckPicture(path, name))
        return;
    const auto logoNo = static_cast<std::uint32_t>(m_pcomboBox_Logo->currentData().toInt());
    const auto data = LogoFile::Read(path);
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_state.device);
    if (!data || !device)
        return;
    const auto bytes = std::as_bytes(std::span(data->constData(), static_cast<std::size_t>(data->size())));
    switch (device->UploadWallLogo(logoNo, bytes, name)) {
    case LogoSlotWrite::Refused:
        InformRefused(tr("Upload logo failed, please check the file."));
        return;
    case LogoSlotWrite::FirstStepOnly:
        InformRefused(tr("The logo was uploaded, but naming it failed."));
        // The picture is in the slot, which keeps the name that it had.
        ShowSlot({logoNo, true, CachedSlot(logoNo).name});
        return;
    case LogoSlotWrite::Done:
        ShowSlot({logoNo, true, name});
        Inform(tr("Upload logo succeeded."));
        return;
    }
}

void CUpdateLogoEx::OnLeftBtnClicked()
{
    const auto logoNo = static_cast<std::uint32_t>(m_pcomboBox_Logo->currentData().toInt());
    const auto device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_state.device);
    if (!device)
        return;
    switch (device->DeleteWallLogo(logoNo)) {
    case LogoSlotWrite::Refused:
        InformRefused(tr("Delete logo failed."));
        return;
    case LogoSlotWrite::FirstStepOnly:
        InformRefused(tr("The logo's name was cleared, but deleting the logo failed."));
        // The picture is still there, and can be deleted again.
        ShowSlot({logoNo, true, {}});
        return;
    case LogoSlotWrite::Done:
        ShowSlot({logoNo, false, {}});
        return;
    }
}

ResItemInfo CUpdateLogoEx::CachedSlot(std::uint32_t logoNo) const
{
    const auto resource = CResourceMgr::Instance()->GetResource(m_state.device);
    return resource ? resource->GetLogoInfo(logoNo) : ResItemInfo{};
}

void CUpdateLogoEx::ShowSlot(const ResItemInfo& slot)
{
    if (const auto resource = CResourceMgr::Instance()->GetResource(m_state.device)) {
        if (slot.used)
            resource->SetLogoInfo(slot.no, slot.name);
        else
            resource->ClearLogoInfo(slot.no);
    }
    GetLeftBtn()->setEnabled(slot.used);
    const QString name = Vistrel::ConvertToUnicode(slot.name);
    m_pcomboBox_Logo->setItemText(m_pcomboBox_Logo->currentIndex(), name.isEmpty() ? QString::number(slot.no) : name);
}

void CUpdateLogoEx::Inform(const QString& text)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, this);
}

void CUpdateLogoEx::InformRefused(const QString& text)
{
    Inform(text + Quintar::CPublicClientController::GetErrorInfo());
}

}  // namespace Vorlane

#include "moc_UpdateLogoEx.cpp"

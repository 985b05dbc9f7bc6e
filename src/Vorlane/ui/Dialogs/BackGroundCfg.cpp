#include "Vorlane/ui/Dialogs/BackGroundCfg.h"

#include "Quintar/InformationMgr.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/BaseResource.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace Vorlane {

using VideoWallForSDK::CVideoWallDecoder;

namespace {

constexpr QSize FormSize{330, 385};
constexpr int FieldHeight = 26;

/// The largest picture of the matrix types that have a limit.
struct SizeLimit {
    std::array<int, 2> devTypes;
    QSize max;
    const char* text;
};
constexpr SizeLimit SizeLimits[] = {
    {{353, 353}, {5120, 2880}, "=5120*2880."},
    {{400, 408}, {7680, 4320}, "=7680*4320."},
};

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

zelvokorr::IAbstractRuzoDeviceManager* Devices()
{
    return CPluginContext::Instance()->GetRuzoDeviceManager();
}

}  // namespace

namespace Forms {

struct BackgroundCfg {
    Q_DECLARE_TR_FUNCTIONS(BackgroundCfg)

public:
    explicit BackgroundCfg(QWidget* widget)
        : m_pLabel_Matrix(Named(new QLabel(tr("Matrix:"), widget), "m_pLabel_Matrix"))
        , m_pComboBox_Matrix(Named(new Vistrel::CComboBox(widget), "m_pComboBox_Matrix"))
        , m_pLabel_FilePath(Named(new QLabel(tr("File Path:"), widget), "m_pLabel_FilePath"))
        , m_pComboBox_FilePath(Named(new Vistrel::CPathComboBox(widget), "m_pComboBox_FilePath"))
        , m_pLabel_Index(Named(new QLabel(tr("Index:"), widget), "m_pLabel_Index"))
        , m_pComboBox_Index(Named(new Vistrel::CComboBox(widget), "m_pComboBox_Index"))
        , m_pBtn_Upload(Named(new QPushButton(tr("Upload"), widget), "m_pBtn_Upload"))
        , m_pBtn_Show(Named(new QPushButton(tr("Show"), widget), "m_pBtn_Show"))
        , m_pBtn_Hide(Named(new QPushButton(tr("Hide"), widget), "m_pBtn_Hide"))
        , m_pLabelPic(Named(new QLabel(widget), "m_pLabelPic"))
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("BackgroundCfg");
        widget->setWindowTitle(tr("Form"));
        widget->resize(FormSize);
        for (QWidget* field : {static_cast<QWidget*>(m_pComboBox_Matrix), static_cast<QWidget*>(m_pComboBox_FilePath),
                               static_cast<QWidget*>(m_pComboBox_Index)})
            field->setMinimumHeight(FieldHeight);
        m_pLabelPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        auto* outer = Named(new QGridLayout(widget), "gridLayout_2");
        auto* grid = Named(new QGridLayout, "gridLayout");
        grid->addWidget(m_pLabel_Matrix, 0, 0);
        grid->addWidget(m_pComboBox_Matrix, 0, 1, 1, 2);
        grid->addWidget(m_pLabel_FilePath, 1, 0);
        grid->addWidget(m_pComboBox_FilePath, 1, 1, 1, 2);
        grid->addWidget(m_pLabel_Index, 2, 0);
        grid->addWidget(m_pComboBox_Index, 2, 1, 1, 2);
        grid->addWidget(m_pBtn_Upload, 3, 0);
        grid->addWidget(m_pBtn_Show, 3, 1);
        grid->addWidget(m_pBtn_Hide, 3, 2);
        outer->addLayout(grid, 0, 0);
        outer->addWidget(m_pLabelPic, 1, 0);

        QWidget::setTabOrder(m_pComboBox_Matrix, m_pComboBox_FilePath);
        QWidget::setTabOrder(m_pComboBox_FilePath, m_pComboBox_Index);
        QWidget::setTabOrder(m_pComboBox_Index, m_pBtn_Upload);
        QWidget::setTabOrder(m_pBtn_Upload, m_pBtn_Show);
        QWidget::setTabOrder(m_pBtn_Show, m_pBtn_Hide);
    }

    QLabel* m_pLabel_Matrix;
    Vistrel::CComboBox* m_pComboBox_Matrix;
    QLabel* m_pLabel_FilePath;
    Vistrel::CPathComboBox* m_pComboBox_FilePath;
    QLabel* m_pLabel_Index;
    Vistrel::CComboBox* m_pComboBox_Index;
    QPushButton* m_pBtn_Upload;
    QPushButton* m_pBtn_Show;
    QPushButton* m_pBtn_Hide;
    QLabel* m_pLabelPic;
};

}  // namespace Forms

CBackGroundCfg::CBackGroundCfg(QWidget* parent)
    : CBaseDialog(parent)
    , m_pForm(std::make_unique<Forms::BackgroundCfg>(GetSetUpUiWidget()))
{
    CPictureUpload::SetUpDialog(this, tr("Background Settings"), m_pForm->m_pComboBox_FilePath,
                                [this](const QString& path) { OnPicChange(path); });
    InitMatrixList();

    connect(m_pForm->m_pComboBox_Matrix, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CBackGroundCfg::MatrixComChange);
    connect(m_pForm->m_pBtn_Upload, &QPushButton::clicked, this, &CBackGroundCfg::OnUploadPic);
    connect(m_pForm->m_pBtn_Show, &QPushButton::clicked, this, &CBackGroundCfg::OnShowPic);
    connect(m_pForm->m_pBtn_Hide, &QPushButton::clicked, this, &CBackGroundCfg::OnHidePic);
}

CBackGroundCfg::~CBackGroundCfg() = default;

void CBackGroundCfg::InitMatrixList()
{
    m_pForm->m_pComboBox_Matrix->clear();
    m_pForm->m_pComboBox_Index->clear();
    m_pForm->m_pLabelPic->hide();
    if (Devices()) {
        for (const zelvokorr::DeviceInfoStruct& device : Devices()->GetDeviceList()) {
            if (device.category != DeviceCategory::Matrix)
                continue;
            const auto resource = CResourceMgr::Instance()->GetResource({DeviceCategory::Matrix, device.guid});
            if (resource && resource->IsBaseMapSupported())
                continue;
            m_pForm->m_pComboBox_Matrix->addItem(Vistrel::ConvertToUnicode(device.name), device.id);
            m_pictureCounts[device.id] = resource ? resource->GetBaseMapPicCount() : 0;
            m_deviceGUIDs[device.id] = device.guid;
        }
    }
    m_pForm->m_pComboBox_Matrix->setCurrentIndex(0);
    MatrixComChange();
}

void CBackGroundCfg::MatrixComChange()
{
    m_deviceGUID.clear();
    m_pForm->m_pComboBox_Index->clear();
    m_pForm->m_pComboBox_FilePath->clear();
    m_pForm->m_pLabelPic->hide();
    ShowNormal(this, CPictureUpload::PlainSize);

    const zelvokorr::ID device = m_pForm->m_pComboBox_Matrix->currentData().toInt();
    if (const auto guid = m_deviceGUIDs.find(device); guid != m_deviceGUIDs.end())
        m_deviceGUID = guid->second;
    // Slots beyond the one byte of the upload block cannot be reached.
    const auto count = m_pictureCounts.find(device);
    const std::int64_t last =
        count == m_pictureCounts.end() ? 0 : std::min<std::int64_t>(count->second, CPictureUpload::MaxSlotNo);
    for (int no = 1; no <= last; ++no)
        m_pForm->m_pComboBox_Index->addItem(QString::number(no), no);

    const bool online = LoginID() >= 0;
    if (!online && device != 0)
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("The device is offline."), this);
    for (QWidget* control :
         {static_cast<QWidget*>(m_pForm->m_pComboBox_FilePath), static_cast<QWidget*>(m_pForm->m_pComboBox_Index),
          static_cast<QWidget*>(m_pForm->m_pBtn_Upload), static_cast<QWidget*>(m_pForm->m_pBtn_Show),
          static_cast<QWidget*>(m_pForm->m_pBtn_Hide)})
        control->setEnabled(online);
}

void CBackGroundCfg::OnPicChange(const QString& strText)
{
    CPictureUpload::ShowPreview(this, m_pForm->m_pLabelPic, strText);
}

void CBackGroundCfg::OnShowPic()
{
    ControlPicture(true);
}

void CBackGroundCfg::OnHidePic()
{
    ControlPicture(false);
}

void CBackGroundCfg::ControlPicture(bool show)
{
    const auto pictureNo = static_cast<std::uint32_t>(ChosenPictureNo());
    if (CVideoWallDecoder::PicControl(LoginID(), Ortelink::PictureUse::Background, pictureNo, show))
        return;
    ShowMessage(show ? tr("Show the background picture failed.") : tr("Hide the background picture failed."));
}

void CBackGroundCfg::OnUploadPic()
{
    Vistrel::CPathComboBox* field = m_pForm->m_pComboBox_FilePath;
    const int pictureNo = ChosenPictureNo();
    const QString path = field->currentText();
    if (path.isEmpty()) {
        Vistrel::CToolTip::ShowText(field, CPictureUpload::SelectPictureText());
        return;
    }
    if (!Devices())
        return;
    const auto size = CPictureUpload::ReadPicture(field, path);
    if (!size || !CPictureUpload::CheckSides(field, *size) || !CheckDeviceLimits(*size))
        return;

    const std::optional<Ortelink::Handle> upload =
        CPictureUpload::IsSlotNo(pictureNo)
            ? CVideoWallDecoder::UploadPicture(LoginID(), Vistrel::ConvertFromUnicode(path),
                                               static_cast<std::uint8_t>(pictureNo))
            : std::nullopt;
    m_wait.RunAndTell(this, upload, CPictureUploadWait::Cancel::Offered, parentWidget());
}

std::int32_t CBackGroundCfg::LoginID() const
{
    return CDisplayDevDataMgr::Instance()->GetLoginID(m_deviceGUID);
}

bool CBackGroundCfg::CheckDeviceLimits(QSize size) const
{
    const auto device = Devices()->GetDeviceInfo(m_deviceGUID);
    const int devType = device ? device->deviceType : 0;
    for (const SizeLimit& limit : SizeLimits) {
        if (std::ranges::count(limit.devTypes, devType) > 0)
            return CPictureUpload::CheckMaxSize(m_pForm->m_pComboBox_FilePath, size, limit.max, limit.text);
    }
    return true;
}

int CBackGroundCfg::ChosenPictureNo() const
{
    return m_pForm->m_pComboBox_Index->currentData().toInt();
}

void CBackGroundCfg::ShowMessage(const QString& text) const
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parentWidget());
}

}  // namespace Vorlane

#include "moc_BackGroundCfg.cpp"

#include "Vorlane/ui/Dialogs/BaseMapCfg.h"

#include "Quintar/InformationMgr.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Vorlane {
namespace {

constexpr QSize FormSize{330, 385};
constexpr int FieldHeight = 26;
constexpr int LabelMaxWidth = 80;
constexpr int ButtonWidth = 120;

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

bool KeepsBaseMaps(DeviceCategory category)
{
    return category == DeviceCategory::Decoder || category == DeviceCategory::ScreenController ||
           category == DeviceCategory::Matrix;
}

}  // namespace

namespace Forms {

struct BaseMapCfg {
    Q_DECLARE_TR_FUNCTIONS(BaseMapCfg)

public:
    explicit BaseMapCfg(QWidget* widget)
        : m_pLabel_Name(Named(new QLabel(tr("Name:"), widget), "m_pLabel_Name"))
        , m_pLineEditName(Named(new QLineEdit(widget), "m_pLineEditName"))
        , m_pLabel_FilePath(Named(new QLabel(tr("File Path:"), widget), "m_pLabel_FilePath"))
        , m_pComboBox_FilePath(Named(new Vistrel::CPathComboBox(widget), "m_pComboBox_FilePath"))
        , m_pBtn_Upload(Named(new QPushButton(tr("Upload"), widget), "m_pBtn_Upload"))
        , m_pLabelPic(Named(new QLabel(widget), "m_pLabelPic"))
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("BaseMapCfg");
        widget->setWindowTitle(tr("Form"));
        widget->resize(FormSize);
        m_pLabel_Name->setMaximumWidth(LabelMaxWidth);
        m_pLineEditName->setFixedHeight(FieldHeight);
        m_pLabel_FilePath->setMaximumWidth(LabelMaxWidth);
        m_pComboBox_FilePath->setMinimumHeight(FieldHeight);
        m_pBtn_Upload->setFixedWidth(ButtonWidth);
        m_pLabelPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        auto* outer = Named(new QGridLayout(widget), "gridLayout_2");
        auto* grid = Named(new QGridLayout, "gridLayout");
        grid->addWidget(m_pLabel_Name, 0, 0);
        grid->addWidget(m_pLineEditName, 0, 1, 1, 2);
        grid->addWidget(m_pLabel_FilePath, 1, 0);
        grid->addWidget(m_pComboBox_FilePath, 1, 1, 1, 2);
        grid->addWidget(m_pBtn_Upload, 2, 2);
        outer->addLayout(grid, 0, 0);
        outer->addWidget(m_pLabelPic, 1, 0);
    }

    QLabel* m_pLabel_Name;
    QLineEdit* m_pLineEditName;
    QLabel* m_pLabel_FilePath;
    Vistrel::CPathComboBox* m_pComboBox_FilePath;
    QPushButton* m_pBtn_Upload;
    QLabel* m_pLabelPic;
};

}  // namespace Forms

CBaseMapCfg::CBaseMapCfg(QWidget* parent)
    : CBaseDialog(parent)
    , m_pForm(std::make_unique<Forms::BaseMapCfg>(GetSetUpUiWidget()))
{
    CPictureUpload::SetUpDialog(this, tr("BaseMap Settings"), m_pForm->m_pComboBox_FilePath,
                                [this](const QString& path) { OnPicChange(path); });

    connect(m_pForm->m_pBtn_Upload, &QPushButton::clicked, this, &CBaseMapCfg::OnUploadPic);
}

CBaseMapCfg::~CBaseMapCfg() = default;

void CBaseMapCfg::Init(int category, const std::string& baseMapGUID)
{
    m_pForm->m_pLabelPic->hide();
    m_category = static_cast<DeviceCategory>(category);
    zelvokorr::BaseMapStruct baseMap;
    if (KeepsBaseMaps(m_category) && Devices())
        baseMap = Devices()->GetBaseMap(baseMapGUID).value_or(baseMap);
    m_deviceGUID = baseMap.deviceGUID;
    m_pictureNo = baseMap.pictureNo;
    m_baseMapGUID = baseMapGUID;
    m_pForm->m_pLineEditName->setText(Vistrel::ConvertToUnicode(baseMap.name));
    m_readName = baseMap.name;
    m_shownName = m_pForm->m_pLineEditName->text();
}

void CBaseMapCfg::OnPicChange(const QString& strText)
{
    CPictureUpload::ShowPreview(this, m_pForm->m_pLabelPic, strText);
}

void CBaseMapCfg::OnUploadPic()
{
    const QString name = m_pForm->m_pLineEditName->text();
    if (name.isEmpty()) {
        Vistrel::CToolTip::ShowText(m_pForm->m_pLineEditName, tr("The Name can not be empty."));
        return;
    }
    Vistrel::CPathComboBox* field = m_pForm->m_pComboBox_FilePath;
    const QString path = field->currentText();
    const auto size = CPictureUpload::ReadPicture(field, path);
    if (!size)
        return;

    // A name in another code page than ours goes on as it was read while the field still shows it.
    const std::string name8Bit = name == m_shownName ? m_readName : Vistrel::ConvertFromUnicode(name);
    auto* messages = Quintar::CInformationMgr::Instance();
    // A base map without a slot of its own would overwrite whichever slot its number wraps to.
    const auto upload =
        CPictureUpload::IsSlotNo(m_pictureNo)
            ? VideoWallForSDK::CVideoWallDecoder::UploadPictureWithParam(
                  CDisplayDevDataMgr::Instance()->GetLoginID(m_deviceGUID),
                  CPictureUpload::DescribedBlock(static_cast<std::uint8_t>(m_pictureNo), *size, name8Bit),
                  Vistrel::ConvertFromUnicode(path))
            : std::nullopt;
    if (!upload ||
        m_wait.Run(this, *upload, CPictureUploadWait::Cancel::Hidden) != CPictureUploadWait::Outcome::Completed) {
        messages->ShowInformationAtScreenRightBottom(CPictureUpload::FailedText(), this);
        return;
    }
    Rename(name8Bit);
    accept();
}

void CBaseMapCfg::Rename(const std::string& name) const
{
    if (!KeepsBaseMaps(m_category) || !Devices())
        return;
    if (const auto channel = Devices()->HoldChannel(m_baseMapGUID))
        channel->Rename(name);
}

}  // namespace Vorlane

#include "moc_BaseMapCfg.cpp"

#include "Vorlane/ui/Dialogs/TVWallDecOut.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TreeView.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/WaitWatcher.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallBigScreen.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"
#include "Vorlane/ui/Dialogs/CheckedDecoderOutputModel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace Vorlane {

using Display = VideoWallForSDK::CVideoWallDisplay;
using zelvokorr::Device::OutputType;

namespace {

constexpr std::uint32_t BNC = static_cast<std::uint32_t>(OutputType::BNC);
constexpr int EnabledFlag = Qt::ItemIsEnabled;

constexpr QSize FormSize{370, 578};
constexpr int LabelWidth = 130;
constexpr QSize FieldSize{180, 24};
constexpr int RowHeight = 24;
constexpr int RowSpacing = 12;
constexpr int OutputListHeight = 250;

/// The resolutions that every device is taken to know when it names none of its own.
constexpr std::array<std::pair<std::uint32_t, const char*>, 22> BuiltInResolutions{{
    {0x03212C3C, "SVGA(800*600)60HZ"},    {0x03212C4B, "SVGA(800*600)75HZ"},
    {0x0401803C, "XGA(1024*768)60HZ"},    {0x0401804B, "XGA(1024*768)75HZ"},
    {0x05016832, "720P(1280*720)50HZ"},   {0x0501683C, "720P(1280*720)60HZ"},
    {0x0501E03C, "SXGA2(1280*960)60HZ"},  {0x0502003C, "SXGA(1280*1024)60HZ"},
    {0x0551803C, "WXGA(1360*768)60HZ"},   {0x057A0D3C, "SXGA_PLUS(1400*1050)60HZ"},
    {0x0642581E, "UXGA(1600*1200)30HZ"},  {0x0642583C, "UXGA(1600*1200)60HZ"},
    {0x06920D3C, "WSXGA(1680*1050)60HZ"}, {0x07821C18, "1080P(1920*1080)24HZ"},
    {0x07821C19, "1080P(1920*1080)25HZ"}, {0x07821C1E, "1080P(1920*1080)30HZ"},
    {0x07821C32, "1080P(1920*1080)50HZ"}, {0x07821C3C, "1080P(1920*1080)60HZ"},
    {0x0782581E, "WUXGA(1920*1200)30HZ"}, {0x0782583C, "WUXGA(1920*1200)60HZ"},
    {0x17821C32, "1080I(1920*1080)50HZ"}, {0x17821C3C, "1080I(1920*1080)60HZ"},
}};

/// The names of the display formats are the connectors' and are not translated.
constexpr std::array<const char*, 6> DisplayFormatNames{"BNC", "VGA", "HDMI", "DVI", "SDI", "YPbPr"};

/// One of the five picture values, in the order in which the device keeps them.
struct PictureValue {
    const char* labelName;
    const char* labelText;
    const char* sliderName;
    std::optional<Tarvex::Range> Tarvex::PictureRanges::*range;
    std::uint8_t Ortelink::PictureValues::*value;
};

constexpr std::array<PictureValue, std::tuple_size_v<OutputPictureParam>> PictureValues{{
    {"m_pLableBrightness", QT_TRANSLATE_NOOP("DlgTVWallDecOut", "Brightness:"), "m_pSliderBrightness",
     &Tarvex::PictureRanges::brightness, &Ortelink::PictureValues::brightness},
    {"m_pLableContrast", QT_TRANSLATE_NOOP("DlgTVWallDecOut", "Contrast:"), "m_pSliderContrast",
     &Tarvex::PictureRanges::contrast, &Ortelink::PictureValues::contrast},
    {"m_pLableSharkness", QT_TRANSLATE_NOOP("DlgTVWallDecOut", "Sharpness:"), "m_pSliderSharkness",
     &Tarvex::PictureRanges::sharpness, &Ortelink::PictureValues::sharpness},
    {"m_pLableSaturation", QT_TRANSLATE_NOOP("DlgTVWallDecOut", "Saturation:"), "m_pSliderSaturation",
     &Tarvex::PictureRanges::saturation, &Ortelink::PictureValues::saturation},
    {"m_pLableHue", QT_TRANSLATE_NOOP("DlgTVWallDecOut", "Hue:"), "m_pSliderHue", &Tarvex::PictureRanges::hue,
     &Ortelink::PictureValues::hue},
}};

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

std::uint8_t PictureByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 0xFF));
}

bool IsBNC(const DecodeOutputInfo& output)
{
    return output.GetOutputType() == OutputType::BNC;
}

std::vector<QModelIndex> ChildRows(const QAbstractItemModel& model, const QModelIndex& parent)
{
    std::vector<QModelIndex> rows;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows.push_back(model.index(row, 0, parent));
    return rows;
}

QString LabelOf(const DecodeOutputInfo& output)
{
    return "(" + Vistrel::ConvertToUnicode(output.GetName()) + ":" + Vistrel::ConvertToUnicode(output.GetOutputName()) +
           ")";
}

}  // namespace

namespace Forms {

struct DlgTVWallDecOut {
    Q_DECLARE_TR_FUNCTIONS(DlgTVWallDecOut)

public:
    explicit DlgTVWallDecOut(QWidget* widget);

    QLabel* NewLabel(const char* name, const char* text, bool bRowHigh);
    template <class Field>
    Field* NewField(const char* name);

    QWidget* m_pWidget;
    QVBoxLayout* verticalLayout;
    QFrame* m_pFrameContent;
    QGridLayout* gridLayout_4;
    QGridLayout* gridLayout_3;
    QGridLayout* gridLayout;
    QGridLayout* gridLayout_2;
    QLabel* m_pLabelName;
    Vistrel::CLineEdit* m_pLineEditOutputName;
    QLabel* m_pLabelFormat;
    Vistrel::CComboBox* m_pComboBoxDispFormat;
    QLabel* m_pLabelVideo;
    QHBoxLayout* horizontalLayout;
    Vistrel::CRadioButton* m_pRadioButtonPAL;
    Vistrel::CRadioButton* m_pRadioButtonNTSC;
    QLabel* m_pLabelResolution;
    Vistrel::CComboBox* m_pComboBoxResolution;
    std::array<QLabel*, PictureValues.size()> m_pPictureLabels{};
    std::array<Vistrel::CSlider*, PictureValues.size()> m_pPictureSliders{};
    Vistrel::CCheckBox* m_pCheckBoxCopyto;
    Vistrel::CTreeView* m_pTableViewOutputs;
};

DlgTVWallDecOut::DlgTVWallDecOut(QWidget* widget)
    : m_pWidget(widget)
    , verticalLayout(Named(new QVBoxLayout(widget), "verticalLayout"))
    , m_pFrameContent(Named(new QFrame(widget), "m_pFrameContent"))
    , gridLayout_4(Named(new QGridLayout(m_pFrameContent), "gridLayout_4"))
    , gridLayout_3(Named(new QGridLayout, "gridLayout_3"))
    , gridLayout(Named(new QGridLayout, "gridLayout"))
    , gridLayout_2(Named(new QGridLayout, "gridLayout_2"))
    , m_pLabelName(NewLabel("m_pLabelName", QT_TR_NOOP("Nickname:"), true))
    , m_pLineEditOutputName(NewField<Vistrel::CLineEdit>("m_pLineEditOutputName"))
    , m_pLabelFormat(NewLabel("m_pLabelFormat", QT_TR_NOOP("Display Format:"), false))
    , m_pComboBoxDispFormat(NewField<Vistrel::CComboBox>("m_pComboBoxDispFormat"))
    , m_pLabelVideo(NewLabel("m_pLabelVideo", QT_TR_NOOP("Video Format:"), true))
    , horizontalLayout(Named(new QHBoxLayout, "horizontalLayout"))
    , m_pRadioButtonPAL(Named(new Vistrel::CRadioButton(tr("PAL"), m_pFrameContent), "m_pRadioButtonPAL"))
    , m_pRadioButtonNTSC(Named(new Vistrel::CRadioButton(tr("NTSC"), m_pFrameContent), "m_pRadioButtonNTSC"))
    , m_pLabelResolution(NewLabel("m_pLabelResolution", QT_TR_NOOP("Resolution:"), false))
    , m_pComboBoxResolution(NewField<Vistrel::CComboBox>("m_pComboBoxResolution"))
    , m_pCheckBoxCopyto(Named(new Vistrel::CCheckBox(tr("Batch configuration"), m_pFrameContent), "m_pCheckBoxCopyto"))
    , m_pTableViewOutputs(Named(new Vistrel::CTreeView(m_pFrameContent), "m_pTableViewOutputs"))
{
    if (widget->objectName().isEmpty())
        widget->setObjectName("DlgTVWallDecOut");
    widget->resize(FormSize);
    widget->setMinimumSize(0, 0);

    m_pFrameContent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pFrameContent->setFrameShape(QFrame::StyledPanel);
    m_pFrameContent->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(m_pFrameContent);
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    gridLayout_4->addLayout(gridLayout_3, 0, 0);
    gridLayout_3->addLayout(gridLayout, 0, 0);
    gridLayout_3->addLayout(gridLayout_2, 1, 0);
    gridLayout->setVerticalSpacing(RowSpacing);

    m_pLineEditOutputName->setFixedSize(FieldSize);
    m_pComboBoxDispFormat->setFixedSize(FieldSize);
    m_pComboBoxResolution->setFixedSize(FieldSize);
    for (auto* radio : {m_pRadioButtonPAL, m_pRadioButtonNTSC}) {
        radio->setMinimumHeight(RowHeight);
        horizontalLayout->addWidget(radio);
    }
    gridLayout->addWidget(m_pLabelName, 0, 0);
    gridLayout->addWidget(m_pLineEditOutputName, 0, 1);
    gridLayout->addWidget(m_pLabelFormat, 1, 0);
    gridLayout->addWidget(m_pComboBoxDispFormat, 1, 1);
    gridLayout->addWidget(m_pLabelVideo, 2, 0);
    gridLayout->addLayout(horizontalLayout, 2, 1);
    gridLayout->addWidget(m_pLabelResolution, 3, 0);
    gridLayout->addWidget(m_pComboBoxResolution, 3, 1);
    for (std::size_t value = 0; value < PictureValues.size(); ++value) {
        const PictureValue& picture = PictureValues[value];
        const int row = 4 + static_cast<int>(value);
        m_pPictureLabels[value] = NewLabel(picture.labelName, picture.labelText, true);
        m_pPictureSliders[value] = Named(new Vistrel::CSlider(Qt::Horizontal, m_pFrameContent), picture.sliderName);
        m_pPictureSliders[value]->setFixedWidth(FieldSize.width());
        gridLayout->addWidget(m_pPictureLabels[value], row, 0);
        gridLayout->addWidget(m_pPictureSliders[value], row, 1);
    }

    m_pCheckBoxCopyto->setMinimumHeight(RowHeight);
    m_pTableViewOutputs->setMinimumHeight(OutputListHeight);
    gridLayout_2->addWidget(m_pCheckBoxCopyto, 0, 0);
    gridLayout_2->addWidget(m_pTableViewOutputs, 1, 0);
}

QLabel* DlgTVWallDecOut::NewLabel(const char* name, const char* text, bool bRowHigh)
{
    auto* label = Named(new QLabel(tr(text), m_pFrameContent), name);
    label->setFixedWidth(LabelWidth);
    if (bRowHigh)
        label->setMinimumHeight(RowHeight);
    return label;
}

template <class Field>
Field* DlgTVWallDecOut::NewField(const char* name)
{
    return Named(new Field(m_pFrameContent), name);
}

}  // namespace Forms

CTVWallDecOut::CTVWallDecOut(int category, const std::string& outputGUID, int bigScreenNo, bool bScreen,
                             QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pForm(std::make_unique<Forms::DlgTVWallDecOut>(GetSetUpUiWidget()))
    , m_category(static_cast<DeviceCategory>(category))
    , m_outputGUID(outputGUID)
    , m_bigScreenNo(bigScreenNo)
    , m_bScreen(bScreen)
{
    Forms::DlgTVWallDecOut& form = *m_pForm;
    SetCloseBtnVisible(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    SetTitle(m_bScreen ? tr("Modify Screen") : tr("Modify Output"));
    if (m_bScreen)
        form.m_pCheckBoxCopyto->hide();
    form.m_pTableViewOutputs->hide();
    form.m_pTableViewOutputs->header()->hide();

    form.m_pLineEditOutputName->setEnabled(false);
    form.m_pLineEditOutputName->setFocus();
    form.m_pLineEditOutputName->setValidator(
        new Vistrel::CRegExpValidator(Vistrel::CRegExpValidator::Kind::Name, this));

    connect(form.m_pCheckBoxCopyto, &QCheckBox::stateChanged, this, &CTVWallDecOut::OnCheckCoypto);
    ReConnect(GetConfirmBtn(), this, &CTVWallDecOut::OnBtnOkClick);

    for (const auto& [code, name] : BuiltInResolutions)
        m_resolutions.emplace(code, name);
}

CTVWallDecOut::~CTVWallDecOut() = default;

bool CTVWallDecOut::InitFromDevice()
{
    if (!FindOnlineOutput())
        return false;
    if (!m_bScreen)
        InitOutputModel();

    const auto outputNo = static_cast<std::uint32_t>(m_output->GetOutputNo());
    const std::optional<VideoWallForSDK::OutputCfg> read = ReadOutputCfg(outputNo);
    if (!read)
        return false;
    KeepReadValues(*read);
    const auto resource = CResourceMgr::Instance()->GetResource({m_category, m_output->GetDeviceGUID()});
    if (!resource)
        return false;
    FillDisplayFormats(*resource);
    ApplyDisplayFormat(CurrentDisplayFormat().value_or(BNC));
    ConnectCombos();
    SelectReadSettings(*read);
    ShowName();
    InitPictureSliders(resource->GetWallAbility(outputNo));
    ShowPictureValues();
    return true;
}

bool CTVWallDecOut::FindOnlineOutput()
{
    m_output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(m_category, m_outputGUID);
    if (!m_output)
        return false;
    if (m_output->IsOnline())
        return true;
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("The output is not online."),
                                                                             parentWidget());
    return false;
}

void CTVWallDecOut::KeepReadValues(const VideoWallForSDK::OutputCfg& read)
{
    if (read.picture) {
        const Ortelink::PictureValues& values = *read.picture;
        m_readPicture.emplace();
        for (std::size_t value = 0; value < PictureValues.size(); ++value)
            (*m_readPicture)[value] = values.*PictureValues[value].value;
    }
    (read.videoStandard == Ortelink::VideoStandardNTSC ? m_pForm->m_pRadioButtonNTSC : m_pForm->m_pRadioButtonPAL)
        ->setChecked(true);
}

void CTVWallDecOut::FillDisplayFormats(const CBaseResource& resource)
{
    for (const OutputType type : resource.GetOutputTypesOfChannel(m_outputGUID)) {
        const auto format = static_cast<std::size_t>(type);
        if (format < DisplayFormatNames.size())
            m_pForm->m_pComboBoxDispFormat->addItem(DisplayFormatNames[format], static_cast<unsigned int>(format));
    }
}

void CTVWallDecOut::ApplyDisplayFormat(unsigned int displayFormat)
{
    ShowFormatWidgets(displayFormat);
    FillResolutions(displayFormat);
    RefreshBatchOutputs();
}

void CTVWallDecOut::ConnectCombos()
{
    connect(m_pForm->m_pComboBoxDispFormat, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTVWallDecOut::DispFormatComboSelected);
    connect(m_pForm->m_pComboBoxResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTVWallDecOut::ResolutionComboChanged);
}

void CTVWallDecOut::SelectReadSettings(const VideoWallForSDK::OutputCfg& read)
{
    Forms::DlgTVWallDecOut& form = *m_pForm;
    if (form.m_pComboBoxDispFormat->count() <= 1)
        form.m_pComboBoxDispFormat->setEnabled(false);
    else
        form.m_pComboBoxDispFormat->setCurrentIndex(form.m_pComboBoxDispFormat->findData(read.displayFormat));
    form.m_pComboBoxResolution->setCurrentIndex(form.m_pComboBoxResolution->findData(read.resolution));
}

void CTVWallDecOut::ShowName()
{
    Forms::DlgTVWallDecOut& form = *m_pForm;
    if (!m_bScreen) {
        form.m_pLineEditOutputName->setText(Vistrel::ConvertToUnicode(m_output->GetOutputName()));
        return;
    }
    form.m_pLineEditOutputName->setText(tr("Screen") + QString::number(m_bigScreenNo));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{form.m_pLabelFormat, form.m_pComboBoxDispFormat, form.m_pLabelVideo,
                                         form.m_pRadioButtonPAL, form.m_pRadioButtonNTSC})
        widget->hide();
}

void CTVWallDecOut::ShowPictureValues()
{
    for (std::size_t value = 0; value < PictureValues.size(); ++value) {
        Vistrel::CSlider* slider = m_pForm->m_pPictureSliders[value];
        slider->setValue(m_readPicture ? (*m_readPicture)[value] : 0);
        slider->SetToolTipVisible(true);
        // Only what was read or what the operator moves is written, so that a value is never lost to a slider's range.
        connect(slider, &QSlider::valueChanged, this, [this, value] { m_movedSliders[value] = true; });
    }
}

std::optional<VideoWallForSDK::OutputCfg> CTVWallDecOut::ReadOutputCfg(std::uint32_t outputNo)
{
    const Ortelink::LoginID login = m_output->GetLoginID();
    VideoWallForSDK::OutputCfg read;
    if (m_bScreen) {
        const auto resolution = VideoWallForSDK::CVideoWallBigScreen::GetBigScreenResolution(
            login, static_cast<std::uint32_t>(m_bigScreenNo));
        if (!resolution)
            return std::nullopt;
        read.resolution = *resolution;
    } else if (m_category == DeviceCategory::Matrix) {
        read = Display::GetOutputCfgByIndex(login, {0, 0, outputNo, 0}).value_or(read);
        read.displayFormat = 0;
        read.picture.reset();
    } else if (m_category == DeviceCategory::ScreenController) {
        m_pForm->m_pLabelFormat->hide();
        m_pForm->m_pComboBoxDispFormat->hide();
        read = Display::GetOutputResolution(login, outputNo).value_or(read);
    } else {
        read = Display::GetOutputCfg(login, outputNo).value_or(read);
    }
    return read;
}

void CTVWallDecOut::InitOutputModel()
{
    m_pBatchModel = new CCheckedDecoderOutputModel(CCheckedDecoderOutputModel::OutputsParam(), this);
    connect(m_pBatchModel, &QAbstractItemModel::dataChanged, this, &CTVWallDecOut::OnDataChanged);
    m_pForm->m_pTableViewOutputs->setModel(m_pBatchModel);
}

CTVWallDecOut::ResolutionNames CTVWallDecOut::GetSupportedResolutions(int category, const std::string& outputGUID,
                                                                      unsigned int displayFormat) const
{
    if (displayFormat == BNC)
        return {};
    const auto category_ = static_cast<DeviceCategory>(category);
    const auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(category_, outputGUID);
    if (!output)
        return {};
    const auto resource = CResourceMgr::Instance()->GetResource({category_, output->GetDeviceGUID()});
    if (!resource)
        return m_resolutions;
    const auto type = static_cast<OutputType>(displayFormat);
    const auto outputNo = static_cast<std::uint32_t>(output->GetOutputNo());
    if (auto named = resource->GetResolutionNames(type, outputNo))
        return std::move(*named);
    const auto codes = resource->GetResolutionsByOutputType(outputNo, type);
    if (codes.empty())
        return m_resolutions;
    ResolutionNames names;
    for (const std::uint32_t code : codes)
        names.emplace(code, GetResolutionName(code));
    return names;
}

std::string CTVWallDecOut::GetResolutionName(unsigned int code) const
{
    const auto found = m_resolutions.find(code);
    return found != m_resolutions.end() ? found->second : std::string();
}

void CTVWallDecOut::InitPictureSliders(const Tarvex::WallAbility& ability)
{
    Forms::DlgTVWallDecOut& form = *m_pForm;
    for (std::size_t value = 0; value < PictureValues.size(); ++value) {
        form.m_pPictureLabels[value]->hide();
        form.m_pPictureSliders[value]->hide();
    }
    if (!ability.outputTypes || ability.outputTypes->empty() || !ability.outputTypes->front().picture)
        return;
    const Tarvex::PictureRanges& ranges = *ability.outputTypes->front().picture;
    for (std::size_t value = 0; value < PictureValues.size(); ++value) {
        const std::optional<Tarvex::Range>& range = ranges.*PictureValues[value].range;
        if (!range)
            continue;
        form.m_pPictureLabels[value]->show();
        form.m_pPictureSliders[value]->show();
        form.m_pPictureSliders[value]->setRange(static_cast<int>(range->first), static_cast<int>(range->last));
    }
}

void CTVWallDecOut::ShowFormatWidgets(unsigned int displayFormat)
{
    Forms::DlgTVWallDecOut& form = *m_pForm;
    const bool bnc = displayFormat == BNC;
    form.m_pLabelResolution->setVisible(!bnc);
    form.m_pComboBoxResolution->setVisible(!bnc);
    form.m_pLabelVideo->setVisible(bnc);
    form.m_pRadioButtonPAL->setVisible(bnc);
    form.m_pRadioButtonNTSC->setVisible(bnc);
}

void CTVWallDecOut::FillResolutions(unsigned int displayFormat)
{
    QComboBox* combo = m_pForm->m_pComboBoxResolution;
    combo->clear();
    for (const auto& [code, name] :
         GetSupportedResolutions(static_cast<int>(m_category), m_outputGUID, displayFormat)) {
        if (code != 0)
            combo->addItem(Vistrel::ConvertToUnicode(name), code);
    }
}

std::optional<unsigned int> CTVWallDecOut::CurrentDisplayFormat() const
{
    const QComboBox* combo = m_pForm->m_pComboBoxDispFormat;
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentData().toUInt();
}

void CTVWallDecOut::DispFormatComboSelected(int iSelectedItemIndex)
{
    if (iSelectedItemIndex == -1)
        return;
    ApplyDisplayFormat(CurrentDisplayFormat().value_or(BNC));
}

void CTVWallDecOut::ResolutionComboChanged(int iIndex)
{
    m_pForm->m_pCheckBoxCopyto->setEnabled(iIndex >= 0);
    if (iIndex >= 0)
        RefreshBatchOutputs();
}

void CTVWallDecOut::OnCheckCoypto(int iState)
{
    m_pForm->m_pTableViewOutputs->setVisible(iState == Qt::Checked);
}

void CTVWallDecOut::OnDataChanged(QModelIndex, QModelIndex)
{
    if (m_bScreen || !m_pBatchModel)
        return;
    // The refresh checks and enables rows itself.
    disconnect(m_pBatchModel, &QAbstractItemModel::dataChanged, this, &CTVWallDecOut::OnDataChanged);
    RefreshBatchOutputs();
    connect(m_pBatchModel, &QAbstractItemModel::dataChanged, this, &CTVWallDecOut::OnDataChanged);
}

void CTVWallDecOut::RefreshBatchOutputs()
{
    const auto format = CurrentDisplayFormat();
    if (m_bScreen || !m_pBatchModel || !format)
        return;
    ResetBatchRows();
    const bool bnc = *format == BNC;
    const std::uint32_t resolution = bnc ? 0 : m_pForm->m_pComboBoxResolution->currentData().toUInt();
    for (const QModelIndex& device : ChildRows(*m_pBatchModel, {})) {
        for (const QModelIndex& output : ChildRows(*m_pBatchModel, device))
            OfferBatchOutput(output, bnc, resolution);
    }
    for (const QModelIndex& device : ChildRows(*m_pBatchModel, {}))
        SettleDeviceRow(device);
}

void CTVWallDecOut::ResetBatchRows()
{
    for (const QModelIndex& device : ChildRows(*m_pBatchModel, {})) {
        SetRowHidden(device, false);
        SetIndexEnabled(m_pBatchModel, device, true);
        for (const QModelIndex& output : ChildRows(*m_pBatchModel, device)) {
            SetRowHidden(output, false);
            SetIndexEnabled(m_pBatchModel, output, true);
        }
    }
}

void CTVWallDecOut::OfferBatchOutput(const QModelIndex& output, bool bnc, std::uint32_t resolution)
{
    QAbstractItemModel* model = m_pBatchModel;
    const DevCategoryAndID key = CDecodeDeviceMgrModel::GetOutputDevCategoryAndID(output);
    const auto info =
        key.id.empty() ? std::nullopt : CDisplayDevDataMgr::Instance()->GetChannelByGUID(key.category, key.id);
    if (!info)
        return;
    if (key.category == m_category && key.id == m_outputGUID) {
        // The dialog's own output always takes part.
        model->setData(output, Qt::Checked, Vistrel::CheckedRole);
        SetIndexEnabled(model, output, false);
        return;
    }
    if (m_category == DeviceCategory::ScreenController)
        return;
    SetRowHidden(output, bnc != IsBNC(*info));
    if (bnc)
        return;
    const auto supported = GetSupportedResolutions(static_cast<int>(key.category), key.id,
                                                   static_cast<unsigned int>(info->GetOutputType()));
    if (supported.empty())
        return;
    const bool offers = supported.contains(resolution);
    if (!offers)
        model->setData(output, Qt::Unchecked, Vistrel::CheckedRole);
    SetIndexEnabled(model, output, offers);
}

void CTVWallDecOut::SettleDeviceRow(const QModelIndex& device)
{
    const Vistrel::CTreeView* view = m_pForm->m_pTableViewOutputs;
    bool allHidden = true;
    bool allDisabled = true;
    for (const QModelIndex& output : ChildRows(*m_pBatchModel, device)) {
        if (view->isRowHidden(output.row(), device))
            continue;
        allHidden = false;
        allDisabled = allDisabled && !IsIndexEnabled(m_pBatchModel, output);
    }
    // A screen controller's dialog offers only its own device's outputs, and any other dialog no screen controller.
    const bool ownController = m_category == DeviceCategory::ScreenController;
    const bool controllerRow = device.data(Vistrel::NodeTypeRole).toInt() == Quintar::ScreenControllerNode;
    bool bHide = allHidden;
    if (controllerRow != ownController)
        bHide = true;
    else if (ownController)
        bHide = allHidden || device.data(Vistrel::DeviceGUIDRole).toString().toStdString() != m_output->GetDeviceGUID();
    SetRowHidden(device, bHide);
    SetIndexEnabled(m_pBatchModel, device, !allDisabled);
}

void CTVWallDecOut::SetRowHidden(const QModelIndex& row, bool bHide)
{
    m_pForm->m_pTableViewOutputs->setRowHidden(row.row(), row.parent(), bHide);
}

void CTVWallDecOut::SetIndexEnabled(QAbstractItemModel* model, const QModelIndex& index, bool enabled)
{
    if (!model || !index.isValid())
        return;
    const QVariant stored = index.data(Vistrel::FlagsRole);
    int flags = stored.isValid() ? stored.toInt() : EnabledFlag;
    flags = enabled ? flags | EnabledFlag : flags & ~EnabledFlag;
    model->setData(index, flags, Vistrel::FlagsRole);
}

bool CTVWallDecOut::IsIndexEnabled(QAbstractItemModel* model, const QModelIndex& index)
{
    if (!model || !index.isValid())
        return false;
    const QVariant stored = index.data(Vistrel::FlagsRole);
    return ((stored.isValid() ? stored.toInt() : EnabledFlag) & EnabledFlag) != 0;
}

OutputPictureParam CTVWallDecOut::GetPictureValues() const
{
    OutputPictureParam values;
    for (std::size_t value = 0; value < PictureValues.size(); ++value) {
        if (m_movedSliders[value])
            values[value] = m_pForm->m_pPictureSliders[value]->value();
        else if (m_readPicture)
            values[value] = (*m_readPicture)[value];
    }
    return values;
}

bool CTVWallDecOut::WritesResolution(unsigned int displayFormat) const
{
    // A BNC output, a screen controller's too, has no resolution to choose and takes its video standard.
    return m_bScreen || displayFormat != BNC;
}

void CTVWallDecOut::OnBtnOkClick()
{
    accept();
    const Forms::DlgTVWallDecOut& form = *m_pForm;
    const unsigned int format = CurrentDisplayFormat().value_or(BNC);
    if (WritesResolution(format) && form.m_pComboBoxResolution->currentData().toUInt() == 0) {
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Please Select Resolution."),
                                                                                 parentWidget());
        return;
    }
    m_job = TakeJob();
    Vistrel::CWaitWatcher::Instance()->RunTask(this, &CTVWallDecOut::DoSetParam, Vistrel::GetParentWindow(this),
                                               tr("Processing..."));
    if (m_failedOutputs.isEmpty())
        return;
    QString text = tr("Set param failed outputs:");
    for (const QString& failure : m_failedOutputs)
        text += "\n" + failure;
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parentWidget());
}

CTVWallDecOut::SetParamJob CTVWallDecOut::TakeJob() const
{
    const Forms::DlgTVWallDecOut& form = *m_pForm;
    SetParamJob job{.displayFormat = CurrentDisplayFormat().value_or(BNC),
                    .resolution = form.m_pComboBoxResolution->currentData().toUInt(),
                    .videoStandard = form.m_pRadioButtonNTSC->isChecked() && !form.m_pRadioButtonPAL->isChecked()
                                         ? Ortelink::VideoStandardNTSC
                                         : Ortelink::VideoStandardPAL,
                    .picture = GetPictureValues(),
                    .bPictureMoved = std::ranges::find(m_movedSliders, true) != m_movedSliders.end()};
    if (m_bScreen) {
        job.screenLogin = CDisplayDevDataMgr::Instance()->GetLoginID(m_output->GetDeviceGUID());
        return job;
    }

    const DevCategoryAndID own{m_category, m_outputGUID};
    const auto targetOf = [&](const DevCategoryAndID& key) {
        return Target{key, CDisplayDevDataMgr::Instance()->GetChannelByGUID(key.category, key.id), key == own};
    };
    for (const DevCategoryAndID& key : m_pBatchModel->GetCheckedOutputs())
        job.targets.push_back(targetOf(key));
    // An output that the list does not hold, such as one of an encoding device, is set all the same.
    if (std::ranges::none_of(job.targets, &Target::bOwn))
        job.targets.insert(job.targets.begin(), targetOf(own));
    return job;
}

void CTVWallDecOut::DoSetParam()
{
    if (m_bScreen) {
        if (!VideoWallForSDK::CVideoWallBigScreen::SetBigScreenResolution(
                m_job.screenLogin, static_cast<std::uint32_t>(m_bigScreenNo), m_job.resolution))
            m_failedOutputs.append(tr("Screen") + QString::number(m_bigScreenNo) +
                                   Quintar::CPublicClientController::GetErrorInfo());
        return;
    }
    for (const Target& target : m_job.targets)
        SetOutput(target);
}

void CTVWallDecOut::SetOutput(const Target& target)
{
    const DecodeOutputInfo* output = target.output ? &*target.output : nullptr;
    const bool bnc = m_job.displayFormat == BNC;
    const bool controller = target.key.category == DeviceCategory::ScreenController;
    // A screen controller's resolution is that of all its outputs, of either kind; a video standard is a BNC output's.
    if (!output || ((!controller || bnc) && IsBNC(*output) != bnc)) {
        // Outputs of the other kind are left out; the dialog's own output is never left out unnoticed.
        if (target.bOwn)
            m_failedOutputs.append(LabelOf(output ? *output : *m_output) +
                                   tr("The output cannot take these settings."));
        return;
    }
    const QString label = LabelOf(*output);
    if (!output->IsOnline()) {
        m_failedOutputs.append(label + tr("The device is offline."));
        return;
    }

    const Ortelink::LoginID login = output->GetLoginID();
    const auto outputNo = static_cast<std::uint32_t>(output->GetOutputNo());
    const auto format = static_cast<std::uint8_t>(m_job.displayFormat);
    bool succeeded = false;
    if (target.key.category == DeviceCategory::Matrix) {
        const auto noIndex = static_cast<std::uint32_t>(DecodeOutputInfo::GetInvalidIndex());
        succeeded = Display::SetOutputResolutionByIndex(login, {0, noIndex, outputNo, 0}, m_job.resolution,
                                                        m_job.videoStandard, format);
    } else if (controller && !bnc) {
        succeeded = Display::SetAllOutputsResolution(login, outputNo, m_job.resolution);
    } else if (controller) {
        succeeded =
            Display::SetOutputCfg(login, outputNo, {.videoStandard = m_job.videoStandard, .displayFormat = format});
    } else {
        succeeded = SetDecoderOutput(login, outputNo, format);
    }
    if (!succeeded)
        m_failedOutputs.append(label + Quintar::CPublicClientController::GetErrorInfo());
}

bool CTVWallDecOut::SetDecoderOutput(Ortelink::LoginID login, std::uint32_t outputNo, std::uint8_t format) const
{
    VideoWallForSDK::OutputCfg wanted{
        .resolution = m_job.resolution, .videoStandard = m_job.videoStandard, .displayFormat = format};
    // The device is written whole, so the values that are not to change are taken from it first.
    if (std::ranges::any_of(m_job.picture, [](const auto& value) { return value.has_value(); })) {
        const auto current = Display::GetOutputCfg(login, outputNo);
        const bool readable = current && current->picture;
        // Without its picture values the output keeps its own, and what the operator moved would be lost unnoticed.
        if (!readable && m_job.bPictureMoved)
            return false;
        if (readable) {
            wanted.picture = current->picture;
            for (std::size_t value = 0; value < PictureValues.size(); ++value) {
                if (m_job.picture[value])
                    (*wanted.picture).*PictureValues[value].value = PictureByte(*m_job.picture[value]);
            }
        }
    }
    return Display::SetOutputCfg(login, outputNo, wanted);
}

}  // namespace Vorlane

#include "moc_TVWallDecOut.cpp"

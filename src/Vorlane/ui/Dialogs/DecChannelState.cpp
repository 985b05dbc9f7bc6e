/*
 * Shows how one window on a wall monitor is being decoded: stream, rates, counters and the cameras
 * it plays. Init has to follow construction, because it prepares the camera table and starts the
 * timer whose ticks, like the confirm button, run OnRefresh. OnRefresh fetches the monitor's data
 * afresh and branches on its area type to a roaming-window read or a decode-channel read. Both
 * reduce their own status block to the shared Status, which ShowStatus turns into text through the
 * static text functions, and then refill the camera table. A failed status read returns before
 * ShowStatus runs, so the older values stay on screen.
 */
#include "Vorlane/ui/Dialogs/DecChannelState.h"

#include "Vistrel/TableWidget.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/ui/RecordSearch/AdvancedSearchWidget.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include <array>
#include <chrono>
#include <utility>

namespace Vorlane {
namespace {

using namespace std::chrono_literals;

constexpr auto RefreshInterval = 5000ms;
// Leaves a 10 pixel margin below the camera table, which ends at 220 + 211 = 431.
constexpr QSize FormSize{482, 441};
// The dialog's size while the camera table is hidden. LargeSize adds 220 pixels of height for the
// table, and OnShowHideBtnClicked switches between the two.
constexpr QSize SmallSize{482, 310};
constexpr QSize LargeSize{482, 530};
constexpr QRect FieldsGeometry{10, 10, 461, 176};
constexpr QRect ToggleGeometry{10, 190, 461, 24};
constexpr QRect CameraTableGeometry{10, 220, 461, 211};
constexpr int FieldHeight = 24;
// One width for each CameraColumn, in the same order. Init walks this array by index, so a new
// column needs an entry here, in the enum and in the header labels.
constexpr std::array CameraColumnWidths{50, 120, 90, 120};

// FillCameras uses these values directly as column numbers, so their order has to match the header
// labels that Init sets.
enum CameraColumn { IndexColumn, AddressColumn, PortColumn, ChannelColumn };

/// Values with a fixed text. The texts are marked for translation in the dialog's context.
using TextTable = std::initializer_list<std::pair<std::uint8_t, const char*>>;

// The codes have gaps: 0 and 9 are not listed, and StreamTypeText shows such values as "Unknown
// Type".
constexpr TextTable StreamTypes{
    {1, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "private 264")},
    {2, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Standard H264")},
    {3, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "MPEG4")},
    {4, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Original Stream")},
    {5, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Picture")},
    {6, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "MOTION JPEG")},
    {7, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "MPEG2")},
    {8, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Standard H265")},
    {10, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Smart H264")},
    {11, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Smart H265")},
};

// Codes 2 to 6 have no entry and take the fallback text in PacketTypeText.
constexpr TextTable PacketTypes{
    {1, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Private Type")},
    {7, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "TS")},
    {8, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "PS")},
    {9, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "RTP")},
    {10, QT_TRANSLATE_NOOP("Vorlane::CDecChannelState", "Original Stream")},
};

/// Frame rates below one a second are coded beyond 50.
constexpr TextTable SlowFrameRates{{51, "1/2"}, {52, "1/4"}, {53, "1/8"}, {54, "1/16"}};

// Returns null for a code that is not in the table. Callers rely on that to choose their own
// fallback: TextOf takes another text, VideoFrameRateText the plain number.
const char* Find(TextTable table, std::uint8_t value)
{
    for (const auto& [key, text] : table) {
        if (key == value)
            return text;
    }
    return nullptr;
}

// The fallback goes through the same translation context as the table texts, so the caller has to
// mark it for CDecChannelState too. Without a translation, Qt returns the source text itself.
QString TextOf(TextTable table, std::uint8_t value, const char* otherwise)
{
    const char* text = Find(table, value);
    return QCoreApplication::translate("Vorlane::CDecChannelState", text ? text : otherwise);
}

}  // namespace

/// The fields that both status blocks carry.
struct CDecChannelState::Status {
    std::uint8_t decodeState = 0;
    std::uint8_t streamType = 0;
    std::uint8_t packetType = 0;
    std::uint8_t videoFrameRate = 0;
    std::uint8_t audioFrameRate = 0;
    // Stays 0 unless RefreshChannel copies it in after Of. The same holds for videoStandard.
    std::uint8_t cpuLoad = 0;
    std::uint32_t videoFrames = 0;
    std::uint32_t audioFrames = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t videoStandard = 0;

    // Works for both block types because they use the same member names. The values are matched to
    // the fields by position, so this list has to follow the order of the declarations above; two
    // swapped fields of the same type would still compile. The two zeros stand for cpuLoad and
    // videoStandard.
    static Status Of(const auto& block)
    {
        return {block.decodeState,
                block.streamType,
                block.packetType,
                block.videoFrameRate,
                block.audioFrameRate,
                0,
                block.videoFrames,
                block.audioFrames,
                block.width,
                block.height,
                0};
    }
};

namespace Forms {

// Holds plain pointers to the dialog's widgets and deletes none of them; their Qt parents do that.
struct DecChanState {
    // Gives the struct a tr() with its own context, as it is no QObject. The macro ends in a
    // private section, so the public label after it is needed.
    Q_DECLARE_TR_FUNCTIONS(DecChanState)

public:
    explicit DecChanState(QWidget* widget);

    QLabel* NewLabel(const char* name, const char* text);
    Vistrel::CLineEdit* NewField(const char* name);

    // Has to be declared first. Members are initialized in the order of declaration, and NewLabel
    // and NewField already use this widget as the parent while the later members are being built.
    QWidget* layoutWidget;
    QGridLayout* gridLayout;
    QLabel* m_pLabel_Camera;
    Vistrel::CLineEdit* m_pLineEdit_Camera;
    QLabel* label_11;
    Vistrel::CLineEdit* m_pLineEdit_DecState;
    QLabel* label;
    Vistrel::CLineEdit* m_pLineEdit_StreamType;
    QLabel* label_2;
    Vistrel::CLineEdit* m_pLineEdit_PacketType;
    QLabel* label_5;
    Vistrel::CLineEdit* m_pLineEdit_WH;
    QLabel* label_7;
    Vistrel::CLineEdit* m_pLineEdit_VdFramerate;
    QLabel* m_pLabel_VdFormat;
    Vistrel::CLineEdit* m_pLineEdit_VdFormat;
    QLabel* m_pLabel_CPU;
    Vistrel::CLineEdit* m_pLineEdit_CPU;
    QLabel* label_8;
    Vistrel::CLineEdit* m_pLineEdit_AdFramerate;
    QLabel* label_9;
    Vistrel::CLineEdit* m_pLineEdit_VdFrames;
    QLabel* label_10;
    Vistrel::CLineEdit* m_pLineEdit_AdFrames;
    CAdvancedSearchWidget* m_pWidgetAdvanced;
    Vistrel::CTableWidget* m_pTableViewCamera;
};

// The initializer list creates the widgets, and the body then arranges them. The fields go into a
// grid, while the toggle and the camera table are placed below it by fixed geometry.
DecChanState::DecChanState(QWidget* widget)
    : layoutWidget(new QWidget(widget))
    , gridLayout(new QGridLayout(layoutWidget))
    , m_pLabel_Camera(NewLabel("m_pLabel_Camera", QT_TR_NOOP("Decode Channel:")))
    , m_pLineEdit_Camera(NewField("m_pLineEdit_Camera"))
    , label_11(NewLabel("label_11", QT_TR_NOOP("Decode State:")))
    , m_pLineEdit_DecState(NewField("m_pLineEdit_DecState"))
    , label(NewLabel("label", QT_TR_NOOP("Stream Type:")))
    , m_pLineEdit_StreamType(NewField("m_pLineEdit_StreamType"))
    , label_2(NewLabel("label_2", QT_TR_NOOP("Packet Type:")))
    , m_pLineEdit_PacketType(NewField("m_pLineEdit_PacketType"))
    , label_5(NewLabel("label_5", QT_TR_NOOP("Resolution:")))
    , m_pLineEdit_WH(NewField("m_pLineEdit_WH"))
    , label_7(NewLabel("label_7", QT_TR_NOOP("Video Framerate:")))
    , m_pLineEdit_VdFramerate(NewField("m_pLineEdit_VdFramerate"))
    , m_pLabel_VdFormat(NewLabel("m_pLabel_VdFormat", QT_TR_NOOP("Video Format:")))
    , m_pLineEdit_VdFormat(NewField("m_pLineEdit_VdFormat"))
    , m_pLabel_CPU(NewLabel("m_pLabel_CPU", QT_TR_NOOP("CPU Load:")))
    , m_pLineEdit_CPU(NewField("m_pLineEdit_CPU"))
    , label_8(NewLabel("label_8", QT_TR_NOOP("Audio Framerate:")))
    , m_pLineEdit_AdFramerate(NewField("m_pLineEdit_AdFramerate"))
    , label_9(NewLabel("label_9", QT_TR_NOOP("Total Video Frame:")))
    , m_pLineEdit_VdFrames(NewField("m_pLineEdit_VdFrames"))
    , label_10(NewLabel("label_10", QT_TR_NOOP("Total Audio Frame:")))
    , m_pLineEdit_AdFrames(NewField("m_pLineEdit_AdFrames"))
    , m_pWidgetAdvanced(new CAdvancedSearchWidget(widget))
    , m_pTableViewCamera(new Vistrel::CTableWidget(widget))
{
    // A name that the owner has already given to the widget is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName("DecChanState");
    widget->resize(FormSize);
    layoutWidget->setObjectName("layoutWidget");
    layoutWidget->setGeometry(FieldsGeometry);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setContentsMargins(0, 0, 0, 0);

    // Each row is label, field, label, field. The loop below depends on this pattern when it takes
    // columns 1 and 3 as tab stops.
    const std::array<std::array<QWidget*, 4>, 5> rows{{
        {m_pLabel_Camera, m_pLineEdit_Camera, label_11, m_pLineEdit_DecState},
        {label, m_pLineEdit_StreamType, label_2, m_pLineEdit_PacketType},
        {label_5, m_pLineEdit_WH, label_7, m_pLineEdit_VdFramerate},
        {m_pLabel_VdFormat, m_pLineEdit_VdFormat, m_pLabel_CPU, m_pLineEdit_CPU},
        {label_8, m_pLineEdit_AdFramerate, label_9, m_pLineEdit_VdFrames},
    }};
    QWidget* previous = nullptr;
    // Chains the tab order one field at a time. The first call has no predecessor and only
    // remembers its field, so the chain runs from the camera field through the rows, left to
    // right, to the audio frame count and then the table.
    const auto follow = [&previous](QWidget* field) {
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    };
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < 4; ++column)
            gridLayout->addWidget(rows[row][column], row, column);
        follow(rows[row][1]);
        follow(rows[row][3]);
    }
    gridLayout->addWidget(label_10, 5, 0);
    // The last field stands alone in its row and spans columns 1 to 3.
    gridLayout->addWidget(m_pLineEdit_AdFrames, 5, 1, 1, 3);
    follow(m_pLineEdit_AdFrames);
    follow(m_pTableViewCamera);

    m_pWidgetAdvanced->setObjectName("m_pWidgetAdvanced");
    m_pWidgetAdvanced->setGeometry(ToggleGeometry);
    m_pWidgetAdvanced->setMinimumHeight(ToggleGeometry.height());
    m_pTableViewCamera->setObjectName("m_pTableViewCamera");
    m_pTableViewCamera->setGeometry(CameraTableGeometry);
}

QLabel* DecChanState::NewLabel(const char* name, const char* text)
{
    // The text arrives in a variable, which the translation tools cannot read, so callers mark the
    // literal with QT_TR_NOOP.
    auto* label = new QLabel(tr(text), layoutWidget);
    label->setObjectName(name);
    return label;
}

Vistrel::CLineEdit* DecChanState::NewField(const char* name)
{
    auto* field = new Vistrel::CLineEdit(layoutWidget);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFixedHeight(FieldHeight);
    return field;
}

}  // namespace Forms

CDecChannelState::CDecChannelState(const VideoMonitorID& monitor, int window, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pForm(std::make_unique<Forms::DecChanState>(GetSetUpUiWidget()))
    , m_monitor(monitor)
    , m_window(window)
{
    SetCloseBtnVisible(true);
    // Starts small to match the table, which Init hides.
    setFixedSize(SmallSize);
    SetCancelBtnVisible(true);
    SetCancelBtnText(tr("Exit"));
    SetConfirmBtnText(tr("Refresh"));
    SetTitle(tr("Decode Camera State"));
    // Both this button and the timer drop the bool that OnRefresh returns, so a failed read is
    // reported only to the caller of Init.
    ReConnect(GetConfirmBtn(), this, &CDecChannelState::OnRefresh);
    connect(m_pForm->m_pWidgetAdvanced, &CAdvancedSearchWidget::SignalClicked, this,
            &CDecChannelState::OnShowHideBtnClicked);
}

// Defined here because the unique_ptr can delete the form only where its type is complete.
CDecChannelState::~CDecChannelState() = default;

// Meant to be called once, as each call creates and starts another timer. The timer starts before
// the first read, so it keeps trying every five seconds even when that read fails and this returns
// false.
bool CDecChannelState::Init()
{
    Vistrel::CTableWidget* table = m_pForm->m_pTableViewCamera;
    m_pForm->m_pWidgetAdvanced->SetText(tr("Camera Information"));
    table->SetHeaderLabels({tr("Index"), tr("Camera Address"), tr("Port"), tr("Channel") + "/" + tr("StreamID")});
    for (int column = 0; column < static_cast<int>(CameraColumnWidths.size()); ++column)
        table->setColumnWidth(column, CameraColumnWidths[column]);
    table->hide();

    // The dialog is the timer's parent and deletes it.
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CDecChannelState::OnRefresh);
    m_pTimer->start(RefreshInterval);
    return OnRefresh();
}

QString CDecChannelState::DecodeStateText(std::uint8_t state)
{
    switch (state) {
    case Ortelink::ChannelUnused:
        return tr("Unused");
    case Ortelink::ChannelUsed:
        return tr("Used");
    default:
        return tr("Unknown");
    }
}

QString CDecChannelState::StreamTypeText(std::uint8_t type)
{
    return TextOf(StreamTypes, type, QT_TR_NOOP("Unknown Type"));
}

QString CDecChannelState::PacketTypeText(std::uint8_t type)
{
    return TextOf(PacketTypes, type, QT_TR_NOOP("Unknown Type"));
}

// Zero means that no rate is known. Otherwise the slow codes are looked up first and the rest is
// shown as a number: 25 gives "25", 52 gives "1/4" and 55, which is not in the table, gives "55".
QString CDecChannelState::VideoFrameRateText(std::uint8_t rate)
{
    if (rate == 0)
        return tr("Unknown");
    const char* slow = Find(SlowFrameRates, rate);
    return slow ? QString(slow) : QString::number(rate);
}

QString CDecChannelState::NumberText(std::uint32_t number)
{
    return QString::number(number);
}

// A width of 1920 and a height of 1080 give "1920 X 1080".
QString CDecChannelState::PictureSizeText(std::uint16_t width, std::uint16_t height)
{
    return QString("%1 X %2").arg(width).arg(height);
}

QString CDecChannelState::VideoStandardText(std::uint8_t standard)
{
    switch (standard) {
    case Ortelink::VideoStandardNTSC:
        return "NTSC";
    case Ortelink::VideoStandardPAL:
        return "PAL";
    default:
        return tr("Unknown");
    }
}

bool CDecChannelState::OnRefresh()
{
    // Looked up by its id on each pass rather than kept, so a monitor without data ends the
    // refresh here with the fields untouched.
    const auto data = CVideoWallCenter::Instance()->GetMonitorDevData(m_monitor);
    if (!data)
        return false;
    return data->state.areaType == VMAreaDevType::RoamWindow ? RefreshRoamWindow(*data) : RefreshChannel(*data);
}

bool CDecChannelState::RefreshRoamWindow(const MonitorDevData& data)
{
    Forms::DecChanState& form = *m_pForm;
    // Nothing on this path fills the video standard or the CPU load, so their labels and fields
    // are hidden; RefreshChannel shows them again. The casts give the list a single element type,
    // which the loop needs.
    for (QWidget* widget :
         {static_cast<QWidget*>(form.m_pLabel_VdFormat), static_cast<QWidget*>(form.m_pLineEdit_VdFormat),
          static_cast<QWidget*>(form.m_pLabel_CPU), static_cast<QWidget*>(form.m_pLineEdit_CPU)})
        widget->hide();
    form.m_pLabel_Camera->setText(tr("Window No.:"));

    const MonitorStateStruct& state = data.state;
    const std::uint32_t windowNo = state.roam.windowNo;
    // With the newer commands, 0x00020005 is shown as 5. The shortening is for display only: the
    // status query below passes the whole number. Without a resource the field keeps its text.
    if (const auto resource = CResourceMgr::Instance()->GetResource(state.device)) {
        // Devices with the newer commands keep the wall's number in the upper half.
        form.m_pLineEdit_Camera->setText(
            QString::number(resource->IsVideoWallCmdSupported() ? windowNo & 0xFFFF : windowNo));
    }
    const bool numbersSubWindows =
        state.device.category == DeviceCategory::Matrix || data.device->GetDevType() == DevType::DividingWallDecoder;
    // The device counts sub-windows from 1, so window 0 is asked for as 1. Devices that do not
    // number them get 0.
    const auto subWindow = numbersSubWindows ? static_cast<std::uint32_t>(m_window + 1) : 0U;
    const auto status = data.device->GetWallWindowData(state.devWallNo).GetWindowStatus(windowNo, subWindow);
    if (!status)
        return false;
    ShowStatus(Status::Of(*status));
    FillCameras(data);
    return true;
}

// Takes every area type except roaming windows. It finds the decode channel's status by the kind
// of area, then adds the two values that Status::Of leaves at 0.
bool CDecChannelState::RefreshChannel(const MonitorDevData& data)
{
    Forms::DecChanState& form = *m_pForm;
    for (QWidget* widget :
         {static_cast<QWidget*>(form.m_pLabel_VdFormat), static_cast<QWidget*>(form.m_pLineEdit_VdFormat),
          static_cast<QWidget*>(form.m_pLabel_CPU), static_cast<QWidget*>(form.m_pLineEdit_CPU)})
        widget->show();
    // Uses the form's tr() because this label was first set, and marked for translation, in the
    // form's context. The dialog's own tr() would look in another one.
    form.m_pLabel_Camera->setText(Forms::DecChanState::tr("Decode Channel:"));

    const MonitorStateStruct& state = data.state;
    DecChanWorkStatus work;
    // Both kinds of output are found by the GUID stored in the monitor's state; the output's own
    // number then selects the status.
    if (state.areaType == VMAreaDevType::DecoderOutput || state.areaType == VMAreaDevType::BigScreenOutput) {
        const auto output =
            CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
        if (!output)
            return false;
        CDisplayChanData& outputs = data.device->GetDisplayChanData();
        const auto outputNo = static_cast<std::uint32_t>(output->GetOutputNo());
        // Card servers are asked through a different call, but both calls yield the same kind of
        // result, so the code after this does not distinguish them.
        const auto read = output->GetDevType() == DevType::CardServer ? outputs.GetDecChanWorkStatus(outputNo, m_window)
                                                                      : outputs.GetDecChanStatus(outputNo, m_window);
        if (!read)
            return false;
        work = *read;
    } else if (state.areaType == VMAreaDevType::JoinedScreen) {
        // A joined screen is addressed by its own number alone; the window plays no part in this
        // status query.
        const auto read = data.device->GetBigScreenData().GetDecChanStatus(state.connect.bigScreenNo);
        if (!read)
            return false;
        work = *read;
    }
    form.m_pLineEdit_Camera->setText(QString::number(work.channel));
    Status status = Status::Of(work.status);
    // Has to come after Of, which sets both of these to 0.
    status.cpuLoad = work.status.cpuLoad;
    status.videoStandard = work.status.videoStandard;
    ShowStatus(status);
    FillCameras(data);
    return true;
}

// Writes every field except the first, whose number comes from a different source on each path and
// is set by the callers. For a roaming window the CPU and video format texts are written as well,
// but those fields are hidden.
void CDecChannelState::ShowStatus(const Status& status)
{
    Forms::DecChanState& form = *m_pForm;
    form.m_pLineEdit_DecState->setText(DecodeStateText(status.decodeState));
    form.m_pLineEdit_StreamType->setText(StreamTypeText(status.streamType));
    form.m_pLineEdit_PacketType->setText(PacketTypeText(status.packetType));
    form.m_pLineEdit_VdFramerate->setText(VideoFrameRateText(status.videoFrameRate));
    form.m_pLineEdit_AdFramerate->setText(NumberText(status.audioFrameRate));
    form.m_pLineEdit_CPU->setText(NumberText(status.cpuLoad));
    form.m_pLineEdit_VdFrames->setText(NumberText(status.videoFrames));
    form.m_pLineEdit_AdFrames->setText(NumberText(status.audioFrames));
    form.m_pLineEdit_WH->setText(PictureSizeText(status.width, status.height));
    form.m_pLineEdit_VdFormat->setText(VideoStandardText(status.videoStandard));
}

// Rebuilds the table from nothing on each refresh, so the rows follow the current list of cameras.
void CDecChannelState::FillCameras(const MonitorDevData& data)
{
    Vistrel::CTableWidget* table = m_pForm->m_pTableViewCamera;
    table->Clear();
    // When the read fails, a default state takes its place and the refresh still counts as
    // successful. The named local keeps the state alive for the whole loop, even if the camera
    // list is a reference into it.
    const DecodeChanState decoding = data.device->RefreshDecChanInfo(data.state, m_window).value_or(DecodeChanState{});
    for (const DecodeCameraInfo& camera : decoding.GetDecodeCameraInfos()) {
        const int row = table->AddBottomLevelItem();
        QString address = Vistrel::ConvertToUnicode(camera.address);
        // For streams requested by name, the device's domain is appended to the address after an
        // underscore.
        if (camera.streamMode == Ortelink::StreamMode::ByName)
            address += "_" + Vistrel::ConvertToUnicode(camera.devDomain);
        QString channel;
        // The text depends on the kind of channel: number 3 becomes "Channel3" for a normal one in
        // the untranslated text, while a stream ID is put in brackets. A kind outside these four
        // leaves the cell empty.
        switch (camera.channelType) {
        case Ortelink::ChannelKind::Normal:
            channel = tr("Channel%1").arg(camera.channelNo);
            break;
        case Ortelink::ChannelKind::Zero:
            channel = tr("ZeroChannel") + QString::number(camera.channelNo);
            break;
        case Ortelink::ChannelKind::StreamID:
            channel = tr("StreamID") + "(" + Vistrel::ConvertToUnicode(camera.streamID) + ")";
            break;
        case Ortelink::ChannelKind::SignalInput:
            channel = tr("LocalInput") + QString::number(camera.channelNo);
            break;
        }
        // Rows count from 0 and the shown index from 1.
        table->SetText(row, IndexColumn, QString::number(row + 1));
        table->SetText(row, AddressColumn, address);
        table->SetText(row, PortColumn, QString::number(camera.port));
        table->SetText(row, ChannelColumn, channel);
    }
}

// Ignores the button's own flag and goes by the table, so size and visibility cannot drift apart.
// isHidden reports an explicit hide and, unlike isVisible, does not depend on whether the dialog
// itself is on screen.
void CDecChannelState::OnShowHideBtnClicked(bool)
{
    Vistrel::CTableWidget* table = m_pForm->m_pTableViewCamera;
    const bool bShow = table->isHidden();
    table->setVisible(bShow);
    ShowNormal(this, bShow ? LargeSize : SmallSize);
}

}  // namespace Vorlane

#include "moc_DecChannelState.cpp"

/*
 * Lets the operator pick screens on a picture of the wall and send them a command: open, close,
 * choose the input, or step an image value or the position. Each command button ends in RunAction,
 * which notes the command in m_param and starts DoScreenConfig as a waiting task. That task's
 * signal leads to OnSignalScreenConfig, which adds the screen type and the region and calls
 * ScreenControl. The screen type decides the list of inputs; type and input together decide which
 * image parameters and position buttons are offered.
 */
#include "Vorlane/ui/Dialogs/ScreenCfg.h"

#include "Quintar/InformationMgr.h"
#include "Vistrel/Utility.h"
#include "Vistrel/WaitWatcher.h"
#include "Vistrel/Widgets.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/ui/Dialogs/ScreenTypeLabel.h"
#include "Vorlane/ui/VideoWallScene/VirtualScreenFrame.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <chrono>
#include <span>

namespace Vorlane {

using Ortelink::ScreenCommand;
using Ortelink::ScreenType;

namespace {

constexpr QSize DialogSize{720, 481};
constexpr QSize FormSize{660, 433};
constexpr int FormPickerSide = 4;
constexpr QSize PickerMinimumSize{400, 250};
constexpr int TopMaximumHeight = 250;
constexpr int BottomMinimumHeight = 100;
constexpr int ListMinimumWidth = 180;
constexpr QSize ArrowSize{20, 20};
constexpr std::chrono::milliseconds SendDelay{500};
constexpr std::int32_t NoLogin = -1;
constexpr const char* UpIcon = ":/ZelvoKorr/TvwallSence/Images/TvwallSence/Up.png";
constexpr const char* DownIcon = ":/ZelvoKorr/TvwallSence/Images/TvwallSence/Down.png";

// A list entry: the text shown and the number kept as the entry's data. The slots read back that
// number, not the place in the list, so HDMI goes out as 7 although it stands fifth.
struct Item {
    const char* text;
    int value;
};

constexpr Item ScreenTypeItems[] = {{"ZRM", ScreenType::ZRM}, {"PNX-W5", ScreenType::PNX_W5}};
constexpr int VgaInput = 0;
constexpr Item ZrmInputs[] = {{"VGA", VgaInput}, {"YPbPr", 2}, {"DVI", 3}, {"BNC", 4}};
constexpr Item W5Inputs[] = {{"VGA", VgaInput}, {"YPbPr", 2}, {"DVI", 3}, {"BNC", 4}, {"HDMI", 7}};
// Order matters: the short list is the first BasicImageParams entries of this table, so Bright and
// Contrast must stay in front.
constexpr Item ImageParams[] = {
    {QT_TRANSLATE_NOOP("Vorlane::CScreenCfg", "Bright"), 1},
    {QT_TRANSLATE_NOOP("Vorlane::CScreenCfg", "Contrast"), 2},
    {QT_TRANSLATE_NOOP("Vorlane::CScreenCfg", "Saturation"), 3},
    {QT_TRANSLATE_NOOP("Vorlane::CScreenCfg", "Definition"), 4},
};
/// Brightness and contrast: what a screen offers on its analogue input.
constexpr std::size_t BasicImageParams = 2;
constexpr Item Positions[] = {
    {QT_TRANSLATE_NOOP("Vorlane::CScreenCfg", "Horizontal"), 1},
    {QT_TRANSLATE_NOOP("Vorlane::CScreenCfg", "Vertical"), 2},
};

// Refills a list and leaves its first entry chosen. Clearing a filled list makes it report index
// -1 and then 0, so a connected slot runs even when the first entry was chosen before. Model and
// connector names are passed with bTranslate false and shown as they stand.
void Fill(QComboBox* list, std::span<const Item> items, bool bTranslate)
{
    list->clear();
    for (const Item& item : items)
        list->addItem(bTranslate ? QCoreApplication::translate("Vorlane::CScreenCfg", item.text) : item.text,
                      item.value);
    list->setCurrentIndex(0);
}

}  // namespace

namespace Forms {

// Creates the widgets and layouts and holds plain pointers to them. Their Qt parents own them, so
// destroying this struct deletes no widget.
struct CScreenConfig {
    // Gives tr() to a struct that is no QObject, with its own context, not the one of the item
    // tables. The macro ends in private access, hence the public below.
    Q_DECLARE_TR_FUNCTIONS(CScreenConfig)

public:
    explicit CScreenConfig(QWidget* widget);

    CVirtualScreenFrame* m_pFrameWallArea;
    Vistrel::CComboBox* m_pScreenTypeCombox;
    Vistrel::CPushButton* m_pOpenBtn;
    Vistrel::CPushButton* m_pCloseBtn;
    Vistrel::CPushButton* m_pOpenAllBtn;
    Vistrel::CPushButton* m_pCloseAllBtn;
    Vistrel::CComboBox* m_pInputTypeCombox;
    Vistrel::CPushButton* m_pInputTypeBtn;
    Vistrel::CComboBox* m_pImageParamCombox;
    QPushButton* m_pImageParamDownBtn;
    QPushButton* m_pImageParamUpBtn;
    Vistrel::CComboBox* m_pScreenPositionCombox;
    QPushButton* m_pPositionDownBtn;
    QPushButton* m_pPositionUpBtn;

private:
    QWidget* NewControlFrame(QWidget* widget);
    QWidget* NewStepFrame(QWidget* widget);
    static Vistrel::CLabel* NewLabel(const char* text, const char* name, QWidget* parent);
    static Vistrel::CPushButton* NewButton(const char* text, const char* name, QWidget* parent);
    static QPushButton* NewArrow(const char* icon, const char* name, QWidget* parent);
    static Vistrel::CComboBox* NewList(const char* name, QWidget* parent);
};

// Pointers other than the picker's are set by NewControlFrame and NewStepFrame, so the form can be
// used only after both have run. The picker starts as 4 by 4 until CScreenCfg sets the wall's real
// rows and columns.
CScreenConfig::CScreenConfig(QWidget* widget)
    : m_pFrameWallArea(new CVirtualScreenFrame(widget, FormPickerSide, FormPickerSide))
{
    if (widget->objectName().isEmpty())
        widget->setObjectName("CScreenConfig");
    widget->resize(FormSize);
    m_pFrameWallArea->setObjectName("m_pFrameWallArea");
    m_pFrameWallArea->setMinimumSize(PickerMinimumSize);
    m_pFrameWallArea->setMaximumHeight(TopMaximumHeight);
    m_pFrameWallArea->setFrameShape(QFrame::StyledPanel);
    m_pFrameWallArea->setFrameShadow(QFrame::Raised);

    auto* top = new QHBoxLayout;
    top->addWidget(m_pFrameWallArea, 1);
    top->addWidget(NewControlFrame(widget));
    auto* column = new QVBoxLayout(widget);
    column->addLayout(top);
    column->addWidget(NewStepFrame(widget));
}

QWidget* CScreenConfig::NewControlFrame(QWidget* widget)
{
    auto* frame = new QFrame(widget);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setMaximumHeight(TopMaximumHeight);
    m_pScreenTypeCombox = NewList("m_pScreenTypeCombox", frame);
    // Marked here because NewButton's tr() gets only a variable, from which the text cannot be
    // extracted for translation.
    m_pOpenBtn = NewButton(QT_TR_NOOP("Open"), "m_pOpenBtn", frame);
    m_pCloseBtn = NewButton(QT_TR_NOOP("Close"), "m_pCloseBtn", frame);
    m_pOpenAllBtn = NewButton(QT_TR_NOOP("OpenAll"), "m_pOpenAllBtn", frame);
    m_pCloseAllBtn = NewButton(QT_TR_NOOP("CloseAll"), "m_pCloseAllBtn", frame);
    m_pInputTypeCombox = NewList("m_pInputTypeCombox", frame);
    m_pInputTypeBtn = NewButton(QT_TR_NOOP("Set"), "m_pInputTypeBtn", frame);

    auto* openRow = new QHBoxLayout;
    openRow->addWidget(m_pOpenBtn);
    openRow->addWidget(m_pCloseBtn);
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(m_pOpenAllBtn);
    allRow->addWidget(m_pCloseAllBtn);
    auto* controls = new QVBoxLayout(frame);
    controls->addWidget(NewLabel("ScreenType", "m_pScreenTypeLabel", frame));
    controls->addWidget(m_pScreenTypeCombox);
    controls->addLayout(openRow);
    controls->addLayout(allRow);
    controls->addStretch();
    controls->addWidget(NewLabel("InputSourceType", "m_pInputTypeLabel", frame));
    controls->addWidget(m_pInputTypeCombox);
    controls->addWidget(m_pInputTypeBtn);
    return frame;
}

QWidget* CScreenConfig::NewStepFrame(QWidget* widget)
{
    auto* frame = new QFrame(widget);
    frame->setObjectName("frame_2");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setMinimumHeight(BottomMinimumHeight);
    auto* group = new QGroupBox(tr("ImagePrameterAndScreenPosition"), frame);
    group->setObjectName("m_pGroupBox");
    group->setStyleSheet("QToolButton{\nborder: transparent; \n}");
    m_pImageParamCombox = NewList("m_pImageParamCombox", group);
    m_pImageParamCombox->setMinimumWidth(ListMinimumWidth);
    m_pImageParamDownBtn = NewArrow(DownIcon, "m_pImageParamDownBtn", group);
    m_pImageParamUpBtn = NewArrow(UpIcon, "m_pImageParamUpBtn", group);
    m_pScreenPositionCombox = NewList("m_pScreenPositionCombox", group);
    m_pScreenPositionCombox->setMinimumWidth(ListMinimumWidth);
    m_pPositionDownBtn = NewArrow(DownIcon, "m_pPositionDownBtn", group);
    m_pPositionUpBtn = NewArrow(UpIcon, "m_pPositionUpBtn", group);

    auto* steps = new QHBoxLayout(group);
    for (QWidget* step : {static_cast<QWidget*>(m_pImageParamCombox), static_cast<QWidget*>(m_pImageParamDownBtn),
                          static_cast<QWidget*>(m_pImageParamUpBtn)})
        steps->addWidget(step);
    steps->addStretch();
    for (QWidget* step : {static_cast<QWidget*>(m_pScreenPositionCombox), static_cast<QWidget*>(m_pPositionDownBtn),
                          static_cast<QWidget*>(m_pPositionUpBtn)})
        steps->addWidget(step);
    (new QVBoxLayout(frame))->addWidget(group);
    return frame;
}

Vistrel::CLabel* CScreenConfig::NewLabel(const char* text, const char* name, QWidget* parent)
{
    auto* label = new Vistrel::CLabel(QString(text) + ":", parent);
    label->setObjectName(name);
    // Text and punctuation are also kept apart as properties, and the translation is looked up
    // without the colon.
    label->setProperty("strText", tr(text));
    label->setProperty("strPunctuation", ":");
    return label;
}

Vistrel::CPushButton* CScreenConfig::NewButton(const char* text, const char* name, QWidget* parent)
{
    auto* button = new Vistrel::CPushButton(tr(text), parent);
    button->setObjectName(name);
    return button;
}

QPushButton* CScreenConfig::NewArrow(const char* icon, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMaximumSize(ArrowSize);
    button->setIcon(QIcon(icon));
    button->setIconSize(ArrowSize);
    return button;
}

Vistrel::CComboBox* CScreenConfig::NewList(const char* name, QWidget* parent)
{
    auto* list = new Vistrel::CComboBox(parent);
    list->setObjectName(name);
    return list;
}

}  // namespace Forms

CScreenCfg::CScreenCfg(DevCategoryAndID device, int rows, int columns, QWidget* parent)
    : CBaseDialog(parent)
    , m_pForm(std::make_unique<Forms::CScreenConfig>(GetSetUpUiWidget()))
    , m_device(std::move(device))
    , m_rows(rows)
    , m_columns(columns)
    , m_param{}
{
    SetCloseBtnVisible(true);
    setFixedSize(DialogSize);
    SetTitle(tr("ScreenConfig"));
    m_pForm->m_pFrameWallArea->SetRowColumn(m_rows, m_columns);

    connect(this, &CScreenCfg::SignalScreenConfig, this, &CScreenCfg::OnSignalScreenConfig);
    connect(m_pForm->m_pOpenBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnOpenScreenBtnClicked);
    connect(m_pForm->m_pCloseBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnCloseScreenBtnClicked);
    connect(m_pForm->m_pOpenAllBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnOpenAllScreenBtnClicked);
    connect(m_pForm->m_pCloseAllBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnCloseAllScreenBtnClicked);
    connect(m_pForm->m_pInputTypeBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnInputTypeBtnClicked);
    connect(m_pForm->m_pImageParamUpBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnImageParamUpBtnClicked);
    connect(m_pForm->m_pImageParamDownBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnImageParamDownBtnClicked);
    connect(m_pForm->m_pPositionUpBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnPositonUpBtnClicked);
    connect(m_pForm->m_pPositionDownBtn, &QAbstractButton::clicked, this, &CScreenCfg::OnPositionDownBtnClicked);
    InitControls();
    // Connected only after InitControls, so that filling the type list does not run its slot too
    // early.
    connect(m_pForm->m_pScreenTypeCombox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CScreenCfg::OnCurScreenTypeChange);
    connect(m_pForm->m_pInputTypeCombox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CScreenCfg::OnCurInputTypeChange);
    // The first type was chosen before the connection existed, so it is applied by hand. This
    // fills the input list, whose change runs OnCurInputTypeChange, which cuts the image list from
    // four entries to two.
    OnCurScreenTypeChange(0);
}

// Defined here, where Forms::CScreenConfig is complete, as the unique_ptr needs for deleting it.
CScreenCfg::~CScreenCfg() = default;

void CScreenCfg::InitControls()
{
    Fill(m_pForm->m_pScreenTypeCombox, ScreenTypeItems, false);
    Fill(m_pForm->m_pImageParamCombox, ImageParams, true);
    Fill(m_pForm->m_pScreenPositionCombox, Positions, true);
}

// Both input lists start with VGA, so a change of type falls back to VGA and, through the refill,
// resets the image list and the position buttons too. Any other type leaves the input list as it
// is.
void CScreenCfg::OnCurScreenTypeChange(int iIndex)
{
    const int type = m_pForm->m_pScreenTypeCombox->itemData(iIndex).toInt();
    if (type == ScreenType::ZRM)
        Fill(m_pForm->m_pInputTypeCombox, ZrmInputs, false);
    else if (type == ScreenType::PNX_W5)
        Fill(m_pForm->m_pInputTypeCombox, W5Inputs, false);
}

// An index of -1, reported while the list is being cleared, has no data and reads as 0, which is
// VgaInput, so it is handled like the analogue input.
void CScreenCfg::OnCurInputTypeChange(int iIndex)
{
    const int input = m_pForm->m_pInputTypeCombox->itemData(iIndex).toInt();
    const int type = m_pForm->m_pScreenTypeCombox->currentData().toInt();
    if (type != ScreenType::ZRM && type != ScreenType::PNX_W5)
        return;
    // Only a digital input of the larger model takes all four image parameters, and then it has no position.
    const bool bAllParams = type == ScreenType::PNX_W5 && input != VgaInput;
    // PNX-W5 on DVI (3) lists all four parameters and turns the position buttons off. ZRM on DVI,
    // or either type on VGA, lists two and turns them on. The refill also puts the choice back to
    // Bright.
    Fill(m_pForm->m_pImageParamCombox,
         bAllParams ? std::span<const Item>(ImageParams) : std::span<const Item>(ImageParams, BasicImageParams), true);
    m_pForm->m_pPositionDownBtn->setEnabled(!bAllParams);
    m_pForm->m_pPositionUpBtn->setEnabled(!bAllParams);
}

void CScreenCfg::OnOpenScreenBtnClicked()
{
    RunAction(ScreenCommand::Open);
}

void CScreenCfg::OnCloseScreenBtnClicked()
{
    RunAction(ScreenCommand::Close);
}

void CScreenCfg::OnImageParamUpBtnClicked()
{
    RunAction(ScreenCommand::ImageStep, m_pForm->m_pImageParamCombox, 1);
}

void CScreenCfg::OnImageParamDownBtnClicked()
{
    RunAction(ScreenCommand::ImageStep, m_pForm->m_pImageParamCombox, -1);
}

void CScreenCfg::OnPositionDownBtnClicked()
{
    RunAction(ScreenCommand::PositionStep, m_pForm->m_pScreenPositionCombox, -1);
}

void CScreenCfg::OnPositonUpBtnClicked()
{
    RunAction(ScreenCommand::PositionStep, m_pForm->m_pScreenPositionCombox, 1);
}

void CScreenCfg::OnInputTypeBtnClicked()
{
    RunAction(ScreenCommand::InputSource, m_pForm->m_pInputTypeCombox);
}

void CScreenCfg::OnOpenAllScreenBtnClicked()
{
    SelectWholeWall();
    RunAction(ScreenCommand::Open);
}

void CScreenCfg::OnCloseAllScreenBtnClicked()
{
    SelectWholeWall();
    RunAction(ScreenCommand::Close);
}

// Only changes the selection in the picker, which OnSignalScreenConfig reads later, so it has to
// come before RunAction. The earlier selection is not put back: a following Open or Close also
// covers the whole wall unless the operator selects anew.
void CScreenCfg::SelectWholeWall()
{
    m_pForm->m_pFrameWallArea->SetSelectedRowColumn(m_rows, m_columns);
}

// Notes the command and starts the waiting task. item is null for commands that need no list;
// otherwise its current data is sent. The Up button with Contrast chosen gives item 2 and step 1,
// the Down button item 2 and step -1.
void CScreenCfg::RunAction(ScreenCommand command, const QComboBox* item, std::int8_t step)
{
    // Clears the whole block, so that an item from an earlier command does not go out with one
    // that passes no list.
    m_param = {};
    m_param.command = command;
    if (item)
        m_param.item = static_cast<std::uint8_t>(item->currentData().toUInt());
    m_param.step = step;
    Vistrel::CWaitWatcher::Instance()->RunTask(this, &CScreenCfg::DoScreenConfig, Vistrel::GetParentWindow(this),
                                               tr("Processing..."));
}

// Touches no widget. The signal is connected to this dialog's own slot with the default type, so
// an emit from another thread is queued to the dialog's thread.
void CScreenCfg::DoScreenConfig()
{
    // Lets the progress show; the block goes out from the GUI thread.
    Vistrel::qSleep(SendDelay);
    emit SignalScreenConfig();
}

// Completes m_param and sends it. Screen type and selection are read now, not at the click, and
// size and regionUsed are set here because RunAction has reset the block.
void CScreenCfg::OnSignalScreenConfig()
{
    const CVirtualScreenFrame::Selection selection = m_pForm->m_pFrameWallArea->GetSelection();
    m_param.screenType = static_cast<ScreenType::Type>(m_pForm->m_pScreenTypeCombox->currentData().toInt());
    m_param.size = sizeof(m_param);
    m_param.regionUsed = 1;
    // A drag that met no cell selects nothing, and nothing is the empty region.
    if (selection.rows > 0 && selection.columns > 0) {
        const auto unit = Ortelink::ScreenRegionUnit;
        // The picker counts rows and columns from 1, the region from 0, in the order column, row,
        // width, height. Columns 2 to 4 of rows 1 and 2 give 1, 0, 3 and 2, each times
        // ScreenRegionUnit.
        m_param.region = {static_cast<std::uint32_t>(selection.firstColumn - 1) * unit,
                          static_cast<std::uint32_t>(selection.firstRow - 1) * unit,
                          static_cast<std::uint32_t>(selection.columns) * unit,
                          static_cast<std::uint32_t>(selection.rows) * unit};
    } else {
        m_param.region = {};
    }
    // Also called when GetLoginID found no login and returned -1; a false result only shows the
    // message.
    if (!VideoWallForSDK::CVideoWallDecoder::ScreenControl(GetLoginID(), m_param))
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Set ScreenControl failed."), this);
}

// Looked up for each send and not kept, so the login used is the one the device record holds at
// that moment. Without a manager or a record it is NoLogin.
std::int32_t CScreenCfg::GetLoginID() const
{
    const auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (!manager)
        return NoLogin;
    const auto record = manager->GetDeviceInfo(m_device.id);
    return record ? record->loginID : NoLogin;
}

}  // namespace Vorlane

#include "moc_ScreenCfg.cpp"

/*
 * Turns button presses, clicks and joystick keys into PTZ commands for the camera decoded in the
 * window selected on the video wall. A new command resolves the selection to a Target, asks the
 * device whether the operator may steer what it decodes now, and then runs on the part of the
 * display device that holds the channel. A motion that started is kept with its Target in m_pHeld,
 * so its stop reaches the same channel after the selection has moved. Light, wiper and auto pan
 * share one path through Toggle, which takes the state from the device data and mirrors it on the
 * button.
 */
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorData.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/PTZ/PTZControlForm.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <map>
#include <utility>

namespace Vorlane {

using Ortelink::PTZAction;
using Ortelink::PTZCommand;

namespace {

constexpr char PTZFolder[] = ":/ZelvoKorr/PTZ/Images/Public/Component/PTZ/";
// Needs no hover rule, because it already shows the image that NormalLook uses for hovering.
constexpr char PressedLook[] =
    "QPushButton{border-image:url(:/ZelvoKorr/Button/Images/Public/Control/Button/ButtonHover.png); border: none;}";
constexpr char NormalLook[] =
    "QPushButton{border-image:url(:/ZelvoKorr/Button/Images/Public/Control/Button/Button.png); border: none;}"
    "QPushButton:hover{border-image:url(:/ZelvoKorr/Button/Images/Public/Control/Button/ButtonHover.png); }";
// A roam window of a matrix is steered per sub-window; elsewhere as a whole.
constexpr std::uint32_t WholeRoamWindow = 255;

QIcon PTZIcon(const char* name)
{
    return QIcon(Vistrel::ResourcePath(QLatin1String(PTZFolder) + QLatin1String(name)));
}

bool IsHeldCommand(std::int32_t command)
{
    // Two runs of consecutive values, 11 to 16 for the lens and 21 to 28 for the directions, so
    // the test relies on the order of the enumerators. Commands outside them are not held and
    // never enter m_pHeld.
    return (command >= static_cast<std::int32_t>(PTZCommand::ZoomIn) &&
            command <= static_cast<std::int32_t>(PTZCommand::IrisClose)) ||
           (command >= static_cast<std::int32_t>(PTZCommand::Up) &&
            command <= static_cast<std::int32_t>(PTZCommand::DownRight));
}

/// The decoding channel that shows the selected window, as the display device names it.
struct Target {
    // ResolveTarget gives out no Target with a null device, and Apply and Read rely on that.
    Fundal::CRefPtr<CDisplayDevData> device;
    MonitorStateStruct monitor;
    VMAreaDevType::Type type = VMAreaDevType::None;
    // Set for decoder and big screen outputs only; the numbers that do not belong to the type keep
    // their defaults, and Apply does not pass them on.
    std::uint32_t outputNo = 0;
    int window = -1;
    std::uint32_t devWallNo = 0;
    std::uint32_t roamWindowNo = 0;
    std::uint32_t subWindow = WholeRoamWindow;
    std::uint32_t bigScreenNo = 0;

    /// Runs the operation on the part of the device that holds the channel, with the channel's address. Empty for a
    /// window of a kind that has no camera to steer.
    template <class Operation>
    std::optional<bool> Apply(Operation operation) const
    {
        // The address is two numbers or one, depending on the kind of window, which is why
        // operations take it as a parameter pack. An empty result means nothing was sent, while
        // false is the answer of the operation itself.
        switch (type) {
        case VMAreaDevType::DecoderOutput:
        case VMAreaDevType::BigScreenOutput:
            return operation(device->GetDisplayChanData(), outputNo, window);
        case VMAreaDevType::RoamWindow:
            return operation(device->GetWallWindowData(devWallNo), roamWindowNo, subWindow);
        case VMAreaDevType::JoinedScreen:
            return operation(device->GetBigScreenData(), bigScreenNo);
        default:
            return std::nullopt;
        }
    }

    /// What the channel decodes now, as the device says it.
    std::optional<DecodeChanState> Read() const { return device->RefreshDecChanInfo(monitor, window); }
};

/// Empty when the selection, its monitor data, its display device or its decoder output cannot be found.
std::optional<Target> ResolveTarget()
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    // Without a selected monitor there is nothing to look up, and the identifier below is read
    // through this pointer.
    if (!current.monitor)
        return std::nullopt;
    const auto data = CVideoMonitorDataMgr::Instance()->GetMonitorData(current.monitor->GetVideoMonitorID());
    if (!data)
        return std::nullopt;
    const MonitorStateStruct state = data->GetMonitorState();
    Target target;
    target.device = CDisplayDevDataMgr::Instance()->GetDisplayDevData(state.device);
    target.monitor = state;
    // Has to come before any use of the Target, since its methods dereference the device
    // unchecked.
    if (!target.device)
        return std::nullopt;
    target.type = state.areaType;
    target.window = current.window;
    switch (state.areaType) {
    case VMAreaDevType::DecoderOutput:
    case VMAreaDevType::BigScreenOutput: {
        // The monitor state names its output by GUID, but the device calls take an output number,
        // so the channel is looked up to translate one into the other.
        const auto output =
            CDisplayDevDataMgr::Instance()->GetChannelByGUID(state.device.category, state.normal.outputGUID);
        if (!output)
            return std::nullopt;
        target.outputNo = static_cast<std::uint32_t>(output->GetOutputNo());
        break;
    }
    case VMAreaDevType::RoamWindow:
        target.devWallNo = state.devWallNo;
        target.roamWindowNo = state.roam.windowNo;
        // Sub-windows count from 1 while the selection counts from 0: window 2 of a matrix becomes
        // sub-window 3. On other devices the value stays 255 for the whole roam window.
        if (state.device.category == DeviceCategory::Matrix)
            target.subWindow = static_cast<std::uint32_t>(current.window + 1);
        break;
    case VMAreaDevType::JoinedScreen:
        target.bigScreenNo = state.connect.bigScreenNo;
        break;
    // Other kinds still yield a Target; Apply is what answers empty for them.
    default:
        break;
    }
    return target;
}

bool MaySteer(const DecodeChanState& state)
{
    // A disabled channel ends the check here, before any camera lookup.
    if (!state.IsDecChanEnabled())
        return false;
    // When several cameras match the decode source, the right is checked on the first one only. No
    // match counts as not allowed, for example when the channel decodes something that is no known
    // camera.
    const auto cameras = VideoWallForSDK::CVideoWallDecoder::FindCamerasByDecodeSource(state.chanInfo);
    return !cameras.empty() && Quintar::CPublicClientController::Instance()->CheckCameraOperRight(
                                   Quintar::CameraRight::ControlPTZ, cameras.front().cameraID);
}

/// Asked of the device before each command: a cycle may have moved on to another camera since the page last read it.
bool MaySteerNow(const Target& target)
{
    // A failed read counts as a refusal, so no command goes out on an unknown state.
    const auto state = target.Read();
    return state && MaySteer(*state);
}

struct KeyCommand {
    std::int32_t command;
    // Tells ControlByKey what to pass as the parameter: 1 or 0 from its stop argument, the
    // caller's own value, or -1 when the command takes none.
    enum class Param { StopFlag, Given, None } param;
};

/// The command of each joystick key, by key code from 1.
constexpr std::array<KeyCommand, 20> KeyCommands{{
    {13, KeyCommand::Param::StopFlag}, {14, KeyCommand::Param::StopFlag}, {11, KeyCommand::Param::StopFlag},
    {12, KeyCommand::Param::StopFlag}, {15, KeyCommand::Param::StopFlag}, {16, KeyCommand::Param::StopFlag},
    {2, KeyCommand::Param::StopFlag},  {3, KeyCommand::Param::StopFlag},  {29, KeyCommand::Param::StopFlag},
    {21, KeyCommand::Param::StopFlag}, {26, KeyCommand::Param::StopFlag}, {24, KeyCommand::Param::StopFlag},
    {28, KeyCommand::Param::StopFlag}, {22, KeyCommand::Param::StopFlag}, {27, KeyCommand::Param::StopFlag},
    {23, KeyCommand::Param::StopFlag}, {25, KeyCommand::Param::StopFlag}, {39, KeyCommand::Param::Given},
    {36, KeyCommand::Param::Given},    {37, KeyCommand::Param::None},
}};

}  // namespace

// Defined here because it stores Target, which is local to this source file; the header only
// declares it.
struct CWallPTZCtrlWnd::HeldMotions {
    // Holds one motion per command, so a button and a key for the same command share an entry and
    // either release ends it. Different commands can run side by side. The Target is a full copy
    // and does not follow the selection.
    std::map<std::int32_t, Target> byCommand;
};

/// A function that the device switches on and off: light, wiper or automatic pan.
struct CWallPTZCtrlWnd::Toggle {
    enum class Kind { Light, Wiper, AutoPan } kind;
    PTZCommand command;
    QPushButton* button;
    // Besides driving the blinking, a null value here is the test by which ClickToggle,
    // UpdateToggle and SwitchToggle tell auto pan from the other two.
    QTimer* timer;  ///< Null for automatic pan, which shows its state by its look.
    const char* onIcon;
    const char* offIcon;

    template <class Part, class... Address>
    bool IsOn(Part& part, Address... at) const
    {
        switch (kind) {
        case Kind::Light:
            return part.IsLightOn(at...);
        case Kind::Wiper:
            return part.IsWiperOn(at...);
        case Kind::AutoPan:
            break;
        }
        // Stands outside the switch so that every path returns a value; only AutoPan gets here.
        return part.IsAutoPanOn(at...);
    }
};

CWallPTZCtrlWnd::CWallPTZCtrlWnd(QWidget* parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<CPTZControlClassEx>())
    , m_pLightTimer(new QTimer(this))
    , m_pWiperTimer(new QTimer(this))
    , m_pHeld(std::make_unique<HeldMotions>())
{
    CPTZControlClassEx& form = *m_pForm;
    form.SetupUi(this);
    InitPresetTable();
    InitToolTips();
    form.m_pTabCruise->hide();
    form.tab_2->hide();
    // The higher index goes first, because removing tab 1 would move tab 2 down to index 1.
    form.m_pTabWidget->removeTab(2);
    form.m_pTabWidget->removeTab(1);

    connect(form.m_pBtnPresetRun, &QToolButton::clicked, this, &CWallPTZCtrlWnd::OnClickBtnPresetRun);
    connect(form.m_pBtnMiddle, &QPushButton::clicked, this, &CWallPTZCtrlWnd::OnAutoTurn);
    connect(form.m_pBtnLight, &QPushButton::clicked, this, &CWallPTZCtrlWnd::OnClickBtnLight);
    connect(form.m_pBtnWiper, &QPushButton::clicked, this, &CWallPTZCtrlWnd::OnClickBtnWiper);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             form.m_pBtnPatternStart, form.m_pBtnPatternEnd, form.m_pBtnPatrolEdit, form.m_pBtn3D, form.m_pBtnKeyFocus,
             form.m_pBtnResetPos, form.m_pBtnPresetEdit, form.m_pBtnPresetRemove})
        hidden->hide();

    // Both timers only run while their function is on, and each timeout swaps the icon once.
    connect(m_pLightTimer, &QTimer::timeout, this, &CWallPTZCtrlWnd::OnUpdateLightIcon);
    connect(m_pWiperTimer, &QTimer::timeout, this, &CWallPTZCtrlWnd::OnUpdateWiperIcon);
    connect(form.m_pTreeViewPreset, &QAbstractItemView::doubleClicked, this, &CWallPTZCtrlWnd::OnDoubleClickedPreset);
    // These buttons act on press and release instead of on a click, so they are watched through
    // eventFilter. The list has to match the table in ButtonCommand, or a watched button would
    // have no command.
    for (QWidget* button : std::initializer_list<QWidget*>{
             form.m_pBtnUp, form.m_pBtnDown, form.m_pBtnLeft, form.m_pBtnRight, form.m_pBtnLeftUp, form.m_pBtnRightUp,
             form.m_pBtnLeftDown, form.m_pBtnRightDown, form.m_pBtnFocusDistanceAdd, form.m_pBtnFocusDistanceSub,
             form.m_pBtnFocusPointAdd, form.m_pBtnFocusPointSub, form.m_pBtnApertureAdd, form.m_pBtnApertureSub})
        button->installEventFilter(this);
    // Connecting the signals to own slots lets other code ask for a refresh by emitting. Qt queues
    // the call when the emitting thread is not the one this widget lives in.
    connect(this, &CWallPTZCtrlWnd::UpdateBtnsStateSig, this, &CWallPTZCtrlWnd::OnUpdateBtnsState);
    connect(this, &CWallPTZCtrlWnd::SetDefaultTableSig, this, &CWallPTZCtrlWnd::OnSetTablesDefault);
    // The page starts out disabled, and nothing in this class enables it; its owner has to do so.
    setEnabled(false);
}

// Defaulted here and not in the header, since the unique_ptr members need the complete types of
// the form and of HeldMotions to delete them.
CWallPTZCtrlWnd::~CWallPTZCtrlWnd() = default;

void CWallPTZCtrlWnd::InitPresetTable()
{
    Vistrel::CTableWidget* table = m_pForm->m_pTreeViewPreset;
    table->SetHeaderLabels({tr("No."), tr("Name")});
    table->horizontalHeader()->hide();
    table->setColumnWidth(0, 30);
    // In a Qt style sheet selector the two dashes stand for the double colon of the namespace.
    table->setStyleSheet("Vistrel--CTableView::item:selected{background-color:rgb(200, 200, 200); color:rgb(0,0,0);}");
    // The rows must exist before the items are set, because QTableWidget does not take an item for
    // a row outside its range.
    table->setRowCount(PresetCount);
    for (int row = 0; row < PresetCount; ++row) {
        // Row and preset differ by one: row 0 is labelled 01 and row 299 is labelled 300. The
        // methods that call a preset from the table add the same 1.
        table->setItem(row, 0, new QTableWidgetItem(QString::asprintf("%02d", row + 1)));
        table->setItem(row, 1, new QTableWidgetItem(tr("Preset ") + QString::number(row + 1)));
    }
    table->setCurrentCell(0, 0);
}

void CWallPTZCtrlWnd::InitToolTips()
{
    const CPTZControlClassEx& form = *m_pForm;
    const std::pair<QWidget*, QString> tips[] = {
        {form.m_pBtn3D, tr("3D Positioning")},
        {form.m_pBtnLight, tr("Light")},
        {form.m_pBtnWiper, tr("Wiper")},
        {form.m_pBtnKeyFocus, tr("One-Touch Focus")},
        {form.m_pBtnResetPos, tr("Lens Initialization")},
        {form.m_pBtnPresetRun, tr("Call Preset")},
        {form.m_pBtnPresetEdit, tr("Add/Modify Preset")},
        {form.m_pBtnPresetRemove, tr("Remove Preset")},
        {form.m_pBtnPatternRun, tr("Call Pattern")},
        {form.m_pBtnPatternStop, tr("Stop Pattern")},
        {form.m_pBtnPatternStart, tr("Start Recording Pattern")},
        {form.m_pBtnPatternEnd, tr("Stop Recording Pattern")},
        {form.m_pBtnPatrolRun, tr("Call Patrol")},
        {form.m_pBtnPatrolStop, tr("Stop Patrol")},
        {form.m_pBtnPatrolEdit, tr("Modify patrol point")},
    };
    for (const auto& [widget, tip] : tips)
        widget->setToolTip(tip);
}

int CWallPTZCtrlWnd::Speed() const
{
    return m_pForm->m_pSliderSpeed->value();
}

// Matches the watched object by pointer. The FocusDistance buttons carry the zoom commands and the
// FocusPoint buttons the focus commands. The enabled state is left out on purpose of the result,
// so that a release can still be matched on a disabled pad.
std::optional<std::int32_t> CWallPTZCtrlWnd::ButtonCommand(QObject* watched) const
{
    const CPTZControlClassEx& form = *m_pForm;
    const std::pair<QPushButton*, PTZCommand> commands[] = {
        {form.m_pBtnUp, PTZCommand::Up},
        {form.m_pBtnDown, PTZCommand::Down},
        {form.m_pBtnLeft, PTZCommand::Left},
        {form.m_pBtnRight, PTZCommand::Right},
        {form.m_pBtnLeftUp, PTZCommand::UpLeft},
        {form.m_pBtnRightUp, PTZCommand::UpRight},
        {form.m_pBtnLeftDown, PTZCommand::DownLeft},
        {form.m_pBtnRightDown, PTZCommand::DownRight},
        {form.m_pBtnFocusDistanceAdd, PTZCommand::ZoomIn},
        {form.m_pBtnFocusDistanceSub, PTZCommand::ZoomOut},
        {form.m_pBtnFocusPointAdd, PTZCommand::FocusIn},
        {form.m_pBtnFocusPointSub, PTZCommand::FocusOut},
        {form.m_pBtnApertureAdd, PTZCommand::IrisOpen},
        {form.m_pBtnApertureSub, PTZCommand::IrisClose},
    };
    for (const auto& [button, command] : commands)
        if (button == watched)
            return static_cast<std::int32_t>(command);
    return std::nullopt;
}

int CWallPTZCtrlWnd::GetBtnCommand(QObject* watched) const
{
    const auto command = ButtonCommand(watched);
    // The cast happens only after the table lookup has shown that the object is one of the form's
    // buttons. In Qt isEnabled is also false when a parent is disabled, so a disabled page yields
    // -1 here.
    return command && static_cast<QWidget*>(watched)->isEnabled() ? *command : -1;
}

bool CWallPTZCtrlWnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A release stops what its press started, though the pad was disabled or the selection moved meanwhile.
        const auto held = release ? ButtonCommand(watched) : std::nullopt;
        // Unlike the lookup above, this one gives -1 for a disabled button, so a disabled pad
        // starts nothing.
        const int command = GetBtnCommand(watched);
        // StopHeld goes first. When no motion is remembered, an enabled button still sends a plain
        // stop to the selected window.
        if (!(held && StopHeld(*held, Speed())) && command != -1)
            PTZControl(command, press ? 0 : 1, Speed());
    }
    // The event is passed on after the command, so the button itself still reacts to the mouse.
    return QFrame::eventFilter(watched, event);
}

bool CWallPTZCtrlWnd::PTZControl(std::int32_t command, std::int32_t stop, std::int32_t speed)
{
    // Only commands that run until stopped are taken; the others have their own methods, reached
    // through ExecPTZCommand.
    if (!IsHeldCommand(command))
        return false;
    const PTZAction action = stop == 0 ? PTZAction::Start : PTZAction::Stop;
    // A remembered motion is stopped on its own channel, without asking for the right again. Only
    // when there is none does the stop go on to the selected window and through the check below.
    if (action == PTZAction::Stop && StopHeld(command, speed))
        return false;
    // A negative speed asks for the slider's value. Calls through ExecPTZCommand arrive with that
    // already settled, so this serves direct callers.
    if (action == PTZAction::Start && speed < 0)
        speed = Speed();
    const auto target = ResolveTarget();
    if (!target || !MaySteerNow(*target))
        return false;
    const auto done = target->Apply([&](auto& part, auto... at) {
        return part.PTZControl(at..., static_cast<PTZCommand>(command), action, speed);
    });
    // Remembered only when the device accepted the start, since a refused one leaves nothing to
    // stop. A repeated start of the same command replaces the entry with the newer Target.
    if (action == PTZAction::Start && done && *done)
        m_pHeld->byCommand.insert_or_assign(command, *target);
    // A motion that does not start shows itself on the wall; one that does not stop goes on where nobody looks.
    if (action == PTZAction::Stop && done && !*done)
        TellFailure();
    return false;
}

bool CWallPTZCtrlWnd::StopHeld(std::int32_t command, std::int32_t speed)
{
    const auto held = m_pHeld->byCommand.find(command);
    if (held == m_pHeld->byCommand.end())
        return false;
    // Copied before the entry is erased, as the iterator is invalid afterwards. Erasing comes
    // before the stop is sent, so a refused stop is reported once and not tried again.
    const Target target = held->second;
    m_pHeld->byCommand.erase(held);
    const auto stopped = target.Apply([&](auto& part, auto... at) {
        return part.PTZControl(at..., static_cast<PTZCommand>(command), PTZAction::Stop, speed);
    });
    if (stopped && !*stopped)
        TellFailure();
    // True means that a remembered motion was handled, even if the device refused to stop it.
    // Callers then send no second stop to the selected window.
    return true;
}

bool CWallPTZCtrlWnd::StopHeldKey(std::int32_t key)
{
    if (key < 1 || key > static_cast<std::int32_t>(KeyCommands.size()))
        return false;
    // Keys of functions that are not held find no entry and give false.
    return StopHeld(KeyCommands[static_cast<std::size_t>(key - 1)].command, Speed());
}

void CWallPTZCtrlWnd::StopHeldMotions()
{
    // Ends even when the device refuses, because StopHeld erases the entry in either case. The
    // command is passed by value and so outlives the erased entry.
    while (!m_pHeld->byCommand.empty())
        StopHeld(m_pHeld->byCommand.begin()->first, Speed());
}

bool CWallPTZCtrlWnd::MaySteerSelectedCamera()
{
    // Works on the state the wall already holds and sends no query to the device, so it can lag
    // behind a camera cycle.
    return MaySteer(CVideoWallState::Instance()->GetCurWndDecodeState());
}

// The error is fetched here and not handed in, so callers invoke it directly after the refused
// operation, before another call can change it.
void CWallPTZCtrlWnd::TellFailure()
{
    Quintar::CInformationMgr::Instance()->ShowLastErrorInfo(Quintar::CPublicClientController::GetErrorInfo(), {},
                                                            tr("PTZ control failed."), this);
}

bool CWallPTZCtrlWnd::PTZPreset(std::int32_t preset)
{
    const auto target = ResolveTarget();
    if (!target || !MaySteerNow(*target))
        return false;
    // The device's answer is dropped, so neither the result nor a message tells whether the camera
    // moved to the preset.
    target->Apply([&](auto& part, auto... at) {
        return part.PTZPreset(at..., PTZCommand::GotoPreset, static_cast<std::uint32_t>(preset));
    });
    return true;
}

bool CWallPTZCtrlWnd::ControlByKey(std::int32_t key, bool stop, std::int32_t param, std::int32_t speed)
{
    // No key is a normal input and ends here without reaching the command path.
    if (key == NoKey)
        return false;
    if (key < 1 || key > static_cast<std::int32_t>(KeyCommands.size()))
        return ExecPTZCommand(-1, -1, speed);
    // Key 4 with stop set gives command 12 and value 1, which ends in PTZControl as a stop. Key 18
    // with parameter 5 gives command 39 and value 5, which calls preset 5.
    const KeyCommand& entry = KeyCommands[static_cast<std::size_t>(key - 1)];
    std::int32_t value = -1;
    if (entry.param == KeyCommand::Param::StopFlag)
        value = stop ? 1 : 0;
    else if (entry.param == KeyCommand::Param::Given)
        value = param;
    return ExecPTZCommand(entry.command, value, speed);
}

bool CWallPTZCtrlWnd::ExecPTZCommand(std::int32_t command, std::int32_t param, std::int32_t speed)
{
    // The result is false for every held command, since PTZControl returns nothing else; it does
    // not mean that the command was refused.
    if (IsHeldCommand(command))
        return PTZControl(command, param, speed >= 1 ? speed : Speed());
    // The three switched functions ignore the parameter: each call flips the state, whether it
    // came with a stop flag or not.
    switch (command) {
    case static_cast<std::int32_t>(PTZCommand::AutoPan):
        OnAutoTurn();
        return true;
    case static_cast<std::int32_t>(PTZCommand::Light):
        OnClickBtnLight();
        return true;
    case static_cast<std::int32_t>(PTZCommand::Wiper):
        OnClickBtnWiper();
        return true;
    case static_cast<std::int32_t>(PTZCommand::GotoPreset):
        return PTZPreset(param);
    default:
        return false;
    }
}

void CWallPTZCtrlWnd::ChangeSpeed(bool up)
{
    Vistrel::CSlider* slider = m_pForm->m_pSliderSpeed;
    // Moves one step and stays within the slider's range, so a call at either end leaves the value
    // as it is.
    slider->setValue(up ? std::min(slider->value() + 1, slider->maximum())
                        : std::max(slider->value() - 1, slider->minimum()));
}

bool CWallPTZCtrlWnd::IsPTZEnabled() const
{
    return m_pForm->m_pContentFrame->isEnabled();
}

std::optional<bool> CWallPTZCtrlWnd::SwitchToggle(const Toggle& toggle)
{
    const int speed = Speed();
    const auto target = ResolveTarget();
    // A missing selection or a missing right ends silently; only a command that was tried can lead
    // to a message.
    if (!target || !MaySteerNow(*target))
        return std::nullopt;
    bool wasOn = false;
    const auto switched = target->Apply([&](auto& part, auto... at) {
        // The direction comes from the device data and not from the look of the button, which may
        // be out of date. It has to be read before the command, which changes it.
        wasOn = toggle.IsOn(part, at...);
        return part.PTZControl(at..., toggle.command, wasOn ? PTZAction::Stop : PTZAction::Start, speed);
    });
    // A window of another kind has no camera to switch; auto pan then says nothing, the others that it failed.
    if (!switched || !*switched) {
        if (toggle.timer)
            TellFailure();
        return std::nullopt;
    }
    // False here means switched off, whereas a failure is the empty value. Callers must test for a
    // value before reading it.
    return !wasOn;
}

void CWallPTZCtrlWnd::ClickToggle(const Toggle& toggle)
{
    const auto nowOn = SwitchToggle(toggle);
    if (!nowOn)
        return;
    // Auto pan shows its state by style sheet alone and has no icon to change.
    if (!toggle.timer) {
        toggle.button->setStyleSheet(*nowOn ? PressedLook : NormalLook);
        return;
    }
    // The icon is left alone here; the first timeout, 500 ms later, begins the blinking.
    if (*nowOn) {
        toggle.timer->start(BlinkMilliseconds);
        return;
    }
    // The timer stops before the icon is set, or a later timeout could put the other icon back.
    toggle.timer->stop();
    toggle.button->setIcon(PTZIcon(toggle.offIcon));
}

void CWallPTZCtrlWnd::UpdateToggle(const Toggle& toggle)
{
    // The button is first reset to its off look. Each early return below then leaves it off, so a
    // state shown for a former selection cannot linger.
    if (toggle.timer) {
        toggle.timer->stop();
        toggle.button->setIcon(PTZIcon(toggle.offIcon));
    } else {
        toggle.button->setStyleSheet(NormalLook);
    }
    const auto target = ResolveTarget();
    if (!target)
        return;
    // Reading the state needs no steering right, so a function that is on is shown to every
    // operator.
    const auto on = target->Apply([&](auto& part, auto... at) { return toggle.IsOn(part, at...); });
    if (!on || !*on)
        return;
    if (!toggle.timer) {
        toggle.button->setStyleSheet(PressedLook);
        return;
    }
    // Sets the phase to match the on icon put up next: the first timeout finds the button not
    // checkable and shows the off icon, the second the on icon.
    toggle.button->setCheckable(false);
    toggle.button->setIcon(PTZIcon(toggle.onIcon));
    toggle.timer->start(BlinkMilliseconds);
}

// The button's checkable property serves as the phase of the blinking.
void CWallPTZCtrlWnd::Blink(const Toggle& toggle)
{
    // Checkable means that the off icon is up and the on icon is due. Each call flips the
    // property, so a full cycle takes two timeouts, or one second.
    const bool showOn = toggle.button->isCheckable();
    toggle.button->setCheckable(!showOn);
    toggle.button->setIcon(PTZIcon(showOn ? toggle.onIcon : toggle.offIcon));
}

auto CWallPTZCtrlWnd::LightToggle() const -> Toggle
{
    return {Toggle::Kind::Light, PTZCommand::Light, m_pForm->m_pBtnLight, m_pLightTimer, "LightOn.png", "LightOff.png"};
}

auto CWallPTZCtrlWnd::WiperToggle() const -> Toggle
{
    return {Toggle::Kind::Wiper, PTZCommand::Wiper, m_pForm->m_pBtnWiper,
            m_pWiperTimer,       "WiperRight.png",  "WiperLeft.png"};
}

auto CWallPTZCtrlWnd::AutoPanToggle() const -> Toggle
{
    // With the timer null, the paths that would load an icon are skipped, so the two null names
    // are never used.
    return {Toggle::Kind::AutoPan, PTZCommand::AutoPan, m_pForm->m_pBtnMiddle, nullptr, nullptr, nullptr};
}

void CWallPTZCtrlWnd::OnAutoTurn()
{
    ClickToggle(AutoPanToggle());
}

void CWallPTZCtrlWnd::OnClickBtnLight()
{
    ClickToggle(LightToggle());
}

void CWallPTZCtrlWnd::OnClickBtnWiper()
{
    ClickToggle(WiperToggle());
}

void CWallPTZCtrlWnd::OnUpdateLightIcon()
{
    Blink(LightToggle());
}

void CWallPTZCtrlWnd::OnUpdateWiperIcon()
{
    Blink(WiperToggle());
}

void CWallPTZCtrlWnd::UpdateAutoPanBtn()
{
    UpdateToggle(AutoPanToggle());
}

void CWallPTZCtrlWnd::UpdateLightBtn()
{
    UpdateToggle(LightToggle());
}

void CWallPTZCtrlWnd::UpdateWiperBtn()
{
    UpdateToggle(WiperToggle());
}

void CWallPTZCtrlWnd::OnUpdateBtnsState()
{
    // Each of the three resolves the selection for itself, so the method can be called whenever
    // the selected window changes.
    UpdateAutoPanBtn();
    UpdateLightBtn();
    UpdateWiperBtn();
}

void CWallPTZCtrlWnd::OnSetTablesDefault()
{
    // Puts back the generic names in the second column, for when they were replaced by those of a
    // camera. The numbers in the first column stay.
    Vistrel::CTableWidget* table = m_pForm->m_pTreeViewPreset;
    for (int row = 0; row < PresetCount; ++row)
        if (QTableWidgetItem* item = table->item(row, 1))
            item->setText(tr("Preset ") + QString::number(row + 1));
    table->setCurrentCell(0, 0);
    if (m_pForm->m_pTreeViewPatrol->rowCount() > 0)
        m_pForm->m_pTreeViewPatrol->Clear();
}

void CWallPTZCtrlWnd::OnClickBtnPresetRun()
{
    const QModelIndex current = m_pForm->m_pTreeViewPreset->currentIndex();
    // Only the row matters: row 0 calls preset 1. The index is invalid when the table has no
    // current cell.
    if (current.isValid())
        PTZPreset(current.row() + 1);
}

void CWallPTZCtrlWnd::OnDoubleClickedPreset(QModelIndex miIndex)
{
    if (miIndex.isValid())
        PTZPreset(miIndex.row() + 1);
}

}  // namespace Vorlane

#include "moc_WallPTZCtrlWnd.cpp"

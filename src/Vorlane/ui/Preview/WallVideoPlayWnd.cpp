/*
 * Plays a camera's recording on a decoder's wall window and, from the same stream, in a local
 * player. SetGetStreamParams prepares the fetcher, StartPassiveDecode opens the decoding, then
 * StartGetStream starts the data. The fetcher's thread calls OnStreamData, which sends head and
 * data to the decoder and feeds the local player once the GUI thread has handled the head. Pause,
 * speed and frame steps go to the player first, then to the decoder, and are undone locally when
 * it refuses. The stream thread watches m_passiveHandle, m_bStopStream and m_seeks to know when to
 * drop its piece.
 */
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Corvina/ui/BasePlayDisplayWnd.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Fundal/Error.h"
#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Quintar/SystemStatusMonitor.h"
#include "Rewindo/PlaybackFile.h"
#include "Vistrel/Action.h"
#include "Vistrel/FullScreenWidget.h"
#include "Vistrel/PlayWndToolBar.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDecoder.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/ui/Preview/VideoPlayCtrl.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"
#include "zelvokorr/ILocalFileService.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>

using namespace std::chrono_literals;
using Corvina::CPlaybackMenuManager;
using Fundal::Error::Fail;
using Fundal::Error::InvalidParameter;
using Ortelink::PassiveControl;
using Vorlane::VideoWallForSDK::CVideoWallDecoder;

namespace {

using Action = CPlaybackMenuManager::PlaybackActionType;

const QString StateIconPath = QStringLiteral(":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/SwitchCamera.png");
const QString ClipIconPath = QStringLiteral(":/ZelvoKorr/MainView/Images/MainView/ScheduleRecord.png");
const QString FullScreenIconPath =
    QStringLiteral(":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/FullScreenSmall.png");

/// The decoder takes no larger piece at once.
constexpr std::size_t MaxPieceBytes = 0x40000;
constexpr auto HeadPollInterval = 50ms;
constexpr auto RefusedPieceRetry = 10ms;
/// Lets the decoder settle after it was told to take a stream.
constexpr auto PassiveStartPause = 100ms;
constexpr int OSDIntervalMs = 1000;
constexpr int IconSize = 16;
constexpr QSize SpeedLabelSize{24, 16};
constexpr int ClipIconGap = 2;
/// A camera writes its name and clock into the top tenth of its picture.
constexpr int CaptionLineShare = 10;
constexpr int ToolBarHeight = 26;
/// Fast and Slow stop at 8X and 1/8X.
constexpr int MaxSpeedStep = 3;
constexpr std::int64_t BytesPerKB = 1024;

// StartLocalPlay enables these together and StopLocalPlay disables them. SequencePlay is left out,
// since it has to stay usable while nothing plays.
const QList<Action> PlayActions{Action::Pause, Action::Stop,     Action::Slow,
                                Action::Fast,  Action::Snapshot, Action::Recording};
/// What needs a picture on the local player.
const QList<Action> PictureActions{Action::Slow, Action::Fast, Action::Snapshot, Action::Recording};

// Step 0 is 1X and sits at index 4, so step 3 gives index 7, "8X", and step -3 gives index 1,
// "1/8X". A step beyond the table gives an empty string.
QString SpeedText(int step)
{
    static const std::array<const char*, 9> texts{"1/16X", "1/8X", "1/4X", "1/2X", "1X", "2X", "4X", "8X", "16X"};
    const int index = step + 4;
    return index >= 0 && index < static_cast<int>(texts.size()) ? QString(texts[index]) : QString();
}

QLabel* MakeIcon(QWidget* parent, const QString& path)
{
    auto* icon = new QLabel(parent);
    icon->setFixedSize(IconSize, IconSize);
    icon->setMargin(0);
    icon->setPixmap(QIcon(path).pixmap(IconSize, IconSize));
    return icon;
}

Quintar::CPublicClientController& Client()
{
    return *Quintar::CPublicClientController::Instance();
}

void ShowInformation(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

/// Takes back what went before a step that failed, and keeps that step's error as the last one. Always false.
bool TakeBack(const std::function<void()>& undo)
{
    // Read before undo runs, because the calls in it may set an error of their own. The constant
    // false lets a call to this function end an || chain.
    const Fundal::Error::ErrorCode error = Fundal::Error::GetLastError();
    undo();
    return Fail(error);
}

/// The fetcher has nothing from this time on.
std::time_t RecordedUntil(const Rewindo::PlaybackFiles& files)
{
    // The files need not be in order, since the latest end wins: ends of 1000, 3000 and 2000 give
    // 3000. An empty list gives 0.
    std::time_t end = 0;
    for (const auto& file : files)
        end = std::max(end, file->GetFileEndTime());
    return end;
}

// Null when the plugin context, its service or the registry is missing, so a caller has to check.
zelvokorr::ILocalFileRegistry* LocalFileRegistry()
{
    const Vorlane::CPluginContext* context = Vorlane::CPluginContext::ExistingInstance();
    zelvokorr::ILocalFileService* service = context ? context->GetLocalFileService() : nullptr;
    return service ? service->GetLocalFileRegistry() : nullptr;
}

}  // namespace

CWallVideoPlayWnd::CWallVideoPlayWnd(QWidget* parent)
    : Corvina::CBasePlayWnd(parent)
    , m_playTime(std::time(nullptr))
{
    setObjectName("CWallVideoPlayWnd");
    auto* display = new Corvina::CBasePlayDisplayWnd(this);
    SetDisplayWnd(display);
    display->setMouseTracking(true);

    m_pPlaybackMenu = new CPlaybackMenuManager(this);
    setMouseTracking(true);
    setFocusPolicy(Qt::WheelFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, m_pPlaybackMenu, &CPlaybackMenuManager::OnPopupMenu);

    m_pSpeedLabel = new QLabel(this);
    m_pSpeedLabel->setObjectName("SpeedLabel");
    m_pSpeedLabel->setFixedSize(SpeedLabelSize);
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->hide();
    m_pStateIcon = MakeIcon(this, StateIconPath);
    m_pClipIcon = MakeIcon(this, ClipIconPath);
    m_pClipIcon->setObjectName("ClipIcon");
    m_pClipIcon->hide();
    // The window filters its own events: eventFilter sees its keys and the mouse entering and
    // leaving it, along with the events of the toolbar in full screen.
    installEventFilter(this);

    // The menu starts in the state of a running playback, with Pause shown and SequencePlay hidden
    // in its place. UpdateMenuState and StopLocalPlay swap the two later.
    m_pPlaybackMenu->AddActions({Action::SequencePlay, Action::Pause, Action::Stop, Action::Slow, Action::Fast});
    m_pPlaybackMenu->SetActionVisible(Action::Pause, true);
    m_pPlaybackMenu->SetActionVisible(Action::SequencePlay, false);
    m_pPlaybackMenu->SetActionEnabled(Action::SequencePlay, true);
    m_pPlaybackMenu->AddActions({Action::Snapshot, Action::Recording});
    connect(m_pPlaybackMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CWallVideoPlayWnd::OnPlaybackMenu);

    // Only the surface that the player draws on needs a window of its own, not the wall's widgets around it.
    display->setAttribute(Qt::WA_DontCreateNativeAncestors);
    auto* player = new Vorlane::CVideoPlayCtrl(this);
    m_pPlayCtrl = player;
    // winId() creates the native window, so the attribute above has to be set before this call;
    // set later, it would find the ancestors already native.
    player->SetWindowHandle(display->winId());
    display->SetPlaybackController(player);
    connect(player, &Vorlane::CVideoPlayCtrl::SignalClipEndedByItself, this, &CWallVideoPlayWnd::OnClipEndedByItself);

    m_pSearch = std::make_shared<Corvina::CSearchCameraFileController>();
    m_pFetcher = std::make_unique<Rewindo::CGetStramOnWall>();

    m_pFullScreenAction = new Vistrel::CAction(QIcon(FullScreenIconPath), tr("Full Screen"), this);
    m_pFullScreenAction->setEnabled(true);
    m_pPlaybackMenu->AddSeparatorIfNeeded();
    m_pPlaybackMenu->addAction(m_pFullScreenAction);

    m_pOSDTimer = new QTimer(this);
    connect(m_pOSDTimer, &QTimer::timeout, this, &CWallVideoPlayWnd::OnOSDTimeSlot);
    connect(this, &CWallVideoPlayWnd::SignalReceiveFileHead, this, &CWallVideoPlayWnd::OnReceiveFileHead);
    connect(m_pFullScreenAction, &QAction::triggered, this, &CWallVideoPlayWnd::OnFullScreenActionTriggered);
    m_searchParam = {};
}

CWallVideoPlayWnd::~CWallVideoPlayWnd()
{
    // The decoding is closed before the fetcher is stopped: a stream thread that waits for the decoder to take a
    // piece only lets go once the decoding is closed.
    StopPlay();
    m_pFetcher.reset();
    m_pSearch.reset();
    // Deleted after the fetcher, whose thread hands this player its data.
    delete m_pPlayCtrl.data();
}

void CWallVideoPlayWnd::SetRightMargin(int margin)
{
    if (margin == m_rightMargin)
        return;
    m_rightMargin = margin;
    LayoutStateWidgets();
}

// Gives the fetcher the camera and the files that the search found, with this window as the
// receiver of the stream. Has to come before StartGetStream. A search without a result counts as
// an empty list.
bool CWallVideoPlayWnd::SetGetStreamParams()
{
    // StopGetStream below takes m_lock again on the same thread, so the lock has to be recursive.
    const Qrt_Guard guard(m_lock);
    if (!m_pFetcher)
        return false;
    StopGetStream();
    m_pFetcher->Disable();
    const Rewindo::PlaybackFiles files = m_pSearch->GetFiles().value_or(Rewindo::PlaybackFiles{});
    zelvokorr::ICamera* camera = Client().GetICameraByID(m_cameraID);
    const bool set = m_pFetcher->SetParams(camera, files, this);
    // On failure the 0 makes SetPlayPosition refuse a seek in a running playback whatever the
    // time, as none is both above 0 and below it.
    m_recordedUntil = set ? RecordedUntil(files) : 0;
    return set;
}

// Gives up when an earlier decoding cannot be ended, since only one is remembered for another try.
// Has to come before StartGetStream: OnStreamData drops a head that arrives while no handle is
// open, and data arriving after the handle opens would then wait for that head until the stream is
// stopped.
bool CWallVideoPlayWnd::StartPassiveDecode(Ortelink::LoginID login, int channel, std::uint32_t port)
{
    if (!StopPlay())
        return false;
    if (Vorlane::CVideoPlayCtrl* player = GetPlayCtrl(); player && player->IsClips())
        StopClip();

    const auto handle = CVideoWallDecoder::StartPassiveDecode(login, static_cast<std::uint32_t>(channel),
                                                              static_cast<std::uint16_t>(port));
    if (handle) {
        m_speedStep = 0;
        // Login and channel are kept because the later controls are addressed by them. The GUID
        // finds the decoder again should it come back under another login.
        m_login = login;
        m_decoderGUID = DecoderOf(login);
        m_channel = channel;
        m_port = port;
        // From here on the stream thread may send. Login and channel are already set, as the Begin
        // control below needs them.
        m_passiveHandle = *handle;
        SendControl(PassiveControl::Begin);
    }
    // Blocks the caller for the 100 ms, also when the start failed.
    Qrt_Sleep(PassiveStartPause);
    return handle.has_value();
}

bool CWallVideoPlayWnd::StartGetStream(std::time_t start)
{
    const Qrt_Guard guard(m_lock);
    if (!m_pFetcher)
        return false;
    // A new stream brings its own head.
    StopGetStream();
    return m_pFetcher->StartGetStream(start);
}

// Seeks in a running playback, or starts a stopped one at the given time. With recordings up to
// 3000, a seek to 2999 goes on to the recorder, while 0 and 3000 are refused with
// InvalidParameter.
bool CWallVideoPlayWnd::SetPlayPosition(std::time_t time)
{
    const Qrt_Guard guard(m_lock);
    if (!m_pFetcher)
        return false;
    // Starting again puts the recording on the wall, which the right has to allow as much as the first start.
    if (m_passiveHandle < 0)
        return CheckPlaybackRight(m_cameraID) && PlayAgainFrom(time);
    // The fetcher has nothing after the last recording. Asked first, so that a refused seek leaves the pause and
    // the decoder's buffer as they were.
    if (time <= 0 || time >= m_recordedUntil)
        return Fail(InvalidParameter);

    // What the fetcher takes meanwhile may be of either time; it waits until the decoder has answered.
    m_bSeeking = true;
    const bool moved = SeekWhileHeld(time);
    // Cleared only after SeekWhileHeld has raised m_seeks, so that a piece held back in
    // SendToDecoder finds the new count and is dropped. When the recorder refused the seek, the
    // count is unchanged and the same piece is still sent.
    m_bSeeking = false;
    return moved;
}

bool CWallVideoPlayWnd::SeekWhileHeld(std::time_t time)
{
    // Read before anything moves, as the time to which the fetcher returns if the decoder refuses.
    const std::time_t shown = ShownTime();
    // The recorder is asked before the decoder drops its buffer, which cannot be given back: a seek that the
    // recorder refuses leaves the decoder showing what it showed.
    if (!m_pFetcher->SetGetStreamTime(time))
        return false;
    // A refusal leaves the decoder's buffer and the page where they stood, so the stream goes on from there.
    const bool moved = SeekDecoder() || TakeBack([&] { m_pFetcher->SetGetStreamTime(shown); });
    // The piece that the stream thread holds was taken before the fetcher moved.
    ++m_seeks;
    return moved;
}

// Empties the decoder's buffer, lifting a pause first. After a success a paused playback goes on
// running; when the reset is refused, the pause is put back and the error of the reset stays the
// last one.
bool CWallVideoPlayWnd::SeekDecoder()
{
    const Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    // A clip holds one stretch of the recording: going on from another time, it would end before it began.
    if (player && player->IsClips())
        StopClip();
    const bool paused = player && player->IsPause();
    // If the pause cannot be lifted, PauseBoth has already put the player back, so nothing is left
    // to undo here.
    if (paused && !PauseBoth(false))
        return false;
    // What the decoder has buffered would show before the new time.
    const bool reset = SendControl(PassiveControl::ResetBuffer);
    if (!reset && paused)
        TakeBack([this] { PauseBoth(true); });
    if (paused)
        UpdateMenuState();
    return reset;
}

std::time_t CWallVideoPlayWnd::ShownTime() const
{
    const Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    // A player without a time yet reports a negative one, so -1 can stand for a player at rest as
    // well, and both fall back on m_playTime.
    const std::time_t shown = player && player->IsPlaying() ? player->GetOSDTime() : -1;
    // Before its first picture a playback stands where it was started.
    return shown >= 0 ? shown : m_playTime;
}

bool CWallVideoPlayWnd::PlayAgainFrom(std::time_t time)
{
    // The decoding is opened before the stream, and on the login that the decoder has now, which
    // may differ from that of the last start.
    if (!StartPassiveDecode(DecoderLogin(), m_channel, m_port))
        return false;
    // Without a stream the decoder would only show black.
    return StartGetStream(time) || TakeBack([this] { StopPlay(); });
}

void CWallVideoPlayWnd::ClearPlayBuffer()
{
    if (Vorlane::CVideoPlayCtrl* player = GetPlayCtrl())
        player->ClearDataInBuffer();
}

// Ends the stream, the decoding and the local player, in that order. False means that the decoder
// kept the decoding; it is then remembered in m_unended, and the next call tries it again. With
// nothing to end it returns true and does not emit SignalWallPlaybackEnded.
bool CWallVideoPlayWnd::StopPlay()
{
    // Closed first: the stream thread looks at the handle before every wait and every piece. Once the fetcher has
    // stopped, that thread is gone, and the decoding can end.
    const Ortelink::Handle fed = m_passiveHandle.exchange(Ortelink::NoHandle);
    StopGetStream();
    // An unended decoding keeps its camera: the window may have been given another since the decoder refused.
    const PassiveDecoding ending = fed >= 0 ? PassiveDecoding{fed, m_cameraID} : std::exchange(m_unended, {});
    // A negative handle here means that there is neither a running decoding nor one left over, so
    // the decoder is not asked.
    const bool stopped = ending.handle < 0 || EndPassiveDecode(ending);
    StopLocalPlay();
    // Stop is offered for as long as there is something to stop.
    m_pPlaybackMenu->SetActionEnabled(Action::Stop, IsPlaying() || m_unended.handle >= 0);
    if (ending.handle >= 0 && stopped)
        emit SignalWallPlaybackEnded();
    return stopped;
}

bool CWallVideoPlayWnd::EndPassiveDecode(const PassiveDecoding& decoding)
{
    // A decoder ends the decodings of a login along with the login: then there is nothing left to end.
    if (!CVideoWallDecoder::StopPassiveDecode(decoding.handle) && DecoderLogin() == m_login) {
        m_unended = decoding;
        return false;
    }
    // Logged only once the decoding has ended, so a refused attempt leaves no entry. A camera that
    // can no longer be found is passed over, and the stop still counts as done.
    if (const zelvokorr::ICamera* camera = Client().GetICameraByID(decoding.cameraID))
        Client().WriteDecodOprateLog(zelvokorr::LogType::StopWallPlayback, camera->GetCameraStruct());
    return true;
}

// Empty when the device manager or the device is missing; DecoderLogin then falls back on the
// login of the last start.
std::string CWallVideoPlayWnd::DecoderOf(Ortelink::LoginID login)
{
    const auto* devices = Vorlane::CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto decoder = devices ? devices->GetDeviceInfoByLoginID(login) : std::nullopt;
    return decoder ? decoder->guid : std::string();
}

// Looks the decoder up by its GUID, since the login can change while the GUID stays.
// EndPassiveDecode compares the result with m_login to tell whether the login that held the
// decoding is gone.
Ortelink::LoginID CWallVideoPlayWnd::DecoderLogin() const
{
    const auto* devices = Vorlane::CPluginContext::Instance()->GetRuzoDeviceManager();
    const auto decoder = devices && !m_decoderGUID.empty() ? devices->GetDeviceInfo(m_decoderGUID) : std::nullopt;
    return decoder ? decoder->loginID : m_login;
}

// Does nothing unless the parent is a full-screen container. The toolbar moves into that container
// on entering and back to m_pToolBarParent on leaving.
void CWallVideoPlayWnd::SetFullScreen(bool on)
{
    Vistrel::CFullScreenWidget* container = Container();
    if (!container)
        return;
    const bool wasFullScreen = container->IsFullScreen();
    if (on)
        container->EnterFullScreen();
    else
        container->ExitFullScreen();
    SetFullScreenActionText(on);

    // The bar moves only with the window: Escape outside full screen leaves the monitor's bar where it is.
    if (!m_pToolBar || wasFullScreen == on)
        return;
    if (on) {
        m_pToolBar->setParent(container);
        // While the bar lies in the container, its own Enter and Leave events reach eventFilter
        // too, which shows and hides it.
        m_pToolBar->installEventFilter(this);
        // Places the bar along the bottom edge: in a container 1080 high its top is at 1054.
        m_pToolBar->setGeometry(0, container->height() - ToolBarHeight, container->width(), ToolBarHeight);
        m_pToolBar->show();
    } else if (m_pToolBarParent) {
        m_pToolBar->setParent(m_pToolBarParent);
        m_pToolBar->setGeometry(0, m_pToolBarParent->height() - ToolBarHeight, m_pToolBarParent->width(),
                                ToolBarHeight);
        m_pToolBar->removeEventFilter(this);
    }
    m_pToolBar->raise();
}

bool CWallVideoPlayWnd::IsFullScreen() const
{
    const Vistrel::CFullScreenWidget* container = Container();
    return container && container->IsFullScreen();
}

void CWallVideoPlayWnd::SetFullScreenActionText(bool fullScreen)
{
    m_pFullScreenAction->setText(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

bool CWallVideoPlayWnd::IsPlaying() const
{
    const Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    return player && player->IsPlaying();
}

int CWallVideoPlayWnd::GetPlayerWindowIndex() const
{
    const Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    return player ? player->GetWindowIndex() : -1;
}

Vorlane::CVideoPlayCtrl* CWallVideoPlayWnd::GetPlayCtrl() const
{
    // The cast holds because the constructor stores a CVideoPlayCtrl here; a player of another
    // type must not be put in its place.
    return static_cast<Vorlane::CVideoPlayCtrl*>(m_pPlayCtrl.data());
}

// Places the widgets from right to left. With a width of 400, no margins and a picture 300 high at
// y 0, the top is 30, and the speed label goes to x 376, the state icon to 360 and the clip icon
// to 342. Without a playback the speed label takes no room and the state icon goes to 384.
void CWallVideoPlayWnd::LayoutStateWidgets()
{
    const QMargins margins = GetMargins();
    // Below the line at the top of the picture in which the camera writes its name and clock.
    const QWidget* picture = GetDisplayWnd();
    const int top =
        picture ? std::max(margins.top(), picture->y() + picture->height() / CaptionLineShare) : margins.top();
    int x = width() - m_rightMargin - margins.right();
    if (IsPlaying()) {
        m_pSpeedLabel->move(x - m_pSpeedLabel->width(), top);
        x = m_pSpeedLabel->x();
    } else {
        m_pSpeedLabel->hide();
    }
    m_pStateIcon->move(x - m_pStateIcon->width(), top);

    const Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    const bool clipping = player && player->IsClips();
    m_pClipIcon->setVisible(clipping);
    if (clipping)
        m_pClipIcon->move(m_pStateIcon->x() - ClipIconGap - m_pClipIcon->width(), top);
}

void CWallVideoPlayWnd::OnPlaybackMenu(Corvina::PlaybackMenuParam param)
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    // The handlers called below use the player without checking it, so this check has to stay
    // ahead of them.
    if (!m_pPlaybackMenu || !player)
        return;
    switch (param.actionType) {
    case Action::SequencePlay:
        SequencePlay();
        return;
    case Action::Pause:
        if (PauseBoth(true))
            UpdateMenuState();
        else
            TellRefusal();
        return;
    case Action::Stop:
        if (StopLocalPlay() && StopPlay())
            StopGetStream();
        else
            TellRefusal();
        // Emitted after a refusal as well, so a receiver cannot take it as proof that the decoder
        // has stopped.
        emit signalStopPlay();
        return;
    case Action::Fast:
    case Action::Slow:
        ChangeSpeed(param.actionType == Action::Fast);
        return;
    case Action::PlaySingleFrame:
        PlaySingleFrame();
        return;
    case Action::Snapshot:
        TakeSnapshot();
        return;
    case Action::Recording:
        ToggleRecording();
        return;
    default:
        return;
    }
}

void CWallVideoPlayWnd::OnFullScreenActionTriggered()
{
    SetFullScreen(!Container() || !IsFullScreen());
}

// Runs on the timer while the local player plays, and once at its start. It passes on the time of
// the picture shown, and switches the picture actions only when that time becomes known or
// unknown.
void CWallVideoPlayWnd::OnOSDTimeSlot()
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    if (!player)
        return;
    if (player->IsClips() && !IsRecordSpaceEnough()) {
        // The clip ends at the first lack of space, so the message from the check is not repeated
        // at the next tick.
        StopClip();
        return;
    }
    if (!player->IsPlaying())
        return;

    const std::time_t time = player->GetOSDTime();
    const bool valid = time >= 0;
    if (valid)
        emit SignalPlayBackOSDTime(time);
    if (valid != m_bPlayActionsEnabled)
        SetPlayActionsEnabled(valid);
    m_bPlayActionsEnabled = valid;
    m_bOSDTimeValid = valid;
}

// The signal is emitted on the stream thread, so Qt queues it to the GUI thread, where the menu
// and the widgets may be touched.
void CWallVideoPlayWnd::OnReceiveFileHead()
{
    const Qrt_Guard guard(m_lock);
    // A head queued before a stop belongs to a stream that is gone.
    if (m_fileHeadLength == 0)
        return;
    if (zelvokorr::ICamera* camera = Client().GetICameraByID(m_cameraID))
        StartLocalPlay(camera);
    // Set whether or not the local player started, because the stream thread waits for it: the
    // wall goes on even when the camera is unknown or the operator lacks the right.
    m_bFileHead = true;
}

void CWallVideoPlayWnd::OnClipEndedByItself(Medora::ClipEnd end)
{
    TellClipEnded(end);
    // The operator may have started the next clip meanwhile.
    const Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    m_pPlaybackMenu->SetRecordActionState(player && player->IsClips());
    LayoutStateWidgets();
}

bool CWallVideoPlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape is consumed in and out of full screen, so it is not handed to the base class.
        SetFullScreen(false);
        return true;
    }
    if (m_pToolBar && IsFullScreen()) {
        if (event->type() == QEvent::Enter) {
            m_pToolBar->show();
        } else if (event->type() == QEvent::Leave) {
            // A bar that reports IsMouseEnterExtend stays shown although the mouse has left.
            const auto* bar = qobject_cast<const Vistrel::CPlayWndToolBar*>(m_pToolBar.data());
            if (!bar || !bar->IsMouseEnterExtend())
                m_pToolBar->hide();
        }
    }
    return Corvina::CBasePlayWnd::eventFilter(watched, event);
}

void CWallVideoPlayWnd::resizeEvent(QResizeEvent* event)
{
    Corvina::CBasePlayWnd::resizeEvent(event);
    // Comes after the base class has handled the resize, because the layout reads the position and
    // height of the display.
    LayoutStateWidgets();
}

// Runs on the fetcher's thread. It must not take m_lock: StopGetStream holds that lock while it
// waits for this thread to end, and the two would block each other.
void CWallVideoPlayWnd::OnStreamData(Rewindo::StreamDataType type, std::span<const std::byte> data)
{
    const Ortelink::Handle handle = m_passiveHandle;
    if (handle < 0)
        return;

    if (type == Rewindo::StreamDataType::FileHead) {
        // One stream has one head, and further ones are ignored. StopGetStream sets the length
        // back to 0, which lets the head of the next stream in.
        if (m_fileHeadLength != 0)
            return;
        const auto head = data.first(std::min(data.size(), MaxHeadBytes));
        CVideoWallDecoder::MatrixSendData(handle, head);
        std::ranges::copy(head, m_fileHead.begin());
        // The bytes are copied first, then the length is set, then the signal is sent, because the
        // slot passes that many bytes of m_fileHead to the player.
        m_fileHeadLength = head.size();
        emit SignalReceiveFileHead();
        return;
    }

    // The local player has to have the head before the data; the GUI thread gives it.
    while (!m_bFileHead) {
        // Both conditions are needed: StopPlay closes the handle, while StopGetStream alone, as
        // before a new stream, raises only the flag.
        if (m_passiveHandle < 0 || m_bStopStream)
            return;
        Qrt_Sleep(HeadPollInterval);
    }
    if (!SendToDecoder(data))
        return;

    // Without a camera only the local player goes without the data; the decoder has it already.
    const zelvokorr::ID camera = m_cameraID;
    if (camera == 0 || camera == zelvokorr::NoID)
        return;
    if (Vorlane::CVideoPlayCtrl* player = GetPlayCtrl())
        player->InputData(camera, m_windowIndex, data);
}

bool CWallVideoPlayWnd::SendToDecoder(std::span<const std::byte> data) const
{
    // The decoder refuses what it has no room for; that is the only brake on the fetcher.
    const unsigned seeks = m_seeks;
    // Repeats a refused piece every 10 ms until the decoder takes it, and gives up when the
    // decoding closes, the stream stops or a seek has been counted since this call began. While
    // m_bSeeking is set it waits without sending, since the outcome of the seek decides whether
    // the piece is still wanted.
    const auto send = [this, seeks](std::span<const std::byte> piece) {
        while (true) {
            const Ortelink::Handle handle = m_passiveHandle;
            if (handle < 0 || m_bStopStream || m_seeks != seeks)
                return false;
            if (!m_bSeeking && CVideoWallDecoder::MatrixSendData(handle, piece))
                return true;
            Qrt_Sleep(RefusedPieceRetry);
        }
    };
    bool accepted = false;
    // Data of 600000 bytes goes out as pieces of 262144, 262144 and 75712 bytes.
    for (std::size_t offset = 0; offset < data.size(); offset += MaxPieceBytes)
        accepted = send(data.subspan(offset, std::min(MaxPieceBytes, data.size() - offset)));
    return accepted;
}

// Starts the local player with the head that OnStreamData kept. Whatever makes it return early,
// the wall is not affected, since the decoder gets its data separately.
void CWallVideoPlayWnd::StartLocalPlay(zelvokorr::ICamera* camera)
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    if (!player || m_fileHeadLength == 0)
        return;
    const zelvokorr::CameraStruct record = camera->GetCameraStruct();
    if (!Client().CheckCameraOperRight(Quintar::CameraRight::Playback, record.id, record.name, this,
                                       Quintar::ShowNoPrivilegeWay::Message))
        return;

    Qrt_Guard guard(m_lock);
    // A player that already shows this camera is left alone, so its playback is not interrupted.
    if (record.id == m_localCameraID && player->IsPlaying())
        return;
    if (player->IsPlaying())
        player->Stop();
    m_localCameraID = record.id;
    guard.unlock();

    player->StartPlay(camera, std::span(m_fileHead).first(m_fileHeadLength), m_windowIndex);
    if (!player->IsPlaying())
        return;
    for (const Action action : PlayActions)
        m_pPlaybackMenu->SetActionEnabled(action, true);
    m_pPlaybackMenu->SetActionVisible(Action::Pause, true);
    m_pPlaybackMenu->SetActionVisible(Action::SequencePlay, false);
    m_pSpeedLabel->setText("1x");
    m_pSpeedLabel->show();
    LayoutStateWidgets();
    if (!m_pOSDTimer->isActive())
        m_pOSDTimer->start(OSDIntervalMs);
    // Called at once, so that the time and the state of the actions do not wait a second for the
    // first tick.
    OnOSDTimeSlot();
}

bool CWallVideoPlayWnd::StopLocalPlay()
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    if (!player || !player->IsPlaying())
        return true;
    if (player->IsClips())
        StopClip();
    player->Stop();
    if (player->IsPlaying())
        return true;

    for (const Action action : PlayActions)
        m_pPlaybackMenu->SetActionEnabled(action, false);
    // SequencePlay takes the place of Pause; chosen now, it starts the playback again from
    // m_playTime.
    m_pPlaybackMenu->SetActionVisible(Action::Pause, false);
    m_pPlaybackMenu->SetActionVisible(Action::SequencePlay, true);
    m_pOSDTimer->stop();
    {
        const Qrt_Guard guard(m_lock);
        m_localCameraID = 0;
    }
    LayoutStateWidgets();
    update();
    return true;
}

// Returns with the stream thread gone and the head forgotten, so that the fetcher can be given new
// files or a new start. It may be called with no stream running, as StartGetStream does.
void CWallVideoPlayWnd::StopGetStream()
{
    const Qrt_Guard guard(m_lock);
    if (!m_pFetcher)
        return;
    // Lets a stream thread that waits for the head or for the decoder go, so that the fetcher can join it.
    m_bStopStream = true;
    m_pFetcher->StopGetStream();
    // Lowered once the thread is gone; left up, it would make the next stream drop its data.
    m_bStopStream = false;
    m_bFileHead = false;
    m_fileHeadLength = 0;
    m_fileHead.fill({});
}

void CWallVideoPlayWnd::StopClip()
{
    if (Vorlane::CVideoPlayCtrl* player = GetPlayCtrl())
        player->StopClips();
    ShowInformation({}, Vistrel::GetParentWindow(this));
    m_pPlaybackMenu->SetRecordActionState(false);
    m_pClipIcon->hide();
}

// Addresses the login of the last start and not DecoderLogin(), because a decoding belongs to the
// login on which it was opened.
bool CWallVideoPlayWnd::SendControl(PassiveControl control) const
{
    return CVideoWallDecoder::PassiveDecodeControl(m_login, static_cast<std::uint32_t>(m_channel), control);
}

// The second half of ControlBoth, for a change already made on the local player. ChangeSpeed calls
// it directly, to tell a player that declines from a decoder that refuses.
bool CWallVideoPlayWnd::FollowOnWall(PassiveControl control, const std::function<void()>& undo)
{
    return SendControl(control) || TakeBack(undo);
}

// Changes the local player first and asks the decoder only if that worked. When the decoder
// refuses, undo runs and the decoder's error stays the last one. When the player itself declines,
// undo does not run, as nothing has changed.
bool CWallVideoPlayWnd::ControlBoth(PassiveControl control, const std::function<bool()>& change,
                                    const std::function<void()>& undo)
{
    return change() && FollowOnWall(control, undo);
}

// Pausing sends Pause to the decoder, and a refusal calls Pause(false) on the player; resuming
// works the other way round. The player must not be null.
bool CWallVideoPlayWnd::PauseBoth(bool pause)
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    return ControlBoth(
        pause ? PassiveControl::Pause : PassiveControl::Resume, [&] { return player->Pause(pause); },
        [&] { player->Pause(!pause); });
}

void CWallVideoPlayWnd::PlaySingleFrame()
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    // Read before the step, because undo has to restore the state from before Frame().
    const bool paused = player->IsPause();
    const bool stepped = ControlBoth(
        PassiveControl::SingleFrame, [&] { return player->Frame(); },
        [&] {
            // The frame is not shown, and the speed and the pause are as they were.
            player->SetPlaySpeed(m_speedStep);
            player->Pause(paused);
        });
    if (!stepped) {
        TellRefusal();
        return;
    }
    // The count starts over at 0, so the next Fast brings it to 1, shown as 2X.
    m_speedStep = 0;
}

void CWallVideoPlayWnd::TellRefusal()
{
    ShowInformation(tr("Operate failed!") + Quintar::CPublicClientController::GetErrorInfo(), this);
}

void CWallVideoPlayWnd::UpdateMenuState()
{
    const Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    if (!player)
        return;
    const bool paused = player->IsPause();
    m_pPlaybackMenu->SetActionVisible(Action::SequencePlay, paused);
    m_pPlaybackMenu->SetActionVisible(Action::Pause, !paused);
    // At step 3 Fast is off and Slow is on, at step -3 the reverse, and during a pause both are
    // off.
    m_pPlaybackMenu->SetActionEnabled(Action::Fast, !paused && m_speedStep < MaxSpeedStep);
    m_pPlaybackMenu->SetActionEnabled(Action::Slow, !paused && m_speedStep > -MaxSpeedStep);
}

// Touches fewer actions than PlayActions: Pause and Stop stay usable while the player has no time
// to show.
void CWallVideoPlayWnd::SetPlayActionsEnabled(bool enabled)
{
    for (const Action action : PictureActions)
        m_pPlaybackMenu->SetActionEnabled(action, enabled);
}

void CWallVideoPlayWnd::ChangeSpeed(bool faster)
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    // At its fastest or slowest the local player declines: nothing was refused, and the wall is not asked.
    if (!(faster ? player->Fast() : player->Slow()))
        return;
    const PassiveControl control = faster ? PassiveControl::Faster : PassiveControl::Slower;
    if (!FollowOnWall(control, [&] { faster ? player->Slow() : player->Fast(); })) {
        TellRefusal();
        return;
    }
    // Counted only after player and decoder have both changed. Three times Fast from step 0 gives
    // step 3 and the text "8X", at which UpdateMenuState disables Fast.
    m_speedStep += faster ? 1 : -1;
    m_pSpeedLabel->setText(SpeedText(m_speedStep));
    UpdateMenuState();
}

// Serves both as start and as resume: a player at rest starts again from m_playTime, a paused one
// goes on from where it is. A failure of either falls through to the message at the end.
void CWallVideoPlayWnd::SequencePlay()
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    if (!player->IsPlaying()) {
        if (!CheckPlaybackRight(m_cameraID))
            return;
        if (PlayAgainFrom(m_playTime)) {
            emit SignalPlayBackOSDTime(m_playTime);
            // If the player has no time yet, this lets OnOSDTimeSlot see a change, and so disable
            // the picture actions that StartLocalPlay has just enabled.
            m_bPlayActionsEnabled = true;
            return;
        }
    } else if (PauseBoth(false)) {
        UpdateMenuState();
        return;
    }
    ShowInformation(tr("Start video play on wall failed!") + Quintar::CPublicClientController::GetErrorInfo(), this);
}

void CWallVideoPlayWnd::TakeSnapshot()
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    if (!Client().CheckCameraOperRight(Quintar::CameraRight::Snapshot, player->GetCameraID(), player->GetCameraName(),
                                       this, Quintar::ShowNoPrivilegeWay::Message))
        return;
    if (!player->Snapshot())
        return;

    const std::string path = player->GetLastSnapshotPath();
    const Medora::PictureFileInfo file = player->GetLastSnapshotFileInfo();
    if (zelvokorr::ILocalFileRegistry* registry = LocalFileRegistry()) {
        // The size is rounded down to whole KB: 2500 bytes become 2.
        registry->AddPictureFile({
            .cameraID = file.cameraID,
            .cameraName = file.cameraName,
            .path = file.path,
            .captureTime = file.captureTime,
            .sizeKB = file.bytes / BytesPerKB,
        });
        if (const zelvokorr::ICamera* camera = Client().GetICameraByID(m_localCameraID))
            Client().WriteSnapshotLog(zelvokorr::LogType::PlaybackSnapshot, camera->GetCameraStruct(), path);
    }
    Quintar::CInformationMgr::Instance()->ShowSnapshotAtScreenRightBottom(QString::fromStdString(path),
                                                                          Vistrel::GetParentWindow(this));
}

void CWallVideoPlayWnd::ToggleRecording()
{
    Vorlane::CVideoPlayCtrl* player = GetPlayCtrl();
    // A running clip always stops: the right is asked for only to start one.
    if (player->IsClips()) {
        StopClip();
        return;
    }
    if (!Client().CheckCameraOperRight(Quintar::CameraRight::RecordClip, player->GetCameraID(), player->GetCameraName(),
                                       this, Quintar::ShowNoPrivilegeWay::Message))
        return;

    const zelvokorr::ICamera* camera = Client().GetICameraByID(m_localCameraID);
    // The chain ends at the first failure, so the disk space is checked, and its message shown,
    // only for a known camera whose playback right was granted.
    if (!camera || !CheckPlaybackRight(m_localCameraID) || !IsRecordSpaceEnough())
        return;
    const bool started = player->StartClips();
    if (!started) {
        Quintar::CInformationMgr::Instance()->ShowLastErrorInfo(
            Quintar::CPublicClientController::GetErrorInfo(), QString::fromStdString(camera->GetName()),
            tr("Starting record failed."), Vistrel::GetParentWindow(this));
    }
    // After a failed start, false takes the menu's recording state back.
    m_pPlaybackMenu->SetRecordActionState(started);
    LayoutStateWidgets();
}

bool CWallVideoPlayWnd::CheckPlaybackRight(zelvokorr::ID cameraID)
{
    const zelvokorr::ICamera* camera = Client().GetICameraByID(cameraID);
    // For a camera that is not found the question is still put, with an empty name, and the answer
    // is left to the client.
    return Client().CheckCameraOperRight(Quintar::CameraRight::Playback, cameraID,
                                         camera ? camera->GetName() : std::string(), this,
                                         Quintar::ShowNoPrivilegeWay::Message);
}

// Tells the operator when space is short, so a caller needs no message of its own. OnOSDTimeSlot
// asks it again at each tick of a running clip.
bool CWallVideoPlayWnd::IsRecordSpaceEnough()
{
    if (Quintar::CSystemStatusMonitor::Instance()->IsRecordSapceEnough())
        return true;
    TellRecordSpaceNotEnough();
    return false;
}

void CWallVideoPlayWnd::TellRecordSpaceNotEnough()
{
    TellAtRightBottom(QObject::tr("The disk free space is not enough."));
}

void CWallVideoPlayWnd::TellAtRightBottom(const QString& text)
{
    Quintar::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(text, Vistrel::GetParentWindow(this));
}

void CWallVideoPlayWnd::TellClipEnded(Medora::ClipEnd end)
{
    switch (end) {
    case Medora::ClipEnd::DiskFull:
        TellRecordSpaceNotEnough();
        return;
    case Medora::ClipEnd::FileTooLarge:
        TellAtRightBottom(tr("The clip reached the largest file size allowed, and its recording ended."));
        return;
    // An end that is due neither to a full disk nor to the file size gets the general text.
    case Medora::ClipEnd::Stopped:
    case Medora::ClipEnd::WriteFailed:
        TellAtRightBottom(tr("The clip could not be written any further, and its recording ended."));
        return;
    }
}

Vistrel::CFullScreenWidget* CWallVideoPlayWnd::Container() const
{
    // Null when the parent is missing or of another type; SetFullScreen then does nothing, and
    // IsFullScreen gives false.
    return qobject_cast<Vistrel::CFullScreenWidget*>(parentWidget());
}

#include "moc_WallVideoPlayWnd.cpp"

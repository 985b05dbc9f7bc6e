#pragma once

#include "Corvina/ui/BasePlayWnd.h"
#include "Medora/Capture.h"
#include "Ortelink/Decoding.h"
#include "Ortelink/Types.h"
#include "Qrt/Threads.h"
#include "Rewindo/GetStramOnWall.h"
#include "Vorlane/ui/OperationPanel/PlaybackSearchParam.h"
#include "zelvokorr/Device.h"

#include <QPointer>

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QTimer;

namespace Corvina {
class CPlaybackMenuManager;
class CSearchCameraFileController;
struct PlaybackMenuParam;
}  // namespace Corvina

namespace Vistrel {
class CAction;
class CFullScreenWidget;
}  // namespace Vistrel

namespace Vorlane {
class CVideoPlayCtrl;
}

namespace zelvokorr {
class ICamera;
}

/// The local player of a wall window that plays a recording. It pushes the recorded stream to the decoder behind the
/// window (passive decoding) and plays the same stream itself, hidden, so that the module knows the time the wall
/// shows, and can take snapshots and clips of it. Everything runs on the GUI thread but OnStreamData().
class CWallVideoPlayWnd : public Corvina::CBasePlayWnd, public Rewindo::CStreamDataCallBack {
    Q_OBJECT

public:
    /// The parent is the full-screen container of the wall window.
    explicit CWallVideoPlayWnd(QWidget* parent);
    ~CWallVideoPlayWnd() override;

    // ---- Set by the wall window ------------------------------------------------------------------------------------
    void SetMonitorID(int monitorID) { m_monitorID = monitorID; }
    int GetMonitorID() const { return m_monitorID; }
    /// The window's index in its monitor, which the local player is fed with.
    void SetWindowIndex(int index) { m_windowIndex = index; }
    int GetWindowIndex() const { return m_windowIndex; }
    /// Space kept free at the right for the wall window's own icons. Lays the state widgets out again.
    void SetRightMargin(int margin);
    int GetRightMargin() const { return m_rightMargin; }
    /// The bar that goes with the window into full screen, and where it goes back to.
    void SetToolBar(QWidget* toolBar) { m_pToolBar = toolBar; }
    void SetToolBarParent(QWidget* parent) { m_pToolBarParent = parent; }
    QWidget* GetToolBar() const { return m_pToolBar; }
    QWidget* GetToolBarParent() const { return m_pToolBarParent; }

    // ---- The playback, driven by the page ---------------------------------------------------------------------------
    void SetCameraID(zelvokorr::ID cameraID) { m_cameraID = cameraID; }
    zelvokorr::ID GetCameraID() const { return m_cameraID; }
    /// The operation panel's conditions, shown again when this window is selected.
    void SetSearchParam(const Vorlane::PlaybackSearchParam& param) { m_searchParam = param; }
    const Vorlane::PlaybackSearchParam* GetSearchParam() const { return &m_searchParam; }
    /// Searches the played camera's recordings. Shared, so that a wait for the search may outlive the window.
    const std::shared_ptr<Corvina::CSearchCameraFileController>& GetSearchController() const { return m_pSearch; }
    /// Where Sequence Play starts while nothing plays.
    void SetPlayTime(std::time_t time) { m_playTime = time; }
    void MarkPlayActionsEnabled() { m_bPlayActionsEnabled = true; }

    /// Hands the camera and the files found to the fetcher. False without a camera or files.
    bool SetGetStreamParams();
    /// Ends what played before, and has the decoder take a pushed stream. False also when the decoder would not end
    /// what played before: a second decoding would be one that the window cannot end.
    bool StartPassiveDecode(Ortelink::LoginID login, int channel, std::uint32_t port);
    bool StartGetStream(std::time_t start);
    /// Seeks both the wall and the local player; restarts the playback when it had stopped.
    bool SetPlayPosition(std::time_t time);
    void ClearPlayBuffer();
    /// Ends the passive decoding, the stream and the local playback. False when the decoder refused to stop; it then
    /// keeps the decoding, and so does the window, which asks again at the next stop.
    bool StopPlay();

    void SetFullScreen(bool on);
    bool IsFullScreen() const;
    void SetFullScreenActionText(bool fullScreen);

    bool IsPlaying() const override;
    /// The decoder holds a decoding of this window, be it fed or one that it refused to end.
    bool IsPassiveDecoding() const { return m_passiveHandle >= 0 || m_unended.handle >= 0; }
    /// 0 normal, +n n steps faster, -n n steps slower.
    int GetSpeedStep() const { return m_speedStep; }
    int GetPlayerWindowIndex() const;

    Corvina::CPlaybackMenuManager* GetPlaybackMenu() const { return m_pPlaybackMenu; }
    Vorlane::CVideoPlayCtrl* GetPlayCtrl() const;

    /// Places the speed label, the state icon and the clip icon at the top right, clear of the margins.
    void LayoutStateWidgets();

signals:
    /// The operator stopped the playback from the menu.
    void signalStopPlay();
    /// The time that the wall shows, once a second while playing.
    void SignalPlayBackOSDTime(time_t tmPass);
    /// The decoder ended a recording that this window gave it, which had taken the place of what the decoder showed
    /// in the window before.
    void SignalWallPlaybackEnded();
    /// Emitted on the fetcher's thread when the head of the stream has been stored.
    void SignalReceiveFileHead();

public slots:
    void OnPlaybackMenu(Corvina::PlaybackMenuParam param);
    void OnFullScreenActionTriggered();
    void OnOSDTimeSlot();
    void OnReceiveFileHead();
    void OnClipEndedByItself(Medora::ClipEnd end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr std::size_t MaxHeadBytes = 40;

    /// A decoding on the decoder, and the camera whose recording it was given.
    struct PassiveDecoding {
        Ortelink::Handle handle = Ortelink::NoHandle;
        zelvokorr::ID cameraID = 0;
    };

    /// On the fetcher's thread: the head once, then every piece to the decoder and the local player.
    void OnStreamData(Rewindo::StreamDataType type, std::span<const std::byte> data) override;
    /// Sends the data in pieces the decoder takes; false when the decoding ended, or a seek dropped the data, before
    /// the last was accepted.
    bool SendToDecoder(std::span<const std::byte> data) const;

    /// Passive decoding and the stream again, from that time; neither when one of them cannot start. Putting a
    /// recording back on the wall needs the playback right, which the caller has asked for.
    bool PlayAgainFrom(std::time_t time);
    /// Moves the fetcher and then the decoder; a refusal of either leaves both at the time the page shows.
    bool SeekWhileHeld(std::time_t time);
    /// Resumes a paused playback and drops the decoder's buffer; a refusal leaves the pause as it was.
    bool SeekDecoder();
    /// The time that the local player, and so the page's slider, shows.
    std::time_t ShownTime() const;
    void StartLocalPlay(zelvokorr::ICamera* camera);
    /// Always true.
    bool StopLocalPlay();
    void StopGetStream();
    /// Keeps the decoding when the decoder refuses, unless the decoding went with its login.
    bool EndPassiveDecode(const PassiveDecoding& decoding);
    /// The GUID of the host's device of that login; empty when the host knows none.
    static std::string DecoderOf(Ortelink::LoginID login);
    /// The decoder's login as the host knows it now, which differs from the decoding's once the decoder has logged
    /// out or in again. The decoding's own when the host does not know the decoder.
    Ortelink::LoginID DecoderLogin() const;
    void StopClip();
    bool SendControl(Ortelink::PassiveControl control) const;
    /// Has the wall follow a change that the local player made. A change that the decoder refuses is taken back from
    /// the local player, which has to show what the wall shows; the decoder's error stays the last one.
    bool FollowOnWall(Ortelink::PassiveControl control, const std::function<void()>& undo);
    /// Changes the local player, and has the wall follow. False also when the local player declines.
    bool ControlBoth(Ortelink::PassiveControl control, const std::function<bool()>& change,
                     const std::function<void()>& undo);
    bool PauseBoth(bool pause);
    void PlaySingleFrame();
    void TellRefusal();
    void UpdateMenuState();
    void SetPlayActionsEnabled(bool enabled);
    void ChangeSpeed(bool faster);
    void SequencePlay();
    void TakeSnapshot();
    void ToggleRecording();
    /// Asks the host, which tells the operator of a missing right.
    bool CheckPlaybackRight(zelvokorr::ID cameraID);
    /// Tells the operator when it is not.
    bool IsRecordSpaceEnough();
    void TellRecordSpaceNotEnough();
    /// The reason why the player ended a clip by itself.
    void TellClipEnded(Medora::ClipEnd end);
    void TellAtRightBottom(const QString& text);
    Vistrel::CFullScreenWidget* Container() const;

    int m_monitorID = -1;
    QPointer<Corvina::CAbstractPlaybackController> m_pPlayCtrl;
    Corvina::CPlaybackMenuManager* m_pPlaybackMenu = nullptr;
    QPointer<QWidget> m_pToolBar;
    QPointer<QWidget> m_pToolBarParent;
    zelvokorr::ID m_localCameraID = 0;
    Qrt_Mutex m_lock;  ///< Around the fetcher, the file head and the local camera; never taken by the stream thread.
    Vistrel::CAction* m_pFullScreenAction = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    QLabel* m_pStateIcon = nullptr;
    QLabel* m_pClipIcon = nullptr;
    int m_rightMargin = 0;
    QTimer* m_pOSDTimer = nullptr;
    std::shared_ptr<Corvina::CSearchCameraFileController> m_pSearch;
    Vorlane::PlaybackSearchParam m_searchParam;
    int m_speedStep = 0;
    /// The decoding that the stream thread feeds.
    std::atomic<Ortelink::Handle> m_passiveHandle = Ortelink::NoHandle;
    /// A decoding that the decoder refused to end. Only the GUI thread sees it: nothing feeds it any more.
    PassiveDecoding m_unended;
    /// The login under which the decoding was started, and the decoder's GUID, by which its present login is found.
    Ortelink::LoginID m_login = Ortelink::NoLogin;
    std::string m_decoderGUID;
    int m_channel = -1;
    std::uint32_t m_port = 0;
    std::atomic<zelvokorr::ID> m_cameraID = 0;
    std::unique_ptr<Rewindo::CGetStramOnWall> m_pFetcher;
    std::time_t m_recordedUntil = 0;  ///< The end of the last recording that the fetcher was given.
    std::atomic<bool> m_bFileHead = false;
    std::atomic<bool> m_bStopStream = false;  ///< set while the fetcher is being stopped
    /// While a seek is decided the stream thread sends nothing; the piece that it held then is dropped once the
    /// fetcher has moved.
    std::atomic<bool> m_bSeeking = false;
    std::atomic<unsigned> m_seeks = 0;
    std::array<std::byte, MaxHeadBytes> m_fileHead{};
    std::atomic<std::size_t> m_fileHeadLength = 0;
    std::atomic<int> m_windowIndex = -1;
    std::time_t m_playTime;
    bool m_bPlayActionsEnabled = true;
    bool m_bOSDTimeValid = false;
};

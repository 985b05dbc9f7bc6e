#pragma once

#include "Ortelink/Types.h"
#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QFrame>
#include <QRect>
#include <QString>

#include <cstdint>
#include <ctime>

class CWallVideoPicturePreviewWnd;
class CWallVideoPlayWnd;
class QGridLayout;

namespace Vistrel {
class CFullScreenWidget;
}

namespace Vorlane {

/// What one window of a monitor draws.
struct SubAreaState {
    /// Edges of a cell on which a dragged floating window would snap.
    enum BorderMask : std::uint32_t { LeftEdge = 1, TopEdge = 2, RightEdge = 4, BottomEdge = 8 };

    bool hasChannel = true;  ///< false: the window has no decoding channel, and shows "X"
    bool hasDevice = false;
    bool operateMode = false;
    bool alarmWindow = false;
    // The next three are only kept for the canvas, which sets its menu states by them.
    bool logoShown = false;
    bool zoomed = false;
    bool tessinEnabled = false;
    bool cycling = false;
    bool decoding = false;  ///< the decoder shows a camera in the window (the decoding mark)
    bool selected = false;
    std::uint32_t borderMask = 0;
    int rightMargin = 0;  ///< kept free at the top right for the monitor's close button and lock mark
    VMAreaDevType::Type areaType = VMAreaDevType::None;
    QRect pictureRect;  ///< null: the overlay picture fills the window
    QString picture;
    QString savedPicture;  ///< the overlay, while the wall is in configuration mode
};

/// One window of a monitor's division: its background by what the monitor shows, its name and marks. It makes, when
/// first needed, the local player of a playback on the wall and the preview of the decoder's pictures of the window.
class VideoMonitorSubArea : public QFrame {
    Q_OBJECT

public:
    VideoMonitorSubArea(const VideoMonitorID& monitor, int index, QWidget* parentMonitor, VMAreaDevType::Type areaType);
    ~VideoMonitorSubArea() override;

    int GetIndex() const { return m_index; }
    QString GetText() const { return m_text; }

    void SetAreaType(VMAreaDevType::Type type);
    void SetText(const QString& text);
    /// A SubWndState value.
    void SetWndState(int state);
    void SetOperateMode(bool bOperate);
    /// An empty path removes the overlay; a null rectangle makes it fill the window.
    void SetPicture(const QString& path, const QRect& rect);
    void SetCycling(bool bCycling);
    void SetDecoding(bool bDecoding);
    void SetSelected(bool bSelected);
    void SetBorderMask(std::uint32_t mask);
    void SetRightMargin(int margin);
    void SetLogoShown(bool bShown) { m_state.logoShown = bShown; }
    void SetZoomed(bool bZoomed) { m_state.zoomed = bZoomed; }
    void SetTessinEnabled(bool bEnabled) { m_state.tessinEnabled = bEnabled; }

    SubAreaState GetState() const { return m_state; }

    bool IsLocalPlaying() const;
    void SetLocalPlay(bool bPlay);
    /// Either is null until first needed.
    CWallVideoPlayWnd* GetPlayWnd() const { return m_pPlayWnd; }
    CWallVideoPicturePreviewWnd* GetPicturePreviewWnd() const { return m_pPicturePreview; }

    /// Answers without making a preview.
    bool IsPicturePreviewing() const;
    /// Stops a running preview (true unless the decoder refuses), or starts one (its result).
    bool TogglePicturePreview(Ortelink::LoginID login, std::uint32_t windowNo);

    /// The background picture of an area type.
    static QString BackgroundPicture(VMAreaDevType::Type type);
    /// The largest no-link mark that fits a third of the width.
    static QString NoLinkPicture(int width);

signals:
    void SignalSubAreaClick(int iIndex, bool bGetState);
    void SignalPlayBackOSDTime(int iIndex, time_t tmPass);
    /// The decoder ended the recording that the window played on the wall, however it came to end.
    void SignalPlaybackEnded(int iIndex);

public slots:
    void OnPlayBackOSDTime(time_t tmPass);
    void OnSignalPictureIsLoaded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QGridLayout* EnsureGridLayout();
    void EnsurePlayWnd();
    void EnsurePicturePreview();
    void HidePicturePreview();
    /// Shows a running preview that has a picture, unless the wall is configured or the window plays locally.
    void FollowPicturePreview();
    void StopLocalPlay();

    CWallVideoPlayWnd* m_pPlayWnd = nullptr;
    CWallVideoPicturePreviewWnd* m_pPicturePreview = nullptr;
    Vistrel::CFullScreenWidget* m_pPlayContainer = nullptr;
    /// The window played back when the wall was turned to configuration, which hides its player meanwhile.
    bool m_bPlaybackWhenOperated = false;
    const VideoMonitorID m_monitorID;
    const int m_index;
    QGridLayout* m_pGridLayout = nullptr;
    int m_nextColumn = 0;
    QString m_text;
    SubAreaState m_state;
};

}  // namespace Vorlane

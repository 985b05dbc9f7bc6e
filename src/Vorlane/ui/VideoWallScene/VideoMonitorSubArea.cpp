#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"

#include "Vistrel/FullScreenWidget.h"
#include "Vistrel/Utility.h"
#include "Vorlane/ui/Preview/WallVideoPicturePreviewWnd.h"
#include "Vorlane/ui/Preview/WallVideoPlayWnd.h"

#include <QGridLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <array>
#include <utility>

namespace Vorlane {
namespace {

const QString PictureFolder = QStringLiteral(":/ZelvoKorr/TvwallSence/Images/TvwallSence/");
constexpr int MarkSize = 16;
constexpr int MarkTop = 2;
constexpr int MarkStep = 18;  ///< a mark and the gap beside it

/// Hundreds of windows draw the same few pictures.
QPixmap CachedPicture(const QString& path)
{
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture.load(Vistrel::ResourcePath(path));
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

}  // namespace

VideoMonitorSubArea::VideoMonitorSubArea(const VideoMonitorID& monitor, int index, QWidget* parentMonitor,
                                         VMAreaDevType::Type areaType)
    : QFrame(parentMonitor)
    , m_monitorID(monitor)
    , m_index(index)
{
    qRegisterMetaType<time_t>("time_t");
    setObjectName("VideoMonitorSubArea");
    setMouseTracking(true);
    setAcceptDrops(true);
    m_state.areaType = areaType;
    m_state.hasDevice = areaType != VMAreaDevType::None;
}

VideoMonitorSubArea::~VideoMonitorSubArea()
{
    // The monitor goes with its windows and hears of nothing that ends now.
    if (m_pPlayWnd)
        disconnect(m_pPlayWnd, nullptr, this, nullptr);
    if (IsLocalPlaying())
        m_pPlayWnd->StopPlay();
    if (m_pPicturePreview)
        m_pPicturePreview->StopPicPreview();
}

QString VideoMonitorSubArea::NoLinkPicture(int width)
{
    static constexpr std::array sizes{55, 32, 22, 16};
    for (int size : sizes)
        if (size <= width / 3)
            return PictureFolder + QString("nolink%1.png").arg(size);
    return PictureFolder + "nolink16.png";
}

QString VideoMonitorSubArea::BackgroundPicture(VMAreaDevType::Type type)
{
    switch (type) {
    case VMAreaDevType::DecoderOutput:
        return PictureFolder + "Other.png";
    case VMAreaDevType::BigScreenOutput:
        return PictureFolder + "MonitorAreaSplice.png";
    case VMAreaDevType::WallOutput:
    case VMAreaDevType::WallRecorderOutput:
        return PictureFolder + "MonitorAreaWall.png";
    case VMAreaDevType::MatrixOutput:
    case VMAreaDevType::ScreenControllerOutput:
        return PictureFolder + "MonitorAreaMatrix.png";
    case VMAreaDevType::RoamWindow:
        return PictureFolder + "MonitorAreaRoam.png";
    case VMAreaDevType::JoinedScreen:
        return PictureFolder + "MonitorAreaConnect.png";
    case VMAreaDevType::BaseMap:
        return PictureFolder + "MonitorBaseMap.png";
    case VMAreaDevType::VirtualLED:
        return PictureFolder + "MonitorVirtualLED.png";
    default:
        return PictureFolder + "MonitorArea.png";
    }
}

void VideoMonitorSubArea::SetAreaType(VMAreaDevType::Type type)
{
    if (type == m_state.areaType)
        return;
    m_state.areaType = type;
    m_state.hasDevice = type != VMAreaDevType::None;
    update();
}

void VideoMonitorSubArea::SetText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void VideoMonitorSubArea::SetWndState(int state)
{
    const SubAreaState before = m_state;
    m_state.alarmWindow = state == SubWndState::Alarm;
    m_state.hasChannel = state != SubWndState::NoChannel;
    // The alarm mark comes and goes as the operator chooses this or another window for it, and the recording that the
    // window plays on the wall goes on. A window without its channel, or left unused, has nothing to play on.
    const bool bPlayEnds = state != SubWndState::Normal && state != SubWndState::Alarm;
    if (bPlayEnds)
        m_bPlaybackWhenOperated = false;
    if (bPlayEnds && IsLocalPlaying()) {
        m_pPlayWnd->StopPlay();
        if (!m_pPlayContainer->isHidden()) {
            m_pPlayContainer->hide();
            HidePicturePreview();
        }
    }
    if (state == SubWndState::NoChannel) {
        m_state.picture.clear();
        m_state.savedPicture.clear();
        m_state.pictureRect = {};
    }
    if (m_state.alarmWindow != before.alarmWindow || m_state.hasChannel != before.hasChannel ||
        m_state.picture != before.picture)
        update();
}

void VideoMonitorSubArea::SetOperateMode(bool bOperate)
{
    if (bOperate == m_state.operateMode)
        return;
    if (!bOperate && IsLocalPlaying()) {
        m_pPlayWnd->StopPlay();
        m_pPlayContainer->hide();
        m_bPlaybackWhenOperated = true;
    } else if (bOperate && std::exchange(m_bPlaybackWhenOperated, false)) {
        m_pPlayContainer->show();
    }
    m_state.operateMode = bOperate;
    FollowPicturePreview();
    if (bOperate) {
        m_state.picture = m_state.savedPicture;
        m_state.pictureRect = {};
    } else {
        m_state.savedPicture = std::exchange(m_state.picture, {});
    }
    update();
}

void VideoMonitorSubArea::SetPicture(const QString& path, const QRect& rect)
{
    m_state.picture = path;
    m_state.savedPicture = path;
    m_state.pictureRect = rect;
    update();
}

void VideoMonitorSubArea::SetCycling(bool bCycling)
{
    if (std::exchange(m_state.cycling, bCycling) != bCycling)
        update();
}

void VideoMonitorSubArea::SetDecoding(bool bDecoding)
{
    if (std::exchange(m_state.decoding, bDecoding) != bDecoding)
        update();
}

void VideoMonitorSubArea::SetSelected(bool bSelected)
{
    if (std::exchange(m_state.selected, bSelected) != bSelected)
        update();
}

void VideoMonitorSubArea::SetBorderMask(std::uint32_t mask)
{
    if (std::exchange(m_state.borderMask, mask) != mask)
        update();
}

void VideoMonitorSubArea::SetRightMargin(int margin)
{
    if (std::exchange(m_state.rightMargin, margin) != margin)
        update();
    if (m_pPlayWnd && m_pPlayWnd->GetRightMargin() != margin)
        m_pPlayWnd->SetRightMargin(margin);
}

bool VideoMonitorSubArea::IsLocalPlaying() const
{
    // Hidden by itself, not by a hidden monitor.
    return m_pPlayWnd && m_pPlayContainer && !m_pPlayContainer->isHidden();
}

void VideoMonitorSubArea::SetLocalPlay(bool bPlay)
{
    m_bPlaybackWhenOperated = false;
    if (bPlay == IsLocalPlaying())
        return;
    if (bPlay)
        EnsurePlayWnd();
    else
        StopLocalPlay();
    m_pPlayContainer->setVisible(bPlay);
    FollowPicturePreview();
}

bool VideoMonitorSubArea::IsPicturePreviewing() const
{
    // A window that never previewed has no preview to ask, and gets no buffer for it.
    return m_pPicturePreview && m_pPicturePreview->IsPreviewing();
}

bool VideoMonitorSubArea::TogglePicturePreview(Ortelink::LoginID login, std::uint32_t windowNo)
{
    EnsurePicturePreview();
    if (m_pPicturePreview->IsPreviewing()) {
        if (!m_pPicturePreview->StopPicPreview())
            return false;
        m_pPicturePreview->hide();
        return true;
    }
    return m_pPicturePreview->StartPicPreview(login, windowNo);
}

void VideoMonitorSubArea::OnPlayBackOSDTime(time_t tmPass)
{
    emit SignalPlayBackOSDTime(m_index, tmPass);
}

void VideoMonitorSubArea::OnSignalPictureIsLoaded()
{
    // The first picture may come after the wall was turned to configuration or the window to a recording.
    FollowPicturePreview();
}

void VideoMonitorSubArea::mousePressEvent(QMouseEvent* event)
{
    emit SignalSubAreaClick(m_index, true);
    QFrame::mousePressEvent(event);
}

void VideoMonitorSubArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QRect whole(0, 0, w, h);

    // The background leaves one pixel at the right and the bottom, which draws the grid between the cells.
    painter.drawPixmap(QRect(0, 0, w - 1, h - 1), CachedPicture(BackgroundPicture(m_state.areaType)));

    if (!m_state.picture.isEmpty()) {
        const QImage picture(m_state.picture);
        if (!picture.isNull()) {
            QRect target = whole;
            const QSize size = m_state.pictureRect.size();
            if (size.width() > 0 && size.height() > 0 && size.width() < w && size.height() < h)
                target = QRect(QPoint((w - size.width()) / 2, (h - size.height()) / 2), size);
            painter.drawImage(target, picture);
        }
    }

    painter.setPen(Qt::white);
    const QString text =
        m_state.hasChannel ? fontMetrics().elidedText(m_text, Qt::ElideRight, contentsRect().width()) : "X";
    painter.drawText(whole, Qt::AlignCenter, text);

    const int markRight = (w - 1) - m_state.rightMargin;
    if (m_state.operateMode && m_state.alarmWindow) {
        const int x = markRight - (m_state.cycling ? 2 * MarkStep : MarkStep);
        painter.drawPixmap(QRect(x, MarkTop, MarkSize, MarkSize), CachedPicture(PictureFolder + "AlarmUseType.png"));
    }

    if (m_state.borderMask != 0) {
        painter.setPen(QPen(Qt::white, 2, Qt::DotLine));
        const QPoint topLeft(0, 0), bottomLeft(0, h - 2), topRight(w - 2, 0), bottomRight(w - 2, h - 2);
        if (m_state.borderMask & SubAreaState::LeftEdge)
            painter.drawLine(topLeft, bottomLeft);
        if (m_state.borderMask & SubAreaState::TopEdge)
            painter.drawLine(topLeft, topRight);
        if (m_state.borderMask & SubAreaState::RightEdge)
            painter.drawLine(topRight, bottomRight);
        if (m_state.borderMask & SubAreaState::BottomEdge)
            painter.drawLine(bottomLeft, bottomRight);
    }

    if (m_state.areaType == VMAreaDevType::None) {
        const QPixmap noLink = CachedPicture(NoLinkPicture(w));
        painter.drawPixmap((w - noLink.width()) / 2, (h - noLink.height()) / 2, noLink);
    }

    if (m_state.cycling)
        painter.drawPixmap(QRect(markRight - MarkStep, MarkTop, MarkSize, MarkSize),
                           CachedPicture(PictureFolder + "CycleFlagSmall.png"));

    // At the bottom: the top left is where a camera writes its own name into the picture.
    if (m_state.decoding)
        painter.drawPixmap(QRect(MarkTop, (h - 1) - MarkTop - MarkSize, MarkSize, MarkSize),
                           CachedPicture(PictureFolder + "DecodingFlagSmall.png"));

    if (m_state.selected) {
        painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(whole.adjusted(1, 1, -1, -1));
    }
    painter.end();

    QFrame::paintEvent(event);
}

QGridLayout* VideoMonitorSubArea::EnsureGridLayout()
{
    if (!m_pGridLayout) {
        m_pGridLayout = new QGridLayout(this);
        m_pGridLayout->setSpacing(0);
        m_pGridLayout->setContentsMargins(1, 1, 0, 0);
        m_pGridLayout->setObjectName("gridLayout");
    }
    return m_pGridLayout;
}

void VideoMonitorSubArea::EnsurePlayWnd()
{
    if (m_pPlayWnd || m_pPlayContainer)
        return;
    m_pPlayContainer = new Vistrel::CFullScreenWidget(this);
    m_pPlayContainer->setObjectName("CFullScreenWidget");
    m_pPlayContainer->hide();
    EnsureGridLayout()->addWidget(m_pPlayContainer, 0, m_nextColumn++);
    auto* inner = new QGridLayout(m_pPlayContainer);
    inner->setSpacing(0);
    inner->setContentsMargins({});
    m_pPlayWnd = new CWallVideoPlayWnd(m_pPlayContainer);
    inner->addWidget(m_pPlayWnd);

    m_pPlayWnd->SetMonitorID(m_monitorID.id);
    m_pPlayWnd->SetWindowIndex(m_index);
    m_pPlayWnd->setMouseTracking(true);
    m_pPlayWnd->SetRightMargin(m_state.rightMargin);
    connect(m_pPlayWnd, &CWallVideoPlayWnd::SignalPlayBackOSDTime, this, &VideoMonitorSubArea::OnPlayBackOSDTime);
    connect(m_pPlayWnd, &CWallVideoPlayWnd::SignalWallPlaybackEnded, this,
            [this] { emit SignalPlaybackEnded(m_index); });
}

void VideoMonitorSubArea::EnsurePicturePreview()
{
    if (m_pPicturePreview)
        return;
    m_pPicturePreview = new CWallVideoPicturePreviewWnd(this);
    m_pPicturePreview->setObjectName("CWallVideoPicturePreviewWnd");
    m_pPicturePreview->setAlignment(Qt::AlignCenter);
    m_pPicturePreview->installEventFilter(this);
    m_pPicturePreview->setMouseTracking(true);
    m_pPicturePreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pPicturePreview->hide();
    EnsureGridLayout()->addWidget(m_pPicturePreview, 0, m_nextColumn++);
    connect(m_pPicturePreview, &CWallVideoPicturePreviewWnd::SignalPictureIsLoaded, this,
            &VideoMonitorSubArea::OnSignalPictureIsLoaded);
}

void VideoMonitorSubArea::HidePicturePreview()
{
    if (m_pPicturePreview)
        m_pPicturePreview->hide();
}

void VideoMonitorSubArea::FollowPicturePreview()
{
    // A preview keeps running while the wall is configured or the window plays a recording, and the menu goes on
    // offering to stop it: it shows again as soon as nothing takes its place.
    if (m_pPicturePreview)
        m_pPicturePreview->setVisible(m_state.operateMode && !IsLocalPlaying() && m_pPicturePreview->IsPreviewing() &&
                                      m_pPicturePreview->HasPicture());
}

void VideoMonitorSubArea::StopLocalPlay()
{
    if (m_pPlayWnd && m_pPlayWnd->IsPlaying())
        m_pPlayWnd->StopPlay();
}

}  // namespace Vorlane

#include "moc_VideoMonitorSubArea.cpp"

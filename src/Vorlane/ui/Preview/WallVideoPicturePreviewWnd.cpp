/*
 * Shows the still pictures that a decoder sends of one wall window. The SDK's thread enters
 * PictureCallback, which copies the bytes into m_buffer and emits a signal; the GUI thread then
 * decodes the buffer, keeps the picture unscaled in m_picture and shows it at the wanted size.
 * m_bufferLock guards the buffer between the two threads, while the list of living labels guards
 * the label itself.
 */
#include "Vorlane/ui/Preview/WallVideoPicturePreviewWnd.h"

#include "Fundal/Error.h"
#include "Ortelink/Sdk.h"

#include <mutex>
#include <set>

using Fundal::Error::DeviceError;
using Fundal::Error::Fail;

namespace {

constexpr std::size_t MaxPictureBytes = 300000;

/// A decoder that refuses to stop goes on calling back after its label is gone, even after the singletons are. So the
/// callback trusts its user value only while that is listed here.
struct {
    std::mutex mutex;
    std::set<const void*> labels;
} living;

}  // namespace

CWallVideoPicturePreviewWnd::CWallVideoPicturePreviewWnd(QWidget* parent)
    : QLabel(parent)
{
    m_buffer.reserve(MaxPictureBytes);
    connect(this, &CWallVideoPicturePreviewWnd::SignalPicCallBack, this,
            &CWallVideoPicturePreviewWnd::OnSignalPicCallBack);

    const std::scoped_lock lock(living.mutex);
    living.labels.insert(this);
}

CWallVideoPicturePreviewWnd::~CWallVideoPicturePreviewWnd()
{
    // Waits out a callback that is using this label, and makes later ones return early. The lock
    // is released before the stop so that a callback arriving meanwhile is not held up.
    std::unique_lock lock(living.mutex);
    living.labels.erase(this);
    lock.unlock();

    StopPicPreview();
}

bool CWallVideoPicturePreviewWnd::StartPicPreview(Ortelink::LoginID login, std::uint32_t windowNo)
{
    if (!StopPicPreview())
        return false;
    m_previewHandle = Ortelink::NET_DVR_StartPicPreview(login, {.windowNo = windowNo}, &PictureCallback, this);
    return IsPreviewing() || Fail(DeviceError(Ortelink::NET_DVR_GetLastError()));
}

bool CWallVideoPicturePreviewWnd::StopPicPreview()
{
    if (!IsPreviewing())
        return true;
    if (!Ortelink::NET_DVR_StopScreenPic(m_previewHandle))
        return Fail(DeviceError(Ortelink::NET_DVR_GetLastError()));

    // Callbacks compare against this handle, so it is cleared before the buffer is emptied. The
    // null picture makes the first picture of the next preview emit SignalPictureIsLoaded again.
    m_previewHandle = Ortelink::NoHandle;
    Store({});
    m_picture = {};
    return true;
}

void CWallVideoPicturePreviewWnd::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (isVisible() && !m_picture.isNull())
        ShowScaled(size());
}

void CWallVideoPicturePreviewWnd::PictureCallback(Ortelink::Handle preview, std::uint32_t, Ortelink::InBytes picture,
                                                  void* user)
{
    const std::scoped_lock lock(living.mutex);
    if (!living.labels.contains(user) || picture.size() > MaxPictureBytes)
        return;

    auto* label = static_cast<CWallVideoPicturePreviewWnd*>(user);
    if (preview != label->m_previewHandle)
        return;
    label->Store(picture);
    emit label->SignalPicCallBack();
}

void CWallVideoPicturePreviewWnd::Store(Ortelink::InBytes picture)
{
    const std::unique_lock lock(m_bufferLock);
    m_buffer.assign(picture.begin(), picture.end());
}

void CWallVideoPicturePreviewWnd::OnSignalPicCallBack()
{
    std::shared_lock lock(m_bufferLock);
    QPixmap picture;
    // An empty buffer, as after a stop, fails to load, so a signal still queued then shows
    // nothing.
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(m_buffer.data()), static_cast<uint>(m_buffer.size())))
        return;
    lock.unlock();

    const bool first = m_picture.isNull();
    m_picture = picture;
    ShowScaled(parentWidget()->size());
    if (first)
        emit SignalPictureIsLoaded();
}

void CWallVideoPicturePreviewWnd::ShowScaled(const QSize& size)
{
    // scaled() ignores the aspect ratio by default: a 704x576 picture in a 300x200 window becomes
    // 300x200.
    setPixmap(m_picture.scaled(size));
}

#include "moc_WallVideoPicturePreviewWnd.cpp"

#pragma once

#include "Ortelink/Types.h"

#include <QLabel>
#include <QPixmap>

#include <atomic>
#include <shared_mutex>
#include <vector>

/// Shows what a decoder displays in one wall window, as the series of still pictures that the decoder sends of it.
class CWallVideoPicturePreviewWnd : public QLabel {
    Q_OBJECT

public:
    /// Pictures are scaled to the size of the parent, which is the wall window.
    explicit CWallVideoPicturePreviewWnd(QWidget* parent);
    ~CWallVideoPicturePreviewWnd() override;

    bool IsPreviewing() const { return m_previewHandle >= 0; }
    /// Whether a picture of the running preview has arrived.
    bool HasPicture() const { return !m_picture.isNull(); }
    bool StartPicPreview(Ortelink::LoginID login, std::uint32_t windowNo);
    /// When the decoder refuses, the preview goes on.
    bool StopPicPreview();

signals:
    /// A picture has arrived. Emitted on the device SDK's thread.
    void SignalPicCallBack();
    /// The first picture of a preview is shown.
    void SignalPictureIsLoaded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static void PictureCallback(Ortelink::Handle preview, std::uint32_t dataType, Ortelink::InBytes picture,
                                void* user);
    void Store(Ortelink::InBytes picture);
    void OnSignalPicCallBack();
    void ShowScaled(const QSize& size);

    std::atomic<Ortelink::Handle> m_previewHandle = Ortelink::NoHandle;
    std::shared_mutex m_bufferLock;
    std::vector<std::byte> m_buffer;
    QPixmap m_picture;
};

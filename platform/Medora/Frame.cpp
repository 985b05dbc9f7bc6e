#include "Medora/Frame.h"

#include <QBuffer>
#include <QImageReader>

namespace Medora {
namespace {

constexpr auto StartOfImage = "\xff\xd8";
constexpr auto EndOfImage = "\xff\xd9";
constexpr int MarkerLength = 2;

}  // namespace

std::optional<Frame> Frame::FromJpeg(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    const QDateTime time = QDateTime::fromString(QImageReader(&buffer, "jpeg").text("Time"), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return Frame{jpeg, time};
}

std::optional<Frame> CFrameSplitter::TakeFrame()
{
    for (int end = m_pending.indexOf(EndOfImage); end >= 0; end = m_pending.indexOf(EndOfImage)) {
        const QByteArray stretch = m_pending.left(end + MarkerLength);
        m_pending.remove(0, stretch.size());

        // The last start counts, because a seek may have cut the frame before it short.
        const int start = stretch.lastIndexOf(StartOfImage);
        if (auto frame = start < 0 ? std::nullopt : Frame::FromJpeg(stretch.mid(start)))
            return frame;
    }
    return std::nullopt;
}

}  // namespace Medora

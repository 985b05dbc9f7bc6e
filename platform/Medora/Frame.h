#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace Medora {

/// One picture of a Motion JPEG stream.
struct Frame {
    QByteArray jpeg;
    QDateTime time;

    /// Empty unless the JPEG says when it was taken.
    static std::optional<Frame> FromJpeg(const QByteArray& jpeg);
};

/// Finds the frames in a stream that arrives in pieces of any size. What lies between them is skipped.
class CFrameSplitter {
public:
    void Append(const QByteArray& piece) { m_pending += piece; }
    void Clear() { m_pending.clear(); }
    std::optional<Frame> TakeFrame();

private:
    QByteArray m_pending;
};

}  // namespace Medora

#include "Medora/PlayLocalFile.h"

#include "Medora/Errors.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <optional>

using Fundal::Error::Fail;

namespace Medora {
namespace {

/// A recording may be huge, so it is read from its ends, this much at a time, no further than its first and last
/// whole frames, which may be of any size.
constexpr qint64 ReadLength = qint64{512} * 1024;

std::optional<Frame> FirstFrame(QFile& file)
{
    CFrameSplitter splitter;
    file.seek(0);
    while (!file.atEnd()) {
        splitter.Append(file.read(ReadLength));
        if (auto frame = splitter.TakeFrame())
            return frame;
    }
    return std::nullopt;
}

/// What follows the last whole frame may have been cut short, as when the disk took no more.
std::optional<Frame> LastFrame(QFile& file)
{
    for (qint64 length = ReadLength;; length *= 2) {
        const qint64 start = std::max<qint64>(0, file.size() - length);
        CFrameSplitter splitter;
        file.seek(start);
        splitter.Append(file.read(file.size() - start));
        std::optional<Frame> last;
        while (auto frame = splitter.TakeFrame())
            last = std::move(frame);
        if (last || start == 0)
            return last;
    }
}

}  // namespace

bool CPlayLocalFile::StartPlay(const std::string& path)
{
    StopPlay();
    QFile file(QString::fromStdString(path));
    const auto first = file.open(QIODevice::ReadOnly) ? FirstFrame(file) : std::nullopt;
    if (!first)
        return Fail(CannotOpenFile);

    m_cover = first->jpeg;
    m_beginTime = first->time.toSecsSinceEpoch();
    m_endTime = LastFrame(file).value_or(*first).time.toSecsSinceEpoch();
    return true;
}

void CPlayLocalFile::StopPlay()
{
    *this = {};
}

bool CPlayLocalFile::SnapshotByCBFunc(const std::string& picturePath) const
{
    if (m_cover.isEmpty())
        return Fail(NotPlaying);
    QSaveFile file(QString::fromStdString(picturePath));
    return (file.open(QIODevice::WriteOnly) && file.write(m_cover) > 0 && file.commit()) || Fail(CannotWriteFile);
}

}  // namespace Medora

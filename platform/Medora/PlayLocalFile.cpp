#include "Medora/PlayLocalFile.h"

#include "Medora/Errors.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

using Fundal::Error::Fail;

namespace Medora {
namespace {

/// Holds several frames. A recording may be huge, so only this much of each end is read.
constexpr qint64 EndLength = qint64{512} * 1024;

CFrameSplitter ReadFrom(QFile& file, qint64 position)
{
    CFrameSplitter splitter;
    file.seek(position);
    splitter.Append(file.read(EndLength));
    return splitter;
}

}  // namespace

bool CPlayLocalFile::StartPlay(const std::string& path)
{
    StopPlay();
    QFile file(QString::fromStdString(path));
    const auto first = file.open(QIODevice::ReadOnly) ? ReadFrom(file, 0).TakeFrame() : std::nullopt;
    if (!first)
        return Fail(CannotOpenFile);

    m_cover = first->jpeg;
    m_beginTime = m_endTime = first->time.toSecsSinceEpoch();
    CFrameSplitter tail = ReadFrom(file, std::max<qint64>(0, file.size() - EndLength));
    while (const auto frame = tail.TakeFrame())
        m_endTime = frame->time.toSecsSinceEpoch();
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

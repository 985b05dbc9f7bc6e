/*
 * Saves single frames as JPEG files and strings frames together into a clip. Both get a new file
 * from CreateFile, which does not overwrite an existing one. A clip runs from Start through Write
 * to Finish, which returns its details or removes a file without a complete frame. Nothing here
 * locks, so threads that share a recorder must do so themselves.
 */
#include "Medora/Capture.h"

#include "Fundal/StringUtil.h"
#include "Medora/DiskFaults.h"
#include "Medora/Errors.h"

#include <QDir>
#include <QRegularExpression>

#include <unistd.h>

#include <cerrno>

using Fundal::Error::Fail;

namespace Medora {
namespace {

/// With time and extension, a snapshot's name then stays within the 64 bytes that an operator may type.
constexpr std::size_t MaxNameBytes = 40;

bool CreateFile(QFile& file, const CaptureParam& param, QDateTime time, const char* extension)
{
    const QDir folder(QString::fromStdString(param.folder));
    // An empty path would mean the current directory to QDir, so it is refused.
    if (param.folder.empty() || !folder.mkpath("."))
        return Fail(CannotWriteFile);

    QString camera = QString::fromStdString(Fundal::StringUtil::CutToBytes(param.cameraName, MaxNameBytes));
    // Slashes, dots and spaces go too, so the name cannot lead out of the folder: "Gate 1/A"
    // becomes "Gate_1_A".
    camera.replace(QRegularExpression(R"([^\p{L}\p{N}])"), "_");
    do {
        file.setFileName(folder.filePath(camera + time.toLocalTime().toString("_yyyyMMddhhmmsszzz") + extension));
        // A taken name moves on by a millisecond, from 123 to 124, until one is free.
        time = time.addMSecs(1);
    } while (file.exists());
    // NewOnly fails if the name has been taken since the check. Unbuffered lets a write report the
    // disk's refusal at once.
    return file.open(QIODevice::NewOnly | QIODevice::Unbuffered) || Fail(CannotWriteFile);
}

/// Writes all of the bytes; the system's error number when the disk refuses them, else 0.
int WriteAll(int handle, const QByteArray& bytes)
{
    if (const int refused = CDiskFaults::Instance()->RefusedWith())
        return refused;
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t now = ::write(handle, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        // A signal interrupted the call before it wrote anything, so it is simply repeated.
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return now < 0 ? errno : EIO;
        // The system may take only a part; the loop goes on behind it.
        written += now;
    }
    return 0;
}

ClipEnd EndOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return ClipEnd::DiskFull;
    case EFBIG:
        return ClipEnd::FileTooLarge;
    default:
        return ClipEnd::WriteFailed;
    }
}

}  // namespace

std::optional<PictureFileInfo> SaveSnapshot(const SnapshotParam& param, const Frame& frame)
{
    if (frame.jpeg.isEmpty())
        return Fail(NotPlaying);

    QFile file;
    if (!CreateFile(file, param, frame.time, ".jpg"))
        return std::nullopt;
    if (file.write(frame.jpeg) != frame.jpeg.size()) {
        // An incomplete picture is not left behind.
        file.remove();
        return Fail(CannotWriteFile);
    }
    return PictureFileInfo{param.cameraID, param.cameraName, file.fileName().toStdString(),
                           frame.time.toSecsSinceEpoch(), frame.jpeg.size()};
}

bool CRecorder::Start(const ClipParam& param, const QDateTime& time)
{
    if (IsRecording())
        return true;
    if (!CreateFile(m_file, param, time, ".mjpeg"))
        return false;
    // The new value also drops the times and byte count of the clip before.
    m_info = {param.cameraID, param.cameraName, m_file.fileName().toStdString()};
    m_failure = ClipEnd::Stopped;
    return true;
}

bool CRecorder::Write(const Frame& frame)
{
    // Written past QFile, which keeps no system error number, so that a full disk can be told from the others.
    if (const int error = WriteAll(m_file.handle(), frame.jpeg)) {
        // Times and byte count stay as they were after the last complete frame.
        m_failure = EndOf(error);
        return Fail(CannotWriteFile);
    }

    m_info.endTime = frame.time.toSecsSinceEpoch();
    // No bytes yet marks the first frame, so this must be tested before the size is added.
    if (m_info.bytes == 0)
        m_info.beginTime = m_info.endTime;
    m_info.bytes += frame.jpeg.size();
    return true;
}

std::optional<VideoFileInfo> CRecorder::Finish()
{
    if (!IsRecording())
        return std::nullopt;
    m_file.close();
    if (m_info.bytes > 0)
        return m_info;
    m_file.remove();
    return std::nullopt;
}

}  // namespace Medora

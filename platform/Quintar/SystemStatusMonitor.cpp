#include "Quintar/SystemStatusMonitor.h"

#include "Fundal/FileUtil.h"

#include <filesystem>

namespace Quintar {

namespace {

constexpr qint64 MiB = qint64{1024} * 1024;
constexpr qint64 RoomForSnapshot = 8 * MiB;
constexpr qint64 RoomForRecording = 64 * MiB;

}  // namespace

bool CSystemStatusMonitor::IsSnapshotSpaceEnough() const
{
    return HasRoomFor(RoomForSnapshot);
}

bool CSystemStatusMonitor::IsRecordSapceEnough() const
{
    return HasRoomFor(RoomForRecording);
}

void CSystemStatusMonitor::SetReserve(qint64 bytes)
{
    m_reserve = bytes;
    if (!IsRecordSapceEnough())
        emit SignalRecordSpaceNotEnough();
}

bool CSystemStatusMonitor::HasRoomFor(qint64 bytes) const
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(Fundal::FileUtil::GetCurExeDirUtf8(), error);
    return !error && static_cast<qint64>(space.available) - m_reserve >= bytes;
}

}  // namespace Quintar

#include "moc_SystemStatusMonitor.cpp"

#include "Quintar/OperationLog.h"

#include "Fundal/FileUtil.h"
#include "Fundal/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

using zelvokorr::LogType;
using zelvokorr::OperationLogStruct;

namespace Quintar {

namespace {

constexpr std::size_t RecordsInMemory = 4096;

struct Action {
    LogType type;
    const char* text;
};

constexpr Action Actions[] = {
    {LogType::AddWall, "Add wall"},
    {LogType::ModifyWall, "Modify wall"},
    {LogType::DeleteWall, "Delete wall"},
    {LogType::BindOutput, "Bind output"},
    {LogType::StartLiveView, "Start live view"},
    {LogType::StopLiveView, "Stop live view"},
    {LogType::StartGroupCycle, "Start group cycle"},
    {LogType::PauseGroupCycle, "Pause group cycle"},
    {LogType::LiveViewSnapshot, "Live view snapshot"},
    {LogType::StartLocalRecord, "Start local recording"},
    {LogType::StopLocalRecord, "Stop local recording"},
    {LogType::StopGroupCycle, "Stop group cycle"},
    {LogType::ResumeGroupCycle, "Resume group cycle"},
    {LogType::PlaybackSnapshot, "Playback snapshot"},
    {LogType::SetDecodeSource, "Set decoding source"},
    {LogType::StartDecode, "Start decoding"},
    {LogType::StopDecode, "Stop decoding"},
    {LogType::SetCycle, "Set cycle"},
    {LogType::StartCycle, "Start cycle"},
    {LogType::PauseCycle, "Pause cycle"},
    {LogType::ResumeCycle, "Resume cycle"},
    {LogType::OpenSound, "Open sound"},
    {LogType::CloseSound, "Close sound"},
    {LogType::OpenRoamWindow, "Open roam window"},
    {LogType::CloseRoamWindow, "Close roam window"},
    {LogType::JoinScreens, "Join screens"},
    {LogType::CancelJoinedScreen, "Cancel joined screen"},
    {LogType::CallScene, "Call scene"},
    {LogType::ClearScene, "Clear scene"},
    {LogType::SaveScene, "Save scene"},
    {LogType::RenameScene, "Rename scene"},
    {LogType::StartWallPlayback, "Start playback on wall"},
    {LogType::StopWallPlayback, "Stop playback on wall"},
    {LogType::StartAllDecoding, "Start all decoding"},
    {LogType::StopAllDecoding, "Stop all decoding"},
};

QByteArray FormatLine(const OperationLogStruct& record)
{
    const auto action = std::ranges::find(Actions, record.type, &Action::type);
    QStringList fields{QDateTime::fromSecsSinceEpoch(record.time).toString("yyyy-MM-dd hh:mm:ss"),
                       QString("%1").arg(static_cast<int>(record.type), 4),
                       action != std::end(Actions) ? action->text : "Other"};
    // A line break in a name must not start what looks like another record.
    for (const std::string& text : {record.name, record.text}) {
        if (!text.empty())
            fields << QString::fromStdString(text).simplified();
    }
    return fields.join("  ").toUtf8() + '\n';
}

}  // namespace

QString COperationLog::GetFilePath()
{
    return QString::fromStdString(Fundal::FileUtil::GetCurExeDirUtf8()) + "logs/operations.log";
}

void COperationLog::Write(OperationLogStruct record)
{
    if (record.time == 0)
        record.time = std::time(nullptr);

    const std::scoped_lock lock(m_mutex);
    if (!OpenFile() || m_file.write(FormatLine(record)) < 0)
        LOG_ERROR("Cannot write the operation log: %s", qUtf8Printable(m_file.errorString()));
    if (m_records.size() == RecordsInMemory)
        m_records.pop_front();
    m_records.push_back(std::move(record));
}

std::vector<OperationLogStruct> COperationLog::GetRecords() const
{
    const std::scoped_lock lock(m_mutex);
    return {m_records.begin(), m_records.end()};
}

std::vector<LogType> COperationLog::GetTypes() const
{
    std::vector<LogType> types;
    std::ranges::transform(GetRecords(), std::back_inserter(types), &OperationLogStruct::type);
    return types;
}

void COperationLog::ClearRecords()
{
    const std::scoped_lock lock(m_mutex);
    m_records.clear();
}

bool COperationLog::OpenFile()
{
    if (m_file.isOpen())
        return true;
    m_file.setFileName(GetFilePath());
    QFileInfo(m_file).dir().mkpath(".");
    return m_file.open(QIODevice::Append | QIODevice::Unbuffered);
}

}  // namespace Quintar

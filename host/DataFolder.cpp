/*
 * Prepares the data folder, points the module's executable directory at it and keeps the log open
 * for the object's lifetime.
 */
#include "host/DataFolder.h"

#include "Fundal/FileUtil.h"
#include "Fundal/Log.h"
#include "Vistrel/Utility.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

namespace Host {

DataFolder::DataFolder(const QString& path)
    : m_path(QDir(path).absolutePath())
{
    // Creating the log's folder also creates the data folder above it. A throw here leaves both
    // the directory setting and the log untouched.
    if (!QDir().mkpath(QFileInfo(logPath()).path()) || !QFileInfo(m_path).isWritable())
        throw std::runtime_error("cannot write to the data directory " + m_path.toStdString());
    Fundal::FileUtil::SetCurExeDirUtf8(m_path.toStdString());
    Fundal::OpenLog(logPath().toStdString());
}

DataFolder::~DataFolder()
{
    Fundal::CloseLog();
}

QString DataFolder::filePath(const QString& name) const
{
    return QDir(m_path).filePath(name);
}

QString DataFolder::logPath() const
{
    return filePath("logs/vorlane.log");
}

QString DataFolder::lastFatalMessage() const
{
    const QString log = Vistrel::CFile::ReadAll(logPath());
    // From " FATAL disk full (Store.cpp:42)" this captures "disk full". Without a match, the
    // capture is an empty string.
    const QRegularExpression fatalLine(R"( FATAL (.*) \(.*:\d+\))");
    QRegularExpressionMatch last;
    log.lastIndexOf(fatalLine, -1, &last);
    return last.captured(1);
}

}  // namespace Host

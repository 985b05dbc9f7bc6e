#pragma once

#include <QString>

namespace Host {

/// Makes a folder what the module sees as the executable's directory, and keeps the log open in it.
class DataFolder {
public:
    /// Creates the folder. Throws std::runtime_error if it cannot be written.
    explicit DataFolder(const QString& path);
    ~DataFolder();
    Q_DISABLE_COPY_MOVE(DataFolder)

    QString filePath(const QString& name) const;
    QString logPath() const;
    /// The message of the log's last fatal line; empty if there is none.
    QString lastFatalMessage() const;

private:
    QString m_path;
};

}  // namespace Host

#pragma once

#include "zelvokorr/OperationLogStruct.h"

#include <QFile>

#include <deque>
#include <mutex>
#include <vector>

namespace Quintar {

/// What operators did, one line each in a file that people can read. Any thread may use it.
class COperationLog {
public:
    static QString GetFilePath();

    /// A record without a time gets the present one.
    void Write(zelvokorr::OperationLogStruct record);

    /// The latest records of this run, oldest first.
    std::vector<zelvokorr::OperationLogStruct> GetRecords() const;
    std::vector<zelvokorr::LogType> GetTypes() const;
    /// Leaves the file as it is.
    void ClearRecords();

private:
    bool OpenFile();

    mutable std::mutex m_mutex;
    std::deque<zelvokorr::OperationLogStruct> m_records;
    QFile m_file;
};

}  // namespace Quintar

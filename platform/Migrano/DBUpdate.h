#pragma once

#include <string>

namespace Migrano {

/// Makes, checks and imports the video-wall database.
class CDBUpdate {
public:
    /// Whether the file is a sound, writable database with all tables. Changes nothing.
    bool IsUsable(const std::string& path);

    /// Replaces the destination's rows by those of the source: all of them, or none. A missing destination is created
    /// first, which is all that happens when the source is empty.
    bool ImportData(const std::string& source, const std::string& destination);

    /// Why the last operation failed.
    std::string GetLastErrorMsg() const { return m_lastError; }

private:
    template <class Step>
    bool Attempt(const std::string& path, const char* failure, Step step);

    std::string m_lastError;
};

}  // namespace Migrano

#pragma once

#include <string>

namespace Fundal {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// Sends the log to a file, creating its folder. Until then, and after CloseLog(), lines are dropped.
void OpenLog(const std::string& path);
void CloseLog();

namespace details {

/// One log line in the making. Use it through the macros below, which fill in the location.
struct CLog {
    LogLevel level;
    const char* tag;
    const char* file;
    const char* function;
    int line;

    [[gnu::format(printf, 2, 3)]] void Write(const char* format, ...) const;
};

}  // namespace details
}  // namespace Fundal

#define LOG_TAGGED(level, tag, ...)                                                                                    \
    Fundal::details::CLog{Fundal::LogLevel::level, tag, __FILE__, __PRETTY_FUNCTION__, __LINE__}.Write(__VA_ARGS__)
#define LOG_DEBUG(...) LOG_TAGGED(Debug, "", __VA_ARGS__)
#define LOG_INFO(...) LOG_TAGGED(Info, "", __VA_ARGS__)
#define LOG_WARN(...) LOG_TAGGED(Warn, "", __VA_ARGS__)
#define LOG_ERROR(...) LOG_TAGGED(Error, "", __VA_ARGS__)
#define LOG_FATAL(...) LOG_TAGGED(Fatal, "", __VA_ARGS__)

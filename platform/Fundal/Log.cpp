/*
 * Formats printf-style messages and passes them to one log4cxx logger. The logger's appender list
 * doubles as the on/off state: OpenLog() attaches a file, CloseLog() removes it, and Write()
 * returns early while there is none.
 */
#include "Fundal/Log.h"

#include <log4cxx/fileappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace Fundal {
namespace {

// A longer message is cut to 4095 bytes and the closing zero. The tag is added afterwards and does
// not count.
constexpr std::size_t MaxMessageBytes = 4096;
constexpr auto LinePattern = "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5p %m (%F:%L)%n";

log4cxx::LoggerPtr Logger()
{
    return log4cxx::Logger::getLogger("Vorlane");
}

log4cxx::LevelPtr ToLog4cxx(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return log4cxx::Level::getDebug();
    case LogLevel::Info:
        return log4cxx::Level::getInfo();
    case LogLevel::Warn:
        return log4cxx::Level::getWarn();
    case LogLevel::Error:
        return log4cxx::Level::getError();
    case LogLevel::Fatal:
        break;
    }
    return log4cxx::Level::getFatal();
}

}  // namespace

void OpenLog(const std::string& path)
{
    // Without this, a second OpenLog() would send each line to both files.
    CloseLog();
    const auto layout = std::make_shared<log4cxx::PatternLayout>(LinePattern);
    // The last argument makes the appender add to an existing file instead of emptying it.
    Logger()->addAppender(std::make_shared<log4cxx::FileAppender>(layout, path, true));
}

void CloseLog()
{
    Logger()->removeAllAppenders();
}

void details::CLog::Write(const char* format, ...) const
{
    const log4cxx::LoggerPtr logger = Logger();
    if (logger->getAllAppenders().empty())
        return;

    std::array<char, MaxMessageBytes> message{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);

    const log4cxx::spi::LocationInfo location(file, log4cxx::spi::LocationInfo::calcShortFileName(file), function,
                                              line);
    // The forced call skips the logger's own level check, so Debug lines are passed on too.
    logger->forcedLogLS(ToLog4cxx(level), std::string(tag) + message.data(), location);
}

}  // namespace Fundal

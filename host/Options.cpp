/*
 * Turns the argument list into an Options value with a parser that lives only for the call. A
 * malformed line ends in a std::runtime_error, while a request for help comes back as text for the
 * caller to print.
 */
#include "host/Options.h"

#include "simulator/SiteDescription.h"

#include <QCommandLineParser>

#include <stdexcept>

namespace Host {

Options Options::parse(const QStringList& arguments)
{
    const QCommandLineOption help({"h", "help"}, "Show this text.");
    const QCommandLineOption dataFolder(
        "data-dir", "Keep the database, the logs and all else that is written in <dir>. Default: beside the program.",
        "dir");
    const QCommandLineOption site("site", "Simulate the devices that <file> describes. Default: the example site.",
                                  "file", Simulator::ExampleSitePath);
    const QCommandLineOption screenshot("screenshot", "Start, save a picture of the window to <file>, and quit.",
                                        "file");

    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the Vorlane video-wall plug-in on a simulated site.");
    parser.addOptions({help, dataFolder, site, screenshot});
    // parse() reports an unknown option or a missing value by returning false, where process()
    // would end the program itself.
    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());

    // An option that was not given yields its default: the example site for siteFile, an empty
    // string for the other two.
    return {.dataFolder = parser.value(dataFolder),
            .siteFile = parser.value(site),
            .screenshotFile = parser.value(screenshot),
            .helpText = parser.isSet(help) ? parser.helpText() : QString()};
}

}  // namespace Host

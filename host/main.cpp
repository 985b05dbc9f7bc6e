/*
 * Reads the options, loads the plug-in from the executable's folder and runs it in a Session whose
 * page a Window shows. A run lasts as long as the event loop or, for a screenshot, until the
 * picture is saved. Failures travel as std::runtime_error to main(), which prints one line and
 * returns a failing exit code.
 */
#include "Vistrel/Theme.h"
#include "host/DataFolder.h"
#include "host/Options.h"
#include "host/Session.h"
#include "host/Window.h"

#include <QApplication>
#include <QDir>
#include <QPluginLoader>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace Host;

namespace {

int fail(const char* reason)
{
    std::fprintf(stderr, "vorlane-host: %s\n", reason);
    return EXIT_FAILURE;
}

// The core application must be gone on return, because Qt allows one application object at a time
// and main() creates a QApplication next.
Options readOptions(int argc, char** argv)
{
    // A core application needs no display, so --help works everywhere.
    const QCoreApplication application(argc, argv);
    return Options::parse(QCoreApplication::arguments());
}

/// Without a display Qt prints half a page and aborts. We would rather say it in one line.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    // _Exit() leaves at once, before Qt aborts, and runs no static destructors.
    if (type == QtFatalMsg)
        std::_Exit(fail("cannot open a display. Set DISPLAY, or QT_QPA_PLATFORM=offscreen to run without one."));
}

/// Qt's offscreen platform complains of each window-manager feature that it lacks, which is nobody's fault.
void printUnlessOffscreenComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

zelvokorr::IClientAppPluginAPI& loadPlugin()
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("Vorlane");
    QPluginLoader loader(path);
    // The result is null both when the library does not load and when its root object lacks this
    // interface.
    auto* plugin = qobject_cast<zelvokorr::IClientAppPluginAPI*>(loader.instance());
    if (!plugin)
        throw std::runtime_error(
            QString("cannot load the plug-in %1: %2").arg(path, loader.errorString()).toStdString());
    // The loader's destructor does not unload the library, so the reference outlives it.
    return *plugin;
}

int run(const Options& options)
{
    const DataFolder data(options.dataFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.dataFolder);

    const auto site = Simulator::SiteDescription::fromFile(options.siteFile);
    Session session(loadPlugin(), site);
    if (!session.init())
        throw std::runtime_error("the plug-in did not start. " + data.lastFatalMessage().toStdString());

    // Locals go in reverse order: the window releases the page before the session closes it.
    Window window(session.page(), session.client());
    window.show();
    if (options.screenshotFile.isEmpty()) {
        // The zero timer fires inside exec(), so the guide opens once the event loop is running.
        QTimer::singleShot(0, &window, &Window::offerGuide);
        return QApplication::exec();
    }
    if (!window.saveScreenshot(options.screenshotFile))
        throw std::runtime_error("cannot write the screenshot " + options.screenshotFile.toStdString());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = readOptions(argc, argv);
        if (!options.helpText.isEmpty()) {
            std::fputs(qUtf8Printable(options.helpText), stdout);
            return EXIT_SUCCESS;
        }

        // This handler is meant for the QApplication constructor alone and is replaced right after
        // it.
        qInstallMessageHandler(reportMissingDisplay);
        const QApplication application(argc, argv);
        qInstallMessageHandler(printUnlessOffscreenComplaint);
        Vistrel::ApplyTheme();
        // All that run() creates is gone before the application object, which widgets need until
        // their end.
        return run(options);
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }
}

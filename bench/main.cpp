#include "bench/Benchmarks.h"
#include "bench/Figures.h"
#include "bench/Program.h"
#include "bench/SqlStatements.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

/// Qt's offscreen platform complains of each window-manager feature that it lacks, which is nobody's fault.
void printUnlessOffscreenComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printUnlessOffscreenComplaint);
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    // Before the first connection opens.
    SqlStatements::install();

    registerBenchmarks();
    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    Program::endAll();
    benchmark::Shutdown();
    figures.printTargets();
    return 0;
}

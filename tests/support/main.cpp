#include "tests/support/QtMessages.h"

#include <QApplication>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

/// A folder in memory, where the systems that have one keep it.
constexpr auto MemoryFolder = "/dev/shm";
/// Containers often give it a few megabytes only, less than the recordings and pictures of the suite's tests.
constexpr qint64 LeastMemoryFolderBytes = qint64(2) << 30;

bool memoryFolderFits()
{
    return QFileInfo(MemoryFolder).isWritable() &&
           QStorageInfo(MemoryFolder).bytesAvailable() >= LeastMemoryFolderBytes;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test's data folder, with its database, is written and synced at nearly every step, and on a disk the syncs
    // add up to minutes for the suite. In memory they cost nothing, unless somebody chose the temporary folder.
    if (qEnvironmentVariableIsEmpty("TMPDIR") && memoryFolderFits())
        qputenv("TMPDIR", MemoryFolder);
    // Qt warns without a runtime folder of the user's; the tests have one of their own when the session has none.
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    testing::InitGoogleMock(&argc, argv);
    failTestsOnQtWarnings();
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

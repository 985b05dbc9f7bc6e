#include "tests/support/QtMessages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns without a runtime folder of the user's; the tests have one of their own when the session has none.
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    testing::InitGoogleMock(&argc, argv);
    failTestsOnQtWarnings();
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Runs the host program as a child process and judges it from outside, by its exit code, its two
 * output streams and the files it leaves behind. Tests vary the arguments, the environment or the
 * content of the data folder, then start the program through run(), or through expectRefusal()
 * where the start has to fail. The temporary folder belongs to one test, so two starts within a
 * test share a database while separate tests do not.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

/// The real program, which loads the real plug-in file.
class Program : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
        std::string errors;
    };

    // Puts the data folder before the test's own arguments and returns only when the process has
    // ended. The program therefore has to end by itself, which the tests bring about with
    // --screenshot, --help or a start that fails.
    Outcome run(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, QStringList{"--data-dir", folder.filePath("data")} + arguments);
        // The -1 lifts QProcess's default limit of 30 seconds, so a slow machine does not fail the
        // test.
        EXPECT_TRUE(process.waitForFinished(-1));
        // After a crash the exit code means nothing, so the kind of exit is checked before the
        // code is handed on.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    void expectRefusal(const QStringList& arguments, const std::string& reason)
    {
        // The default screenshot comes first, so a test can pass the option again. The case with
        // "no/such/folder.png" does so, and its complaint can only concern the second path.
        const Outcome outcome = run(QStringList{"--screenshot", folder.filePath("window.png")} + arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        // MatchesRegex has to match the whole text, and [^\n]* cannot cross a line end. A second
        // line, such as a warning from a library, fails the test as surely as a missing prefix.
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("vorlane-host: [^\n]*\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
    }

    // Qt writes a warning to the error stream when XDG_RUNTIME_DIR is unset, which would break the
    // checks on that stream.
    void SetUp() override { environment.insert("XDG_RUNTIME_DIR", folder.path()); }

    const QTemporaryDir folder;
    QString program = QCoreApplication::applicationDirPath() + "/vorlane-host";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

}  // namespace

TEST_F(Program, CreatesItsDatabaseShowsThePageAndExitsCleanly)
{
    const Outcome outcome = run({"--screenshot", folder.filePath("window.png")});

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_TRUE(QFile::exists(folder.filePath("data/TVWall")));
    EXPECT_FALSE(QImage(folder.filePath("window.png")).isNull());
}

TEST_F(Program, RefusesBadArgumentsInOneLine)
{
    expectRefusal({"--frobnicate"}, "frobnicate");
    expectRefusal({"--site", folder.filePath("nowhere.json")}, "nowhere.json");
    expectRefusal({"--screenshot", folder.filePath("no/such/folder.png")}, "cannot write the screenshot");
}

TEST_F(Program, SaysWhyThePluginDidNotStart)
{
    // The program has not run yet in this test, so the data folder has to be made by hand.
    ASSERT_TRUE(QDir(folder.path()).mkdir("data"));
    QFile database(folder.filePath("data/TVWall"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.write("This is a shopping list.");
    database.close();

    expectRefusal({}, "TVWall is not a usable database");
}

TEST_F(Program, RefusesADamagedOrReadOnlyDatabaseAndLeavesItAsItWas)
{
    ASSERT_EQ(run({"--screenshot", folder.filePath("window.png")}).exitCode, 0);
    QFile database(folder.filePath("data/TVWall"));
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    const QByteArray whole = database.readAll();
    database.close();
    // Keeps the cut cases meaningful. A file of 8192 bytes is cut to 4196, and any size above 4096
    // leaves at least 2148, well past the 50 bytes of the header case.
    ASSERT_GT(whole.size(), 4096);

    const struct {
        const char* what;
        QByteArray bytes;
        QFile::Permissions permissions;
        const char* reason;
    } cases[] = {
        {"cut in the middle", whole.left(whole.size() / 2 + 100), QFile::ReadOwner | QFile::WriteOwner,
         "database disk image is malformed"},
        {"cut in its header", whole.left(50), QFile::ReadOwner | QFile::WriteOwner, "database disk image is malformed"},
        {"read-only", whole, QFile::ReadOwner, "it is read-only"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The superuser writes whatever the file's mode says, so for it no file is read-only.
        if (geteuid() == 0 && !(each.permissions & QFile::WriteOwner))
            continue;
        // The file must be writable before it is refilled, and gets the mode of its case only
        // after closing. With the mode set first, the read-only case could not be written.
        database.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
        database.write(each.bytes);
        database.close();
        database.setPermissions(each.permissions);

        expectRefusal({}, std::string("TVWall is not a usable database: ") + each.reason);

        ASSERT_TRUE(database.open(QIODevice::ReadOnly));
        EXPECT_EQ(database.readAll(), each.bytes);
        database.close();
    }
}

TEST_F(Program, SaysThatThePluginIsMissing)
{
    const QString lonelyCopy = folder.filePath("vorlane-host");
    // std::exchange returns the old path as the source of the copy and leaves the copy's path in
    // program, so run() starts the copy, which has no plug-in beside it.
    ASSERT_TRUE(QFile::copy(std::exchange(program, lonelyCopy), lonelyCopy));

    expectRefusal({}, "cannot load the plug-in");
}

TEST_F(Program, HelpsWithoutADisplayButDoesNotRun)
{
    // QT_QPA_PLATFORM has to go as well, because it can choose a platform that needs no display.
    // Only the child's environment changes, not that of the test process.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);

    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--data-dir"));
    expectRefusal({}, "cannot open a display");
}

/*
 * Runs one long scenario against a simulated site, then searches what the program stored, logged
 * and showed for the plain text of the passwords involved. The fixture gives each site device its
 * own password, and two more are typed into the add-decoder dialog. The test decodes, saves,
 * provokes failures, adds a wall and a decoder, and restarts, so that the passwords have been used
 * before the search. Meanwhile an application-wide event filter gathers the words of windows as
 * they show and hide. At the end a table pairs each searched place with a text expected there, so
 * that an empty read cannot pass as a good result.
 */
#include "Quintar/OperationLog.h"
#include "Vistrel/ToolTip.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/ConfigPanel/VideoWallCfgTree.h"
#include "Vorlane/ui/Dialogs/AddDecodeMatrixDialog.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/Dialogs/DecChannelState.h"
#include "Vorlane/ui/Dialogs/TVWallDecOut.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/WallFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QToolTip>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vorlane;
using namespace testing;

namespace {

constexpr auto TypedUser = "typed-user";
// Typed passwords follow the pattern of passwordOf, with a word where it has a number, so they
// never equal a device's. At 12 and 14 characters, both fit a 16-byte field.
constexpr auto TypedPassword = "pw~typed~Zq9";
constexpr auto RefusedPassword = "pw~refused~Zq9";
constexpr auto AddedDecoder = "Annex";
constexpr auto AddedWall = "Vault Wall";

/// A password that appears nowhere but in the site's description; short enough for the devices' 16-byte fields.
std::string passwordOf(std::size_t device)
{
    // The tildes close off the number: device 1 gives "pw~1~Zq9", which is not part of device 11's
    // "pw~11~Zq9", so a hit in the search names the right device.
    return "pw~" + std::to_string(device) + "~Zq9";
}

// Walks the model depth first and appends to texts. It calls itself for each row, and ends where
// rowCount is 0.
void addRows(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& texts)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            // A role the model does not fill gives an empty string, which does no harm in the
            // search.
            for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::StatusTipRole, Qt::WhatsThisRole})
                texts << index.data(role).toString();
        }
        // Child rows are looked for under column 0 only, where tree models hang them by
        // convention.
        addRows(model, model.index(row, 0, parent), texts);
    }
}

/// All that a window shows the operator in words, except what a field hides behind its echo.
void addTexts(const QWidget& window, QStringList& texts)
{
    // findChildren returns descendants at every depth but not the window itself, so the window is
    // put in first.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        texts << widget->windowTitle() << widget->toolTip() << widget->statusTip() << widget->whatsThis();
        for (const QAction* action : widget->actions())
            texts << action->text() << action->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            texts << box->title();
        // text() returns the real content whatever the echo mode, so reading a masked field would
        // report a password that the operator sees only as dots.
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && edit->echoMode() == QLineEdit::Normal)
            texts << edit->text();
        if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
            texts << edit->toPlainText();
        // QPlainTextEdit does not derive from QTextEdit, so the cast above misses it.
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
            texts << edit->toPlainText();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int item = 0; item < combo->count(); ++item)
                texts << combo->itemText(item);
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << tabs->tabText(tab) << tabs->tabToolTip(tab);
        }
        // Starts at the view's root index, so rows of the model outside the subtree the view
        // displays are left out.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model())
            addRows(*view->model(), view->rootIndex(), texts);
    }
}

/// Keeps the words of every window as it appears and as it goes: message boxes, dialogs, popups and tips.
class WindowWatch : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so windows created later
    // need no registration.
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(object);
        // Reading at both moments matters: Show catches the words a window opens with, Hide those
        // it took on while open. A window that stays open is not read a second time here, so the
        // test reads the open windows itself at the end.
        if (widget && widget->isWindow() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            addTexts(*widget, texts);
        // False lets the event go on to its receiver; true would swallow it and change how the
        // program behaves.
        return false;
    }
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened, such as a journal that does not exist, counts as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Every value of every table, one a line.
QByteArray readRows(const QString& path)
{
    sqlite3* connection = nullptr;
    QByteArray rows;
    if (sqlite3_open_v2(path.toUtf8(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, so it has to be closed on
        // this path too.
        sqlite3_close(connection);
        return rows;
    }
    // Runs take once for each result row. A query that cannot be prepared gives no rows, and
    // finalizing the null statement then does nothing.
    const auto each = [connection](const QByteArray& query, const std::function<void(sqlite3_stmt*)>& take) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, query, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                take(statement);
        }
        sqlite3_finalize(statement);
    };
    QList<QByteArray> tables;
    each("SELECT name FROM sqlite_master WHERE type = 'table'", [&tables](sqlite3_stmt* statement) {
        // The text belongs to SQLite and lasts only until the next step, so the list keeps a copy
        // as a QByteArray.
        tables << reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    });
    for (const QByteArray& table : tables) {
        each("SELECT * FROM \"" + table + '"', [&rows](sqlite3_stmt* statement) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // SQLite turns numbers into text here, so an integer 42 is read as "42". A NULL
                // gives a null pointer and length 0, which adds just an empty line.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
                // Passing the length keeps a value whole even when it contains zero bytes.
                rows += QByteArray(bytes, sqlite3_column_bytes(statement, column)) + '\n';
            }
        });
    }
    sqlite3_close(connection);
    return rows;
}

/// The site's devices, each with a password of its own, and one more that refuses every login.
class PasswordsStayHidden : public WallTest {
protected:
    // The offline device is appended before the loop so that it gets a user and password as well:
    // with four devices from the base class it is index 4 and has "pw~4~Zq9".
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription site = WallTest::describeSite();
        Simulator::DeviceDescription absent = Simulator::describeDevice(710, "Absent", "192.0.2.130");
        absent.online = false;
        site.devices.push_back(absent);
        for (std::size_t index = 0; index < site.devices.size(); ++index) {
            site.devices[index].access.user = "user-" + site.devices[index].name;
            site.devices[index].access.password = passwordOf(index);
        }
        return site;
    }

    // Rebuilds the list from the device count alone, so it matches the site only while
    // describeSite gives the same number of devices on each call and numbers them by index. Five
    // devices give seven passwords.
    std::vector<std::string> passwords() const
    {
        std::vector<std::string> all{TypedPassword, RefusedPassword};
        for (std::size_t index = 0; index < describeSite().devices.size(); ++index)
            all.push_back(passwordOf(index));
        return all;
    }

    QWidget* button(const char* name) { return mainFrame().findChild<QWidget*>(name); }

    // A failed assertion leaves only this function; the caller carries on unless it wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    void clickOn(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
        click(widget, widget->rect().center());
    }

    // Looked up on each call and dereferenced unchecked, so the panel must exist under the main
    // frame.
    CVideoWallCfgTree& configPanel() { return *mainFrame().findChild<CVideoWallCfgTree*>(); }

    void typeInto(const QWidget& dialog, const char* field, const QString& text)
    {
        auto* edit = dialog.findChild<QLineEdit*>(field);
        ASSERT_NE(edit, nullptr) << field;
        edit->clear();
        // Key by key, so that validators and change handlers run as they do for an operator, which
        // setText would partly bypass.
        QTest::keyClicks(edit, text);
    }

    /// Through the add-decoder button of the configuration panel.
    void addDecoder(const QString& name, const QString& address, const QString& password)
    {
        // The answer is arranged before the click that opens the dialog, because a modal dialog
        // runs its own event loop until it is closed. The texts are captured by value, so the
        // answer does not depend on this call's arguments.
        WhenModal<CAddDecodeMatrixDialog>(mainFrame(), [=, this](CAddDecodeMatrixDialog& dialog) {
            typeInto(dialog, "m_pLineEditDevName", name);
            typeInto(dialog, "m_pIpLEdit", address);
            typeInto(dialog, "m_pUserNameLEdit", TypedUser);
            typeInto(dialog, "m_pPasswordLEdit", password);
            dialog.GetConfirmBtn()->click();
        });
        clickOn(configPanel().Form().m_pBtnAddDev);
        client().settle();
        settle();
    }

    void addWall()
    {
        WhenModal<CAddVideoWallDialog>(mainFrame(), [this](CAddVideoWallDialog& dialog) {
            typeInto(dialog, "m_pLineEditName", AddedWall);
            typeInto(dialog, "m_pEditRow", "2");
            typeInto(dialog, "m_pEditColumn", "2");
            dialog.GetConfirmBtn()->click();
        });
        clickOn(button("m_pBtnAddWall"));
    }

    /// The dialogs that show what a decoder's output and channel hold, opened and refreshed as the operator does.
    void lookAtTheDeviceDialogs(const VideoMonitorID& cell)
    {
        CDecChannelState state(cell, 0, &mainFrame());
        ASSERT_TRUE(state.Init());
        state.show();
        state.GetConfirmBtn()->click();
        settle();
        // Hiding comes after the refresh has settled, so m_windows records the refreshed words and
        // not just those from show().
        state.hide();

        const DevCategoryAndID key = keyOf("Plain");
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id);
        // front() below needs at least one output.
        ASSERT_FALSE(outputs.empty());
        const auto output = CDisplayDevDataMgr::Instance()->GetChannelByGUID(key.category, outputs.front().guid);
        ASSERT_TRUE(output);
        CTVWallDecOut decoderOutput(static_cast<int>(output->category), output->GetOutputGUID(),
                                    CTVWallDecOut::SingleOutput, false, &mainFrame());
        ASSERT_TRUE(decoderOutput.InitFromDevice());
        decoderOutput.show();
        settle();
        decoderOutput.hide();
    }

    // As a member it exists before SetUp runs and lives through restart(), so one list covers
    // windows from both runs of the program.
    WindowWatch m_windows;
};

TEST_F(PasswordsStayHidden, NoPasswordReachesTheDatabaseALogOrAnythingShown)
{
    // Cameras of both access modes decode on a decoder and a wall decoder, which must be sent their passwords.
    const VideoMonitorID cell = bindCell(0, 0, "Plain");
    ASSERT_TRUE(canvas().StartDecode(cell, 0, client().camera("Gate").id, -1, {})) << lastMessage().toStdString();
    bindCell(1, 1, "NewWall", 2);
    CVideoMonitorBase* roam = openRoamWindow(1, 1);
    ASSERT_NE(roam, nullptr);
    ASSERT_TRUE(canvas().StartDecode(roam->GetVideoMonitorID(), 0, client().camera("Remote").id, -1, {}))
        << lastMessage().toStdString();
    settle();
    ASSERT_NO_FATAL_FAILURE(lookAtTheDeviceDialogs(cell));

    clickOn(button("m_pBtn_SaveLayout"));
    ASSERT_THAT(messages(), Contains("Saving scene successfully!"));
    // The next device call is refused, so the second save takes the failure path, whose message
    // and log line the table below looks for.
    site().failCall(1);
    clickOn(button("m_pBtn_SaveLayout"));
    ASSERT_THAT(lastMessage().toStdString(), StartsWith("Saving scene failed!"));

    clickOn(button("m_pBtn_VideoWallModeSwitch"));
    addWall();
    const auto walls = CTVWallMgr::Instance()->GetAllWalls();
    // The wall's name is the marker for several places below, so it must really have been added.
    ASSERT_TRUE(std::ranges::any_of(walls, [](const auto& wall) { return wall->GetName() == AddedWall; }));
    addDecoder(AddedDecoder, "192.0.2.140", TypedPassword);
    // Waits for the login, since only then has the typed password been put to use.
    ASSERT_TRUE(waitUntil([this] { return client().device(AddedDecoder).loginID != zelvokorr::NoLoginID; }));
    // Messages accumulate, so the refusal is recognised by the count growing.
    const int shownBefore = messages().size();
    // The address is taken, so the device is refused and the operator is told.
    addDecoder("Twice", "192.0.2.106", RefusedPassword);
    ASSERT_GT(messages().size(), shownBefore);

    // What the program keeps in memory goes with it.
    QStringList shown = messages();
    QStringList logged;
    // Called before and after the restart; a record gathered twice does not affect the search.
    const auto keepLogRecords = [&logged] {
        for (const zelvokorr::OperationLogStruct& record : logRecords())
            logged << QString::fromStdString(record.name) << QString::fromStdString(record.text);
    };
    keepLogRecords();

    // The stored walls and the remembered access are read back, and every device logs in again.
    restart();
    showPage();
    // This decoder was added by hand, so its login after the restart rests on access that was
    // remembered.
    ASSERT_TRUE(waitUntil([this] { return client().device(AddedDecoder).loginID != zelvokorr::NoLoginID; }));
    addTexts(mainFrame(), m_windows.texts);
    QStringList allWindows;
    for (const QWidget* window : QApplication::topLevelWidgets())
        addTexts(*window, allWindows);

    const auto join = [](const QStringList& texts) { return texts.join('\n').toUtf8(); };
    const auto dataFolder = [this] {
        QByteArray all;
        // files.next() in the body moves the iterator on, hence no step expression.
        for (QDirIterator files(dataPath({}), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            all += readFile(files.next());
        return all;
    };
    shown << messages();
    keepLogRecords();

    // Each place holds something that shows it was read: a text that belongs there.
    const struct {
        const char* place;
        QByteArray content;
        const char* belongsThere;  ///< null where the place may rightly be empty
    } places[] = {
        {"the database file", readFile(dataPath("TVWall")) + readFile(dataPath("TVWall-journal")), AddedWall},
        {"the rows of the database", readRows(dataPath("TVWall")), AddedWall},
        {"the program's log", QByteArray::fromStdString(logText()), "Failed to save scene"},
        {"the operation log's file", readFile(Quintar::COperationLog::GetFilePath()), "Save scene"},
        {"the operation log's records", join(logged), "NewWall"},
        {"every file of the data folder", dataFolder(), AddedWall},
        {"the messages shown", join(shown), "Saving scene failed!"},
        {"the last tip", (Vistrel::CToolTip::LastText() + '\n' + QToolTip::text()).toUtf8(), nullptr},
        {"the windows as they came and went", join(m_windows.texts), TypedUser},
        {"the windows open at the end", join(allWindows), AddedWall},
    };
    for (const auto& [place, content, belongsThere] : places) {
        // Without this check a place that could not be read would pass: empty content holds no
        // password either.
        if (belongsThere) {
            EXPECT_TRUE(content.contains(belongsThere)) << place << " was not read: it lacks " << belongsThere;
        }
        // EXPECT rather than ASSERT, so one run reports every place and password that fails.
        for (const std::string& password : passwords())
            EXPECT_FALSE(content.contains(password.c_str())) << place << " holds the password " << password;
    }
}

}  // namespace

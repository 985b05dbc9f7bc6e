#include "Ortelink/Command.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/ChaseDialog.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"
#include "tests/support/Agreement.h"
#include "zelvokorr/Device.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Vorlane;
using zelvokorr::Device::DeviceCategory;

namespace {

/// A number from the environment, or the fallback when it is not set or not a number.
unsigned long fromEnvironment(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return *end ? fallback : value;
}

/// A device of the example site that can log out, leave, come back and be renamed.
struct SiteDevice {
    std::string name;
    DeviceCategory category;
    QString address;
};

/// The decoder of the example site that stays put: the page must always agree with it.
constexpr auto SteadyDecoder = "Gatehouse";
/// The wall decoder whose own wall no page shows: what it places there, the page need not show.
constexpr auto UnshownWallDecoder = "Side Wall";

const SiteDevice SiteDevices[] = {
    {"Main Wall", DeviceCategory::Decoder, "192.0.2.101"},
    {"Side Wall", DeviceCategory::Decoder, "192.0.2.102"},
    {"Briefing Room", DeviceCategory::Decoder, "192.0.2.103"},
    {"Perimeter Recorder", DeviceCategory::Encoder, "192.0.2.10"},
    {"Office Recorder", DeviceCategory::Encoder, "192.0.2.11"},
    {"Warehouse Recorder", DeviceCategory::Encoder, "192.0.2.12"},
};

/// An operator who does anything the page lets them do, in an order that a seed decides, while the site's devices
/// come and go, are renamed and raise alarms, the operator's rights change, devices and the database refuse now and
/// then, and the program restarts. After every step the page, the devices and the database must tell one story.
/// Set VORLANE_RANDOM_STEPS and VORLANE_RANDOM_SEED to repeat or lengthen a run (scripts/soak runs several seeds);
/// VORLANE_RANDOM_TRACE prints each step.
class RandomOperator : public PanelTreeTest {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        return Simulator::SiteDescription::fromFile(Simulator::ExampleSitePath);
    }

    void SetUp() override
    {
        PanelTreeTest::SetUp();
        // The file dialogs open on the working folder, and the operator may make folders there.
        m_workingFolder = QDir::currentPath();
        QDir::setCurrent(m_scratch.path());
        m_random.seed(m_seed);
        m_answers.seed(m_seed + 1);
        m_bTrace = std::getenv("VORLANE_RANDOM_TRACE") != nullptr;
        std::printf("random operator: seed %u, %lu steps\n", m_seed, m_steps);
        std::fflush(stdout);
        for (const SiteDevice& device : SiteDevices)
            m_guids[device.name] = client().device(device.name).guid;
        readTheSiteBack();
        watchDialogs();
    }

    void TearDown() override
    {
        m_watch.reset();
        PanelTreeTest::TearDown();
        QDir::setCurrent(m_workingFolder);
    }

    /// A line of the trace, when VORLANE_RANDOM_TRACE asks for one.
    void trace(const QString& line) const
    {
        if (!m_bTrace)
            return;
        std::printf("  %s\n", qPrintable(line));
        std::fflush(stdout);
    }

    int below(int count) { return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class T>
    T* pick(const std::vector<T*>& from)
    {
        return from.empty() ? nullptr : from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

    QPoint somewhereIn(const QWidget* widget) { return {below(widget->width()), below(widget->height())}; }

    /// The widgets of the page, and of the windows it opened, that a mouse can reach now; in the order of the
    /// widget trees, so that a seed picks the same ones again.
    template <class Widget = QWidget>
    std::vector<Widget*> reachable()
    {
        QWidget* pageWidget = page().GetWidget();
        std::vector<QWidget*> roots{pageWidget};
        std::vector<QWidget*> others;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != pageWidget && window->isVisible() && !pageWidget->isAncestorOf(window))
                others.push_back(window);
        }
        std::sort(others.begin(), others.end(), [](const QWidget* one, const QWidget* other) {
            return std::tuple(QString(one->metaObject()->className()), one->objectName(), one->windowTitle()) <
                   std::tuple(QString(other->metaObject()->className()), other->objectName(), other->windowTitle());
        });
        roots.insert(roots.end(), others.begin(), others.end());

        std::vector<Widget*> found;
        const auto take = [&found](QWidget* widget) {
            auto* typed = qobject_cast<Widget*>(widget);
            if (typed && widget->isVisible() && widget->isEnabled() && !widget->size().isEmpty() &&
                !qobject_cast<QMenu*>(widget))
                found.push_back(typed);
        };
        for (QWidget* root : roots) {
            take(root);
            for (QWidget* widget : root->findChildren<QWidget*>())
                take(widget);
        }
        return found;
    }

    std::vector<CVideoMonitorBase*> windows()
    {
        std::vector<CVideoMonitorBase*> found;
        for (auto* monitor : mainFrame().findChildren<CVideoMonitorBase*>()) {
            if (monitor->isVisible() && !monitor->size().isEmpty())
                found.push_back(monitor);
        }
        return found;
    }

    // ---- the operator's hands ------------------------------------------------------------------------------------

    void clickAnything()
    {
        QWidget* widget = pick(reachable());
        if (!widget)
            return;
        trace(QString("%1 %2").arg(widget->metaObject()->className(), widget->objectName()));
        click(widget, somewhereIn(widget));
    }

    void pressAButton()
    {
        QAbstractButton* button = pick(reachable<QAbstractButton>());
        if (!button)
            return;
        trace(QString("\"%1\" (%2)").arg(button->text(), button->objectName()));
        click(button, button->rect().center());
    }

    void switchMode()
    {
        auto* button = mainFrame().findChild<QWidget*>("m_pBtn_VideoWallModeSwitch");
        if (button && button->isVisible() && button->isEnabled())
            click(button, button->rect().center());
    }

    void selectATab()
    {
        QTabBar* bar = pick(reachable<QTabBar>());
        if (bar && bar->count() > 0)
            click(bar, bar->tabRect(below(bar->count())).center());
    }

    QPoint aRowOf(const QTreeView& tree)
    {
        const QModelIndex row = tree.indexAt(somewhereIn(tree.viewport()));
        return row.isValid() ? tree.visualRect(row).center() : QPoint(-1, -1);
    }

    void doubleClickARow()
    {
        QTreeView* tree = pick(reachable<QTreeView>());
        if (!tree)
            return;
        if (oneIn(2))
            tree->expandAll();
        const QPoint row = aRowOf(*tree);
        if (row.x() < 0)
            return;
        trace(QString("row \"%1\" of %2").arg(tree->indexAt(row).data().toString(), tree->objectName()));
        doubleClick(tree->viewport(), row);
    }

    /// A row of a tree onto a window of the wall, with whatever payload the tree gave the drag.
    void dragARowOntoAWindow()
    {
        QTreeView* tree = pick(reachable<QTreeView>());
        if (!tree)
            return;
        tree->expandAll();
        const QPoint start = aRowOf(*tree);
        if (start.x() < 0)
            return;
        press(tree->viewport(), start);
        const QPoint end = start + QPoint(QApplication::startDragDistance() * 4, 0);
        moveTo(tree->viewport(), end);
        const auto drags = tree->findChildren<QDrag*>();
        const QMimeData* data = drags.isEmpty() ? nullptr : drags.back()->mimeData();
        if (!data || data->dynamicPropertyNames().isEmpty()) {
            trace(QString("row \"%1\" of %2, which gives nothing to drag")
                      .arg(tree->indexAt(start).data().toString(), tree->objectName()));
            release(tree->viewport(), end);
            return;
        }
        const QByteArray property = data->dynamicPropertyNames().front();
        const QVariant payload = data->property(property.constData());
        forgetDrags();
        if (QWidget* target = pick(windows())) {
            trace(QString("row \"%1\" of %2 onto %3 %4")
                      .arg(tree->indexAt(start).data().toString(), tree->objectName(),
                           target->metaObject()->className(), target->objectName()));
            drop(target, property.constData(), payload, somewhereIn(target));
        }
    }

    void dragAWindow()
    {
        CVideoMonitorBase* window = pick(windows());
        if (!window)
            return;
        const QPoint offset(below(window->width() * 2) - window->width(),
                            below(window->height() * 2) - window->height());
        const QRect place = window->geometry();
        trace(QString("%1 at %2,%3 %4x%5 by %6,%7")
                  .arg(window->metaObject()->className())
                  .arg(place.x())
                  .arg(place.y())
                  .arg(place.width())
                  .arg(place.height())
                  .arg(offset.x())
                  .arg(offset.y()));
        dragBy(window, somewhereIn(window), offset, oneIn(4) ? Qt::ControlModifier : Qt::NoModifier);
    }

    /// A right click, and the context menu that a window system sends with it; the watch picks from what opens.
    /// The canvas offers the menu of the window selected, as a real press would have selected it.
    void openAContextMenu()
    {
        QWidget* target = oneIn(3) ? pick(reachable()) : pick(windows());
        if (!target)
            return;
        QPoint point = somewhereIn(target);
        if (auto* tree = qobject_cast<QTreeView*>(target->parentWidget())) {
            point = aRowOf(*tree);
            if (point.x() < 0)
                return;
        }
        // Each click may close what it lands on, such as the close button of a tab.
        const QPointer<QWidget> alive(target);
        click(target, point);
        if (!alive)
            return;
        press(target, point, Qt::NoModifier, Qt::RightButton);
        if (!alive)
            return;
        release(target, point, Qt::NoModifier, Qt::RightButton);
        if (!alive)
            return;
        QWidget* receiver = target->childAt(point) ? target->childAt(point) : target;
        const QPoint local = receiver->mapFrom(target, point);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, receiver->mapToGlobal(local));
        QApplication::sendEvent(receiver, &event);
    }

    void pressAKey()
    {
        static constexpr Qt::Key Keys[] = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Up,
                                           Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Space};
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !focus->isVisible())
            focus = pick(reachable());
        if (focus)
            QTest::keyClick(focus, Keys[below(std::size(Keys))]);
    }

    // ---- the site ------------------------------------------------------------------------------------------------

    const SiteDevice& aDevice() { return SiteDevices[below(std::size(SiteDevices))]; }

    /// The name the host knows the device by now.
    std::string nameOf(const SiteDevice& device) const
    {
        return m_renamed.contains(device.name) ? m_renamed.at(device.name) : device.name;
    }

    /// A device logs out or in, leaves or comes back, is renamed, or a camera sees motion; or the operator's rights
    /// change. Safe inside a dialog's loop. Not while the database refuses: what the host changes then cannot be
    /// stored, and there is nobody to tell.
    void siteEvent()
    {
        if (m_bDatabaseRefuses)
            return;
        ++m_siteEvents;
        const SiteDevice& device = aDevice();
        const std::string name = nameOf(device);
        const bool present = m_present.contains(device.name);
        const int event = below(6);
        trace(QString("site event %1 on %2").arg(event).arg(QString::fromStdString(name)));
        switch (event) {
        case 0:
            if (present && !m_loggedOut.contains(device.name)) {
                client().logout(name);
                m_loggedOut.insert(device.name);
            } else if (present) {
                client().login(name);
                m_loggedOut.erase(device.name);
                m_sceneUnread.erase(device.name);
            }
            break;
        case 1:
            if (present) {
                client().removeDevice(name);
                m_present.erase(device.name);
                m_loggedOut.erase(device.name);
                m_renamed.erase(device.name);
                m_sceneUnread.erase(device.name);
            } else if (!m_bAdding) {
                // Adding shows its own progress, whose loop may bring the next site event.
                m_bAdding = true;
                const bool added = Quintar::CPublicClientController::Instance()->DeviceAdd(
                    device.category, {.nickName = QString::fromStdString(device.name), .address = device.address},
                    nullptr);
                m_bAdding = false;
                if (added)
                    m_present.insert(device.name);
            }
            break;
        case 2:
            if (present) {
                const std::string renamed = m_renamed.contains(device.name) ? device.name : device.name + " 2";
                client().renameDevice(name, renamed);
                if (renamed == device.name)
                    m_renamed.erase(device.name);
                else
                    m_renamed[device.name] = renamed;
            }
            break;
        case 3:
            changeARight();
            break;
        default: {
            const auto cameras = client().cameras();
            if (!cameras.empty())
                client().raiseAlarm(cameras[static_cast<std::size_t>(below(static_cast<int>(cameras.size())))].id);
            break;
        }
        }
    }

    /// The host withdraws a right of the operator's, or grants one back, and the page hears of it.
    void changeARight()
    {
        static constexpr Quintar::Right Rights[] = {Quintar::Right::OperateWall, Quintar::Right::ConfigureWall};
        static constexpr Quintar::CameraRight CameraRights[] = {
            Quintar::CameraRight::Preview, Quintar::CameraRight::Playback, Quintar::CameraRight::ControlPTZ};
        const int which = below(static_cast<int>(std::size(Rights) + std::size(CameraRights)));
        const bool bWithdraw = !m_withdrawn.contains(which);
        if (bWithdraw)
            m_withdrawn.insert(which);
        else
            m_withdrawn.erase(which);
        if (which < static_cast<int>(std::size(Rights))) {
            const Quintar::Right right = Rights[which];
            bWithdraw ? client().deny(right) : client().grant(right);
        } else {
            const Quintar::CameraRight right = CameraRights[static_cast<std::size_t>(which) - std::size(Rights)];
            bWithdraw ? client().deny(right) : client().grant(right);
        }
        mainFrame().UpdateRights();
    }

    // ---- trouble -------------------------------------------------------------------------------------------------

    static constexpr int RefusalOneIn = 4;
    static constexpr int LatestRefusedCall = 6;
    static constexpr int DatabaseRefusalOneIn = 8;
    static constexpr int MostStoredRows = 4;
    static constexpr int RestartOneIn = 60;

    /// Before a step, now and then: a device refuses one of the next calls, or the database stops taking rows after
    /// a few, as a full disk does.
    void makeTrouble()
    {
        if (oneIn(RefusalOneIn)) {
            const int call = 1 + below(LatestRefusedCall);
            trace(QString("the devices refuse call %1").arg(call));
            site().failCall(call);
        } else if (oneIn(DatabaseRefusalOneIn)) {
            const int rows = below(MostStoredRows);
            trace(QString("the database takes %1 rows").arg(rows));
            refuseDatabaseWritesAfter(rows);
            m_bDatabaseRefuses = true;
        }
    }

    void endTrouble()
    {
        site().behave();
        if (m_bDatabaseRefuses)
            refuseDatabaseWrites(false);
        m_bDatabaseRefuses = false;
    }

    /// The decoders that are there, logged in and known by their own names.
    std::vector<std::string> comparableDevices() const
    {
        std::vector<std::string> devices{SteadyDecoder};
        for (const SiteDevice& device : SiteDevices) {
            if (device.category == DeviceCategory::Decoder && device.name != UnshownWallDecoder &&
                m_present.contains(device.name) && !m_loggedOut.contains(device.name) &&
                !m_renamed.contains(device.name) && !m_sceneUnread.contains(device.name))
                devices.push_back(device.name);
        }
        return devices;
    }

    /// A scene call that a decoder took but whose walls it would not read back leaves the page showing that decoder
    /// as it did before the call, and the call told as failed: the page cannot know what the scene put there. The
    /// decoder is compared again once a scene call is read back from it, it logs in again, or the program restarts.
    void noteSceneReadBacks()
    {
        using Ortelink::Command;
        // The decoders that took a scene call in this step, and whether a read since their last such call failed.
        std::map<std::string, bool> called;
        std::set<std::string> unread;
        std::set<std::string> readBack;
        for (const Simulator::Call& call : site().journal()) {
            const bool bAnswered = call.error == 0;
            if (call.function == "NET_DVR_MatrixSceneControl" || call.command == Command::ControlSceneEx) {
                if (bAnswered)
                    called[call.device] = false;
                continue;
            }
            const auto scene = called.find(call.device);
            if (scene == called.end() ||
                (call.command != Command::GetDisplayPositionEx && call.command != Command::GetWallWindowEx))
                continue;
            scene->second = scene->second || !bAnswered;
            // The windows are read after the outputs: then the page has read back all the scene put there, or not.
            if (call.command == Command::GetWallWindowEx) {
                (scene->second ? unread : readBack).insert(call.device);
                (scene->second ? readBack : unread).erase(call.device);
            }
        }
        site().clearJournal();
        // A step may call scenes more than once, and tell of each call.
        const QStringList told = messages();
        for (const std::string& device : unread) {
            EXPECT_TRUE(std::ranges::any_of(told, [](const QString& message) { return !claimsSuccess(message); }))
                << device << " took a scene that it did not read back, and the operator was told: "
                << told.join("\n").toStdString();
            m_sceneUnread.insert(deviceOfName(device));
        }
        for (const std::string& device : readBack)
            m_sceneUnread.erase(deviceOfName(device));
    }

    /// The site's name of the device that the host knows by this name now.
    std::string deviceOfName(const std::string& name) const
    {
        for (const SiteDevice& device : SiteDevices) {
            if (nameOf(device) == name)
                return device.name;
        }
        return name;
    }

    /// What the operator believes of the site's devices, for a failure's message.
    std::string siteAsBelieved() const
    {
        std::string text;
        for (const SiteDevice& device : SiteDevices) {
            text += " " + device.name + (m_present.contains(device.name) ? "" : " (removed)") +
                    (m_loggedOut.contains(device.name) ? " (logged out)" : "") +
                    (m_renamed.contains(device.name) ? " (renamed)" : "") +
                    (m_sceneUnread.contains(device.name) ? " (scene not read back)" : "") + ",";
        }
        return text;
    }

    /// What the host has of the site now: the devices there, all logged in as after a start, and the names it gives
    /// them. A device of the site file that was removed is back after a restart, and one that was added again stands
    /// in for it, so only the host can say which are there.
    void readTheSiteBack()
    {
        m_present.clear();
        m_loggedOut.clear();
        m_renamed.clear();
        m_sceneUnread.clear();
        const auto listed = client().deviceManager()->GetDeviceList();
        for (const SiteDevice& device : SiteDevices) {
            const auto found = std::ranges::find(listed, m_guids.at(device.name), &zelvokorr::DeviceInfoStruct::guid);
            if (found == listed.end())
                continue;
            m_present.insert(device.name);
            if (found->name != device.name)
                m_renamed[device.name] = found->name;
        }
    }

    /// The program stops and starts again on the same site: the devices that are there keep their names and log in
    /// again, those the site file has are there again, and the operator has the rights of the start.
    void restartProgram()
    {
        ++m_restarts;
        trace("restart");
        m_watch.reset();
        restart();
        showPage();
        readTheSiteBack();
        trace(QString::fromStdString("the host has:" + siteAsBelieved()));
        m_withdrawn.clear();
        watchDialogs();
    }

    /// Whatever modal dialog or menu opens is answered at random; a progress dialog is mostly left to its task,
    /// while the site goes on.
    void watchDialogs()
    {
        m_watch = std::make_unique<QTimer>();
        // An answer posted to the watch before a restart went with it, and was never delivered.
        m_bAnswerPosted = false;
        // An answer may open the next dialog, whose loop the watch must still reach; a timer does not fire inside
        // its own handler, so the answer is posted.
        QObject::connect(m_watch.get(), &QTimer::timeout, m_watch.get(), [this] {
            if (m_bAnswerPosted)
                return;
            m_bAnswerPosted = true;
            QMetaObject::invokeMethod(
                m_watch.get(),
                [this] {
                    m_bAnswerPosted = false;
                    answer();
                },
                Qt::QueuedConnection);
        });
        m_watch->start(5);
    }

    static constexpr int ProgressCancelledOneIn = 4;

    int answerBelow(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_answers); }

    void answer()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            answerMenu(*menu);
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const bool bProgress = qobject_cast<Vistrel::CChaseDialog*>(dialog) != nullptr;
        if (dialog != m_lastDialog) {
            m_lastDialog = dialog;
            m_dialogTurns = 0;
            // A progress dialog stays for as long as its task takes, so what happens to it is drawn once.
            if (bProgress) {
                m_bCancelProgress = answerBelow(ProgressCancelledOneIn) == 0;
                if (answerBelow(3) == 0)
                    siteEventByTheWatch();
            }
        }
        if (bProgress) {
            if (m_bCancelProgress)
                dialog->reject();
            return;
        }
        ++m_dialogTurns;
        ++m_dialogsAnswered;
        if (answerBelow(3) == 0)
            siteEventByTheWatch();
        // A dialog that a few clicks did not close is cancelled, so that no step waits for ever.
        if (m_dialogTurns > 5) {
            dialog->reject();
            return;
        }
        switch (answerBelow(4)) {
        case 0:
            dialog->reject();
            break;
        case 1:
            dialog->close();
            break;
        default: {
            std::vector<QAbstractButton*> buttons;
            for (auto* button : dialog->findChildren<QAbstractButton*>()) {
                if (button->isVisible() && button->isEnabled())
                    buttons.push_back(button);
            }
            if (buttons.empty()) {
                trace(QString("accept %1").arg(dialog->metaObject()->className()));
                dialog->accept();
            } else {
                QAbstractButton* button =
                    buttons[static_cast<std::size_t>(answerBelow(static_cast<int>(buttons.size())))];
                trace(QString("\"%1\" (%2) in %3")
                          .arg(button->text(), button->objectName(), dialog->metaObject()->className()));
                button->click();
            }
        }
        }
    }

    void answerMenu(QMenu& menu)
    {
        ++m_menusAnswered;
        std::vector<QAction*> entries;
        for (QAction* action : menu.actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                entries.push_back(action);
        }
        if (entries.empty() || answerBelow(5) == 0) {
            menu.close();
            return;
        }
        QAction* entry = entries[static_cast<std::size_t>(answerBelow(static_cast<int>(entries.size())))];
        trace(QString("menu entry \"%1\"").arg(entry->text()));
        const QPoint at = menu.actionGeometry(entry).center();
        QTest::mouseMove(&menu, at);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, at);
    }

    /// The watch runs inside the loops of dialogs, which a site event must not nest into.
    void siteEventByTheWatch()
    {
        if (m_bInSiteEvent || m_bDatabaseRefuses)
            return;
        m_bInSiteEvent = true;
        // The watch has its own numbers, so that how long a dialog stays open does not change the operator's steps.
        std::swap(m_random, m_answers);
        siteEvent();
        std::swap(m_random, m_answers);
        m_bInSiteEvent = false;
    }

    /// The host's reports of the step reach the page, which would otherwise hear of a rename only in the next step,
    /// perhaps while the database refuses, and the monitors draw what the reports changed before they are compared.
    void settleTheStep()
    {
        client().settle();
        settle();
        settle();
    }

    /// The event loop turns: a posted call is delivered.
    bool responds()
    {
        bool bTurned = false;
        QTimer::singleShot(0, &mainFrame(), [&bTurned] { bTurned = true; });
        return waitUntil([&bTurned] { return bTurned; });
    }

    struct Step {
        const char* name;
        void (RandomOperator::*act)();
    };

    static constexpr Step Steps[] = {
        {"click anything", &RandomOperator::clickAnything},
        {"press a button", &RandomOperator::pressAButton},
        {"switch mode", &RandomOperator::switchMode},
        {"select a tab", &RandomOperator::selectATab},
        {"double-click a row", &RandomOperator::doubleClickARow},
        {"drag a row onto a window", &RandomOperator::dragARowOntoAWindow},
        {"drag a window", &RandomOperator::dragAWindow},
        {"open a context menu", &RandomOperator::openAContextMenu},
        {"press a key", &RandomOperator::pressAKey},
    };

    void takeSteps()
    {
        for (unsigned long step = 1; step <= m_steps; ++step) {
            const Step& chosen = Steps[below(std::size(Steps))];
            if (m_bTrace) {
                std::printf("step %lu: %s\n", step, chosen.name);
                std::fflush(stdout);
            }
            makeTrouble();
            clearMessages();
            (this->*chosen.act)();
            if (oneIn(4)) {
                m_bInSiteEvent = true;
                siteEvent();
                m_bInSiteEvent = false;
            }
            settleTheStep();
            endTrouble();
            noteSceneReadBacks();
            const std::string after =
                "after step " + std::to_string(step) + " (" + chosen.name + "), seed " + std::to_string(m_seed);
            ASSERT_TRUE(responds()) << "the program stopped responding " << after << "; the site:" << siteAsBelieved();
            ASSERT_TRUE(agree(client(), mainFrame(), comparableDevices()))
                << after << "; the site:" << siteAsBelieved();
            if (oneIn(RestartOneIn)) {
                restartProgram();
                ASSERT_TRUE(agree(client(), mainFrame(), comparableDevices()))
                    << "after a restart " << after << "; the site:" << siteAsBelieved();
            }
        }
        std::printf("random operator: %lu steps, %d site events, %d answers to dialogs, %d to menus, %d restarts\n",
                    m_steps, m_siteEvents, m_dialogsAnswered, m_menusAnswered, m_restarts);
    }

    const unsigned int m_seed = static_cast<unsigned int>(fromEnvironment("VORLANE_RANDOM_SEED", 1));
    const unsigned long m_steps = fromEnvironment("VORLANE_RANDOM_STEPS", 300);
    const QTemporaryDir m_scratch;
    QString m_workingFolder;
    std::mt19937 m_random;
    std::mt19937 m_answers;
    bool m_bTrace = false;
    bool m_bInSiteEvent = false;
    bool m_bAdding = false;
    bool m_bAnswerPosted = false;
    bool m_bDatabaseRefuses = false;
    /// The GUIDs of the site's devices, by their names in the site: a device added again has its old one.
    std::map<std::string, std::string> m_guids;
    std::set<std::string> m_present;
    std::set<std::string> m_loggedOut;
    /// The devices that the host knows by another name now, by their names in the site.
    std::map<std::string, std::string> m_renamed;
    /// The decoders whose walls a scene call they took did not read back, by their names in the site.
    std::set<std::string> m_sceneUnread;
    /// The rights withdrawn, by their place in changeARight's lists.
    std::set<int> m_withdrawn;
    std::unique_ptr<QTimer> m_watch;
    QPointer<QDialog> m_lastDialog;
    bool m_bCancelProgress = false;
    int m_dialogTurns = 0;
    int m_siteEvents = 0;
    int m_dialogsAnswered = 0;
    int m_menusAnswered = 0;
    int m_restarts = 0;
};

TEST_F(RandomOperator, KeepsTheProgramRespondingAndTellingOneStoryAndItExitsCleanly)
{
    SCOPED_TRACE("seed " + std::to_string(m_seed) + ", repeat with VORLANE_RANDOM_SEED");
    ASSERT_NO_FATAL_FAILURE(takeSteps());

    restartProgram();
    EXPECT_TRUE(responds()) << "the page does not respond after a restart";
    EXPECT_TRUE(agree(client(), mainFrame(), comparableDevices())) << "after the last restart";
}

}  // namespace

#include "Quintar/PublicClientController.h"
#include "Vistrel/ChaseDialog.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"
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

/// A device of the example site that can log out, leave and come back.
struct SiteDevice {
    std::string name;
    DeviceCategory category;
    QString address;
};

const SiteDevice SiteDevices[] = {
    {"Main Wall", DeviceCategory::Decoder, "192.0.2.101"},
    {"Side Wall", DeviceCategory::Decoder, "192.0.2.102"},
    {"Briefing Room", DeviceCategory::Decoder, "192.0.2.103"},
    {"Perimeter Recorder", DeviceCategory::Encoder, "192.0.2.10"},
    {"Office Recorder", DeviceCategory::Encoder, "192.0.2.11"},
    {"Warehouse Recorder", DeviceCategory::Encoder, "192.0.2.12"},
};

/// An operator who does anything the page lets them do, in an order that a seed decides, while the site's devices
/// come and go and raise alarms. Set VORLANE_RANDOM_STEPS and VORLANE_RANDOM_SEED to repeat or lengthen a run;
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
            m_present.insert(device.name);
        watchDialogs();
    }

    void TearDown() override
    {
        m_watch.reset();
        PanelTreeTest::TearDown();
        QDir::setCurrent(m_workingFolder);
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
        if (QWidget* widget = pick(reachable()))
            click(widget, somewhereIn(widget));
    }

    void pressAButton()
    {
        if (QAbstractButton* button = pick(reachable<QAbstractButton>()))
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
        if (row.x() >= 0)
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
            release(tree->viewport(), end);
            return;
        }
        const QByteArray property = data->dynamicPropertyNames().front();
        const QVariant payload = data->property(property.constData());
        forgetDrags();
        if (QWidget* target = pick(windows()))
            drop(target, property.constData(), payload, somewhereIn(target));
    }

    void dragAWindow()
    {
        CVideoMonitorBase* window = pick(windows());
        if (!window)
            return;
        const QPoint offset(below(window->width() * 2) - window->width(),
                            below(window->height() * 2) - window->height());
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

    /// A device logs out or in, leaves or comes back, or a camera sees motion. Safe inside a dialog's loop.
    void siteEvent()
    {
        ++m_siteEvents;
        const SiteDevice& device = aDevice();
        const bool present = m_present.contains(device.name);
        switch (below(4)) {
        case 0:
            if (present && !m_loggedOut.contains(device.name)) {
                client().logout(device.name);
                m_loggedOut.insert(device.name);
            } else if (present) {
                client().login(device.name);
                m_loggedOut.erase(device.name);
            }
            break;
        case 1:
            if (present) {
                client().removeDevice(device.name);
                m_present.erase(device.name);
                m_loggedOut.erase(device.name);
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
        default: {
            const auto cameras = client().cameras();
            if (!cameras.empty())
                client().raiseAlarm(cameras[static_cast<std::size_t>(below(static_cast<int>(cameras.size())))].id);
            break;
        }
        }
    }

    /// Whatever modal dialog or menu opens is answered at random; a progress dialog is mostly left to its task,
    /// while the site goes on.
    void watchDialogs()
    {
        m_watch = std::make_unique<QTimer>();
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
        if (dialog != m_lastDialog) {
            m_lastDialog = dialog;
            m_dialogTurns = 0;
        }
        ++m_dialogTurns;
        ++m_dialogsAnswered;
        if (answerBelow(3) == 0)
            siteEventByTheWatch();
        if (qobject_cast<Vistrel::CChaseDialog*>(dialog)) {
            if (answerBelow(50) == 0)
                dialog->reject();
            return;
        }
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
            if (buttons.empty())
                dialog->accept();
            else
                buttons[static_cast<std::size_t>(answerBelow(static_cast<int>(buttons.size())))]->click();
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
        const QPoint at = menu.actionGeometry(entry).center();
        QTest::mouseMove(&menu, at);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, at);
    }

    /// The watch runs inside the loops of dialogs, which a site event must not nest into.
    void siteEventByTheWatch()
    {
        if (m_bInSiteEvent)
            return;
        m_bInSiteEvent = true;
        // The watch has its own numbers, so that how long a dialog stays open does not change the operator's steps.
        std::swap(m_random, m_answers);
        siteEvent();
        std::swap(m_random, m_answers);
        m_bInSiteEvent = false;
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
            (this->*chosen.act)();
            if (oneIn(4)) {
                m_bInSiteEvent = true;
                siteEvent();
                m_bInSiteEvent = false;
            }
            settle();
            ASSERT_TRUE(responds()) << "the program stopped responding after step " << step << " (" << chosen.name
                                    << "), seed " << m_seed;
        }
        std::printf("random operator: %lu steps, %d site events, %d answers to dialogs, %d to menus\n", m_steps,
                    m_siteEvents, m_dialogsAnswered, m_menusAnswered);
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
    std::set<std::string> m_present;
    std::set<std::string> m_loggedOut;
    std::unique_ptr<QTimer> m_watch;
    QPointer<QDialog> m_lastDialog;
    int m_dialogTurns = 0;
    int m_siteEvents = 0;
    int m_dialogsAnswered = 0;
    int m_menusAnswered = 0;
};

TEST_F(RandomOperator, KeepsTheProgramRespondingAndItExitsCleanly)
{
    SCOPED_TRACE("seed " + std::to_string(m_seed) + ", repeat with VORLANE_RANDOM_SEED");
    ASSERT_NO_FATAL_FAILURE(takeSteps());

    m_watch.reset();
    restart();
    showPage();
    EXPECT_TRUE(responds()) << "the page does not respond after a restart";
}

}  // namespace

/*
 * Shows a plug-in's page in a main window and plays the client around it: menu actions open the
 * guide or raise a camera's alarm through Client. The page is only borrowed, from the constructor,
 * which makes it the central widget, to the destructor, which lets it go. For a screenshot the
 * window is grabbed repeatedly until two pictures in a row match.
 */
#include "host/Window.h"

#include "Quintar/ClientConfigManager.h"
#include "Quintar/PublicClientController.h"
#include "host/Client.h"
#include "zelvokorr/IClientAppPluginAPI.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

using namespace std::chrono_literals;

namespace Host {
namespace {

constexpr QSize InitialSize{1280, 800};
constexpr auto QuietTime = 700ms;
constexpr auto LongestSettling = 5s;

void runEventLoopFor(std::chrono::milliseconds duration)
{
    // A nested event loop keeps timers and painting going during the wait. Sleeping would freeze
    // the very page that is to settle.
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

Window::Window(zelvokorr::IAbstractWidget& page, Client& client)
    : m_page(page)
    , m_client(client)
{
    setWindowTitle(page.GetTitle());
    setWindowIcon(page.GetControlPanelIcon());
    setCentralWidget(page.GetWidget());
    statusBar()->showMessage(page.GetDescription());
    addClientMenu();
    resize(InitialSize);
}

Window::~Window()
{
    // QMainWindow owns its central widget and would delete the page here, before
    // Session::closePage() gets to it.
    takeCentralWidget();
}

void Window::addClientMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&Client"));
    menu->setObjectName("clientMenu");

    QAction* guide = menu->addAction(tr("Open the &Guide"));
    guide->setObjectName("openGuide");
    connect(guide, &QAction::triggered, this, &Window::openGuide);

    QMenu* alarms = menu->addMenu(tr("Raise a Camera's &Alarm"));
    alarms->setObjectName("raiseAlarm");
    connect(alarms, &QMenu::aboutToShow, this, [this, alarms] { listAlarmCameras(alarms); });

    menu->addSeparator();
    QAction* quit = menu->addAction(tr("&Quit"));
    quit->setObjectName("quit");
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

void Window::openGuide()
{
    emit Quintar::CPublicClientController::Instance()->SignalOpenVideoWallGuide(this);
    // The guide shows the page inside itself and lets it go without a parent.
    QWidget* pageWidget = m_page.GetWidget();
    if (centralWidget() != pageWidget)
        setCentralWidget(pageWidget);
    // Qt hides a widget when it changes its parent, so it has to be shown again.
    pageWidget->show();
}

void Window::offerGuide()
{
    using Settings = Quintar::CClientConfigManager;
    if (Settings::Instance()->GetValue(Settings::ConfigKey::VideoWallGuideCompleted) != "true")
        openGuide();
}

void Window::listAlarmCameras(QMenu* menu)
{
    menu->clear();
    for (const zelvokorr::CameraStruct& camera : m_client.cameras()) {
        QAction* action = menu->addAction(QString::fromStdString(camera.name));
        // The action keeps its own copy of the id, as it is triggered long after the loop's
        // reference has gone.
        const zelvokorr::ID cameraId = camera.id;
        connect(action, &QAction::triggered, this, [this, cameraId] { m_client.raiseAlarm(cameraId); });
    }
    if (menu->isEmpty())
        menu->addAction(tr("No Cameras"))->setEnabled(false);
}

bool Window::saveScreenshot(const QString& path)
{
    const QDeadlineTimer deadline(LongestSettling);
    // A null image differs from a real grab, so at least one wait takes place. If the page stops
    // changing after 1 s, the grabs at about 1.4 s and 2.1 s match and the latter is saved. The
    // deadline is checked before a wait, so the last one may end some 0.7 s after it.
    QImage earlier;
    QImage picture = grab().toImage();
    while (picture != earlier && !deadline.hasExpired()) {
        runEventLoopFor(QuietTime);
        earlier = std::exchange(picture, grab().toImage());
    }
    return picture.save(path);
}

}  // namespace Host

#include "moc_Window.cpp"

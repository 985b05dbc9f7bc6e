#include "host/Window.h"

#include "zelvokorr/IClientAppPluginAPI.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QIcon>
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
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

Window::Window(zelvokorr::IAbstractWidget& page)
{
    setWindowTitle(page.GetTitle());
    setWindowIcon(page.GetControlPanelIcon());
    setCentralWidget(page.GetWidget());
    statusBar()->showMessage(page.GetDescription());
    resize(InitialSize);
}

Window::~Window()
{
    takeCentralWidget();
}

bool Window::saveScreenshot(const QString& path)
{
    const QDeadlineTimer deadline(LongestSettling);
    QImage earlier;
    QImage picture = grab().toImage();
    while (picture != earlier && !deadline.hasExpired()) {
        runEventLoopFor(QuietTime);
        earlier = std::exchange(picture, grab().toImage());
    }
    return picture.save(path);
}

}  // namespace Host

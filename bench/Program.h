#pragma once

#include "Vorlane/Vorlane.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "host/DataFolder.h"
#include "host/Session.h"
#include "simulator/Site.h"

#include <QPoint>
#include <QPointer>
#include <QTemporaryDir>

#include <optional>
#include <string>

class QWidget;

namespace Vorlane {
class CVideoMonitorBase;
class CVideoMonitorFrame;
class CVideoWallMainFrame;
}  // namespace Vorlane

/// Which walls the database of a program holds. The site is the largest one in both.
enum class Walls {
    FourLarge,  ///< four walls of 10 x 10 cells, each bound to the outputs of one wall decoder
    OneSmall,   ///< one wall of 4 x 4 cells on the first wall decoder, which has a roam window on each
};

/// The whole program in a data folder of its own, whose database holds the walls before the first start.
class Program {
public:
    /// The page's size when shown.
    static constexpr QSize PageSize{1920, 1080};

    /// The program of those walls, started and shown. A program of other walls is shut down first.
    static Program& running(Walls walls);
    /// The program of those walls, shut down. A program of other walls is shut down too.
    static Program& stopped(Walls walls);
    /// Shuts down all programs and forgets their folders.
    static void endAll();

    Q_DISABLE_COPY_MOVE(Program)
    ~Program();

    /// The host's side of a start: the client and its site.
    void open();
    /// The plug-in's side: Init, the page made, shown and its current wall painted.
    void initUntilFirstWallPainted();
    void close();
    bool isRunning() const { return m_session.has_value(); }

    Simulator::Site& site() { return m_session->client().site(); }
    Vorlane::CVideoWallMainFrame& mainFrame();
    Vorlane::CVideoMonitorFrame& canvas(int tab = 0);
    unsigned int wallID(int tab = 0);
    /// The Normal cell at a row and column of the wall in the tab.
    Vorlane::CVideoMonitorBase* cell(int row, int column, int tab = 0);
    /// The roam window whose middle lies in the cell; null when there is none.
    Vorlane::CVideoMonitorBase* roamWindowOver(int row, int column, int tab = 0);
    int roamWindowCount(int tab = 0);
    /// Makes the tab current, as a click on it does.
    void showTab(int tab);
    int groupID(const std::string& name);
    int cameraID(const std::string& name);

    /// Lets the notify loop and the event loop deliver what has been posted to them.
    static void settle();

    // The mouse, as in the window system: to the deepest widget under the point, which passes on what it ignores.
    void press(QWidget* widget, QPoint point);
    void moveTo(QWidget* widget, QPoint point);
    void release(QWidget* widget, QPoint point);
    /// A drop whose payload travels as the named property of the mime data.
    static void drop(QWidget* target, const char* property, const QString& payload);

private:
    explicit Program(Walls walls);
    Simulator::SiteDescription describeSite() const;
    void buildWalls();

    const Walls m_walls;
    const QTemporaryDir m_folder;
    const Host::DataFolder m_data{m_folder.path()};
    std::optional<Vorlane::CVorlane> m_plugin;
    std::optional<Host::Session> m_session;
    QPointer<QWidget> m_pGrabber;
};

/*
 * Runs the whole program for the benchmarks, one instance for each kind of wall, and steers it by
 * mouse events, drops and direct calls. stopped closes whatever runs before it hands out a
 * program; running also opens it and waits for the first paint. Creating a Program starts it once
 * to store its walls in the database and closes it again, so later starts find them there. The
 * accessors go through m_session and need an open program, most of them also its page. press,
 * moveTo and release share m_pGrabber and belong together in that order.
 */
#include "bench/Program.h"

#include "bench/PaintCount.h"

#include "Fundal/MessageLoop.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/support/Drop.h"
#include "zelvokorr/IGroupManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

using namespace Vorlane;

namespace {

constexpr int LargeSide = 10;
constexpr int SmallSide = 4;

// Made at first use and kept until the process ends; endAll is the way to close the programs
// earlier, at a chosen moment.
std::map<Walls, std::unique_ptr<Program>>& programs()
{
    static std::map<Walls, std::unique_ptr<Program>> all;
    return all;
}

QWidget* receiverAt(QWidget* widget, QPoint point)
{
    // childAt finds the deepest visible child, or null where the widget itself lies bare.
    QWidget* child = widget->childAt(point);
    return child ? child : widget;
}

void sendMouse(QWidget* receiver, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Set before the event is sent, so that a handler which asks for the cursor's position finds
    // the place the event names.
    QCursor::setPos(global);
    QMouseEvent event(type, receiver->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    // Delivered at once: the handlers have run when this returns, which is why the event can live
    // on the stack.
    QApplication::sendEvent(receiver, &event);
}

}  // namespace

Program& Program::running(Walls walls)
{
    // The index operator adds an empty pointer for walls not used before, hence the test of the
    // pointer first.
    if (const auto& program = programs()[walls]; program && program->isRunning())
        return *program;
    Program& program = stopped(walls);
    program.open();
    program.initUntilFirstWallPainted();
    return program;
}

Program& Program::stopped(Walls walls)
{
    // Closes the requested program too if it runs, so the caller can time a fresh start.
    for (auto& [other, program] : programs()) {
        if (program && program->isRunning())
            program->close();
    }
    std::unique_ptr<Program>& program = programs()[walls];
    // Only after the loop above, since the constructor starts a program itself. If it throws, the
    // entry stays empty and the next call tries again.
    if (!program)
        program.reset(new Program(walls));
    return *program;
}

void Program::endAll()
{
    programs().clear();
}

Program::Program(Walls walls)
    : m_walls(walls)
{
    buildWalls();
}

Program::~Program()
{
    // Closes while the data folder still exists, and clears away widgets that wait for deletion.
    close();
}

Simulator::SiteDescription Program::describeSite() const
{
    Simulator::SiteDescription site =
        Simulator::SiteDescription::fromFile(QStringLiteral(SOURCE_DIR "/resources/sites/largest.json"));
    if (m_walls == Walls::OneSmall) {
        // The first wall decoder keeps the roam windows over the cells of the small wall.
        auto& windows = site.devices.front().windows;
        // A window stays only if both its row and its column are under 4: (3, 3) stays, (3, 4)
        // goes. One window on each of 10 x 10 cells would leave 16.
        std::erase_if(windows, [](const Simulator::WindowDescription& window) {
            return window.cell.row >= SmallSide || window.cell.column >= SmallSide;
        });
    }
    return site;
}

void Program::open()
{
    if (isRunning())
        return;
    // The plug-in comes first, because the session is constructed with a reference to it; close
    // takes them down in the opposite order.
    m_plugin.emplace();
    m_session.emplace(*m_plugin, describeSite());
}

void Program::initUntilFirstWallPainted()
{
    if (!m_session->init())
        throw std::runtime_error("the plug-in did not start: " + m_data.lastFatalMessage().toStdString());
    QWidget* page = m_session->page().GetWidget();
    page->resize(PageSize);
    page->show();
    // The canvas is reached through the page, so it can be watched only after init. The wait is
    // for the wall's own paint, not just for the page around it.
    const PaintCount paints(&canvas());
    while (paints.count() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void Program::close()
{
    m_pGrabber = nullptr;
    m_session.reset();
    m_plugin.reset();
    // The widgets that went with the page are deleted later; that is not the next start's work.
    for (auto left = QApplication::allWidgets().size(); left > 0;) {
        QCoreApplication::processEvents();
        // processEvents does not reliably carry out deleteLater requests outside the loop in which
        // they were made, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto remaining = QApplication::allWidgets().size();
        // Ends when a pass removes nothing, as some widgets may rightly stay: with counts of 900,
        // 300 and 300 it stops in the second pass.
        if (remaining == left)
            break;
        left = remaining;
    }
}

/// Each wall has the origin that adding it in the page gives, and its cells are bound as a drop of the outputs binds
/// them: the output of the same row and column in the wall decoder's own grid of ten by ten.
void Program::buildWalls()
{
    open();
    if (!m_session->init())
        throw std::runtime_error("the plug-in did not start: " + m_data.lastFatalMessage().toStdString());
    const int wallCount = m_walls == Walls::FourLarge ? CTVWallMgr::MaxWalls : 1;
    const int side = m_walls == Walls::FourLarge ? LargeSide : SmallSide;
    // Counts on across the walls, so that IDs stay unique: the first wall of 10 x 10 takes 1 to
    // 100, the second starts at 101.
    std::int32_t nextCellID = 1;
    for (int wallNo = 0; wallNo < wallCount; ++wallNo) {
        // Asked anew for each wall, after the one before has been created and taken its place.
        const QPoint origin = CTVWallMgr::Instance()->GetFreeWallOrigin().value();
        const auto wall = CTVWallMgr::Instance()->CreateWall({.name = "Wall " + std::to_string(wallNo + 1),
                                                              .row = side,
                                                              .column = side,
                                                              .wallWidth = PageSize.width(),
                                                              .wallHeight = PageSize.height(),
                                                              .wallStartDevX = origin.x(),
                                                              .wallStartDevY = origin.y(),
                                                              .modeWidthToHeight = AspectMode::SixteenToNine});
        if (!wall)
            throw std::runtime_error("cannot create a wall");
        const zelvokorr::DeviceInfoStruct decoder =
            m_session->client().device("Wall Decoder " + std::to_string(wallNo + 1));
        const DevCategoryAndID key{decoder.category, decoder.guid};
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // Counted by the decoder's ten columns even on the small wall: row 1, column 0 is
                // output 11, not 5.
                const auto output =
                    CDisplayDevDataMgr::Instance()->GetDecOutputChannel(key, row * LargeSide + column + 1);
                if (!output)
                    throw std::runtime_error("a wall decoder lacks an output");
                MonitorStateStruct state;
                state.Init(VideoMonitorType::Normal);
                state.wallID = wall->GetID();
                state.normal.row = row;
                state.normal.column = column;
                state.device = key;
                state.areaType = GetDevCategoryByDevType(output->GetDevType());
                state.normal.outputGUID = output->GetOutputGUID();
                state.SetName(output->GetMonitorName());
                CVideoMonitorDataMgr::Instance()
                    ->CreateMonitorData(VideoMonitorID{nextCellID++})
                    ->SetMonitorState(state);
            }
        }
        // Saves the wall's cells together once all are set; until then they are only in the data
        // manager.
        if (!CVideoMonitorDataMgr::Instance()->SaveWallMonitors(wall->GetID()))
            throw std::runtime_error("cannot save the cells of a wall");
    }
    // Leaves the program stopped with its walls stored, as the callers of the constructor expect.
    close();
}

CVideoWallMainFrame& Program::mainFrame()
{
    return *static_cast<CVideoWallMainFrame*>(m_session->page().GetWidget());
}

// The first frame of the tab's scene; the cells and roam windows are searched among its direct
// children.
CVideoMonitorFrame& Program::canvas(int tab)
{
    return *mainFrame().GetWallTab().GetScenes().at(static_cast<std::size_t>(tab))->GetFrame(0);
}

unsigned int Program::wallID(int tab)
{
    return mainFrame().GetWallTab().GetScenes().at(static_cast<std::size_t>(tab))->GetWallID();
}

namespace {

CVideoMonitorBase* widgetOf(const VideoMonitorID& id, const QWidget& canvas)
{
    for (auto* monitor : canvas.findChildren<CVideoMonitorBase*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (monitor->GetVideoMonitorID() == id)
            return monitor;
    }
    return nullptr;
}

}  // namespace

CVideoMonitorBase* Program::cell(int row, int column, int tab)
{
    // The data manager turns the cell into an ID, then the widget with that ID is searched. The
    // result is null if either step finds nothing.
    const auto id =
        CVideoMonitorDataMgr::Instance()->FindNormalMonitorByCell(static_cast<int>(wallID(tab)), row, column);
    return id ? widgetOf(*id, canvas(tab)) : nullptr;
}

CVideoMonitorBase* Program::roamWindowOver(int row, int column, int tab)
{
    const QWidget* under = cell(row, column, tab);
    if (!under)
        return nullptr;
    for (const VideoMonitorID& id :
         CVideoMonitorDataMgr::Instance()->GetRoamMonitorsOfWall(static_cast<int>(wallID(tab)))) {
        CVideoMonitorBase* window = widgetOf(id, canvas(tab));
        // Both geometries are in the canvas's coordinates, so they compare directly. The middle
        // decides: a window that covers several cells belongs to just one of them. Hidden windows
        // are passed over.
        if (window && window->isVisible() && under->geometry().contains(window->geometry().center()))
            return window;
    }
    return nullptr;
}

// Counts the data manager's entries, not widgets, so hidden windows count as well.
int Program::roamWindowCount(int tab)
{
    return static_cast<int>(
        CVideoMonitorDataMgr::Instance()->GetRoamMonitorsOfWall(static_cast<int>(wallID(tab))).size());
}

void Program::showTab(int tab)
{
    mainFrame().GetWallTab().OnTabCurrentVideoWallChanged(tab);
    settle();
}

int Program::groupID(const std::string& name)
{
    for (const auto& group : Quintar::CPublicClientController::Instance()->GetGroupManager()->GetGroupList()) {
        if (group.name == name)
            return group.id;
    }
    throw std::runtime_error("no camera group " + name);
}

int Program::cameraID(const std::string& name)
{
    return site().description().findCamera(name)->id;
}

void Program::settle()
{
    // First the notify loop, whose callbacks may post Qt events; then those events; last the
    // deletions that both may have asked for. This is one pass, not a wait until all is quiet.
    Fundal::CMessageLoopForNotify::Instance()->Flush();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Program::press(QWidget* widget, QPoint point)
{
    // Remembered so that later moves and the release reach the same widget even when the pointer
    // has left it, as with a real mouse grab. If that widget is deleted, the QPointer turns null
    // and the widget under the point gets the event.
    m_pGrabber = receiverAt(widget, point);
    sendMouse(m_pGrabber, QEvent::MouseButtonPress, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton);
}

void Program::moveTo(QWidget* widget, QPoint point)
{
    QWidget* receiver = m_pGrabber ? m_pGrabber.data() : receiverAt(widget, point);
    // A move names no button of its own, only the one held down. It does not settle, so the caller
    // decides when posted work runs.
    sendMouse(receiver, QEvent::MouseMove, widget->mapToGlobal(point), Qt::NoButton, Qt::LeftButton);
}

void Program::release(QWidget* widget, QPoint point)
{
    QWidget* receiver = m_pGrabber ? m_pGrabber.data() : receiverAt(widget, point);
    // Cleared before the event goes out, so that a handler already finds the grab ended.
    m_pGrabber = nullptr;
    sendMouse(receiver, QEvent::MouseButtonRelease, widget->mapToGlobal(point), Qt::LeftButton, Qt::NoButton);
    settle();
}

void Program::drop(QWidget* target, const char* property, const QString& payload)
{
    // Lives on the stack, so it is valid only during sendDrop; settle then runs what the drop has
    // posted.
    QMimeData data;
    data.setProperty(property, payload);
    sendDrop(target, target->rect().center(), data);
    settle();
}

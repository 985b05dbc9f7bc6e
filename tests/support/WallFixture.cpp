/*
 * Drives the shown wall page as an operator would and reads back what came of it. Lookups go from
 * a tab to its scene and first frame, or from a wall's cell to a monitor id and then to the widget
 * with that id. The mouse helpers share the widget that took the last press, which gets the moves
 * and the release that follow. The dialog helpers only start a timer, so they are called before
 * the action that opens the dialog.
 */
#include "tests/support/WallFixture.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/WarningDlg.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/TableRows.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/Dialogs/AddVideoWallDialog.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "tests/support/Drop.h"
#include "tests/support/ModalDialog.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

using namespace Vorlane;

void WallTest::SetUp()
{
    VorlaneTest::SetUp();
    // A fatal failure in the base returns from that function only, so it is asked for here before
    // the page is touched.
    if (HasFatalFailure())
        return;
    showPage();
    // What starting and showing the page told or logged is dropped, so that a test finds only what
    // it caused itself.
    clearMessages();
    clearLog();
}

void WallTest::TearDown()
{
    // The answerer has no parent that would delete it, and its timer's handler uses this fixture,
    // so it goes before the rest is torn down.
    delete m_pAnswerer;
    m_pAnswerer = nullptr;
    VorlaneTest::TearDown();
}

void WallTest::showPage()
{
    QWidget* widget = page().GetWidget();
    widget->resize(PageSize);
    widget->show();
    ASSERT_TRUE(waitUntil([widget] { return widget->isVisible(); }));
    settle();
}

void WallTest::resizePage(QSize size)
{
    const QSize before = canvas().size();
    mainFrame().resize(size);
    // Both conditions count: the old canvas size may still equal the stored one, which would end
    // the wait before the resize had any effect. A size that leaves the canvas as it was makes the
    // wait fail.
    ASSERT_TRUE(waitUntil([&] {
        const auto wall = CTVWallMgr::Instance()->GetWallInfo(static_cast<int>(wallID()));
        return canvas().size() != before && canvas().size() == QSize(wall->wallWidth, wall->wallHeight);
    }));
}

void WallTest::showScreenControllerWall(const std::string& name, int rows, int columns)
{
    TVWallInfo wall;
    wall.name = name;
    wall.row = rows;
    wall.column = columns;
    wall.deviceID = ScreenControllerWallDeviceID;
    ASSERT_TRUE(CTVWallMgr::Instance()->CreateWall(wall));
    restart();
    showPage();
}

CVideoWallMainFrame& WallTest::mainFrame()
{
    return *static_cast<CVideoWallMainFrame*>(page().GetWidget());
}

CVideoWallScene& WallTest::scene(int tab)
{
    return *mainFrame().GetWallTab().GetScenes().at(static_cast<std::size_t>(tab));
}

CVideoMonitorFrame& WallTest::canvas(int tab)
{
    return *scene(tab).GetFrame(0);
}

unsigned int WallTest::wallID(int tab)
{
    return scene(tab).GetWallID();
}

// Looks through all widgets of the application, hidden ones included. A widget whose deletion is
// only posted is still found until the event loop has run.
CVideoMonitorBase* WallTest::widget(const VideoMonitorID& id)
{
    for (QWidget* candidate : QApplication::allWidgets()) {
        auto* monitor = qobject_cast<CVideoMonitorBase*>(candidate);
        if (monitor && monitor->GetVideoMonitorID() == id)
            return monitor;
    }
    return nullptr;
}

CVideoMonitorBase* WallTest::cell(int row, int column, int tab)
{
    const auto id =
        CVideoMonitorDataMgr::Instance()->FindNormalMonitorByCell(static_cast<int>(wallID(tab)), row, column);
    return id ? widget(*id) : nullptr;
}

std::vector<VideoMonitorID> WallTest::monitorIDs(VideoMonitorType::Type kind, int tab)
{
    std::vector<VideoMonitorID> found;
    for (const VideoMonitorID& id :
         CVideoMonitorDataMgr::Instance()->GetMonitorsOfWall(static_cast<int>(wallID(tab)))) {
        if (id.type == kind)
            found.push_back(id);
    }
    return found;
}

// Ids without a widget are left out, so the list can be shorter than that of monitorIDs() and an
// index in one need not fit the other.
std::vector<CVideoMonitorBase*> WallTest::monitors(VideoMonitorType::Type kind, int tab)
{
    std::vector<CVideoMonitorBase*> found;
    for (const VideoMonitorID& id : monitorIDs(kind, tab)) {
        if (CVideoMonitorBase* monitor = widget(id))
            found.push_back(monitor);
    }
    return found;
}

std::optional<MonitorStateStruct> WallTest::stateOf(const VideoMonitorID& id)
{
    return CVideoMonitorDataMgr::Instance()->GetMonitorState(id);
}

std::optional<MonitorStateStruct> WallTest::stateOf(const CVideoMonitorBase* monitor)
{
    return monitor ? stateOf(monitor->GetVideoMonitorID()) : std::nullopt;
}

VideoMonitorID WallTest::bindCell(int row, int column, const std::string& device, int outputNo, int tab)
{
    const DevCategoryAndID key = keyOf(device);
    const auto output = CDisplayDevDataMgr::Instance()->GetDecOutputChannel(key, outputNo);
    EXPECT_TRUE(output) << device << " has no output " << outputNo;
    const auto id =
        CVideoMonitorDataMgr::Instance()->FindNormalMonitorByCell(static_cast<int>(wallID(tab)), row, column);
    EXPECT_TRUE(id) << "no cell " << row << "," << column;
    const auto data = id ? CVideoMonitorDataMgr::Instance()->GetMonitorData(*id) : nullptr;
    // The checks above do not end the function, so a failed one leaves here with the cell unbound,
    // and with a default id if there is no such cell. Past this line the id is set, since data is
    // looked up only with one.
    if (!output || !data)
        return id.value_or(VideoMonitorID());
    MonitorStateStruct state = data->GetMonitorState();
    state.device = key;
    state.areaType = GetDevCategoryByDevType(output->GetDevType());
    state.normal.outputGUID = output->GetOutputGUID();
    state.SetName(output->GetMonitorName());
    // The state was changed in a copy, so nothing reaches the monitor's data before this call.
    data->SetMonitorState(state);
    // As the binding does, the decoder gives the output its decoding channel.
    if (IsDisplayDivideSupported(output->GetDevType(), key.category)) {
        EXPECT_TRUE(CVideoWallCenter::Instance()->DivideMonitor(*id, DivideModeType::One));
    }
    settle();
    return *id;
}

CVideoMonitorBase* WallTest::openRoamWindow(int row, int column, QRect rect, int tab)
{
    const CVideoMonitorBase* target = cell(row, column, tab);
    EXPECT_TRUE(target);
    // ASSERT_TRUE cannot be used in a function that returns a value, so each check here is
    // followed by its own return of null.
    if (!target)
        return nullptr;
    const OpenedWindow opened =
        CVideoWallCenter::Instance()->OpenWindow(target->GetVideoMonitorID(), &canvas(tab), {}, rect);
    EXPECT_TRUE(opened.monitor) << "error " << static_cast<int>(opened.error);
    if (!opened.monitor)
        return nullptr;
    const auto state = stateOf(opened.monitor.get());
    const auto window = canvas(tab).LoadRoamWindows(*state, opened.monitor->GetVideoMonitorID());
    settle();
    return window.get();
}

QPoint WallTest::onCanvas(const QWidget* monitor, QPoint point)
{
    // This holds for a direct child of the canvas only. For a monitor at (200, 100), its point
    // (10, 5) becomes (210, 105).
    return monitor->mapToParent(point);
}

namespace {

/// As the window system does it: to the deepest widget under the point, which passes what it ignores to its parents.
QWidget* receiverAt(QWidget* widget, QPoint point)
{
    QWidget* child = widget->childAt(point);
    return child ? child : widget;
}

void sendMouse(QWidget* receiver, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
    // The cursor moves first, so that a handler that asks for the cursor's position instead of the
    // event's finds the same point.
    QCursor::setPos(global);
    // The receiver may be a child of the widget that the caller named, so its local point is
    // worked out anew from the global one.
    QMouseEvent event(type, receiver->mapFromGlobal(global), global, button, buttons, modifiers);
    QApplication::sendEvent(receiver, &event);
}

}  // namespace

void WallTest::press(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // Kept before the event is sent, because a handler may run a nested event loop or destroy the
    // receiver. In the latter case the pointer becomes null.
    m_pGrabber = receiverAt(widget, point);
    // The pressed button already belongs to the buttons held at a press, while at a release none
    // is held any more.
    sendMouse(m_pGrabber, QEvent::MouseButtonPress, widget->mapToGlobal(point), button, button, modifiers);
}

void WallTest::moveTo(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Between a press and its release the widget that took the press gets the moves.
    QWidget* receiver = m_pGrabber ? m_pGrabber.data() : receiverAt(widget, point);
    sendMouse(receiver, QEvent::MouseMove, widget->mapToGlobal(point), Qt::NoButton, buttons, modifiers);
}

void WallTest::release(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QWidget* receiver = m_pGrabber ? m_pGrabber.data() : receiverAt(widget, point);
    // Forgotten before the event is sent, so that mouse events sent while the release is handled
    // look for their receiver afresh.
    m_pGrabber = nullptr;
    sendMouse(receiver, QEvent::MouseButtonRelease, widget->mapToGlobal(point), button, Qt::NoButton, modifiers);
    settle();
}

void WallTest::click(QWidget* widget, QPoint point)
{
    // A press may run a menu whose choice closes the widget.
    const QPointer<QWidget> alive(widget);
    press(widget, point);
    if (alive)
        release(widget, point);
}

void WallTest::doubleClick(QWidget* widget, QPoint point)
{
    // The first click may close the widget, as it does a tab's close button.
    const QPointer<QWidget> alive(widget);
    click(widget, point);
    if (!alive)
        return;
    QWidget* receiver = receiverAt(widget, point);
    // Qt sends a double click in place of the second press. As this does not go through press(),
    // no grabber is set, and the release below goes to whatever then lies under the point.
    sendMouse(receiver, QEvent::MouseButtonDblClick, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
              Qt::NoModifier);
    if (alive)
        release(widget, point);
}

void WallTest::dragBy(QWidget* widget, QPoint from, QPoint offset, Qt::KeyboardModifiers modifiers)
{
    // The points stay where they were on the screen at the press, although the widget moves under them.
    const QPoint globalFrom = widget->mapToGlobal(from);
    // The widget must have a parent, whose coordinates stay put while the widget moves. The parent
    // only serves to give the points: the moves still go to the widget that took the press.
    QWidget* parent = widget->parentWidget();
    const QPoint start = parent->mapFromGlobal(globalFrom);
    press(widget, from, modifiers);
    constexpr int Steps = 4;
    // An offset of (40, 20) gives moves to (10, 5), (20, 10), (30, 15) and (40, 20) from the
    // start. Multiplying before dividing makes the last one land exactly on the offset.
    for (int step = 1; step <= Steps; ++step)
        moveTo(parent, start + offset * step / Steps, modifiers);
    release(parent, start + offset, modifiers);
}

void WallTest::bandOver(QPoint from, QPoint to, int tab)
{
    CVideoMonitorFrame* frame = &canvas(tab);
    press(frame, from);
    moveTo(frame, (from + to) / 2);
    moveTo(frame, to);
    release(frame, to);
}

void WallTest::bandOverCells(QPoint firstCell, QPoint lastCell, int tab)
{
    // A cell is given as a point whose x is the row and whose y is the column, so QPoint(1, 2)
    // means row 1, column 2.
    const QWidget* first = cell(firstCell.x(), firstCell.y(), tab);
    const QWidget* last = cell(lastCell.x(), lastCell.y(), tab);
    ASSERT_TRUE(first && last);
    // The band starts and ends a quarter of the first cell's size inside the corners. For a single
    // cell of 240 x 160 at the canvas's origin it runs from (60, 40) to (179, 119).
    const QSize quarter = first->size() / 4;
    bandOver(first->geometry().topLeft() + QPoint(quarter.width(), quarter.height()),
             last->geometry().bottomRight() - QPoint(quarter.width(), quarter.height()), tab);
}

void WallTest::drop(QWidget* target, const char* property, const QVariant& payload, std::optional<QPoint> at)
{
    QMimeData data;
    data.setProperty(property, payload);
    sendDrop(target, at.value_or(target->rect().center()), data);
    settle();
}

// Device "D1" of category 2 with outputs "A" and "B" gives "D1,A,2###D1,B,2". No outputs give an
// empty string, whereas one empty output gives a record with an empty middle field.
QString WallTest::outputsPayload(const DevCategoryAndID& device, const std::vector<std::string>& outputs)
{
    QStringList records;
    for (const std::string& output : outputs)
        records << QString("%1,%2,%3")
                       .arg(QString::fromStdString(device.id), QString::fromStdString(output))
                       .arg(static_cast<int>(device.category));
    return records.join("###");
}

// Each record starts with 0, so cameras 3 and 5 give "0,3###0,5".
QString WallTest::camerasPayload(const std::vector<int>& cameras)
{
    QStringList records;
    for (const int camera : cameras)
        records << QString("%1,%2").arg(QString::number(0u), QString::number(static_cast<unsigned>(camera)));
    return records.join("###");
}

void WallTest::answerWallDialog(const QString& name, int rows, int columns)
{
    // The values are captured by copy, because the handler runs after this function has returned.
    // If the dialog refuses them and stays open, WhenModal cancels it.
    WhenModal<CAddVideoWallDialog>(mainFrame(), [=](CAddVideoWallDialog& dialog) {
        // The fields are found by their object names, which must stay the same in the dialog.
        dialog.findChild<QLineEdit*>("m_pLineEditName")->setText(name);
        dialog.findChild<QLineEdit*>("m_pEditRow")->setText(QString::number(rows));
        dialog.findChild<QLineEdit*>("m_pEditColumn")->setText(QString::number(columns));
        dialog.GetConfirmBtn()->click();
    });
}

void WallTest::answerNextQuestion(bool bYes)
{
    // Only one answer is pending at a time: a new call replaces an earlier one, whether it was
    // used or not.
    delete m_pAnswerer;
    auto* timer = new QTimer;
    m_pAnswerer = timer;
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, bYes] {
        auto* dialog = qobject_cast<Vistrel::CWarningDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The text is read before the answer closes the dialog.
        m_lastQuestion = dialog->GetText();
        // Stopped before the answer is given, so that a question which follows from it is not
        // answered as well. The timer object stays until the next call or TearDown().
        timer->stop();
        if (bYes)
            dialog->accept();
        else
            dialog->reject();
    });
    // The modal dialog's own event loop delivers these ticks while the code that opened it is
    // still waiting.
    timer->start(5);
}

QString WallTest::lastMessage()
{
    return Quintar::CInformationMgr::Instance()->GetLastMessage();
}

QStringList WallTest::messages()
{
    return Quintar::CInformationMgr::Instance()->GetMessages();
}

void WallTest::clearMessages()
{
    Quintar::CInformationMgr::Instance()->ClearMessages();
}

bool WallTest::claimsSuccess(const QString& message)
{
    // Part of a word is enough, in upper or lower case: "succe" matches both "success" and
    // "succeeded".
    return message.contains("succe", Qt::CaseInsensitive) || message.contains("complete", Qt::CaseInsensitive);
}

// The records are returned by value, so a list taken earlier keeps its entries after clearLog().
std::vector<zelvokorr::OperationLogStruct> WallTest::logRecords()
{
    return Quintar::CPublicClientController::Instance()->GetOperationLog().GetRecords();
}

std::vector<zelvokorr::LogType> WallTest::logTypes()
{
    return Quintar::CPublicClientController::Instance()->GetOperationLog().GetTypes();
}

void WallTest::clearLog()
{
    Quintar::CPublicClientController::Instance()->GetOperationLog().ClearRecords();
}

#pragma once

#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "tests/support/Fixture.h"
#include "zelvokorr/OperationLogStruct.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace Vorlane {
class CVideoMonitorBase;
class CVideoMonitorFrame;
class CVideoWallMainFrame;
class CVideoWallScene;
}  // namespace Vorlane

/// The program with its page shown, and an operator's hands on the canvases of its walls.
class WallTest : public VorlaneTest {
protected:
    /// The page's size when shown. Tests that need other cell sizes resize the scene.
    static constexpr QSize PageSize{1000, 700};

    void SetUp() override;
    void TearDown() override;

    /// Shows the page again after restart().
    void showPage();
    /// Gives the page a size at which the first wall's canvas changes, and waits until it has and the wall stores it.
    void resizePage(QSize size);
    /// Stores a screen controller's wall of that size, and starts again with the page shown: the wall is then the
    /// page's second tab.
    void showScreenControllerWall(const std::string& name, int rows, int columns);

    Vorlane::CVideoWallMainFrame& mainFrame();
    /// The page of the wall in that tab.
    Vorlane::CVideoWallScene& scene(int tab = 0);
    Vorlane::CVideoMonitorFrame& canvas(int tab = 0);
    unsigned int wallID(int tab = 0);

    /// The widget of a monitor; null when it has none.
    static Vorlane::CVideoMonitorBase* widget(const Vorlane::VideoMonitorID& id);
    /// The Normal cell at a row and column of the wall; null when there is none.
    Vorlane::CVideoMonitorBase* cell(int row, int column, int tab = 0);
    /// The wall's monitors of one kind, in the order of their ids.
    std::vector<Vorlane::CVideoMonitorBase*> monitors(Vorlane::VideoMonitorType::Type kind, int tab = 0);
    std::vector<Vorlane::VideoMonitorID> monitorIDs(Vorlane::VideoMonitorType::Type kind, int tab = 0);
    static std::optional<Vorlane::MonitorStateStruct> stateOf(const Vorlane::VideoMonitorID& id);
    static std::optional<Vorlane::MonitorStateStruct> stateOf(const Vorlane::CVideoMonitorBase* monitor);

    /// Binds a cell to the device's output of that number, as a wall loaded with a stored binding has it.
    Vorlane::VideoMonitorID bindCell(int row, int column, const std::string& device, int outputNo = 1, int tab = 0);
    /// A roam window that the centre opens over the cell (over the rectangle when it is not empty), taken onto the
    /// canvas as a refresh of the wall takes it. Null when it could not be opened.
    Vorlane::CVideoMonitorBase* openRoamWindow(int row, int column, QRect rect = {}, int tab = 0);

    /// A monitor's point in the coordinates of the canvas that holds it.
    static QPoint onCanvas(const QWidget* monitor, QPoint point);

    // The mouse. Points are in the widget's coordinates. Events go to the deepest widget under the point, and pass the
    // canvas's filters and climb to the parents as real ones do; the cursor follows them.
    void press(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                Qt::MouseButtons buttons = Qt::LeftButton);
    void release(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton);
    /// A release lets what it caused be posted and delivered.
    void click(QWidget* widget, QPoint point);
    void doubleClick(QWidget* widget, QPoint point);
    /// Press, a few moves and release, from a point of the widget by an offset.
    void dragBy(QWidget* widget, QPoint from, QPoint offset, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Drags the rubber band across the canvas, in its coordinates.
    void bandOver(QPoint from, QPoint to, int tab = 0);
    /// Drags the rubber band from inside the top left of one cell to inside the bottom right of another.
    void bandOverCells(QPoint firstCell, QPoint lastCell, int tab = 0);

    // Drops. The payload travels as the named dynamic property of the drag's mime data.
    static void drop(QWidget* target, const char* property, const QVariant& payload, std::optional<QPoint> at = {});
    /// "DecoderOutput" records of a device: its GUID, an output's GUID (empty for the whole device), its category.
    static QString outputsPayload(const Vorlane::DevCategoryAndID& device, const std::vector<std::string>& outputs);
    /// "GroupStream" records of single cameras.
    static QString camerasPayload(const std::vector<int>& cameras);

    // Dialogs and what the operator is told.

    /// The next dialog that adds or modifies a wall is filled in and confirmed.
    void answerWallDialog(const QString& name, int rows, int columns);

    /// The next question of the warning dialog gets this answer; its text is kept.
    void answerNextQuestion(bool bYes);
    /// The text of the last question answered.
    QString lastQuestion() const { return m_lastQuestion; }
    static QString lastMessage();
    static QStringList messages();
    static void clearMessages();
    /// Whether a message tells the operator that something worked.
    static bool claimsSuccess(const QString& message);

    // The operation log.
    static std::vector<zelvokorr::OperationLogStruct> logRecords();
    static std::vector<zelvokorr::LogType> logTypes();
    static void clearLog();

private:
    QPointer<QWidget> m_pGrabber;  ///< took the last press
    QString m_lastQuestion;
    QObject* m_pAnswerer = nullptr;
};

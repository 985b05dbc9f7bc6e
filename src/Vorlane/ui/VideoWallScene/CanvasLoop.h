#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>

/// The canvas runs event loops of its own: a dialog's, or the one it lets run while many windows change. Anything may
/// happen inside one: a device goes, the host logs out, and a removed screen controller takes its wall's page and the
/// canvas on it along. Whoever runs such a loop for the canvas, and goes on afterwards, runs it through here. The
/// progress dialog of a pool task needs none of it: the page holds device news back until the task has returned.
namespace Vorlane::CanvasLoop {

/// Runs the loop. False when the canvas went inside it: the caller then returns at once, and touches nothing of the
/// canvas nor of what the canvas owned, its collaborators included.
template <class Loop>
[[nodiscard]] bool Run(QWidget& canvas, Loop&& loop)
{
    const QPointer<QWidget> alive(&canvas);
    std::forward<Loop>(loop)();
    return !alive.isNull();
}

/// Lets the canvas repaint and what is pending arrive, without the operator's input. False as for Run.
[[nodiscard]] bool LetEventsRun(QWidget& canvas);

}  // namespace Vorlane::CanvasLoop

namespace Vorlane {

/// A dialog that the canvas runs modally, with the canvas as its parent. It lives on the heap, since the canvas deletes
/// its children when it goes, and one on the stack would be freed twice.
template <class Dialog>
class CCanvasDialog {
public:
    /// The arguments are the dialog's own, but for its parent, which comes last.
    template <class... Args>
    explicit CCanvasDialog(QWidget& canvas, Args&&... args)
        : m_canvas(canvas)
        , m_pDialog(new Dialog(std::forward<Args>(args)..., &canvas))
    {
    }
    ~CCanvasDialog() { delete m_pDialog.data(); }
    CCanvasDialog(const CCanvasDialog&) = delete;
    CCanvasDialog& operator=(const CCanvasDialog&) = delete;

    Dialog* operator->() const { return m_pDialog.data(); }

    /// Runs it. False when it went meanwhile, with the canvas: what the operator chose in it is dropped then.
    bool Exec()
    {
        return CanvasLoop::Run(m_canvas, [this] { m_pDialog->exec(); }) && m_pDialog;
    }

private:
    QWidget& m_canvas;  ///< read only before a loop, while it is sure to be there
    const QPointer<Dialog> m_pDialog;
};

}  // namespace Vorlane

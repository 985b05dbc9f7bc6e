#pragma once

#include "Vistrel/Singleton.h"

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QWidget;

namespace Vistrel {

/// Runs a task in the global thread pool behind the modal progress dialog, and returns when the task has.
/// The GUI thread goes on handling events meanwhile. The last error is the pool thread's: a task hands it back itself.
class CWaitWatcher : public CUiSingleton<CWaitWatcher> {
public:
    /// A window's task: it reads and writes only the window's members, which the window reads once the call returns.
    template <class Owner>
    void RunTask(Owner* owner, void (Owner::*task)(), QWidget* parent, const QString& text)
    {
        RunTask([owner, task] { (owner->*task)(); }, parent, text);
    }

    /// The cancel slot runs on the GUI thread, once per click; the task has to notice through the owner's members.
    template <class Owner>
    void RunTaskWithCancel(Owner* owner, void (Owner::*task)(), void (Owner::*cancelSlot)(), QWidget* parent,
                           const QString& text)
    {
        RunTaskWithCancel([owner, task] { (owner->*task)(); }, [owner, cancelSlot] { (owner->*cancelSlot)(); }, parent,
                          text);
    }

    /// Gives the task's result.
    template <class Task>
    auto RunTask(Task task, QWidget* parent, const QString& text)
    {
        return RunTaskWithCancel(std::move(task), {}, parent, text);
    }

    /// Each click on the cancel button calls onCancel on the GUI thread. The task has to notice, and return.
    template <class Task>
    auto RunTaskWithCancel(Task task, const std::function<void()>& onCancel, QWidget* parent, const QString& text)
    {
        using Result = std::invoke_result_t<Task&>;
        if constexpr (std::is_void_v<Result>) {
            Run(std::ref(task), onCancel, parent, text);
        } else {
            std::optional<Result> result;
            Run([&] { result.emplace(task()); }, onCancel, parent, text);
            return Result(std::move(*result));
        }
    }

    /// Whether a task is running. The events that the dialog's loop delivers meanwhile must not touch its data.
    bool IsRunning() const { return m_running > 0; }
    /// Runs the work at once, or on the GUI thread when the last running task has returned.
    void RunWhenIdle(std::function<void()> work);

    /// While it lives, deferred work waits as it does while a task runs, and it runs when the last one goes: for a
    /// caller that goes on with what its task left once the task has returned.
    class CBusyScope {
    public:
        explicit CBusyScope(CWaitWatcher& watcher);
        ~CBusyScope();
        CBusyScope(const CBusyScope&) = delete;
        CBusyScope& operator=(const CBusyScope&) = delete;

    private:
        CWaitWatcher& m_watcher;
    };

private:
    void Run(const std::function<void()>& task, const std::function<void()>& onCancel, QWidget* parent,
             const QString& text);

    int m_running = 0;
    std::vector<std::function<void()>> m_deferred;
};

}  // namespace Vistrel

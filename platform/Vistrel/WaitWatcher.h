#pragma once

#include "Vistrel/Singleton.h"

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

namespace Vistrel {

/// Runs a task in the global thread pool behind the modal progress dialog, and returns when the task has.
/// The GUI thread goes on handling events meanwhile. The last error is the pool thread's: a task hands it back itself.
class CWaitWatcher : public CUiSingleton<CWaitWatcher> {
public:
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

private:
    static void Run(const std::function<void()>& task, const std::function<void()>& onCancel, QWidget* parent,
                    const QString& text);
};

}  // namespace Vistrel

#include "Vistrel/WaitWatcher.h"

#include "Vistrel/ChaseDialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrentRun>

namespace Vistrel {

void CWaitWatcher::Run(const std::function<void()>& task, const std::function<void()>& onCancel, QWidget* parent,
                       const QString& text)
{
    const CBusyScope busy(*this);
    const QPointer dialog =
        new CChaseDialog(parent, ":/ZelvoKorr/Dialog/Images/Public/Control/Dialog/Loading.gif", text,
                         onCancel ? CChaseDialog::Cancel::Offered : CChaseDialog::Cancel::Hidden);
    if (onCancel)
        CChaseDialog::ReConnect(dialog->GetCancelBtn(), dialog.data(), onCancel);

    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, dialog, &CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run(task));
    dialog->exec();

    // The dialog ends early when the program quits or the parent goes, while the task still uses the caller's data.
    // A task that can be cancelled is told to end, since it may be waiting for what this thread no longer delivers.
    if (onCancel && !watcher.isFinished())
        onCancel();
    // A task may also wait for a call that it has queued to this thread, as the making of a wall's cells does, so the
    // calls go on being delivered until it has returned. The operator's input has no dialog left to go to.
    while (!watcher.isFinished())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    delete dialog;
}

CWaitWatcher::CBusyScope::CBusyScope(CWaitWatcher& watcher)
    : m_watcher(watcher)
{
    ++m_watcher.m_running;
}

CWaitWatcher::CBusyScope::~CBusyScope()
{
    if (--m_watcher.m_running > 0)
        return;
    // Work deferred by the last one may start another task, and defer further work.
    auto deferred = std::move(m_watcher.m_deferred);
    m_watcher.m_deferred.clear();
    for (auto& work : deferred)
        work();
}

void CWaitWatcher::RunWhenIdle(std::function<void()> work)
{
    if (IsRunning())
        m_deferred.push_back(std::move(work));
    else
        work();
}

}  // namespace Vistrel

#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

/// Once a dialog of that class runs modally, the operator acts on it, once; what the act leaves open is cancelled,
/// so that no test waits on a dialog that nobody answers. The act may take the dialog away. The watch ends with the
/// owner.
template <class Dialog>
void WhenModal(QObject& owner, std::function<void(Dialog&)> act)
{
    auto* timer = new QTimer(&owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        const QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    timer->start(5);
}

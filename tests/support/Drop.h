#pragma once

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

/// Drags the data onto the widget at the point and drops it there, with the events that a drag from another widget
/// brings: enter, move and drop. The cursor stands at the point, for what reads it.
inline void sendDrop(QWidget* target, const QPoint& point, const QMimeData& data)
{
    QCursor::setPos(target->mapToGlobal(point));
    constexpr Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

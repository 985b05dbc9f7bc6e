#pragma once

#include <QString>

class QWidget;

/// The canvas tells the operator of its results at the bottom right of the screen that shows it.
namespace Vorlane::CanvasMessage {

void Show(const QWidget* canvas, const QString& text);
/// The text followed directly by the host's text of the last error.
QString WithLastError(const QString& text);

}  // namespace Vorlane::CanvasMessage

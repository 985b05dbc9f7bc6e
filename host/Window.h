#pragma once

#include <QMainWindow>

namespace zelvokorr {
class IAbstractWidget;
}

namespace Host {

/// The client's window around a module's page.
class Window : public QMainWindow {
public:
    explicit Window(zelvokorr::IAbstractWidget& page);
    /// Gives the page back: it is closed by its Session.
    ~Window() override;

    /// Waits until the page has stopped changing, or for a few seconds at most, and saves a picture of the window.
    bool saveScreenshot(const QString& path);
};

}  // namespace Host

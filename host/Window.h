#pragma once

#include <QMainWindow>

namespace zelvokorr {
class IAbstractWidget;
}

namespace Host {

class Client;

/// The client's window around a module's page, with a small menu of what the rest of the client would send it.
class Window : public QMainWindow {
    Q_OBJECT

public:
    Window(zelvokorr::IAbstractWidget& page, Client& client);
    /// Gives the page back: it is closed by its Session.
    ~Window() override;

    /// Has the module open its first-use guide over the window, and puts the page back in its place afterwards.
    void openGuide();
    /// Opens the guide while the client's settings do not say that the operator has been through it.
    void offerGuide();

    /// Waits until the page has stopped changing, or for a few seconds at most, and saves a picture of the window.
    bool saveScreenshot(const QString& path);

private:
    void addClientMenu();
    /// One entry for each camera the client has now, as cameras come and go with their devices.
    void listAlarmCameras(QMenu* menu);

    zelvokorr::IAbstractWidget& m_page;
    Client& m_client;
};

}  // namespace Host

#pragma once

#include <QFrame>

namespace Vistrel {

/// A container that can leave its place in the parent to fill the screen, and come back.
class CFullScreenWidget : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

    void EnterFullScreen();
    void ExitFullScreen();
    bool IsFullScreen() const { return isFullScreen(); }

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace Vistrel

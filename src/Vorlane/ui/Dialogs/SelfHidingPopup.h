#pragma once

#include <QFrame>

namespace Vorlane {

/// A popup that drops out of the button that is its parent, and hides itself when another window becomes active.
/// One without a parent stays. Whoever hides it, SignalHide() follows once.
class CSelfHidingPopup : public QFrame {
    Q_OBJECT

public:
    explicit CSelfHidingPopup(QWidget* parent);

signals:
    void SignalHide();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    /// Asked when the popup has lost activation.
    virtual bool HidesOnDeactivation() const { return true; }

private:
    bool m_bShown = false;
};

}  // namespace Vorlane

#pragma once

#include "Vorlane/ui/Dialogs/SelfHidingPopup.h"

#include <memory>

namespace Vorlane {

namespace Forms {
struct CCycleConfigWidget;
}

/// The popup in which the operator sets how long each camera stays on a window that cycles through a group.
class CCycleConfigWidget : public CSelfHidingPopup {
    Q_OBJECT

public:
    explicit CCycleConfigWidget(QWidget* parent);
    ~CCycleConfigWidget() override;

    /// In seconds, one of the slider's steps.
    unsigned GetDwellTime() const;
    /// Takes the longest step that does not exceed the seconds, and the shortest for less.
    void SetDwellTime(unsigned seconds);
    /// The labels stay as they are.
    void SetConfigEnabled(bool enabled);

    bool IsMoreWndCycle() const;
    void SetMoreWndCycle(bool more);

protected:
    /// A click on the button that opens the popup is left to the button, which closes it.
    bool HidesOnDeactivation() const override;

private:
    std::unique_ptr<Forms::CCycleConfigWidget> m_pForm;
};

}  // namespace Vorlane

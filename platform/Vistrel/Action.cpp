#include "Vistrel/Action.h"

#include <utility>

namespace Vistrel {

void CAction::SetLinkButton(QToolButton* button)
{
    ClearLinkButton();
    if (!button)
        return;

    if (QAction* previous = button->defaultAction())
        button->removeAction(previous);
    m_pLinkButton = button;
    m_bWasVisible = isVisible();
    button->setPopupMode(QToolButton::DelayedPopup);  // Otherwise an action with a sub-menu splits the button.
    button->setDefaultAction(this);
    button->setVisible(isVisible());
    connect(this, &QAction::changed, this, &CAction::OnChanged, Qt::UniqueConnection);
}

void CAction::ClearLinkButton()
{
    if (IsLinked())
        m_pLinkButton->removeAction(this);
    m_pLinkButton = nullptr;
}

bool CAction::IsLinked() const
{
    return m_pLinkButton && m_pLinkButton->defaultAction() == this;
}

void CAction::OnChanged()
{
    // Only a change of visibility is passed on: a button that its bar hid stays hidden when the icon changes.
    if (std::exchange(m_bWasVisible, isVisible()) != isVisible() && IsLinked())
        m_pLinkButton->setVisible(isVisible());
}

}  // namespace Vistrel

#include "moc_Action.cpp"

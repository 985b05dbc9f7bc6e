/*
 * Builds a popup with a single icon button and turns its click into SignalClickedSaveAsBtn; the
 * saving itself is left to whoever connects to that signal.
 */
#include "Vorlane/ui/Dialogs/SaveLayoutAs.h"

#include <QGridLayout>
#include <QPushButton>

namespace Vorlane {

namespace {

// Given to both the icon and the button, so changing it resizes the two together.
constexpr QSize ButtonSize{32, 33};

}  // namespace

CSaveLayoutAs::CSaveLayoutAs(QWidget* parent)
    : CSelfHidingPopup(parent)
    , m_pButton(new QPushButton(this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    layout->addWidget(m_pButton);

    m_pButton->setObjectName("m_pBtnSaveAs");
    m_pButton->setIcon(QIcon(":/ZelvoKorr/TvwallSence/Images/TvwallSence/SaveAs.png"));
    m_pButton->setIconSize(ButtonSize);
    m_pButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pButton->setFixedSize(ButtonSize);
    m_pButton->setToolTip(tr("Save Scene as"));
    connect(m_pButton, &QPushButton::clicked, this, &CSaveLayoutAs::OnBtnClicked);
}

}  // namespace Vorlane

#include "moc_SaveLayoutAs.cpp"

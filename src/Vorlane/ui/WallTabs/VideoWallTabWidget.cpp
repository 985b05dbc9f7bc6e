#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"

#include "Vistrel/Menu.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QIcon>

namespace Vorlane {

namespace {

constexpr Qt::WindowFlags PlaceholderFlags = Qt::Dialog | Qt::FramelessWindowHint;

const char* const TabStyleSheet =
    "CVideoWallTabBar::tab{ margin-left: 4px; min-width:128px; height:26px; "
    "border-image:url(:/ZelvoKorr/TvwallSence/Images/TvwallSence/Tab.png) 4 4 4 4; }"
    "                  "
    "CVideoWallTabBar::tab:selected{ border-image:url(:/ZelvoKorr/TvwallSence/Images/TvwallSence/TabSel.png) 4 4 4 "
    "4; color:rgb(200,69,69);}";

struct MenuEntry {
    const char* text;
    const char* icon;
    enumVideoWallTabMenu type;
};

constexpr MenuEntry MenuEntries[] = {
    {QT_TRANSLATE_NOOP("CVideoWallTabWidget", "Add VideoWall"), ":/ZelvoKorr/TvwallSence/Images/TvwallSence/add.png",
     enumVideoWallTabMenu::AddWall},
    {QT_TRANSLATE_NOOP("CVideoWallTabWidget", "Modify VideoWall"),
     ":/ZelvoKorr/TvwallSence/Images/TvwallSence/edit.png", enumVideoWallTabMenu::ModifyWall},
    {QT_TRANSLATE_NOOP("CVideoWallTabWidget", "Delete VideoWall"),
     ":/ZelvoKorr/TvwallSence/Images/TvwallSence/delete.png", enumVideoWallTabMenu::DeleteWall},
};

}  // namespace

CVideoWallTabWidget::CVideoWallTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new CVideoWallTabBar(this));
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setStyleSheet(TabStyleSheet);
}

void CVideoWallTabWidget::AddWallTab(const QString& name, unsigned int wallID, bool bKeepCurrent)
{
    auto* placeholder = new QWidget(this, PlaceholderFlags);
    placeholder->hide();
    const int index = addTab(placeholder, QString());
    setTabText(index, name);
    setTabToolTip(index, name);
    tabBar()->setTabData(index, wallID);
    show();
    if (!bKeepCurrent)
        setCurrentIndex(index);
}

void CVideoWallTabWidget::RemoveWallTab(int index)
{
    QWidget* placeholder = widget(index);
    if (!placeholder)
        return;
    placeholder->close();
    if (index == currentIndex()) {
        removeTab(index);
        setCurrentIndex(index > 0 ? index - 1 : 0);
    } else {
        removeTab(index);
    }
    placeholder->deleteLater();
    if (count() == 0)
        hide();
}

int CVideoWallTabWidget::FindWallTab(const QString& name) const
{
    for (int index = 0; index < count(); ++index) {
        if (tabText(index) == name)
            return index;
    }
    return -1;
}

int CVideoWallTabWidget::FindWallTabByID(unsigned int wallID) const
{
    for (int index = 0; index < count(); ++index) {
        if (GetWallID(index) == wallID)
            return index;
    }
    return -1;
}

unsigned int CVideoWallTabWidget::GetWallID(int index) const
{
    if (index < 0 || index >= count())
        return NoWall;
    return tabBar()->tabData(index).toUInt();
}

void CVideoWallTabWidget::SetWallName(int index, const QString& name)
{
    setTabText(index, name);
    setTabToolTip(index, name);
}

void CVideoWallTabWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!tabsClosable())
        return;
    const unsigned int wallID = GetWallID(tabBar()->tabAt(tabBar()->mapFrom(this, event->pos())));
    auto* menu = new Vistrel::CMenu(this);
    for (const MenuEntry& entry : MenuEntries) {
        QAction* action = menu->addAction(QIcon(entry.icon), tr(entry.text));
        action->setData(static_cast<int>(entry.type));
    }
    const QAction* chosen = menu->exec(QCursor::pos());
    const QVariant data = chosen ? chosen->data() : QVariant();
    delete menu;
    // While the menu was open, a screen controller may have taken its wall along and moved the tabs up.
    if (data.isValid())
        emit SignalWallTabBarRightMenuClick(static_cast<enumVideoWallTabMenu>(data.toInt()), FindWallTabByID(wallID));
}

}  // namespace Vorlane

#include "moc_VideoWallTabWidget.cpp"

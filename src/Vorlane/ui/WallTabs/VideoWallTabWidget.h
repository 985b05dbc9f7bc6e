#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace Vorlane {

/// What the tabs' context menu offers.
enum class enumVideoWallTabMenu { AddWall = 0, ModifyWall = 1, DeleteWall = 2 };

class CVideoWallTabBar : public QTabBar {
    Q_OBJECT

public:
    using QTabBar::QTabBar;
};

/// The row of wall tabs. Each tab carries the ID of its wall, which names it even where two walls share a name.
class CVideoWallTabWidget : public QTabWidget {
    Q_OBJECT

public:
    static constexpr unsigned int NoWall = 0;

    explicit CVideoWallTabWidget(QWidget* parent);

    /// The new tab becomes current unless bKeepCurrent.
    void AddWallTab(const QString& name, unsigned int wallID, bool bKeepCurrent);
    /// Removing the current tab makes the one before it current.
    void RemoveWallTab(int index);
    /// The first tab of that text; -1 when none.
    int FindWallTab(const QString& name) const;
    /// The first tab of that wall; -1 when none.
    int FindWallTabByID(unsigned int wallID) const;
    /// NoWall outside the tabs.
    unsigned int GetWallID(int index) const;
    void SetWallName(int index, const QString& name);

signals:
    void SignalWallTabBarRightMenuClick(Vorlane::enumVideoWallTabMenu menuType, int iTabIndex);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace Vorlane

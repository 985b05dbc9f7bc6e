#pragma once

#include "zelvokorr/IClientAppPluginAPI.h"

#include <QFrame>

#include <vector>

class QTabWidget;

namespace Vorlane {

class CVideoWallScene;

/// The module's one page in the host.
class CVideoWallMainFrame : public QFrame, public zelvokorr::IAbstractWidget {
    Q_OBJECT

public:
    explicit CVideoWallMainFrame(QWidget* parent = nullptr);

    QString GetName() const override;
    QString GetTitle() const override;
    QString GetDescription() const override;
    QPixmap GetControlPanelIcon() const override;
    QString GetControlPanelName() const override { return GetTitle(); }
    QPixmap GetNavigateIcon() const override;
    QString GetNavigateName() const override { return GetTitle(); }
    QPixmap GetMenuIcon() const override;

    QWidget* GetWidget() override { return this; }
    void UpdateRights() override;
    bool OnClose() override;

    /// The pages of the walls, in the order of their tabs.
    const std::vector<CVideoWallScene*>& GetScenePages() const { return m_scenePages; }

public slots:
    /// Keeps the selected window's decoding state for the panels.
    void OnUpdateCurMonitorMainFrameState(uint dwUpdateType);

private:
    /// A tab for every wall; a first start makes a "Default Wall" of 4 x 4.
    void LoadWalls();
    void AddWallPage(unsigned int wallID, const QString& name, int rows, int columns, bool bNew);

    QTabWidget* m_pTabWidget;
    std::vector<CVideoWallScene*> m_scenePages;
};

}  // namespace Vorlane

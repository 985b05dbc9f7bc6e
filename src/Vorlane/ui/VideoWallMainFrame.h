#pragma once

#include "zelvokorr/IClientAppPluginAPI.h"

#include <QFrame>

namespace Vorlane {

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
};

}  // namespace Vorlane

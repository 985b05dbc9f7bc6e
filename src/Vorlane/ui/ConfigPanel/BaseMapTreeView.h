#pragma once

#include "Vorlane/ui/Trees/DragSourceTreeView.h"
#include "zelvokorr/Device.h"

#include <string>

class QAction;
class QMenu;

namespace Vorlane {

using StrGUID = std::string;

/// The background pictures of the configuration panel, under their devices. A picture is dragged onto the wall as
/// "BackGroundData"; its menu opens its settings or shows and hides it on the wall.
class CBaseMapTreeView : public CDragSourceTreeView {
    Q_OBJECT

public:
    explicit CBaseMapTreeView(QWidget* parent = nullptr);

signals:
    void SignalShowHideBaseMap(zelvokorr::Device::DeviceCategory enumDeviceCategory, const Vorlane::StrGUID& strGUID,
                               bool bShow);

public slots:
    void OnShowMenu(QPoint ptMenu);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QMenu* m_pMenu;
    QAction* m_pActionConfig;
    QAction* m_pActionShow;
    QAction* m_pActionHide;
};

}  // namespace Vorlane

#pragma once

#include "Vorlane/ui/ConfigPanel/BaseMapTreeView.h"

class QAction;
class QMenu;

namespace Vorlane {

/// The virtual LEDs of the configuration panel, under their devices. An LED is dragged onto the wall as "VirtualLED";
/// its menu opens its settings or shows and hides it on the wall.
class CVirtualLEDTreeView : public CDragSourceTreeView {
    Q_OBJECT

public:
    explicit CVirtualLEDTreeView(QWidget* parent = nullptr);

signals:
    void SignalShowHideVirtualLED(zelvokorr::Device::DeviceCategory enumDeviceCategory, const Vorlane::StrGUID& strGUID,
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

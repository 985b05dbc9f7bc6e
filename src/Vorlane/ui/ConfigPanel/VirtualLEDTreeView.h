#pragma once

#include "Vorlane/ui/ConfigPanel/ChannelListTreeView.h"

namespace Vorlane {

/// The virtual LEDs of the configuration panel, under their devices. An LED is dragged onto the wall as "VirtualLED".
class CVirtualLEDTreeView : public CChannelListTreeView {
    Q_OBJECT

public:
    explicit CVirtualLEDTreeView(QWidget* parent = nullptr);

signals:
    void SignalShowHideVirtualLED(zelvokorr::Device::DeviceCategory enumDeviceCategory, const Vorlane::StrGUID& strGUID,
                                  bool bShow);

protected:
    /// By the node type of the device row.
    zelvokorr::Device::DeviceCategory CategoryOf(const QModelIndex& row) const override;
    StrGUID GUIDOf(const QModelIndex& row) const override;
    void EmitShowHide(zelvokorr::Device::DeviceCategory category, const StrGUID& guid, bool show) override;
    Drag DragOf(const QModelIndex& row) const override;
};

}  // namespace Vorlane

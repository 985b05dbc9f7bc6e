#pragma once

#include "Vorlane/ui/ConfigPanel/ChannelListTreeView.h"

namespace Vorlane {

/// The background pictures of the configuration panel, under their devices. A picture is dragged onto the wall as
/// "BackGroundData".
class CBaseMapTreeView : public CChannelListTreeView {
    Q_OBJECT

public:
    explicit CBaseMapTreeView(QWidget* parent = nullptr);

signals:
    void SignalShowHideBaseMap(zelvokorr::Device::DeviceCategory enumDeviceCategory, const Vorlane::StrGUID& strGUID,
                               bool bShow);

protected:
    zelvokorr::Device::DeviceCategory CategoryOf(const QModelIndex& row) const override;
    StrGUID GUIDOf(const QModelIndex& row) const override;
    void EmitShowHide(zelvokorr::Device::DeviceCategory category, const StrGUID& guid, bool show) override;
    Drag DragOf(const QModelIndex& row) const override;
};

}  // namespace Vorlane

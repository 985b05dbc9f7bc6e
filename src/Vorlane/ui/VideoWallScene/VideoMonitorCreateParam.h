#pragma once

#include "Vorlane/model/MonitorTypes.h"

class QWidget;

namespace Vorlane {

/// What it takes to build a monitor widget.
struct VideoMonitorCreateParam {
    VideoMonitorType::Type type = VideoMonitorType::Normal;
    QWidget* parent = nullptr;  ///< may be null
};

}  // namespace Vorlane

#pragma once

#include "Ortelink/Rect.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <QRect>

#include <cstdint>

class QWidget;

namespace Vorlane {

/// Opens roam, base-map and virtual-LED windows on a target monitor's device, and makes their monitors.
class CFloatingWindowOpener {
public:
    explicit CFloatingWindowOpener(CVideoWallCenter& centre)
        : m_centre(centre)
    {
    }

    OpenedWindow OpenWindow(const VideoMonitorID& target, QWidget* parent, const Ortelink::tagNET_DVR_RECTCFG& devRect,
                            const QRect& widgetRect) const;
    OpenedWindow OpenWindowEx(const VideoMonitorID& target, QWidget* parent,
                              const Ortelink::tagNET_DVR_RECTCFG_EX& devRect, const QRect& widgetRect) const;
    Fundal::CRefPtr<CVideoMonitorBase> OpenBaseMapWindow(std::uint32_t wndNo, std::uint32_t picNo,
                                                         const VideoMonitorID& target,
                                                         const Ortelink::tagNET_DVR_RECTCFG_EX& devRect,
                                                         const QRect& widgetRect) const;
    Fundal::CRefPtr<CVideoMonitorBase> OpenVirtualLEDWindow(std::uint32_t ledNo, const VideoMonitorID& target,
                                                            const Ortelink::tagNET_DVR_RECTCFG_EX& devRect,
                                                            const QRect& widgetRect) const;

private:
    /// Where the roam window went on the device.
    struct DeviceWindow {
        std::uint32_t windowNo = 0;
        std::uint32_t devWallNo = 0;
    };

    /// The given rectangle, or the widget's or the target cell's on the device.
    template <class Rect>
    static Rect TargetRect(const MonitorStateStruct& target, const Rect& devRect, const QRect& widgetRect);
    static Ortelink::tagNET_DVR_RECTCFG_EX VirtualLEDRect(const MonitorDevData& target, std::uint32_t ledNo,
                                                          const QRect& widgetRect);

    /// Makes the roam window's monitor, and notes it in the log and the lock rows.
    Fundal::CRefPtr<CVideoMonitorBase> AdoptRoamWindow(const MonitorStateStruct& target, DeviceWindow window,
                                                       QWidget* parent) const;
    static void SetMatrixSourceType(CVideoMonitorBase& monitor, const DecodeOutputInfo& output);

    CVideoWallCenter& m_centre;
};

}  // namespace Vorlane

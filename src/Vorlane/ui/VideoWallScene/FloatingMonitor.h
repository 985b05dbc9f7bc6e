#pragma once

#include "Vorlane/model/WallCoordConverter.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"

#include <QSize>

#include <optional>

namespace Vorlane {

class CTVWall;

/// What the three kinds of window that float over the cells share: they are placed from a device rectangle, moved and
/// resized inside the wall by the canvas, and tell it by hit zones what a drag at a point would do.
class CFloatingMonitor : public CVideoMonitorBase {
    Q_OBJECT

public:
    CFloatingMonitor(const VideoMonitorID& id, const VideoMonitorCreateParam& param);

    void SetWindowRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect) override;
    void RestoreGeometry() override;
    void MoveBy(const QPoint& offset) override;
    QPoint AdjustMoveOffset(QPoint offset) override;
    void ResizeBy(QPoint offset, int zone) override;
    QPoint AdjustResizeOffset(QPoint offset, int zone) override;
    int GetHitZone(const QPoint& globalPos) override;
    void SaveGeometry() override;
    QRect GetSavedGeometry() const override;

    const CWallCoordConverter& GetConverter() const { return m_converter; }

protected:
    void paintEvent(QPaintEvent* event) override;
    /// The zones that a kind offers, tested in the order given.
    enum class ZoneSet { Full, FullWithToolBar, SidesOnly };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    /// The smallest size a resize may leave; empty without a wall.
    virtual QSize GetMinimumSize() const = 0;
    /// Whether the minimum height also holds when the mouse did not move up or down.
    virtual bool KeepsMinimumHeightWithoutVerticalMove() const { return true; }
    /// A MonitorHitZone value, or none to take the zones of the set.
    virtual std::optional<int> GetOverridingZone() const { return std::nullopt; }
    virtual ZoneSet GetZoneSet() const = 0;
    virtual void UpdateCursor(const QPoint& globalPos);

    /// The zone of a point in a w x h window, by the set.
    static int ZoneAt(const QPoint& point, const QSize& size, ZoneSet set);
    static Qt::CursorShape CursorOfZone(int zone);

    /// Whether the window is where the drag started, so that there is nothing to write.
    bool IsUnmoved() const { return geometry() == m_savedGeometry; }
    /// The wall of the monitor's state; null without data or wall.
    Fundal::CRefPtr<CTVWall> GetWall() const;
    /// Sets the converter up from the monitor's wall and device. A kind whose device sizes its cells otherwise
    /// overrides it.
    virtual void SetupConverter();

    CWallCoordConverter m_converter;
    QRect m_savedGeometry{0, 0, 0, 0};
};

}  // namespace Vorlane

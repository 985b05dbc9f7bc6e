#pragma once

#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"
#include "Vorlane/ui/VideoWallScene/FloatingWindows.h"

#include <cstdint>
#include <optional>

namespace Vorlane {

/// A window that a decoder or screen controller opens on its own wall, floating over the cells and divided into
/// windows of its own. It can be locked (the lock is stored), fitted to the cells it covers, and resized in the
/// proportions of a cell.
class CVideoMonitorRoam : public CFloatingMonitor {
    Q_OBJECT

public:
    /// What a matrix's roam window shows, by the output under it. Unknown until found.
    enum SourceType : std::int32_t {
        UnknownSource = 0,
        BncSource = 1,
        Interface4Source = 2,
        FluencySource = 3,  ///< a motion-fluency output
        VgaSource = 4,
        HdmiSource = 5,
        DviSource = 6,
    };

    CVideoMonitorRoam(const VideoMonitorID& id, const VideoMonitorCreateParam& param);

    VideoMonitorType::Type GetType() const override { return VideoMonitorType::Roam; }
    void SetOperateMode(bool bOperate) override;
    void SetWindowRect16(const Ortelink::tagNET_DVR_RECTCFG& rect) override;
    bool ApplyGeometry() override;
    QPoint AdjustMoveOffset(QPoint offset) override;
    QPoint AdjustResizeOffset(QPoint offset, int zone) override;
    bool SetLock(bool bLock) override;
    bool IsLocked() const override { return m_bLocked; }
    QPoint AdjustResizeOffsetKeepRatio(QPoint offset, int zone) override;
    void SetSnapped(bool bSnapped) override { m_bSnapped = bSnapped; }
    virtual bool IsSnapped() const { return m_bSnapped; }

    int GetSourceType() const { return m_sourceType; }
    void SetSourceType(const int& sourceType) { m_sourceType = sourceType; }
    /// Keeps where the device has the window before it is fitted to its cells.
    void SavePreSnapGeometry();
    /// Moves the window back there on the device, and shows it there at the page's present size. False, with the
    /// reason in the last error, when the device refuses; the window then stays where it is.
    bool RestorePreSnapGeometry();
    /// What a decoder of the newer commands holds when the window is moved to the rectangle: it lengthens a short
    /// side, and the window is moved so that the lengthened side stays on the wall.
    Ortelink::tagNET_DVR_RECTCFG_EX HeldWhenMovedTo(const Ortelink::tagNET_DVR_RECTCFG_EX& rect) const;

public slots:
    void OnSignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);

protected:
    int GetDivideModeForLayout() const override;
    QSize GetMinimumSize() const override;
    std::optional<int> GetOverridingZone() const override;
    ZoneSet GetZoneSet() const override { return ZoneSet::FullWithToolBar; }
    void UpdateCursor(const QPoint& globalPos) override;

private:
    using DevicePlace = CFloatingWindows::RoamRecord;

    bool IsCursorOverZoomedWindow() const;
    /// Where the device has the window, as far as the page knows.
    std::optional<DevicePlace> HeldPlace() const;
    /// The rectangle that the geometry stands for, in the command generation of the device; none without state or
    /// resource.
    std::optional<DevicePlace> PlaceOfGeometry() const;
    bool MoveOnDevice(const DevicePlace& place);

    bool m_bLocked = false;
    bool m_bSnapped = false;
    // In the device's units, not in pixels: the page may change its size while the window is fitted.
    std::optional<DevicePlace> m_preSnapPlace;
    int m_sourceType = UnknownSource;
};

}  // namespace Vorlane

#pragma once

#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"

#include <cstdint>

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
    void SavePreSnapGeometry() { m_preSnapGeometry = geometry(); }
    void RestorePreSnapGeometry() { setGeometry(m_preSnapGeometry); }
    QRect GetPreSnapGeometry() const { return m_preSnapGeometry; }

public slots:
    void OnSignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);

protected:
    int GetDivideModeForLayout() const override;
    QSize GetMinimumSize() const override;
    std::optional<int> GetOverridingZone() const override;
    ZoneSet GetZoneSet() const override { return ZoneSet::FullWithToolBar; }
    void UpdateCursor(const QPoint& globalPos) override;

private:
    bool IsCursorOverZoomedWindow() const;

    bool m_bLocked = false;
    bool m_bSnapped = false;
    QRect m_preSnapGeometry{0, 0, 0, 0};
    int m_sourceType = UnknownSource;
};

}  // namespace Vorlane

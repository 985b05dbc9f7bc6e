#pragma once

#include "Ortelink/Rect.h"
#include "Vorlane/model/Entity.h"
#include "Vorlane/model/MonitorTypes.h"
#include "Vorlane/model/VideoMonitorData.h"
#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorCreateParam.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"

#include <QFrame>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QMimeData;
class QPushButton;

namespace Vistrel {
class CWidgetLayoutMgr;
}

namespace Vorlane {

class CVideoMonitorToolBar;
class VideoMonitorSubArea;
struct MonitorDevData;

/// Where the mouse is over a floating monitor, which decides what a drag does there.
namespace MonitorHitZone {
enum Type : int {
    None = 1,  ///< over the close button, or the window may not be moved
    TopRight = 2,
    BottomLeft = 3,
    TopLeft = 4,
    BottomRight = 5,
    Top = 6,
    Bottom = 7,
    Left = 8,
    Right = 9,
    Inside = 10,  ///< moves the window
    Zoomed = 11,  ///< the window under the cursor is zoomed, and takes the mouse itself
    ToolBarBand = 12,
};
/// Whether a resize by the zone moves the left edge (else the right) or the top edge (else the bottom).
bool MovesLeftEdge(int zone);
bool MovesTopEdge(int zone);
}  // namespace MonitorHitZone

/// What the operator sees of one monitor on the canvas: its windows laid out by its division, the close button, the
/// lock mark and the tool bar. It shows the state of its monitor data, whose observer it is, and turns what the
/// operator does on it into signals for the canvas.
///
/// Its reference count is its one owner. When the last reference goes it is hidden and deleted later on the GUI thread,
/// so that a slot of its own signal may let it go. Should its canvas die first and take it along, it leaves its data
/// and the manager as it goes.
class CVideoMonitorBase : public QFrame, public CEntity, public CVMDataObserver {
    Q_OBJECT

public:
    CVideoMonitorBase(const VideoMonitorID& id, const VideoMonitorCreateParam& param);
    ~CVideoMonitorBase() override;

    // These hide those of the entity, so that every Fundal::CRefPtr of a monitor goes through them.
    void AddRef() const;
    void Release() const;

    virtual VideoMonitorType::Type GetType() const = 0;
    virtual void SetOperateMode(bool bOperate);
    /// In operate mode each window marks what its decoder tells that it decodes now; a window whose decoder refuses
    /// to tell keeps what it told last.
    void ReadDecodingMarks();
    // The operations of floating monitors. Those of the base do nothing, or give nothing.
    virtual void SetWindowRect(const Ortelink::tagNET_DVR_RECTCFG_EX& rect);
    virtual void SetWindowRect16(const Ortelink::tagNET_DVR_RECTCFG& rect);
    /// Sends the widget's rectangle to the device.
    virtual bool ApplyGeometry();
    virtual void RestoreGeometry();
    virtual void MoveBy(const QPoint& offset);
    /// Limits a move.
    virtual QPoint AdjustMoveOffset(QPoint offset);
    virtual void ResizeBy(QPoint offset, int zone);
    virtual QPoint AdjustResizeOffset(QPoint offset, int zone);
    /// False when the lock could not be stored, which leaves the window as it was.
    virtual bool SetLock(bool bLock);
    virtual bool IsLocked() const;
    /// Limits a resize that keeps the proportions of a cell (Shift held).
    virtual QPoint AdjustResizeOffsetKeepRatio(QPoint offset, int zone);
    virtual void SetSnapped(bool bSnapped);
    virtual void InitUI();
    /// A MonitorHitZone value.
    virtual int GetHitZone(const QPoint& globalPos);
    virtual void SaveGeometry();
    virtual QRect GetSavedGeometry() const;

    VideoMonitorID GetVideoMonitorID() const { return m_id; }
    bool IsOperateMode() const { return m_bOperateMode; }
    VMAreaDevType::Type GetAreaDevType() const { return m_areaDevType; }
    QString GetMonitorName() const { return m_name; }

    /// Null out of range.
    VideoMonitorSubArea* GetSubArea(int index) const;
    int GetSubAreaCount() const { return static_cast<int>(m_subAreas.size()); }
    CVideoMonitorMenuMgr* GetMenuMgr() const { return m_pMenuMgr; }
    /// Made on first use, for area types that have one; null for the others.
    CVideoMonitorToolBar* GetToolBar();

    /// The number of windows of the monitor's division; 1 without monitor data.
    int GetWindowCount() const;
    /// -1 when the cursor is over none.
    int GetSubAreaUnderCursor() const;

    bool IsMovable() const { return m_bMovable; }
    void SetMovable(bool bMovable) { m_bMovable = bMovable; }

    bool IsSubAreaLocalPlaying(int index) const;
    void SetSubAreaLocalPlay(int index, bool bPlay);
    /// The indices of the windows that play the camera locally, in window order.
    std::vector<int> FindLocalPlayWindowsOfCamera(int cameraId) const;
    int CountLocalPlayingWindows() const;

    // Window flags for the canvas's menu states; out of range, they read false and change nothing.
    bool IsSubAreaLogoShown(int index) const;
    void SetSubAreaLogoShown(int index, bool bShown);
    bool IsSubAreaZoomed(int index) const;
    void SetSubAreaZoomed(int index, bool bZoomed);
    bool IsSubAreaTessinEnabled(int index) const;
    void SetSubAreaTessinEnabled(int index, bool bEnabled);
    void SetSubAreaCycling(int index, bool bCycling);
    /// The decoding mark; the monitor also sets it from the device when the wall enters operate mode.
    void SetSubAreaDecoding(int index, bool bDecoding);
    /// A SubWndState value.
    void RefreshSubAreaState(int index, int state);

    /// Unless bKeepOthers, every selection on the walls is cleared first.
    void SelectSubArea(int index, bool bKeepOthers);
    void UnselectAllSubAreas();
    /// Marks the outer edges of the cell's windows on which a dragged floating window would snap.
    void SetBorderMask(std::uint32_t mask);
    void ClearBorderMasks();

    void SetAreaDevType(VMAreaDevType::Type type);
    void SetMonitorName(const QString& name);
    /// A DivideModeType value; a value that is no division makes no windows.
    void SetDivideMode(int divideMode);
    void SetToolBarVisible(bool bShow);

    /// How the layout file splits a division; 0 for a value that is no division.
    static int SplitTypeOfDivideMode(int divideMode);

    /// Called by the monitor data on the notify loop's thread.
    void UpdateState(int subAreaIndex, std::uint32_t flags) override;

signals:
    void SignalDecoderOutputMonitorDrop(QString strDecoderOutput);
    void SignalGroupStreamMonitorDrop(QString strGroupStream);
    void SignalThirdStreamMonitorDrop(int iDeviceId, int iStreamId);
    /// bGetState is true for a press, false when a drag entered over the window.
    void SignalMonitorAreaClick(Vorlane::VideoMonitorID struVMID, int iSubAreaIndex, bool bGetState);
    void SignalMonitorCloseBtnClick(Vorlane::VideoMonitorID MonitorID);
    void SignalUpdateState(int iSubAreaIndex, uint enumState);
    void SignalActionTriggered(Vorlane::CVideoMonitorMenuMgr::MenuActionType enumActionType, int nParam);
    void SignalVMDevTypeChanged(Vorlane::VMAreaDevType::Type enumVMDevType);
    /// Never emitted: play times go through the wall-operations centre.
    void SignalPlayBackOSDTime(Vorlane::VideoMonitorID MonitorID, int iAreaIndex, time_t tmPass);
    void SignalVMMenuNeedUpdate(Vorlane::VideoMonitorID struVMID, int iSubAreaIndex);
    void SignalBackGroundMonitorDrop(QString strBackGroundData);
    void SignalSignalInputMonitorDrop(QString strSignalInput);
    void SignalBaseMapMonitorDrop(QString strBaseMapID);
    void SignalVirtualLEDMonitorDrop(QString strVirtualLEDID);

public slots:
    void OnToolBarBtnPressed();
    void OnSubAreaClick(int iSubAreaIndex, bool bGetState);
    void OnBtnClose();
    void OnUpdateState(int iSubAreaIndex, uint enumState);
    void OnPlayBackOSDTime(int iSubAreaIndex, time_t tmPass);
    void OnPlaybackEnded(int iSubAreaIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    /// The division whose top-right window keeps the margin, and whose cells get snap marks.
    virtual int GetDivideModeForLayout() const;
    /// The state of the monitor's data; empty without data.
    std::optional<MonitorStateStruct> GetMonitorState() const;
    CVideoMonitorToolBar* GetExistingToolBar() const { return m_pToolBar; }
    /// The menu of a cell or joined screen: the output's settings to configure, and to operate the actions given,
    /// whose states the canvas then sets. Without data or an output there is none.
    void OfferOutputMenu(bool bOperate, const QList<CVideoMonitorMenuMgr::MenuActionType>& operateActions);
    /// Lets a kind follow the mouse over the children as over itself.
    void FilterChild(QWidget* child);
    void LayoutCorners();

private:
    VideoMonitorSubArea* CreateSubArea(int index);
    void EnsureSubAreas(int count);
    /// The shown window at a point of the monitor; -1 when none.
    int SubAreaAt(const QPoint& point) const;
    QPushButton* GetCloseButton();
    void HideCloseButton();
    void EnsureLockLabel();
    bool NeedsToolBar() const;
    bool ShouldShowCloseButton() const;
    bool ShouldShowToolBar() const;
    void Reset();
    /// In operate mode each window from the first marks what its decoder decodes and cycles; in configuration mode
    /// none does.
    void ShowDecodingMarks(const MonitorDevData& data, int first = 0, bool bAskDevice = false);
    void ShowDecodingMark(const MonitorDevData& data, int index, bool bAskDevice = false);
    void HideToolBar();
    void OnHoverEnter();
    void OnHoverLeave();
    void LayoutRightMargins();
    void ScheduleDeletion() const;
    void EmitThirdStreamDrop(const QMimeData* mime);

    bool m_bOperateMode = false;
    const VideoMonitorID m_id;
    QPushButton* m_pBtnClose = nullptr;
    QLabel* m_pLabelLock = nullptr;
    std::vector<VideoMonitorSubArea*> m_subAreas;
    std::unique_ptr<Vistrel::CWidgetLayoutMgr> m_pLayoutMgr;
    QString m_name;
    VMAreaDevType::Type m_areaDevType = VMAreaDevType::None;
    CVideoMonitorToolBar* m_pToolBar = nullptr;
    CVideoMonitorMenuMgr* m_pMenuMgr = nullptr;
    bool m_bMovable = true;
    bool m_bCloseBtnShown = false;
    bool m_bToolBarShown = false;
    QGridLayout* m_pGridLayout = nullptr;
    bool m_bDeletingItself = false;  ///< the last reference went, rather than the Qt parent
    /// Its last holder let it go; from then on its one reference is no holder's and is never released.
    mutable std::atomic<bool> m_bLetGo = false;
    int m_divideMode = DivideModeType::One;
};

}  // namespace Vorlane

#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/model/DecodeOutputInfo.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "Vorlane/model/MonitorStateStruct.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

class QMouseEvent;

namespace Vorlane {

class CVideoMonitorBase;
class CVideoMonitorFrame;
struct MonitorOutputData;

/// The rubber band of one canvas: in configuration mode it selects cells and offers to join them into one screen of
/// their decoder; in operate mode it draws a new roam window or a zoom rectangle.
class CCellSelection {
public:
    explicit CCellSelection(CVideoMonitorFrame& frame);

    void OnMousePress(QMouseEvent* event);
    void OnMouseMove(QMouseEvent* event);
    void OnMouseRelease(QMouseEvent* event);

    QPoint ClampToCurrentWindow(QPoint point) const;
    void SelectMonitorsForJoin(const QRect& band);
    Fundal::CRefPtr<CVideoMonitorBase> JoinSelectedMonitors(const std::vector<VideoMonitorID>& cells,
                                                            unsigned int bigScreenNo);

private:
    /// One cell to be joined, with what the device needs of it.
    struct JoinCell {
        VideoMonitorID id;
        MonitorStateStruct state;
        DecodeOutputInfo output;
    };

    /// The cells with their outputs, row by row; none after a message when one cannot be part of a screen of the
    /// device.
    std::optional<std::vector<JoinCell>> CollectCells(const std::vector<VideoMonitorID>& ids,
                                                      const DevCategoryAndID& device) const;
    /// Tells the main window of each window of the cell that plays a recording here, before the cell is joined.
    static void HandOverLocalPlayback(const VideoMonitorID& id, const MonitorStateStruct& state);
    /// Writes the joined screen to the decoder of the first cell. Its number, or none after a message.
    std::optional<std::uint32_t> CreateBigScreen(const MonitorOutputData& first, const std::vector<JoinCell>& cells,
                                                 int rows, int columns);
    void EndBand();

    CVideoMonitorFrame& m_frame;
    bool m_bBanding = false;
};

}  // namespace Vorlane

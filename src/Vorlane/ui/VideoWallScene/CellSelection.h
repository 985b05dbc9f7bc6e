#pragma once

#include "Fundal/RefPtr.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QPoint>
#include <QRect>

#include <vector>

class QMouseEvent;

namespace Vorlane {

class CVideoMonitorBase;
class CVideoMonitorFrame;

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
    void EndBand();
    void ShowMessage(const QString& text) const;

    CVideoMonitorFrame& m_frame;
    bool m_bBanding = false;
};

}  // namespace Vorlane

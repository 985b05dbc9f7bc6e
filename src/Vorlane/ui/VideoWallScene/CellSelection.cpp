#include "Vorlane/ui/VideoWallScene/CellSelection.h"

#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"

#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"

namespace Vorlane {

CCellSelection::CCellSelection(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

void CCellSelection::OnMousePress(QMouseEvent*) {}

void CCellSelection::OnMouseMove(QMouseEvent*) {}

void CCellSelection::OnMouseRelease(QMouseEvent*) {}

QPoint CCellSelection::ClampToCurrentWindow(QPoint point) const
{
    return point;
}

void CCellSelection::SelectMonitorsForJoin(const QRect&) {}

Fundal::CRefPtr<CVideoMonitorBase> CCellSelection::JoinSelectedMonitors(const std::vector<VideoMonitorID>&,
                                                                        unsigned int)
{
    return nullptr;
}

void CCellSelection::EndBand()
{
    m_bBanding = false;
}

void CCellSelection::ShowMessage(const QString&) const {}

CCellSelection& CVideoMonitorFrame::CellSelection()
{
    if (!m_pCellSelection)
        m_pCellSelection = std::make_shared<CCellSelection>(*this);
    return *m_pCellSelection;
}

void CVideoMonitorFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    CellSelection().OnMousePress(event);
}

void CVideoMonitorFrame::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    CellSelection().OnMouseMove(event);
}

void CVideoMonitorFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    CellSelection().OnMouseRelease(event);
}

QPoint CVideoMonitorFrame::ClampToCurrentWindow(QPoint point)
{
    return CellSelection().ClampToCurrentWindow(point);
}

void CVideoMonitorFrame::SelectMonitorsForJoin(const QRect& band)
{
    CellSelection().SelectMonitorsForJoin(band);
}

Fundal::CRefPtr<CVideoMonitorBase> CVideoMonitorFrame::JoinSelectedMonitors(const std::vector<VideoMonitorID>& cells,
                                                                            unsigned int bigScreenNo)
{
    return CellSelection().JoinSelectedMonitors(cells, bigScreenNo);
}

}  // namespace Vorlane

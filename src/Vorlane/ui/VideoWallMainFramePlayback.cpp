#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Rewindo/PlaybackFile.h"
#include "Vistrel/TimeSlider.h"
#include "Vorlane/ui/RecordSearch/ParsePlaybackFile.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"

#include <QDateTime>

namespace Vorlane {

// Playing recordings on the wall needs the play window's search and stream fetcher, which it does not have yet. Until
// then a search and a seek find the window and do nothing more, and no window switches to playback.

void CVideoWallMainFrame::TogglePlaybackOnWall(const VideoMonitorID&, int) {}

void CVideoWallMainFrame::StopPlaybackOnWall(const VideoMonitorID&, int) {}

void CVideoWallMainFrame::OnFileSearch()
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    if (!current.monitor)
        return;
    const VideoMonitorSubArea* window = current.monitor->GetSubArea(current.window);
    if (!window || !window->IsLocalPlaying())
        return;
    InitTimeSlider({});
}

void CVideoWallMainFrame::FileSerachWait() {}

void CVideoWallMainFrame::OnCancelSearch()
{
    m_bCancelSearch = true;
}

void CVideoWallMainFrame::InitTimeSlider(Rewindo::PlaybackFiles vecFiles)
{
    constexpr int WindowRow = 0;
    Vistrel::CTimeSlider::Segments segments;
    for (const auto& file : vecFiles) {
        Vistrel::struTimeSliderData::TimeSegmentParam segment;
        segment.begin = QDateTime::fromSecsSinceEpoch(file->GetFileBegTime());
        segment.end = QDateTime::fromSecsSinceEpoch(file->GetFileEndTime());
        if (!segment.begin.isValid() || !segment.end.isValid())
            continue;
        CParsePlaybackFile::SetTimeSegmentColor(file.get(), segment);
        segments.push_back(segment);
    }
    Vistrel::CTimeSlider* slider = m_form.m_pTimeSliderBar;
    slider->ClearTime(WindowRow);
    slider->AddTime(WindowRow, segments);
    slider->CloseSynTime();
    slider->SetChartName(WindowRow, tr("Window"));
}

void CVideoWallMainFrame::OnTimSliderClicked(int, std::time_t) {}

void CVideoWallMainFrame::OnSignalPlayBackOSDTime(VideoMonitorID vmID, int iSubAreaIndex, std::time_t tmTime)
{
    const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
    if (!current || current->monitor != vmID || current->index != iSubAreaIndex)
        return;
    m_form.m_pTimeSliderBar->SetPlayTime(0, static_cast<std::uint32_t>(tmTime));
}

}  // namespace Vorlane

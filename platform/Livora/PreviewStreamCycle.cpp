/*
 * Steps one preview through a queue of cameras in either direction, passing over those that fail
 * to start. SetParams fills the queue, StartCycle puts m_current before its first entry, and Step
 * moves m_current and starts that camera through TemporaryPreview. InsertCamera and RemoveCamera
 * shift m_current along with the queue, so that stepping goes on from the same place.
 */
#include "Livora/PreviewStreamCycle.h"

#include <algorithm>

using Fundal::Error::Fail;
using Fundal::Error::InvalidParameter;

namespace Livora {

bool CPreviewStreamCycle::SetParams(const std::vector<WId>& windows, const std::vector<StreamType>& streamTypes,
                                    const std::vector<CPreviewICamera*>& previews,
                                    const std::vector<zelvokorr::ICamera*>& cameras, unsigned cycleSeconds)
{
    if (m_bCycling || windows.empty() || streamTypes.empty() || previews.empty() || cycleSeconds == 0)
        return Fail(InvalidParameter);

    m_window = windows.front();
    m_streamType = streamTypes.front();
    m_pPreview = previews.front();
    m_cycleSeconds = cycleSeconds;
    m_current = -1;
    m_queue = cameras;
    std::erase(m_queue, nullptr);
    return !m_queue.empty() || Fail(InvalidParameter);
}

bool CPreviewStreamCycle::SetStreamTypes(const std::vector<StreamType>& streamTypes)
{
    if (streamTypes.empty())
        return Fail(InvalidParameter);
    m_streamType = streamTypes.front();
    // While cycling m_pPreview is set: StartCycle demands it, and SetParams is refused until the
    // stop.
    if (m_bCycling)
        m_pPreview->SetStreamType(m_streamType);
    return true;
}

bool CPreviewStreamCycle::StartCycle()
{
    if (!m_pPreview || m_queue.empty())
        return Fail(InvalidParameter);
    m_current = -1;
    m_bCycling = true;
    return true;
}

void CPreviewStreamCycle::StopCycle()
{
    if (!std::exchange(m_bCycling, false))
        return;
    m_pPreview->StopPreview();
    m_pPreview->SetParam(nullptr);
}

bool CPreviewStreamCycle::TemporaryPreview(zelvokorr::ICamera* camera, WId window, StreamType streamType)
{
    if (!m_bCycling || !camera)
        return Fail(InvalidParameter);
    // m_current is left alone, so the next step goes on from the queue's place and not from this
    // camera.
    m_pPreview->StopPreview();
    m_pPreview->SetParam(camera);
    return m_pPreview->StartPreview(window, streamType);
}

bool CPreviewStreamCycle::IsInICameraQue(const zelvokorr::ICamera* camera) const
{
    return std::ranges::find(m_queue, camera) != m_queue.end();
}

bool CPreviewStreamCycle::InsertCamera(zelvokorr::ICamera* camera, unsigned position)
{
    if (!camera || IsInICameraQue(camera))
        return Fail(InvalidParameter);
    const int index = int(std::min<std::size_t>(position, m_queue.size()));
    m_queue.insert(m_queue.begin() + index, camera);
    // Inserting at or before the current camera pushes it back by one. At -1 nothing is current,
    // and nothing shifts.
    if (index <= m_current)
        ++m_current;
    return true;
}

bool CPreviewStreamCycle::RemoveCamera(const zelvokorr::ICamera* camera)
{
    // Counts the removed entries up to and including the current one. In A, B, C with B current,
    // removing B sets m_current to 0, so NextCycle shows C.
    m_current -= int(std::count(m_queue.begin(), m_queue.begin() + (m_current + 1), camera));
    return std::erase(m_queue, camera) > 0;
}

void CPreviewStreamCycle::Clear()
{
    m_queue.clear();
    m_current = -1;
}

bool CPreviewStreamCycle::Step(int direction)
{
    // Without a cycle the count is 0 and the loop does not run; otherwise each entry is tried at
    // most once.
    const int count = m_bCycling ? int(m_queue.size()) : 0;
    for (int tried = 0; tried < count; ++tried) {
        // With 3 cameras, forward from 2 gives 0, and back from 0 or -1 gives 2.
        m_current = m_current + direction < 0 ? count - 1 : (m_current + direction) % count;
        if (TemporaryPreview(m_queue[m_current], m_window, m_streamType))
            return true;
    }
    return false;
}

}  // namespace Livora

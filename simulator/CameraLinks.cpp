/*
 * Keeps the link state of each camera, Up until set otherwise, and lets threads wait for a slow
 * link to change.
 */
#include "simulator/CameraLinks.h"

namespace Simulator {

void CameraLinks::set(int cameraId, Link link)
{
    const std::scoped_lock lock(m_mutex);
    m_links[cameraId] = link;
    m_changed.notify_all();
}

Link CameraLinks::of(int cameraId) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_links.find(cameraId);
    return found != m_links.end() ? found->second : Link::Up;
}

void CameraLinks::waitWhileSlow(int cameraId, const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // A change to any camera wakes this, so the state is read again. A stop request ends the wait
    // too.
    m_changed.wait(lock, stop, [&] { return of(cameraId) != Link::Slow; });
}

}  // namespace Simulator

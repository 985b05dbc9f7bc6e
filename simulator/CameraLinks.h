#pragma once

#include "Fundal/Singleton.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stop_token>

namespace Simulator {

enum class Link {
    Up,
    Cut,   ///< Live frames, recorded frames and searches fail.
    Slow,  ///< A search gets no answer until the link changes or the search is interrupted.
};

/// The network between the client and each camera. All links are up until they are set otherwise. Thread-safe.
class CameraLinks : public Fundal::CSingleton<CameraLinks> {
public:
    void set(int cameraId, Link link);
    Link of(int cameraId) const;
    void waitWhileSlow(int cameraId, const std::stop_token& stop);

private:
    mutable std::recursive_mutex m_mutex;
    std::condition_variable_any m_changed;
    std::map<int, Link> m_links;
};

}  // namespace Simulator

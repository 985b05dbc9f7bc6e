#pragma once

#include "Livora/PreviewICamera.h"

#include <vector>

namespace Livora {

/// Shows a queue of cameras in turn. It has no clock: its user calls NextCycle(). Only the first window is used.
class CPreviewStreamCycle {
public:
    /// Null cameras are left out. False while cycling, and when something is missing or the time is 0.
    bool SetParams(const std::vector<WId>& windows, const std::vector<StreamType>& streamTypes,
                   const std::vector<CPreviewICamera*>& previews, const std::vector<zelvokorr::ICamera*>& cameras,
                   unsigned cycleSeconds);
    bool SetStreamTypes(const std::vector<StreamType>& streamTypes);
    unsigned GetCycleTime() const { return m_cycleSeconds; }
    void SetCycleTime(unsigned seconds) { m_cycleSeconds = seconds; }

    /// Nothing is shown until the first NextCycle().
    bool StartCycle();
    void StopCycle();
    bool IsCycle() const { return m_bCycling; }

    /// Both pass over cameras that cannot be shown, and fail when none can.
    bool NextCycle() { return Step(1); }
    bool PrevCycle() { return Step(-1); }
    /// Shows any camera until the next step.
    bool TemporaryPreview(zelvokorr::ICamera* camera, WId window, StreamType streamType);

    std::vector<zelvokorr::ICamera*> GetICameraQue() const { return m_queue; }
    bool IsInICameraQue(const zelvokorr::ICamera* camera) const;
    /// A position beyond the end appends. False for a camera that is in the queue.
    bool InsertCamera(zelvokorr::ICamera* camera, unsigned position);
    bool RemoveCamera(const zelvokorr::ICamera* camera);
    void Clear();

private:
    bool Step(int direction);

    WId m_window = 0;
    StreamType m_streamType = StreamType::Main;
    CPreviewICamera* m_pPreview = nullptr;
    std::vector<zelvokorr::ICamera*> m_queue;
    int m_current = -1;
    unsigned m_cycleSeconds = 0;
    bool m_bCycling = false;
};

}  // namespace Livora

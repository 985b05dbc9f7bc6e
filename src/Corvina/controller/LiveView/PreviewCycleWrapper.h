#pragma once

#include "Livora/PreviewStreamCycle.h"

#include <QObject>

#include <vector>

class QTimer;

namespace Corvina {

/// Gives the library's camera cycle its clock and a pause. The clock ticks once per cycle time.
class CPreviewCycleWrapper : public QObject {
    Q_OBJECT

public:
    CPreviewCycleWrapper();
    ~CPreviewCycleWrapper() override;

    /// Shows the first camera at once.
    bool StartCycle();
    void StopCycle();
    bool IsCycle() const { return m_cycle.IsCycle(); }

    /// A manual step gives the new camera the full cycle time, unless the cycle is paused.
    bool NextCycle();
    bool PrevCycle();
    /// False when no cycle runs; asking for the state that holds changes nothing.
    bool Pause(bool pause);
    bool IsPaused() const { return m_bPaused; }

    void Clear() { m_cycle.Clear(); }
    unsigned GetCycleTime() const { return m_cycle.GetCycleTime(); }
    void SetCycleTime(unsigned seconds) { m_cycle.SetCycleTime(seconds); }
    bool IsTimerActive() const;

    std::vector<zelvokorr::ICamera*> GetICameraQue() const { return m_cycle.GetICameraQue(); }
    bool InsertCamera(zelvokorr::ICamera* camera, unsigned position) { return m_cycle.InsertCamera(camera, position); }
    bool IsInICameraQue(const zelvokorr::ICamera* camera) const { return m_cycle.IsInICameraQue(camera); }
    bool RemoveCamera(const zelvokorr::ICamera* camera) { return m_cycle.RemoveCamera(camera); }

    bool SetParams(const std::vector<WId>& windows, const std::vector<Livora::StreamType>& streamTypes,
                   const std::vector<Livora::CPreviewICamera*>& previews,
                   const std::vector<zelvokorr::ICamera*>& cameras, unsigned cycleSeconds)
    {
        return m_cycle.SetParams(windows, streamTypes, previews, cameras, cycleSeconds);
    }
    bool SetStreamTypes(const std::vector<Livora::StreamType>& streamTypes)
    {
        return m_cycle.SetStreamTypes(streamTypes);
    }
    bool TemporaryPreview(zelvokorr::ICamera* camera, WId window, Livora::StreamType streamType)
    {
        return m_cycle.TemporaryPreview(camera, window, streamType);
    }

private slots:
    void OnTimer();

private:
    void StartTimer();

    QTimer* m_pTimer;
    Livora::CPreviewStreamCycle m_cycle;
    bool m_bPaused = false;
};

}  // namespace Corvina

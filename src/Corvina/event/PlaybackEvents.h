#pragma once

#include "Corvina/event/ReportEvent.h"
#include "Rewindo/Notifications.h"

namespace Corvina {

/// The state of an event whose report the play windows do not know.
inline constexpr int UnknownEventState = 0;

template <class Self, class Report>
class CDownloadEvent : public CReportEvent<Self, Report> {
public:
    int GetState() const
    {
        constexpr int LastState = 6;
        const int state = this->GetReport().state;
        return state > UnknownEventState && state <= LastState ? state : UnknownEventState;
    }
    zelvokorr::CameraStruct GetCameraStruct() const { return this->GetReport().camera; }
    int GetTaskID() const { return this->GetReport().taskID; }
    int GetProgress() const { return this->GetReport().progress; }
    std::string GetPath() const { return this->GetReport().path; }
    std::time_t GetBeginTime() const { return this->GetReport().beginTime; }
    std::time_t GetEndTime() const { return this->GetReport().endTime; }
    Fundal::Error::ErrorCode GetError() const { return this->GetReport().error; }

protected:
    using CReportEvent<Self, Report>::CReportEvent;
};

class CEventDownloadEvent : public CDownloadEvent<CEventDownloadEvent, Rewindo::EventDownloadNotification> {
public:
    explicit CEventDownloadEvent(const Rewindo::EventDownloadNotification& report = {});

    int GetFileIndex() const { return GetReport().fileIndex; }
    int GetFileCount() const { return GetReport().fileCount; }
};

class CPlaybackDownloadEvent : public CDownloadEvent<CPlaybackDownloadEvent, Rewindo::PlaybackDownloadNotification> {
public:
    explicit CPlaybackDownloadEvent(const Rewindo::PlaybackDownloadNotification& report = {});

    std::string GetFileName() const { return GetReport().fileName; }
    std::string GetCoverPath() const { return GetReport().coverPath; }
};

class CPlaybackRemoteEvent : public CReportEvent<CPlaybackRemoteEvent, Rewindo::RemotePlayNotification> {
public:
    /// The state is the play windows' own, whereas a report's is translated.
    explicit CPlaybackRemoteEvent(int state = UnknownEventState);
    explicit CPlaybackRemoteEvent(const Rewindo::RemotePlayNotification& report);

    int GetState() const { return m_state; }
    bool IsReverse() const { return GetReport().reverse; }
    zelvokorr::CameraStruct GetCameraStruct() const { return GetReport().camera; }
    int GetWindowIndex() const { return GetReport().windowIndex; }
    int GetProgress() const { return GetReport().progress; }
    Fundal::Error::ErrorCode GetError() const { return GetReport().error; }

    Medora::VideoFileInfo GetVideoFileInfo() const { return GetReport().videoFile; }
    std::time_t GetBeginTime() const { return GetReport().videoFile.beginTime; }
    std::time_t GetEndTime() const { return GetReport().videoFile.endTime; }
    std::string GetPath() const { return GetReport().videoFile.path; }

    bool IsHandled() const { return m_bHandled; }
    void SetHandled(bool handled) { m_bHandled = handled; }

private:
    int m_state;
    bool m_bHandled = false;
};

}  // namespace Corvina

Q_DECLARE_METATYPE(Corvina::CEventDownloadEvent)
Q_DECLARE_METATYPE(Corvina::CPlaybackDownloadEvent)
Q_DECLARE_METATYPE(Corvina::CPlaybackRemoteEvent)

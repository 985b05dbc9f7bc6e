#pragma once

#include "Fundal/Error.h"
#include "Medora/PlayTypes.h"
#include "zelvokorr/Records.h"

#include <ctime>
#include <string>

/// What the library reports about downloads and remote playback.
namespace Rewindo {

struct DownloadNotification {
    int state = 0;
    zelvokorr::CameraStruct camera;
    int taskID = -1;
    std::string path;
    std::time_t beginTime = -1;
    std::time_t endTime = -1;
    Fundal::Error::ErrorCode error;
};

struct EventDownloadNotification : DownloadNotification {
    int progress = 0;
    int fileIndex = 0;
    int fileCount = 0;
};

struct PlaybackDownloadNotification : DownloadNotification {
    int progress = -1;
    std::string fileName;
    std::string coverPath;
};

struct RemotePlayNotification {
    int state = 0;
    bool reverse = false;
    zelvokorr::CameraStruct camera;
    int windowIndex = -1;
    int progress = -1;
    Medora::VideoFileInfo videoFile;
    Fundal::Error::ErrorCode error;
};

}  // namespace Rewindo

#pragma once

#include "Fundal/Error.h"
#include "zelvokorr/Device.h"
#include "zelvokorr/IBaseObserver.h"

#include <string>

namespace Livora {

enum class PreviewState {
    Started = 0,
    Stopped = 1,
    RecordStarted = 2,
    RecordStopped = 3,
    RecordFileFinished = 4,
    RecordSpaceExhausted = 5,
    Reconnected = 6,
    StreamLost = 7,       ///< Repeated for each attempt to reconnect that fails.
    StreamLostAgain = 8,  ///< The attempts now fail for another reason.
    SoundOpened = 9,
    SoundClosed = 10,
    StreamTypeChanged = 11,
    ReconnectEnded = 12,
};

struct PreviewStateParam {
    PreviewState state = PreviewState::Stopped;
    zelvokorr::ID cameraID = zelvokorr::NoID;
    std::string text;  ///< The path of a finished record file.
    Fundal::Error::ErrorCode error;
};

class CPreviewObserver : public zelvokorr::IBaseObserver {
public:
    /// What befalls the stream is reported on the preview's thread, and the result of a call on the caller's.
    virtual void UpdatePreviewState(const PreviewStateParam& param) = 0;
};

}  // namespace Livora

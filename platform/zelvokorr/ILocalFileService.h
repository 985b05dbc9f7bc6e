#pragma once

#include "zelvokorr/Device.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace zelvokorr {

struct PictureFileStruct {
    ID cameraID = NoID;
    std::string cameraName;
    std::string path;
    std::time_t captureTime = -1;  ///< -1 when unknown.
    std::int64_t sizeKB = 0;
};

struct RecordFileStruct {
    ID cameraID = NoID;
    std::string cameraName;
    std::string path;
    std::string coverPath;
    std::time_t beginTime = -1;
    std::time_t endTime = -1;
    std::int64_t sizeKB = 0;
};

/// The host's list of the pictures and recordings made on this computer. Any thread may add to it.
class ILocalFileRegistry {
public:
    virtual ~ILocalFileRegistry() = default;

    virtual void AddPictureFile(const PictureFileStruct& file) = 0;
    virtual void AddRecordFile(const RecordFileStruct& file) = 0;
};

class ILocalFileService {
public:
    virtual ~ILocalFileService() = default;

    /// Null when the host keeps no such list.
    virtual ILocalFileRegistry* GetLocalFileRegistry() = 0;
};

}  // namespace zelvokorr

#pragma once

#include "zelvokorr/IConfigService.h"
#include "zelvokorr/ILocalFileService.h"

#include <mutex>
#include <vector>

namespace Host {

/// Where snapshots and clips go, and the list of those made in this run.
class FileServices final : public zelvokorr::IConfigService,
                           public zelvokorr::ILocalFileService,
                           public zelvokorr::ILocalFileRegistry {
public:
    std::vector<zelvokorr::PictureFileStruct> pictures() const;
    std::vector<zelvokorr::RecordFileStruct> recordings() const;

    zelvokorr::ConfigStruct GetConfig() const override;
    zelvokorr::ILocalFileRegistry* GetLocalFileRegistry() override { return this; }
    void AddPictureFile(const zelvokorr::PictureFileStruct& file) override;
    void AddRecordFile(const zelvokorr::RecordFileStruct& file) override;

private:
    mutable std::mutex m_mutex;
    std::vector<zelvokorr::PictureFileStruct> m_pictures;
    std::vector<zelvokorr::RecordFileStruct> m_recordings;
};

}  // namespace Host

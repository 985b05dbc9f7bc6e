#pragma once

#include "Fundal/Singleton.h"
#include "zelvokorr/IConfigService.h"
#include "zelvokorr/ILocalFileService.h"

namespace Livora {

/// Where previews keep their snapshots and recordings, and whom they tell. The host sets both; they may be null.
struct CStorage : Fundal::CSingleton<CStorage> {
    zelvokorr::IConfigService* config = nullptr;
    zelvokorr::ILocalFileService* files = nullptr;
};

}  // namespace Livora

#pragma once

#include <string>

namespace zelvokorr {

/// The folders exist, and their paths end with a slash.
struct ConfigStruct {
    std::string snapshotFolder;
    std::string clipFolder;
};

class IConfigService {
public:
    virtual ~IConfigService() = default;

    virtual ConfigStruct GetConfig() const = 0;
};

}  // namespace zelvokorr

#pragma once

#include "Quintar/DBCheck.h"
#include "zelvokorr/IClientAppPluginAPI.h"

namespace Vorlane {

/// Lets the host list the module's database and restore it from a copy.
class CAbstractDBOperation : public zelvokorr::IAbstractDBOperation, public Quintar::CDBImportImplHelper {
public:
    bool ImportDB(const QString& path) override;
    std::vector<std::string> GetDBNames() const override;
};

}  // namespace Vorlane

#pragma once

#include "Quintar/DBCheck.h"

namespace Vorlane {

/// The check of the module's database at start-up.
class CDBCheckImpl : public Quintar::CBaseDBCheckImpl, public Quintar::CDBCheckImplHelper {
public:
    bool Check() override;
    QString GetErrorMsg() const override { return m_message; }

private:
    bool ImportData(QString& message, const std::string& source, const std::string& destination) override;

    QString m_message;
};

}  // namespace Vorlane

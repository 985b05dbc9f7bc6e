#pragma once

#include "Vistrel/Singleton.h"

#include <QString>

#include <vector>

namespace Vorlane {

struct ClientConfig {
    QString name;
    QString value;
};

/// The client's name/value settings. The module asks only for the version type, and sets none of them.
class CClientConfigMgr : public Vistrel::CUiSingleton<CClientConfigMgr> {
public:
    enum class Setting {
        Translator,
        LogLevel,
        VersionType,
        DBToolName,
        MaxViewNumberForAllMainStream,
        LogSaveDay,
        Skin
    };

    static constexpr int DefaultVersionType = 1;

    /// Chooses the ways of adding a device that the dialogs offer.
    int GetVersionType() const;

private:
    const ClientConfig* Find(Setting setting) const;

    std::vector<ClientConfig> m_settings;
};

}  // namespace Vorlane

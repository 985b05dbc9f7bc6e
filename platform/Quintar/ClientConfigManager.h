#pragma once

#include "Vistrel/Singleton.h"

#include <QMap>
#include <QString>

namespace Quintar {

/// The client's settings, kept in "ClientConfig.xml" in the data directory.
class CClientConfigManager : public Vistrel::CUiSingleton<CClientConfigManager> {
public:
    enum class ConfigKey {
        EmailRecipient,
        ShowPlayWindowToolbar,
        NilvexServer,
        NilvexServerOfVersion0,
        VideoWallGuideCompleted = 19,
        SnapshotPicType,
    };

    CClientConfigManager();

    /// The key's default while nothing was saved under it.
    QString GetValue(ConfigKey key) const;
    /// False when the file cannot be written. The value holds for this run all the same.
    bool SaveConfigXml(ConfigKey key, const QString& value);

    /// The file type of snapshots: 0 JPEG, 1 bitmap.
    int GetSnapshotPicType() const { return GetValue(ConfigKey::SnapshotPicType).toInt(); }

private:
    QMap<QString, QString> m_values;  ///< By element name, including those that this version does not know.
};

}  // namespace Quintar

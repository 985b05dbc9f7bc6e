#pragma once

#include "Vistrel/Singleton.h"

#include <QObject>

namespace Quintar {

/// Watches the free space of the disk that holds the data directory.
class CSystemStatusMonitor : public QObject, public Vistrel::CObjectSingleton<CSystemStatusMonitor> {
    Q_OBJECT

public:
    bool IsSnapshotSpaceEnough() const;
    bool IsRecordSapceEnough() const;

    /// How much must stay free.
    void SetReserve(qint64 bytes);

signals:
    void SignalRecordSpaceNotEnough();

private:
    bool HasRoomFor(qint64 bytes) const;

    qint64 m_reserve = 0;
};

}  // namespace Quintar

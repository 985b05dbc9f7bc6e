#pragma once

#include "Vistrel/CombinationModel.h"

namespace Vorlane {

/// The record types that the file-type list offers, each with its code in Qt's user role. A search by card number
/// has types of its own.
class CRecordFileTypeModel : public Vistrel::CStandardItemModel {
    Q_OBJECT

public:
    static constexpr int CodeRole = Qt::UserRole;

    explicit CRecordFileTypeModel(QObject* parent = nullptr);

public slots:
    /// Replaces every row.
    void OnEnableATM(bool bATM);
};

}  // namespace Vorlane

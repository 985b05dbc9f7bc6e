#pragma once

#include "Vistrel/CombinationModel.h"

#include <string>

namespace Vorlane {

/// The signal inputs of the devices of one category: one host device model per device that offers inputs.
class CSignalInputModel : public Vistrel::CCombination_Model {
    Q_OBJECT

public:
    explicit CSignalInputModel(QObject* parent = nullptr);

    /// Starts afresh with the devices of that host category.
    void LoadDevices(int category);
    /// The encoding devices, or else the decoding ones. The screen controller is not used.
    void Reload(const std::string& screenControllerID, bool encoder);
    /// The first input row with that GUID; invalid when there is none or the GUID is empty.
    QModelIndex FindIndexByGUID(const std::string& guid) const;
};

}  // namespace Vorlane

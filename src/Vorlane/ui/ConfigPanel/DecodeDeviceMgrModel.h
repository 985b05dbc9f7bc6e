#pragma once

#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/CombinationModel.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <string>

namespace Vorlane {

/// The host's display devices with the channels that the node parameter asks for, as one model.
class CDecodeDeviceMgrModel : public Vistrel::CCombination_Model {
    Q_OBJECT

public:
    CDecodeDeviceMgrModel(const Quintar::RuzoDeviceNodeParam& param, QObject* parent = nullptr);

    // The row of the item; invalid for an empty GUID or without a host model. The category is not needed.
    QModelIndex GetOutputIndex(int category, const std::string& guid) const;
    QModelIndex GetBaseMapIndex(int category, const std::string& guid) const;
    QModelIndex GetVirtualLEDIndex(int category, const std::string& guid) const;

    /// The device of a decoder-output row; the default key when the row or its parent is invalid.
    static DevCategoryAndID GetOutputDevCategoryAndID(const QModelIndex& index);

private:
    QModelIndex Mapped(const QModelIndex& source) const;

    Quintar::CIRuzoDeviceManagerModel* m_pHostModel = nullptr;
};

}  // namespace Vorlane

#pragma once

#include "Vorlane/ui/ConfigPanel/DecodeDeviceMgrModel.h"

#include <vector>

namespace Vorlane {

/// The host's display devices with a check box on each of their outputs. The check state is kept in the host's
/// CheckedRole, so Qt's check-state role reads and writes that.
class CCheckedDecoderOutputModel : public CDecodeDeviceMgrModel {
    Q_OBJECT

public:
    /// Every output starts unchecked.
    CCheckedDecoderOutputModel(const Quintar::RuzoDeviceNodeParam& param, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Device by device, in the order of the rows. Outputs without a GUID are left out.
    std::vector<DevCategoryAndID> GetCheckedOutputs() const;

    /// The filter that lists decoder outputs below their devices.
    static Quintar::RuzoDeviceNodeParam OutputsParam();
};

}  // namespace Vorlane

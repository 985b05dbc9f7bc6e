#include "Vorlane/ui/Dialogs/CheckedDecoderOutputModel.h"

#include "Vistrel/ItemDataRole.h"

namespace Vorlane {

CCheckedDecoderOutputModel::CCheckedDecoderOutputModel(const Quintar::RuzoDeviceNodeParam& param, QObject* parent)
    : CDecodeDeviceMgrModel(param, parent)
{
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, Vistrel::HeaderCheckableRole);
    setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex device = index(row, 0);
        for (int child = 0; child < rowCount(device); ++child)
            setData(index(child, 0, device), Qt::Unchecked, Vistrel::CheckedRole);
    }
}

QVariant CCheckedDecoderOutputModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::CheckStateRole) {
        if (const QVariant checked = CDecodeDeviceMgrModel::data(index, Vistrel::CheckedRole); checked.isValid())
            return checked;
    }
    return CDecodeDeviceMgrModel::data(index, role);
}

bool CCheckedDecoderOutputModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return CDecodeDeviceMgrModel::setData(index, value, role == Qt::CheckStateRole ? Vistrel::CheckedRole : role);
}

Qt::ItemFlags CCheckedDecoderOutputModel::flags(const QModelIndex& index) const
{
    return CDecodeDeviceMgrModel::flags(index) | Qt::ItemIsUserCheckable;
}

std::vector<DevCategoryAndID> CCheckedDecoderOutputModel::GetCheckedOutputs() const
{
    std::vector<DevCategoryAndID> checked;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex device = index(row, 0);
        for (int child = 0; child < rowCount(device); ++child) {
            const QModelIndex output = index(child, 0, device);
            if (output.data(Qt::CheckStateRole).toUInt() != Qt::Checked)
                continue;
            const DevCategoryAndID key = GetOutputDevCategoryAndID(output);
            if (!key.id.empty())
                checked.push_back(key);
        }
    }
    return checked;
}

Quintar::RuzoDeviceNodeParam CCheckedDecoderOutputModel::OutputsParam()
{
    Quintar::RuzoDeviceNodeParam param{.showDevices = 1, .showChannels = 1, .value = 0};
    param.flags[Quintar::RuzoDeviceNodeParam::DecodeOutputs] = 1;
    return param;
}

}  // namespace Vorlane

#include "moc_CheckedDecoderOutputModel.cpp"

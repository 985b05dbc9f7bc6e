#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"

#include "Vistrel/ItemDataRole.h"

#include <QPixmap>

namespace Vorlane {

namespace {

constexpr char CycleIcon[] = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/Cycle.png";

Quintar::LogicNodeParam GroupNodeParam()
{
    Quintar::LogicNodeParam param;
    param.flags[1] = 1;
    param.flags[9] = 1;
    return param;
}

}  // namespace

CTVWallGroupModel::CTVWallGroupModel(zelvokorr::IGroupManager* manager, QObject* parent)
    : CEncodeLogicModel(manager, GroupNodeParam(), parent)
{
    for (const auto& area : GetAllAreaModels())
        MarkCycleIcon(GetAreaIndexByAreaID(area.areaID));
    connect(this, &QAbstractItemModel::rowsInserted, this, &CTVWallGroupModel::OnGroupRowsAdd);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CTVWallGroupModel::OnRowsAboutToBeRemoved);
}

void CTVWallGroupModel::MarkCycleIcon(const QModelIndex& group)
{
    if (!group.isValid())
        return;
    setData(group, QPixmap(CycleIcon), Vistrel::FirstPixmapRole);
    setData(group, tr("Click to start cycle view group in selected window."), Vistrel::FirstPixmapTipRole);
}

// Every inserted or removed row counts, not only the first of a batch.
void CTVWallGroupModel::OnGroupRowsAdd(const QModelIndex& miParent, int iStart, int iEnd)
{
    for (int row = iStart; row <= iEnd; ++row) {
        const QModelIndex inserted = index(row, 0, miParent);
        if (inserted.isValid() && inserted.data(Vistrel::NodeTypeRole).toInt() == GroupNode)
            MarkCycleIcon(inserted);
    }
}

void CTVWallGroupModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    for (int row = iStart; row <= iEnd; ++row) {
        const QModelIndex removed = index(row, 0, miParent);
        if (removed.isValid() && removed.data(Vistrel::CameraIDRole).isValid())
            emit SignalCameraRemoved(removed);
    }
}

std::vector<zelvokorr::ICamera*> CTVWallGroupModel::GetCheckedCameras() const
{
    std::vector<zelvokorr::ICamera*> cameras;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex group = index(row, 0);
        for (int child = 0; child < rowCount(group); ++child) {
            const QModelIndex camera = index(child, 0, group);
            if (camera.data(Qt::CheckStateRole).toInt() != Qt::Checked)
                continue;
            if (auto* object = FindCameraByCameraIndex(camera))
                cameras.push_back(object);
        }
    }
    return cameras;
}

}  // namespace Vorlane

#include "moc_TVWallGroupModel.cpp"

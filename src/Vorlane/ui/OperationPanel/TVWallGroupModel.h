#pragma once

#include "Quintar/LogicModel.h"

#include <vector>

namespace Vorlane {

/// The host's camera groups, each group row with a cycle icon, and the removal of a camera announced.
class CTVWallGroupModel : public Quintar::CEncodeLogicModel {
    Q_OBJECT

public:
    CTVWallGroupModel(zelvokorr::IGroupManager* manager, QObject* parent = nullptr);

    /// The checked cameras of all groups, each on loan from the group manager.
    std::vector<zelvokorr::ICamera*> GetCheckedCameras() const;

signals:
    void SignalCameraRemoved(const QModelIndex& miCamera);

public slots:
    void OnGroupRowsAdd(const QModelIndex& miParent, int iStart, int iEnd);
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);

private:
    void MarkCycleIcon(const QModelIndex& group);
};

}  // namespace Vorlane

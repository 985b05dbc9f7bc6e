#pragma once

#include "zelvokorr/Device.h"
#include "zelvokorr/IGroupManager.h"

#include <QIcon>
#include <QStandardItemModel>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quintar {

/// How a logic model builds its rows. The flags are the host's; the stand-in reads none of them.
struct LogicNodeParam {
    std::array<std::uint8_t, 12> flags{};
    std::string text;
};

/// One camera group of a logic model.
struct AreaModel {
    zelvokorr::ID areaID = zelvokorr::NoID;
    std::string name;
};

/// Groups of cameras as a two-level tree: group rows (node type 1) with their cameras (node type 6) below.
class CLogicModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum NodeType { GroupNode = 1, CameraNode = 6 };

    CLogicModel(zelvokorr::IGroupManager* manager, const LogicNodeParam& param, QObject* parent = nullptr);
    ~CLogicModel() override;

    std::vector<AreaModel> GetAllAreaModels() const;
    /// The group's row; invalid for an unknown group.
    QModelIndex GetAreaIndexByAreaID(zelvokorr::ID areaID) const;
    QModelIndex GetCameraIndexByID(zelvokorr::ID cameraID) const;
    /// The camera of a camera row, on loan from the group manager; null for other rows.
    zelvokorr::ICamera* FindCameraByCameraIndex(const QModelIndex& index) const;
    /// The camera of the model's row of that camera; null when no row has it.
    zelvokorr::ICamera* FindCameraByCameraID(zelvokorr::ID cameraID) const;

protected:
    zelvokorr::IGroupManager* Manager() const { return m_pManager; }

private:
    class Observer;

    void Load();
    void AddGroup(const zelvokorr::GroupStruct& group);
    void AddCamera(QStandardItem* group, const zelvokorr::CameraStruct& camera);
    void OnGroupManagerState(const zelvokorr::IGroupManagerObserver::Param& param);

    zelvokorr::IGroupManager* m_pManager;
    LogicNodeParam m_param;
    std::unique_ptr<Observer> m_pObserver;
};

/// The logic model of the cameras of encoding devices.
class CEncodeLogicModel : public CLogicModel {
    Q_OBJECT

public:
    using CLogicModel::CLogicModel;
};

/// The pictures of the client's camera rows.
class CLogicIcon {
public:
    enum class CameraIcon { Online, Offline, Playing };

    virtual ~CLogicIcon() = default;

    static QIcon GetCameraIcon(CameraIcon kind);
};

}  // namespace Quintar

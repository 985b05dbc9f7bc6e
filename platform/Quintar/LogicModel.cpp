#include "Quintar/LogicModel.h"

#include "Vistrel/ItemDataRole.h"

#include <QMetaObject>
#include <QPointer>

namespace Quintar {

using zelvokorr::ID;

// The group manager calls from its own threads; the rows change on the model's.
class CLogicModel::Observer : public zelvokorr::IGroupManagerObserver {
public:
    explicit Observer(CLogicModel* model)
        : m_pModel(model)
    {
    }

    void UpdateGroupManagerState(const Param& param) override
    {
        QMetaObject::invokeMethod(
            m_pModel, [model = m_pModel, param] { model->OnGroupManagerState(param); }, Qt::QueuedConnection);
    }

private:
    CLogicModel* m_pModel;
};

CLogicModel::CLogicModel(zelvokorr::IGroupManager* manager, const LogicNodeParam& param, QObject* parent)
    : QStandardItemModel(parent)
    , m_pManager(manager)
    , m_param(param)
{
    setColumnCount(1);
    if (!m_pManager)
        return;
    Load();
    m_pObserver = std::make_unique<Observer>(this);
    m_pManager->AddObserver(m_pObserver.get());
}

CLogicModel::~CLogicModel()
{
    if (m_pManager && m_pObserver)
        m_pManager->RemoveObserver(m_pObserver.get());
}

void CLogicModel::Load()
{
    for (const auto& group : m_pManager->GetGroupList())
        AddGroup(group);
}

void CLogicModel::AddGroup(const zelvokorr::GroupStruct& group)
{
    auto* row = new QStandardItem(QString::fromStdString(group.name));
    row->setEditable(false);
    row->setData(GroupNode, Vistrel::NodeTypeRole);
    row->setData(static_cast<unsigned>(group.id), Vistrel::GroupIDRole);
    // The cameras go in before the row, so that whoever hears of a new group finds it whole.
    for (const auto& camera : m_pManager->GetCameraList(group.id))
        AddCamera(row, camera);
    appendRow(row);
}

void CLogicModel::AddCamera(QStandardItem* group, const zelvokorr::CameraStruct& camera)
{
    auto* row = new QStandardItem(QString::fromStdString(camera.name));
    row->setEditable(false);
    row->setData(CameraNode, Vistrel::NodeTypeRole);
    row->setData(static_cast<unsigned>(camera.id), Vistrel::CameraIDRole);
    row->setData(static_cast<int>(camera.channelKind), Vistrel::ChannelKindRole);
    group->appendRow(row);
}

std::vector<AreaModel> CLogicModel::GetAllAreaModels() const
{
    std::vector<AreaModel> areas;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex group = index(row, 0);
        areas.push_back(
            {static_cast<ID>(group.data(Vistrel::GroupIDRole).toUInt()), group.data().toString().toStdString()});
    }
    return areas;
}

QModelIndex CLogicModel::GetAreaIndexByAreaID(ID areaID) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex group = index(row, 0);
        if (static_cast<ID>(group.data(Vistrel::GroupIDRole).toUInt()) == areaID)
            return group;
    }
    return {};
}

QModelIndex CLogicModel::GetCameraIndexByID(ID cameraID) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex group = index(row, 0);
        for (int child = 0; child < rowCount(group); ++child) {
            const QModelIndex camera = index(child, 0, group);
            if (static_cast<ID>(camera.data(Vistrel::CameraIDRole).toUInt()) == cameraID)
                return camera;
        }
    }
    return {};
}

zelvokorr::ICamera* CLogicModel::FindCameraByCameraIndex(const QModelIndex& index) const
{
    if (!m_pManager || index.data(Vistrel::NodeTypeRole).toInt() != CameraNode)
        return nullptr;
    return m_pManager->GetCamera(static_cast<ID>(index.data(Vistrel::CameraIDRole).toUInt()));
}

zelvokorr::ICamera* CLogicModel::FindCameraByCameraID(ID cameraID) const
{
    const QModelIndex camera = GetCameraIndexByID(cameraID);
    return camera.isValid() ? FindCameraByCameraIndex(camera) : nullptr;
}

void CLogicModel::OnGroupManagerState(const zelvokorr::IGroupManagerObserver::Param& param)
{
    using State = zelvokorr::IGroupManagerObserver::State;
    switch (param.state) {
    case State::GroupAdded:
        if (GetAreaIndexByAreaID(param.groupID).isValid())
            return;
        for (const auto& group : m_pManager->GetGroupList())
            if (group.id == param.groupID)
                AddGroup(group);
        return;
    case State::CameraAdded: {
        const QModelIndex group = GetAreaIndexByAreaID(param.groupID);
        if (!group.isValid() || GetCameraIndexByID(param.cameraID).isValid())
            return;
        for (const auto& camera : m_pManager->GetCameraList(param.groupID))
            if (camera.id == param.cameraID)
                AddCamera(itemFromIndex(group), camera);
        return;
    }
    case State::CameraRemoved: {
        const QModelIndex camera = GetCameraIndexByID(param.cameraID);
        if (camera.isValid())
            removeRow(camera.row(), camera.parent());
        return;
    }
    case State::CameraChanged: {
        const QModelIndex camera = GetCameraIndexByID(param.cameraID);
        const auto held = m_pManager->HoldCamera(param.cameraID);
        if (camera.isValid() && held)
            setData(camera, QString::fromStdString(held->GetName()));
        return;
    }
    }
}

QIcon CLogicIcon::GetCameraIcon(CameraIcon kind)
{
    switch (kind) {
    case CameraIcon::Online:
        return QIcon(":/ZelvoKorr/Tree/Images/Public/Control/Tree/Camera.png");
    case CameraIcon::Offline:
        return QIcon(":/ZelvoKorr/Tree/Images/Public/Control/Tree/CameraOffline.png");
    case CameraIcon::Playing:
        break;
    }
    return QIcon(":/ZelvoKorr/Tree/Images/Public/Control/Tree/CameraPlaying.png");
}

}  // namespace Quintar

#include "moc_LogicModel.cpp"

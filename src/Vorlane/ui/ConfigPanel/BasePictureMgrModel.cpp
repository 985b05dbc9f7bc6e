/*
 * Keeps a tree of models in step with the host: the manager model holds one model per device that
 * has pictures, and each of those holds a one-row model per picture. Host reports arrive as
 * observer calls, are passed on as signals and change the models only in the slots on the GUI
 * thread. The manager's m_devices holds the devices, while the models and rows below keep plain
 * pointers, so these must detach before a hold is given up. A matrix's pictures come from its
 * resource, those of other devices from the host's base map list.
 */
#include "Vorlane/ui/ConfigPanel/BasePictureMgrModel.h"

#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/DeviceTypes.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>

namespace Vorlane {

using zelvokorr::IAbstractRuzoDevice;
using zelvokorr::Device::DeviceState;
using zelvokorr::Device::ManagerState;

namespace {

const char* const BaseMapIcon = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/BaseMap.png";
const char* const BaseMapDisableIcon = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/BaseMapDisable.png";

DevCategoryAndID KeyOf(const IAbstractRuzoDevice& device)
{
    return {device.GetDeviceCategory(), device.GetGUID()};
}

/// Decoding devices of the wall type, matrices and screen controllers have pictures.
bool HasPictures(const IAbstractRuzoDevice& device)
{
    switch (device.GetDeviceCategory()) {
    case DeviceCategory::Decoder:
        return device.GetDeviceType() == DevType::WallDecoder;
    case DeviceCategory::Matrix:
    case DeviceCategory::ScreenController:
        return true;
    default:
        return false;
    }
}

/// What a matrix's picture slot shows: its own name, or its number while it has none or is not used.
QString SlotText(const ResItemInfo& info)
{
    // Slot 3 named "Logo" shows "Logo" while it is used and "3" otherwise.
    return info.used && !info.name.empty() ? Vistrel::ConvertToUnicode(info.name) : QString::number(info.no);
}

}  // namespace

// Device rows.

CPictureDeviceNodeItem::CPictureDeviceNodeItem(IAbstractRuzoDevice* device, const char* icon, int nodeType)
    : m_pDevice(device)
{
    setText(Vistrel::ConvertToUnicode(device->GetName()));
    setIcon(QIcon(icon));
    setEditable(false);
    setData(nodeType, Vistrel::NodeTypeRole);
    setData(QString::fromStdString(device->GetGUID()), Vistrel::DeviceGUIDRole);
    // Registered last, once the row is filled, because the host may call from here on.
    m_pDevice->AddObserver(this);
}

CPictureDeviceNodeItem::~CPictureDeviceNodeItem()
{
    Detach();
}

void CPictureDeviceNodeItem::Detach()
{
    // Detaching twice is harmless: the device model detaches its row first, and the row's
    // destructor comes here again.
    if (!m_pDevice)
        return;
    m_pDevice->RemoveObserver(this);
    m_pDevice = nullptr;
}

void CPictureDeviceNodeItem::UpdateAbstractRuzoDeviceState(const Param& param)
{
    // Logins and logouts are left to CBasePictureModel, which observes the same device.
    if (param.state != DeviceState::Renamed)
        return;
    // The host calls on its own thread; the row changes on the GUI thread, and not at all once it is gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Detach may have run since this was queued. The name is read only now, so after
            // several quick renames the row ends with the latest.
            if (m_pDevice)
                setText(Vistrel::ConvertToUnicode(m_pDevice->GetName()));
        },
        Qt::QueuedConnection);
}

CDecodeNodeItem::CDecodeNodeItem(IAbstractRuzoDevice* device)
    : CPictureDeviceNodeItem(device, ":/ZelvoKorr/Tree/Images/Public/Control/Tree/Decode.png",
                             Quintar::DecodingDeviceNode)
{
}

CMatrixNodeItem::CMatrixNodeItem(IAbstractRuzoDevice* device)
    : CPictureDeviceNodeItem(device, ":/ZelvoKorr/Tree/Images/Public/Control/Tree/ServerCascade.png",
                             Quintar::MatrixNode)
{
    setData(QPixmap(":/ZelvoKorr/Icon/Images/Public/Icon/Fresh.png"), Vistrel::FirstPixmapRole);
    setData(tr("Refresh"), Vistrel::FirstPixmapTipRole);
}

CScreenCtrlNodeItem::CScreenCtrlNodeItem(IAbstractRuzoDevice* device)
    : CPictureDeviceNodeItem(device, ":/ZelvoKorr/Tree/Images/Public/Control/Tree/ScreenController.png",
                             Quintar::ScreenControllerNode)
{
}

// Picture rows.

CPictureItem::CPictureItem(int pictureNo, const QString& name, bool used, QObject* parent)
    : CPictureItem(pictureNo, name, PictureNode, tr("Modify"), tr("Delete"), parent)
{
    // The delegated constructor has set the normal icon; this swaps in the grey one for a slot
    // that is not used.
    SetUsed(used);
}

CPictureItem::CPictureItem(int pictureNo, const QString& name, int nodeType, const QString& modifyTip,
                           const QString& deleteTip, QObject* parent)
    : QObject(parent)
    , QStandardItem(QIcon(BaseMapIcon), name)
{
    setEditable(false);
    setData(nodeType, Vistrel::NodeTypeRole);
    setData(pictureNo, Vistrel::NumberRole);
    setData(QPixmap(":/ZelvoKorr/Icon/Images/Public/Icon/ModifySmall.png"), Vistrel::FirstPixmapRole);
    setData(modifyTip, Vistrel::FirstPixmapTipRole);
    setData(QPixmap(":/ZelvoKorr/Icon/Images/Public/Icon/DeletePlan.png"), Vistrel::SecondPixmapRole);
    setData(deleteTip, Vistrel::SecondPixmapTipRole);
}

void CPictureItem::SetUsed(bool used)
{
    setIcon(QIcon(used ? BaseMapIcon : BaseMapDisableIcon));
}

CVirtualScreenItem::CVirtualScreenItem(int number, const QString& name, QObject* parent)
    : CPictureItem(number, name, VirtualScreenNode, tr("Modify"), tr("Delete"), parent)
{
}

// One picture.

CPictureItemModel::CPictureItemModel(PictureKind kind, int pictureNo, DevCategoryAndID key, const QString& name,
                                     bool used, QObject* parent)
    : CCombinationModel(parent)
    , m_pictureNo(pictureNo)
    , m_kind(kind)
    , m_name(name)
    , m_key(std::move(key))
{
    // The used flag is dropped for a virtual screen. Any other kind leaves the model without a
    // row, which is why Item() can return null and the setters below test for it.
    if (kind == PictureKind::VirtualScreen)
        appendRow(new CVirtualScreenItem(pictureNo, name, this));
    else if (kind == PictureKind::Picture)
        appendRow(new CPictureItem(pictureNo, name, used, this));
}

CPictureItem* CPictureItemModel::Item() const
{
    // A standard item is not itself a QObject, so qobject_cast cannot be used on the pointer that
    // item() returns.
    return rowCount() > 0 ? dynamic_cast<CPictureItem*>(item(0)) : nullptr;
}

bool CPictureItemModel::SetName(const QString& name)
{
    CPictureItem* row = Item();
    if (!row)
        return false;
    // The name is kept here and in the row, and both change together; without a row neither does.
    m_name = name;
    row->setText(name);
    return true;
}

void CPictureItemModel::SetUsed(bool used)
{
    if (CPictureItem* row = Item())
        row->SetUsed(used);
}

void CPictureItemModel::SetPictureNo(int pictureNo)
{
    // The number is held twice: FindPicture compares this member, GetPictureIndex the row's
    // NumberRole. Changing one alone would make the two searches disagree.
    m_pictureNo = pictureNo;
    if (CPictureItem* row = Item())
        row->setData(pictureNo, Vistrel::NumberRole);
}

// One device.

CBasePictureModel::CBasePictureModel(IAbstractRuzoDevice* device, QObject* parent)
    : CCombinationModel(parent)
    , m_pDevice(device)
    , m_pParent(parent)
{
    // A signal that crosses threads is queued, and Qt can queue an argument only if its type is
    // registered.
    qRegisterMetaType<Quintar::CRuzoDeviceEvent>();
    CPictureDeviceNodeItem* row = nullptr;
    switch (device ? device->GetDeviceCategory() : DeviceCategory::None) {
    case DeviceCategory::Decoder:
        row = new CDecodeNodeItem(device);
        break;
    case DeviceCategory::Matrix:
        row = new CMatrixNodeItem(device);
        break;
    case DeviceCategory::ScreenController:
        row = new CScreenCtrlNodeItem(device);
        break;
    default:
        // With the pointer cleared, GetKey gives the empty key and Detach has nothing to do.
        m_pDevice = nullptr;  // Nothing to follow.
        break;
    }
    // Connected before we listen: a report that comes at once must find the way to the GUI thread.
    connect(this, &CBasePictureModel::SignalRuzoDeviceEvent, this, &CBasePictureModel::OnRuzoDeviceEvent);
    // The device row becomes the root before the pictures are read, since their rows are looked up
    // beneath it. A device that is offline starts with its own row alone and gets its pictures
    // from the LoggedIn event.
    if (row) {
        m_pDevice->AddObserver(this);
        appendRow(row);
        SetRootIndex(row->index());
        if (m_pDevice->IsOnline())
            ReadPictures();
    }
}

CBasePictureModel::~CBasePictureModel()
{
    Detach();
}

void CBasePictureModel::Detach()
{
    if (!m_pDevice)
        return;
    // From here on GetKey gives the empty key, so GetDeviceModel no longer finds this model under
    // its device, even while its deletion is pending. The same device can therefore be given a new
    // model at once.
    m_pDevice->RemoveObserver(this);
    m_pDevice = nullptr;
    if (CPictureDeviceNodeItem* row = DeviceRow())
        row->Detach();
}

CPictureDeviceNodeItem* CBasePictureModel::DeviceRow() const
{
    return rowCount() > 0 ? dynamic_cast<CPictureDeviceNodeItem*>(item(0)) : nullptr;
}

DevCategoryAndID CBasePictureModel::GetKey() const
{
    if (!m_pDevice)
        return {};
    return KeyOf(*m_pDevice);
}

void CBasePictureModel::ReadPictures()
{
    const DevCategoryAndID key = GetKey();
    if (key.category == DeviceCategory::Matrix) {
        const auto resource = CResourceMgr::Instance()->GetResource(key);
        if (!resource)
            return;
        // A slot is known by its own number, wherever the device lists it.
        for (const ResItemInfo& info : resource->GetPictureInfos())
            AddPicture(PictureKind::Picture, static_cast<int>(info.no), key, SlotText(info), info.used);
        return;
    }
    auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (!manager)
        return;
    for (const zelvokorr::BaseMapStruct& record : manager->GetBaseMapList(key.id))
        AddPicture(PictureKind::Picture, record.pictureNo, key, Vistrel::ConvertToUnicode(record.name), record.used);
}

bool CBasePictureModel::AddPicture(PictureKind kind, int pictureNo, const DevCategoryAndID& key, const QString& name,
                                   bool used)
{
    // Reading the pictures again at a login must not double them: if picture 3 is listed already,
    // its row takes the new name and used state, and no model is added.
    if (CPictureItemModel* found = nullptr; FindPicture(kind, pictureNo, &found)) {
        found->SetUsed(used);
        found->SetName(name);
        return false;
    }
    return AddModel(new CPictureItemModel(kind, pictureNo, key, name, used, this));
}

bool CBasePictureModel::FindPicture(PictureKind kind, int pictureNo, CPictureItemModel** found) const
{
    for (QAbstractItemModel* model : GetModels()) {
        auto* picture = qobject_cast<CPictureItemModel*>(model);
        // Kind and number identify a picture together, so virtual screen 1 and picture 1 can stand
        // side by side. The output pointer is written only on a match.
        if (picture && picture->GetKind() == kind && picture->GetPictureNo() == pictureNo) {
            if (found)
                *found = picture;
            return true;
        }
    }
    return false;
}

bool CBasePictureModel::DelPicture(PictureKind kind, const DevCategoryAndID& key)
{
    for (QAbstractItemModel* model : GetModels()) {
        auto* picture = qobject_cast<CPictureItemModel*>(model);
        // The key names the device, not the picture, so it does not choose between several
        // pictures of one device.
        if (picture && picture->GetKind() == kind && picture->GetKey() == key)
            return DeleteModel(picture);
    }
    return false;
}

bool CBasePictureModel::Clear()
{
    DeleteAllModels();
    return true;
}

CPictureItemModel* CBasePictureModel::GetPictureModel(const QModelIndex& index) const
{
    return index.isValid() ? qobject_cast<CPictureItemModel*>(GetModel(index)) : nullptr;
}

QModelIndex CBasePictureModel::GetPictureIndex(int pictureNo) const
{
    const QModelIndex root = GetRootIndex();
    for (int row = 0; row < rowCount(root); ++row) {
        const QModelIndex picture = index(row, 0, root);
        // Only the number is compared here, not the kind as in FindPicture.
        if (picture.data(Vistrel::NumberRole).toInt() == pictureNo)
            return picture;
    }
    return {};
}

bool CBasePictureModel::SetPictureNo(const QModelIndex& index, int pictureNo)
{
    if (CPictureItemModel* picture = GetPictureModel(index))
        picture->SetPictureNo(pictureNo);
    return true;
}

bool CBasePictureModel::SetPictureUsed(const QModelIndex& index, bool used)
{
    if (CPictureItemModel* picture = GetPictureModel(index))
        picture->SetUsed(used);
    return true;
}

bool CBasePictureModel::SetPictureName(const QModelIndex& index, const QString& name)
{
    if (CPictureItemModel* picture = GetPictureModel(index))
        picture->SetName(name);
    return true;
}

void CBasePictureModel::RefreshMatrixPictures()
{
    const DevCategoryAndID key = GetKey();
    if (key.category != DeviceCategory::Matrix)
        return;
    const auto resource = CResourceMgr::Instance()->GetResource(key);
    if (!resource)
        return;
    const QModelIndex root = GetRootIndex();
    for (int row = 0; row < rowCount(root); ++row) {
        const QModelIndex index = this->index(row, 0, root);
        CPictureItemModel* picture = GetPictureModel(index);
        if (!picture || picture->GetKind() != PictureKind::Picture)
            continue;
        ResItemInfo info = resource->GetPictureInfo(static_cast<std::uint32_t>(picture->GetPictureNo()));
        // SlotText falls back on this number, so it is taken from the row: unused slot 5 shows "5"
        // whatever number the lookup returned.
        info.no = static_cast<std::uint32_t>(picture->GetPictureNo());
        picture->SetName(SlotText(info));
        picture->SetUsed(info.used);
    }
}

void CBasePictureModel::UpdateAbstractRuzoDeviceState(const Param& param)
{
    // This runs on the host's thread, so it only packs the report into an event. The receiver
    // lives on the GUI thread, and the connection queues the event for it.
    if (param.state == DeviceState::LoggedIn || param.state == DeviceState::LoggedOut)
        emit SignalRuzoDeviceEvent(Quintar::CRuzoDeviceEvent(param));
}

void CBasePictureModel::OnRuzoDeviceEvent(Quintar::CRuzoDeviceEvent event)
{
    switch (event.GetKind()) {
    case Quintar::CRuzoDeviceEvent::LoggedOut: {
        // The rows stay in the tree and only lose their used state; AddPicture sets it again when
        // the next login reads the pictures.
        const QModelIndex root = GetRootIndex();
        for (int row = 0; row < rowCount(root); ++row)
            SetPictureUsed(index(row, 0, root), false);
        break;
    }
    case Quintar::CRuzoDeviceEvent::LoggedIn: {
        // The event waited in a queue. By now the model may have been detached or the device may
        // be offline again, so the state is checked afresh.
        if (!m_pDevice || m_pDevice->GetGUID() != event.GetDeviceGUID() || !m_pDevice->IsOnline())
            return;
        const DevCategoryAndID key = GetKey();
        if (key.category == DeviceCategory::Matrix) {
            // AddDevice lets a matrix in while its resource is still unknown, so support for base
            // maps is checked again here. The resource is also fetched before ReadPictures, which
            // gives up without one.
            const auto resource = CResourceMgr::Instance()->GetOrCreateResource(key);
            if (resource && !resource->IsBaseMapSupported()) {
                // DelDevice detaches this very model and has it deleted, so nothing but the return
                // may follow.
                if (auto* manager = qobject_cast<CBasePictureMgrModel*>(m_pParent))
                    manager->DelDevice(key);
                return;
            }
        }
        ReadPictures();
        break;
    }
    default:
        break;
    }
}

// All devices.

CBasePictureMgrModel::CBasePictureMgrModel(QObject* parent)
    : CCombinationModel(parent)
    , m_pManager(CPluginContext::Instance()->GetRuzoDeviceManager())
{
    qRegisterMetaType<Quintar::CRuzoDeviceManagerEvent>();
    qRegisterMetaType<DevCategoryAndID>();
    // Connected before we listen: a report that comes at once must find the way to the GUI thread.
    connect(this, &CBasePictureMgrModel::SignalRuzoDeviceManagerEvent, this,
            &CBasePictureMgrModel::OnRuzoDeviceManagerEvent);
    if (m_pManager) {
        // Observing starts before the list is taken, so a device added in between is not missed.
        // If it turns up both ways, Accept drops the second by its GUID.
        m_pManager->AddObserver(this);
        for (auto& device : m_pManager->HoldAllDevices())
            Accept(std::move(device));
    }
}

CBasePictureMgrModel::~CBasePictureMgrModel()
{
    if (m_pManager)
        m_pManager->RemoveObserver(this);
    // The device models and their rows let go of their devices before the devices are handed back.
    const QList<QAbstractItemModel*> models = GetModels();
    // The models are deleted directly, because DeleteModel would wait for the event loop while the
    // devices are released just below. The loop walks its own copy of the list, which the
    // deletions cannot disturb.
    for (QAbstractItemModel* model : models)
        delete model;
    m_devices.clear();
}

void CBasePictureMgrModel::Accept(zelvokorr::Held<IAbstractRuzoDevice> device)
{
    if (!device || !HasPictures(*device))
        return;
    const std::string guid = device->GetGUID();
    const bool held = std::ranges::any_of(m_devices, [&guid](const auto& other) { return other->GetGUID() == guid; });
    if (held)
        return;
    // The plain pointer is taken before the move empties the hold. The hold is stored before
    // AddDevice, so the device is held before a model points to it, and it stays stored even if
    // AddDevice refuses the device.
    IAbstractRuzoDevice* added = device.get();
    m_devices.push_back(std::move(device));
    AddDevice(added);
}

bool CBasePictureMgrModel::AddDevice(IAbstractRuzoDevice* device)
{
    if (!device)
        return false;
    const DevCategoryAndID key = KeyOf(*device);
    if (HasDeviceModel(key))
        return false;
    if (const auto resource = CResourceMgr::Instance()->GetResource(key); resource && !resource->IsBaseMapSupported())
        return false;
    if (AddModel(new CBasePictureModel(device, this)))
        emit signalAddModel(key);
    return true;
}

bool CBasePictureMgrModel::DelDevice(const DevCategoryAndID& key)
{
    CBasePictureModel* model = GetDeviceModel(key);
    if (!model)
        return true;
    // The model outlives this call, while the caller may hand the device back right after it, so
    // the model must let go now. The signal carries the caller's key, as the model's own is empty
    // after this.
    model->Detach();
    if (DeleteModel(model))
        emit signalDelModel(key);
    return true;
}

bool CBasePictureMgrModel::HasDeviceModel(const DevCategoryAndID& key) const
{
    return GetDeviceModel(key) != nullptr;
}

CBasePictureModel* CBasePictureMgrModel::GetDeviceModel(const DevCategoryAndID& key) const
{
    for (QAbstractItemModel* model : GetModels()) {
        auto* device = qobject_cast<CBasePictureModel*>(model);
        if (device && device->GetKey() == key)
            return device;
    }
    return nullptr;
}

void CBasePictureMgrModel::GetDeviceModels(std::vector<CBasePictureModel*>& models) const
{
    for (QAbstractItemModel* model : GetModels()) {
        if (auto* device = qobject_cast<CBasePictureModel*>(model))
            models.push_back(device);
    }
}

void CBasePictureMgrModel::UpdateAbstractRuzoDeviceManagerState(const Param& param)
{
    if (param.state == ManagerState::DeviceAdded || param.state == ManagerState::DeviceRemoved)
        emit SignalRuzoDeviceManagerEvent(Quintar::CRuzoDeviceManagerEvent(param));
}

void CBasePictureMgrModel::OnRuzoDeviceManagerEvent(Quintar::CRuzoDeviceManagerEvent event)
{
    if (!m_pManager)
        return;
    switch (event.GetKind()) {
    case Quintar::CRuzoDeviceManagerEvent::DeviceAdded:
        // The device may have gone while the event was queued; Accept drops an empty hold.
        Accept(m_pManager->HoldDevice(event.GetDeviceGUID()));
        break;
    case Quintar::CRuzoDeviceManagerEvent::DeviceDeleted: {
        // The device is looked up among our own holds, not asked from the host, which has just
        // reported it removed.
        const auto held = std::ranges::find_if(
            m_devices, [&event](const auto& device) { return device->GetGUID() == event.GetDeviceGUID(); });
        if (held == m_devices.end())
            return;
        // The model lets go of the device first; only then does the erase give up the hold.
        DelDevice(KeyOf(**held));
        m_devices.erase(held);
        break;
    }
    default:
        break;
    }
}

}  // namespace Vorlane

#include "moc_BasePictureMgrModel.cpp"

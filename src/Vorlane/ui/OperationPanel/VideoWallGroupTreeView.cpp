#include "Vorlane/ui/OperationPanel/VideoWallGroupTreeView.h"

#include "Quintar/PublicClientController.h"
#include "Vistrel/SortFilterModel.h"
#include "Vistrel/TreeView.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/VideoWallState.h"
#include "zelvokorr/IGroupManager.h"

#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

#include <cstdint>

namespace Vorlane {

using zelvokorr::ID;

namespace {

constexpr char GroupStreamProperty[] = "GroupStream";
constexpr char RecordSeparator[] = "###";
constexpr char GroupIcon[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/Group.png";
constexpr char GroupCycleIcon[] = ":/ZelvoKorr/TvwallSence/Images/TvwallSence/GroupCycle.png";
constexpr char CameraPixmap[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/Camera.png";

// Channel kinds that the camera tree leaves out.
constexpr int HiddenChannelKinds[] = {4, 5};

ID IDOf(const QModelIndex& index, int role)
{
    return static_cast<ID>(index.data(role).toUInt());
}

bool IsNode(const QModelIndex& index, Quintar::CLogicModel::NodeType type)
{
    return index.data(Vistrel::NodeTypeRole).toInt() == type;
}

/// Writes the icon only to a row that shows another: each write has the filter look at the row and the tree redraw it.
void SetIcon(QAbstractItemModel& model, const QModelIndex& row, const QIcon& icon)
{
    if (model.data(row, Qt::DecorationRole).value<QIcon>().cacheKey() != icon.cacheKey())
        model.setData(row, icon, Qt::DecorationRole);
}

}  // namespace

CVideoWallGroupTreeView::CVideoWallGroupTreeView(QWidget* parent)
    : CDragSourceTreeView(parent, RightPress::Ignore)
    , m_pFilter(new Vistrel::CSortFilterModel(this))
    , m_groupIcon(GroupIcon)
    , m_groupCycleIcon(GroupCycleIcon)
    , m_cameraIcons{{CameraIcon::Online, GetCameraIcon(CameraIcon::Online)},
                    {CameraIcon::Offline, GetCameraIcon(CameraIcon::Offline)},
                    {CameraIcon::Playing, GetCameraIcon(CameraIcon::Playing)}}
{
    header()->hide();
    ShowGridLine(false);
    setDragEnabled(true);
    // Several cameras or groups go onto the wall at once.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new Vistrel::CTreeViewWithRightPixmapDelegate(this));
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);

    connect(this, &QAbstractItemView::clicked, this, &CVideoWallGroupTreeView::OnClicked);
    connect(this, &Vistrel::CTreeView::SignalClicked, this, &CVideoWallGroupTreeView::OnItemClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &CVideoWallGroupTreeView::OnShowMenu);

    m_pFilter->SetFilterMode(Vistrel::CSortFilterModel::FilterMode::DropMatches);
    m_pFilter->setFilterRole(Vistrel::ChannelKindRole);
    m_pFilter->setDynamicSortFilter(true);
    QStringList kinds;
    for (const int kind : HiddenChannelKinds)
        kinds << QString::number(kind);
    m_pFilter->setFilterRegExp(kinds.join('|'));
    CDragSourceTreeView::setModel(m_pFilter);
}

void CVideoWallGroupTreeView::setModel(QAbstractItemModel* model)
{
    m_pFilter->setSourceModel(model);
}

void CVideoWallGroupTreeView::SetGroupIcons(const std::vector<QModelIndex>& playing, int state, int groupID)
{
    auto* manager = CPluginContext::Instance()->GetGroupManager();
    for (int row = 0; row < m_pFilter->rowCount(); ++row) {
        const QModelIndex group = m_pFilter->index(row, 0);
        const bool cycled = state == CyclingGroup && IDOf(group, Vistrel::GroupIDRole) == groupID;
        SetIcon(*m_pFilter, group, cycled ? m_groupCycleIcon : m_groupIcon);
        for (int child = 0; child < m_pFilter->rowCount(group); ++child) {
            const QModelIndex camera = m_pFilter->index(child, 0, group);
            const auto object = manager ? manager->HoldCamera(IDOf(camera, Vistrel::CameraIDRole)) : nullptr;
            if (!object)
                continue;
            CameraIcon kind = CameraIcon::Offline;
            if (object->IsOnline())
                kind = state > NotDecoding && IsPlaying(camera, playing) ? CameraIcon::Playing : CameraIcon::Online;
            SetIcon(*m_pFilter, camera, m_cameraIcons.at(kind));
        }
    }
}

bool CVideoWallGroupTreeView::IsPlaying(const QModelIndex& row, const std::vector<QModelIndex>& playing) const
{
    for (const QModelIndex& source : playing)
        if (source.isValid() && m_pFilter->mapFromSource(source) == row)
            return true;
    return false;
}

void CVideoWallGroupTreeView::SelectIndexes(const std::vector<QModelIndex>& sources)
{
    clearSelection();
    QModelIndex first;
    for (const QModelIndex& source : sources) {
        const QModelIndex row = source.isValid() ? m_pFilter->mapFromSource(source) : QModelIndex();
        if (!row.isValid())
            continue;
        if (!first.isValid()) {
            first = row;
            setCurrentIndex(row);
            continue;
        }
        selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        scrollTo(row, QAbstractItemView::EnsureVisible);
    }
    if (!first.isValid())
        return;
    scrollTo(first);
    emit clicked(first);
}

void CVideoWallGroupTreeView::OnClicked(QModelIndex miIndex)
{
    GroupCamera selection;
    if (miIndex.isValid() && miIndex.parent().isValid())
        selection = {IDOf(miIndex.parent(), Vistrel::GroupIDRole), IDOf(miIndex, Vistrel::CameraIDRole)};
    else if (miIndex.isValid())
        selection = {IDOf(miIndex, Vistrel::GroupIDRole), zelvokorr::NoID};
    CVideoWallState::Instance()->SetSelGroupCamera(selection);
}

void CVideoWallGroupTreeView::OnItemClicked(QModelIndex miIndex, Vistrel::CItemDataRole enumTypeRole)
{
    if (IsNode(miIndex, Quintar::CLogicModel::GroupNode) && miIndex.data(Vistrel::FirstPixmapRole).isValid() &&
        enumTypeRole == Vistrel::FirstPixmapRole)
        emit SignalGroupItemCycleClick(miIndex);
}

void CVideoWallGroupTreeView::OnShowMenu(QPoint)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1 || !IsNode(selected.front(), Quintar::CLogicModel::GroupNode))
        return;
    CExpandTreeView::OnShowMenu(QCursor::pos());
}

void CVideoWallGroupTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    ReportHover(event->pos());
    CDragSourceTreeView::mouseMoveEvent(event);
}

void CVideoWallGroupTreeView::ReportHover(const QPoint& position)
{
    const QModelIndex row = indexAt(position);
    ID camera = zelvokorr::NoID;
    if (row.isValid() && IsNode(row, Quintar::CLogicModel::CameraNode)) {
        const ID id = IDOf(row, Vistrel::CameraIDRole);
        const auto* object = Quintar::CPublicClientController::Instance()->GetICameraByID(id);
        if (object && object->GetCameraStruct().transcoderID != zelvokorr::NoID)
            camera = id;
    }
    emit SignalTranscoderStreamModelIndexMouseOnOrLeave(this, camera);
}

// One record per row: the group and the camera as unsigned decimals, so that "none" is 4294967295.
void CVideoWallGroupTreeView::StartRowsDrag()
{
    QStringList records;
    QPixmap pixmap;
    for (const QModelIndex& row : SelectedRows()) {
        if (!row.isValid())
            continue;
        std::uint32_t group = static_cast<std::uint32_t>(zelvokorr::NoID);
        std::uint32_t camera = group;
        if (IsNode(row, Quintar::CLogicModel::CameraNode)) {
            camera = row.data(Vistrel::CameraIDRole).toUInt();
            group = row.parent().data(Vistrel::GroupIDRole).toUInt();
            pixmap = QPixmap(CameraPixmap);
        } else if (IsNode(row, Quintar::CLogicModel::GroupNode)) {
            group = row.data(Vistrel::GroupIDRole).toUInt();
            pixmap = QPixmap(GroupIcon);
        }
        records << QString::number(group) + ',' + QString::number(camera);
    }
    RunDrag(GroupStreamProperty, records.join(RecordSeparator), pixmap);
}

}  // namespace Vorlane

#include "moc_VideoWallGroupTreeView.cpp"

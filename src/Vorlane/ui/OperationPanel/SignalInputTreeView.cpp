#include "Vorlane/ui/OperationPanel/SignalInputTreeView.h"

#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TreeView.h"
#include "Vorlane/PluginContext.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

#include <algorithm>

namespace Vorlane {

namespace {

constexpr char SignalInputProperty[] = "SignalInput";
constexpr char RecordSeparator[] = "###";
constexpr char InputIcon[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/Channel.png";
constexpr char OfflineInputIcon[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/ChannelOffline.png";
constexpr char PlayingInputIcon[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/ChannelPlaying.png";
constexpr char DevicePixmap[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/ScreenController.png";

bool IsInput(const QModelIndex& index)
{
    return index.data(Vistrel::NodeTypeRole).toInt() == Quintar::SignalInputNode;
}

// An input whose channel the host does not know counts as online.
bool IsOfflineInput(const QModelIndex& index)
{
    if (!IsInput(index))
        return false;
    auto* manager = CPluginContext::Instance()->GetRuzoDeviceManager();
    if (!manager)
        return false;
    const auto channel = manager->HoldChannel(index.data(Vistrel::SignalInputGUIDRole).toString().toStdString());
    return channel && !channel->IsOnline();
}

}  // namespace

CSignalInputTreeView::CSignalInputTreeView(QWidget* parent)
    : CDragSourceTreeView(parent)
    , m_pMenu(nullptr)
    , m_pActionConfig(nullptr)
{
    header()->hide();
    ShowGridLine(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMouseTracking(true);
    setDragEnabled(true);
    setItemDelegate(new Vistrel::CTreeViewWithRightPixmapDelegate(this));
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CSignalInputTreeView::OnShowMenu);
    m_pMenu = new Vistrel::CMenu(this);
    m_pActionConfig = m_pMenu->addAction(tr("SignalInput Config"));
}

void CSignalInputTreeView::UpdateIcons()
{
    DrawIcons({}, NotShown);
}

void CSignalInputTreeView::DrawIcons(const std::vector<QModelIndex>& playing, int state)
{
    QAbstractItemModel* rows = model();
    if (!rows)
        return;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex device = rows->index(row, 0);
        for (int child = 0; child < rows->rowCount(device); ++child) {
            const QModelIndex input = rows->index(child, 0, device);
            const char* icon = InputIcon;
            if (IsOfflineInput(input))
                icon = OfflineInputIcon;
            else if (state == Shown && std::find(playing.begin(), playing.end(), input) != playing.end())
                icon = PlayingInputIcon;
            rows->setData(input, QIcon(icon), Qt::DecorationRole);
        }
    }
}

void CSignalInputTreeView::SelectSignalInputs(std::vector<QModelIndex> indexes, int state)
{
    clearSelection();
    QModelIndex first;
    for (const QModelIndex& index : indexes) {
        if (!index.isValid())
            continue;
        if (!first.isValid()) {
            first = index;
            setCurrentIndex(index);
            continue;
        }
        selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    DrawIcons(indexes, state);
    if (!first.isValid())
        return;
    scrollTo(first);
    emit clicked(first);
}

void CSignalInputTreeView::OnShowMenu(QPoint)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    const QModelIndex index = selected.front();
    if (!index.isValid() || !index.data(Vistrel::NodeTypeRole).isValid() || index.parent().isValid())
        return;
    CExpandTreeView::OnShowMenu(QCursor::pos());
}

// One record per selected row: -1, the input's GUID and its device's category; other rows give -1,,-1.
void CSignalInputTreeView::StartRowsDrag()
{
    QStringList records;
    QPixmap pixmap(DevicePixmap);
    for (const QModelIndex& row : SelectedRows()) {
        if (!row.isValid())
            continue;
        QString guid;
        int category = -1;
        if (IsInput(row)) {
            guid = row.data(Vistrel::SignalInputGUIDRole).toString();
            category = row.parent().data(Vistrel::DeviceCategoryRole).toInt();
            pixmap = QPixmap(InputIcon);
        }
        records << QStringLiteral("-1,%1,%2").arg(guid).arg(category);
    }
    RunDrag(SignalInputProperty, records.join(RecordSeparator), pixmap);
}

}  // namespace Vorlane

#include "moc_SignalInputTreeView.cpp"

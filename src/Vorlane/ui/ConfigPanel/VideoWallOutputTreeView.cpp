#include "Vorlane/ui/ConfigPanel/VideoWallOutputTreeView.h"

#include "Quintar/RuzoDeviceModel.h"
#include "Vistrel/ItemDataRole.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

namespace Vorlane {

namespace {

constexpr char DecoderOutputProperty[] = "DecoderOutput";
constexpr char RecordSeparator[] = "###";
constexpr char DevicePixmap[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/Decode.png";
constexpr char OutputPixmap[] = ":/ZelvoKorr/Tree/Images/Public/Control/Tree/DecodeOutput.png";

int NodeType(const QModelIndex& index)
{
    return index.data(Vistrel::NodeTypeRole).toInt();
}

}  // namespace

CVideoWallOutputTreeView::CVideoWallOutputTreeView(QWidget* parent)
    : CDragSourceTreeView(parent)
{
    header()->hide();
    ShowGridLine(false);
    setAcceptDrops(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMouseTracking(true);
    setDragEnabled(true);
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CVideoWallOutputTreeView::OnShowMenu);
    m_pMenu = new QMenu(this);
    m_pActionConfig = m_pMenu->addAction(tr("Output Config"));
    m_pActionShowNo = m_pMenu->addAction(tr("Show OutputNo"));
    m_pActionHideNo = m_pMenu->addAction(tr("Hide OutputNo"));
}

// One record per selected row: the device's GUID, the output's GUID (empty for a whole device) and the category.
void CVideoWallOutputTreeView::StartRowsDrag()
{
    QStringList records;
    QPixmap pixmap(DevicePixmap);
    for (const QModelIndex& row : SelectedRows()) {
        if (!row.isValid())
            continue;
        QString device;
        QString output;
        int category = -1;
        if (NodeType(row) == Quintar::DecodeOutputNode) {
            output = row.data(Vistrel::OutputGUIDRole).toString();
            device = row.parent().data(Vistrel::DeviceGUIDRole).toString();
            category = row.parent().data(Vistrel::DeviceCategoryRole).toInt();
            pixmap = QPixmap(OutputPixmap);
        } else if (NodeType(row) == Quintar::DecoderOfOutputsNode) {
            device = row.data(Vistrel::DeviceGUIDRole).toString();
            category = row.data(Vistrel::DeviceCategoryRole).toInt();
            pixmap = QPixmap(DevicePixmap);
        }
        records << device + ',' + output + ',' + QString::number(category);
    }
    RunDrag(DecoderOutputProperty, records.join(RecordSeparator), pixmap);
}

void CVideoWallOutputTreeView::OnShowMenu(QPoint)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    const QModelIndex index = selected.front();
    if (!index.isValid() || !index.data(Vistrel::NodeTypeRole).isValid())
        return;
    if (!index.parent().isValid()) {
        CExpandTreeView::OnShowMenu(QCursor::pos());
        return;
    }
    const bool screenControllerOutput = NodeType(index) == Quintar::ScreenControllerOutputNode;
    m_pActionShowNo->setVisible(screenControllerOutput);
    m_pActionHideNo->setVisible(screenControllerOutput);
    const MenuChoice chosen = ChooseForRow(*m_pMenu, index);
    if (chosen.action == m_pActionConfig)
        emit doubleClicked(chosen.row);
    else if (chosen.action == m_pActionShowNo)
        emit SignalShowHideOutputNo(chosen.row, true);
    else if (chosen.action == m_pActionHideNo)
        emit SignalShowHideOutputNo(chosen.row, false);
}

}  // namespace Vorlane

#include "moc_VideoWallOutputTreeView.cpp"

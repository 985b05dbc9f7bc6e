/*
 * Handles the menu and the drag of channel rows, while subclasses say through virtual functions
 * which category, GUID, signal and drag data belong to a row. The same depth test splits the rows
 * on both paths: a row without a parent counts as a device, which gets the inherited menu and no
 * drag.
 */
#include "Vorlane/ui/ConfigPanel/ChannelListTreeView.h"

#include "Quintar/RuzoDeviceModel.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

namespace Vorlane {

using zelvokorr::Device::DeviceCategory;

DeviceCategory CategoryOfDeviceNode(int nodeType)
{
    switch (nodeType) {
    case Quintar::DecodingDeviceNode:
        return DeviceCategory::Decoder;
    case Quintar::MatrixNode:
        return DeviceCategory::Matrix;
    case Quintar::ScreenControllerNode:
        return DeviceCategory::ScreenController;
    default:
        return DeviceCategory::None;
    }
}

CChannelListTreeView::CChannelListTreeView(QWidget* parent, const MenuTexts& texts)
    : CDragSourceTreeView(parent)
{
    SetUpChannelList();
    connect(this, &QWidget::customContextMenuRequested, this, &CChannelListTreeView::OnShowMenu);
    m_pMenu = new QMenu(this);
    m_pActionConfig = m_pMenu->addAction(texts.config);
    m_pActionShow = m_pMenu->addAction(texts.show);
    m_pActionHide = m_pMenu->addAction(texts.hide);
}

void CChannelListTreeView::OnShowMenu(QPoint)
{
    const QModelIndex index = OneSelectedIndex();
    if (!index.isValid())
        return;
    // The point that the signal delivers is in widget coordinates, so the inherited menu is given
    // the global cursor position instead.
    if (!index.parent().isValid()) {
        CExpandTreeView::OnShowMenu(QCursor::pos());
        return;
    }
    // Category and GUID are read before the menu opens, and the double click carries the row that
    // ChooseForRow hands back, so nothing after the menu depends on the index taken before it.
    const auto category = CategoryOf(index);
    const StrGUID guid = GUIDOf(index);
    const MenuChoice chosen = ChooseForRow(*m_pMenu, index);
    if (chosen.action == m_pActionConfig)
        emit doubleClicked(chosen.row);
    else if (chosen.action == m_pActionShow || chosen.action == m_pActionHide)
        EmitShowHide(category, guid, chosen.action == m_pActionShow);
}

// Only one channel at a time, and never a device.
void CChannelListTreeView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndexList rows = SelectedRows();
    if (!IsDragGesture(event) || rows.size() != 1 || !rows.front().parent().isValid())
        return;
    const Drag drag = DragOf(rows.front());
    RunDrag(drag.property, drag.payload, QPixmap(drag.pixmap));
}

}  // namespace Vorlane

#include "moc_ChannelListTreeView.cpp"

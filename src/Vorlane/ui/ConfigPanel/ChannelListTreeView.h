#pragma once

#include "Vorlane/ui/Trees/DragSourceTreeView.h"
#include "zelvokorr/Device.h"

#include <string>

class QAction;
class QMenu;

namespace Vorlane {

using StrGUID = std::string;

/// The category of a device row by its node type; None for a row that is no device of the wall.
zelvokorr::Device::DeviceCategory CategoryOfDeviceNode(int nodeType);

/// A list of the configuration panel whose channel rows stand under their devices and are dragged one at a time.
/// A channel's menu opens its settings (as a double click does) or shows and hides it on the wall.
class CChannelListTreeView : public CDragSourceTreeView {
    Q_OBJECT

public:
    /// The entries of a channel's menu, in the translation of the list that shows them.
    struct MenuTexts {
        QString config;
        QString show;
        QString hide;
    };

    /// The drag of a channel row.
    struct Drag {
        const char* property;
        QString payload;
        const char* pixmap;
    };

public slots:
    void OnShowMenu(QPoint ptMenu);

protected:
    CChannelListTreeView(QWidget* parent, const MenuTexts& texts);

    /// The category that the show and hide request of a channel row names.
    virtual zelvokorr::Device::DeviceCategory CategoryOf(const QModelIndex& row) const = 0;
    virtual StrGUID GUIDOf(const QModelIndex& row) const = 0;
    virtual void EmitShowHide(zelvokorr::Device::DeviceCategory category, const StrGUID& guid, bool show) = 0;
    virtual Drag DragOf(const QModelIndex& row) const = 0;

    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QMenu* m_pMenu;
    QAction* m_pActionConfig;
    QAction* m_pActionShow;
    QAction* m_pActionHide;
};

}  // namespace Vorlane

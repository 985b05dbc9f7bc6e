#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

namespace Vistrel {

/// Arranges widgets in their parent's grid layout, by the split types of a layout file.
class CWidgetLayoutMgr {
public:
    /// Gives the parent a grid layout if it has none, and arranges the widgets.
    bool Init(const QString& layoutFile, QWidget* parent, const QWidgetList& widgets, int splitType);

    /// Shows as many of the widgets as the split has places, row by row, and hides the rest.
    /// False, with nothing changed, for a split type that the file does not have.
    bool ResetWidgets(const QWidgetList& widgets, int splitType);

private:
    QPointer<QWidget> m_pParent;
    QMap<int, QSize> m_grids;  ///< Columns and rows of each split type.
};

}  // namespace Vistrel

/*
 * Reads the grid size of each split type from an XML file and places widgets in a parent's grid
 * accordingly. Init must come first: it loads the sizes through a cache kept by path and remembers
 * the parent, and ResetWidgets depends on both.
 */
#include "Vistrel/WidgetLayoutMgr.h"

#include "Vistrel/Singleton.h"
#include "Vistrel/Utility.h"

#include <QGridLayout>
#include <QXmlStreamReader>

namespace Vistrel {
namespace {

QMap<int, QSize> ReadGrids(const QString& path)
{
    QMap<int, QSize> grids;
    QXmlStreamReader xml(CFile::ReadAll(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != "Split")
            continue;
        const auto number = [&xml](const char* name) { return xml.attributes().value(name).toInt(); };
        // A missing columns or rows attribute reads as 0, and ResetWidgets refuses such a grid. A
        // type listed twice keeps its last entry.
        grids.insert(number("type"), {number("columns"), number("rows")});
    }
    return grids;
}

/// Hundreds of monitors use the same file.
struct CLayoutFiles : CUiSingleton<CLayoutFiles> {
    QMap<QString, QMap<int, QSize>> gridsByPath;
};

}  // namespace

bool CWidgetLayoutMgr::Init(const QString& layoutFile, QWidget* parent, const QWidgetList& widgets, int splitType)
{
    auto& grids = CLayoutFiles::Instance()->gridsByPath[layoutFile];
    // A file that yielded no grids is read again at the next Init.
    if (grids.isEmpty())
        grids = ReadGrids(layoutFile);
    m_grids = grids;
    m_pParent = parent;

    if (!parent->layout()) {
        auto* layout = new QGridLayout(parent);
        layout->setSpacing(0);
        layout->setContentsMargins({});
    }
    return ResetWidgets(widgets, splitType);
}

bool CWidgetLayoutMgr::ResetWidgets(const QWidgetList& widgets, int splitType)
{
    auto* layout = m_pParent ? qobject_cast<QGridLayout*>(m_pParent->layout()) : nullptr;
    const QSize grid = m_grids.value(splitType);
    // An unknown type gives QSize's invalid default, which counts as empty. A parent with another
    // kind of layout also ends here.
    if (!layout || grid.isEmpty())
        return false;

    for (int place = 0; place < widgets.size(); ++place) {
        QWidget* widget = widgets[place];
        const bool hasPlace = place < grid.width() * grid.height();
        // Done for widgets that lose their place too, so that they do not keep an old cell.
        layout->removeWidget(widget);
        if (hasPlace) {
            widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // Equal shares, whatever they hold.
            // With 3 columns, place 4 goes to row 1, column 1.
            layout->addWidget(widget, place / grid.width(), place % grid.width());
        }
        widget->setVisible(hasPlace);
    }
    return true;
}

}  // namespace Vistrel

#include "Vorlane/ui/Guide/GuideTipMgr.h"

#include "Vistrel/ToolTip.h"

namespace Vorlane {

void CGuideTipMgr::ShowTip(QWidget* parent, const QPoint& position, const QString& text)
{
    m_tip = {parent, position, text};
    if (parent)
        Vistrel::CToolTip::ShowText(parent->mapToGlobal(position), text, parent);
}

}  // namespace Vorlane

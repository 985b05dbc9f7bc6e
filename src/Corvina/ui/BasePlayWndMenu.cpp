#include "Corvina/ui/BasePlayWndMenu.h"

#include "Corvina/ui/MenuTable.h"

#include <QPoint>

namespace Corvina {

CBasePlayWndMenu::CBasePlayWndMenu(QWidget* parent)
    : Vistrel::CMenu(parent)
{
}

void CBasePlayWndMenu::AddSeparatorIfNeeded()
{
    Corvina::AddSeparatorIfNeeded(this);
}

void CBasePlayWndMenu::ExecAt(const QPoint& globalPos)
{
    exec(globalPos);
}

}  // namespace Corvina

#include "moc_BasePlayWndMenu.cpp"

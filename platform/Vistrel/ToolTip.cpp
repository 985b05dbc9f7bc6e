/*
 * Shows tips through Qt and keeps the last text in a singleton, because Qt's own tip text is gone
 * once the tip has closed.
 */
#include "Vistrel/ToolTip.h"

#include "Vistrel/Singleton.h"

#include <QToolTip>
#include <QWidget>

namespace Vistrel {
namespace {

struct CLastTip : CUiSingleton<CLastTip> {
    QString text;
};

}  // namespace

void CToolTip::ShowText(const QPoint& globalPosition, const QString& text, QWidget* widget)
{
    CLastTip::Instance()->text = text;
    QToolTip::showText(globalPosition, text, widget);
}

void CToolTip::ShowText(const QWidget* field, const QString& text)
{
    // Goes through the other overload so that this text is remembered too.
    ShowText(field->mapToGlobal({}), text);
}

QString CToolTip::LastText()
{
    return CLastTip::Instance()->text;
}

bool CToolTipForStatus::IsVisible()
{
    return QToolTip::isVisible();
}

void CToolTipForStatus::HideTipImmediately()
{
    // The remembered text stays as it is.
    QToolTip::hideText();
}

}  // namespace Vistrel

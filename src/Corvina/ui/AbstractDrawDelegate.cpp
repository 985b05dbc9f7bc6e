#include "Corvina/ui/AbstractDrawDelegate.h"

namespace Corvina {

CAbstractDrawDelegate::CAbstractDrawDelegate(QObject* parent)
    : QObject(parent)
{
}

void CAbstractDrawDelegate::DrawCallback(int port, QPainter* painter, void* user)
{
    if (!user)
        return;
    static_cast<CAbstractDrawDelegate*>(user)->Draw(port, painter);
}

}  // namespace Corvina

#include "moc_AbstractDrawDelegate.cpp"

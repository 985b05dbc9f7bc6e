/*
 * Builds a dark palette and applies it to the whole application together with the Fusion style, a
 * font sized in pixels and a style sheet from the resources.
 */
#include "Vistrel/Theme.h"

#include "Vistrel/Utility.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace Vistrel {
namespace {

QPalette DarkPalette()
{
    const QColor text(0xe4e7eb);
    const QColor faintText(0x737b87);

    // This constructor derives a full set of roles from the button and window colours; the lines
    // below replace some of them.
    QPalette palette(QColor(0x3c424b), QColor(0x2b2f36));
    palette.setColor(QPalette::Base, 0x1f2328);
    palette.setColor(QPalette::AlternateBase, 0x24282e);
    palette.setColor(QPalette::Mid, 0x3c424b);
    palette.setColor(QPalette::Highlight, 0x2f6fb7);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, 0x5aa7f5);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor() writes all groups, so the disabled colour has to come
        // second.
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, faintText);
    }
    palette.setColor(QPalette::PlaceholderText, faintText);
    palette.setColor(QPalette::Disabled, QPalette::Base, 0x2b2f36);
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);  // No etched texts.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, 0x4a515c);
    return palette;
}

}  // namespace

void ApplyTheme()
{
    // Forms have fixed sizes in pixels, so their font has too.
    constexpr int fontPixels = 12;
    // Starting from the present font keeps its family and changes only the size.
    QFont font = QApplication::font();
    font.setPixelSize(fontPixels);

    // Changing the style can reset the palette, so the style is set before it.
    QApplication::setStyle("Fusion");
    QApplication::setPalette(DarkPalette());
    QApplication::setFont(font);
    qApp->setStyleSheet(CFile::ReadAll(":/Vistrel/Theme.qss"));
}

}  // namespace Vistrel

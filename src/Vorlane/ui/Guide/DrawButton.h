#pragma once

#include "Vistrel/Widgets.h"

#include <QPixmap>

/// A framed button with a picture above a one-line caption, lit while the mouse is over it.
class CDrawButton : public Vistrel::CPushButton {
public:
    explicit CDrawButton(QWidget* parent);

    void SetPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }
    void SetText(const QString& text) { m_text = text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QString m_text;
};

#pragma once

#include "Vistrel/Widgets.h"

#include <QColor>

/// A label that paints a large coloured title over a smaller grey text, or either one alone in its middle.
class CDrawLabel : public Vistrel::CLabel {
    Q_OBJECT
    Q_PROPERTY(QColor m_qColor READ GetColor WRITE SetColor)

public:
    explicit CDrawLabel(QWidget* parent);

    void SetTitle(const QString& title) { m_title = title; }
    void SetText(const QString& text) { m_text = text; }
    /// The title's colour.
    QColor GetColor() const { return m_qColor; }
    void SetColor(const QColor& color) { m_qColor = color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_text;
    QColor m_qColor;
};

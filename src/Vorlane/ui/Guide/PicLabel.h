#pragma once

#include "Vistrel/Widgets.h"

/// A label with an outline that lights up while it is selected or the mouse is over it.
class CPicLabel : public Vistrel::CLabel {
    Q_OBJECT

public:
    explicit CPicLabel(QWidget* parent);

    void SetSelected(bool bSelected) { m_bSelected = bSelected; }
    bool IsLit() const { return m_bSelected || m_bHovered; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnMouseEnter();
    void OnMouseLeave();

private:
    bool m_bSelected = false;
    bool m_bHovered = false;
};

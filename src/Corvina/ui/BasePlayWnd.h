#pragma once

#include "Corvina/ui/BasePlayDisplayWnd.h"

#include <QColor>
#include <QFrame>
#include <QMargins>
#include <QPointer>
#include <QSize>

namespace Corvina {

/// The frame of a play window: border, background and margins around its display surface, and an optional tool bar
/// with a second bar above it at the bottom, shown while the mouse is over the window.
class CBasePlayWnd : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBorder READ GetColorBorder WRITE SetColorBorder)
    Q_PROPERTY(QColor m_colorSelectedBorder READ GetColorSelectedBorder WRITE SetColorSelectedBorder)
    Q_PROPERTY(QColor m_colorBackground READ GetColorBackground WRITE SetColorBackground)

public:
    explicit CBasePlayWnd(QWidget* parent = nullptr);

    virtual bool IsPlaying() const = 0;

    /// Takes the surface in, below the other children, with its bars; the previous one is hidden and keeps its parent.
    void SetDisplayWnd(CBasePlayDisplayWnd* displayWnd);
    CBasePlayDisplayWnd* GetDisplayWnd() const { return m_pDisplayWnd; }

    // Null or the current bar changes nothing. The bar becomes a child of the frame, hidden until the mouse enters.
    void SetToolBar(QWidget* toolBar);
    void SetSecondBar(QWidget* secondBar);
    QWidget* GetToolBar() const { return m_pToolBar; }
    bool IsToolBarOpen() const { return m_bToolBarOpen; }

    QMargins GetMargins() const { return m_margins; }
    void SetMargins(int left, int top, int right, int bottom);
    void AddMargins(int left, int top, int right, int bottom);
    /// Width and height of 1 or more keep the display surface in that shape; any other value fills the area.
    void SetAspect(int width, int height);
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }

    QColor GetColorBorder() const { return m_colorBorder; }
    void SetColorBorder(const QColor& color) { m_colorBorder = color; }
    QColor GetColorSelectedBorder() const { return m_colorSelectedBorder; }
    void SetColorSelectedBorder(const QColor& color) { m_colorSelectedBorder = color; }
    QColor GetColorBackground() const { return m_colorBackground; }
    void SetColorBackground(const QColor& color) { m_colorBackground = color; }

    /// The largest size of that aspect within the area; the area itself without an aspect (a value below 1).
    static QSize FitAspect(int aspectWidth, int aspectHeight, int width, int height);

signals:
    void SignalMousePress();
    void SignalMouseButtonDblClick();
    void SignalEnterOrLeave(bool bEnter);
    /// Lays the bars out again, queued.
    void SignalUpdatePosition();

public slots:
    /// Whether the tool bar shows while the mouse is over the window; false also hides it.
    void OnOpenPlayToolBar(bool bOpenToolBar);
    void OnUpdatePosition();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutDisplayWnd();
    void SetBar(QPointer<QWidget>& bar, QWidget* widget);
    void ShowBars(bool bShow);

    QMargins m_margins{1, 1, 1, 1};
    int m_aspectWidth = -1;
    int m_aspectHeight = -1;
    bool m_bSelected = false;
    QPointer<CBasePlayDisplayWnd> m_pDisplayWnd;
    QPointer<QWidget> m_pToolBar;
    bool m_bToolBarOpen = false;
    QPointer<QWidget> m_pSecondBar;
    QColor m_colorBorder{35, 35, 35, 255};
    QColor m_colorSelectedBorder{213, 65, 65, 255};
    QColor m_colorBackground{49, 49, 49, 255};
};

}  // namespace Corvina

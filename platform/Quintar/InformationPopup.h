#pragma once

#include <QDeadlineTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <deque>

class QScreen;

namespace Quintar {

/// A stack of the latest messages in the corner of a screen. Each stays long enough to be read, and all stay while the
/// mouse is over them. A click dismisses them.
class CInformationPopup : public QWidget {
public:
    struct Card {
        QString title;
        QString text;
        QPixmap picture;
        QDeadlineTimer expiry;
    };

    CInformationPopup();

    void Add(Card card, const QScreen* screen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void DropExpiredCards();
    void Arrange();
    int GetTextHeight(const Card& card) const;
    int GetHeight(const Card& card) const;
    void Paint(QPainter& painter, const Card& card, const QRect& area) const;

    std::deque<Card> m_cards;
    QPoint m_corner;
    QTimer m_timer;
};

}  // namespace Quintar

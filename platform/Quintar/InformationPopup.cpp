#include "Quintar/InformationPopup.h"

#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace Quintar {

namespace {

constexpr std::size_t MostCards = 3;
constexpr int CardWidth = 380;
constexpr int Padding = 14;
constexpr int Spacing = 6;
constexpr int AccentWidth = 4;
constexpr int ScreenMargin = 16;
constexpr int ContentWidth = CardWidth - AccentWidth - 2 * Padding;
constexpr int MostTextHeight = 240;
constexpr QSize ThumbnailSize{ContentWidth, 140};

constexpr auto ShortestStay = 4s;
constexpr auto StayPerCharacter = 40ms;
constexpr auto CheckInterval = 250ms;

constexpr QColor Background{0x2b, 0x30, 0x39};
constexpr QColor Border{0x4a, 0x52, 0x60};
constexpr QColor Accent{0x4c, 0x9a, 0xff};
constexpr QColor TextColor{0xf2, 0xf4, 0xf7};

/// A path has no blanks to break at.
int WrapFlags(const QString& text)
{
    return text.startsWith('/') ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

}  // namespace

CInformationPopup::CInformationPopup()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName("InformationPopup");
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_timer.setInterval(CheckInterval);
    connect(&m_timer, &QTimer::timeout, this, &CInformationPopup::DropExpiredCards);
}

void CInformationPopup::Add(Card card, const QScreen* screen)
{
    card.expiry.setRemainingTime(ShortestStay + StayPerCharacter * card.text.size());
    if (!card.picture.isNull())
        card.picture = card.picture.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    std::erase_if(m_cards, [&](const Card& shown) { return shown.text == card.text; });
    if (m_cards.size() == MostCards)
        m_cards.pop_front();
    m_cards.push_back(std::move(card));

    m_corner = screen->availableGeometry().bottomRight() - QPoint(ScreenMargin, ScreenMargin);
    m_timer.start();
    Arrange();
}

void CInformationPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int top = 0;
    for (const Card& card : m_cards) {
        const QRect area(0, top, CardWidth, GetHeight(card));
        Paint(painter, card, area);
        top += area.height();
    }
}

void CInformationPopup::mousePressEvent(QMouseEvent*)
{
    m_cards.clear();
    Arrange();
}

void CInformationPopup::DropExpiredCards()
{
    if (!underMouse() && std::erase_if(m_cards, [](const Card& card) { return card.expiry.hasExpired(); }) > 0)
        Arrange();
}

void CInformationPopup::Arrange()
{
    if (m_cards.empty()) {
        m_timer.stop();
        hide();
        return;
    }
    QRect area(0, 0, CardWidth, 0);
    for (const Card& card : m_cards)
        area.setHeight(area.height() + GetHeight(card));
    area.moveBottomRight(m_corner);
    setGeometry(area);
    show();
    update();
}

int CInformationPopup::GetTextHeight(const Card& card) const
{
    const QRect room(0, 0, ContentWidth, MostTextHeight);
    return std::min(fontMetrics().boundingRect(room, WrapFlags(card.text), card.text).height(), MostTextHeight);
}

int CInformationPopup::GetHeight(const Card& card) const
{
    const int picture = card.picture.isNull() ? 0 : card.picture.height() + Spacing;
    return Padding + fontMetrics().height() + Spacing + picture + GetTextHeight(card) + Padding;
}

void CInformationPopup::Paint(QPainter& painter, const Card& card, const QRect& area) const
{
    painter.fillRect(area, Border);
    painter.fillRect(area.adjusted(1, 1, -1, -1), Background);
    painter.fillRect(QRect(area.topLeft(), QSize(AccentWidth, area.height())), Accent);

    QRect content = area.adjusted(AccentWidth + Padding, Padding, -Padding, -Padding);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Accent);
    painter.drawText(content, Qt::AlignTop, card.title);
    content.setTop(content.top() + fontMetrics().height() + Spacing);

    if (!card.picture.isNull()) {
        painter.drawPixmap(content.topLeft(), card.picture);
        content.setTop(content.top() + card.picture.height() + Spacing);
    }
    painter.setFont(font());
    painter.setPen(TextColor);
    painter.drawText(content, WrapFlags(card.text), card.text);
}

}  // namespace Quintar

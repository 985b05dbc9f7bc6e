/*
 * Builds a bubble from a picture widget with a label inside, and sizes it by the measured text.
 * SetText must come before ShowGuideTip, since only the latter hands the kept text to the label.
 */
#include "Vorlane/ui/Guide/GuideWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr QSize FormSize{284, 95};
constexpr QSize InitialSize{200, 100};
constexpr int BubbleWidth = 180;
constexpr int TextWidthPerLine = 160;
constexpr int LineHeight = 20;
constexpr int ExtraLines = 2;
constexpr int TailHeight = 15;
const QColor TextColour{183, 107, 26, 255};

struct Guidewidget {
    Q_DECLARE_TR_FUNCTIONS(Guidewidget)

public:
    explicit Guidewidget(QWidget* form);

    QWidget* widget;
    QLabel* m_plabel;
};

Guidewidget::Guidewidget(QWidget* form)
{
    form->setObjectName("Guidewidget");
    form->setWindowTitle(tr("Form"));
    form->resize(FormSize);
    auto* outer = new QGridLayout(form);
    outer->setSpacing(0);
    outer->setContentsMargins({});
    widget = new QWidget(form);
    widget->setObjectName("widget");
    widget->setStyleSheet("border-image: url(:/ZelvoKorr/TvwallSence/Images/TvwallSence/Tip.png);\nborder:15px");
    outer->addWidget(widget, 0, 0);
    auto* inner = new QGridLayout(widget);
    inner->setSpacing(0);
    inner->setContentsMargins({});
    m_plabel = new QLabel(widget);
    m_plabel->setObjectName("m_plabel");
    inner->addWidget(m_plabel, 0, 0);
}

}  // namespace

// The Guidewidget object is a temporary that only builds the children. They belong to this widget
// through Qt's parent links, so the label pointer stays valid after the temporary is gone.
CGuideWidget::CGuideWidget(QWidget* parent)
    : QWidget(parent)
    , m_plabel(Guidewidget(this).m_plabel)
{
    setFixedSize(InitialSize);
}

void CGuideWidget::SetText(const QString& text)
{
    m_text = text;
    const int width = fontMetrics().boundingRect(QRect(), Qt::AlignLeft, text).width();
    // The division rounds down. A text 330 wide counts as 2 lines, giving a height of (2 + 2) * 20
    // + 15 = 95; one 100 wide gives 0, is raised to 1 and gets 75.
    const int lines = std::max(1, width / TextWidthPerLine);
    setFixedSize(BubbleWidth, (lines + ExtraLines) * LineHeight + TailHeight);
}

void CGuideWidget::ShowGuideTip()
{
    m_plabel->setAttribute(Qt::WA_TranslucentBackground);
    m_plabel->adjustSize();
    m_plabel->setWordWrap(true);
    m_plabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = m_plabel->font();
    font.setBold(true);
    m_plabel->setFont(font);
    QPalette palette = m_plabel->palette();
    palette.setColor(QPalette::WindowText, TextColour);
    m_plabel->setPalette(palette);
    m_plabel->setText(m_text);
    show();
}

#include "Vorlane/ui/Dialogs/CycleConfigWidget.h"

#include "Vistrel/Widgets.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>
#include <array>
#include <iterator>

namespace Vorlane {

namespace {

/// The dwell time of each slider position, the first position being 1.
constexpr std::array<unsigned, 8> StepSeconds{5, 10, 20, 30, 60, 120, 180, 300};
constexpr unsigned OutOfRangeSeconds = 20;
constexpr int FirstPosition = 1;
constexpr int FormPosition = 2;
constexpr int DefaultPosition = 4;
constexpr QSize PopupSize{372, 120};
constexpr int SliderMinimumWidth = 255;

constexpr char SliderStyle[] = R"(
QSlider::groove:horizontal {
    border-left: 2px solid #999999;
    height: 4px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(50, 50, 50), stop:0.2 rgb(88, 88, 88),
        stop:0.21 rgb(118, 118, 118), stop:0.8 rgb(118, 118, 118), stop:0.81 rgb(50, 50, 50),
        stop:1 rgb(50, 50, 50));
    margin: 2px 0;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 rgb(122, 122, 122));
    border: 0px solid #A4A4A4;
    width: 11px;
    margin: -1px 0;
    border-radius: 5px;
}
)";

}  // namespace

namespace Forms {

struct CCycleConfigWidget {
    Q_DECLARE_TR_FUNCTIONS(CCycleConfigWidget)

public:
    explicit CCycleConfigWidget(QFrame* widget);

    QFrame* frame;
    QRadioButton* m_pRadioSingle;
    QRadioButton* m_pRadioMore;
    Vistrel::CSlider* m_pSliderTime;
};

CCycleConfigWidget::CCycleConfigWidget(QFrame* widget)
    : frame(new QFrame(widget))
    , m_pRadioSingle(new QRadioButton(tr("Single Window Cycle"), frame))
    , m_pRadioMore(new QRadioButton(tr("More Windows Cycle"), frame))
    , m_pSliderTime(new Vistrel::CSlider(Qt::Horizontal, frame))
{
    widget->setWindowTitle("CCycleConfigWidget");
    auto* outer = new QGridLayout(widget);
    outer->setObjectName("gridLayout");
    outer->setSpacing(0);
    outer->setContentsMargins({});
    outer->addWidget(frame);

    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    m_pRadioSingle->setObjectName("m_pRadioSingle");
    m_pRadioMore->setObjectName("m_pRadioMore");

    auto* ticks = new QHBoxLayout;
    ticks->setObjectName("horizontalLayout");
    ticks->setSpacing(6);
    for (const char* tick : {"5s", "10s", "20s", "30s", "1m", "2m", "3m", "5m"})
        ticks->addWidget(new QLabel(tr(tick), frame));

    m_pSliderTime->setObjectName("m_pSliderTime");
    m_pSliderTime->setRange(FirstPosition, static_cast<int>(StepSeconds.size()));
    m_pSliderTime->setPageStep(1);
    m_pSliderTime->setValue(FormPosition);
    m_pSliderTime->setMinimumWidth(SliderMinimumWidth);
    m_pSliderTime->setStyleSheet(SliderStyle);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setObjectName("horizontalLayout_2");
    sliderRow->setSpacing(6);
    sliderRow->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    sliderRow->addWidget(m_pSliderTime);
    sliderRow->addSpacerItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto* hint = new QLabel(tr("Cannot config when previewing."), frame);
    hint->setObjectName("label_7");

    auto* grid = new QGridLayout(frame);
    grid->setObjectName("gridLayout_2");
    grid->addWidget(m_pRadioSingle, 0, 0);
    grid->addWidget(m_pRadioMore, 1, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->addWidget(new QLabel(tr("Dwell Time"), frame), 3, 0);
    grid->addLayout(ticks, 4, 0);
    grid->addLayout(sliderRow, 5, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    grid->addWidget(hint, 7, 0);
}

}  // namespace Forms

CCycleConfigWidget::CCycleConfigWidget(QWidget* parent)
    : CSelfHidingPopup(parent)
    , m_pForm(std::make_unique<Forms::CCycleConfigWidget>(this))
{
    setObjectName("CCycleConfigWidget");
    // Only cycling through several windows is offered.
    SetMoreWndCycle(true);
    m_pForm->m_pRadioSingle->hide();
    m_pForm->m_pRadioMore->hide();
    setFixedSize(PopupSize);
    m_pForm->m_pSliderTime->setValue(DefaultPosition);
}

CCycleConfigWidget::~CCycleConfigWidget() = default;

unsigned CCycleConfigWidget::GetDwellTime() const
{
    const int position = m_pForm->m_pSliderTime->value();
    if (position < FirstPosition || position > static_cast<int>(StepSeconds.size()))
        return OutOfRangeSeconds;
    return StepSeconds[static_cast<std::size_t>(position - FirstPosition)];
}

void CCycleConfigWidget::SetDwellTime(unsigned seconds)
{
    const auto longer = std::ranges::upper_bound(StepSeconds, seconds);
    const auto steps = std::max<std::ptrdiff_t>(std::distance(StepSeconds.begin(), longer), 1);
    m_pForm->m_pSliderTime->setValue(FirstPosition + static_cast<int>(steps) - 1);
}

void CCycleConfigWidget::SetConfigEnabled(bool enabled)
{
    m_pForm->m_pRadioSingle->setEnabled(enabled);
    m_pForm->m_pRadioMore->setEnabled(enabled);
    m_pForm->m_pSliderTime->setEnabled(enabled);
}

bool CCycleConfigWidget::IsMoreWndCycle() const
{
    return m_pForm->m_pRadioMore->isChecked();
}

void CCycleConfigWidget::SetMoreWndCycle(bool more)
{
    (more ? m_pForm->m_pRadioMore : m_pForm->m_pRadioSingle)->setChecked(true);
}

bool CCycleConfigWidget::HidesOnDeactivation() const
{
    const QWidget* button = parentWidget();
    return !button->rect().contains(button->mapFromGlobal(QCursor::pos()));
}

}  // namespace Vorlane

#include "moc_CycleConfigWidget.cpp"

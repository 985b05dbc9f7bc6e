#include "Corvina/ui/ConvertPlaybackMenuWidget.h"

#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <array>

namespace Corvina {
namespace {

struct CodeName {
    int code;
    const char* name;
};

constexpr std::array<CodeName, 16> Resolutions{{
    {0, "DCIF"},
    {1, "CIF"},
    {2, "QCIF"},
    {3, "4CIF"},
    {4, "CIF2"},
    {16, "VGA"},
    {17, "UXGA"},
    {18, "SVGA"},
    {19, "HD720p"},
    {20, "XVGA"},
    {21, "HD900p"},
    {27, "HD1080i"},
    {28, "2560*1920"},
    {29, "1600*304"},
    {30, "2048*1536"},
    {31, "2448*2048"},
}};

/// In Kbps, in the order offered.
constexpr std::array<CodeName, 27> BitRates{{
    {1, "16"},    {2, "32"},    {3, "48"},    {4, "64"},    {5, "80"},    {6, "96"},     {7, "128"},
    {8, "160"},   {9, "192"},   {10, "224"},  {11, "256"},  {12, "320"},  {13, "384"},   {14, "448"},
    {15, "512"},  {16, "640"},  {17, "768"},  {18, "896"},  {19, "1024"}, {20, "1280"},  {21, "1536"},
    {22, "1792"}, {23, "2048"}, {24, "3072"}, {25, "4096"}, {26, "8192"}, {27, "16384"},
}};

constexpr int FullFrame = 0;

/// Ordered by the rate, not by the code. Full frame has a translated name.
constexpr std::array<CodeName, 17> FrameRates{{
    {FullFrame, nullptr},
    {1, "1/16"},
    {2, "1/8"},
    {3, "1/4"},
    {4, "1/2"},
    {5, "1"},
    {6, "2"},
    {7, "4"},
    {8, "6"},
    {9, "8"},
    {10, "10"},
    {11, "12"},
    {14, "15"},
    {12, "16"},
    {15, "18"},
    {13, "20"},
    {16, "22"},
}};

constexpr int LabelWidth = 130;
constexpr int RowHeight = 24;
constexpr int BoxWidth = 150;

QLabel* MakeLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFixedSize(LabelWidth, RowHeight);
    return label;
}

Vistrel::CComboBox* MakeBox(QWidget* parent, const char* objectName)
{
    auto* box = new Vistrel::CComboBox(parent);
    box->setObjectName(objectName);
    box->setFixedHeight(RowHeight);
    box->setMinimumWidth(BoxWidth);
    return box;
}

/// The entries whose codes the names know, in the order of the codes.
QVector<CConvertPlaybackMenuWidget::CodeEntry> Known(const std::vector<int>& codes, const QMap<int, QString>& names)
{
    QVector<CConvertPlaybackMenuWidget::CodeEntry> entries;
    for (int code : codes)
        if (names.contains(code))
            entries.append({names.value(code), code});
    return entries;
}

}  // namespace

void CConvertPlaybackMenuWidgetUi::SetupUi(QWidget* widget)
{
    widget->setObjectName("CConvertPlaybackMenuWidget");
    widget->resize(375, 133);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName("gridLayout");

    m_pLaResolution = MakeLabel(widget, "m_pLaResolution");
    m_pComboResolution = MakeBox(widget, "m_pComboResolution");
    m_pLaVideoBitrate = MakeLabel(widget, "m_pLaVideoBitrate");
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    m_pComboVideoBitrate = new Vistrel::CComboBox(widget);
    m_pComboVideoBitrate->setObjectName("m_pComboVideoBitrate");
    m_pComboVideoBitrate->setFixedSize(BoxWidth, RowHeight);
    m_pEditBitrate = new Vistrel::CValidateLineEdit(widget);
    m_pEditBitrate->setObjectName("m_pEditBitrate");
    horizontalLayout->addWidget(m_pComboVideoBitrate);
    horizontalLayout->addWidget(m_pEditBitrate);
    m_pLaVideoBitrateUnit = new QLabel(widget);
    m_pLaVideoBitrateUnit->setObjectName("m_pLaVideoBitrateUnit");
    m_pLaVideoBitrateUnit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pLaVideoBitrateUnit->setText("Kbps");
    m_pLaFrameRate = MakeLabel(widget, "m_pLaFrameRate");
    m_pComboFrameRate = MakeBox(widget, "m_pComboFrameRate");
    m_pBtnConvertPlay = new Vistrel::CPushButton(widget);
    m_pBtnConvertPlay->setObjectName("Vistrel__CPushButton");

    gridLayout->addWidget(m_pLaResolution, 0, 0);
    gridLayout->addWidget(m_pComboResolution, 0, 1);
    gridLayout->addWidget(m_pLaVideoBitrate, 1, 0);
    gridLayout->addLayout(horizontalLayout, 1, 1);
    gridLayout->addWidget(m_pLaVideoBitrateUnit, 1, 2);
    gridLayout->addWidget(m_pLaFrameRate, 2, 0);
    gridLayout->addWidget(m_pComboFrameRate, 2, 1);
    gridLayout->addWidget(m_pBtnConvertPlay, 3, 1);

    m_pLaResolution->setText(tr("Resolution:"));
    m_pLaVideoBitrate->setText(tr("Bitrate:"));
    m_pLaFrameRate->setText(tr("Frame Rate:"));
    m_pBtnConvertPlay->setText(tr("Convert Play"));
}

CConvertPlaybackMenuWidget::CConvertPlaybackMenuWidget(QWidget* parent)
    : Vistrel::CWidgetMenu(parent)
{
    m_ui.SetupUi(this);

    QVector<CodeEntry> allBitRates;
    for (const CodeName& rate : BitRates) {
        m_bitRateNames.insert(rate.code, rate.name);
        allBitRates.append({rate.name, rate.code});
    }
    QVector<CodeEntry> allFrameRates;
    for (const CodeName& rate : FrameRates) {
        const QString name = rate.name ? QString(rate.name) : tr("Full Frame");
        m_frameRateNames.insert(rate.code, name);
        allFrameRates.append({name, rate.code});
    }
    for (const CodeName& resolution : Resolutions)
        m_resolutions.append({resolution.name, resolution.code});

    m_ui.m_pComboResolution->clear();
    for (const CodeEntry& resolution : std::as_const(m_resolutions)) {
        m_bitRatesByResolution.insert(resolution, allBitRates);
        m_frameRatesByResolution.insert(resolution, allFrameRates);
        m_ui.m_pComboResolution->addItem(resolution.first, resolution.second);
    }

    m_ui.m_pEditBitrate->hide();
    connect(m_ui.m_pComboResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CConvertPlaybackMenuWidget::OnResolutionChanged);
    connect(m_ui.m_pBtnConvertPlay, &QPushButton::clicked, this, &CConvertPlaybackMenuWidget::OnStartConvertPlayback);
}

void CConvertPlaybackMenuWidget::SetAbility(const QVector<ConvertResolutionAbility>& abilities)
{
    {
        // The boxes are refilled as a whole below.
        const QSignalBlocker blocker(m_ui.m_pComboResolution);
        m_ui.m_pComboResolution->clear();
    }
    // Emptied too, so that nothing of the previous resolutions can be sent.
    m_ui.m_pComboVideoBitrate->clear();
    m_ui.m_pComboFrameRate->clear();
    m_resolutions.clear();
    m_bitRatesByResolution.clear();
    m_frameRatesByResolution.clear();

    for (const ConvertResolutionAbility& ability : abilities) {
        const CodeEntry resolution{Vistrel::ConvertToUnicode(ability.name), ability.resolution};
        m_resolutions.append(resolution);
        if (ability.bBitRateList) {
            m_ui.m_pEditBitrate->hide();
            m_ui.m_pComboVideoBitrate->show();
            m_bitRatesByResolution.insert(resolution, Known(ability.bitRates, m_bitRateNames));
        } else {
            m_ui.m_pComboVideoBitrate->hide();
            m_ui.m_pEditBitrate->show();
            m_ui.m_pEditBitrate->setValidator(
                new Vistrel::CIntValidator(ability.minBitRate, ability.maxBitRate, m_ui.m_pEditBitrate));
            m_ui.m_pEditBitrate->setText(QString::number(ability.defaultBitRate));
        }
        m_frameRatesByResolution.insert(resolution, Known(ability.frameRates, m_frameRateNames));
        const QSignalBlocker blocker(m_ui.m_pComboResolution);
        m_ui.m_pComboResolution->addItem(resolution.first, resolution.second);
    }
    OnResolutionChanged(0);
}

void CConvertPlaybackMenuWidget::OnResolutionChanged(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_resolutions.size())
        return;
    const CodeEntry& resolution = m_resolutions.at(iIndex);
    Fill(m_ui.m_pComboVideoBitrate, m_bitRatesByResolution.value(resolution));
    Fill(m_ui.m_pComboFrameRate, m_frameRatesByResolution.value(resolution));
}

void CConvertPlaybackMenuWidget::OnStartConvertPlayback()
{
    // An empty box gives 0: its current data is invalid. A device without bitrate list takes the typed one.
    const int bitRate = m_ui.m_pEditBitrate->isHidden() ? m_ui.m_pComboVideoBitrate->currentData().toInt()
                                                        : m_ui.m_pEditBitrate->text().toInt();
    emit SignalStartConvertPlayback(m_ui.m_pComboResolution->currentData().toInt(), bitRate,
                                    m_ui.m_pComboFrameRate->currentData().toInt());
}

void CConvertPlaybackMenuWidget::Fill(Vistrel::CComboBox* box, const QVector<CodeEntry>& entries)
{
    box->clear();
    for (const CodeEntry& entry : entries)
        box->addItem(entry.first, entry.second);
}

}  // namespace Corvina

#include "moc_ConvertPlaybackMenuWidget.cpp"

#include "Vorlane/ui/Dialogs/SelectCutNum.h"

#include "Vistrel/Utility.h"
#include "Vorlane/Logical/VideoWallForSDK/VideoWallDisplay.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace Vorlane {

namespace {

using VideoWallForSDK::CVideoWallDisplay;

struct CutButton {
    DivideModeType::Type mode;
    const char* picture;
};

constexpr CutButton CutButtons[] = {
    {DivideModeType::One, "Cut_1_1.png"},        {DivideModeType::Four, "Cut_2_4.png"},
    {DivideModeType::Six, "Cut_2_6.png"},        {DivideModeType::Eight, "Cut_2_8.png"},
    {DivideModeType::Nine, "Cut_3_9.png"},       {DivideModeType::Twelve, "Cut_3_12.png"},
    {DivideModeType::Sixteen, "Cut_4_16.png"},   {DivideModeType::TwentyFive, "Cut_5_25.png"},
    {DivideModeType::ThirtySix, "Cut_6_36.png"}, {DivideModeType::SixtyFour, "Cut_8_64.png"},
};

constexpr char PictureFolder[] = ":/ZelvoKorr/TvwallSence/Images/TvwallSence/";
constexpr QSize ButtonSize{32, 33};
constexpr int LabelHeight = 30;
constexpr int LabelRow = 0;
constexpr int ButtonRow = 1;

}  // namespace

CSelectCutNum::CSelectCutNum(QWidget* parent)
    : CSelfHidingPopup(parent)
    , m_pStanderdLabel(new QLabel(tr("Decoding Screen Layout:"), this))
    , m_pLayout(new QGridLayout(this))
{
    m_pStanderdLabel->setObjectName("m_pStanderdLabel");
    m_pStanderdLabel->setFixedHeight(LabelHeight);
    m_pLayout->setContentsMargins(3, 3, 3, 3);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pStanderdLabel, LabelRow, 0, 1, 7);

    for (const CutButton& cut : CutButtons) {
        const int windows = CVideoWallDisplay::GetWndNumByDivideMode(cut.mode);
        auto* button = new QPushButton(this);
        button->setObjectName(QString("m_pBtnCut%1").arg(windows));
        button->setIcon(QIcon(Vistrel::ResourcePath(QString(PictureFolder) + cut.picture)));
        button->setIconSize(ButtonSize);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setFixedSize(ButtonSize);
        connect(button, &QPushButton::clicked, this, &CSelectCutNum::OnBtnClicked);
        m_buttonsByWndNum.emplace(windows, button);
    }
    int column = 0;
    for (const auto& [windows, button] : m_buttonsByWndNum)
        m_pLayout->addWidget(button, ButtonRow, column++);
}

void CSelectCutNum::UpdateBtnToolTips()
{
    for (const auto& [windows, button] : m_buttonsByWndNum) {
        button->setText({});
        button->setToolTip(QString::number(windows));
    }
}

void CSelectCutNum::ShowSupportedCutNums(const QVector<int>& divideModes)
{
    m_pStanderdLabel->hide();
    m_pLayout->removeWidget(m_pStanderdLabel);
    m_pLayout->addWidget(m_pStanderdLabel, LabelRow, 0, 1, divideModes.size() + 1);
    m_pStanderdLabel->show();

    int column = 0;
    for (const auto& [windows, button] : m_buttonsByWndNum) {
        button->hide();
        if (!divideModes.contains(CVideoWallDisplay::GetDivideModeByWndNum(windows)))
            continue;
        m_pLayout->removeWidget(button);
        m_pLayout->addWidget(button, ButtonRow, column++);
        button->show();
    }
}

QVector<int> CSelectCutNum::GetAllCutNums() const
{
    QVector<int> windowNums;
    for (const auto& entry : m_buttonsByWndNum)
        windowNums.append(entry.first);
    return windowNums;
}

void CSelectCutNum::OnBtnClicked()
{
    const auto clicked =
        std::ranges::find(m_buttonsByWndNum, sender(), [](const auto& entry) -> QObject* { return entry.second; });
    if (clicked != m_buttonsByWndNum.end())
        emit SignalClickedBtn(CVideoWallDisplay::GetDivideModeByWndNum(clicked->first));
}

}  // namespace Vorlane

#include "moc_SelectCutNum.cpp"

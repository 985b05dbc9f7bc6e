#include "Corvina/ui/ConvertPlaybackMenuWidget.h"

#include "Vistrel/Widgets.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace Corvina;

namespace {

class ConvertPlayback : public testing::Test {
protected:
    static QStringList Texts(const QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }

    /// The codes that "Convert Play" sends.
    QList<int> Start()
    {
        QSignalSpy started(&widget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback);
        ui().m_pBtnConvertPlay->click();
        if (started.count() != 1)
            return {};
        return {started.at(0).at(0).toInt(), started.at(0).at(1).toInt(), started.at(0).at(2).toInt()};
    }

    const CConvertPlaybackMenuWidgetUi& ui() const { return widget.GetUi(); }

    QWidget menu;
    CConvertPlaybackMenuWidget widget{&menu};
};

TEST_F(ConvertPlayback, OffersEveryResolutionWithTheFullListsOnceOneIsChosen)
{
    EXPECT_EQ(Texts(ui().m_pComboResolution),
              QStringList({"DCIF", "CIF", "QCIF", "4CIF", "CIF2", "VGA", "UXGA", "SVGA", "HD720p", "XVGA", "HD900p",
                           "HD1080i", "2560*1920", "1600*304", "2048*1536", "2448*2048"}));
    EXPECT_EQ(ui().m_pComboVideoBitrate->count(), 0);
    EXPECT_EQ(ui().m_pComboFrameRate->count(), 0);
    EXPECT_EQ(Start(), QList<int>({0, 0, 0}));

    ui().m_pComboResolution->setCurrentText("HD720p");
    EXPECT_EQ(ui().m_pComboVideoBitrate->count(), 27);
    EXPECT_EQ(Texts(ui().m_pComboFrameRate), QStringList({"Full Frame", "1/16", "1/8", "1/4", "1/2", "1", "2", "4", "6",
                                                          "8", "10", "12", "15", "16", "18", "20", "22"}));
    ui().m_pComboVideoBitrate->setCurrentText("16384");
    ui().m_pComboFrameRate->setCurrentText("20");
    EXPECT_EQ(Start(), QList<int>({19, 27, 13}));
    ui().m_pComboFrameRate->setCurrentText("15");
    ui().m_pComboResolution->setCurrentText("2448*2048");
    EXPECT_EQ(Start(), QList<int>({31, 1, 0})) << "the lists start again for another resolution";
}

TEST_F(ConvertPlayback, OffersOnlyWhatTheDeviceCanConvertTo)
{
    ui().m_pComboResolution->setCurrentText("CIF");
    ConvertResolutionAbility hd;
    hd.resolution = 19;
    hd.name = "HD720p";
    hd.frameRates = {14, 0, 42};
    hd.bitRates = {23, 99};
    widget.SetAbility({hd});
    EXPECT_EQ(Texts(ui().m_pComboResolution), QStringList({"HD720p"}));
    EXPECT_EQ(Texts(ui().m_pComboVideoBitrate), QStringList({"2048"}));
    EXPECT_EQ(Texts(ui().m_pComboFrameRate), QStringList({"15", "Full Frame"})) << "in the device's order";
    EXPECT_EQ(Start(), QList<int>({19, 23, 14}));

    ConvertResolutionAbility free = hd;
    free.bBitRateList = false;
    free.minBitRate = 32;
    free.maxBitRate = 4096;
    free.defaultBitRate = 1024;
    widget.SetAbility({free});
    EXPECT_TRUE(ui().m_pComboVideoBitrate->isHidden());
    EXPECT_FALSE(ui().m_pEditBitrate->isHidden());
    EXPECT_EQ(ui().m_pEditBitrate->text(), "1024");
    EXPECT_EQ(Start(), QList<int>({19, 1024, 14})) << "the typed bitrate goes";
    ui().m_pEditBitrate->setText("2000");
    EXPECT_EQ(Start(), QList<int>({19, 2000, 14}));

    widget.SetAbility({});
    EXPECT_EQ(ui().m_pComboResolution->count() + ui().m_pComboVideoBitrate->count() + ui().m_pComboFrameRate->count(),
              0);
}

}  // namespace

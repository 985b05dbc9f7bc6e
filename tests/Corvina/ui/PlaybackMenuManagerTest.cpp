#include "Corvina/ui/PlaybackMenuManager.h"

#include "Corvina/ui/PrecisePositionMenuWidget.h"
#include "Vistrel/Action.h"
#include "Vistrel/CalendarWidget.h"
#include "Vistrel/Widgets.h"
#include "tests/support/MenuLayout.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

using namespace Corvina;
using Type = CPlaybackMenuManager::PlaybackActionType;

namespace {

PlaybackMenuParam Param(const QSignalSpy& spy)
{
    return spy.last().at(0).value<PlaybackMenuParam>();
}

TEST(PlaybackMenu, BuildsTheListedEntriesInItsOwnOrderWithSeparatorsBetweenGroups)
{
    const struct {
        QList<Type> types;
        QString layout;
    } cases[]{
        {{Type::SequencePlay, Type::Pause, Type::Stop, Type::Slow, Type::Fast}, "Sequence Play|Pause|Stop|Fast|Slow|-"},
        {{Type::Preview, Type::ReversePlay, Type::Preview}, "Reverse Play|-|Preview"},
        {{Type::TagControl, Type::Snapshot}, "Tag Control[Quick Add Tag|Custom Add Tag|Edit Tag]|-|Snapshot|-"},
        {{Type::OtherSnapshot, Type::Recording, Type::Sound},
         "Other Snapshot[Print Snapshot|Email Snapshot|Custom Snapshot]|Start Recording|Open Sound|-"},
        {{Type::DigitalZoom, Type::TemperatureDisplay, Type::PanoramicView},
         "Open Digital Zoom|Enable Temperature Display|-|Panoramic View|-"},
        {{}, ""},
    };
    for (const auto& [types, layout] : cases) {
        QWidget window;
        CPlaybackMenuManager menu(&window);
        menu.AddActions(types);
        EXPECT_EQ(MenuLayout(&menu), layout) << layout.toStdString();
    }
}

TEST(PlaybackMenu, AppendsOnEveryCallAndFindsTheFirstEntry)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    menu.AddActions({Type::SequencePlay, Type::Pause, Type::Stop, Type::Slow, Type::Fast});
    menu.AddActions({Type::Snapshot, Type::Recording, Type::Pause});
    EXPECT_EQ(MenuLayout(&menu), "Sequence Play|Pause|Stop|Fast|Slow|-|Pause|-|Snapshot|Start Recording|-");
    EXPECT_EQ(menu.GetAction(Type::Pause), menu.actions().at(1));

    EXPECT_FALSE(menu.IsActionEnabled(Type::Pause)) << "entries are made disabled";
    menu.SetActionEnabled(Type::Pause, true);
    menu.SetActionVisible(Type::Stop, false);
    EXPECT_TRUE(menu.IsActionEnabled(Type::Pause));
    EXPECT_FALSE(menu.IsActionVisible(Type::Stop));
    EXPECT_FALSE(menu.IsActionVisible(Type::Download)) << "no entry";
    menu.SetActionEnabled(Type::Download, true);  // nothing to change

    auto* fullScreen = new Vistrel::CAction("Full Screen", &menu);
    menu.addAction(fullScreen);
    menu.SetAllActionsVisible(false);
    EXPECT_TRUE(fullScreen->isVisible()) << "it has no type";
    EXPECT_FALSE(menu.IsActionVisible(Type::Recording));
}

TEST(PlaybackMenu, FindsEntriesInsideSubMenusAndTheUntypedActionAsZero)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    menu.AddActions({Type::OtherSnapshot});
    Vistrel::CAction* print = menu.GetAction(Type::PrintSnapshot);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), "Print Snapshot");
    EXPECT_EQ(menu.GetAction(Type::Stop), nullptr);

    EXPECT_EQ(menu.GetAction(static_cast<Type>(0)), nullptr);
    auto* fullScreen = new Vistrel::CAction("Full Screen", &menu);
    menu.addAction(fullScreen);
    EXPECT_EQ(menu.GetAction(static_cast<Type>(0)), fullScreen);
}

TEST(PlaybackMenu, ReportsAChosenEntryWithItsType)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    menu.AddActions({Type::Pause, Type::OtherSnapshot});
    QSignalSpy chosen(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);

    for (Type type : {Type::Pause, Type::EmailSnapshot}) {
        menu.GetAction(type)->setEnabled(true);
        menu.GetAction(type)->trigger();
        ASSERT_EQ(chosen.count(), 1);
        const PlaybackMenuParam param = Param(chosen);
        EXPECT_EQ(param.actionType, type);
        EXPECT_FALSE(param.precisePosition.isValid());
        EXPECT_EQ(param.resolution + param.bitRate + param.frameRate, 0);
        chosen.clear();
    }

    auto* plain = new QAction("Plain", &menu);
    auto* untyped = new Vistrel::CAction("Full Screen", &menu);
    menu.addActions({plain, untyped});
    plain->trigger();
    untyped->trigger();
    EXPECT_EQ(chosen.count(), 0) << "only actions that carry a type are reported";
}

TEST(PlaybackMenu, ReportsThePrecisePositionAndTheConversionAfterClosing)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    menu.AddActions({Type::ConvertPlay, Type::PrecisePosition});
    QSignalSpy chosen(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);

    auto* position = qobject_cast<CPrecisePositionMenuWidget*>(menu.GetAction(Type::PrecisePosition)->menu());
    ASSERT_NE(position, nullptr);
    auto* calendar = position->GetUi().m_pCalendarTimeWidget;
    QTest::mouseClick(calendar->findChild<QPushButton*>(), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(Param(chosen).actionType, Type::PrecisePosition);
    EXPECT_EQ(Param(chosen).precisePosition.date(), QDate::currentDate());

    CConvertPlaybackMenuWidget* convert = menu.GetConvertPlaybackWidget();
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ(menu.GetAction(Type::ConvertPlay)->menu(), convert);
    bool bShownWhenReported = true;
    QObject::connect(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, &menu,
                     [&] { bShownWhenReported = menu.isVisible(); });
    menu.popup({0, 0});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    convert->GetUi().m_pComboResolution->setCurrentIndex(8);  // HD720p
    convert->GetUi().m_pComboVideoBitrate->setCurrentIndex(22);
    convert->GetUi().m_pComboFrameRate->setCurrentIndex(15);
    convert->GetUi().m_pBtnConvertPlay->click();
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_FALSE(bShownWhenReported);
    const PlaybackMenuParam param = Param(chosen);
    EXPECT_EQ(param.actionType, Type::ConvertPlay);
    EXPECT_EQ(std::tuple(param.resolution, param.bitRate, param.frameRate), std::tuple(19, 23, 13));
}

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST(PlaybackMenu, ShowsAPictureForEveryEntryThatHasOne)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    QList<Type> all;
    for (std::uint32_t type = Type::ReversePlay; type <= Type::Preview; ++type)
        all.append(static_cast<Type>(type));
    menu.AddActions(all);
    const QList<Type> withoutPicture{Type::PrintSnapshot, Type::EmailSnapshot, Type::CustomSnapshot};
    for (Type type : all) {
        const Vistrel::CAction* action = menu.GetAction(type);
        ASSERT_NE(action, nullptr) << type;
        EXPECT_EQ(Picture(action->icon()).isNull(), withoutPicture.contains(type)) << type;
        EXPECT_EQ(action->isEnabled(), type == Type::TemperatureDisplay || type == Type::Preview) << type;
    }
}

TEST(PlaybackMenu, SwitchesEntriesBetweenTheirTwoForms)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    menu.AddActions({Type::DigitalZoom, Type::TemperatureDisplay, Type::Recording, Type::Sound, Type::PanoramicView});
    const QString toolbar = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/";
    const struct {
        void (CPlaybackMenuManager::*setter)(bool);
        Type type;
        QString first;
        QString second;
        QString secondPicture;
    } cases[]{
        {&CPlaybackMenuManager::SetRecordActionState, Type::Recording, "Start Recording", "Stop Recording",
         toolbar + "Recording.png"},
        {&CPlaybackMenuManager::SetSoundActionState, Type::Sound, "Open Sound", "Close Sound",
         ":/Vistrel/Volume/Images/Volume/OpenSound.png"},
        {&CPlaybackMenuManager::SetTemperatureActionState, Type::TemperatureDisplay, "Enable Temperature Display",
         "Disable Temperature Display", ":/ZelvoKorr/MainView/Images/MainView/temperature.png"},
        {&CPlaybackMenuManager::SetPanoramicState, Type::PanoramicView, "Panoramic View", "Original View",
         ":/ZelvoKorr/Icon/Images/Public/Icon/Eagle.png"},
        {&CPlaybackMenuManager::SetDigitalZoomState, Type::DigitalZoom, "Open Digital Zoom", "Close Digital Zoom",
         toolbar + "EZoom.png"},
    };
    for (const auto& [setter, type, first, second, secondPicture] : cases) {
        QAction* action = menu.GetAction(type);
        const QImage firstPicture = Picture(action->icon());
        (menu.*setter)(true);
        EXPECT_EQ(action->text(), second);
        EXPECT_EQ(action->toolTip(), second);
        EXPECT_EQ(Picture(action->icon()), Picture(QIcon(secondPicture))) << second.toStdString();
        (menu.*setter)(false);
        EXPECT_EQ(action->text(), first);
        EXPECT_EQ(action->toolTip(), first);
        EXPECT_EQ(Picture(action->icon()), firstPicture) << first.toStdString();
    }

    CPlaybackMenuManager empty(&window);
    empty.SetRecordActionState(true);  // no entry: nothing happens
    EXPECT_TRUE(empty.actions().isEmpty());
}

TEST(PlaybackMenu, ReplacesItsExtraAction)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    menu.AddActions({Type::Stop});
    QAction first("First");
    QAction second("Second");
    menu.SetExtraAction(&first);
    menu.SetExtraAction(&second);
    EXPECT_EQ(MenuLayout(&menu), "Stop|-|Second");
    menu.SetExtraAction(nullptr);
    EXPECT_EQ(MenuLayout(&menu), "Stop|-");
}

TEST(PlaybackMenu, HandsTheDeviceResolutionsToTheConvertFormOnlyWhenTheDeviceCanConvert)
{
    QWidget window;
    CPlaybackMenuManager menu(&window);
    ConvertPlaybackAbility ability;
    ability.resolutions.append({.resolution = 19, .name = "HD720p", .frameRates = {0}, .bitRates = {23}});
    menu.SetConvertPlaybackAbility(ability);  // no form yet: nothing happens

    menu.AddActions({Type::ConvertPlay});
    const QComboBox* resolutions = menu.GetConvertPlaybackWidget()->GetUi().m_pComboResolution;
    menu.SetConvertPlaybackAbility(ability);
    EXPECT_EQ(resolutions->count(), 16) << "the device cannot convert";
    ability.bSupport = true;
    menu.SetConvertPlaybackAbility(ability);
    ASSERT_EQ(resolutions->count(), 1);
    EXPECT_EQ(resolutions->itemText(0), "HD720p");
}

}  // namespace

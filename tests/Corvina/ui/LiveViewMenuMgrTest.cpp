#include "Corvina/ui/LiveViewMenuMgr.h"

#include "Vistrel/Action.h"
#include "tests/support/Fixture.h"
#include "tests/support/MenuLayout.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace {

using Type = CLiveViewMenuMgr::LiveViewActionType;

QList<Type> AllTypes()
{
    QList<Type> types;
    for (int type = CLiveViewMenuMgr::OpenElec; type <= CLiveViewMenuMgr::ConfigAdvanced; ++type)
        types.append(static_cast<Type>(type));
    return types;
}

bool ShowsIcon(const QAction* action, const QString& path)
{
    const QImage expected = QIcon(path).pixmap(16).toImage();
    return !expected.isNull() && action->icon().pixmap(16).toImage() == expected;
}

/// The menu that the manager runs at ShowMenu, closed at once; empty when none ran.
QString ShownLayout(CLiveViewMenuMgr& menu)
{
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = MenuLayout(popup);
            popup->close();
        }
    });
    menu.ShowMenu(QPoint(10, 10));
    QCoreApplication::processEvents();
    return shown;
}

/// The entry of a sub-menu with that text.
QAction* Entry(const QMenu* subMenu, const QString& text)
{
    for (QAction* action : subMenu ? subMenu->actions() : QList<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

/// The action of the window's with that text.
QAction* Owned(const QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

/// A live window's menu made of every type the manager knows.
class LiveViewMenu : public testing::Test {
protected:
    void SetUp() override { menu->InitMenu(AllTypes()); }

    Vistrel::CAction* action(Type type) { return menu->GetAction(type); }
    /// What the manager reported last: type, relay time and voice channel.
    std::tuple<int, int, uint> lastTrigger() const
    {
        const QList<QVariant>& last = triggered.last();
        return {last.at(0).value<Type>(), last.at(1).toInt(), last.at(2).toUInt()};
    }

    QWidget window;
    CLiveViewMenuMgr* menu = new CLiveViewMenuMgr(&window);
    QSignalSpy triggered{menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered};
};

TEST(LiveViewMenuLayout, ShowsTheListedEntriesInItsOwnOrderWithSeparatorsBetweenGroups)
{
    const struct {
        QList<Type> types;
        QString layout;
    } cases[]{
        // The module's live window.
        {{Type::StopPreview, Type::Snapshot, Type::OtherSnapshot, Type::StartRecording, Type::FullScreen},
         "Stop Preview|-|Snapshot|Other Snapshot[Print Snapshot|Email Snapshot|Custom Snapshot]|Start Recording|-|"
         "Full Screen"},
        // Elec and siren stay out of the menu; the view entries close no group; the doors come after the extra action.
        {{Type::OpenSiren, Type::OpenSound, Type::Panoramic, Type::UnlockDoor, Type::LockMenu, Type::OpenElec},
         "-|Open Sound|-|Panoramic View|Full Screen|Unlock Door|Unlock Door[Lock1|Lock2]"},
        {{Type::DoorAction, Type::CameraState, Type::FireInfo, Type::Playback, Type::FishEyeExpansion},
         "Playback[30s|1min|3min|5min|8min|10min]|Fire Info[Show Fire Region|Show Max. Temperature Region|"
         "Show Fire Target]|-|Camera State|FishEye Expansion|-|Full Screen|"
         "Door Action[Open Door|Close Door|Remain Open|Remain Closed]"},
        {{Type::StartTalking, Type::ManualThermometry, Type::EnableManualThermometry},
         "Manual Thermometry[Cancel|PointThermoemtry|RegionThermometry]|-|Start Talking|-|"
         "Enabled Manual Thermometry|-|Full Screen"},
        {{}, ""},
    };
    for (const auto& [types, layout] : cases) {
        QWidget window;
        CLiveViewMenuMgr menu(&window);
        menu.SetExtraAction(new QAction("Full Screen", &window));
        menu.InitMenu(types);
        EXPECT_EQ(ShownLayout(menu), layout);
    }
}

TEST(LiveViewMenuLayout, EmptyListKeepsTheMenuShutForGood)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.InitMenu({});
    menu.InitMenu({Type::StopPreview});
    EXPECT_EQ(ShownLayout(menu), "");
}

TEST(LiveViewMenuLayout, ElecAndSirenGoInBeforeTheFirstEntryOnlyOnRequest)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.InitMenu({Type::OpenElec, Type::OpenSiren, Type::StopPreview});
    menu.InsertSirenAction();
    menu.InsertElecAction();
    menu.InsertElecAction();
    EXPECT_EQ(ShownLayout(menu), "-|Open Elec|Open Siren|Stop Preview|-");
    menu.RemoveSirenAction();
    EXPECT_EQ(ShownLayout(menu), "-|Open Elec|Stop Preview|-");

    QSignalSpy toggled(&menu, &CLiveViewMenuMgr::SignalLiveViewActionToggled);
    menu.SetElecChecked(true);
    ASSERT_EQ(toggled.size(), 1);
    EXPECT_EQ(toggled.last().at(0).value<Type>(), Type::OpenElec);
    EXPECT_TRUE(toggled.last().at(1).toBool());
}

TEST(LiveViewMenuLayout, SubMenuParentsHaveNoActionAndOthersOnlyWhenListed)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.InitMenu({Type::OtherSnapshot, Type::FireInfo, Type::FullScreen, Type::Snapshot});
    for (int type : {0, 5, 13, 23, 28, 30, 41})
        EXPECT_EQ(menu.GetAction(static_cast<Type>(type)), nullptr) << type;
    EXPECT_NE(menu.GetAction(Type::PrintSnapshot), nullptr);
    EXPECT_EQ(menu.GetPlaybackRelayMenu(), nullptr);
    EXPECT_EQ(menu.GetManualThermometryMenu(), nullptr);

    menu.InitMenu({Type::Playback, Type::ManualThermometry});
    EXPECT_NE(menu.GetPlaybackRelayMenu(), nullptr) << "sub-menus are added later";
    EXPECT_NE(menu.GetManualThermometryMenu(), nullptr);
    EXPECT_EQ(menu.GetAction(Type::Playback), nullptr) << "the main menu is built once";
}

TEST_F(LiveViewMenu, EveryEntryThatTheTableGivesAPictureHasOne)
{
    for (Type type : AllTypes())
        if (Vistrel::CAction* entry = action(type); entry && !entry->icon().isNull()) {
            EXPECT_FALSE(entry->icon().pixmap(16).isNull()) << type;
        }
    EXPECT_TRUE(ShowsIcon(action(Type::OpenDoor), ":/ZelvoKorr/AccessController/Images/AccessController/"
                                                  "AccessController/Icon/door_open_sml.png"));
}

TEST_F(LiveViewMenu, ReportsEachEntryWithItsTypeRelayTimeAndChannel)
{
    action(Type::Snapshot)->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(4, -1, 1u));

    Entry(menu->GetPlaybackRelayMenu(), "3min")->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(13, 180, 1u));

    action(Type::Lock2)->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(27, -1, 1u));
    EXPECT_EQ(action(Type::Lock2)->text(), "Lock2");

    menu->SetVoiceChannelCount(3);
    QMenu* channels = action(Type::StartTalking)->menu();
    ASSERT_NE(channels, nullptr);
    Entry(channels, "channel2")->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(14, -1, 2u));
    menu->SetTalkState(true);
    EXPECT_EQ(action(Type::StartTalking)->menu(), nullptr) << "no channel to choose while talking";
    EXPECT_EQ(menu->GetTalkChannelMenu(), channels);
    Entry(channels, "channel2")->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(0, -1, 1u));
    menu->SetTalkState(false);
    menu->SetVoiceChannelCount(1);
    EXPECT_EQ(action(Type::StartTalking)->menu(), nullptr);
    EXPECT_TRUE(channels->isEmpty());

    Owned(window, "Print Snapshot")->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(7, -1, 1u));

    QAction extra("Full Screen");
    menu->SetExtraAction(&extra);
    const auto reported = triggered.size();
    extra.trigger();
    EXPECT_EQ(triggered.size(), reported);
}

TEST_F(LiveViewMenu, CheckThermometryAndDoorEntriesReportOnTheirOwnSignals)
{
    QSignalSpy checked(menu, &CLiveViewMenuMgr::SignalLiveViewCheckActionTriggered);
    QSignalSpy thermometry(menu, &CLiveViewMenuMgr::SignalLiveManualThermometryCheckActionTriggered);
    QSignalSpy door(menu, &CLiveViewMenuMgr::SignalDoorActionTriggered);

    QAction* fireTarget = Owned(window, "Show Fire Target");
    ASSERT_NE(fireTarget, nullptr);
    EXPECT_EQ(Owned(window, "Show Max. Temperature Info"), nullptr) << "only for thermal devices";
    fireTarget->trigger();
    ASSERT_EQ(checked.size(), 1);
    EXPECT_EQ(checked.last().at(0).value<CLiveViewMenuMgr::CheckActionType>(), CLiveViewMenuMgr::ShowFireTarget);
    EXPECT_TRUE(checked.last().at(1).toBool());
    menu->SetCheckActionsChecked(false);
    EXPECT_FALSE(fireTarget->isChecked());
    EXPECT_FALSE(Owned(window, "Show Fire Region")->isChecked());

    Entry(menu->GetManualThermometryMenu(), "RegionThermometry")->trigger();
    ASSERT_EQ(thermometry.size(), 1);
    EXPECT_EQ(thermometry.last().at(0).value<CLiveViewMenuMgr::ManualThermomrtryActionType>(),
              CLiveViewMenuMgr::RegionThermometry);

    action(Type::RemainOpen)->trigger();
    ASSERT_EQ(door.size(), 1);
    EXPECT_EQ(door.last().at(0).value<Type>(), Type::RemainOpen);

    EXPECT_TRUE(triggered.isEmpty());
}

TEST(LiveViewMenuLayout, ThermalDevicesAlsoShowTheirMaximumTemperature)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.SetDeviceKind(1);
    menu.InitMenu({Type::FireInfo});
    EXPECT_EQ(ShownLayout(menu), "Fire Info[Show Fire Region|Show Max. Temperature Info|Show Max. Temperature Region|"
                                 "Show Fire Target]|-");
    menu.SetCheckActionsChecked(true);
    EXPECT_TRUE(Owned(window, "Show Max. Temperature Info")->isChecked());
}

TEST_F(LiveViewMenu, StateSettersSwitchTextsAndPictures)
{
    using Setter = void (CLiveViewMenuMgr::*)(bool);
    const QString toolbar = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/";
    const struct {
        Setter set;
        Type type;
        QString on;
        QString off;
        QString onIcon;  ///< empty where the picture stays
        QString offIcon;
    } cases[]{
        {&CLiveViewMenuMgr::SetPreviewState, Type::StopPreview, "Stop Preview", "Start Preview",
         toolbar + "StopSmall.png", toolbar + "PlaySmall.png"},
        {&CLiveViewMenuMgr::SetRecordState, Type::StartRecording, "Stop Recording", "Start Recording",
         toolbar + "Recording.png", toolbar + "Record.png"},
        {&CLiveViewMenuMgr::SetWindowPTZState,
         Type::WindowPTZ,
         "Close Window PTZ Control",
         "Open Window PTZ Control",
         {},
         {}},
        {&CLiveViewMenuMgr::SetZoomState, Type::OpenZoom, "Close Zoom", "Open Zoom", {}, {}},
        {&CLiveViewMenuMgr::SetTrackState, Type::EnableTrack, "Enable Track", "Disable Track", {}, {}},
        {&CLiveViewMenuMgr::SetTalkState, Type::StartTalking, "Stop Talking", "Start Talking", toolbar + "Talking.png",
         toolbar + "Speech.png"},
        {&CLiveViewMenuMgr::SetIPTalkState, Type::StartIPTalking, "Stop IP Talking", "Start IP Talking",
         toolbar + "Talking.png", toolbar + "Speech.png"},
        {&CLiveViewMenuMgr::SetSoundState, Type::OpenSound, "Close Sound", "Open Sound",
         ":/Vistrel/Volume/Images/Volume/OpenSound.png", ":/Vistrel/Volume/Images/Volume/CloseSound.png"},
        {&CLiveViewMenuMgr::SetBallLinkageState, Type::BallLinkage, "Stop Ball Linkage", "Start Ball Linkage",
         toolbar + "StopBallLinkage.png", toolbar + "StartBallLinkage.png"},
        {&CLiveViewMenuMgr::SetPanoramicState, Type::Panoramic, "Original View", "Panoramic View",
         ":/ZelvoKorr/Icon/Images/Public/Icon/Eagle.png", ":/ZelvoKorr/Icon/Images/Public/Icon/EagleExpand.png"},
        {&CLiveViewMenuMgr::SetManualTempDisplayState,
         Type::EnableManualThermometry,
         "Disable Manual Temperature Display",
         "Enable Manual Temperature Display",
         {},
         {}},
        {&CLiveViewMenuMgr::SetTempDisplayState,
         Type::TemperatureDisplay,
         "Disable Temperature Display",
         "Enable Temperature Display",
         {},
         {}},
        {&CLiveViewMenuMgr::SetElecState, Type::OpenElec, "Close Elec", "Open Elec",
         ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmbox-close.png",
         ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmbox-on.png"},
        {&CLiveViewMenuMgr::SetSirenState, Type::OpenSiren, "Close Siren", "Open Siren",
         ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmlight-close.png",
         ":/Zelvo-Korr/Images/AlarmForHelp/btn-alarmlight-on.png"},
    };
    for (const auto& c : cases) {
        for (bool on : {true, false}) {
            std::invoke(c.set, menu, on);
            EXPECT_EQ(action(c.type)->text(), on ? c.on : c.off);
            if (!c.onIcon.isEmpty()) {
                EXPECT_TRUE(ShowsIcon(action(c.type), on ? c.onIcon : c.offIcon)) << c.on.toStdString() << on;
            }
        }
    }

    menu->SetZoomState(true);
    EXPECT_TRUE(menu->IsActionOpened(Type::OpenZoom));
    EXPECT_FALSE(menu->IsActionOpened(Type::WindowPTZ));
    EXPECT_FALSE(menu->IsActionOpened(Type::StopPreview)) << "only the two open states";
    EXPECT_FALSE(menu->GetManualTempDisplayState());
    EXPECT_FALSE(menu->GetManualTempDisplayStateEx());

    menu->SetManualThermometryMode(2);
    EXPECT_EQ(action(Type::ManualThermometry)->text(), "Point");
    EXPECT_TRUE(ShowsIcon(action(Type::ManualThermometry), toolbar + "PointSelect.png"));
    menu->SetManualThermometryMode(4);
    EXPECT_EQ(action(Type::ManualThermometry)->text(), "Point");
    menu->SetManualThermometryMode(0);
    EXPECT_EQ(action(Type::ManualThermometry)->text(), "Manual Thermomrtry");

    menu->SetCameraStateText("Camera State: online");
    EXPECT_EQ(action(Type::CameraState)->toolTip(), "Camera State: online") << "a button shows it";
}

TEST(LiveViewMenuLayout, StateSettersLeaveMissingEntriesAlone)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);
    menu.InitMenu({Type::Snapshot});
    menu.SetPreviewState(false);
    menu.SetTalkState(true);
    menu.SetManualTempDisplayState(false);
    menu.SetVoiceChannelCount(4);
    menu.SetConfigSubMenu(true);
    EXPECT_EQ(menu.GetTalkChannelMenu(), nullptr);
    EXPECT_TRUE(menu.GetManualTempDisplayState());
    EXPECT_EQ(ShownLayout(menu), "Snapshot|-");
}

TEST_F(LiveViewMenu, ConfigurationOpensBasicAndAdvancedInPlaceOfReportingItself)
{
    menu->SetConfigSubMenu(true);
    menu->SetConfigSubMenu(true);
    ASSERT_NE(action(Type::Config)->menu(), nullptr);
    EXPECT_EQ(MenuLayout(action(Type::Config)->menu()), "Basic|Advanced");
    action(Type::Config)->trigger();
    EXPECT_TRUE(triggered.isEmpty());
    action(Type::ConfigAdvanced)->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(40, -1, 1u));

    menu->SetConfigSubMenu(false);
    menu->SetConfigSubMenu(false);
    EXPECT_EQ(action(Type::Config)->menu(), nullptr);
    action(Type::Config)->trigger();
    EXPECT_EQ(lastTrigger(), std::tuple(18, -1, 1u));
    EXPECT_EQ(triggered.size(), 2) << "reported once";
    EXPECT_NE(action(Type::ConfigBasic), nullptr) << "kept for the next time";
}

TEST_F(LiveViewMenu, TellsBeforeOpeningWhileTrackingIsOffered)
{
    QSignalSpy shown(menu, &CLiveViewMenuMgr::SignalMenuShow);
    EXPECT_FALSE(ShownLayout(*menu).isEmpty());
    EXPECT_EQ(shown.size(), 1);
    menu->SetActionVisible(Type::EnableTrack, false);
    ShownLayout(*menu);
    EXPECT_EQ(shown.size(), 1);
}

}  // namespace

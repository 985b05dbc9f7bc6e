#include "Vorlane/ui/VideoWallScene/VideoMonitorMenuMgr.h"

#include "Vistrel/Action.h"
#include "tests/support/Fixture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

namespace {

using Vorlane::CVideoMonitorMenuMgr;
using Type = CVideoMonitorMenuMgr::MenuActionType;

class MonitorMenu : public VorlaneTest {
protected:
    Vistrel::CAction* action(Type type) { return menu->GetAction(type); }
    bool sameIcon(Type type, const QString& path)
    {
        const QImage expected = QIcon(path).pixmap(16).toImage();
        return !expected.isNull() && action(type)->icon().pixmap(16).toImage() == expected;
    }
    /// Whether a menu pops up, which is then closed at once.
    bool popsUp()
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = true;
                popup->close();
            }
        });
        menu->PopupMenu(QPoint(10, 10));
        QCoreApplication::processEvents();
        return shown;
    }

    QWidget monitor;
    CVideoMonitorMenuMgr* menu = new CVideoMonitorMenuMgr(&monitor);
};

TEST_F(MonitorMenu, OffersExactlyTheListedActionsAndOpensOnlyWithSome)
{
    EXPECT_FALSE(popsUp()) << "nothing offered yet";

    menu->ShowActions({CVideoMonitorMenuMgr::StartDecode, CVideoMonitorMenuMgr::StartCycling,
                       CVideoMonitorMenuMgr::OpenSound, CVideoMonitorMenuMgr::OpenZoom,
                       CVideoMonitorMenuMgr::EnableTessin, CVideoMonitorMenuMgr::Transparency});
    EXPECT_TRUE(popsUp());
    for (Type type : {CVideoMonitorMenuMgr::StartDecode, CVideoMonitorMenuMgr::EnableTransparency,
                      CVideoMonitorMenuMgr::TransparencyLow})
        EXPECT_TRUE(action(type)->isVisible() && action(type)->isEnabled()) << type;
    // These start disabled until the canvas knows the window's state.
    for (Type type : {CVideoMonitorMenuMgr::StartCycling, CVideoMonitorMenuMgr::OpenSound,
                      CVideoMonitorMenuMgr::OpenZoom, CVideoMonitorMenuMgr::EnableTessin})
        EXPECT_TRUE(action(type)->isVisible() && !action(type)->isEnabled()) << type;
    for (Type type : {CVideoMonitorMenuMgr::Refresh, CVideoMonitorMenuMgr::DecodeDelay,
                      CVideoMonitorMenuMgr::ShortestDelay, CVideoMonitorMenuMgr::Lock})
        EXPECT_FALSE(action(type)->isVisible()) << type;
    EXPECT_EQ(action(static_cast<Type>(8)), nullptr);

    menu->ShowActions({});
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::StartDecode)->isVisible());
    EXPECT_FALSE(popsUp());
}

TEST_F(MonitorMenu, SendsEachChoiceWithItsParameter)
{
    menu->ShowActions({CVideoMonitorMenuMgr::StartDecode, CVideoMonitorMenuMgr::ShowLogo,
                       CVideoMonitorMenuMgr::Transparency, CVideoMonitorMenuMgr::DecodeDelay,
                       CVideoMonitorMenuMgr::OpenZoom, CVideoMonitorMenuMgr::SetAlarmWindow});
    QSignalSpy triggered(menu, &CVideoMonitorMenuMgr::SignalActionTriggered);
    const struct {
        Type chosen;
        bool checked;
        Type sent;
        int param;
    } cases[] = {
        {CVideoMonitorMenuMgr::StartDecode, false, CVideoMonitorMenuMgr::StartDecode, -1},
        {CVideoMonitorMenuMgr::ShowLogo, true, CVideoMonitorMenuMgr::ShowLogo, -1},
        {CVideoMonitorMenuMgr::TransparencyHigh, true, CVideoMonitorMenuMgr::Transparency, 7},
        {CVideoMonitorMenuMgr::TransparencyMiddle, true, CVideoMonitorMenuMgr::Transparency, 4},
        {CVideoMonitorMenuMgr::TransparencyLow, true, CVideoMonitorMenuMgr::Transparency, 1},
        {CVideoMonitorMenuMgr::ShortestDelay, true, CVideoMonitorMenuMgr::DecodeDelay, 1},
        {CVideoMonitorMenuMgr::Fluency, true, CVideoMonitorMenuMgr::DecodeDelay, 5},
        {CVideoMonitorMenuMgr::EnableTransparency, true, CVideoMonitorMenuMgr::EnableTransparency, 1},
        {CVideoMonitorMenuMgr::SetAlarmWindow, false, CVideoMonitorMenuMgr::SetAlarmWindow, 0},
        {CVideoMonitorMenuMgr::OpenZoom, true, CVideoMonitorMenuMgr::OpenZoom, 0},  // not checkable
    };
    for (const auto& c : cases) {
        action(c.chosen)->setChecked(!c.checked);
        triggered.clear();
        action(c.chosen)->trigger();
        ASSERT_EQ(triggered.size(), 1) << c.chosen;
        EXPECT_EQ(triggered[0][0].value<Type>(), c.sent) << c.chosen;
        EXPECT_EQ(triggered[0][1].toInt(), c.param) << c.chosen;
    }
}

TEST_F(MonitorMenu, ChecksOneLevelOfTransparencyAndDelay)
{
    const struct {
        int level;
        std::optional<Type> transparency;
        std::optional<Type> delay;
    } cases[] = {
        {0, std::nullopt, std::nullopt},
        {1, CVideoMonitorMenuMgr::TransparencyLow, CVideoMonitorMenuMgr::ShortestDelay},
        {3, CVideoMonitorMenuMgr::TransparencyMiddle, CVideoMonitorMenuMgr::Balance},
        {5, CVideoMonitorMenuMgr::TransparencyHigh, CVideoMonitorMenuMgr::Fluency},
        {8, CVideoMonitorMenuMgr::TransparencyHigh, std::nullopt},
        {9, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        menu->SetTransparencyLevel(c.level);
        menu->SetDecodeDelay(c.level);
        for (Type type : {CVideoMonitorMenuMgr::TransparencyHigh, CVideoMonitorMenuMgr::TransparencyMiddle,
                          CVideoMonitorMenuMgr::TransparencyLow})
            EXPECT_EQ(action(type)->isChecked(), type == c.transparency) << c.level << " " << type;
        for (int type = CVideoMonitorMenuMgr::ShortestDelay; type <= CVideoMonitorMenuMgr::Fluency; ++type)
            EXPECT_EQ(action(Type(type))->isChecked(), type == c.delay) << c.level << " " << type;
    }
}

TEST_F(MonitorMenu, TransparencyLevelsFollowItsSwitch)
{
    menu->ShowActions({CVideoMonitorMenuMgr::Transparency});
    menu->SetActionChecked(CVideoMonitorMenuMgr::EnableTransparency, false);
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::TransparencyHigh)->isEnabled());
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::TransparencyLow)->isEnabled());
    menu->SetActionChecked(CVideoMonitorMenuMgr::EnableTransparency, true);
    EXPECT_TRUE(action(CVideoMonitorMenuMgr::TransparencyMiddle)->isEnabled());

    menu->SetActionChecked(CVideoMonitorMenuMgr::StartDecode, true);
    EXPECT_FALSE(action(CVideoMonitorMenuMgr::StartDecode)->isChecked()) << "not checkable";
}

TEST_F(MonitorMenu, StateSettersSwitchTextAndIcon)
{
    const QString toolbar = ":/ZelvoKorr/Toolbar/Images/Public/Control/Toolbar/";
    ASSERT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartPictureView, toolbar + "PictureView.png"));

    menu->SetDecodeState(true);
    menu->SetLockState(true);
    menu->SetPlaybackState(true);
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartDecode)->text(), "Stop Decode");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartDecode, toolbar + "StopSmall.png"));
    EXPECT_EQ(action(CVideoMonitorMenuMgr::Lock)->text(), "Unlock");
    EXPECT_EQ(action(CVideoMonitorMenuMgr::GotoPlayback)->text(), "Goto Preview");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::GotoPlayback, toolbar + "SwitchCamera.png"));

    menu->SetPictureViewState(false);
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartPictureView)->text(), "Start Picture View");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartPictureView, toolbar + "PlaySmall.png"));

    // Offering an action again starts it in its first state.
    menu->ShowActions({CVideoMonitorMenuMgr::StartDecode});
    EXPECT_EQ(action(CVideoMonitorMenuMgr::StartDecode)->text(), "Start Decode");
    EXPECT_TRUE(sameIcon(CVideoMonitorMenuMgr::StartDecode, toolbar + "PlaySmall.png"));
}

}  // namespace

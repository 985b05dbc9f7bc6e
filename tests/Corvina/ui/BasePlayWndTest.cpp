#include "Corvina/ui/BasePlayWnd.h"

#include "Corvina/controller/Playback/AbstractPlaybackController.h"
#include "Corvina/ui/AbstractDrawDelegate.h"
#include "Corvina/ui/BasePlayDisplayWnd.h"
#include "Corvina/ui/PlaybackMenuManager.h"
#include "Vistrel/Action.h"
#include "Vistrel/PlayWndToolBar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

using namespace Corvina;
using namespace testing;

namespace {

class PlayWnd : public CBasePlayWnd {
public:
    using CBasePlayWnd::CBasePlayWnd;

    bool IsPlaying() const override { return false; }
};

class Player : public CAbstractPlaybackController {
public:
    int GetPort() const override { return 3; }
    void RegisterDrawFun(Medora::DrawFun draw, void* user) override { registered.push_back({draw, user}); }
    bool SetDisplayRegion(float left, float top, float right, float bottom) override
    {
        regions.push_back({left, top, right, bottom});
        return regions.size() > 1 || !bRefuseFirstRegion;
    }

    std::vector<std::pair<Medora::DrawFun, void*>> registered;
    std::vector<std::vector<float>> regions;
    bool bRefuseFirstRegion = false;
};

class ZoomDelegate : public CAbstractDrawDelegate {
public:
    int GetType() const override { return DigitalZoom; }
    bool StartDraw(CBasePlayDisplayWnd* displayWnd) override
    {
        drawingOn = displayWnd;
        return true;
    }
    void StopDraw() override { drawingOn = nullptr; }
    bool IsDrawing() const override { return drawingOn != nullptr; }
    void Show() override {}
    void Reset() override { ++resets; }
    void Draw(int port, QPainter* /*painter*/) override { drawnPorts.push_back(port); }

    CBasePlayDisplayWnd* drawingOn = nullptr;
    int resets = 0;
    std::vector<int> drawnPorts;
};

class PlayWindow : public Test {
protected:
    PlayWindow()
    {
        window.resize(402, 402);
        window.SetDisplayWnd(display);
    }

    PlayWnd window;
    CBasePlayDisplayWnd* display = new CBasePlayDisplayWnd;
};

TEST_F(PlayWindow, KeepsTheDisplayInItsAspectInsideTheMargins)
{
    EXPECT_EQ(display->geometry(), QRect(1, 1, 400, 400)) << "no aspect: the area inside the margins";
    EXPECT_EQ(display->parentWidget(), &window);

    QSignalSpy resized(display, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged);
    window.SetAspect(16, 9);
    EXPECT_EQ(display->geometry(), QRect(1, 1 + 87, 400, 225));
    EXPECT_EQ(display->GetDisplaySize(), QSize(400, 225));
    EXPECT_EQ(resized.count(), 1);

    window.SetMargins(10, 0, 10, 0);
    window.SetAspect(1, 2);
    EXPECT_EQ(display->geometry(), QRect(10 + 90, 0, 201, 402));

    const struct {
        QSize aspect;
        QSize area;
        QSize fitted;
    } cases[]{
        {{4, 3}, {400, 300}, {400, 300}}, {{4, 3}, {400, 400}, {400, 300}}, {{4, 3}, {100, 30}, {40, 30}},
        {{0, 3}, {100, 30}, {100, 30}},   {{4, -1}, {100, 30}, {100, 30}},
    };
    for (const auto& [aspect, area, fitted] : cases)
        EXPECT_EQ(CBasePlayWnd::FitAspect(aspect.width(), aspect.height(), area.width(), area.height()), fitted)
            << aspect.width() << ":" << aspect.height() << " in " << area.width() << "x" << area.height();
}

TEST_F(PlayWindow, ReportsClicksAndPaintsItsBorderAndBackground)
{
    QSignalSpy pressed(&window, &CBasePlayWnd::SignalMousePress);
    QSignalSpy doubleClicked(&window, &CBasePlayWnd::SignalMouseButtonDblClick);
    QTest::mousePress(&window, Qt::LeftButton, {}, {200, 200});
    QTest::mouseDClick(&window, Qt::LeftButton, {}, {200, 200});
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(doubleClicked.count(), 1);

    const auto colours = [&] {
        const QImage picture = window.grab().toImage();
        return std::vector<QColor>{picture.pixelColor(0, 0), picture.pixelColor(401, 401), picture.pixelColor(5, 5)};
    };
    EXPECT_THAT(colours(), ElementsAre(QColor(35, 35, 35), QColor(35, 35, 35), QColor(49, 49, 49)));
    window.SetSelected(true);
    EXPECT_THAT(colours(), ElementsAre(QColor(213, 65, 65), QColor(213, 65, 65), QColor(49, 49, 49)));
    window.setStyleSheet("Corvina--CBasePlayWnd { qproperty-m_colorSelectedBorder: #0000ff; }");
    window.ensurePolished();
    EXPECT_THAT(colours(), ElementsAre(QColor(0, 0, 255), QColor(0, 0, 255), QColor(49, 49, 49)));
}

TEST_F(PlayWindow, RunsThePopupMenuOfItsCurrentDisplayOnly)
{
    emit window.customContextMenuRequested({5, 5});  // no menu: nothing runs

    CPlaybackMenuManager menu(&window);
    menu.AddActions({CPlaybackMenuManager::Stop});
    int shown = 0;
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        ++shown;
        QMetaObject::invokeMethod(&menu, &QMenu::close, Qt::QueuedConnection);
    });
    display->SetPopupMenu(&menu);
    emit window.customContextMenuRequested({5, 5});
    EXPECT_EQ(shown, 1);

    auto* other = new CBasePlayDisplayWnd;
    window.SetDisplayWnd(other);
    EXPECT_TRUE(display->isHidden());
    emit window.customContextMenuRequested({5, 5});
    EXPECT_EQ(shown, 1) << "the previous display no longer hears the window";
    other->SetPopupMenu(&menu);
    emit window.customContextMenuRequested({5, 5});
    EXPECT_EQ(shown, 2);
}

TEST_F(PlayWindow, ShowsItsBarsAtTheBottomWhileTheMouseIsOverIt)
{
    QSignalSpy entered(&window, &CBasePlayWnd::SignalEnterOrLeave);
    auto* toolBar = new Vistrel::CPlayWndToolBar;
    toolBar->resize(10, 25);
    auto* secondBar = new QWidget;
    secondBar->resize(10, 30);
    window.SetToolBar(toolBar);
    window.SetSecondBar(secondBar);
    window.show();
    EXPECT_EQ(toolBar->geometry(), QRect(1, 402 - 1 - 25, 400, 25));
    EXPECT_EQ(secondBar->geometry(), QRect(1, 402 - 1 - 25 - 30, 400, 30));

    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(toolBar->isHidden()) << "the tool bar is not open";
    window.OnOpenPlayToolBar(true);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(toolBar->isVisible() && secondBar->isVisible());

    // With the buttons in the extension the bars stay while the mouse is over it.
    QWidgetList buttons;
    for (int i = 0; i < 20; ++i)
        buttons.append(new QToolButton(toolBar));
    toolBar->AddWidgets(buttons, {});
    toolBar->LayoutAll();
    for (auto* button : toolBar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->toolTip() == "More")
            button->click();
    ASSERT_TRUE(toolBar->IsMouseEnterExtend());
    QApplication::sendEvent(&window, &leave);
    EXPECT_TRUE(toolBar->isVisible());
    toolBar->HideExtendWidget();

    QApplication::sendEvent(&window, &leave);
    EXPECT_TRUE(toolBar->isHidden() && secondBar->isHidden());
    EXPECT_EQ(entered.count(), 4);
    EXPECT_EQ(entered.last().at(0).toBool(), false);

    window.SetToolBar(nullptr);
    window.SetToolBar(toolBar);
    QApplication::sendEvent(&window, &enter);
    window.OnOpenPlayToolBar(false);
    EXPECT_TRUE(toolBar->isHidden());

    toolBar->resize(10, 40);  // a bar that grows is laid out again
    EXPECT_TRUE(QTest::qWaitFor([&] { return toolBar->geometry() == QRect(1, 402 - 1 - 40, 400, 40); }));
}

TEST_F(PlayWindow, DrawsThroughItsDelegatesAndZoomsWithThePlayer)
{
    Player player;
    ZoomDelegate zoom;
    CPlaybackMenuManager menu(&window);
    menu.AddActions({CPlaybackMenuManager::DigitalZoom});
    display->SetPopupMenu(&menu);

    EXPECT_TRUE(display->AddDrawDelegate(&zoom));
    EXPECT_TRUE(display->AddDrawDelegate(&zoom)) << "already held";
    EXPECT_FALSE(display->StartDrawDelegate(CAbstractDrawDelegate::DigitalZoom)) << "no player";
    display->SetPlaybackController(&player);
    EXPECT_TRUE(display->StartDrawDelegate(CAbstractDrawDelegate::DigitalZoom));
    EXPECT_EQ(zoom.drawingOn, display);
    ASSERT_THAT(player.registered, SizeIs(2)) << "all drawing is closed first";
    EXPECT_EQ(player.registered[0].first, nullptr);
    player.registered[1].first(player.GetPort(), nullptr, player.registered[1].second);
    CAbstractDrawDelegate::DrawCallback(7, nullptr, nullptr);
    EXPECT_THAT(zoom.drawnPorts, ElementsAre(3));

    emit zoom.SignalDigitalZoomChanged(true);
    EXPECT_EQ(menu.GetAction(CPlaybackMenuManager::DigitalZoom)->text(), "Close Digital Zoom");

    player.bRefuseFirstRegion = true;
    emit zoom.SignalDigitalZoomRegion(0.25F, 0.25F, 0.5F, 0.5F);
    EXPECT_THAT(player.regions, ElementsAre(ElementsAre(0.25F, 0.25F, 0.5F, 0.5F), ElementsAre(-1, -1, -1, -1)));
    EXPECT_EQ(zoom.resets, 1) << "a refused region resets the zoom";
    emit zoom.SignalDigitalZoomRegion(0.1F, 0.1F, 0.2F, 0.2F);
    EXPECT_EQ(zoom.resets, 1);

    display->OnCloseAllDraw();
    EXPECT_FALSE(display->IsDrawDelegateActive(CAbstractDrawDelegate::DigitalZoom));
    EXPECT_EQ(player.registered.back().first, nullptr);
}

}  // namespace

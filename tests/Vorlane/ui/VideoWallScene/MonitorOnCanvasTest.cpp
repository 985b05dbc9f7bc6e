/*
 * Checks how a monitor on the canvas shows its binding, its hover controls and its decoding mark,
 * using the real page over simulated devices. Each test drops a decoder output on a cell and waits
 * until the cell has taken it up, because that reaches the page later. The tests then switch
 * between configure and operate mode, which decides what a monitor offers and shows.
 */
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorToolBar.h"
#include "tests/support/WallFixture.h"

#include <QPushButton>
#include <QToolButton>

using namespace Vorlane;

namespace {

class MonitorOnCanvas : public WallTest {
protected:
    /// Binds the cell to the device's first output, as the operator does by dropping it there.
    CVideoMonitorBase* bindFirstOutput(int row, int column, const std::string& device)
    {
        const DevCategoryAndID key = keyOf(device);
        const auto outputs = CDisplayDevDataMgr::Instance()->GetDecodeOutputList(key.id);
        EXPECT_FALSE(outputs.empty());
        // Needed before front(), which must not be called on an empty list. Callers get null and
        // assert on it.
        if (outputs.empty())
            return nullptr;
        drop(cell(row, column), "DecoderOutput", outputsPayload(key, {outputs.front().guid}));
        return cell(row, column);
    }

    // Delivers the enter event directly and at once, so the tests do not depend on where the mouse
    // pointer really is.
    static void hover(QWidget* widget)
    {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
    }
};

TEST_F(MonitorOnCanvas, DroppedOutputIsShownByItsCellAndSurvivesARestart)
{
    CVideoMonitorBase* monitor = bindFirstOutput(1, 2, "Plain");
    ASSERT_TRUE(monitor);
    ASSERT_TRUE(waitUntil([&] { return monitor->GetAreaDevType() == VMAreaDevType::DecoderOutput; }));
    // Kept as a value, since it is compared with the new monitor after the restart.
    const QString name = monitor->GetSubArea(0)->GetText();
    EXPECT_TRUE(name.startsWith("Plain")) << name.toStdString();
    EXPECT_TRUE(monitor->GetSubArea(0)->GetState().hasDevice);

    restart();
    showPage();
    // The cell is fetched again, as pointers from before the restart must not be used.
    CVideoMonitorBase* again = cell(1, 2);
    ASSERT_TRUE(again);
    ASSERT_TRUE(waitUntil([&] { return again->GetAreaDevType() == VMAreaDevType::DecoderOutput; }));
    EXPECT_EQ(again->GetSubArea(0)->GetText(), name);
}

TEST_F(MonitorOnCanvas, HoverOffersCloseButtonToConfigureAndToolBarToOperate)
{
    CVideoMonitorBase* monitor = bindFirstOutput(0, 0, "Plain");
    ASSERT_TRUE(monitor);
    ASSERT_TRUE(waitUntil([&] { return monitor->GetAreaDevType() == VMAreaDevType::DecoderOutput; }));
    canvas().SetOperateMode(false);
    hover(monitor);
    auto* close = monitor->findChild<QPushButton*>("m_pBtnClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    // A square of 16 pixels, 2 from the top and right edges. With a width of 200 it starts at 182
    // and ends 2 short of the edge.
    EXPECT_EQ(close->geometry(), QRect(monitor->width() - 18, 2, 16, 16));

    canvas().SetOperateMode(true);
    hover(monitor->GetSubArea(0));
    EXPECT_FALSE(close->isVisible());
    ASSERT_TRUE(monitor->GetToolBar());
    EXPECT_TRUE(monitor->GetToolBar()->isVisible());
    EXPECT_EQ(cell(0, 1)->findChild<CVideoMonitorToolBar*>(), nullptr) << "an empty cell has none";

    // A button of a monitor that is not selected acts on that monitor.
    CVideoMonitorMgr::Instance()->SetSelection({cell(1, 1)->GetVideoMonitorID()}, 0);
    // The selection was just moved to another cell, so the last check passes only if pressing the
    // button makes its own monitor the current one.
    auto* refresh = monitor->GetToolBar()->findChild<QToolButton*>("m_pBtnRefresh");
    ASSERT_TRUE(refresh && refresh->isVisibleTo(monitor));
    press(refresh, refresh->rect().center());
    release(refresh, refresh->rect().center());
    EXPECT_EQ(CVideoMonitorMgr::Instance()->GetCurrent().monitor.get(), monitor);
}

TEST_F(MonitorOnCanvas, WindowThatDecodesShowsItsMark)
{
    CVideoMonitorBase* monitor = bindFirstOutput(0, 0, "Plain");
    ASSERT_TRUE(monitor);
    ASSERT_TRUE(waitUntil([&] { return monitor->GetAreaDevType() == VMAreaDevType::DecoderOutput; }));
    canvas().SetOperateMode(true);
    EXPECT_FALSE(monitor->GetSubArea(0)->GetState().decoding);

    drop(monitor, "GroupStream", camerasPayload({static_cast<int>(client().camera("Gate").id)}));
    EXPECT_TRUE(waitUntil([&] { return monitor->GetSubArea(0)->GetState().decoding; }));

    canvas().SetOperateMode(false);
    // Only the mark goes in configure mode; nothing here stops the decoding, and the mark is back
    // as soon as operate mode returns.
    EXPECT_FALSE(monitor->GetSubArea(0)->GetState().decoding) << "marks are for operating";
    canvas().SetOperateMode(true);
    EXPECT_TRUE(monitor->GetSubArea(0)->GetState().decoding) << "read back from the device";
}

}  // namespace

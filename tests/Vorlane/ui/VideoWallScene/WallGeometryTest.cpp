#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/FloatingMonitor.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "simulator/SiteDescription.h"
#include "tests/support/Agreement.h"
#include "tests/support/WallFixture.h"

#include <QPointer>
#include <QToolButton>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace Vorlane;
using Ortelink::tagNET_DVR_RECTCFG_EX;

namespace {

struct GeometryCase {
    const char* name;
    const char* device;
    QSize monitor;  ///< in the device's units
    int rows;
    int columns;
};

void PrintTo(const GeometryCase& c, std::ostream* out)
{
    *out << c.name;
}

/// A corner of the wall: the cell there, and the way out of the wall from it.
struct Corner {
    const char* name;
    bool bRight;
    bool bBottom;
};

constexpr Corner Corners[] = {
    {"top left", false, false}, {"top right", true, false}, {"bottom left", false, true}, {"bottom right", true, true}};

/// Cells to be joined into one screen: the first, and how many rows and columns.
struct Block {
    std::string name;
    int row;
    int column;
    int rows;
    int columns;
};

/// The decoder that joins its outputs, and how many it joins at most.
constexpr auto Joiner = "Joiner";
constexpr int JoinedSide = 2;

/// Roam windows drawn, moved, resized, filled, restored and split at the corners of walls of every size, on devices
/// whose monitors differ: each window lies on its wall, on the device and on the page, and the page shows it where and
/// as large as the device holds it. On the same walls, screens joined at the corners and edges and taken apart again.
class WallGeometry : public WallTest, public testing::WithParamInterface<GeometryCase> {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = VorlaneTest::describeSite();
        auto device = std::ranges::find(description.devices, GetParam().device, &Simulator::DeviceDescription::name);
        device->monitorSize = {static_cast<std::uint32_t>(GetParam().monitor.width()),
                               static_cast<std::uint32_t>(GetParam().monitor.height())};
        return description;
    }

    void SetUp() override
    {
        WallTest::SetUp();
        const auto wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(wallID()));
        ASSERT_TRUE(wall);
        ASSERT_TRUE(wall->ModifyWall("Default Wall", GetParam().rows, GetParam().columns, AspectMode::FourToThree));
        restart();
        showPage();
        admit(GetParam().device);
        int output = 1;
        for (const Corner& corner : Corners) {
            const auto [row, column] = cellAt(corner);
            if (stateOf(cell(row, column))->areaType == VMAreaDevType::None)
                bindCell(row, column, GetParam().device, output++);
        }
        canvas().SetOperateMode(true);
        settle();
        CVideoWallState::Instance()->SetSelGroupCamera({.cameraID = client().camera("Gate").id});
    }

    std::pair<int, int> cellAt(const Corner& corner) const
    {
        return {corner.bBottom ? GetParam().rows - 1 : 0, corner.bRight ? GetParam().columns - 1 : 0};
    }
    CVideoMonitorBase* cornerCell(const Corner& corner)
    {
        const auto [row, column] = cellAt(corner);
        return cell(row, column);
    }
    /// The wall's corner point on the canvas, inside the wall.
    QPoint cornerPoint(const Corner& corner)
    {
        const QRect cellRect = cornerCell(corner)->geometry();
        return {corner.bRight ? cellRect.right() : cellRect.left(),
                corner.bBottom ? cellRect.bottom() : cellRect.top()};
    }
    /// From the corner out of the wall, by a length.
    static QPoint outward(const Corner& corner, int length)
    {
        return {corner.bRight ? length : -length, corner.bBottom ? length : -length};
    }

    static QPoint vertically(const Corner& corner, int length) { return {0, outward(corner, length).y()}; }
    static QPoint horizontally(const Corner& corner, int length) { return {outward(corner, length).x(), 0}; }

    // Points a few pixels inside a window's edges, away from its corners and its close button.
    static constexpr int EdgeInset = 3;
    static QPoint innerEdge(const Corner& corner, const QWidget& w) { return edgePoint(w, !corner.bBottom); }
    static QPoint outerEdge(const Corner& corner, const QWidget& w) { return edgePoint(w, corner.bBottom); }
    static QPoint innerSide(const Corner& corner, const QWidget& w) { return sidePoint(w, !corner.bRight); }
    static QPoint outerSide(const Corner& corner, const QWidget& w) { return sidePoint(w, corner.bRight); }
    static QPoint edgePoint(const QWidget& w, bool bBottom)
    {
        return {w.width() / 2, bBottom ? w.height() - 1 - EdgeInset : EdgeInset};
    }
    static QPoint sidePoint(const QWidget& w, bool bRight)
    {
        return {bRight ? w.width() - 1 - EdgeInset : EdgeInset, w.height() / 2};
    }

    CWallCoordConverter converter()
    {
        return CVideoWallCenter::SetupWallConverter(keyOf(GetParam().device), static_cast<int>(wallID())).value();
    }

    std::optional<tagNET_DVR_RECTCFG_EX> heldRect(const CVideoMonitorBase* window)
    {
        const auto windows = site().state(GetParam().device).windows;
        const auto found = windows.find(stateOf(window)->roam.windowNo & 0xFFFF);
        return found == windows.end() ? std::nullopt : std::optional(found->second.rect);
    }

    /// Every roam window lies on the wall on the page and on the device, and the page shows what the device holds.
    testing::AssertionResult windowsAgree()
    {
        const auto wall = CTVWallMgr::Instance()->GetWall(static_cast<int>(wallID()));
        const QRect onCanvas(0, 0, wall->GetWallWidth(), wall->GetWallHeight());
        const CWallCoordConverter units = converter();
        const auto first = units.GetCellDevRect(0, 0);
        const auto last = units.GetCellDevRect(GetParam().rows - 1, GetParam().columns - 1);
        const QRect onDevice(QPoint(int(first.x), int(first.y)),
                             QPoint(int(last.x + last.width) - 1, int(last.y + last.height) - 1));
        std::ostringstream failures;
        for (CVideoMonitorBase* window : monitors(VideoMonitorType::Roam)) {
            const QRect page = window->geometry();
            const auto held = heldRect(window);
            if (!held) {
                failures << "no window on the device for one of the page; ";
                continue;
            }
            const QRect device(int(held->x), int(held->y), int(held->width), int(held->height));
            const QRect shown = units.DevRectToWidgetRect(*held);
            if (!onCanvas.contains(page))
                failures << "the page's window " << describe(page) << " is off the canvas " << describe(onCanvas)
                         << "; ";
            if (!onDevice.contains(device))
                failures << "the device's window " << describe(device) << " is off its wall " << describe(onDevice)
                         << "; ";
            const int edges[] = {shown.left() - page.left(), shown.top() - page.top(), shown.right() - page.right(),
                                 shown.bottom() - page.bottom()};
            if (std::ranges::any_of(edges, [](int edge) { return std::abs(edge) > 1; }))
                failures << "the page shows " << describe(page) << " where the device holds " << describe(shown)
                         << "; ";
        }
        const std::string text = failures.str();
        return text.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << text;
    }

    static std::string describe(const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }

    CVideoMonitorBase* onlyRoamWindow()
    {
        const auto windows = monitors(VideoMonitorType::Roam);
        EXPECT_EQ(windows.size(), 1u) << lastMessage().toStdString();
        return windows.size() == 1 ? windows.front() : nullptr;
    }

    /// Blocks of cells at the corners of the wall and in the middle of its edges, each as large as the wall allows.
    std::vector<Block> joinBlocks() const
    {
        const int rows = std::min(JoinedSide, GetParam().rows);
        const int columns = std::min(JoinedSide, GetParam().columns);
        const int lastRow = GetParam().rows - rows;
        const int lastColumn = GetParam().columns - columns;
        const Block places[] = {{"top left", 0, 0, rows, columns},
                                {"top right", 0, lastColumn, rows, columns},
                                {"bottom left", lastRow, 0, rows, columns},
                                {"bottom right", lastRow, lastColumn, rows, columns},
                                {"top edge", 0, lastColumn / 2, rows, columns},
                                {"bottom edge", lastRow, lastColumn / 2, rows, columns},
                                {"left edge", lastRow / 2, 0, rows, columns},
                                {"right edge", lastRow / 2, lastColumn, rows, columns}};
        std::vector<Block> blocks;
        for (const Block& place : places) {
            const bool bSeen = std::ranges::any_of(
                blocks, [&](const Block& block) { return block.row == place.row && block.column == place.column; });
            if (!bSeen)
                blocks.push_back(place);
        }
        return blocks;
    }

    /// The cells of a block, row by row.
    std::vector<CVideoMonitorBase*> cellsOf(const Block& block)
    {
        std::vector<CVideoMonitorBase*> cells;
        for (int row = block.row; row < block.row + block.rows; ++row) {
            for (int column = block.column; column < block.column + block.columns; ++column)
                cells.push_back(cell(row, column));
        }
        return cells;
    }

    /// Empties the cells, as the operator closes each.
    void unbind(const std::vector<CVideoMonitorBase*>& cells)
    {
        for (CVideoMonitorBase* each : cells) {
            if (each->GetAreaDevType() != VMAreaDevType::None)
                canvas().OnSignalMonitorCloseBtnClick(each->GetVideoMonitorID());
        }
        settle();
    }

    std::uint32_t outputNoOf(const CVideoMonitorBase* bound)
    {
        const auto output =
            CDisplayDevDataMgr::Instance()->GetChannelByGUID(keyOf(Joiner).category, stateOf(bound)->normal.outputGUID);
        return output ? static_cast<std::uint32_t>(output->GetOutputNo()) : 0;
    }

    /// The joined screen covers its cells on the canvas, and the decoder joins their outputs in the cells' order.
    testing::AssertionResult joinedAsTheCells(const Block& block, const CVideoMonitorBase& joined)
    {
        const std::vector<CVideoMonitorBase*> cells = cellsOf(block);
        QRect covered;
        for (const CVideoMonitorBase* each : cells)
            covered = covered.united(each->geometry());
        std::ostringstream failures;
        const QRect drawn = joined.geometry();
        const int edges[] = {drawn.left() - covered.left(), drawn.top() - covered.top(),
                             drawn.right() - covered.right(), drawn.bottom() - covered.bottom()};
        if (std::ranges::any_of(edges, [](int edge) { return std::abs(edge) > 1; }))
            failures << "the page draws it at " << describe(drawn) << " over its cells at " << describe(covered)
                     << "; ";
        if (!canvas().rect().contains(drawn))
            failures << "it is drawn off the canvas " << describe(canvas().rect()) << "; ";
        const auto screens = site().state(Joiner).joinedScreens;
        const auto held = screens.find(stateOf(&joined)->connect.bigScreenNo);
        if (held == screens.end())
            return testing::AssertionFailure() << failures.str() << "the decoder has no such screen";
        const Ortelink::BigScreenCfg& cfg = held->second;
        if (cfg.rows != block.rows || cfg.columns != block.columns)
            failures << "the decoder joins " << int(cfg.rows) << "x" << int(cfg.columns) << "; ";
        for (std::size_t index = 0; index < cells.size(); ++index) {
            if (cfg.screens[index].outputNo != outputNoOf(cells[index]))
                failures << "the decoder shows output " << int(cfg.screens[index].outputNo) << " where cell " << index
                         << " shows " << outputNoOf(cells[index]) << "; ";
        }
        const std::string text = failures.str();
        return text.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << text;
    }

    QToolButton* joinButton() { return canvas().findChild<QToolButton*>("toolButton"); }

    void closeRoamWindows()
    {
        for (const VideoMonitorID& id : monitorIDs(VideoMonitorType::Roam))
            canvas().OnSignalMonitorCloseBtnClick(id);
        settle();
    }
};

/// A window narrower or lower than this is all border and close button to the mouse.
constexpr int GripSide = 40;

TEST_P(WallGeometry, WindowsAtTheWallsCornersStayOnItAndThePageShowsThemAsTheDeviceHoldsThem)
{
    for (const Corner& corner : Corners) {
        SCOPED_TRACE(corner.name);
        const QPoint at = cornerPoint(corner);
        const int big = 4 * cornerCell(corner)->width();

        // A small band drawn into the corner, from outside in; then one that the mouse can take hold of.
        bandOver(at - outward(corner, 13), at);
        CVideoMonitorBase* small = onlyRoamWindow();
        ASSERT_TRUE(small);
        EXPECT_TRUE(windowsAgree()) << "drawn small";
        // Where it is large enough to be taken by the mouse, its inner edge is dragged a little inward: it stays
        // lower than a decoder of the newer commands takes a window.
        if (std::min(small->width(), small->height()) > GripSide) {
            dragBy(small, innerEdge(corner, *small), -vertically(corner, small->height() / 4));
            EXPECT_TRUE(windowsAgree()) << "resized small";
        }
        closeRoamWindows();
        const QSize cellSize = cornerCell(corner)->size();
        bandOver(at - outward(corner, std::min(cellSize.width(), cellSize.height()) * 3 / 4), at);
        CVideoMonitorBase* window = onlyRoamWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(windowsAgree()) << "drawn";

        // Moved far out of the wall over the corner.
        const QSize drawn = window->size();
        dragBy(window, window->rect().center(), outward(corner, big));
        EXPECT_EQ(window->size(), drawn) << "a move keeps the size";
        EXPECT_TRUE(windowsAgree()) << "moved";

        // Its inner edges dragged a cell inward, its outer edges far out of the wall.
        dragBy(window, innerEdge(corner, *window), -vertically(corner, cellSize.height()));
        dragBy(window, innerSide(corner, *window), -horizontally(corner, cellSize.width()));
        EXPECT_TRUE(windowsAgree()) << "resized inward";
        dragBy(window, outerEdge(corner, *window), vertically(corner, big));
        dragBy(window, outerSide(corner, *window), horizontally(corner, big));
        EXPECT_TRUE(windowsAgree()) << "resized outward";

        // Filled to its cells, and back.
        const QPointer<CVideoMonitorBase> kept(window);
        doubleClick(window, window->rect().center());
        ASSERT_TRUE(kept) << messages().join("|").toStdString();
        EXPECT_TRUE(windowsAgree()) << "filled";
        doubleClick(window, window->rect().center());
        ASSERT_TRUE(kept) << messages().join("|").toStdString();
        EXPECT_TRUE(windowsAgree()) << "restored";
        closeRoamWindows();

        // A window over the corner cell, split into four.
        const auto [row, column] = cellAt(corner);
        window = openRoamWindow(row, column);
        ASSERT_TRUE(window);
        CVideoMonitorMgr::Instance()->SetSelection({window->GetVideoMonitorID()}, 0);
        mainFrame().GetToolBar().OnCutWnd(DivideModeType::Four);
        settle();
        EXPECT_TRUE(windowsAgree()) << "split";
        closeRoamWindows();
    }
}

/// The walls of more than one monitor, on which screens can be joined.
class JoinedScreenGeometry : public WallGeometry {};

TEST_P(JoinedScreenGeometry, ScreensJoinedAtTheWallsCornersAndEdgesLieOverTheirCellsAndComeApartIntoThemAgain)
{
    canvas().SetOperateMode(false);
    for (const Corner& corner : Corners)
        unbind({cornerCell(corner)});
    admit(Joiner);
    for (const Block& block : joinBlocks()) {
        SCOPED_TRACE(block.name);
        const std::vector<CVideoMonitorBase*> cells = cellsOf(block);
        int output = 1;
        for (int row = block.row; row < block.row + block.rows; ++row) {
            for (int column = block.column; column < block.column + block.columns; ++column)
                bindCell(row, column, Joiner, output++);
        }
        std::vector<std::string> bound;
        for (const CVideoMonitorBase* each : cells)
            bound.push_back(stateOf(each)->normal.outputGUID);

        CVideoMonitorMgr::Instance()->ClearSelection();
        bandOverCells({block.row, block.column}, {block.row + block.rows - 1, block.column + block.columns - 1});
        ASSERT_TRUE(joinButton()->isVisible());
        click(joinButton(), {5, 5});
        const auto joined = monitors(VideoMonitorType::Connect);
        ASSERT_EQ(joined.size(), 1u) << lastMessage().toStdString();
        EXPECT_TRUE(joinedAsTheCells(block, *joined.front()));
        EXPECT_TRUE(agree(client(), mainFrame(), {Joiner})) << "joined";

        // Undone, the cells show their outputs again.
        canvas().OnSignalMonitorCloseBtnClick(joined.front()->GetVideoMonitorID());
        settle();
        EXPECT_THAT(monitors(VideoMonitorType::Connect), testing::IsEmpty()) << lastMessage().toStdString();
        for (std::size_t index = 0; index < cells.size(); ++index) {
            EXPECT_EQ(stateOf(cells[index])->normal.outputGUID, bound[index]) << "cell " << index;
            EXPECT_TRUE(cells[index]->isVisible()) << "cell " << index;
        }
        EXPECT_TRUE(agree(client(), mainFrame(), {Joiner})) << "undone";
        unbind(cells);
    }
}

constexpr QSize FullHD{1920, 1080};
constexpr QSize UltraHD{3840, 2160};
constexpr QSize SXGA{1280, 1024};

constexpr GeometryCase GeometryCases[] = {
    GeometryCase{"Older1x1FullHD", "OldWall", FullHD, 1, 1},
    GeometryCase{"Older10x10FullHD", "OldWall", FullHD, 10, 10},
    GeometryCase{"Older1x1UltraHD", "OldWall", UltraHD, 1, 1},
    GeometryCase{"Older3x5SXGA", "OldWall", SXGA, 3, 5},
    GeometryCase{"Newer1x1FullHD", "WallEncoder", FullHD, 1, 1},
    GeometryCase{"Newer10x10FullHD", "WallEncoder", FullHD, 10, 10},
    GeometryCase{"Newer10x10UltraHD", "WallEncoder", UltraHD, 10, 10},
    GeometryCase{"Newer1x1SXGA", "WallEncoder", SXGA, 1, 1},
    GeometryCase{"Newer4x3SXGA", "WallEncoder", SXGA, 4, 3},
};

std::vector<GeometryCase> wallsOfSeveralMonitors()
{
    std::vector<GeometryCase> walls;
    std::ranges::copy_if(GeometryCases, std::back_inserter(walls),
                         [](const GeometryCase& c) { return c.rows * c.columns > 1; });
    return walls;
}

std::string nameOf(const testing::TestParamInfo<GeometryCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Walls, WallGeometry, testing::ValuesIn(GeometryCases), nameOf);
INSTANTIATE_TEST_SUITE_P(Walls, JoinedScreenGeometry, testing::ValuesIn(wallsOfSeveralMonitors()), nameOf);

}  // namespace

/*
 * Drives a camera group tree with simulated mouse input and checks the drags, selection, signals
 * and icons that result. The fixture puts the view on a model built from the plugin context's
 * group manager, and the tests reach rows by group and camera name through the view's own model.
 * Drag payloads are compared as text, and one is also dropped on a wall target to see which camera
 * gets decoded. Rows are looked up afresh at each use, because some tests remove cameras and so
 * shift or invalidate indexes.
 */
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"
#include "Vorlane/ui/OperationPanel/VideoWallGroupTreeView.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItem>
#include <gmock/gmock.h>

using namespace Vorlane;
using testing::ElementsAre;

namespace {

class GroupTree : public PanelTreeTest {
protected:
    void SetUp() override
    {
        PanelTreeTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here. The optionals then stay empty, and resetting them in TearDown does nothing.
        if (HasFatalFailure())
            return;
        m_model.emplace(CPluginContext::Instance()->GetGroupManager());
        m_tree.emplace();
        m_tree->setModel(&*m_model);
        showTree(*m_tree);
    }

    void TearDown() override
    {
        // The view goes before the model it displays, and both go before the base fixture is torn
        // down.
        m_tree.reset();
        m_model.reset();
        PanelTreeTest::TearDown();
    }

    /// The row of the view, by group name and camera name.
    QModelIndex row(const std::string& group, const std::string& camera = {})
    {
        const QAbstractItemModel* rows = m_tree->model();
        for (int g = 0; g < rows->rowCount(); ++g) {
            const QModelIndex groupRow = rows->index(g, 0);
            if (groupRow.data().toString().toStdString() != group)
                continue;
            if (camera.empty())
                return groupRow;
            for (int c = 0; c < rows->rowCount(groupRow); ++c)
                if (rows->index(c, 0, groupRow).data().toString().toStdString() == camera)
                    return rows->index(c, 0, groupRow);
        }
        return {};
    }

    // Builds the expected payload text for one camera, group id first: group 7 with camera 12
    // gives "7,12".
    QString record(const std::string& group, const std::string& cameraName)
    {
        return QString("%1,%2").arg(static_cast<std::uint32_t>(groupID(group))).arg(camera(cameraName));
    }

    std::optional<CTVWallGroupModel> m_model;
    std::optional<CVideoWallGroupTreeView> m_tree;
};

TEST_F(GroupTree, DraggedGroupsAndCamerasDecodeOnTheWall)
{
    auto* target = bind(0, 0, "Plain", 1);
    ready();

    // A dragged group carries 4294967295, the largest 32-bit unsigned value, where a camera record
    // has its camera id.
    EXPECT_EQ(dragFrom(*m_tree, row("Entrances"), "GroupStream"), QString("%1,4294967295").arg(groupID("Entrances")));
    forgetDrags();
    // Clears what the group drag left selected, so that the payload below can hold only the three
    // cameras pressed next.
    m_tree->selectionModel()->clearSelection();
    pressRow(*m_tree, row("Entrances", "Yard"));
    pressRow(*m_tree, row("Entrances", "Gate"), Qt::ControlModifier);
    pressRow(*m_tree, row("Entrances", "Dock"), Qt::ControlModifier);
    const auto cameras = dragFrom(*m_tree, row("Entrances", "Dock"), "GroupStream");
    ASSERT_TRUE(cameras.has_value());
    // Records are joined by "###", and the comparison is ordered: Yard, Gate, Dock, as they were
    // pressed.
    EXPECT_EQ(cameras->split("###"),
              QStringList({record("Entrances", "Yard"), record("Entrances", "Gate"), record("Entrances", "Dock")}));

    forgetDrags();
    m_tree->selectionModel()->clearSelection();
    pressRow(*m_tree, row("Entrances", "Lobby"));
    const auto lobby = dragFrom(*m_tree, row("Entrances", "Lobby"), "GroupStream");
    ASSERT_TRUE(lobby.has_value());
    // The payload goes to the wall exactly as the tree produced it, so both ends must agree on the
    // format.
    drop(target, "GroupStream", *lobby);
    EXPECT_THAT(decodedCameraChannels("Plain"), ElementsAre(cameraChannel("Lobby")));
}

TEST_F(GroupTree, NoDragStartsWithAModifierOrBeforeTheDragDistanceOrWithoutASelection)
{
    EXPECT_EQ(dragFrom(*m_tree, row("Entrances", "Yard"), "GroupStream", Qt::ControlModifier), std::nullopt);
    EXPECT_EQ(dragFrom(*m_tree, row("Entrances", "Yard"), "GroupStream", Qt::ShiftModifier, 200), std::nullopt);
    // One pixel short of the threshold: with a start distance of 10 the pointer moves 9.
    EXPECT_EQ(dragFrom(*m_tree, row("Entrances", "Yard"), "GroupStream", Qt::NoModifier,
                       QApplication::startDragDistance() - 1),
              std::nullopt);

    // The gesture is spelled out here because the selection must be emptied between the press and
    // the move.
    const QPoint start = pointOf(*m_tree, row("Entrances", "Yard"));
    press(m_tree->viewport(), start);
    m_tree->selectionModel()->clearSelection();
    moveTo(m_tree->viewport(), start + QPoint(60, 0));
    EXPECT_EQ(payloadOf(*m_tree, "GroupStream"), std::nullopt);
    release(m_tree->viewport(), start + QPoint(60, 0));
}

TEST_F(GroupTree, ShiftAndCtrlExtendTheSelectionOnlyWithinOneLevel)
{
    const auto selected = [this] {
        QStringList names;
        for (const QModelIndex& index : m_tree->selectionModel()->selectedRows())
            names << index.data().toString();
        // Qt promises no order for selectedRows(), so the names are sorted before comparing.
        names.sort();
        return names;
    };

    // The presses in this test build on each other: each refused press must leave the selection as
    // it was for the next check.
    pressRow(*m_tree, row("Entrances", "Gate"));
    pressRow(*m_tree, row("Entrances", "Yard"), Qt::ShiftModifier);
    EXPECT_EQ(selected(), QStringList({"Gate", "Lobby", "Yard"}));
    // The current row stays at the first press, not at the row pressed with Shift.
    EXPECT_EQ(m_tree->currentIndex(), row("Entrances", "Gate"));

    pressRow(*m_tree, row("Special", "Zero"), Qt::ShiftModifier);
    EXPECT_EQ(selected(), QStringList({"Gate", "Lobby", "Yard"})) << "a camera of another group";

    pressRow(*m_tree, row("Special"), Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringList({"Gate", "Lobby", "Yard"})) << "a group after a camera";
    // Ctrl on a selected row takes it out again, leaving Gate and Yard.
    pressRow(*m_tree, row("Entrances", "Lobby"), Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringList({"Gate", "Yard"}));

    pressRow(*m_tree, row("Entrances"), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selected(), QStringList({"Gate", "Yard"})) << "a right press changes nothing";
}

TEST_F(GroupTree, CtrlFindsNoAnchorOnceTheRowsOfTheLastPressAreGone)
{
    pressRow(*m_tree, row("Entrances", "Dock"));
    client().removeCamera(camera("Dock"));
    ASSERT_TRUE(waitUntil([this] { return !row("Entrances", "Dock").isValid(); }));
    // Leaves a valid current row but nothing selected, so the presses below show that the current
    // row does not serve as an anchor. One is on a group and one on a camera, covering both
    // levels.
    m_tree->setCurrentIndex(row("Entrances", "Gate"));
    m_tree->selectionModel()->clearSelection();

    pressRow(*m_tree, row("Special"), Qt::ControlModifier);
    pressRow(*m_tree, row("Entrances", "Yard"), Qt::ControlModifier);
    EXPECT_TRUE(m_tree->selectionModel()->selectedRows().isEmpty());
}

TEST_F(GroupTree, FollowsTheHostAndAnnouncesEveryRemovedCamera)
{
    QSignalSpy removed(&*m_model, &CTVWallGroupModel::SignalCameraRemoved);
    client().removeCamera(camera("Gate"));
    ASSERT_TRUE(waitUntil([&] { return removed.count() == 1; }));
    EXPECT_FALSE(row("Entrances", "Gate").isValid());

    const QModelIndex special = m_model->GetAreaIndexByAreaID(groupID("Special"));
    m_model->removeRows(0, 3, special);
    // One removal through the client plus three rows removed in a single call make 4 signals.
    EXPECT_EQ(removed.count(), 4) << "each camera of a batch";

    auto* first = new QStandardItem("First");
    auto* second = new QStandardItem("Second");
    // The node type is set before the items are appended, so it is already there when the model
    // sees the insertion. Both go in with one call, which checks that every row of a batch gets
    // its pixmap, and the model then owns them.
    for (auto* group : {first, second})
        group->setData(Quintar::CLogicModel::GroupNode, Vistrel::NodeTypeRole);
    m_model->invisibleRootItem()->appendRows({first, second});
    for (auto* group : {first, second})
        EXPECT_TRUE(group->data(Vistrel::FirstPixmapRole).isValid()) << group->text().toStdString();
    EXPECT_EQ(m_model->GetAreaIndexByAreaID(groupID("Entrances")).data(Vistrel::FirstPixmapTipRole).toString(),
              "Click to start cycle view group in selected window.");
}

TEST_F(GroupTree, AClickSelectsForThePageAndTheCycleIconAsksForACycle)
{
    pressRow(*m_tree, row("Entrances", "Yard"));
    EXPECT_EQ(CVideoWallState::Instance()->GetSelGroupCamera(), (GroupCamera{groupID("Entrances"), camera("Yard")}));
    pressRow(*m_tree, row("Special"));
    // Selecting a group replaces the earlier camera with NoID instead of keeping Yard.
    EXPECT_EQ(CVideoWallState::Instance()->GetSelGroupCamera(), (GroupCamera{groupID("Special"), zelvokorr::NoID}));

    QSignalSpy cycle(&*m_tree, &CVideoWallGroupTreeView::SignalGroupItemCycleClick);
    auto* delegate = static_cast<Vistrel::CTreeViewWithRightPixmapDelegate*>(m_tree->itemDelegate());
    const QRect icon = delegate->PixmapRect(row("Special"), Vistrel::FirstPixmapRole);
    // A null rectangle has no useful centre, so the test stops here rather than click at an
    // arbitrary point.
    ASSERT_FALSE(icon.isNull());
    click(m_tree->viewport(), icon.center());
    ASSERT_EQ(cycle.count(), 1);
    EXPECT_EQ(cycle.front().front().toModelIndex(), row("Special"));
}

TEST_F(GroupTree, IconsShowTheCycledGroupAndTheDecodedCamerasOfTheSelectedWindow)
{
    // QIcon has no equality operator, so icons are compared as rendered 16-pixel images.
    const auto icon = [](const QModelIndex& index) {
        return index.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    const std::vector<QModelIndex> yard{m_model->GetCameraIndexByID(camera("Yard"))};

    m_tree->SetGroupIcons(yard, CVideoWallGroupTreeView::CyclingGroup, groupID("Special"));
    const auto groupIcon = icon(row("Entrances"));
    // Icons are only compared with those of other rows, so the test does not depend on particular
    // artwork.
    EXPECT_NE(icon(row("Special")), groupIcon);
    const auto playing = icon(row("Entrances", "Yard"));
    EXPECT_NE(playing, icon(row("Entrances", "Gate")));

    // The same camera and group are passed again, so only the changed state can bring the plain
    // icons back.
    m_tree->SetGroupIcons(yard, CVideoWallGroupTreeView::NotDecoding, groupID("Special"));
    EXPECT_EQ(icon(row("Special")), icon(row("Entrances")));
    EXPECT_EQ(icon(row("Entrances", "Yard")), icon(row("Entrances", "Gate")));
}

}  // namespace

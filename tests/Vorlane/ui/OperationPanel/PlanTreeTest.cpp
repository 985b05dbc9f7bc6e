#include "Vistrel/ItemDataRole.h"
#include "Vorlane/ui/OperationPanel/PlanTreeView.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <gmock/gmock.h>

using namespace Vorlane;

namespace {

/// Plan rows as the plan model gives them: "Add Plan", then plans with their pictures.
class PlanTree : public PanelTreeTest {
protected:
    void SetUp() override
    {
        PanelTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        auto* add = new QStandardItem("Add Plan");
        add->setData(0, Vistrel::RowKindRole);
        m_rows.appendRow(add);
        m_rows.appendRow(plan(1, {Vistrel::FirstPixmapRole, Vistrel::SecondPixmapRole, Vistrel::ThirdPixmapRole}));
        m_rows.appendRow(plan(2, {Vistrel::ThirdPixmapRole}));
        m_tree.emplace();
        m_tree->setModel(&m_rows);
        showTree(*m_tree);
        m_right = m_tree->visualRect(m_rows.index(1, 0)).right();
    }

    void TearDown() override
    {
        m_tree.reset();
        PanelTreeTest::TearDown();
    }

    static QStandardItem* plan(int number, std::initializer_list<Vistrel::CItemDataRole> pictures)
    {
        auto* row = new QStandardItem(QString("Plan %1").arg(number));
        row->setData(number, Vistrel::SceneOrPlanNoRole);
        for (const auto role : pictures) {
            QPixmap picture(16, 16);
            picture.fill(Qt::red);
            row->setData(picture, role);
        }
        return row;
    }

    /// A point of the row, by how far it lies left of the row's right end.
    QPoint at(int row, int left) { return {m_right - left, m_tree->visualRect(m_rows.index(row, 0)).center().y()}; }

    QStandardItemModel m_rows;
    int m_right = 0;  ///< Of the rows.
    std::optional<CPlanTreeView> m_tree;
};

TEST_F(PlanTree, ThePictureZonesCountFromTheRightEnd)
{
    QSignalSpy one(&*m_tree, &CPlanTreeView::SignalItemRightOneClicked);
    QSignalSpy two(&*m_tree, &CPlanTreeView::SignalItemRightTwoClicked);
    QSignalSpy three(&*m_tree, &CPlanTreeView::SignalItemRightThreeClicked);
    const auto counts = [&] { return std::vector<int>{one.count(), two.count(), three.count()}; };
    const struct {
        int row;
        int left;
        Qt::MouseButton button;
        std::vector<int> counts;
    } presses[] = {
        // With 16-pixel pictures the zones span 20 to 5, 40 to 25 and 60 to 45 pixels left of the right end.
        {1, 20, Qt::LeftButton, {1, 0, 0}},
        {1, 5, Qt::RightButton, {2, 0, 0}},
        {1, 22, Qt::LeftButton, {2, 0, 0}},
        {1, 40, Qt::LeftButton, {2, 1, 0}},
        {1, 45, Qt::LeftButton, {2, 1, 1}},
        // A row with only the delete picture has it at the right end, and a press there deletes.
        {2, 10, Qt::LeftButton, {3, 1, 1}},
    };
    for (const auto& p : presses) {
        press(m_tree->viewport(), at(p.row, p.left), Qt::NoModifier, p.button);
        release(m_tree->viewport(), at(p.row, p.left), Qt::NoModifier, p.button);
        EXPECT_EQ(counts(), p.counts) << "row " << p.row << ", " << p.left << " left of the end";
    }
    ASSERT_EQ(one.count(), 3);
    EXPECT_EQ(one.front().front().toModelIndex(), m_rows.index(1, 0));
}

TEST_F(PlanTree, TheAddRowAsksForAPlanAndEmptySpaceDoesNothing)
{
    QSignalSpy add(&*m_tree, &CPlanTreeView::SignalAddPlan);
    m_tree->setCurrentIndex(m_rows.index(2, 0));
    click(m_tree->viewport(), {20, m_tree->viewport()->height() - 5});
    EXPECT_EQ(m_tree->currentIndex(), m_rows.index(2, 0));
    EXPECT_EQ(add.count(), 0);

    click(m_tree->viewport(), at(0, 150));
    EXPECT_EQ(add.count(), 1);
    EXPECT_EQ(m_tree->currentIndex(), m_rows.index(0, 0));
}

}  // namespace

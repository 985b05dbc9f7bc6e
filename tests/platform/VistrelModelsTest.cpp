/*
 * Tests the item models and views with small trees of text. A model's visible shape is written as
 * one line by outline(), so whole trees can be compared after inserts, removals, sorting and
 * filtering. The first tests cover the combination of several models into one, then come the
 * filters, and the last two send mouse clicks and key strokes to the tree view and its search
 * field.
 */
#include "Vistrel/CombinationModel.h"
#include "Vistrel/LocationViewWidget.h"
#include "Vistrel/SortFilterModel.h"
#include "Vistrel/TreeView.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

using namespace Vistrel;

namespace {

/// The rows as "a(b c) d".
std::string outline(const QAbstractItemModel& model, const QModelIndex& parent = {})
{
    // Calls itself for each row that has children and reads column 0 only. An empty model gives an
    // empty text.
    std::string text;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        text += (row > 0 ? " " : "") + index.data().toString().toStdString();
        if (model.hasChildren(index))
            text += '(' + outline(model, index) + ')';
    }
    return text;
}

// The model is returned without a parent. Tests that use a filter or a view hand it over with
// setParent(), so that it goes with that object.
QStandardItemModel* modelOf(const QStringList& rows)
{
    auto* model = new QStandardItemModel;
    for (const QString& row : rows)
        model->appendRow(new QStandardItem(row));
    return model;
}

}  // namespace

TEST(VistrelModels, CombinationFollowsItsSubModels)
{
    CCombinationModel combination;
    // The tester follows the combination's signals and aborts the test on any that do not fit its
    // rows, even where the final outline would look right.
    const QAbstractItemModelTester tester(&combination, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* first = modelOf({});
    auto* second = modelOf({"x", "y", "z"});
    second->item(0)->appendRow(new QStandardItem("x1"));
    combination.AddModel(first);
    combination.AddModel(second);

    // The first model is still empty when it is added, so x stands at row 0 of the combination.
    // The two inserts have to push it to row 2, and the rows below x1 test changes at a deeper
    // level.
    first->appendRow(new QStandardItem("b"));
    first->insertRow(0, new QStandardItem("a"));
    second->item(0)->child(0)->appendRows({new QStandardItem("p"), new QStandardItem("q")});
    EXPECT_EQ(outline(combination), "a b x(x1(p q)) y z");

    second->removeRows(1, 2);
    first->sort(0, Qt::DescendingOrder);
    EXPECT_EQ(outline(combination), "b a x(x1(p q))");

    combination.DeleteModel(first);
    EXPECT_EQ(outline(combination), "x(x1(p q))");
    // Deleted without DeleteModel() first, so the combination has to notice by itself and drop the
    // rows.
    delete second;
    EXPECT_EQ(outline(combination), "");
}

TEST(VistrelModels, WritesReachTheSourceThroughNestedCombinations)
{
    auto* pictures = modelOf({"picture"});
    auto* device = new CCombinationModel;
    device->appendRow(new QStandardItem("device"));
    // Rows of models added later appear below this item and not beside it, which gives
    // "device(renamed)" in the end.
    device->SetRootIndex(device->index(0, 0));
    CCombinationModel all;
    all.AddModel(device);
    device->AddModel(pictures);
    // Mapped from the inside out: first from the pictures to the device's combination, then from
    // there to the outer one.
    const QModelIndex row = all.MapFromSource(device->MapFromSource(pictures->index(0, 0)));
    const QSignalSpy changed(&all, &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(all.setData(row, "renamed"));
    EXPECT_EQ(outline(*pictures), "renamed");
    EXPECT_EQ(outline(all), "device(renamed)");
    // The write passes through two combinations, yet a listener on the outer one must hear of it
    // once only.
    EXPECT_EQ(changed.size(), 1);

    all.setData(row, 0, FlagsRole);
    EXPECT_FALSE(row.flags() & Qt::ItemIsEnabled);
}

TEST(VistrelModels, FiltersMatchWholeValues)
{
    CSecondarySortFilterModel filter;
    auto* rows = modelOf({"6", "61", "63"});
    rows->setParent(&filter);
    rows->item(1)->setData(2, NumberRole);
    rows->item(1)->appendRow(new QStandardItem("63"));
    filter.setSourceModel(rows);

    filter.setFilterRegularExpression("61|63");
    EXPECT_EQ(outline(filter), "61(63) 63");
    filter.SetFilterMode(CSortFilterModel::FilterMode::DropMatches);
    // With partial matching "6" would be found in "61" and "63" as well, and dropping matches
    // would leave nothing. Matching whole values drops the row "6" alone.
    filter.setFilterRegularExpression("6");
    EXPECT_EQ(outline(filter), "61(63) 63");
    // Works in addition to the first filter. Only "61" carries the number 2, so the top-level "63"
    // goes, while the child "63" stays with its parent though it has no number.
    filter.SetSecondaryFilter(NumberRole, "2");
    EXPECT_EQ(outline(filter), "61(63)");
}

TEST(VistrelModels, ThirdPictureIsRightmostAndClicksNameThePicture)
{
    CTreeView view;
    auto* rows = modelOf({"scene"});
    rows->setParent(&view);
    for (const int role : {FirstPixmapRole, SecondPixmapRole, ThirdPixmapRole})
        rows->item(0)->setData(QPixmap(":/ZelvoKorr/Icon/Images/Public/Icon/ModifySmall.png"), role);
    view.setModel(rows);
    view.setItemDelegate(new CTreeViewWithRightPixmapDelegate(&view, {.edge = 20, .between = 10}));
    view.show();
    std::vector<int> roles;
    QObject::connect(&view, &CTreeView::SignalClicked, [&](const QModelIndex&, int role) { roles.push_back(role); });

    const QRect row = view.visualRect(rows->index(0, 0));
    // Five clicks, but only three name a picture. The one at 10 falls into the edge of 20. With
    // pictures 16 pixels wide the third spans 20 to 36, the second 46 to 62 and the first 72 to
    // 88, so 41 hits the gap of 10 between two of them.
    for (const int fromRight : {10, 28, 41, 54, 80})
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {row.right() - fromRight, row.center().y()});

    EXPECT_THAT(roles, testing::ElementsAre(ThirdPixmapRole, SecondPixmapRole, FirstPixmapRole));
}

TEST(VistrelModels, SearchFieldWalksTheMatches)
{
    CTreeView view;
    auto* rows = modelOf({"Yard", "Gate 2"});
    rows->setParent(&view);
    rows->item(0)->appendRow(new QStandardItem("Gate 1"));
    view.setModel(rows);
    CLocationViewWidget search;
    search.SetView(&view);

    // The search ignores case and goes down into children. "Gate 1" below "Yard" comes before the
    // top-level "Gate 2", and Return moves on to the next match in that order.
    QTest::keyClicks(&search, "gate");
    EXPECT_EQ(view.currentIndex().data().toString().toStdString(), "Gate 1");
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_EQ(view.currentIndex().data().toString().toStdString(), "Gate 2");
}

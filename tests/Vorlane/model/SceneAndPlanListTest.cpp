/*
 * Checks the scene and plan lists as item models, comparing the rows, icons and tips that a view
 * would show. The scene tests start from what SetUp adds, scene 5 in row 0 and scene 2 in row 1,
 * and count their rows from there. One of them puts the model behind a tree view and clicks at
 * computed places.
 */
#include "tests/support/Fixture.h"

#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/PlanModel.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/LayoutTreeView.h"

#include <QTest>

using namespace Vorlane;
using testing::ElementsAre;

namespace {

std::vector<std::string> rowsOf(const QAbstractItemModel& model)
{
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.push_back(model.index(row, 0).data().toString().toStdString());
    return rows;
}

class SceneList : public VorlaneTest {
protected:
    void SetUp() override
    {
        VorlaneTest::SetUp();
        scenes.AddLayout(new CLayout(5, "Day"));
        scenes.AddLayout(new CLayout(2, "Night"));
    }

    QImage iconOfRow(int row) const { return scenes.item(row)->icon().pixmap(16).toImage(); }

    CLayoutModel scenes;
};

using PlanList = VorlaneTest;

}  // namespace

TEST_F(SceneList, KeepsRowsAndScenesInStep)
{
    scenes.AddLayout(new CLayout(9, "Alarm"));
    // No scene has the number 7, and the list stays as it is.
    scenes.RemoveLayout(7);
    scenes.RemoveLayout(5);
    scenes.ModifyLayoutName(9, "Fire");

    EXPECT_THAT(rowsOf(scenes), ElementsAre("Night", "Fire"));
    EXPECT_EQ(scenes.GetLayoutByIndex(scenes.index(1, 0))->GetName(), "Fire");
    EXPECT_FALSE(scenes.GetLayoutByNo(5));
    // The number names the scene to leave out of the search: "Fire" belongs to scene 9, so it is
    // taken for scene 2 but free for scene 9.
    EXPECT_TRUE(scenes.IsLayoutNameExist(2, "Fire"));
    EXPECT_FALSE(scenes.IsLayoutNameExist(9, "Fire"));
}

TEST_F(SceneList, MarksOnlyTheCurrentScene)
{
    const QImage plain = iconOfRow(0);

    scenes.SetCurrentLayout(5);
    EXPECT_NE(iconOfRow(0), plain);

    // Scene 9 is made current before it exists; row 2 has the mark once the scene is added.
    scenes.SetCurrentLayout(9);
    scenes.AddLayout(new CLayout(9, "Alarm"));
    EXPECT_EQ(iconOfRow(0), plain);
    EXPECT_NE(iconOfRow(2), plain);
}

TEST_F(SceneList, OffersToDeleteOnlyAScreenControllersScenes)
{
    CVideoWallState::Instance()->SetScreenControllerID("controller");
    scenes.AddLayout(new CLayout(9, "Alarm"));

    EXPECT_EQ(scenes.item(0)->data(Vistrel::ThirdPixmapTipRole).toString(), "Initialize Scene");
    EXPECT_EQ(scenes.item(2)->data(Vistrel::ThirdPixmapTipRole).toString(), "Delete Layout");
}

TEST_F(SceneList, CountsPressedPicturesFromTheRight)
{
    CLayoutTreeView view;
    view.setModel(&scenes);
    view.show();
    std::vector<int> pressed;
    QObject::connect(&view, &CLayoutTreeView::SignalItemRightOneClicked, [&] { pressed.push_back(1); });
    QObject::connect(&view, &CLayoutTreeView::SignalItemRightTwoClicked, [&] { pressed.push_back(2); });
    QObject::connect(&view, &CLayoutTreeView::SignalItemRightThreeClicked, [&] { pressed.push_back(3); });
    const QModelIndex night = scenes.index(1, 0);
    const QRect row = view.visualRect(night);
    // The first picture begins 21 pixels from the right, and the others follow at steps of a width
    // plus 10. At a width of 16 the clicks land at 20, 21, 41, 47 and 73; the second, fourth and
    // fifth hit a picture.
    const int width = night.data(Vistrel::FirstPixmapRole).value<QPixmap>().width();

    // The edge, the first picture, a gap, and the other two pictures.
    for (const int fromRight : {20, 21, 25 + width, 31 + width, 41 + 2 * width})
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {row.right() - fromRight, row.center().y()});
    // This lies below the last row, presses no picture and leaves the selection alone.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.bottomLeft() + QPoint(30, 30));

    EXPECT_THAT(pressed, ElementsAre(1, 2, 3));
    EXPECT_THAT(view.selectionModel()->selectedRows(), ElementsAre(night));
}

TEST_F(PlanList, KeepsAddPlanLast)
{
    CPlanModel plans;
    plans.AddPlan(new CPlan(3, "Weekdays"));
    plans.AddPlan(new CPlan(0, "Sundays"));
    // Kept past Clear, where the plan must still answer with its new name.
    const auto sundays = plans.GetPlanByIndex(plans.index(1, 0));
    plans.ModifyPlanName(sundays, "Holidays");

    EXPECT_THAT(rowsOf(plans), ElementsAre("Weekdays", "Holidays", "Add Plan"));
    // The closing row stands for no plan, so callers must expect null here.
    EXPECT_FALSE(plans.GetPlanByIndex(plans.index(2, 0)));
    EXPECT_FALSE(plans.item(0)->data(Vistrel::RowKindRole).isValid());

    plans.Clear();
    EXPECT_THAT(rowsOf(plans), ElementsAre("Add Plan"));
    EXPECT_EQ(sundays->GetPlanName(), "Holidays");
}

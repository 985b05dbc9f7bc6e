/*
 * Works the operation panel as an operator and its page would, through clicks, dialogs and direct
 * calls, and reads the outcome from the form's widgets, emitted signals, the shared
 * CVideoWallState and the simulated site. The base fixture builds the panel on top of
 * PanelTreeTest; PlanSection adds an admitted screen controller with its plan section open. The
 * shared state outlives the panel, so fixtures and tests set the parts they depend on. Modal
 * dialogs hold up the call that opens them, so their handlers are registered before the action
 * that shows them.
 */
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Fundal/StringUtil.h"
#include "Ortelink/Plan.h"
#include "Ortelink/Scene.h"
#include "Vistrel/ItemDataRole.h"
#include "Vistrel/TreeView.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/Dialogs/AddEncodeDialog.h"
#include "Vorlane/ui/Dialogs/PlanAction.h"
#include "Vorlane/ui/Dialogs/PlanCfg.h"
#include "Vorlane/ui/LayoutTreeView.h"
#include "Vorlane/ui/OperationPanel/PlanTreeView.h"
#include "Vorlane/ui/OperationPanel/SignalInputModel.h"
#include "Vorlane/ui/OperationPanel/SignalInputTreeView.h"
#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"
#include "Vorlane/ui/OperationPanel/VideoWallGroupTreeView.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/RecordSearch/PlaybackCalendarWidget.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"
#include "tests/support/ModalDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gmock/gmock.h>

#include <functional>
#include <memory>

using namespace Vorlane;
using Ortelink::Command;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The operation panel in a window of its own, beside the page and its wall.
class OperationPanel : public PanelTreeTest {
protected:
    void SetUp() override
    {
        PanelTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        // The state is a singleton and may still hold what an earlier test set, so the flag is
        // cleared before the panel is built.
        CVideoWallState::Instance()->SetHasSignalInputs(false);
        m_panel.emplace();
        m_panel->resize(300, 900);
        m_panel->show();
    }

    void TearDown() override
    {
        m_panel.reset();
        // PlanSection puts its controller's ID into the shared state; clearing it here keeps it
        // from reaching the next test.
        CVideoWallState::Instance()->SetScreenControllerID({});
        PanelTreeTest::TearDown();
    }

    const DlgVideoWallOpeTree& form() const { return m_panel->Form(); }

    /// Once a dialog of that class runs modally, the operator acts on it.
    template <class Dialog>
    void whenShown(std::function<void(Dialog&)> act)
    {
        // Register the handler before the click or call that opens the dialog, because that call
        // does not return until the dialog closes.
        WhenModal<Dialog>(*m_panel, std::move(act));
    }

    static void type(QLineEdit* field, const QString& text)
    {
        // keyClicks() types at the cursor, so old text has to go first. Typed keys pass the
        // field's validator, which setText() would bypass.
        field->clear();
        QTest::keyClicks(field, text);
    }

    /// The group tree's row of a camera.
    QModelIndex cameraRow(int cameraID) const
    {
        // The view shows the group model through a proxy, so an index of the group model has to be
        // mapped before the view can use it. An invalid source index stays invalid.
        const auto* filter = qobject_cast<const QSortFilterProxyModel*>(form().m_pTreeView_Camera->model());
        return filter->mapFromSource(m_panel->GetGroupModel()->GetCameraIndexByID(cameraID));
    }

    /// Decodes the camera in the wall's first cell, which becomes the selected window.
    void decodeGate()
    {
        auto* target = bind(0, 0, "Plain", 1);
        ASSERT_NE(target, nullptr);
        drop(target, "GroupStream", camerasPayload({camera("Gate")}));
        ASSERT_THAT(decodedCameraChannels("Plain"), ElementsAre(cameraChannel("Gate")));
        // The PTZ checks depend on the decode state of the current window, so it is brought up to
        // date once the decoding is confirmed.
        CVideoWallCenter::Instance()->RefreshCurrentWindowState();
    }

    static Ortelink::SceneCfg sceneRecord(std::uint8_t number, const std::string& name)
    {
        Ortelink::SceneCfg scene;
        scene.sceneNo = number;
        scene.enabled = 1;
        // The name is a field of fixed size inside the record, so it is written through the helper
        // and not assigned.
        Fundal::StringUtil::SetFieldText(scene.name, name);
        return scene;
    }

    // Optional, so that the panel can be built after the base SetUp() and destroyed before the
    // base TearDown().
    std::optional<CVideoWallOpeTree> m_panel;
};

TEST_F(OperationPanel, SectionsOpenAndCloseButTheLastOpenOneStays)
{
    QPushButton* camera = form().m_pBtn_Camera;
    QPushButton* scene = form().m_pBtn_Layout;
    QPushButton* ptz = form().m_pBtn_Ptz;
    // The clicks below rely on this starting state: cameras and scenes open, PTZ shut, plans and
    // record search not offered.
    ASSERT_TRUE(form().m_pFrame_Camera->isVisible());
    ASSERT_TRUE(form().m_pTreeView_Layout->isVisible());
    ASSERT_FALSE(form().m_pFrame_PTZCtrl->isVisible());
    EXPECT_FALSE(form().m_pPlanBtn->isVisible());
    EXPECT_FALSE(form().m_pFrame_Search->isVisible());

    camera->click();
    EXPECT_FALSE(form().m_pFrame_Camera->isVisible());
    EXPECT_EQ(camera->toolTip(), "Expand");
    // With the cameras shut, the scene section is the last open one and its click is refused. Its
    // tooltip therefore stays "Scene" and does not turn into "Expand", as that of the closed
    // camera section did.
    scene->click();
    EXPECT_TRUE(form().m_pTreeView_Layout->isVisible()) << "the only open section stays open";
    EXPECT_EQ(scene->toolTip(), "Scene");
    ptz->click();
    EXPECT_TRUE(form().m_pFrame_PTZCtrl->isVisible());
    EXPECT_TRUE(form().m_pTreeView_Layout->isVisible()) << "several sections may be open";
    // PTZ is open now, so the scene section is no longer the last one and the same click closes
    // it.
    scene->click();
    EXPECT_FALSE(form().m_pTreeView_Layout->isVisible());

    // The record search takes the place of PTZ, which comes back as the operator left it.
    m_panel->ShowRecordSearch(true);
    EXPECT_TRUE(form().m_pFrame_Search->isVisible());
    EXPECT_FALSE(ptz->isVisible());
    EXPECT_FALSE(form().m_pFrame_PTZCtrl->isVisible());
    m_panel->ShowRecordSearch(false);
    EXPECT_TRUE(form().m_pFrame_PTZCtrl->isVisible());
    // PTZ is the last open section at this point. The cameras are opened first so that the click
    // on PTZ can close it, which gives the second round of the search a shut section to restore.
    camera->click();
    ptz->click();
    m_panel->ShowRecordSearch(true);
    m_panel->ShowRecordSearch(false);
    EXPECT_TRUE(ptz->isVisible());
    EXPECT_FALSE(form().m_pFrame_PTZCtrl->isVisible());

    // The plan button is hidden without a controller, so its slot is called directly.
    m_panel->OnPlanBtnClicked();
    EXPECT_FALSE(form().m_pPlanTreeView->isVisible()) << "no plans without a screen controller";
}

TEST_F(OperationPanel, OpenSectionsScrollInsteadOfGrowingTheWindow)
{
    // A short window on a small screen, with every section open.
    CVideoWallState::Instance()->SetHasSignalInputs(true);
    // With an empty controller ID the signal input section follows the flag set above, so this
    // call brings it into view.
    m_panel->SetScreenController({}, false);
    m_panel->resize(210, 500);
    // Taken while PTZ is shut, as the reference for the same hint after PTZ has opened.
    const int shut = m_panel->minimumSizeHint().height();
    form().m_pBtn_Ptz->click();
    ASSERT_TRUE(form().m_pFrame_PTZCtrl->isVisible());
    ASSERT_TRUE(form().m_pFrame_SignalInput->isVisible());
    EXPECT_EQ(m_panel->minimumSizeHint().height(), shut) << "PTZ asks no more room of the window";
    // A hint below PTZ's own minimum shows that the scroll area, and not the window, takes up the
    // height of the sections.
    EXPECT_LT(m_panel->minimumSizeHint().height(), form().m_pFrame_PTZCtrl->minimumSizeHint().height());
    EXPECT_EQ(m_panel->height(), 500);

    QScrollArea* sections = form().m_pScrollArea;
    // The scroll range and the viewport's size are read next, so the layout has to be finished.
    settle();
    EXPECT_GT(sections->verticalScrollBar()->maximum(), 0) << "the sections scroll";
    EXPECT_LE(sections->widget()->minimumSizeHint().width(), sections->viewport()->width()) << "nothing is cut off";
    sections->ensureWidgetVisible(form().m_pBtn_Ptz);
    // The top left corner of the PTZ button, in the viewport's coordinates, after scrolling to it.
    const QPoint header = form().m_pBtn_Ptz->mapTo(sections->viewport(), QPoint());
    EXPECT_TRUE(sections->viewport()->rect().contains(header)) << "the PTZ header can be reached";
}

TEST_F(OperationPanel, AScreenControllersWallShowsPlansAndNoCameras)
{
    const DevCategoryAndID controller = admit("Controller");
    // A camera is chosen first, so that the empty GroupCamera below shows a choice being dropped
    // and not one that was never made.
    m_panel->SelectCameras({camera("Gate")});
    m_panel->SetScreenController(controller.id, false);
    EXPECT_EQ(CVideoWallState::Instance()->GetSelGroupCamera(), GroupCamera{}) << "the inputs are what is chosen";
    EXPECT_TRUE(form().m_pPlanBtn->isVisible());
    EXPECT_FALSE(form().m_pPlanTreeView->isVisible());
    EXPECT_TRUE(form().m_pBtn_SignalInput->isVisible());
    EXPECT_TRUE(form().m_pFrame_SignalInput->isVisible());
    EXPECT_FALSE(form().m_pFrame_Camera->isVisible());
    EXPECT_FALSE(form().m_pTreeView_Layout->isVisible());
    EXPECT_FALSE(m_panel->GetPTZWnd()->isEnabled());
    // The controller brings the button but leaves the plan section shut; it takes a click to open
    // it.
    form().m_pPlanBtn->click();
    EXPECT_TRUE(form().m_pPlanTreeView->isVisible());

    // The plan section is open when the loop starts, so the first round also shows that leaving
    // the controller's wall hides an open section. The camera section comes back in both rounds,
    // whether or not signal inputs exist.
    for (const bool inputs : {false, true}) {
        CVideoWallState::Instance()->SetHasSignalInputs(inputs);
        m_panel->SetScreenController({}, false);
        EXPECT_FALSE(form().m_pPlanBtn->isVisible());
        EXPECT_FALSE(form().m_pPlanTreeView->isVisible());
        EXPECT_EQ(form().m_pBtn_SignalInput->isVisible(), inputs) << "as some device offers signal inputs";
        EXPECT_EQ(form().m_pFrame_SignalInput->isVisible(), inputs);
        EXPECT_TRUE(form().m_pFrame_Camera->isVisible());
    }
}

// PTZ needs three things here: a window that decodes a camera, a window that is not flagged as an
// encoding device's, and the ControlPTZ right for that camera. The test takes them away one at a
// time.
TEST_F(OperationPanel, PTZIsOfferedForADecodedCameraThatTheOperatorMaySteer)
{
    decodeGate();
    CWallPTZCtrlWnd* ptz = m_panel->GetPTZWnd();
    m_panel->UpdatePTZWnd({}, false);
    EXPECT_TRUE(ptz->isEnabled());
    m_panel->UpdatePTZWnd({}, true);
    EXPECT_FALSE(ptz->isEnabled()) << "a window of an encoding device";

    client().deny(Quintar::CameraRight::ControlPTZ, camera("Gate"));
    m_panel->UpdateRights();
    EXPECT_FALSE(ptz->isEnabled());
    // PTZ is already disabled before the right is denied, so it is this grant that shows
    // UpdateRights() judging anew: it enables PTZ without another UpdatePTZWnd() call.
    client().grant(Quintar::CameraRight::ControlPTZ, camera("Gate"));
    m_panel->UpdateRights();
    EXPECT_TRUE(ptz->isEnabled());

    // The right is granted again by now, so the empty decode state alone has to disable PTZ.
    CVideoWallState::Instance()->SetCurWndDecodeState({});
    m_panel->UpdatePTZWnd({}, false);
    EXPECT_FALSE(ptz->isEnabled()) << "a window that decodes nothing";
}

TEST_F(OperationPanel, TheScenePicturesAskThePageToCallModifyOrInitialise)
{
    m_panel->AddLayout(sceneRecord(1, "Morning"));
    m_panel->AddLayout(sceneRecord(2, "Evening"));
    CLayoutTreeView* list = form().m_pTreeView_Layout;
    // Evening is row 1 but scene 2. The signals are expected to carry 2, which tells the scene
    // number from the row index.
    const QModelIndex evening = m_panel->GetLayoutModel()->index(1, 0);
    QSignalSpy call(&*m_panel, &CVideoWallOpeTree::SignalSwitchScence);
    QSignalSpy modify(&*m_panel, &CVideoWallOpeTree::SignalModifyScence);
    QSignalSpy init(&*m_panel, &CVideoWallOpeTree::SignalInitScence);
    // The delegate knows where each picture lies, so the presses take their points from it and
    // need no pixel offsets of their own.
    const auto* pictures = dynamic_cast<const Vistrel::CTreeViewWithRightPixmapDelegate*>(list->itemDelegate());
    ASSERT_NE(pictures, nullptr);

    const struct {
        Vistrel::CItemDataRole picture;
        QSignalSpy& spy;
    } presses[] = {
        {Vistrel::FirstPixmapRole, call}, {Vistrel::SecondPixmapRole, modify}, {Vistrel::ThirdPixmapRole, init}};
    for (const auto& p : presses) {
        const QRect zone = pictures->PixmapRect(evening, p.picture);
        ASSERT_FALSE(zone.isNull()) << "picture " << p.picture;
        pressRow(*list, evening);
        press(list->viewport(), zone.center());
        release(list->viewport(), zone.center());
        ASSERT_EQ(p.spy.count(), 1) << "picture " << p.picture;
        // takeFirst() empties the spy again. Whatever remains in the three spies after the loop
        // must have come from a press that was not meant to emit.
        EXPECT_EQ(p.spy.takeFirst().front().toUInt(), 2u);
    }
    EXPECT_EQ(call.count() + modify.count() + init.count(), 0) << "a press on the row's text calls nothing";

    // A double-click on the text of a row does the same as its call picture. Row 0 holds scene 1,
    // hence the 1 expected below.
    doubleClick(list->viewport(), pointOf(*list, m_panel->GetLayoutModel()->index(0, 0)));
    ASSERT_EQ(call.count(), 1);
    EXPECT_EQ(call.front().front().toUInt(), 1u);
}

TEST_F(OperationPanel, TheSceneListTakesNamesAndMarksForThePage)
{
    m_panel->AddLayout(sceneRecord(1, "Morning"));
    // Number 2 is left out on purpose: asking for its name must give an empty string and not the
    // name of a neighbouring row.
    m_panel->AddLayout(sceneRecord(3, "Evening"));
    EXPECT_EQ(m_panel->GetLayoutName(3), "Evening");
    EXPECT_EQ(m_panel->GetLayoutName(2), "");
    // The scene with the given number is left out of the comparison. Seen from scene 1 the name
    // Evening is taken; seen from scene 3, which bears it, it is not, so a scene can keep its own
    // name.
    EXPECT_TRUE(m_panel->IsLayoutNameExist(1, "Evening"));
    EXPECT_FALSE(m_panel->IsLayoutNameExist(3, "Evening"));

    m_panel->ModifyLayoutName(1, QString::fromUtf8("Früh"));
    EXPECT_EQ(m_panel->GetLayoutName(1), "Früh");
    m_panel->RemoveLayout(3);
    ASSERT_EQ(m_panel->GetLayouts().size(), 1u);
    EXPECT_EQ(m_panel->GetLayouts().front()->GetNumber(), 1u);

    // Hiding the section also drops its scenes, so the list is empty afterwards and not merely
    // invisible.
    m_panel->ShowSceneSection(false);
    EXPECT_FALSE(form().m_pBtn_Layout->isVisible());
    EXPECT_THAT(m_panel->GetLayouts(), IsEmpty());
    m_panel->ShowSceneSection(true);
    EXPECT_TRUE(form().m_pTreeView_Layout->isVisible());
}

TEST_F(OperationPanel, ANameThatFillsItsFieldIsTakenWhole)
{
    const std::string full(32, 'N');
    Ortelink::SceneCfg scene = sceneRecord(4, {});
    // All 32 bytes hold a letter and no zero ends the name, so the reader has to stop at the size
    // of the field.
    scene.name.fill('N');
    // What lies after the field in the record must not join the name.
    scene.enabled = 'X';
    m_panel->AddLayout(scene);
    EXPECT_EQ(m_panel->GetLayoutName(4), full);

    Ortelink::PlanCfg plan;
    plan.sPlanName.fill('P');
    // Neither byte of this value is zero, so a reader that ran past the plan's name would find no
    // end here, whatever the byte order.
    plan.struStartTime.wYear = 0x5858;
    m_panel->AddPlan(5, plan);
    const QModelIndex row = form().m_pPlanTreeView->model()->index(0, 0);
    EXPECT_EQ(row.data().toString(), QString(32, 'P'));
}

TEST_F(OperationPanel, DoubleClicksAskThePageToDecodeWhatWasChosen)
{
    QSignalSpy cameras(&*m_panel, &CVideoWallOpeTree::SignalStreamItemDBClicked);
    CVideoWallGroupTreeView* tree = form().m_pTreeView_Camera;
    // A row under a collapsed group has no rectangle to click on, so the tree is opened before any
    // point is taken.
    tree->expandAll();
    const QModelIndex gate = cameraRow(camera("Gate"));
    ASSERT_TRUE(gate.isValid());
    doubleClick(tree->viewport(), pointOf(*tree, gate));
    doubleClick(tree->viewport(), pointOf(*tree, gate.parent()));
    ASSERT_EQ(cameras.count(), 1) << "a group row is not decoded by a double-click";
    EXPECT_EQ(cameras.front().front().toInt(), camera("Gate"));

    // Signal-input rows of each kind of device, and one that is not an input.
    QStandardItemModel rows;
    // Pairs each node type with the category that the emitted input must carry. An empty category
    // marks the type that must emit nothing.
    const struct {
        int nodeType;
        std::optional<DeviceCategory> category;
    } kinds[] = {{62, DeviceCategory::ScreenController},
                 {39, DeviceCategory::Decoder},
                 {35, DeviceCategory::Encoder},
                 {61, std::nullopt}};
    for (const auto& kind : kinds) {
        auto* row = new QStandardItem("input");
        row->setData(kind.nodeType, Vistrel::NodeTypeRole);
        row->setData(QString("guid-%1").arg(kind.nodeType), Vistrel::SignalInputGUIDRole);
        // The channel number, 7, and the channel ID, 3, differ on purpose: the value checked below
        // is 7, so it has to come from the number.
        row->setData(7, Vistrel::ChannelNoRole);
        row->setData(3, Vistrel::ChannelIDRole);
        rows.appendRow(row);
    }
    std::vector<LOCALINPUT> inputs;
    QObject::connect(&*m_panel, &CVideoWallOpeTree::SignalSignalItemDBClicked,
                     [&](const LOCALINPUT& input) { inputs.push_back(input); });
    for (int row = 0; row < rows.rowCount(); ++row) {
        inputs.clear();
        // The rows belong to a local model and not to the panel's own, so the slot has to work
        // from the roles of the index it is given.
        m_panel->OnSignalItemDBClicked(rows.index(row, 0));
        if (!kinds[row].category) {
            EXPECT_THAT(inputs, IsEmpty()) << "node type " << kinds[row].nodeType;
            continue;
        }
        ASSERT_EQ(inputs.size(), 1u) << "node type " << kinds[row].nodeType;
        EXPECT_EQ(inputs.front().category, *kinds[row].category);
        EXPECT_EQ(inputs.front().id, "guid-" + std::to_string(kinds[row].nodeType));
        EXPECT_EQ(inputs.front().value, 7);
    }
    inputs.clear();
    // An invalid index must be ignored just like a row that is no input.
    m_panel->OnSignalItemDBClicked({});
    EXPECT_THAT(inputs, IsEmpty());

    // An input of a decoder, as the host lists it.
    m_panel->ShowSignalInputSection(true, {}, false);
    settle();
    CSignalInputTreeView* inputTree = form().m_pTreeView_SignalInput;
    inputTree->expandAll();
    // The first input under the first device; rows of the top level are devices.
    const QModelIndex input = m_panel->GetSignalInputModel()->index(0, 0, m_panel->GetSignalInputModel()->index(0, 0));
    ASSERT_TRUE(input.isValid());
    doubleClick(inputTree->viewport(), pointOf(*inputTree, input));
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs.front().category, DeviceCategory::Decoder);
    // Looking up the emitted ID leads back to the double-clicked row, which shows that the ID is
    // the input's GUID.
    EXPECT_EQ(m_panel->GetSignalInputModel()->FindIndexByGUID(inputs.front().id), input);

    // Closing the section this way also empties its model, so showing it again has to load the
    // inputs anew.
    m_panel->ShowSignalInputSection(false, {}, false);
    EXPECT_FALSE(form().m_pFrame_SignalInput->isVisible());
    EXPECT_EQ(m_panel->GetSignalInputModel()->rowCount(), 0);
}

TEST_F(OperationPanel, SelectingCamerasForTheSelectedWindowLeavesNoOtherSelection)
{
    CVideoWallGroupTreeView* tree = form().m_pTreeView_Camera;
    const int gate = camera("Gate");
    // Of the three IDs, 12345 belongs to no camera. Gate is then the first one found and becomes
    // the current row, and Yard is selected beside it, which makes two rows.
    m_panel->SelectCameras({12345, gate, camera("Yard")});
    EXPECT_EQ(tree->currentIndex(), cameraRow(gate)) << "an unknown camera is skipped";
    EXPECT_EQ(tree->selectionModel()->selectedRows().size(), 2);
    EXPECT_EQ(CVideoWallState::Instance()->GetSelGroupCamera().cameraID, gate);

    // The GUID matches nothing, so no input is selected either; what counts is that choosing
    // inputs drops the chosen cameras, in the tree and in the shared state.
    m_panel->SelectSignalInputsByGUID({"no-such-input"}, 1);
    EXPECT_FALSE(tree->currentIndex().isValid());
    EXPECT_THAT(tree->selectionModel()->selectedRows(), IsEmpty());
    EXPECT_EQ(CVideoWallState::Instance()->GetSelGroupCamera(), GroupCamera{});

    m_panel->SelectCameras({gate});
    // The explicit call must clear the same two places: the tree's current row and the camera in
    // the shared state.
    m_panel->ClearCameraSelection();
    EXPECT_FALSE(tree->currentIndex().isValid());
    EXPECT_EQ(CVideoWallState::Instance()->GetSelGroupCamera(), GroupCamera{});
}

TEST_F(OperationPanel, TheTranscoderTipFollowsTheHoveredCamera)
{
    QWidget* tree = form().m_pTreeView_Camera;
    const int gate = camera("Gate");
    m_panel->OnSignalTranscoderStreamMouseOnOrLeave(tree, gate);
    ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
    const QString shown = QToolTip::text();
    // Hovering on the same camera again must leave the tip up with its text unchanged.
    m_panel->OnSignalTranscoderStreamMouseOnOrLeave(tree, gate);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), shown);

    // A tip that went away by itself comes back for the same camera.
    QToolTip::hideText();
    // hideText() does not take the tip away at once, so the test waits for it to go; otherwise the
    // old tip could pass for the new one.
    ASSERT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
    m_panel->OnSignalTranscoderStreamMouseOnOrLeave(tree, gate);
    EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));

    // NoID in place of a camera means that the mouse has left the row.
    m_panel->OnSignalTranscoderStreamMouseOnOrLeave(tree, zelvokorr::NoID);
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); })) << "leaving the row hides it";
}

TEST_F(OperationPanel, QuickAddAddsAnEncodingDeviceWhenTheOperatorMay)
{
    client().deny(Quintar::Right::AddDevice);
    // A changed right reaches the button when UpdateRights() runs, so each change is followed by
    // that call.
    m_panel->UpdateRights();
    EXPECT_FALSE(form().m_pBtnAddDev->isEnabled());
    client().grant(Quintar::Right::AddDevice);
    m_panel->UpdateRights();
    ASSERT_TRUE(form().m_pBtnAddDev->isEnabled());

    QString title;
    // Runs while the click on the add button is still waiting for the dialog. The fields are found
    // by object name, so renaming one in the dialog's form would make findChild() return null
    // here. The button's text is copied out for the check after the dialog has closed.
    whenShown<CAddEncodeDialog>([&](CAddEncodeDialog& dialog) {
        title = dialog.GetConfirmBtn()->text();
        type(dialog.findChild<QLineEdit*>("m_pLineEditDevName"), "Annex");
        type(dialog.findChild<QLineEdit*>("m_pIpLEdit"), "192.0.2.61");
        type(dialog.findChild<QLineEdit*>("m_pUserNameLEdit"), "admin");
        type(dialog.findChild<QLineEdit*>("m_pPasswordLEdit"), "secret");
        dialog.GetConfirmBtn()->click();
    });
    form().m_pBtnAddDev->click();
    EXPECT_EQ(title, "Add");
    const zelvokorr::DeviceInfoStruct annex = client().device("Annex");
    EXPECT_EQ(annex.category, DeviceCategory::Encoder);
}

TEST_F(OperationPanel, TheCardNumberTakesUpToThirtyTwoDigits)
{
    // Gate can be searched by card number, so the box becomes available, but the number field
    // stays disabled until the box is ticked.
    m_panel->UpdateCardNoSearch(Quintar::CPublicClientController::Instance()->GetICameraByID(camera("Gate")));
    ASSERT_TRUE(form().m_pCheckbox_CardNO->isEnabled());
    EXPECT_FALSE(form().m_pEdit_CardNo->isEnabled());
    form().m_pCheckbox_CardNO->setChecked(true);
    ASSERT_TRUE(form().m_pEdit_CardNo->isEnabled());

    // Keys that are not digits are dropped as they are typed, so "12ab-3" leaves "123". Of the
    // forty nines below, the first 32 are kept and the rest are ignored.
    type(form().m_pEdit_CardNo, "12ab-3");
    EXPECT_EQ(form().m_pEdit_CardNo->text(), "123");
    type(form().m_pEdit_CardNo, QString(40, '9'));
    EXPECT_EQ(form().m_pEdit_CardNo->text(), QString(32, '9'));

    // Without a camera the box is unticked and disabled and the number is removed, so nothing of
    // the last camera's search stays behind.
    m_panel->UpdateCardNoSearch(nullptr);
    EXPECT_FALSE(form().m_pCheckbox_CardNO->isChecked());
    EXPECT_FALSE(form().m_pCheckbox_CardNO->isEnabled());
    EXPECT_EQ(form().m_pEdit_CardNo->text(), "");
}

TEST_F(OperationPanel, ASearchMayCoverOneMonthOfThePast)
{
    // A month in the last year lies wholly in the past, so the first three ranges cannot be
    // refused for starting in the future.
    const int year = QDate::currentDate().year() - 1;
    const QDateTime march(QDate(year, 3, 1), QTime(0, 0));
    const QDateTime april(QDate(year, 4, 1), QTime(0, 0));
    // An hour ahead, so that the start is still in the future when the check runs.
    const QDateTime soon = QDateTime::currentDateTime().addSecs(3600);
    // The first two ranges mark the upper limit: March 1 to April 1 is accepted and one second
    // more is refused. The third shows that a range of no length is refused too. An empty refusal
    // stands for a range that may be searched.
    const struct {
        QDateTime from;
        QDateTime to;
        QString refusal;
    } ranges[] = {
        {march, april, {}},
        {march, april.addSecs(1), "Can only inquire records within one month."},
        {april, april, "The start time can't be later than or equal to end time."},
        {soon, soon.addSecs(60), "the start time should be earlier than current time."},
    };
    for (const auto& range : ranges) {
        // lastMessage() is also compared for the accepted range, where it must be empty, so a
        // message from an earlier round must not remain.
        clearMessages();
        form().m_pEdit_StartTime->setDateTime(range.from);
        form().m_pEdit_EndTime->setDateTime(range.to);
        EXPECT_EQ(m_panel->CanSearch(), range.refusal.isEmpty()) << range.to.toString().toStdString();
        EXPECT_EQ(lastMessage(), range.refusal);
    }
}

TEST_F(OperationPanel, ASelectedWindowGetsItsSearchBack)
{
    const int year = QDate::currentDate().year() - 1;
    const PlaybackSearchParam earlier{.startDate = QDate(year, 5, 2),
                                      .endDate = QDate(year, 5, 3),
                                      .startTime = QTime(8, 0),
                                      .endTime = QTime(9, 30),
                                      .fileType = 12345,
                                      .byCardNo = true,
                                      .cardNo = "42"};
    // The times are taken over as they were saved, even without a camera. The file type and the
    // card number are not: 12345 is not in the list, which selects entry 0, and with no camera the
    // card number box stays unticked.
    m_panel->UpdateSearchUI(nullptr, &earlier);
    EXPECT_EQ(form().m_pEdit_StartTime->dateTime(), QDateTime(earlier.startDate, earlier.startTime));
    EXPECT_EQ(form().m_pEdit_EndTime->dateTime(), QDateTime(earlier.endDate, earlier.endTime));
    EXPECT_EQ(form().m_pComboBox_FileType->currentIndex(), 0) << "a type that the list lacks gives \"All\"";
    EXPECT_FALSE(form().m_pCheckbox_CardNO->isChecked()) << "a camera that cannot search by card number";

    // With no saved conditions the range covers the whole of today, from midnight to 23:59:59.
    m_panel->UpdateSearchUI(nullptr, nullptr);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(form().m_pEdit_StartTime->dateTime(), QDateTime(today, QTime(0, 0)));
    EXPECT_EQ(form().m_pEdit_EndTime->dateTime(), QDateTime(today, QTime(23, 59, 59)));
}

/// The plans of the site's screen controller, as the panel shows them on the controller's wall.
class PlanSection : public OperationPanel {
protected:
    void SetUp() override
    {
        OperationPanel::SetUp();
        if (HasFatalFailure())
            return;
        m_controller = admit("Controller");
        // Plan actions find their controller through the ID in the shared state, so the state
        // needs it as well as the panel.
        CVideoWallState::Instance()->SetScreenControllerID(m_controller.id);
        m_panel->SetScreenController(m_controller.id, false);
        form().m_pPlanBtn->click();
        ASSERT_TRUE(form().m_pPlanTreeView->isVisible());
        m_panel->RefreshPlanList(m_controller);
    }

    // Usable once SetUp() has admitted the controller, since the manager's result is dereferenced
    // directly.
    CDisplayDevData& device() { return *CDisplayDevDataMgr::Instance()->GetDisplayDevData(m_controller); }

    /// Saves a plan on the device as another client would, and lists the device's plans again.
    void savePlan(std::uint32_t number, const std::string& name)
    {
        // byValid = 1 makes this a plan in use; a deleted plan keeps its number on the device with
        // byValid 0.
        Ortelink::PlanCfg plan{.byValid = 1, .byWorkMode = Ortelink::PlanWorkMode::Handle, .byWriteFlag = 1};
        Fundal::StringUtil::SetFieldText(plan.sPlanName, name);
        ASSERT_TRUE(device().SavePlan(number, plan));
        // SavePlan() goes past the panel, which does not list the plan until it reads the device
        // again.
        m_panel->RefreshPlanList(m_controller);
    }

    /// The names of the plan rows, without "Add Plan".
    QStringList planNames() const
    {
        const QAbstractItemModel* rows = form().m_pPlanTreeView->model();
        QStringList names;
        // The "Add Plan" row carries no plan number, and that tells it from the plans.
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data(Vistrel::SceneOrPlanNoRole).isValid())
                names << rows->index(row, 0).data().toString();
        return names;
    }

    // With no plans listed, row 0 is "Add Plan"; as soon as there is one, row 0 is the first plan.
    QModelIndex planRow(int row) const { return form().m_pPlanTreeView->model()->index(row, 0); }

    // Reads the simulated device and not the panel, so a name that was listed but never written
    // would be noticed.
    std::string nameOnDevice(std::uint32_t number)
    {
        return Fundal::StringUtil::FieldText(site().state("Controller").plans.at(number).sPlanName);
    }

    // Gives the controls in the order they were sent. They add up until the journal is cleared, so
    // a test that counts them clears it first.
    std::vector<Ortelink::PlanControlParam> planControls()
    {
        std::vector<Ortelink::PlanControlParam> controls;
        for (const Simulator::Call& call : site().calls(Command::ControlPlan))
            controls.push_back(call.at<Ortelink::PlanControlParam>());
        return controls;
    }

    /// Opens the tree's menu for the selected row and chooses the entry of that text, as soon as the menu shows.
    static void choose(QTreeView& tree, const QString& entry)
    {
        // The menu holds up the emit below until it closes. The timer is therefore set beforehand
        // and fires inside the menu's own event loop.
        QTimer::singleShot(0, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    menu->setActiveAction(action);
            // No entry had the text. Closing the menu lets the waiting call return, so the test
            // can fail at its checks and does not hang.
            if (!menu->activeAction())
                menu->close();
            // Return triggers the active entry just as the keyboard would.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        });
        emit tree.customContextMenuRequested({});
    }

    DevCategoryAndID m_controller;
};

TEST_F(PlanSection, AnAddedPlanIsWrittenAndListed)
{
    ASSERT_THAT(planNames(), IsEmpty());
    // The handlers nest. This one runs while the press on the "Add Plan" row waits, and it
    // registers the handler for CPlanAction before the click on the dialog's add button opens that
    // second dialog.
    whenShown<CPlanCfg>([&](CPlanCfg& dialog) {
        type(dialog.findChild<QLineEdit*>("m_pPlanNameLineEdit"), "Night");
        // A plan needs an action.
        WhenModal<CPlanAction>(dialog, [](CPlanAction& action) { action.GetConfirmBtn()->click(); });
        dialog.findChild<QPushButton*>("m_pAddBtn")->click();
        dialog.GetConfirmBtn()->click();
    });
    QTreeView& list = *form().m_pPlanTreeView;
    pressRow(list, planRow(0));
    EXPECT_THAT(planNames(), ElementsAre("Night"));
    EXPECT_EQ(nameOnDevice(1), "Night");

    whenShown<CPlanCfg>([&](CPlanCfg& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pPlanNameLineEdit")->text(), "Night");
        type(dialog.findChild<QLineEdit*>("m_pPlanNameLineEdit"), "Late");
        dialog.GetConfirmBtn()->click();
    });
    const QModelIndex night = planRow(0);
    ASSERT_EQ(night.data().toString(), "Night");
    m_panel->OnModifyPlanClicked(night);
    EXPECT_THAT(planNames(), ElementsAre("Late"));
    // The new name is found under number 1, so changing a plan overwrites its record and does not
    // take another number.
    EXPECT_EQ(nameOnDevice(1), "Late");
}

TEST_F(PlanSection, WithEveryNumberTakenNoPlanIsAdded)
{
    // GetFreePlanNo() gives nothing once the numbers are used up, which ends the loop. Each saved
    // plan has to take its number, or the loop would go on forever.
    while (const auto free = device().GetFreePlanNo())
        savePlan(*free, "Full");
    clearMessages();
    // No dialog handler is registered: the refusal has to come before the plan dialog opens, as
    // nobody would close it.
    m_panel->OnAddPlan();
    EXPECT_EQ(lastMessage(), "Plan number already achieved maximum.");
}

TEST_F(PlanSection, APlanIsCalledAndStoppedByTheNumberOfItsRow)
{
    savePlan(1, "Day");
    savePlan(2, "Night");
    ASSERT_THAT(planNames(), ElementsAre("Day", "Night"));
    // Saving the two plans has left calls in the journal, so it is cleared to start from the
    // controls below.
    site().clearJournal();

    // Row 1 holds plan 2, so the plan number 2 expected below cannot be mistaken for the row's
    // index.
    m_panel->OnCallPlanClicked(planRow(1));
    // The plan has to be seen running first, or its absence after the stop would prove nothing.
    ASSERT_TRUE(site().state("Controller").runningPlan.has_value());
    form().m_pPlanTreeView->selectionModel()->select(planRow(1), QItemSelectionModel::ClearAndSelect);
    choose(*form().m_pPlanTreeView, "Stop Plan");

    const auto controls = planControls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].planNo, 2);
    EXPECT_EQ(controls[0].command, Ortelink::PlanCommand::Call);
    EXPECT_EQ(controls[1].planNo, 2);
    EXPECT_EQ(controls[1].command, Ortelink::PlanCommand::Stop);
    EXPECT_FALSE(site().state("Controller").runningPlan.has_value()) << "the plan chosen is the plan stopped";

    // With no plan row selected, plan 1 is named.
    form().m_pPlanTreeView->selectionModel()->clearSelection();
    m_panel->OnStopPlan();
    ASSERT_EQ(planControls().size(), 3u);
    EXPECT_EQ(planControls()[2].planNo, 1);
}

TEST_F(PlanSection, RefusedPlanActionsAreReported)
{
    savePlan(1, "Day");
    // One refusal covers both calls below, because starting and stopping a plan are the same
    // device command with different parameters.
    site().refuse(Command::ControlPlan);
    m_panel->OnCallPlanClicked(planRow(0));
    EXPECT_TRUE(lastMessageStartsWith("Call paln failed."));
    EXPECT_NE(lastMessage(), "Call paln failed.") << "the device's reason follows";
    m_panel->OnStopPlan();
    EXPECT_TRUE(lastMessageStartsWith("Stop paln failed."));

    // A plan is deleted by writing its record, so refusing SetPlan makes the deletion fail after
    // the operator has confirmed it. The plan is still on the device, and its row has to stay.
    site().refuse(Command::SetPlan);
    answerNextQuestion(true);
    m_panel->OnDelPlanClicked(planRow(0));
    EXPECT_TRUE(lastMessageStartsWith("Delete paln failed."));
    EXPECT_THAT(planNames(), ElementsAre("Day"));
}

TEST_F(PlanSection, DeletingAPlanAsksFirst)
{
    savePlan(1, "Day");
    savePlan(2, "Night");
    site().clearJournal();
    // The answer is set before the call, because the question is put while the call runs.
    answerNextQuestion(false);
    m_panel->OnDelPlanClicked(planRow(0));
    EXPECT_EQ(lastQuestion(), "Are you sure you want to delete selected Plan?");
    // Declining must leave both sides alone: nothing is written to the device and both rows stay.
    EXPECT_THAT(site().calls(Command::SetPlan), IsEmpty());
    EXPECT_THAT(planNames(), ElementsAre("Day", "Night"));

    answerNextQuestion(true);
    m_panel->OnDelPlanClicked(planRow(0));
    EXPECT_THAT(planNames(), ElementsAre("Night"));
    // The record of plan 1 is still on the device and is merely marked as not valid, while its row
    // is gone from the list.
    EXPECT_EQ(site().state("Controller").plans.at(1).byValid, 0);
}

TEST_F(PlanSection, APlanAddedWhileTheListCannotBeReadStaysListedAndTheNextGetsANumber)
{
    savePlan(1, "Day");
    // Comes after savePlan(), which reads the list itself. From here on the device still takes
    // plans but refuses to list them.
    site().refuse("NET_DVR_GetPlanList");
    clearMessages();
    whenShown<CPlanCfg>([&](CPlanCfg& dialog) {
        type(dialog.findChild<QLineEdit*>("m_pPlanNameLineEdit"), "Night");
        WhenModal<CPlanAction>(dialog, [](CPlanAction& action) { action.GetConfirmBtn()->click(); });
        dialog.findChild<QPushButton*>("m_pAddBtn")->click();
        dialog.GetConfirmBtn()->click();
    });
    m_panel->OnAddPlan();

    // The write went through with number 2, the next after Day. Reading the list back failed, so
    // the panel has to show the new plan from what it knows and keep Day beside it.
    EXPECT_EQ(nameOnDevice(2), "Night");
    EXPECT_THAT(planNames(), ElementsAre("Day", "Night"));
    EXPECT_TRUE(lastMessageStartsWith("Failed to read the plans."));
    EXPECT_NE(lastMessage(), "Failed to read the plans.") << "the device's reason follows";

    // Numbers are left for the next plan.
    bool bOffered = false;
    // The dialog opens when a free number was found, and that is all this handler has to learn. It
    // rejects the dialog, so no third plan is written. Without a free number it would never run
    // and bOffered would stay false.
    whenShown<CPlanCfg>([&](CPlanCfg& dialog) {
        bOffered = true;
        dialog.reject();
    });
    m_panel->OnAddPlan();
    EXPECT_TRUE(bOffered) << lastMessage().toStdString();
}

TEST_F(PlanSection, ARenamedPlanIsListedWithTheNameTheDeviceKeeps)
{
    savePlan(1, "Day");
    const QString euro = QString::fromUtf8("\u20ac");
    whenShown<CPlanCfg>([&](CPlanCfg& dialog) {
        dialog.findChild<QLineEdit*>("m_pPlanNameLineEdit")->setText(euro.repeated(11));
        WhenModal<CPlanAction>(dialog, [](CPlanAction& action) { action.GetConfirmBtn()->click(); });
        dialog.findChild<QPushButton*>("m_pAddBtn")->click();
        dialog.GetConfirmBtn()->click();
    });
    m_panel->OnModifyPlanClicked(planRow(0));

    // The euro sign takes 3 bytes in UTF-8, so 11 of them make 33 bytes, one more than the 32 of
    // the field. The name is cut after a whole character, which leaves 10 signs in 30 bytes, and
    // the list must show that shortened name too.
    EXPECT_EQ(nameOnDevice(1), euro.repeated(10).toStdString());
    EXPECT_THAT(planNames(), ElementsAre(euro.repeated(10)));
}

TEST_F(PlanSection, WithoutTheScreenControllerPlanActionsDoNothing)
{
    savePlan(1, "Day");
    // The ID changes in the shared state alone. The panel still lists Day, so its rows can be
    // passed to the actions although their controller cannot be found.
    CVideoWallState::Instance()->SetScreenControllerID("no-such-controller");
    site().clearJournal();
    clearMessages();
    m_panel->OnAddPlan();
    m_panel->OnCallPlanClicked(planRow(0));
    m_panel->OnStopPlan();
    m_panel->OnDelPlanClicked(planRow(0));
    // Refreshing for an unknown controller must keep the rows that are listed and not empty them.
    m_panel->RefreshPlanList({DeviceCategory::ScreenController, "no-such-controller"});
    EXPECT_THAT(site().journal(), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(planNames(), ElementsAre("Day"));
}

TEST_F(OperationPanel, ASearchKeepsItsConditionsAndStartsTheWindowsSearch)
{
    zelvokorr::ICamera* gate = Quintar::CPublicClientController::Instance()->GetICameraByID(camera("Gate"));
    // Yesterday lies in the past and both times are on one day, so CanSearch() has no ground to
    // refuse the range.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    form().m_pEdit_StartTime->setDateTime({yesterday, QTime(8, 30)});
    form().m_pEdit_EndTime->setDateTime({yesterday, QTime(23, 0)});
    Corvina::CSearchCameraFileController search;
    // A missing search controller and a missing camera are each refused, and neither attempt may
    // store the conditions.
    EXPECT_FALSE(m_panel->SearchRecordFiles(nullptr, gate));
    EXPECT_FALSE(m_panel->SearchRecordFiles(&search, nullptr));
    EXPECT_FALSE(m_panel->GetSearchParam().startDate.isValid()) << "nothing kept before a search starts";

    ASSERT_TRUE(m_panel->SearchRecordFiles(&search, gate));
    const PlaybackSearchParam& kept = m_panel->GetSearchParam();
    EXPECT_EQ(kept.startDate, yesterday);
    EXPECT_EQ(kept.startTime, QTime(8, 30));
    EXPECT_EQ(kept.endTime, QTime(23, 0));
    EXPECT_EQ(kept.fileType, Rewindo::AnyRecordType);
    EXPECT_FALSE(kept.byCardNo);
    // SearchRecordFiles() returns once the search has started and the files arrive later, so the
    // result is not read until the search has ended.
    ASSERT_TRUE(waitUntil([&] { return !search.IsSearching(); }));
    EXPECT_EQ(search.GetFiles().value().size(), 2u);
}

TEST_F(OperationPanel, TheCalendarMarksTheDaysWithRecordingsOfTheCurrentCamera)
{
    // The two mark colours have to match those the panel uses for days with event recordings and
    // days with scheduled ones.
    const QColor eventDay(250, 90, 55);
    const QColor scheduledDay(113, 160, 250);
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    // On the first day of a month yesterday belongs to the month before, which is not the month
    // searched, so its mark is not checked then.
    const bool sameMonth = yesterday.month() == today.month();
    const Vistrel::CCalendarWidget& calendar = *form().m_pCalendarWidget;

    m_panel->SelectCameras({camera("Gate")});
    m_panel->SearchRecordDays();
    ASSERT_TRUE(waitUntil([&] { return calendar.GetDayMarkColor(today).isValid(); }));
    EXPECT_EQ(calendar.GetDayMarkColor(today), scheduledDay);
    if (sameMonth) {
        EXPECT_EQ(calendar.GetDayMarkColor(yesterday), eventDay);
    }

    // No window plays back, so a click on a camera leaves the marks alone.
    CVideoWallGroupTreeView* tree = form().m_pTreeView_Camera;
    tree->expandAll();
    click(tree->viewport(), pointOf(*tree, cameraRow(camera("Lobby"))));
    // Gives a wrongly started search time to change the marks before they are compared.
    settle();
    EXPECT_EQ(calendar.GetDayMarkColor(today), scheduledDay);

    // The next search starts from an empty calendar, so none of the previous camera's days stays marked; this camera
    // has no recordings.
    m_panel->SearchRecordDays();
    ASSERT_TRUE(waitUntil([&] { return !calendar.GetDayMarkColor(today).isValid(); }));
    EXPECT_FALSE(calendar.GetDayMarkColor(yesterday).isValid());
}

}  // namespace

/*
 * Drives the signal input tree with simulated mouse input and checks which devices it lists, what
 * may be selected together, what a drag carries and how playing inputs are marked. The fixture
 * joins a model to a shown view. The tests reload that model to get decoders before they address
 * rows, then find inputs by position or GUID. Expected names and GUIDs come from the device
 * manager, so the tree is compared with its source.
 */
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/ui/OperationPanel/SignalInputModel.h"
#include "Vorlane/ui/OperationPanel/SignalInputTreeView.h"
#include "tests/Vorlane/ui/PanelTreeTest.h"

#include <QImage>
#include <gmock/gmock.h>

using namespace Vorlane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SignalInputTree : public PanelTreeTest {
protected:
    void SetUp() override
    {
        PanelTreeTest::SetUp();
        // A fatal assertion in the base SetUp() returns from that function alone, so its failure
        // has to be checked here before anything is built on it.
        if (HasFatalFailure())
            return;
        m_model.emplace();
        m_tree.emplace();
        m_tree->setModel(&*m_model);
        showTree(*m_tree);
    }

    void TearDown() override
    {
        // The view goes while its model still exists, and both go before the base fixture is taken
        // down.
        m_tree.reset();
        m_model.reset();
        PanelTreeTest::TearDown();
    }

    std::vector<std::string> devices() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < m_model->rowCount(); ++row)
            names.push_back(m_model->index(row, 0).data().toString().toStdString());
        return names;
    }

    void showDecoders()
    {
        m_model->Reload({}, false);
        // expandAll() opens the rows that exist at that moment, so the reload has to settle first.
        settle();
        m_tree->expandAll();
    }

    std::vector<zelvokorr::SignalInputStruct> inputsOf(const std::string& device)
    {
        return Quintar::CPublicClientController::Instance()->GetRuzoDeviceManager()->GetSignalInputList(
            keyOf(device).id);
    }

    std::optional<CSignalInputModel> m_model;
    std::optional<CSignalInputTreeView> m_tree;
};

TEST_F(SignalInputTree, ListsTheDevicesOfOneCategoryThatOfferInputs)
{
    EXPECT_THAT(devices(), ElementsAre("WallEncoder"));
    showDecoders();
    // The second reload must replace the rows. Were they appended, NewWall would be listed twice.
    showDecoders();
    EXPECT_THAT(devices(), ElementsAre("NewWall"));
    const auto inputs = inputsOf("NewWall");
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(m_model->rowCount(m_model->index(0, 0)), 2);

    const QModelIndex second = m_model->FindIndexByGUID(inputs[1].guid);
    EXPECT_EQ(second.data().toString().toStdString(), inputs[1].name);
    // An empty GUID must match no row, just like an unknown one.
    EXPECT_FALSE(m_model->FindIndexByGUID({}).isValid());
    EXPECT_FALSE(m_model->FindIndexByGUID("no such input").isValid());
}

TEST_F(SignalInputTree, ADraggedInputGoesIntoAnOutputOfItsDevice)
{
    auto* own = bind(0, 0, "NewWall", 1);
    showDecoders();
    const auto inputs = inputsOf("NewWall");
    ASSERT_EQ(inputs.size(), 2u);
    const QModelIndex device = m_model->index(0, 0);
    const QModelIndex first = m_model->FindIndexByGUID(inputs[0].guid);
    const QString record = QString("-1,%1,1").arg(QString::fromStdString(inputs[0].guid));

    // Ctrl would normally add the input to the selected device; here one row must remain selected.
    pressRow(*m_tree, device);
    pressRow(*m_tree, first, Qt::ControlModifier);
    EXPECT_TRUE(m_tree->selectionModel()->selectedRows().size() == 1)
        << "a device and an input are not selected together";

    pressRow(*m_tree, first);
    const auto payload = dragFrom(*m_tree, first, "SignalInput");
    EXPECT_EQ(payload, record);
    // The payload is dereferenced for the drop, so a drag that gave none has to end the test here.
    ASSERT_TRUE(payload.has_value());
    ready();
    drop(own, "SignalInput", *payload);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(monitors(VideoMonitorType::Roam).size(), 1u);
}

TEST_F(SignalInputTree, ADeviceRowDraggedWithAnInputGivesAnEmptyRecord)
{
    showDecoders();
    const QModelIndex device = m_model->index(0, 0);
    const QModelIndex first = m_model->index(0, 0, device);
    const QPoint start = pointOf(*m_tree, first);
    // A press changes the selection itself, so it comes before the two rows are selected by code.
    // The move then starts the drag.
    press(m_tree->viewport(), start);
    // The mouse cannot select rows of two levels; a caller can.
    m_tree->selectionModel()->clearSelection();
    m_tree->selectionModel()->select(device, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_tree->selectionModel()->select(first, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    moveTo(m_tree->viewport(), start + QPoint(40, 0));
    // Records are joined by ###. The device row has no GUID, which leaves the middle field of its
    // record empty.
    EXPECT_EQ(payloadOf(*m_tree, "SignalInput"),
              QString("-1,,-1###-1,%1,1").arg(first.data(Vistrel::SignalInputGUIDRole).toString()));
    release(m_tree->viewport(), start + QPoint(40, 0));
}

TEST_F(SignalInputTree, ShiftStaysUnderOneDeviceAndSelectingMarksThePlayingInputs)
{
    site().addDevice({.name = "SecondWall", .type = 710, .address = "192.0.2.120"});
    ASSERT_TRUE(addDevice(zelvokorr::Device::DeviceCategory::Decoder,
                          {.nickName = "SecondWall", .address = "192.0.2.120", .userName = "admin"}));
    showDecoders();
    ASSERT_EQ(m_model->rowCount(), 2);
    const QModelIndex first = m_model->index(0, 0, m_model->index(0, 0));
    const QModelIndex last = m_model->index(1, 0, m_model->index(0, 0));
    const QModelIndex other = m_model->index(0, 0, m_model->index(1, 0));

    // Shift onto the other device's input must not extend the range, so one row stays selected.
    // Shift onto row 1 of the same device selects rows 0 and 1, hence 2.
    pressRow(*m_tree, first);
    pressRow(*m_tree, other, Qt::ShiftModifier);
    EXPECT_EQ(m_tree->selectionModel()->selectedRows().size(), 1);
    pressRow(*m_tree, last, Qt::ShiftModifier);
    EXPECT_EQ(m_tree->selectionModel()->selectedRows().size(), 2);

    // QIcon has no comparison operator, so the icons are compared as 16-pixel images.
    const auto icon = [](const QModelIndex& index) {
        return index.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    m_tree->SelectSignalInputs({other}, CSignalInputTreeView::Shown);
    EXPECT_EQ(m_tree->currentIndex(), other);
    // The first input is never marked, so its icon serves as the reference for both states.
    EXPECT_NE(icon(other), icon(first));
    m_tree->SelectSignalInputs({other}, CSignalInputTreeView::NotShown);
    EXPECT_EQ(icon(other), icon(first));
}

}  // namespace

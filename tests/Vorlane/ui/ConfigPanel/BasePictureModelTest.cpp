/*
 * Tests the models that list the base map pictures of each device, and the tree view from which
 * those pictures are dragged. Most tests change something at the simulated host, such as a login,
 * a name or a device, and then wait until the model shows it. What a matrix lists depends on what
 * the module has read of it, so tests that need its pictures read it before they build the model.
 * The drag tests put a view on top of a model and send mouse events to its viewport.
 */
#include "Ortelink/Command.h"
#include "Vistrel/ItemDataRole.h"
#include "Vorlane/Logical/Resource/ResourceMgr.h"
#include "Vorlane/ui/ConfigPanel/BasePictureMgrModel.h"
#include "Vorlane/ui/ConfigPanel/PicTreeView.h"
#include "tests/support/Fixture.h"

#include <QApplication>
#include <QDrag>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace Vorlane;
using testing::Each;
using testing::ElementsAre;
using zelvokorr::Device::DeviceCategory;

namespace {

class BasePictures : public VorlaneTest {
protected:
    // Without a parent this reads the top level, where the devices are; with a device's row it
    // reads that device's pictures.
    static std::vector<std::string> texts(const QAbstractItemModel& model, const QModelIndex& parent = {})
    {
        std::vector<std::string> names;
        for (int row = 0; row < model.rowCount(parent); ++row)
            names.push_back(model.index(row, 0, parent).data().toString().toStdString());
        return names;
    }

    // A row without a number would show up as 0, which is what toInt gives for an invalid
    // QVariant.
    static std::vector<int> numbers(const QAbstractItemModel& model, const QModelIndex& parent)
    {
        std::vector<int> values;
        for (int row = 0; row < model.rowCount(parent); ++row)
            values.push_back(model.index(row, 0, parent).data(Vistrel::NumberRole).toInt());
        return values;
    }

    // Goes by the shown text, so a renamed device is no longer found under its old name. The index
    // is invalid when nothing matches, which the tests use to wait for a row to come or go.
    static QModelIndex deviceRow(const QAbstractItemModel& model, const std::string& name)
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data().toString().toStdString() == name)
                return model.index(row, 0);
        }
        return {};
    }

    /// Whether the row shows the greyed picture.
    static bool isGreyed(const QModelIndex& row)
    {
        // Icons have no comparison of their own, so both are drawn at 16 pixels and their images
        // compared.
        const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
        return image(row.data(Qt::DecorationRole).value<QIcon>()) ==
               image(QIcon(":/ZelvoKorr/Tree/Images/Public/Control/Tree/BaseMapDisable.png"));
    }

    /// Gives the device's base map of that number a name, as the host does when a picture is stored there.
    void namePicture(const std::string& device, int pictureNo, const std::string& name)
    {
        // The channel's record supplies the GUID by which the channel is then renamed. An
        // assertion that fails here leaves this helper alone; the calling test runs on and is
        // marked as failed.
        const auto record =
            client().deviceManager()->HoldDevice(client().device(device).guid)->GetBaseMapChannel(pictureNo);
        ASSERT_TRUE(record.has_value());
        ASSERT_TRUE(client().deviceManager()->HoldChannel(record->guid)->Rename(name));
    }

    /// Has the module read the matrix, whose pictures the models list only when it has been read.
    Fundal::CRefPtr<CBaseResource> readMatrix()
    {
        // The resource is handed back because one test goes on to change its pictures; the others
        // just check that there is one.
        return CResourceMgr::Instance()->GetOrCreateResource(keyOf("Matrix"));
    }
};

TEST_F(BasePictures, ListTheWallDevicesWithTheirPicturesAndFollowTheHost)
{
    ASSERT_TRUE(readMatrix());
    CBasePictureMgrModel model;
    // Listens from the start, so the count of 1 further down also shows that the logouts, the
    // login and the renaming removed no device.
    QSignalSpy removed(&model, &CBasePictureMgrModel::signalDelModel);

    // Neither an ordinary decoder nor another wall decoder than the one type has pictures here.
    EXPECT_THAT(texts(model), ElementsAre("OldWall", "Matrix", "Controller"));
    // This index is used through the login, the logouts and the renaming below. A plain
    // QModelIndex does not follow a row that moves, so the test depends on the model changing this
    // row in place. It is also the first row, so the removal of the controller further down does
    // not shift it.
    const QModelIndex wall = deviceRow(model, "OldWall");
    EXPECT_EQ(wall.data(Vistrel::NodeTypeRole).toInt(), 37);
    EXPECT_EQ(wall.data(Vistrel::DeviceGUIDRole).toString().toStdString(), keyOf("OldWall").id);
    EXPECT_THAT(texts(model, wall), ElementsAre("Picture 1", "Picture 2", "Picture 3", "Picture 4"));
    EXPECT_THAT(numbers(model, wall), ElementsAre(1, 2, 3, 4));
    // Rows count from 0 and pictures from 1, so row 1 is picture 2, the one that is given a name
    // below.
    const QModelIndex picture = model.index(1, 0, wall);
    EXPECT_EQ(picture.data(Vistrel::NodeTypeRole).toInt(), PictureNode);
    EXPECT_EQ(picture.data(Vistrel::FirstPixmapTipRole).toString(), "Modify");
    EXPECT_EQ(picture.data(Vistrel::SecondPixmapTipRole).toString(), "Delete");
    EXPECT_TRUE(isGreyed(picture)) << "no picture is stored yet";
    EXPECT_FALSE(model.flags(picture) & Qt::ItemIsEditable);
    // A matrix names a slot without a picture by its number, and offers to read them again.
    const QModelIndex matrix = deviceRow(model, "Matrix");
    EXPECT_THAT(texts(model, matrix), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(matrix.data(Vistrel::FirstPixmapTipRole).toString(), "Refresh");
    EXPECT_EQ(deviceRow(model, "Controller").data(Vistrel::NodeTypeRole).toInt(), 61);

    // A login reads the pictures again, and changes the rows that are there rather than adding more.
    namePicture("OldWall", 2, "Lobby");
    client().logout("OldWall");
    ASSERT_TRUE(client().login("OldWall"));
    ASSERT_TRUE(waitUntil([&] { return model.index(1, 0, wall).data().toString() == "Lobby"; }));
    EXPECT_THAT(numbers(model, wall), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(isGreyed(model.index(1, 0, wall)));

    // A logout greys every picture and keeps them listed.
    client().logout("OldWall");
    ASSERT_TRUE(waitUntil([&] { return isGreyed(model.index(1, 0, wall)); }));
    EXPECT_EQ(model.rowCount(wall), 4);

    client().renameDevice("OldWall", "Wall A");
    EXPECT_TRUE(waitUntil([&] { return wall.data().toString() == "Wall A"; }));

    // Taken while the device still exists, to compare with what the signal reports once it is
    // gone.
    const DevCategoryAndID controller = keyOf("Controller");
    client().removeDevice("Controller");
    ASSERT_TRUE(waitUntil([&] { return !deviceRow(model, "Controller").isValid(); }));
    ASSERT_EQ(removed.count(), 1);
    // The first argument of the first emission.
    EXPECT_EQ(removed.front().front().value<DevCategoryAndID>(), controller);
    EXPECT_FALSE(model.HasDeviceModel(controller));

    // Set up after the removal, so that what it counts is the arrival of the new matrix.
    QSignalSpy added(&model, &CBasePictureMgrModel::signalAddModel);
    ASSERT_TRUE(addDevice(DeviceCategory::Matrix, {.nickName = "Annex", .address = "192.0.2.52"}));
    EXPECT_TRUE(waitUntil([&] { return deviceRow(model, "Annex").isValid(); }));
    EXPECT_EQ(added.count(), 1);
}

TEST_F(BasePictures, HandBackEveryDeviceThatTheyHeld)
{
    // Others may have devices on loan already, so the end is compared with this count and not with
    // zero.
    const int before = client().openLoans();
    // The optional lets the test end the model's life before the last count.
    std::optional<CBasePictureMgrModel> model(std::in_place);
    EXPECT_GT(client().openLoans(), before);
    model.reset();
    // Runs the pending events first, so that a device whose return was put off is counted as
    // returned.
    settle();
    EXPECT_EQ(client().openLoans(), before);
}

TEST_F(BasePictures, AMatrixPictureKeepsTheNumberOfItsSlot)
{
    // A slot that cannot be read is left out of the matrix's list, so the others no longer stand at their numbers.
    ASSERT_TRUE(readMatrix());
    // The matrix is read three times. The first read is kept out of the journal, the second shows
    // at which place the call for picture 2 comes, and the third meets a failure at that place.
    // This works as long as the second and third reads make the same calls in the same order.
    site().clearJournal();
    ASSERT_TRUE(readMatrix());
    const auto calls = site().journal();
    const auto second = std::ranges::find_if(
        calls, [](const auto& call) { return call.command == Ortelink::Command::GetPictureInfo && call.channel == 2; });
    ASSERT_NE(second, calls.end());
    // The journal counts from 0 and failCall from 1: if the call for picture 2 is entry 4, the
    // difference is 4 and the fifth call from here has to fail.
    site().failCall(static_cast<int>(second - calls.begin()) + 1);
    const auto matrix = readMatrix();
    // A failure still pending would mean that the read never came to the chosen call, and it would
    // strike a later one.
    ASSERT_FALSE(site().isFailurePending());
    ASSERT_EQ(matrix->GetPictureInfos().size(), 3u);

    CBasePictureMgrModel model;
    CBasePictureModel* pictures = model.GetDeviceModel(keyOf("Matrix"));
    ASSERT_NE(pictures, nullptr);
    const QModelIndex row = deviceRow(model, "Matrix");
    // With slot 2 left out, row 1 holds slot 3 and row 2 holds slot 4.
    EXPECT_THAT(numbers(model, row), ElementsAre(1, 3, 4));
    EXPECT_THAT(texts(model, row), ElementsAre("1", "3", "4"));

    // A picture stored in slot 3 names its row after a refresh.
    matrix->SetPictureInfo(3, "Map");
    pictures->RefreshMatrixPictures();
    EXPECT_THAT(texts(model, row), ElementsAre("1", "Map", "4"));
    EXPECT_FALSE(isGreyed(model.index(1, 0, row)));
    // Asked for by slot number, not by row: 3 leads to row 1.
    EXPECT_EQ(pictures->GetPictureIndex(3).data().toString(), "Map");
}

// Runs the tests at a site whose matrix has no base map windows, by changing that one ability in
// the usual description.
class PicturesOfAMatrixWithoutBaseMaps : public BasePictures {
protected:
    Simulator::SiteDescription describeSite() const override
    {
        Simulator::SiteDescription description = VorlaneTest::describeSite();
        // The result is dereferenced unchecked, so the usual site must have a device named Matrix.
        auto& matrix = *std::ranges::find(description.devices, "Matrix", &Simulator::DeviceDescription::name);
        matrix.abilities.baseMapWindows = 0;
        return description;
    }
};

TEST_F(PicturesOfAMatrixWithoutBaseMaps, AreDroppedAtItsLoginOnceTheMatrixIsRead)
{
    // Built on purpose without reading the matrix first, as that is the state in which it is still
    // listed.
    CBasePictureMgrModel model;
    CBasePictureModel* pictures = model.GetDeviceModel(keyOf("Matrix"));
    ASSERT_NE(pictures, nullptr) << "a matrix that was not read yet is listed";
    // The device model removes itself from within its own event, so it must outlive that event.
    QPointer<CBasePictureModel> watched(pictures);
    bool aliveAtRemoval = false;
    // A lambda connected without a context object is called directly, within the emission, so it
    // sees whether the device model still exists at that moment.
    QObject::connect(&model, &CBasePictureMgrModel::signalDelModel, [&] { aliveAtRemoval = !watched.isNull(); });

    client().logout("Matrix");
    ASSERT_TRUE(client().login("Matrix"));
    ASSERT_TRUE(waitUntil([&] { return !deviceRow(model, "Matrix").isValid(); }));
    EXPECT_TRUE(aliveAtRemoval);
    // The deletion is due once the events have run; the QPointer turns null when the object is
    // destroyed.
    settle();
    EXPECT_TRUE(watched.isNull());
    EXPECT_THAT(texts(model), ElementsAre("OldWall", "Controller"));

    // Now that it is known to have none, a new model leaves it out at once.
    CBasePictureMgrModel again;
    EXPECT_FALSE(again.HasDeviceModel(keyOf("Matrix")));
}

TEST_F(BasePictures, CheckAndEnableStatesBelongToEachModel)
{
    CBasePictureMgrModel first;
    CBasePictureMgrModel second;
    // Both indexes name the same picture in different models. Just the first is changed below, so
    // a state kept in something they share would show in the second.
    const QModelIndex picture = first.index(0, 0, deviceRow(first, "OldWall"));
    const QModelIndex other = second.index(0, 0, deviceRow(second, "OldWall"));

    ASSERT_TRUE(first.setData(picture, Qt::Checked, Vistrel::CheckedRole));
    // A value of 0 clears every item flag, ItemIsEnabled among them.
    ASSERT_TRUE(first.setData(picture, 0, Vistrel::FlagsRole));

    EXPECT_EQ(picture.data(Vistrel::CheckedRole).toInt(), Qt::Checked);
    EXPECT_FALSE(first.flags(picture) & Qt::ItemIsEnabled);
    // A state that was never set is an invalid QVariant, not Qt::Unchecked.
    EXPECT_FALSE(other.data(Vistrel::CheckedRole).isValid());
    EXPECT_TRUE(second.flags(other) & Qt::ItemIsEnabled);
}

class PictureTree : public BasePictures {
protected:
    void SetUp() override
    {
        BasePictures::SetUp();
        // A fatal failure in the base SetUp returns from that call alone, so it has to be asked
        // for here before a view is built.
        if (HasFatalFailure())
            return;
        m_view.emplace();
        m_view->resize(300, 600);
        m_view->show();
    }

    void TearDown() override
    {
        // The view goes before the fixture that it was built on.
        m_view.reset();
        BasePictures::TearDown();
    }

    // The position is worked out from the row's present place in the view, so the row must be laid
    // out and its parents expanded.
    void send(QEvent::Type type, const QModelIndex& row, Qt::MouseButton button, Qt::MouseButtons buttons,
              QPoint offset = {})
    {
        QMouseEvent event(type, m_view->visualRect(row).center() + offset, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &event);
    }

    /// The payload of the drag that pressing on the row and moving away starts; empty when none starts.
    std::optional<QString> dragFrom(const QModelIndex& row, int distance = 40)
    {
        settle();  // Qt lets go of the drags that have ended.
        send(QEvent::MouseButtonPress, row, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, row, Qt::NoButton, Qt::LeftButton, {distance, 0});
        std::optional<QString> payload;
        // The drag is found as a child of the view. One left from an earlier call would be found
        // too, which is why the events are run at the start.
        if (const auto drags = m_view->findChildren<QDrag*>(); !drags.isEmpty())
            payload = drags.back()->mimeData()->property("BackGroundData").toString();
        // Ends the gesture, so that the next call begins with a fresh press.
        send(QEvent::MouseButtonRelease, row, Qt::LeftButton, Qt::NoButton, {distance, 0});
        return payload;
    }

    // The models that the tests set are locals and die before this view; Qt then puts an empty
    // model in their place.
    std::optional<CPicTreeView> m_view;
};

TEST_F(PictureTree, DragsPictureRowsWithTheirDeviceAndNumber)
{
    ASSERT_TRUE(readMatrix());
    CBasePictureMgrModel model;
    m_view->setModel(&model);
    m_view->expandAll();
    const QModelIndex matrix = deviceRow(model, "Matrix");

    // A device row carries no number of its own.
    EXPECT_EQ(dragFrom(model.index(2, 0, matrix)), "4,0,3,200");
    EXPECT_EQ(dragFrom(model.index(0, 0, deviceRow(model, "Controller"))), "9,0,1,200");
    EXPECT_EQ(dragFrom(matrix), std::nullopt) << "a device is not dragged";
    EXPECT_EQ(dragFrom(model.index(0, 0, matrix), 2), std::nullopt) << "too short a move";

    // Over a picture the cursor points, also while no button is held.
    send(QEvent::MouseMove, model.index(0, 0, matrix), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_view->cursor().shape(), Qt::PointingHandCursor);
    send(QEvent::MouseMove, matrix, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_view->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PictureTree, DragsAVirtualScreenOfNoDeviceAndReportsOnlyTheButtonsThatARowHas)
{
    CBaseMapListModel list;
    auto* screen = new CPictureItemModel(PictureKind::VirtualScreen, 2, {}, "Screen", true);
    ASSERT_TRUE(list.AddModel(screen));
    m_view->setModel(&list);
    // Without a device the first two fields are -1; the 2 is the number given to the constructor
    // above.
    EXPECT_EQ(dragFrom(list.index(0, 0)), "-1,-1,2,201");

    QSignalSpy first(&*m_view, &CPicTreeView::SignalItemRightOneClicked);
    QSignalSpy second(&*m_view, &CPicTreeView::SignalItemRightTwoClicked);
    QSignalSpy third(&*m_view, &CPicTreeView::SignalItemRightThreeClicked);
    // The signal is emitted by hand with the role of the button, so no button has to be hit with
    // the mouse.
    emit m_view->SignalClicked(list.index(0, 0), Vistrel::SecondPixmapRole);
    emit m_view->SignalClicked(list.index(0, 0), Vistrel::ThirdPixmapRole);
    EXPECT_EQ(first.count(), 0);
    EXPECT_EQ(second.count(), 1);
    EXPECT_EQ(third.count(), 0) << "the row has no third button";

    QVector<QStandardItemModel*> models;
    list.GetBaseMapModels(models);
    // The list hands out the very object that was added, not a copy, and removing it goes by the
    // same pointer.
    EXPECT_THAT(models, ElementsAre(screen));
    EXPECT_TRUE(list.RemoveBaseMapModel(screen));
    EXPECT_EQ(list.rowCount(), 0);
}

}  // namespace

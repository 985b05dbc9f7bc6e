#pragma once

#include "Quintar/RuzoDeviceEvents.h"
#include "Vistrel/CombinationModel.h"
#include "Vorlane/model/DevCategoryAndID.h"
#include "zelvokorr/Held.h"
#include "zelvokorr/IAbstractRuzoDevice.h"
#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QModelIndex>
#include <QObject>
#include <QStandardItem>
#include <QString>

#include <vector>

namespace Vorlane {

/// Node types of the rows of the base-picture models beside the host's device node types.
enum BasePictureNodeType { PictureNode = 200, VirtualScreenNode = 201 };

/// What a picture row stands for.
enum class PictureKind { VirtualScreen = 1, Picture = 2 };

/// A device row. It follows the device's name.
class CPictureDeviceNodeItem : public QObject, public QStandardItem, public zelvokorr::IAbstractRuzoDeviceObserver {
    Q_OBJECT

public:
    ~CPictureDeviceNodeItem() override;

    /// Stops following the device.
    void Detach();

    void UpdateAbstractRuzoDeviceState(const Param& param) override;

protected:
    CPictureDeviceNodeItem(zelvokorr::IAbstractRuzoDevice* device, const char* icon, int nodeType);

private:
    zelvokorr::IAbstractRuzoDevice* m_pDevice;
};

class CDecodeNodeItem : public CPictureDeviceNodeItem {
    Q_OBJECT

public:
    explicit CDecodeNodeItem(zelvokorr::IAbstractRuzoDevice* device);
};

/// Offers a refresh of its pictures at its right end.
class CMatrixNodeItem : public CPictureDeviceNodeItem {
    Q_OBJECT

public:
    explicit CMatrixNodeItem(zelvokorr::IAbstractRuzoDevice* device);
};

class CScreenCtrlNodeItem : public CPictureDeviceNodeItem {
    Q_OBJECT

public:
    explicit CScreenCtrlNodeItem(zelvokorr::IAbstractRuzoDevice* device);
};

/// A picture of a device, greyed while its slot is not used. Modify and Delete stand at its right end.
class CPictureItem : public QObject, public QStandardItem {
    Q_OBJECT

public:
    CPictureItem(int pictureNo, const QString& name, bool used, QObject* parent = nullptr);

    void SetUsed(bool used);

protected:
    /// The tips of the right-hand pictures come in the translation of the row's own class.
    CPictureItem(int pictureNo, const QString& name, int nodeType, const QString& modifyTip, const QString& deleteTip,
                 QObject* parent);
};

/// A virtual screen of a device; never greyed.
class CVirtualScreenItem : public CPictureItem {
    Q_OBJECT

public:
    CVirtualScreenItem(int number, const QString& name, QObject* parent = nullptr);
};

/// One picture of one device, as a model of one row.
class CPictureItemModel : public Vistrel::CCombinationModel {
    Q_OBJECT

public:
    /// Without a row for a kind that is neither a picture nor a virtual screen.
    CPictureItemModel(PictureKind kind, int pictureNo, DevCategoryAndID key, const QString& name, bool used,
                      QObject* parent = nullptr);

    int GetPictureNo() const { return m_pictureNo; }
    PictureKind GetKind() const { return m_kind; }
    QString GetName() const { return m_name; }
    DevCategoryAndID GetKey() const { return m_key; }

    /// False without a row.
    bool SetName(const QString& name);
    void SetUsed(bool used);
    void SetPictureNo(int pictureNo);

private:
    CPictureItem* Item() const;

    int m_pictureNo;
    PictureKind m_kind;
    QString m_name;
    DevCategoryAndID m_key;
};

/// One device with its pictures below its row. It reads them again when the device logs in.
class CBasePictureModel : public Vistrel::CCombinationModel, public zelvokorr::IAbstractRuzoDeviceObserver {
    Q_OBJECT

public:
    /// Empty for a device that is none of those with pictures.
    CBasePictureModel(zelvokorr::IAbstractRuzoDevice* device, QObject* parent = nullptr);
    ~CBasePictureModel() override;

    /// False when the picture was there already; it then takes the name and used state.
    bool AddPicture(PictureKind kind, int pictureNo, const DevCategoryAndID& key, const QString& name, bool used);
    bool FindPicture(PictureKind kind, int pictureNo, CPictureItemModel** found) const;
    /// Removes the first picture of the kind that belongs to the device.
    bool DelPicture(PictureKind kind, const DevCategoryAndID& key);
    /// Removes every picture.
    bool Clear();
    /// (None, empty) without a device.
    DevCategoryAndID GetKey() const;

    /// The picture of a row of this model; null for an invalid index.
    CPictureItemModel* GetPictureModel(const QModelIndex& index) const;
    /// The row of the first picture with that number; invalid when there is none.
    QModelIndex GetPictureIndex(int pictureNo) const;
    // Nothing happens for an invalid index.
    bool SetPictureNo(const QModelIndex& index, int pictureNo);
    bool SetPictureUsed(const QModelIndex& index, bool used);
    bool SetPictureName(const QModelIndex& index, const QString& name);
    /// Takes names and used states of a matrix's pictures from its resource again.
    void RefreshMatrixPictures();

    /// Stops following the device. The model shows what it has until it goes.
    void Detach();

    void UpdateAbstractRuzoDeviceState(const Param& param) override;

signals:
    void SignalRuzoDeviceEvent(Quintar::CRuzoDeviceEvent event);

private slots:
    void OnRuzoDeviceEvent(Quintar::CRuzoDeviceEvent event);

private:
    void ReadPictures();
    CPictureDeviceNodeItem* DeviceRow() const;

    zelvokorr::IAbstractRuzoDevice* m_pDevice;
    QObject* m_pParent;
};

/// The base pictures of every display device of the host. It follows the host's device list.
class CBasePictureMgrModel : public Vistrel::CCombinationModel, public zelvokorr::IAbstractRuzoDeviceManagerObserver {
    Q_OBJECT

public:
    explicit CBasePictureMgrModel(QObject* parent = nullptr);
    ~CBasePictureMgrModel() override;

    /// False for null, for a device that has a model already, and for one whose resource has no base maps.
    bool AddDevice(zelvokorr::IAbstractRuzoDevice* device);
    /// The model goes once control is back in the event loop, since it may be the one that asked.
    bool DelDevice(const DevCategoryAndID& key);
    bool HasDeviceModel(const DevCategoryAndID& key) const;
    CBasePictureModel* GetDeviceModel(const DevCategoryAndID& key) const;
    void GetDeviceModels(std::vector<CBasePictureModel*>& models) const;

    void UpdateAbstractRuzoDeviceManagerState(const Param& param) override;

signals:
    void SignalRuzoDeviceManagerEvent(Quintar::CRuzoDeviceManagerEvent event);
    void signalAddModel(Vorlane::DevCategoryAndID key);
    void signalDelModel(Vorlane::DevCategoryAndID key);

private slots:
    void OnRuzoDeviceManagerEvent(Quintar::CRuzoDeviceManagerEvent event);

private:
    /// Takes a device of the kinds that have pictures; hands back any other.
    void Accept(zelvokorr::Held<zelvokorr::IAbstractRuzoDevice> device);

    zelvokorr::IAbstractRuzoDeviceManager* m_pManager = nullptr;
    std::vector<zelvokorr::Held<zelvokorr::IAbstractRuzoDevice>> m_devices;
};

}  // namespace Vorlane

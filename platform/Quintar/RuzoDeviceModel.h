#pragma once

#include "zelvokorr/IAbstractRuzoDeviceManager.h"

#include <QStandardItemModel>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace Quintar {

/// How a device model builds its rows.
struct RuzoDeviceNodeParam {
    /// Which channels stand under a device. The other flags are the host's; the stand-in reads none of them.
    enum ChannelFlag { DecodeOutputs = 1, SignalInputs = 2, BaseMaps = 3, VirtualLEDs = 4 };

    std::uint8_t showDevices = 0;
    std::vector<std::int32_t> list;
    std::uint8_t showChannels = 0;
    std::uint32_t value = 0;
    std::array<std::uint8_t, 12> flags{};

    bool Shows(ChannelFlag flag) const { return flags[flag] != 0; }
};

/// Node types of the rows of the device models.
enum RuzoNodeType {
    DecodeOutputNode = 38,
    SignalInputNode = 39,
    DecodingDeviceNode = 37,
    MatrixNode = 40,
    ScreenControllerNode = 61,
    ScreenControllerOutputNode = 63,
    BaseMapNode = 65,
    VirtualLEDNode = 67,
    DecoderOfOutputsNode = 90,  ///< A decoding device in a list of outputs.
    EncodingDeviceNode = 2,
};

/// Devices as top-level rows and the channels that the parameter asks for below them, following the host live.
class CRuzoDeviceRowsModel : public QStandardItemModel {
    Q_OBJECT

public:
    ~CRuzoDeviceRowsModel() override;

    QModelIndex GetDeviceIndex(const std::string& deviceGUID) const;
    QModelIndex GetDecodeOutputIndex(const std::string& guid) const;
    QModelIndex GetBaseMapIndex(const std::string& guid) const;
    QModelIndex GetVirtualLEDIndex(const std::string& guid) const;

protected:
    CRuzoDeviceRowsModel(const RuzoDeviceNodeParam& param, zelvokorr::IAbstractRuzoDeviceManager* manager,
                         QObject* parent);

    /// Whether the device has a row here.
    virtual bool Lists(const zelvokorr::DeviceInfoStruct& device) const = 0;
    /// Adds the rows of every listed device. Call once, from the constructor of the final class.
    void Load();

private:
    class Observer;
    struct Channel {
        std::string guid;
        std::string name;
        int nodeType = 0;
        int guidRole = 0;
        int numberRole = 0;
        std::int32_t number = -1;
        bool operator==(const Channel& other) const
        {
            return guid == other.guid && name == other.name && nodeType == other.nodeType && number == other.number;
        }
    };

    void AddDevice(const zelvokorr::DeviceInfoStruct& device);
    void RemoveDevice(const std::string& deviceGUID);
    void RefreshDevice(const std::string& deviceGUID);
    int DeviceNodeType(zelvokorr::Device::DeviceCategory category) const;
    std::vector<Channel> ChannelsOf(const zelvokorr::DeviceInfoStruct& device) const;
    void SetChannels(QStandardItem* device, const std::vector<Channel>& channels);
    QModelIndex FindChild(int role, const std::string& guid) const;
    void OnManagerState(const std::string& deviceGUID, zelvokorr::Device::ManagerState state);

    RuzoDeviceNodeParam m_param;
    zelvokorr::IAbstractRuzoDeviceManager* m_pManager;
    std::unique_ptr<Observer> m_pObserver;
    std::map<std::string, zelvokorr::Held<zelvokorr::IAbstractRuzoDevice>> m_devices;  ///< Those with a row.
    std::map<std::string, std::vector<Channel>> m_shown;  ///< The channel rows of each device.
};

/// All display devices of the host.
class CIRuzoDeviceManagerModel : public CRuzoDeviceRowsModel {
    Q_OBJECT

public:
    CIRuzoDeviceManagerModel(const RuzoDeviceNodeParam& param, zelvokorr::IAbstractRuzoDeviceManager* manager,
                             QObject* parent = nullptr, QWidget* widget = nullptr);

protected:
    bool Lists(const zelvokorr::DeviceInfoStruct& device) const override;
};

/// One device of the host.
class CIRuzoDeviceModel : public CRuzoDeviceRowsModel {
    Q_OBJECT

public:
    CIRuzoDeviceModel(const RuzoDeviceNodeParam& param, zelvokorr::IAbstractRuzoDeviceManager* manager,
                      const std::string& deviceGUID, QObject* parent = nullptr, bool editable = false,
                      QWidget* widget = nullptr);

protected:
    bool Lists(const zelvokorr::DeviceInfoStruct& device) const override;

private:
    std::string m_deviceGUID;
};

}  // namespace Quintar

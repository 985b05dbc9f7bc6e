#pragma once

#include "simulator/Network.h"

#include <QDir>

#include <mutex>
#include <string>
#include <thread>

namespace Simulator {

/// Keeps what the devices hold in a folder, one file for each, without passwords. It saves on a thread of its own, so
/// no call waits for the disk. A device whose file is damaged starts from its factory state.
class StateStore {
public:
    /// Loads the folder into a network that nobody else uses yet.
    StateStore(Network& network, const QString& folder);
    ~StateStore();

    void save();

private:
    void loadAddedDevices();
    void loadState(Device& device);
    void forgetStates(const std::string& guid);
    void saveRegularly(std::stop_token stop);

    Network& m_network;
    QDir m_folder;
    std::mutex m_saveMutex;
    std::jthread m_saver;
};

}  // namespace Simulator

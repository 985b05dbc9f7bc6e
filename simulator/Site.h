#pragma once

#include "Ortelink/Errors.h"
#include "simulator/Call.h"
#include "simulator/DeviceState.h"
#include "simulator/Faults.h"
#include "simulator/SiteDescription.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace Simulator {

struct Network;
class StateStore;

/// The devices behind the device SDK. While a site exists, which only one may at a time, the NET_DVR_ functions talk to
/// it. Every operation is thread-safe. A device is named by its GUID or by its name.
class Site {
public:
    /// With a state folder the devices go on where they stopped, and those that were added are there again.
    explicit Site(SiteDescription description, const QString& stateFolder = {});
    ~Site();

    /// Null while there is no site.
    static Site* current();

    /// A copy, with the devices that were added and their cameras.
    SiteDescription description() const;
    std::optional<CameraDescription> camera(int id) const;
    std::optional<CameraDescription> camera(LoginID login, std::uint32_t channel) const;

    /// NoLogin for a device that is unknown or offline. A device that is logged in keeps its handle.
    LoginID login(const std::string& device);
    void logout(const std::string& device);
    LoginID loginOf(const std::string& device) const;

    /// Adds a device (see describeDevice) with that many cameras. Its password is never stored. False when a device
    /// already has its address and port.
    bool addDevice(const DeviceDescription& device, std::uint32_t cameras = 0);
    /// A device of the site file is back in the next run.
    void removeDevice(const std::string& device);

    /// A copy of what a device holds. Throws std::out_of_range for an unknown device.
    DeviceState state(const std::string& device) const;
    /// Writes the state folder now, which otherwise happens shortly after a change and at the end.
    void save();

    /// Every such call fails, until behave().
    void refuse(Command command, std::uint32_t error = Ortelink::Errors::Refused);
    void refuse(const std::string& function, std::uint32_t error = Ortelink::Errors::Refused);
    /// The next `answered` calls of the function go through, and every one after them fails, until behave(): as a
    /// device that takes a write and then refuses the one that would undo it.
    void refuseAfter(const std::string& function, int answered, std::uint32_t error = Ortelink::Errors::Refused);
    /// Such calls wait, as a device that is slow to answer, until release() or behave(). The other calls go on, and
    /// the caller's thread waits.
    void hold(const std::string& function);
    void hold(Command command);
    /// Whether a held call has come and waits.
    bool isHolding() const;
    void release();
    /// The call goes through, but does nothing and gives each item this status.
    void refuseItems(Command command, std::uint32_t status = Ortelink::Errors::Refused);
    /// Only the n-th call from now fails; 1 is the next.
    void failCall(int n, std::uint32_t error = Ortelink::Errors::Refused);
    /// As failCall(n), counting only the calls that the journal keeps: the data that a playback pushes meanwhile, as
    /// often as the decoder asks for it again, goes by.
    void failJournaledCall(int n, std::uint32_t error = Ortelink::Errors::Refused);
    /// Whether the call chosen by failCall() is still to come.
    bool isFailurePending() const;
    /// Only the n-th call of the function from now fails; 1 is the next.
    void failCall(const std::string& function, int n, std::uint32_t error = Ortelink::Errors::Refused);
    void answerWith(Hostility hostility);
    void setUploadOutcome(UploadOutcome outcome);
    /// Ends all of the above, and lets a held call answer.
    void behave();
    /// As after an upgrade: the device reports what it can do afresh.
    void setAbilities(const std::string& device, const Abilities& abilities);

    /// The last few thousand calls, oldest first.
    std::vector<Call> journal() const;
    std::vector<Call> calls(Command command) const;
    std::vector<Call> calls(const std::string& function) const;
    void clearJournal();

private:
    Q_DISABLE_COPY_MOVE(Site)

    void failNthCall(int n, std::uint32_t error, bool bJournaledCallsOnly);

    std::shared_ptr<Network> m_pNetwork;
    std::unique_ptr<StateStore> m_pStore;
};

}  // namespace Simulator

#pragma once

#include "Vorlane/model/VideoMonitorID.h"
#include "Vorlane/ui/VideoWallScene/SignalInputDropRecord.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

class CVideoMonitorFrame;

/// Cameras, camera groups, device streams and signal inputs dropped on one canvas, decoded into its windows.
class CDecodeDrops {
public:
    explicit CDecodeDrops(CVideoMonitorFrame& frame)
        : m_frame(frame)
    {
    }

    /// The cameras of a "GroupStream" payload, groups expanded. Its first record decides how all are read.
    std::vector<int> ParseGroupStreamPayload(const QString& payload) const;
    static std::vector<SignalInputDropRecord> ParseSignalInputPayload(const QString& payload);

    void OnGroupStreamDrop(const QString& payload);
    void OnThirdStreamDrop(int deviceID, int streamID);
    void OnSignalInputDrop(const QString& payload);

    void DropDecoderInput(const std::vector<SignalInputDropRecord>& records);
    void DropEncoderInput(const std::vector<SignalInputDropRecord>& records);
    void DropScreenControllerInputs(const std::vector<SignalInputDropRecord>& records);

    /// One camera, device stream or signal input into one window, through a new roam window where the output needs
    /// one. On false, error holds the text to show.
    bool DecodeOnWindow(int deviceID, int cameraID, const VideoMonitorID& target, int window, QString& error,
                        const std::string& source);

private:
    struct DropTarget {
        VideoMonitorID current;  ///< the window under the cursor when the drag came in
        int currentWindow = 0;
        VideoMonitorID monitor;  ///< where the drop decodes
        int window = 0;
    };
    /// Decodes one item into one window; the failure's text, if any.
    using DecodeItem =
        std::function<std::optional<QString>(std::size_t item, const VideoMonitorID& monitor, int window)>;

    /// A roam window under the cursor gives the cell beneath it.
    std::optional<DropTarget> FindDropTarget() const;
    /// Empty on success, else the text to show.
    std::optional<QString> Decode(int deviceID, int cameraID, const VideoMonitorID& target, int window,
                                  const std::string& source);
    /// Spreads the items over the target's windows and those of the following monitors with outputs, row by row.
    void FillWindows(const DropTarget& target, std::size_t items, const DecodeItem& decode);
    std::vector<VideoMonitorID> FillTargets(const DropTarget& target, std::size_t items) const;
    /// Decoder and encoder inputs go only into outputs of their own device.
    void DropInputIntoItsOutput(const std::vector<SignalInputDropRecord>& records);
    /// Decodes with the busy mark up, so the main window ignores what the device reports meanwhile.
    void WhileBusy(const std::function<void()>& work);
    void ShowMessage(const QString& text) const;

    CVideoMonitorFrame& m_frame;
};

}  // namespace Vorlane

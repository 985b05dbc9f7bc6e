#pragma once

#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DecodeOutputInfo.h"

#include <optional>
#include <string>

class QLabel;

namespace Vorlane {

/// The settings of one decoder output, or of the first output of a joined screen.
class CTVWallDecOut : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    static constexpr int SingleOutput = -1;

    CTVWallDecOut(int category, const std::string& outputGUID, int bigScreenNo, bool bScreen, QWidget* parent);

    /// False for an output that the host does not know, and, with a message, for one that is offline.
    bool InitFromDevice();

    const std::optional<DecodeOutputInfo>& GetOutput() const { return m_output; }

private:
    const DeviceCategory m_category;
    const std::string m_outputGUID;
    const int m_bigScreenNo;
    const bool m_bScreen;
    std::optional<DecodeOutputInfo> m_output;
    QLabel* m_pName;
    QLabel* m_pResolution;
};

}  // namespace Vorlane

#pragma once

#include "Vistrel/BaseDialog.h"

#include <string>

class QLabel;

namespace Vorlane {

/// The settings of a background picture kept on a display device. For now it names the picture only: the upload
/// comes with the picture editor, so the dialog cannot yet be accepted.
class CBaseMapCfg : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CBaseMapCfg(QWidget* parent = nullptr);

    /// False, with the reason in the last error, for a picture that the host does not know or whose device is offline.
    bool Init(int category, const std::string& baseMapGUID);

private:
    QLabel* m_pName;
};

}  // namespace Vorlane

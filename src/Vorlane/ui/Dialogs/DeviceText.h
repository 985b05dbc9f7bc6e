#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QTextEdit;

namespace Vorlane {

/// A device's text in a text edit. What the operator enters is held to the bytes that the device takes. The text as it
/// was read is left as it stands: it goes back in its own bytes, which may be of another code page than ours and more
/// than the edit can show.
class CDeviceText : public QObject {
public:
    /// Belongs to the edit.
    CDeviceText(QTextEdit* edit, std::size_t maxBytes);

    void SetMaxBytes(std::size_t maxBytes) { m_maxBytes = maxBytes; }
    /// Shows the text that the device holds.
    void Show(const std::string& read);
    /// The bytes of what the operator entered; none while the edit shows the text as it was read.
    std::optional<std::string> Edited() const;

private:
    void DropExcess();

    QTextEdit* m_pEdit;
    std::size_t m_maxBytes;
    QString m_shownText;
    bool m_bShowing = false;
};

}  // namespace Vorlane

#pragma once

#include <QObject>

#include <cstddef>

class QTextEdit;

namespace Vorlane {

/// A device's text in a text edit. What the operator enters is held to the bytes that the device takes.
class CDeviceText : public QObject {
public:
    /// Belongs to the edit.
    CDeviceText(QTextEdit* edit, std::size_t maxBytes);

    void SetMaxBytes(std::size_t maxBytes) { m_maxBytes = maxBytes; }

private:
    void DropExcess();

    QTextEdit* m_pEdit;
    std::size_t m_maxBytes;
};

}  // namespace Vorlane

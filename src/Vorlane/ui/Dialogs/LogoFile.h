#pragma once

#include "Vorlane/Logical/Resource/ResItemList.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace Vistrel {
class CPathComboBox;
}

/// What the logo dialogs share: the picture file, the device's logo slots and the position of a logo.
namespace Vorlane::LogoFile {

/// The whole file, or none when it cannot be opened, is empty, is too long for the 32-bit length that goes with it to
/// the device, or gives fewer bytes than its size: a part of a picture would be taken for the whole.
std::optional<QByteArray> Read(const QString& path);

/// Lists the slots as the operator knows them: by name, or by position from 1 when unnamed. The item data is the
/// logo number. Without `all`, only the slots that hold a logo.
void FillSlots(QComboBox* combo, const std::vector<ResItemInfo>& items, bool all);

/// Offers the file chooser for BMP pictures, the only kind that the devices take as logos. Its texts are translated
/// in the context of the dialog.
void SetUpPathBox(Vistrel::CPathComboBox* path, const char* context);

/// Lays out a logo dialog's form: a grid of fields whose first row is the label and the field given, and returns
/// that grid for the rows that follow.
QGridLayout* LayOutFields(QWidget* form, const QString& firstLabel, QWidget* firstField);

/// The two position fields of a logo, 0 to 9999 each, whose tips are translated in the context of the dialog.
struct Position {
    static constexpr int Max = 9999;

    /// Puts the label and then "X" and "Y" with their fields on the row of the grid.
    Position(QGridLayout* grid, int row, const QString& label, const char* context);

    /// A tip and the focus at the first empty field.
    bool Check() const;
    /// What the field shows, or the value set when the field cannot show all of it and still shows what it could.
    std::uint32_t X() const;
    std::uint32_t Y() const;
    void Set(std::uint32_t x, std::uint32_t y);

    /// A value set into a field, and the text that the field then showed of it.
    struct SetValue {
        std::uint32_t value = 0;
        QString shown;
    };

    const char* m_context;
    QLineEdit* m_pX;
    QLineEdit* m_pY;
    std::optional<SetValue> m_setX;
    std::optional<SetValue> m_setY;
};

}  // namespace Vorlane::LogoFile

/*
 * Reads picture files, fills the slot and path boxes, and builds the position row for the dialogs
 * that handle logos. LayOutFields makes the grid first, and a Position then puts its row on that
 * grid. Position::Set remembers each value with the text the field showed for it, and X and Y hand
 * the value back while that text stands. Check should pass before X and Y are read, because an
 * empty field also reads as 0.
 */
#include "Vorlane/ui/Dialogs/LogoFile.h"

#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/Validators.h"
#include "Vistrel/Widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

#include <limits>

namespace Vorlane::LogoFile {
namespace {

// The row must already sit in a layout that belongs to a widget, because that widget becomes the
// parent of the label and the field. The Position constructor adds the row to its grid first for
// this reason.
QLineEdit* AddPositionField(QHBoxLayout* row, const char* name, const char* labelName, const QString& axis,
                            const QString& tip)
{
    auto* label = new Vistrel::CLabel(axis, row->parentWidget());
    label->setObjectName(labelName);
    auto* field = new Vistrel::CLineEdit(row->parentWidget());
    field->setObjectName(name);
    field->setValidator(new Vistrel::CIntValidator(0, Position::Max, field));
    field->setToolTip(tip);
    row->addWidget(label);
    row->addWidget(field);
    return field;
}

// Text of nothing but spaces counts as empty. The number itself is not looked at here; its range
// rests on the field's validator.
bool CheckField(QLineEdit* field, const QString& tip)
{
    if (!field->text().trimmed().isEmpty())
        return true;
    Vistrel::CToolTip::ShowText(field, tip);
    field->setFocus();
    return false;
}

/// A device may place a logo further than the four digits of a field reach.
Position::SetValue Show(QLineEdit* field, std::uint32_t value)
{
    // The text is read back from the field and not assumed to equal the number, so that ValueOf
    // compares with what was really shown.
    field->setText(QString::number(value));
    return {value, field->text()};
}

std::uint32_t ValueOf(const QLineEdit* field, const std::optional<Position::SetValue>& set)
{
    // If 12345 was set and the field showed 1234, an untouched field still gives 12345, while
    // typing 20 gives 20.
    if (set && field->text() == set->shown)
        return set->value;
    return field->text().trimmed().toUInt();
}

}  // namespace

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    // The int limit is the tighter one: 3,000,000,000 bytes would pass the 32-bit test and fail
    // the second.
    if (size <= 0 || size > std::numeric_limits<std::uint32_t>::max() || size > std::numeric_limits<int>::max())
        return std::nullopt;
    QByteArray data = file.read(size);
    if (data.size() != size)
        return std::nullopt;
    return data;
}

void FillSlots(QComboBox* combo, const std::vector<ResItemInfo>& items, bool all)
{
    // The position counts skipped slots too. With slots 1 and 3 used and unnamed, the list reads
    // "1" and "3", not "1" and "2". Items are appended; the list is not cleared first.
    for (std::size_t position = 0; position < items.size(); ++position) {
        const ResItemInfo& slot = items[position];
        if (!all && !slot.used)
            continue;
        const QString name = Vistrel::ConvertToUnicode(slot.name);
        combo->addItem(name.isEmpty() ? QString::number(position + 1) : name, static_cast<int>(slot.no));
    }
}

void SetUpPathBox(Vistrel::CPathComboBox* path, const char* context)
{
    path->clear();
    path->SetFileMode(QFileDialog::ExistingFile);
    path->SetTitle(QCoreApplication::translate(context, "Open File"));
    path->SetFilter(QCoreApplication::translate(context, "Picture Files (*.bmp)"));
    // Read after the clear, so the tip does not keep the path of an earlier file.
    path->setToolTip(path->currentText());
}

// The context pointer is kept, not its text, so the string must live as long as this object; Check
// translates with it later.
Position::Position(QGridLayout* grid, int row, const QString& label, const char* context)
    : m_context(context)
{
    QWidget* form = grid->parentWidget();
    auto* caption = new Vistrel::CLabel(label, form);
    caption->setObjectName("label_2");
    auto* fields = new QHBoxLayout;
    fields->setSpacing(4);
    grid->addWidget(caption, row, 0);
    grid->addLayout(fields, row, 1, 1, 4);
    const QString rangeX = QCoreApplication::translate(context, "Pos X ranges from %1 to %2.").arg(0).arg(Max);
    const QString rangeY = QCoreApplication::translate(context, "Pos Y ranges from %1 to %2.").arg(0).arg(Max);
    m_pX = AddPositionField(fields, "m_plineEditX", "label_5", QStringLiteral("X"), rangeX);
    fields->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Expanding));
    m_pY = AddPositionField(fields, "m_plineEditY", "label_3", QStringLiteral("Y"), rangeY);
}

bool Position::Check() const
{
    // The second check is skipped when the first fails, so one tip shows at a time.
    return CheckField(m_pX, QCoreApplication::translate(m_context, "Pos X is invalid")) &&
           CheckField(m_pY, QCoreApplication::translate(m_context, "Pos Y is invalid"));
}

std::uint32_t Position::X() const
{
    return ValueOf(m_pX, m_setX);
}

std::uint32_t Position::Y() const
{
    return ValueOf(m_pY, m_setY);
}

void Position::Set(std::uint32_t x, std::uint32_t y)
{
    m_setX = Show(m_pX, x);
    m_setY = Show(m_pY, y);
}

// The form must not have a layout yet, since the outer grid installs itself as the form's layout.
// The inner grid is joined to it so that its parentWidget() gives the form.
QGridLayout* LayOutFields(QWidget* form, const QString& firstLabel, QWidget* firstField)
{
    auto* outer = new QGridLayout(form);
    outer->setSpacing(2);
    outer->setContentsMargins(6, 6, 6, 6);
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(0);
    fields->setHorizontalSpacing(4);
    outer->addLayout(fields, 0, 0);

    auto* label = new Vistrel::CLabel(firstLabel, form);
    label->setObjectName("label");
    label->setMinimumHeight(30);
    fields->addWidget(label, 0, 0);
    fields->addWidget(firstField, 0, 1, 1, 4);
    return fields;
}

}  // namespace Vorlane::LogoFile

/*
 * Checks text while it is being edited: one validator for whole numbers, one for text of limited
 * length and characters.
 */
#include "Vistrel/Validators.h"

#include <algorithm>

namespace Vistrel {
namespace {

QRegularExpression PatternOf(CRegExpValidator::Kind kind)
{
    const QString character = kind == CRegExpValidator::Kind::Address ? R"([\w .:@()\-])" : R"([^\\/:*?"<>|\p{Cc}])";
    // The kind's value becomes the repeat limit, so Name gives {0,32}, which also matches empty
    // text.
    return QRegularExpression(QString("%1{0,%2}").arg(character).arg(static_cast<int>(kind)),
                              QRegularExpression::UseUnicodePropertiesOption);
}

}  // namespace

QValidator::State CIntValidator::validate(QString& text, int& /*position*/) const
{
    if (text.isEmpty())
        return Intermediate;

    bool fits = false;
    const int number = text.toInt(&fits);
    // toInt alone would also accept a sign or surrounding spaces, as in "+5".
    const bool onlyDigits = std::ranges::all_of(text, [](QChar character) { return character.isDigit(); });
    if (!fits || !onlyDigits || number > top())
        return Invalid;
    // With a range of 10 to 99, "5" may still grow into "50".
    return number < bottom() ? Intermediate : Acceptable;
}

CRegExpValidator::CRegExpValidator(Kind kind, QObject* parent)
    : QRegularExpressionValidator(PatternOf(kind), parent)
{
}

}  // namespace Vistrel

#pragma once

#include <QIntValidator>
#include <QRegularExpressionValidator>

namespace Vistrel {

/// Takes only digits, and nothing above its top. A number below the bottom can still be on its way.
class CIntValidator : public QIntValidator {
public:
    using QIntValidator::QIntValidator;

    State validate(QString& text, int& position) const override;
};

class CRegExpValidator : public QRegularExpressionValidator {
public:
    /// The value is the greatest length.
    enum class Kind { Name = 32, Serial = 48, Address = 64 };

    CRegExpValidator(Kind kind, QObject* parent);
};

}  // namespace Vistrel

#include "Quintar/ErrorText.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace Quintar {

namespace {

using namespace Fundal::Error;

struct Errors {
    Q_DECLARE_TR_FUNCTIONS(Errors)

public:
    static QString Sentence(ErrorCode error);
    static QString SentenceOfKind(Kind kind);
};

QString Errors::Sentence(ErrorCode error)
{
    struct Known {
        ErrorCode error;
        const char* sentence;
    };
    static constexpr Known Table[] = {
        {InvalidParameter, QT_TR_NOOP("Invalid parameter.")},
        {OutOfMemory, QT_TR_NOOP("Out of memory.")},
        {NotLoggedIn, QT_TR_NOOP("The device is not logged in.")},
        {DeviceExists, QT_TR_NOOP("The device has already been added.")},
        {DeviceError(4), QT_TR_NOOP("The device has no such channel.")},
        {DeviceError(7), QT_TR_NOOP("The device cannot be reached.")},
        {DeviceError(17), QT_TR_NOOP("The device did not accept a parameter.")},
        {DeviceError(23), QT_TR_NOOP("The device does not support this.")},
        {DeviceError(28), QT_TR_NOOP("The device has no resources left.")},
        {DeviceError(29), QT_TR_NOOP("The device refused the operation.")},
    };
    const auto known = std::ranges::find(Table, error, &Known::error);
    return known != std::end(Table) ? tr(known->sentence) : SentenceOfKind(error.kind);
}

QString Errors::SentenceOfKind(Kind kind)
{
    switch (kind) {
    case Kind::Device:
        return tr("The device reported an error.");
    case Kind::Player:
        return tr("The player reported an error.");
    case Kind::Runtime:
        return tr("The system reported an error.");
    case Kind::Client:
        break;
    }
    return tr("An error occurred.");
}

}  // namespace

QString ErrorText(ErrorCode error)
{
    if (error.code == 0)
        return {};
    return QString("%1 (%2.%3)").arg(Errors::Sentence(error)).arg(static_cast<int>(error.kind)).arg(error.code);
}

}  // namespace Quintar

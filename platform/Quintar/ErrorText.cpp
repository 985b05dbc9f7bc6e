#include "Quintar/ErrorText.h"

#include "Medora/Errors.h"
#include "Ortelink/Errors.h"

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
        {DeviceError(Ortelink::Errors::WrongPassword), QT_TR_NOOP("The user name or the password is wrong.")},
        {DeviceError(Ortelink::Errors::NotLoggedIn), QT_TR_NOOP("The device is not logged in.")},
        {DeviceError(Ortelink::Errors::UnknownChannel), QT_TR_NOOP("The device has no such channel.")},
        {DeviceError(Ortelink::Errors::ConnectFailed), QT_TR_NOOP("The device cannot be reached.")},
        {DeviceError(Ortelink::Errors::NotPermitted), QT_TR_NOOP("The device does not permit this.")},
        {DeviceError(Ortelink::Errors::BadParameter), QT_TR_NOOP("The device did not accept a parameter.")},
        {DeviceError(Ortelink::Errors::NotSupported), QT_TR_NOOP("The device does not support this.")},
        {DeviceError(Ortelink::Errors::Refused), QT_TR_NOOP("The device refused the operation.")},
        {DeviceError(Ortelink::Errors::BadFile), QT_TR_NOOP("The device cannot use this file.")},
        {DeviceError(Ortelink::Errors::NoResource), QT_TR_NOOP("The device has no resources left.")},
        {Medora::NotPlaying, QT_TR_NOOP("Nothing is playing.")},
        {Medora::CannotOpenFile, QT_TR_NOOP("The file cannot be opened.")},
        {Medora::CannotWriteFile, QT_TR_NOOP("The file cannot be written.")},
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

#pragma once

#include "Ortelink/Command.h"
#include "Ortelink/Types.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace Simulator {

using Ortelink::Command;
using Ortelink::LoginID;
using Ortelink::NoLogin;

/// One call of a device SDK function, as the journal keeps it.
struct Call {
    std::string function;
    LoginID login = NoLogin;
    std::optional<Command> command;
    std::uint32_t channel = 0;  ///< Or the first word of the condition.
    QByteArray block;           ///< What the device was sent, with every password turned into asterisks.
    QByteArray condition;
    std::string device;       ///< The name of the device that the login belongs to.
    std::uint32_t error = 0;  ///< The SDK error, or the status of a refused item.

    /// The value at an offset of the block. What lies beyond its end reads as zero.
    template <class T>
    T at(int offset = 0) const
    {
        const QByteArray bytes = block.mid(offset).leftJustified(sizeof(T), '\0', true);
        T value;
        std::memcpy(&value, bytes.constData(), sizeof(T));
        return value;
    }
};

}  // namespace Simulator

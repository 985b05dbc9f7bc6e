#include "Qrt/Address.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QtEndian>

#include <algorithm>

namespace {

thread_local int lastError = QHostInfo::NoError;

Qrt_Address FromQt(const QHostAddress& source)
{
    Qrt_Address address;
    if (source.protocol() == QAbstractSocket::IPv4Protocol) {
        qToBigEndian(source.toIPv4Address(), address.bytes.data());
        return address;
    }
    address.family = Qrt_Address::Family::IPv6;
    std::copy_n(source.toIPv6Address().c, address.bytes.size(), address.bytes.begin());
    return address;
}

/// Names under ".invalid" never exist, so there is no need to ask a name server.
QHostInfo LookUp(const QString& host)
{
    if (!host.endsWith(".invalid"))
        return QHostInfo::fromName(host);
    QHostInfo unknown;
    unknown.setError(QHostInfo::HostNotFound);
    return unknown;
}

}  // namespace

std::optional<Qrt_Address> Qrt_InetPton(const std::string& text)
{
    // Qt also takes short forms such as "10.1", which we treat as names.
    const bool complete = text.find(':') != std::string::npos || std::count(text.begin(), text.end(), '.') == 3;
    const QHostAddress address(QString::fromStdString(text));
    if (!complete || address.isNull())
        return std::nullopt;
    return FromQt(address);
}

std::vector<Qrt_Address> Qrt_LookUpHost(const std::string& host)
{
    const QHostInfo info = LookUp(QString::fromStdString(host));
    lastError = info.error();

    std::vector<Qrt_Address> addresses;
    for (const QHostAddress& address : info.addresses())
        addresses.push_back(FromQt(address));
    return addresses;
}

int Qrt_GetLastError()
{
    return lastError;
}

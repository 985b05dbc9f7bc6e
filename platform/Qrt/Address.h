#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// An IP address in network order. An IPv4 address uses the first four bytes.
struct Qrt_Address {
    enum class Family { IPv4, IPv6 };

    Family family = Family::IPv4;
    std::array<std::uint8_t, 16> bytes{};
};

/// The address that the text spells out; empty for anything else, such as a host name.
std::optional<Qrt_Address> Qrt_InetPton(const std::string& text);

/// The addresses of a host; empty when the lookup fails, with the reason in Qrt_GetLastError().
std::vector<Qrt_Address> Qrt_LookUpHost(const std::string& host);

/// Why the calling thread's last lookup failed.
int Qrt_GetLastError();

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vorlane {

/// A slot of a device for one picture or logo.
struct ResItemInfo {
    static constexpr std::uint32_t None = 0xFFFFFFFF;

    std::uint32_t no = None;
    bool used = false;
    std::string name;

    bool operator==(const ResItemInfo&) const = default;
};

/// The picture slots or the logo slots of a device. A number that is not listed finds and changes nothing.
class CResItemList {
public:
    void Assign(std::vector<ResItemInfo> items) { m_items = std::move(items); }

    const std::vector<ResItemInfo>& GetAll() const { return m_items; }
    ResItemInfo Get(std::uint32_t no) const;
    void Fill(std::uint32_t no, const std::string& name) { Replace({no, true, name}); }
    void Vacate(std::uint32_t no) { Replace({no, false, {}}); }

private:
    void Replace(ResItemInfo item);

    std::vector<ResItemInfo> m_items;
};

}  // namespace Vorlane

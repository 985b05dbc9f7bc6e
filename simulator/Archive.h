#pragma once

#include <QByteArray>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Simulator {

/// Turns values into bytes, or bytes back into values, with one description for both: a struct that is more than plain
/// bytes names its fields in an overload of `fields(Archive&, T&)`. The bytes are for this machine only.
class Archive {
public:
    Archive() = default;
    explicit Archive(QByteArray bytes)
        : m_bytes(std::move(bytes))
        , m_bReading(true)
    {
    }

    const QByteArray& bytes() const { return m_bytes; }
    /// Whether reading used up exactly the bytes that there were.
    bool isComplete() const { return !m_bOverrun && m_position == m_bytes.size(); }

    void operator()(auto&... values) { (transfer(values), ...); }

private:
    template <class T>
    void transfer(T& value)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
            transferBytes(&value, sizeof(T));
        else
            fields(*this, value);
    }

    template <class T>
    void transfer(std::optional<T>& value)
    {
        if (transferCount(value.has_value()) > 0)
            transfer(value ? *value : value.emplace());
    }

    void transfer(std::string& text) { transferItems(text); }

    template <class T>
    void transfer(std::vector<T>& items)
    {
        transferItems(items);
    }

    template <class Key, class Value>
    void transfer(std::map<Key, Value>& map)
    {
        const std::size_t count = transferCount(map.size());
        auto entry = map.begin();
        for (std::size_t index = 0; index < count; ++index) {
            Key key = m_bReading ? Key{} : entry++->first;
            transfer(key);
            transfer(map[key]);
        }
    }

    void transferItems(auto& items)
    {
        items.resize(transferCount(items.size()));
        for (auto& item : items)
            transfer(item);
    }

    std::size_t transferCount(std::size_t count)
    {
        transfer(count);
        m_bOverrun |= m_bReading && count > static_cast<std::size_t>(m_bytes.size() - m_position);
        return m_bOverrun ? 0 : count;
    }

    void transferBytes(void* data, int size)
    {
        if (!m_bReading) {
            m_bytes.append(static_cast<const char*>(data), size);
        } else if (size <= m_bytes.size() - m_position) {
            std::memcpy(data, m_bytes.constData() + m_position, size);
            m_position += size;
        } else {
            m_bOverrun = true;
        }
    }

    QByteArray m_bytes;
    int m_position = 0;
    bool m_bReading = false;
    bool m_bOverrun = false;
};

}  // namespace Simulator

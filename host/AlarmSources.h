#pragma once

#include "zelvokorr/Alarm.h"

#include <map>
#include <set>

namespace Host {

/// Alarm inputs, regions or access-control objects, of which the client knows only what they link. For the GUI thread.
template <class Key>
class AlarmSources {
public:
    using EventTypes = std::set<zelvokorr::Event::EventType>;

    void add(const Key& key, zelvokorr::ID id, EventTypes linked)
    {
        Source& source = m_sources[key];
        source.id = id;
        source.linked = std::move(linked);
    }

    zelvokorr::IAlarmSource* find(const Key& key)
    {
        const auto found = m_sources.find(key);
        return found != m_sources.end() ? &found->second : nullptr;
    }

    int count() const { return static_cast<int>(m_sources.size()); }

private:
    struct Source final : zelvokorr::IAlarmSource {
        zelvokorr::ID GetID() const override { return id; }
        bool IsLinkedToWall(zelvokorr::Event::EventType type) const override { return linked.contains(type); }

        zelvokorr::ID id = zelvokorr::NoID;
        EventTypes linked;
    };

    std::map<Key, Source> m_sources;
};

}  // namespace Host

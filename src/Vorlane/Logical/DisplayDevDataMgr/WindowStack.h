#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Vorlane {

enum class StackEnd { Bottom, Top };

/// The cached roam windows of one command generation, in the order they were read or opened.
template <class Window>
class CWindowStack {
public:
    CWindowStack() = default;
    explicit CWindowStack(std::vector<Window> windows)
        : m_windows(std::move(windows))
    {
    }

    const std::vector<Window>& GetAll() const { return m_windows; }
    std::optional<Window> Get(std::uint32_t number) const
    {
        const auto window = std::ranges::find(m_windows, number, &Window::windowNo);
        return window == m_windows.end() ? std::nullopt : std::optional(*window);
    }
    std::optional<Window> GetAt(StackEnd end) const
    {
        if (m_windows.empty())
            return std::nullopt;
        const auto [bottom, top] = std::ranges::minmax(m_windows, {}, &Window::layer);
        return end == StackEnd::Top ? top : bottom;
    }
    /// A window that is not cached counts as lying in layer 0.
    std::uint32_t GetLayer(std::uint32_t number) const { return Get(number).value_or(Window{}).layer; }
    bool IsAt(std::uint32_t number, StackEnd end) const
    {
        return GetLayer(number) == GetAt(end).value_or(Window{}).layer;
    }

    /// A number that is cached already keeps its record.
    void Add(const Window& window)
    {
        if (!Get(window.windowNo))
            m_windows.push_back(window);
    }
    void Remove(std::uint32_t number)
    {
        std::erase_if(m_windows, [number](const Window& window) { return window.windowNo == number; });
    }
    void SetRect(std::uint32_t number, const decltype(Window::rect)& rect)
    {
        const auto window = std::ranges::find(m_windows, number, &Window::windowNo);
        if (window != m_windows.end())
            window->rect = rect;
    }

    /// The window takes the layer of that end, and those it passes close the gap. Gives the passed windows with their
    /// new layers, nearest to the gap first.
    std::vector<Window> MoveTo(std::uint32_t number, StackEnd end)
    {
        const bool up = end == StackEnd::Top;
        const std::uint32_t from = GetLayer(number);
        const std::uint32_t to = GetAt(end).value_or(Window{}).layer;

        std::vector<Window> passed;
        for (Window& window : m_windows) {
            if (window.windowNo == number) {
                window.layer = to;
            } else if (up ? window.layer > from : window.layer < from) {
                window.layer = up ? window.layer - 1 : window.layer + 1;
                passed.push_back(window);
            }
        }
        std::ranges::sort(passed, {}, &Window::layer);
        if (!up)
            std::ranges::reverse(passed);
        return passed;
    }

private:
    std::vector<Window> m_windows;
};

}  // namespace Vorlane

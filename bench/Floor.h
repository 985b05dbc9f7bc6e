#pragma once

#include <QSize>

#include <memory>

class QWidget;

/// What any page of 400 widgets costs: bare styled frames with one child and a text each, on four pages, of which
/// the first is shown.
class Floor {
public:
    static constexpr int Pages = 4;
    static constexpr int Side = 10;

    /// Makes the pages, shows them and returns when the first has been painted.
    explicit Floor(QSize size);
    ~Floor();

private:
    std::unique_ptr<QWidget> m_pWindow;
};

#pragma once

#include <string>
#include <vector>

namespace Migrano {

struct Column {
    enum class Kind { Key, Integer, Text, Spare };

    std::string name;
    /// A spare column only keeps a place. In a file made elsewhere it may have any name.
    Kind kind = Kind::Integer;
};

struct Table {
    std::string name;
    /// Readers take the columns by position, so the order is part of the file format.
    std::vector<Column> columns;
};

/// The tables of the video-wall database.
const std::vector<Table>& Schema();

std::string CreateStatement(const Table& table);

}  // namespace Migrano

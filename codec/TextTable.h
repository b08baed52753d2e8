#pragma once
// Identifiers with their original texts, as a table made from one X-macro
// list, so that the enum's order is the table's order and an identifier is
// its own index. The faults of reading and writing and the shell's phrases
// are both kept this way.

#include <cstddef>
#include <string_view>
#include <vector>

namespace chipshift {

template <class Id>
struct TextEntry {
    Id id;
    std::string_view identifier;  // the enumerator's name, for logs and tests
    std::string_view text;        // the original text, "%1" and on not yet filled in
};

template <class Id, std::size_t N>
constexpr const TextEntry<Id>& entryOf(const TextEntry<Id> (&table)[N], Id id) {
    return table[static_cast<std::size_t>(id)];
}

// Every identifier of the table, in its order.
template <class Id, std::size_t N>
std::vector<Id> identifiersOf(const TextEntry<Id> (&table)[N]) {
    std::vector<Id> ids;
    ids.reserve(N);
    for (const TextEntry<Id>& e : table) ids.push_back(e.id);
    return ids;
}

}  // namespace chipshift

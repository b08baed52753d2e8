#pragma once
// Identifiers with their original texts, as a table made from one list
// (shell/PhraseList.h, codec/ImageFaultList.h) that both the code and Qt's
// lupdate read, so that each text is written once, the enum's order is the
// table's order and an identifier is its own index.

#include "codec/TextMarks.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace chipshift {

template <class Id>
struct TextEntry {
    Id id;
    std::string_view identifier;  // the enumerator's name, for logs and tests
    const char* context;          // where the translation files hold it: "Messages", "CommandLine", "Errors"
    const char* text;             // the original text, "%1" and on not yet filled in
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

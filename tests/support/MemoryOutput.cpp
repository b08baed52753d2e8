/*
 * Looks up the outputs a memory sink received, by suffix and in arrival order.
 */
#include "tests/support/MemoryOutput.h"

#include <gtest/gtest.h>

namespace chipshift::test {

std::vector<std::string> MemoryOutput::suffixes() const {
    std::vector<std::string> names;
    for (const Output& o : outputs) names.push_back(o.suffix);
    return names;
}

const Image& MemoryOutput::image(const std::string& suffix) const {
    for (const Output& o : outputs)
        if (o.suffix == suffix) return o.image;
    ADD_FAILURE() << "no output " << suffix;
    // The first output with that suffix wins; with none, one shared static empty Image is
    // returned.
    static const Image none;
    return none;
}

}  // namespace chipshift::test

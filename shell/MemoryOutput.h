#pragma once
// The preview's output sink: a copy of every output, named by its suffix, in
// the order the converter hands them over. Nothing is written anywhere.

#include "convert/OutputSink.h"
#include "image/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace chipshift {

class MemoryOutput : public OutputSink {
public:
    struct Output {
        std::string suffix;
        Image image;
    };

    void write(std::string_view suffix, const Image& image) override {
        outputs.push_back({std::string(suffix), image});
    }

    std::vector<Output> outputs;
};

}  // namespace chipshift

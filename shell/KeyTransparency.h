#pragma once
// Getting a source ready for a run that makes its key colour transparent:
// its key pixels marked, and every output sure to say them exactly.

#include "codec/Template.h"
#include "image/Image.h"
#include "shell/Program.h"
#include "shell/Report.h"
#include "shell/RunOptions.h"
#include "shell/UserInterface.h"

#include <cstdint>
#include <optional>
#include <string>

namespace chipshift {

struct KeyRefusal {
    enum class Reason {
        // The key is the first palette entry, and the source has no palette.
        NoPalette,
        // An indexed output would have to give one palette entry to both
        // transparent and opaque pixels.
        EntryClash,
    };
    Reason reason = Reason::NoPalette;
    std::string suffix;        // EntryClash: the output, by its suffix
    std::uint32_t entry = 0;   // EntryClash: the template's palette entry
    Color keyColour;           // EntryClash: the colour the key pixels have
};

// Without transparency asked for, nothing. Otherwise marks the key pixels of
// source, then makes every output once without writing it, to find an
// indexed output whose transparent palette entry opaque pixels use too: a
// run refuses before writing anything rather than write a part of its
// outputs. Errors of the template leave as exceptions, as in a run.
std::optional<KeyRefusal> prepareKeyPixels(const Program& program, const Template& templ, Image& source,
                                           const RunOptions& options);

// A folder run's entry passed over for the refusal (the plan of a run says
// it the same way).
PassedOverEntry passedOverFor(const KeyRefusal& refusal, const std::string& entry);

// The message of a refusal, naming sourcePath or the output of it.
Report refusalMessage(const KeyRefusal& refusal, const std::string& sourcePath);

// "RRGGBB", upper-case hex digits.
std::string hexOf(Color colour);

}  // namespace chipshift

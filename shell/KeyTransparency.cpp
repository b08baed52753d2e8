/*
 * Prepares a sheet for a key colour and checks it first. prepareKeyPixels marks the key pixels in
 * the source, then runs a trial conversion into ClashCheck, a sink that writes no files.
 * ClashCheck records the first output whose key pixels would share a palette entry with opaque
 * ones. A refusal is then turned into a passed-over event or a message.
 */
#include "shell/KeyTransparency.h"

#include "convert/OutputSink.h"
#include "shell/OutputName.h"

namespace chipshift {

namespace {

// Looks at each output as it is handed over and keeps the first whose key
// pixels would share a palette entry with opaque ones.
class ClashCheck : public OutputSink {
public:
    void write(std::string_view suffix, const Image& image) override {
        // Only the first clash is kept; later outputs of the same trial are ignored.
        if (clash) return;
        if (const std::optional<std::uint32_t> entry = keyEntriesOf(image).clash) {
            clash = KeyRefusal{KeyRefusal::Reason::EntryClash, std::string(suffix), *entry, Color{}};
        }
    }

    std::optional<KeyRefusal> clash;
};

// The colour the key pixels of source show.
Color keyColourOf(const Image& source, const KeyColour& key) {
    // A named key shows its own colour; otherwise the key is palette entry 0 of the source.
    return key.kind == KeyColour::Kind::Named ? key.colour : source.palette().colorAt(0);
}

}  // namespace

std::optional<KeyRefusal> prepareKeyPixels(const Program& program, const Template& templ, Image& source,
                                           const RunOptions& options) {
    if (!options.transparent) return std::nullopt;
    // When the pixels cannot be marked, the result is a default-constructed refusal with no suffix
    // or entry.
    if (!markKeyPixels(source, *options.transparent)) return KeyRefusal{};
    ClashCheck check;
    // The work images and the trial's outputs are thrown away; only the clash survives.
    Image firstWork, secondWork;
    program.convertSheet(source, firstWork, secondWork, templ, check);
    // The sink never sees the options, so the key colour is filled in afterwards.
    if (check.clash) check.clash->keyColour = keyColourOf(source, *options.transparent);
    return check.clash;
}

PassedOverEntry passedOverFor(const KeyRefusal& refusal, const std::string& entry) {
    PassedOverEntry event;
    event.path = entry;
    // Every reason other than NoPalette is reported as a clash of entries.
    event.reason = refusal.reason == KeyRefusal::Reason::NoPalette ? PassedOverEntry::Reason::NoKeyPalette
                                                                   : PassedOverEntry::Reason::KeyEntryClash;
    event.clashOutput = baseNameOf(entry) + refusal.suffix;
    event.clashEntry = refusal.entry;
    return event;
}

Report refusalMessage(const KeyRefusal& refusal, const std::string& sourcePath) {
    if (refusal.reason == KeyRefusal::Reason::NoPalette) return {Phrase::KeyNeedsColour, {sourcePath}};
    return {Phrase::KeyEntryClash,
            {baseNameOf(sourcePath) + refusal.suffix, std::to_string(refusal.entry), hexOf(refusal.keyColour)}};
}

std::string hexOf(Color colour) {
    // Each channel becomes two uppercase hex digits, high nibble first: (255, 0, 16) gives
    // "FF0010".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t channel : {colour.r, colour.g, colour.b}) {
        text += kHex[channel >> 4];
        text += kHex[channel & 0xF];
    }
    return text;
}

}  // namespace chipshift

#include "translations/wording/TranslatedWording.h"

#include <QCoreApplication>

namespace chipshift {

namespace {

// The text through Qt's translators, under the context and source text the
// one list of texts gives it (the same ones lupdate wrote into the
// translation files).
template <class Id>
std::string translated(Id id) {
    const TextEntry<Id>& entry = textEntryOf(id);
    return QCoreApplication::translate(entry.context, entry.text).toStdString();
}

}  // namespace

std::string TranslatedWording::textOf(Phrase phrase) const { return translated(phrase); }

std::string TranslatedWording::textOf(ImageFault fault) const { return translated(fault); }

const Wording& translatedWording() {
    static const TranslatedWording wording;
    return wording;
}

}  // namespace chipshift

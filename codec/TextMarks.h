#pragma once
// Marks for the texts the plain layers hold, so that Qt's lupdate finds them
// (scripts/update-translations reads both as QT_TRANSLATE_NOOP) while the
// code compiles without Qt. The layer that talks to the user translates the
// text under the same context.

// An entry of a list of texts (shell/PhraseList.h, codec/ImageFaultList.h):
// gives the context and the text, the two fields of a TextEntry.
#define CHIPSHIFT_TEXT(context, text) context, text

// A text kept on its own (a program's title): gives the text alone.
#define CHIPSHIFT_MARKED(context, text) text

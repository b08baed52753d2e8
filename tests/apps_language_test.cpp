// The real programs' command line in each language: the translation layer
// runs it (a core application with the language's translators) and the run
// itself is the same; a language without a translation is a usage error.

#include "codec/PngWriter.h"
#include "image/Image.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace chipshift {
namespace {

namespace fs = std::filesystem;

// The outcome of one run: status is the exit code, or -1 when the shell did not exit normally, for
// example when a signal killed it; out is all of standard output and err is the whole of standard
// error.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Wraps a value in single quotes, so the shell passes a temporary path with spaces or other
// special characters as one word.
std::string quote(const std::string& s) { return "'" + s + "'"; }

// Copies the file's bytes into a string unchanged, so UTF-8 texts compare byte for byte with the
// expected literals.
std::string textOf(const std::string& path) {
    const std::vector<std::uint8_t> bytes = test::readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Runs the program with the locale's variables (LANG=…, LANGUAGE=…; the
// others unset) and the arguments.
Result runWith(const std::string& locale, const std::string& program, const std::string& args,
               const fs::path& dir) {
    // Standard error goes to a file because popen reads only standard output; each run overwrites
    // the file, so err holds only this run's text.
    const std::string errFile = (dir / "stderr.txt").string();
    // env -u drops the four locale variables inherited from the test's own environment before the
    // case's assignments apply, so only the case decides the language. An empty locale leaves all
    // four unset, and "LANGUAGE=de:ja LANG=de_DE.UTF-8" leaves exactly those two set.
    const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG " + locale + " " + quote(program) +
                                " " + args + " 2>" + quote(errFile);
    std::string out;
    // popen hands the line to the shell, so args is parsed as shell words; that is why paths
    // inside it are quoted.
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    // pclose waits for the child and returns its wait status. The error file is read only after
    // this, so its text is complete.
    const int raw = ::pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out, textOf(errFile)};
}

// Runs the program with the locale (LANG alone) and the arguments.
Result runIn(const std::string& lang, const std::string& program, const std::string& args, const fs::path& dir) {
    // Sets LANG alone: runIn("C", …) runs with LANG=C and with LC_ALL, LC_MESSAGES and LANGUAGE
    // unset.
    return runWith("LANG=" + lang, program, args, dir);
}

// The table fixes the precedence. LC_ALL wins over LANG, and an untranslated language (de, fr, pt)
// gets English. C, POSIX, C.UTF-8 and no locale give the original texts. LANGUAGE is a list whose
// first en or ja is taken: de:ja gives Japanese. When it names neither, LANG decides: fr:de with
// ja_JP gives Japanese. Under a C locale LANGUAGE has no effect.
TEST(Languages, EveryLocaleGetsItsLanguageEnglishOrTheOriginalTexts) {
    test::TempDir temp;
    const fs::path dir = temp.path();
    const std::string folder = quote(dir.string());
    // An empty folder run tells the three apart: its message on standard
    // output is Japanese in the original texts and in Japanese, its summary
    // English in the original texts and in English.
    struct Language {
        std::string out, err;
    };
    // The original texts mix languages: a Japanese message on standard output and an English
    // summary on standard error. English shares that summary, which is why english reuses
    // original.err.
    const Language original{"処理完了\n", "mapforge: 0 entries: 0 converted, 0 passed over, completed\n"};
    const Language japanese{"処理完了\n", "mapforge: 0 件: 変換 0 件、スキップ 0 件、完了\n"};
    const Language english{"Done\n", original.err};
    struct Case {
        const char* locale;
        // A reference to one of the three Language objects above, which live as long as the table.
        const Language& language;
    };
    const Case cases[] = {
        {"LANG=de_DE.UTF-8", english},
        {"LANG=fr_FR.UTF-8", english},
        {"LC_ALL=pt_BR.UTF-8 LANG=ja_JP.UTF-8", english},
        {"LANG=en_GB.UTF-8", english},
        {"LANG=ja_JP.UTF-8", japanese},
        {"LANG=C", original},
        {"LANG=POSIX", original},
        {"LANG=C.UTF-8", original},
        {"", original},
        {"LANGUAGE=de:ja LANG=de_DE.UTF-8", japanese},
        {"LANGUAGE=fr:en LANG=ja_JP.UTF-8", english},
        {"LANGUAGE=fr:de LANG=ja_JP.UTF-8", japanese},
        {"LANGUAGE=ja LANG=C.UTF-8", original},
    };
    for (const Case& c : cases) {
        // The folder is both source and target. The stderr.txt capture file lives in this same
        // folder, yet every case expects a summary of 0 entries.
        const Result r = runWith(c.locale, MAPFORGE_BIN, "--folder " + folder + " " + folder, dir);
        EXPECT_EQ(r.status, 0) << c.locale;
        EXPECT_EQ(r.out, c.language.out) << c.locale;
        EXPECT_EQ(r.err, c.language.err) << c.locale;
    }
}

// The first language is C, so out-C is filled before the Japanese and English runs compare their
// output with it. On the first pass the comparison is out-C against itself.
TEST(Languages, EveryLanguageRunsTheSameConversion) {
    test::TempDir temp;
    const fs::path dir = temp.path();
    // 288 x 256 is the actorforge sheet width used in the last test, so the sheet is converted
    // rather than refused.
    const Image sheet = test::makeImage(288, 256, PixelFormat::Rgb24, {},
                                        [](int x, int y) { return test::distinctRgb(x, y, 3); });
    test::writeBmp(sheet, dir / "hero.bmp");
    for (const char* lang : {"C", "ja_JP.UTF-8", "en_US.UTF-8"}) {
        const fs::path out = dir / (std::string("out-") + lang);
        fs::create_directory(out);
        const Result r = runIn(lang, ACTORFORGE_BIN, quote((dir / "hero.bmp").string()) + " " + quote(out.string()), dir);
        EXPECT_EQ(r.status, 0) << lang << ": " << r.err;
        // Eight files: one per output suffix of a character sheet.
        EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 8) << lang;
        EXPECT_EQ(test::readFile(out / "hero_00.png"), test::readFile(dir / "out-C" / "hero_00.png")) << lang;

        const Result version = runIn(lang, MAPFORGE_BIN, "--version", dir);
        EXPECT_EQ(version.status, 0) << lang;
        // CHIPSHIFT_VERSION is pasted in as a string literal, and the version line must not change
        // with the language.
        EXPECT_EQ(version.out, "mapforge " CHIPSHIFT_VERSION "\n") << lang;
        EXPECT_EQ(version.err, "") << lang;
    }
}

// Each bad form must exit with 64 and begin with the same message. The forms are an untranslated
// value, a missing value, an empty value after "=", and a full locale name instead of en or ja.
// Both the spaced form and the "=" form are accepted for en and ja.
TEST(Languages, ALanguageWithoutATranslationIsAUsageError) {
    test::TempDir temp;
    const fs::path dir = temp.path();
    for (const char* args : {"--lang fr", "--lang", "--lang= --version", "--lang de_DE a.png out"}) {
        const Result r = runIn("C", MAPFORGE_BIN, args, dir);
        EXPECT_EQ(r.status, 64) << args;
        // rfind from position 0 only checks that err starts with the message; any text after it,
        // such as a usage, is allowed.
        EXPECT_EQ(r.err.rfind("mapforge: --lang takes en or ja\n", 0), 0u) << args << ": " << r.err;
    }
    EXPECT_EQ(runIn("C", MAPFORGE_BIN, "--lang en --version", dir).status, 0);
    EXPECT_EQ(runIn("C", MAPFORGE_BIN, "--lang=ja --version", dir).status, 0);
}

// --lang overrides the locale. With --lang ja, a missing file still gets the original half-width
// message on standard output, but its error is in Japanese.
TEST(Languages, TheCommandLinesMessagesAndErrorsSpeakTheChosenLanguage) {
    test::TempDir temp;
    const fs::path dir = temp.path();
    fs::create_directory(dir / "out");
    // Three bytes that do not start with "BM", so reading fails at the signature rather than for a
    // missing file.
    test::writeFile(dir / "bad.bmp", {'n', 'o', 't'});
    const std::string missing = quote((dir / "none.bmp").string()) + " " + quote((dir / "out").string());
    const std::string bad = quote((dir / "bad.bmp").string()) + " " + quote((dir / "out").string());
    const std::string path = (dir / "bad.bmp").string();
    // The expected errors contain the full path, so they are built from the temporary folder at
    // run time.
    const std::string badEn = "cannot read Windows bitmap " + path + ": the file does not begin with \"BM\"\n";
    const std::string badJa = "Windows ビットマップ " + path + " を読み込めません: ファイルが「BM」で始まっていません\n";
    const std::string none = (dir / "none.bmp").string();
    const std::string noneEn = none + ": file not found\n", noneJa = none + ": ファイルが見つかりません\n";
    struct Case {
        const char* lang;
        std::string args;
        std::string out, err;
    };
    const Case cases[] = {
        // The original texts: the runs' Japanese messages, the English errors.
        {"C", missing, "ﾌｧｲﾙがありません\n", noneEn},
        {"POSIX", bad, "", badEn},
        {"en_US.UTF-8", "--lang ja " + missing, "ﾌｧｲﾙがありません\n", noneJa},
        // English throughout.
        {"en_US.UTF-8", missing, "File not found.\n", noneEn},
        {"C", "--lang en " + missing, "File not found.\n", noneEn},
        {"ja_JP.UTF-8", "--lang=en " + bad, "", badEn},
        // Japanese throughout.
        {"ja_JP.UTF-8", bad, "", badJa},
        {"C", "--lang ja " + bad, "", badJa},
    };
    // Status is not checked here; only the texts of the two streams are compared.
    for (const Case& c : cases) {
        const Result r = runIn(c.lang, MAPFORGE_BIN, c.args, dir);
        EXPECT_EQ(r.out, c.out) << c.lang << " " << c.args;
        EXPECT_EQ(r.err, c.err) << c.lang << " " << c.args;
    }

    // The usage and a folder run's lines.
    EXPECT_EQ(runIn("ja_JP.UTF-8", MAPFORGE_BIN, "--help", dir).out.rfind("使い方:\n  mapforge ", 0), 0u);
    // Only the start of the help is compared, so the rest of the usage can change freely.
    EXPECT_EQ(runIn("en_US.UTF-8", MAPFORGE_BIN, "--help", dir).out.rfind("Usage:\n  mapforge ", 0), 0u);
    const std::string folder = "--folder " + quote((dir / "out").string()) + " " + quote((dir / "out").string());
    // For Japanese only the summary is checked; standard output is left unchecked.
    const Result ja = runIn("ja_JP.UTF-8", MAPFORGE_BIN, folder, dir);
    EXPECT_EQ(ja.err, "mapforge: 0 件: 変換 0 件、スキップ 0 件、完了\n");
    const Result en = runIn("en_US.UTF-8", MAPFORGE_BIN, folder, dir);
    EXPECT_EQ(en.out, "Done\n");
    EXPECT_EQ(en.err, "mapforge: 0 entries: 0 converted, 0 passed over, completed\n");
}

}  // namespace
}  // namespace chipshift

// The file dialog, the three folder pickers and drops, answered by the test.

#include "tests/window/WindowTestSupport.h"

#include "codec/PngWriter.h"
#include "tests/support/TestSupport.h"
#include "translations/Translators.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <filesystem>

using namespace chipshift;
using namespace chipshift::test;

Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

const QString kRefused = originalWords({Phrase::NotBmpOrPng});

}  // namespace

class WindowPickersTest : public QObject {
    Q_OBJECT

private slots:
    void sourceFileDialog_data() {
        QTest::addColumn<std::optional<std::string>>("answer");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("png") << std::optional<std::string>("/pics/town.png") << "/pics/town.png" << "";
        QTest::newRow("bmp") << std::optional<std::string>("/pics/a.b.bmp") << "/pics/a.b.bmp" << "";
        QTest::newRow("xyz") << std::optional<std::string>("/pics/old.xyz") << "/pics/old.xyz" << "";
        QTest::newRow("upper-case extension") << std::optional<std::string>("/pics/TILE.BMP") << "/old.png" << kRefused;
        QTest::newRow("gif") << std::optional<std::string>("/pics/a.gif") << "/old.png" << kRefused;
        QTest::newRow("dot in a folder only") << std::optional<std::string>("/pics.png/a") << "/old.png" << kRefused;
        QTest::newRow("cancelled") << std::optional<std::string>() << "/old.png" << "";
    }
    void sourceFileDialog() {
        QFETCH(std::optional<std::string>, answer);
        QFETCH(QString, field);
        QFETCH(QString, message);
        WindowFixture f(WindowVariant::MapForge);
        const Controls& ui = f.ui;
        ui.txtLoad->setText(QStringLiteral("/old.png"));
        f.dialogs.fileAnswers.push_back(answer);
        ui.od->selectNameFilter(ui.od->nameFilters().value(4));  // left over from an earlier opening
        ui.btnLoad->click();

        QCOMPARE(f.dialogs.fileDialogOpenings, 1);
        QCOMPARE(f.dialogs.openedFilters.size(), 5);
        QCOMPARE(f.dialogs.openedSelectedFilter, QStringLiteral("対応しているﾌｧｲﾙ(*.bmp:*.png)"));
        QCOMPARE(ui.txtLoad->text(), field);
        if (message.isEmpty()) {
            QVERIFY(f.dialogs.messages.empty());
        } else {
            QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
            QCOMPARE(f.dialogs.messages[0].text, message);
            QCOMPARE(f.dialogs.messages[0].title, titleOf(WindowVariant::MapForge));
        }
        QVERIFY(f.dialogs.errors.empty());
    }

    void folderPickers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("folderMode");
        QTest::newRow("btnSave") << "btnSave" << "txtSave" << false;
        QTest::newRow("btnFLoad") << "btnFLoad" << "txtFLoad" << true;
        QTest::newRow("btnFSave") << "btnFSave" << "txtFSave" << true;
    }
    void folderPickers() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(bool, folderMode);
        TempDir dir;
        WindowFixture f(WindowVariant::ActorForge);
        if (folderMode) f.ui.rbFolder->click();
        auto* picker = control<QPushButton>(*f.window, button);
        auto* edit = control<QLineEdit>(*f.window, field);
        const QString chosen = pathText(dir.path());

        f.dialogs.folderAnswers = {dir.path(), dir / "missing", "", dir / "file.png"};
        writeFile(dir / "file.png", {1});
        picker->click();  // an existing folder is taken
        QCOMPARE(edit->text(), chosen);
        picker->click();  // a folder that does not exist is not
        picker->click();  // nor is a cancelled browser
        picker->click();  // nor a file
        QCOMPARE(edit->text(), chosen);
        QCOMPARE(f.dialogs.folderBrowserOpenings, 4);
        QVERIFY(f.dialogs.messages.empty());
    }

    void drops() {
        TempDir dir;
        writeFile(dir / "town.png", {1});
        writeFile(dir / "town.gif", {1});
        WindowFixture f(WindowVariant::MapForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        const QString folder = pathText(dir.path());

        // File mode: a file anywhere on the window goes into txtLoad, checked
        // like the file dialog's choice.
        drop(folder + "/town.png", ui.btnClose);
        QCOMPARE(ui.txtLoad->text(), folder + "/town.png");
        drop(folder + "/town.gif", ui.txtLoad);
        QCOMPARE(ui.txtLoad->text(), folder + "/town.png");
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, kRefused);
        {
            // The original names bmp and png alone, as it always did; the
            // English names every format read.
            const LanguageTexts english("en");
            drop(folder + "/town.gif", ui.txtLoad);
            QCOMPARE(f.dialogs.messages.size(), std::size_t(2));
            QCOMPARE(f.dialogs.messages[1].text, QStringLiteral("Only .png, .bmp and .xyz files are read (extensions are matched exactly, in lower case)."));
        }

        // A folder goes into the enabled folder field it lands on.
        drop(folder, ui.txtSave);
        QCOMPARE(ui.txtSave->text(), folder);
        drop(folder, ui.txtFSave);  // disabled in file mode
        QVERIFY(ui.txtFSave->text().isEmpty());
        drop(folder, ui.txtLoad);  // not a folder field
        QCOMPARE(ui.txtLoad->text(), folder + "/town.png");

        ui.rbFolder->click();
        drop(folder, ui.txtFLoad);
        QCOMPARE(ui.txtFLoad->text(), folder);
        drop(folder + "/town.png", ui.txtFSave);  // files are for file mode only
        QVERIFY(ui.txtFSave->text().isEmpty());
        QCOMPARE(ui.txtLoad->text(), folder + "/town.png");
    }

    void dropsKeepNamesThatAreNotText() {
        // "テスト" in Shift JIS: not valid UTF-8. Beside it, the name that
        // the URL's decoded text would give (each lead byte replaced by
        // U+FFFD), so a lossy drop would run the wrong file.
        const std::string sjis = "\x83\x65\x83\x58\x83\x67";
        const std::string lossy = "\xEF\xBF\xBD" "e" "\xEF\xBF\xBD" "X" "\xEF\xBF\xBD" "g";
        TempDir dir;
        const std::string folder = dir / sjis, sheet = folder + "/" + sjis + ".png";
        for (const std::string& name : {sjis, lossy}) {
            std::filesystem::create_directory(dir / name);
            writePng(makeImage(8, 256, PixelFormat::Rgb24, Palette(),
                               [](int x, int y) { return distinctRgb(x, y, 1); }),
                     dir / name + "/" + name + ".png");
        }
        // As the platform hands a drop over: the path percent-encoded.
        const auto url = [](const std::string& path) {
            return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
        };
        WindowFixture f(WindowVariant::ActorForge);
        MainWindow& w = *f.window;
        const Controls& ui = f.ui;
        w.show();
        std::vector<std::string> converted;
        convertHook = [&](const std::string& source) { converted.push_back(source); };

        // File mode: the sheet anywhere on the window, the folder on the target field.
        drop(url(sheet), ui.btnClose);
        drop(url(folder), ui.txtSave);
        ui.btnStart->click();
        QCOMPARE(converted, std::vector<std::string>{sheet});
        QCOMPARE(convertedInto, folder);
        QVERIFY(f.dialogs.errors.empty());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, originalWords({Phrase::Done}));

        // Folder mode: the folder as source and target of a batch.
        ui.rbFolder->click();
        drop(url(folder), ui.txtFLoad);
        drop(url(folder), ui.txtFSave);
        converted.clear();
        ui.btnFolStart->click();
        QCOMPARE(converted.size(), std::size_t(1));
        QCOMPARE(std::filesystem::path(converted[0]).lexically_normal().string(), sheet);
        QCOMPARE(convertedInto, folder);
        QVERIFY(f.dialogs.errors.empty());

        // A field edited afterwards is taken as typed.
        ui.txtFSave->setText(ui.txtFSave->text() + QStringLiteral("x"));
        QCOMPARE(fieldPath(ui.txtFSave), folder.substr(0, folder.size() - sjis.size()) + lossy + "x");
    }
};

QTEST_MAIN(WindowPickersTest)
#include "window_pickers_test.moc"

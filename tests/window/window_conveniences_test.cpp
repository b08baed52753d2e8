// What the window offers beyond the original: pickers that open where their
// field points, settings that come back in a new window, and the button that
// opens the last run's target folder. The settings of this test program live
// in a temporary folder, never in the user's own.

#include "tests/window/WindowTestSupport.h"

#include "window/WindowSettings.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace chipshift;
using namespace chipshift::test;

class WindowConveniencesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> config_;

private slots:
    void initTestCase() {
        // Any settings made with the platform's defaults land here.
        config_ = std::make_unique<TempDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pathText(config_->path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pathText(config_->path()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_->path()));
    }

    void pickersOpenWhereTheirFieldPoints_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("folderMode");
        QTest::newRow("btnLoad") << "btnLoad" << "txtLoad" << false;
        QTest::newRow("btnSave") << "btnSave" << "txtSave" << false;
        QTest::newRow("btnFLoad") << "btnFLoad" << "txtFLoad" << true;
        QTest::newRow("btnFSave") << "btnFSave" << "txtFSave" << true;
    }
    void pickersOpenWhereTheirFieldPoints() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(bool, folderMode);
        TempDir dir;
        std::filesystem::create_directories(dir / "named");
        std::filesystem::create_directories(dir / "last");
        writeFile(dir / "named/town.png", {1});
        WindowFixture f(WindowVariant::MapForge);
        if (folderMode) f.ui.rbFolder->click();
        auto* picker = control<QPushButton>(*f.window, button);
        auto* edit = control<QLineEdit>(*f.window, field);
        const bool fileField = field == "txtLoad";
        const auto startOfPick = [&](const std::string& answer) {
            // An empty answer: the picker is cancelled.
            if (fileField)
                f.dialogs.fileAnswers.push_back(answer.empty() ? std::nullopt : std::optional<std::string>(answer));
            else
                f.dialogs.folderAnswers.push_back(answer);
            picker->click();
            return fileField ? f.dialogs.openedFolder : f.dialogs.folderBrowserStart;
        };

        // Nothing named, nothing used yet: the home folder.
        QCOMPARE(startOfPick(""), pathBytes(QDir::homePath()));
        // The folder the field names; for the file field, the file's folder.
        setFieldPath(edit, fileField ? dir / "named/town.png" : dir / "named");
        QCOMPARE(startOfPick(""), dir / "named");
        // A choice makes its folder the last one used, which a field naming
        // nothing that exists falls back on.
        QCOMPARE(startOfPick(fileField ? dir / "last/sheet.png" : dir / "last"), dir / "named");
        QCOMPARE(edit->text(), pathText(fileField ? dir / "last/sheet.png" : dir / "last"));
        setFieldPath(edit, dir / "gone/away");
        QCOMPARE(startOfPick(""), dir / "last");
        // The last folder is shared by every picker.
        f.ui.rbFolder->click();
        f.ui.txtFSave->clear();
        f.ui.btnFSave->click();
        QCOMPARE(f.dialogs.folderBrowserStart, dir / "last");
    }

    void settingsComeBackInANewWindow() {
        TempDir dir;
        std::filesystem::create_directories(dir / "pics");
        const QString file = pathText(dir / "settings.conf");
        // "テスト" in Shift JIS: not text, kept as its bytes.
        const std::string sheet = dir / "\x83\x65\x83\x58\x83\x67.png";
        const Program program = fakeProgram(WindowVariant::MapForge);
        {
            WindowSettings settings(std::make_unique<QSettings>(file, QSettings::IniFormat));
            FakeDialogs dialogs;
            MainWindow w(program, WindowVariant::MapForge, Template("/nonexistent/moto.bmp"), dialogs, nullptr,
                         &settings);
            const Controls ui(w);
            setFieldPath(ui.txtLoad, sheet);
            ui.txtSave->setText(QStringLiteral("/typed/out"));
            ui.rbFolder->click();
            dialogs.folderAnswers.push_back(dir / "pics");
            ui.btnFLoad->click();
            ui.txtFSave->setText(QStringLiteral("/typed/フォルダ"));
            control<QPushButton>(w, "btnPreview")->click();
            control<QCheckBox>(w, "chkPreviewZoom")->click();
            control<QCheckBox>(w, "chkPreviewTransparent")->click();
            control<QLineEdit>(w, "txtPreviewKeyColour")->setText(QStringLiteral("ff00FF"));
            w.close();
        }
        // The file holds what it says in the platform's usual form.
        QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.value("window/mode").toString(), QStringLiteral("folder"));
        QCOMPARE(written.value("folder/target").toString(), QStringLiteral("/typed/フォルダ"));

        WindowSettings settings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        FakeDialogs dialogs;
        MainWindow w(program, WindowVariant::MapForge, Template("/nonexistent/moto.bmp"), dialogs, nullptr,
                     &settings);
        const Controls ui(w);
        QCOMPARE(fieldPath(ui.txtLoad), sheet);
        QCOMPARE(ui.txtSave->text(), QStringLiteral("/typed/out"));
        QCOMPARE(fieldPath(ui.txtFLoad), dir / "pics");
        QCOMPARE(ui.txtFSave->text(), QStringLiteral("/typed/フォルダ"));
        QVERIFY(ui.rbFolder->isChecked());
        QVERIFY(ui.txtFLoad->isEnabled() && !ui.txtLoad->isEnabled());
        QVERIFY(ui.btnFolStart->isVisibleTo(&w) && !ui.btnStart->isVisibleTo(&w));
        QVERIFY(control<QPushButton>(w, "btnPreview")->isChecked());
        QCOMPARE(w.size(), QSize(632, 215 + 360));
        QVERIFY(control<QCheckBox>(w, "chkPreviewZoom")->isChecked());
        QVERIFY(control<QCheckBox>(w, "chkPreviewTransparent")->isChecked());
        QCOMPARE(control<QLineEdit>(w, "txtPreviewKeyColour")->text(), QStringLiteral("ff00FF"));
        // The last folder used, for a picker whose field names nothing.
        ui.btnFSave->click();
        QCOMPARE(dialogs.folderBrowserStart, dir / "pics");
    }

    void settingsLiveInThePlatformsUsualPlace() {
        for (WindowVariant variant : {WindowVariant::MapForge, WindowVariant::ActorForge}) {
            const Program program = fakeProgram(variant);
            std::ostringstream errors;
            QCOMPARE(WindowSettings::forProgram(program, errors)->fileName(),
                     pathText(*config_ / ("chipshift/" + program.name + ".conf")));
            QCOMPARE(errors.str(), std::string());
        }
    }

    // A settings file that is no regular file of sensible size, or that
    // QSettings cannot make sense of, is never opened or never written: the
    // window starts with the defaults, and standard error says so once.
    void unusableSettingsGiveTheDefaultsAndAreNeverWritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("hint");
        QTest::newRow("FIFO") << "fifo" << "not a regular file";
        QTest::newRow("folder") << "folder" << "not a regular file";
        QTest::newRow("153 MB") << "huge" << "larger than 1048576 bytes";
        QTest::newRow("not understood") << "garbage" << "cannot be understood";
    }
    void unusableSettingsGiveTheDefaultsAndAreNeverWritten() {
        QFETCH(QString, kind);
        QFETCH(QString, hint);
        const Program program = fakeProgram(WindowVariant::MapForge);
        std::filesystem::create_directories(*config_ / "chipshift");
        const std::string file = *config_ / "chipshift/mapforge.conf";
        const std::string garbage = "window/mode\n[file\nsource=/a\n";
        if (kind == "fifo") QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
        if (kind == "folder") std::filesystem::create_directory(file);
        if (kind == "huge") {
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(fd >= 0 && ::ftruncate(fd, 153 << 20) == 0);
            ::close(fd);
        }
        if (kind == "garbage") writeFile(file, std::vector<std::uint8_t>(garbage.begin(), garbage.end()));
        struct stat before {};
        QCOMPARE(::stat(file.c_str(), &before), 0);

        std::ostringstream errors;
        auto settings = WindowSettings::forProgram(program, errors);
        QVERIFY(settings->load() == WindowMemory{});
        const std::string said = errors.str();
        QCOMPARE(std::count(said.begin(), said.end(), '\n'), 1);
        QVERIFY2(said.find(file) != std::string::npos && said.find(hint.toStdString()) != std::string::npos,
                 said.c_str());
        // Closing a window saves what it shows: none of it reaches the file.
        WindowMemory shown;
        shown.folderMode = true;
        shown.source = "/elsewhere.png";
        settings->save(shown);
        settings->flush();
        settings.reset();
        struct stat after {};
        QCOMPARE(::stat(file.c_str(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (kind == "garbage") QCOMPARE(readFile(file), std::vector<std::uint8_t>(garbage.begin(), garbage.end()));
        std::filesystem::remove_all(file);
    }

    void openTheResult() {
        TempDir dir;
        writeSheet(dir / "a.bmp", 8, 256);
        const std::string out = dir / "out", batchOut = dir / "batch-out";
        std::filesystem::create_directory(out);
        std::filesystem::create_directory(batchOut);
        WindowFixture f(WindowVariant::ActorForge);
        const Controls& ui = f.ui;
        auto* open = control<QPushButton>(*f.window, "btnOpenTarget");
        QVERIFY(!open->isEnabled());

        // A refused run leaves it off; a completed one turns it on for its target.
        typePath(ui.txtSave, out);
        ui.btnStart->click();
        QVERIFY(!open->isEnabled());
        typePath(ui.txtLoad, dir / "a.bmp");
        ui.btnStart->click();
        QCOMPARE(f.dialogs.messages.back().text, originalWords({Phrase::Done}));
        QVERIFY(open->isEnabled());
        open->click();
        QCOMPARE(f.dialogs.openedInFileManager, std::vector<std::string>{out});

        // The folder gone: the button says so and turns off.
        std::filesystem::remove(out);
        open->click();
        QCOMPARE(f.dialogs.messages.back().text, originalWords({Phrase::NoFolder}));
        QVERIFY(!open->isEnabled());
        QCOMPARE(f.dialogs.openedInFileManager.size(), std::size_t(1));

        // A completed batch, for its target folder; a desktop that cannot
        // open it is an error naming the folder.
        ui.rbFolder->click();
        typePath(ui.txtFLoad, dir.path());
        typePath(ui.txtFSave, batchOut);
        ui.btnFolStart->click();
        QVERIFY(open->isEnabled());
        f.dialogs.fileManagerAnswer = false;
        open->click();
        QCOMPARE(f.dialogs.openedInFileManager.back(), batchOut);
        QCOMPARE(f.dialogs.errors.size(), std::size_t(1));
        QVERIFY(f.dialogs.errors[0].text.contains(pathText(batchOut)));
    }
};

QTEST_MAIN(WindowConveniencesTest)
#include "window_conveniences_test.moc"

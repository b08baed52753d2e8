// The yardstick of the window's start-up: a bare Qt Widgets window with the
// same kinds of controls as the programs' windows, the same Japanese texts
// and the same fonts (so that the same font files load), and nothing else:
// no translations, settings, template, icons or preview. bench/window-start.sh
// times it beside the programs.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPA Pゴシック"), QStringLiteral("IPAGothic")});
    font.setPixelSize(12);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Chipshift マップチップ"));
    window.setFixedSize(633, 216);
    const auto group = [&window](int y, const QString& heading, const QString& source) {
        auto* radio = new QRadioButton(heading, &window);
        radio->setGeometry(16, y, 169, 17);
        auto* box = new QGroupBox(&window);
        box->setGeometry(8, y, 617, 73);
        const QString labels[] = {source, QStringLiteral("保存先のフォルダ(&S):")};
        for (int row = 0; row < 2; ++row) {
            auto* edit = new QLineEdit(box);
            edit->setGeometry(120, 24 + 24 * row, 465, 20);
            auto* label = new QLabel(labels[row], box);
            label->setBuddy(edit);
            label->setGeometry(8, 28 + 24 * row, 108, 12);
            (new QPushButton(QStringLiteral("..."), box))->setGeometry(589, 24 + 24 * row, 20, 20);
        }
        radio->raise();
    };
    group(8, QStringLiteral("一つのファイルを処理する"), QStringLiteral("変換元のファイル(&L):"));
    group(88, QStringLiteral("フォルダー内一括処理をする"), QStringLiteral("変換元のフォルダ(&L):"));
    (new QLabel(QStringLiteral("PNG書出し・圧縮: Chipshift 1.0.0 (自作) / PNG読込み: libpng"), &window))->move(8, 168);
    (new QLabel(QStringLiteral("待機中"), &window))->move(8, 200);
    (new QPushButton(QStringLiteral("プレビュー(&P)"), &window))->setGeometry(380, 168, 80, 20);
    (new QPushButton(QStringLiteral("変換開始(&S)"), &window))->setGeometry(464, 168, 81, 41);
    (new QPushButton(QStringLiteral("終了(&Q)"), &window))->setGeometry(552, 168, 75, 41);
    window.show();
    return app.exec();
}

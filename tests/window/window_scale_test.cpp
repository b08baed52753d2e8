// The preview's pictures at a fractional scale factor (run with
// QT_SCALE_FACTOR=1.5): every pixel of a picture takes the same whole number
// of device pixels, so pixel art stays even.

#include "window/PreviewPane.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <vector>

using namespace chipshift;

namespace {

// The widths of the runs of equal colour along the middle row of the
// picture's pixels, in device pixels.
std::vector<int> columnWidths(const QImage& grabbed, int from, int to, int y) {
    std::vector<int> widths;
    int run = 1;
    for (int x = from + 1; x < to; ++x) {
        if (grabbed.pixel(x, y) == grabbed.pixel(x - 1, y)) {
            ++run;
        } else {
            widths.push_back(run);
            run = 1;
        }
    }
    return widths;  // the last run, cut by the range, is left out
}

}  // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void picturesTakeWholeDevicePixels() {
        QImage stripes(16, 4, QImage::Format_RGB32);
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 4; ++y) stripes.setPixel(x, y, x % 2 ? 0xFF000000u : 0xFFFFFFFFu);
        for (int zoom : {1, 2}) {
            PreviewPicture picture(QStringLiteral("stripes.png"), stripes, zoom, nullptr);
            const qreal ratio = picture.devicePixelRatioF();
            QCOMPARE(ratio, 1.5);
            const int n = picture.devicePixelsPerPixel();
            QCOMPARE(n, zoom == 1 ? 2 : 3);
            picture.resize(picture.sizeHint());
            const QImage grabbed = picture.grab().toImage();
            const int origin = 2;  // the first whole device pixel inside the frame
            const std::vector<int> widths = columnWidths(grabbed, origin, origin + 16 * n, origin + n);
            QCOMPARE(int(widths.size()), 15);
            for (int width : widths) QCOMPARE(width, n);
            // The whole picture fits inside the widget.
            QVERIFY(grabbed.width() >= origin + 16 * n);
        }
    }
};

QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"

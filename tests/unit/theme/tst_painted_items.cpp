/*
 * Checks the byte formatter, the per-second rate, the one-minute rate history and its scale, and
 * the two painted items that draw a dashed ring and a rate graph. SpeedInfo and RateHistory are
 * driven through their static helpers and their signals. DashCircle and RateGraph are painted into
 * transparent images, and the tests then read individual pixels back. initTestCase must run first
 * because it registers DashCircle, and createsFromQml imports that QML type.
 */
#include "core/rate_history.h"
#include "core/speed_info.h"
#include "theme/dash_circle.h"
#include "theme/rate_graph.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtMath>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestPaintedItems : public QObject
{
    Q_OBJECT

private slots:
    // Registering the type once for the whole run lets createsFromQml resolve "import DashCircle
    // 1.0".
    void initTestCase() { DashCircle::registerDashCircle(); }

    // Each row gives the text with and without the unit. Zero is the only count that has no unit
    // at all, not even "B". Bytes show as a whole number and larger units get one decimal place.
    void formatsBytes_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        const quint64 kib = 1024;
        QTest::newRow("zero") << quint64(0) << "0" << "";
        QTest::newRow("one byte") << quint64(1) << "1" << "B";
        QTest::newRow("below a KiB") << quint64(1023) << "1023" << "B";
        QTest::newRow("one KiB") << kib << "1.0" << "KiB";
        QTest::newRow("KiB fraction") << quint64(1536) << "1.5" << "KiB";
        // The unit follows the byte count, so rounding may show 1024.0 of the smaller unit.
        QTest::newRow("below a MiB") << kib * kib - 1 << "1024.0" << "KiB";
        QTest::newRow("one MiB") << kib * kib << "1.0" << "MiB";
        QTest::newRow("one GiB") << kib * kib * kib << "1.0" << "GiB";
        QTest::newRow("GiB fraction") << kib * kib * kib * 3 / 2 << "1.5" << "GiB";
        QTest::newRow("one TiB") << kib * kib * kib * kib << "1.0" << "TiB";
        // Nothing is larger than TiB, so 1024^5 bytes stays in TiB as 1024.0.
        QTest::newRow("beyond TiB") << kib * kib * kib * kib * kib << "1024.0" << "TiB";
        // 2^64-1 bytes is just under 2^64 / 2^40 = 2^24 = 16777216 TiB, which rounds to
        // 16777216.0.
        QTest::newRow("largest") << std::numeric_limits<quint64>::max() << "16777216.0" << "TiB";
    }

    // The static format and a SpeedInfo fed through setBytes must agree on every row. With false
    // the static format gives only the number; with true it appends the unit.
    void formatsBytes()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QCOMPARE(SpeedInfo::format(bytes, false), value);
        QCOMPARE(SpeedInfo::format(bytes, true), value + unit);

        SpeedInfo info;
        info.setBytes(bytes);
        QCOMPARE(info.value(), value);
        QCOMPARE(info.readableString(), value + unit);
        QCOMPARE(info.dimension(), unit);
    }

    // The rate is bytes moved times 1000 over elapsed milliseconds. For example, (3048 - 1000) *
    // 1000 / 1000 = 2048 and 1024 * 1000 / 500 = 2048. A total that went backwards, or zero
    // elapsed time, gives 0 rather than a wrap-around or a division by zero.
    void ratePerSecond_data()
    {
        QTest::addColumn<quint64>("before");
        QTest::addColumn<quint64>("now");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<quint64>("rate");
        QTest::newRow("a second") << quint64(1000) << quint64(3048) << qint64(1000) << quint64(2048);
        QTest::newRow("half a second") << quint64(0) << quint64(1024) << qint64(500) << quint64(2048);
        QTest::newRow("total went back") << quint64(5000) << quint64(10) << qint64(1000) << quint64(0);
        QTest::newRow("no time passed") << quint64(0) << quint64(4096) << qint64(0) << quint64(0);
        // For totals near 2^50 the result must come out exactly as 2^50 - 1.
        QTest::newRow("large totals") << quint64(1) << (quint64(1) << 50) << qint64(1000) << ((quint64(1) << 50) - 1);
    }

    void ratePerSecond()
    {
        QFETCH(quint64, before);
        QFETCH(quint64, now);
        QFETCH(qint64, elapsedMs);
        QFETCH(quint64, rate);
        QCOMPARE(SpeedInfo::ratePerSecond(before, now, elapsedMs), rate);
    }

    // The scale is the highest sample rounded up to a tidy top: 3 becomes 5, 101 becomes 200, and
    // 3 MiB becomes 5 MiB. 1001 moves to the next unit (1024), and a value already on a step, such
    // as 2048, stays where it is.
    void rateScale_data()
    {
        QTest::addColumn<quint64>("highest");
        QTest::addColumn<double>("top");
        QTest::newRow("nothing moved") << quint64(0) << 0.0;
        QTest::newRow("a few bytes") << quint64(3) << 5.0;
        QTest::newRow("just over a hundred") << quint64(101) << 200.0;
        QTest::newRow("bytes to KiB") << quint64(1001) << 1024.0;
        QTest::newRow("3 MiB") << quint64(3 * 1024 * 1024) << 5.0 * 1024 * 1024;
        QTest::newRow("exactly 2 KiB") << quint64(2048) << 2048.0;
    }

    void rateScale()
    {
        QFETCH(quint64, highest);
        QFETCH(double, top);
        QCOMPARE(RateHistory::roundedScale(highest), top);
    }

    // The last minute only, newest last; the scale follows what is still shown.
    void rateHistoryKeepsTheLastMinute()
    {
        RateHistory history;
        QSignalSpy changed(&history, &RateHistory::changed);
        // A first burst far above the later samples; once RateHistory::samples more seconds arrive
        // it must have scrolled out. The first argument is the download and the second the upload,
        // as the first() and last() checks below show.
        history.add(5000 * 1024, 10);
        for (int second = 1; second <= RateHistory::samples; ++second)
            history.add(quint64(second), quint64(2 * second));
        // Samples are announced when published, once for all that came since.
        QCOMPARE(changed.count(), 0);
        history.publish();
        // The second publish has nothing new, so it must not emit changed again.
        history.publish();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(history.download().size(), RateHistory::samples);
        QCOMPARE(history.download().first().toDouble(), 1.0);
        QCOMPARE(history.upload().last().toDouble(), 2.0 * RateHistory::samples);
        // The burst scrolled out: the scale is the upload's again.
        QCOMPARE(history.scaleTop(), RateHistory::roundedScale(2 * RateHistory::samples));
        // Clearing emits changed on its own, without a publish.
        history.clear();
        QCOMPARE(changed.count(), 2);
        QVERIFY(history.download().isEmpty());
        // A quiet minute scrolled by another quiet second draws nothing new; a change after it does,
        // and so does a growing history of zeros.
        for (int second = 1; second <= RateHistory::samples; ++second) {
            history.add(0, 0);
            history.publish();
        }
        // While the history is still filling, every published zero lengthens it, so each publish
        // counts.
        QCOMPARE(changed.count(), 2 + RateHistory::samples);
        history.add(0, 0);
        history.publish();
        // Once the history is full, a further zero leaves the shown values unchanged, so no
        // signal.
        QCOMPARE(changed.count(), 2 + RateHistory::samples);
        history.add(0, 1);
        history.publish();
        QCOMPARE(changed.count(), 3 + RateHistory::samples);
        QCOMPARE(history.upload().last().toDouble(), 1.0);
        history.clear();
        QCOMPARE(history.scaleTop(), 0.0);
        // QML must not take ownership of (and delete) an object that lives on the C++ side.
        QCOMPARE(QQmlEngine::objectOwnership(&history), QQmlEngine::CppOwnership);
    }

    // Before any update the text is "0" with no unit. Setting the same byte count twice still
    // emits all three signals each time, in the order dimension, readable string, value.
    void notifiesEveryUpdate()
    {
        SpeedInfo info;
        QCOMPARE(info.readableString(), QStringLiteral("0"));
        QCOMPARE(info.dimension(), QString());

        QStringList order;
        QObject::connect(&info, &SpeedInfo::dimensionChanged, [&](const QString& text) { order << "dimension " + text; });
        QObject::connect(&info, &SpeedInfo::readableStringChanged, [&](const QString& text) { order << "readable " + text; });
        QObject::connect(&info, &SpeedInfo::valueChanged, [&](const QString& text) { order << "value " + text; });
        info.setBytes(2048);
        info.setBytes(2048);
        const QStringList once = {"dimension KiB", "readable 2.0KiB", "value 2.0"};
        QCOMPARE(order, once + once);
        QCOMPARE(QQmlEngine::objectOwnership(&info), QQmlEngine::CppOwnership);
    }

    // The ring is painted into a 100x100 image and each pixel is classified by its distance from a
    // circle of radius 49.5 about the centre (49.5, 49.5). Pixel centres sit at x + 0.5, which is
    // why 0.5 is added.
    void paintsADashedRing()
    {
        DashCircle circle;
        circle.setSize(QSizeF(100, 100));
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            circle.paint(&painter);
        }

        const QColor color(circle.getColor());
        QCOMPARE(color, QColor(QStringLiteral("#193151")));
        const QPointF centre(49.5, 49.5);
        // ringPainted counts painted pixels lying on the circle and ringGaps counts transparent
        // ones on it. Both must be non-zero, which proves the ring is dashed rather than solid or
        // empty.
        int ringPainted = 0;
        int ringGaps = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const QPointF offset = QPointF(x + 0.5, y + 0.5) - centre;
                const qreal fromRing = qAbs(qSqrt(QPointF::dotProduct(offset, offset)) - 49.5);
                if (pixel.alpha() == 0) {
                    ringGaps += fromRing < 0.5;
                    continue;
                }
                // Antialiasing may spill up to a pixel either side of the circle, but never
                // further.
                QVERIFY2(fromRing < 1.5, qPrintable(QStringLiteral("painted off the ring at %1,%2").arg(x).arg(y)));
                // Antialiased edges only round the colour a little.
                if (pixel.alpha() >= 128) {
                    QVERIFY(qAbs(pixel.red() - color.red()) <= 3);
                    QVERIFY(qAbs(pixel.green() - color.green()) <= 3);
                    QVERIFY(qAbs(pixel.blue() - color.blue()) <= 3);
                }
                ringPainted += fromRing < 0.5;
            }
        }
        QVERIFY(ringPainted > 0);
        QVERIFY(ringGaps > 0);
        // The ring touches all four sides of the item.
        const auto painted = [&](int x, int y) { return image.pixelColor(x, y).alpha() > 0; };
        QVERIFY(painted(49, 0) && painted(50, 0));
        QVERIFY(painted(0, 49) && painted(0, 50));
        QVERIFY(painted(99, 49) && painted(99, 50));
        QVERIFY(painted(49, 99) && painted(50, 99));
        // The centre and the corners lie off the ring, so they must stay transparent.
        QVERIFY(!painted(50, 50));
        QVERIFY(!painted(0, 0) && !painted(99, 99));
    }

    // Where each sample lands: newest at the right edge, scaled to the top, nothing to draw
    // without a scale or a second sample.
    void rateGraphPoints_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<double>("top");
        QTest::addColumn<QVector<QPointF>>("points");
        // 11 slots over 100 px: 10 px a slot; 51 px high: 0 at y 50, the top at y 1.
        QTest::newRow("no scale yet") << QVariantList{1, 2} << 0.0 << QVector<QPointF>{};
        QTest::newRow("one sample") << QVariantList{5} << 10.0 << QVector<QPointF>{};
        // With a top of 10, 0 lands at y 50 and 10 at y 1. The two samples fill the last two
        // slots, x 90 and x 100.
        QTest::newRow("two samples at the right edge") << QVariantList{0, 10} << 10.0 << QVector<QPointF>{{90, 50}, {100, 1}};
        // 20 is clamped to the top (y 1) and -5 is clamped to zero (y 50).
        QTest::newRow("over the top is held at it") << QVariantList{20, -5} << 10.0 << QVector<QPointF>{{90, 1}, {100, 50}};
        // Twelve samples: the first two are 10 and the rest 0. Only the newest eleven fit, so one
        // 10 survives at x 0 and the rest sit at y 50.
        QVariantList twelve;
        for (int i = 0; i < 12; ++i)
            twelve.append(i < 2 ? 10 : 0);
        QVector<QPointF> newest;
        for (int i = 0; i < 11; ++i)
            newest.append(QPointF(i * 10, i == 0 ? 1 : 50));
        QTest::newRow("more samples than slots keeps the newest") << twelve << 10.0 << newest;
    }

    void rateGraphPoints()
    {
        QFETCH(QVariantList, values);
        QFETCH(double, top);
        QFETCH(QVector<QPointF>, points);
        RateGraph graph;
        graph.setSize(QSizeF(100, 51));
        graph.setSlotCount(11);
        graph.setScaleTop(top);
        // points returns its own vector type, so it is converted to QVector<QPointF> for the
        // comparison.
        QCOMPARE(QVector<QPointF>(graph.points(values)), points);
    }

    // The download's area is tinted below its line and clear above it; the upload is a line only.
    void paintsTheRates()
    {
        RateGraph graph;
        graph.setSize(QSizeF(100, 51));
        graph.setSlotCount(11);
        graph.setScaleTop(10);
        graph.setDownloadColor(Qt::blue);
        graph.setUploadColor(Qt::red);
        // Eleven download samples of 5 span the full width with their line at y = 50 - 4.9 * 5 =
        // 25.5. That puts pixel row 25 on the line, row 40 below it and row 10 above it.
        graph.setDownload({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        graph.setUpload({1, 1});
        // The image is 101 wide so the right edge at x 100 is inside it.
        QImage image(101, 51, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            graph.paint(&painter);
        }
        const QColor under = image.pixelColor(50, 40);
        QVERIFY(under.alpha() > 0 && under.blue() > under.red());
        QCOMPARE(image.pixelColor(50, 10).alpha(), 0);
        const QColor line = image.pixelColor(50, 25);
        QVERIFY(line.alpha() >= 200 && line.blue() >= 200);
        // The upload's two samples only reach from x 90 to the edge.
        QVERIFY(image.pixelColor(95, 45).red() >= 200);
        QVERIFY(image.pixelColor(50, 45).red() < 100);
    }

    // Created with no parent, the object is owned by the unique_ptr. The color property must read
    // back through both the getter and the QML property.
    void createsFromQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import DashCircle 1.0\nDashCircle { color: \"red\" }", QUrl());
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* circle = qobject_cast<DashCircle*>(object.get());
        QVERIFY(circle);
        QCOMPARE(circle->getColor(), QStringLiteral("red"));
        QCOMPARE(circle->property("color").toString(), QStringLiteral("red"));
    }
};

QTEST_MAIN(TestPaintedItems)
#include "tst_painted_items.moc"

#include "base/country_names.h"
#include "locations/flag_resource.h"

#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

// Where the server list draws a flag.
const QSize shownSize(28, 19);

// Every two-letter code the client has a country name for: the codes the feed may use.
QStringList namedCountryCodes()
{
    QStringList codes;
    for (char first = 'a'; first <= 'z'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) {
            const QString code = QString(QLatin1Char(first)) + QLatin1Char(second);
            if (isKnownCountry(code))
                codes.append(code);
        }
    }
    return codes;
}

// The image is an SVG and, drawn at the size, covers it: a flag fills its box edge to edge, while
// a drawing the renderer cannot read leaves it transparent.
bool drawsOver(const QString& resource, const QSize& size)
{
    QImageReader reader(resource);
    if (reader.format() != "svg")
        return false;
    reader.setScaledSize(size);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.size() != size)
        return false;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
    }
    // Edges against nothing are drawn half transparent.
    return opaque * 4 > size.width() * size.height() * 3;
}

} // namespace

class TestFlags : public QObject
{
    Q_OBJECT

private slots:
    // Every country the feed can name (the names the client knows) has its vector flag, or, for
    // the few regions the flag set lacks, none: the feed then skips their servers.
    void namedCountriesHaveFlagsThatDrawAtTheShownSize_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("hasFlag");
        const QStringList withoutFlag{QStringLiteral("dg"), QStringLiteral("ea"), QStringLiteral("ic"), QStringLiteral("xk")};
        for (const QString& code : namedCountryCodes())
            QTest::newRow(qPrintable(code)) << code << !withoutFlag.contains(code);
    }

    void namedCountriesHaveFlagsThatDrawAtTheShownSize()
    {
        QFETCH(QString, code);
        QFETCH(bool, hasFlag);
        QCOMPARE(Utils::hasFlagResource(code), hasFlag);
        if (!hasFlag)
            return;
        const QString resource = Utils::flagResourceFor(code);
        QCOMPARE(resource, QStringLiteral("qrc:/resources/icons/flags/%1.svg").arg(code));
        QVERIFY(drawsOver(resource.mid(3), shownSize));
    }

    void namedCountriesAreMany()
    {
        // A broken name table would leave the table above nearly empty.
        QVERIFY(namedCountryCodes().size() > 200);
    }

    void unknownFlagDrawsAtTheShownSize()
    {
        QVERIFY(drawsOver(Utils::unknownFlagResource().mid(3), shownSize));
    }
};

QTEST_MAIN(TestFlags)
#include "tst_flags.moc"

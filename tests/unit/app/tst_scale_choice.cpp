/*
 * Checks ScaleChoice, which turns a scaling percent and a display height into a QT_SCALE_FACTOR
 * text and a rounding policy. It also checks applyToEnvironment, which measures the percent from
 * DisplayMetrics and writes both variables unless the user has set them. init and cleanup unset
 * both variables, so every row starts without them.
 */
#include "app/scale_choice.h"
#include "platform/display_metrics.h"

#include <QtTest>

class TestScaleChoice : public QObject
{
    Q_OBJECT

    static QString variable(const char* name)
    {
        // Returns a marker for an unset variable so a row can tell unset apart from empty.
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QStringLiteral("<unset>");
    }

private slots:
    void init()
    {
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    }

    void cleanup() { init(); }

    void choose_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("displayHeight");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("policy");

        QTest::newRow("100 %") << 100.0 << 1080 << "1" << "Floor";
        QTest::newRow("just below the first threshold") << 109.9 << 1080 << "1" << "Floor";
        // Below 110 % no scaling is applied. From 110 % the first step gives 1.2.
        QTest::newRow("on the first threshold") << 110.0 << 1080 << "1.2" << "Floor";
        QTest::newRow("125 % on 1080") << 125.0 << 1080 << "1.25" << "Floor";
        QTest::newRow("150 % on 2160") << 150.0 << 2160 << "1.5" << "Floor";
        // A display too short for the percent steps down: 150 % on 1080 lines gives 1.25. At 600
        // lines, 180 % ends at 1.4 once the step limit is reached.
        QTest::newRow("150 % on 1080 steps down to 125 %") << 150.0 << 1080 << "1.25" << "Floor";
        QTest::newRow("125 % on 768 steps down to 100 %") << 125.0 << 768 << "1" << "Floor";
        QTest::newRow("just below 177 picks 175 %") << 176.9 << 1440 << "1.75" << "Floor";
        QTest::newRow("at most five steps down") << 180.0 << 600 << "1.4" << "Floor";
        // From 200 % to 450 % the factor is 1 with PassThrough, which leaves scaling to the
        // platform. Above that, and for NaN, the result falls back to 1 with Floor.
        QTest::newRow("200 % is left to the platform") << 200.0 << 2160 << "1" << "PassThrough";
        QTest::newRow("300 %") << 300.0 << 2160 << "1" << "PassThrough";
        QTest::newRow("450 %") << 450.0 << 2880 << "1" << "PassThrough";
        QTest::newRow("475 % falls back to 100 %") << 475.0 << 2880 << "1" << "Floor";
        QTest::newRow("500 %") << 500.0 << 2880 << "1" << "Floor";
        QTest::newRow("not a number") << qQNaN() << 1080 << "1" << "Floor";
    }

    void choose()
    {
        QFETCH(double, percent);
        QFETCH(int, displayHeight);
        QFETCH(QString, factor);
        QFETCH(QString, policy);

        const ScaleChoice choice = ScaleChoice::choose(percent, displayHeight, 650);
        QCOMPARE(choice.factorText(), factor);
        QCOMPARE(choice.roundingPolicy(), policy);
    }

    void applyToEnvironment_data()
    {
        QTest::addColumn<QString>("givenFactor"); // empty: not set
        QTest::addColumn<QString>("givenPolicy");
        QTest::addColumn<QSize>("mode");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("policy");

        const QSize uhd(3840, 2160);
        // The percent is the mode divided by the area: 3840 / 2560 = 1.5 gives 150 %, and 3840 /
        // 1920 = 2 gives 200 %.
        QTest::newRow("150 %") << "" << "" << uhd << QSize(2560, 1440) << "1.5" << "Floor";
        QTest::newRow("200 %") << "" << "" << uhd << QSize(1920, 1080) << "1" << "PassThrough";
        // The heights are equal, so only the widths count: 2560 / 2048 = 1.25.
        QTest::newRow("125 % by width only") << "" << "" << QSize(2560, 1600) << QSize(2048, 1600) << "1.25" << "Floor";
        // A factor set by the user is kept, and the policy still defaults to Floor. A policy set
        // by the user is kept as well.
        QTest::newRow("factor given by the user") << "2" << "" << uhd << QSize(1920, 1080) << "2" << "Floor";
        QTest::newRow("both given by the user") << "1.5" << "Round" << uhd << QSize(1920, 1080) << "1.5" << "Round";
        QTest::newRow("policy given by the user") << "" << "Round" << uhd << QSize(2560, 1440) << "1.5" << "Round";
        // An unknown display writes no factor but still sets Floor.
        QTest::newRow("display not known") << "" << "" << QSize() << QSize() << "<unset>" << "Floor";
        QTest::newRow("display not known, factor given") << "1.25" << "" << QSize() << QSize() << "1.25" << "Floor";
    }

    void applyToEnvironment()
    {
        QFETCH(QString, givenFactor);
        QFETCH(QString, givenPolicy);
        QFETCH(QSize, mode);
        QFETCH(QSize, area);
        QFETCH(QString, factor);
        QFETCH(QString, policy);

        if (!givenFactor.isEmpty())
            qputenv("QT_SCALE_FACTOR", givenFactor.toUtf8());
        if (!givenPolicy.isEmpty())
            qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", givenPolicy.toUtf8());
        DisplayMetrics display;
        display.mode = mode;
        display.area = area;
        ScaleChoice::applyToEnvironment(display, 650);
        QCOMPARE(variable("QT_SCALE_FACTOR"), factor);
        QCOMPARE(variable("QT_SCALE_FACTOR_ROUNDING_POLICY"), policy);
    }

    void noDisplayIsKnownBeforeTheGuiExists()
    {
        // Under QTEST_GUILESS_MAIN no GUI exists, so the measurement is invalid and reports 100 %.
        const DisplayMetrics display = Platform::measureDisplay();
        QVERIFY(!display.isValid());
        QCOMPARE(display.scalingPercent(), 100.0);
    }
};

QTEST_GUILESS_MAIN(TestScaleChoice)
#include "tst_scale_choice.moc"

/*
 * Checks that each numbered connection state maps to a display text and a plain name, and that any
 * value outside the known ones, negative or far past the end, maps to "Unknown". The quoted name
 * form is the plain name wrapped in single quotes. An installed translator shows that only the
 * display text is translated, under the "ConnectionState" context, while the name stays as it is.
 * The enum's registration with the meta-object system is checked too.
 */
#include "base/connection_state.h"

#include <QtTest>

class TestConnectionState : public QObject
{
    Q_OBJECT

private slots:
    void textsAndNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("disconnected") << 0 << "Disconnected" << "Disconnected";
        QTest::newRow("preparing") << 1 << "Preparing" << "Preparing";
        QTest::newRow("connecting") << 2 << "Connecting..." << "Connecting";
        QTest::newRow("connected") << 3 << "Connected" << "Connected";
        QTest::newRow("disconnecting") << 4 << "Disconnecting..." << "Disconnecting";
        QTest::newRow("reconnecting") << 5 << "Reconnecting..." << "Reconnecting";
        QTest::newRow("error") << 6 << "Error!" << "Error";
        QTest::newRow("unknown") << 7 << "Unknown" << "Unknown";
        // Values past the last state and negative values are still cast to the enum, so the
        // fallback branch of both helpers is exercised.
        QTest::newRow("past the end") << 8 << "Unknown" << "Unknown";
        QTest::newRow("far past the end") << 1000 << "Unknown" << "Unknown";
        QTest::newRow("negative") << -1 << "Unknown" << "Unknown";
    }

    void textsAndNames()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(QString, name);
        // The cast does no range check, so out-of-range rows reach the helpers unchanged.
        const auto id = static_cast<ConnectionState::Id>(value);
        QCOMPARE(connectionStateText(id), text);
        QCOMPARE(connectionStateName(id, false), name);
        // The quoted form must equal the plain name inside single quotes, e.g. 'Connecting' for
        // value 2.
        QCOMPARE(connectionStateName(id, true), QStringLiteral("'%1'").arg(name));
    }

    void textFollowsTheInstalledTranslation()
    {
        class Upper : public QTranslator
        {
        public:
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                // Only the ConnectionState context is upper-cased; returning an empty string for
                // every other context leaves their texts to the normal lookup.
                return QLatin1String(context) == QLatin1String("ConnectionState") ? QString::fromLatin1(source).toUpper() : QString();
            }
            bool isEmpty() const override { return false; }
        } translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(connectionStateText(ConnectionState::Connecting), QStringLiteral("CONNECTING..."));
        // The name is untranslated, so the installed translator must not change it.
        QCOMPARE(connectionStateName(ConnectionState::Connecting, false), QStringLiteral("Connecting"));
        // After removal the original text must come back, which shows the text is looked up on
        // each call.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(connectionStateText(ConnectionState::Connecting), QStringLiteral("Connecting..."));
    }

    void enumerationIsKnownToTheMetaObject()
    {
        const QMetaEnum meta = QMetaEnum::fromType<ConnectionState::Id>();
        QCOMPARE(meta.keyCount(), 8);
        QCOMPARE(meta.keyToValue("Reconnecting"), 5);
    }
};

QTEST_GUILESS_MAIN(TestConnectionState)
#include "tst_connection_state.moc"

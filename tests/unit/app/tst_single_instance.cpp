/*
 * The test program doubles as its own client: when `main` sees "--instance" it runs `runInstance`,
 * which builds a `SingleInstance` for the given id and prints "primary", the outcome of
 * `sendMessage`, or each message it later receives. Test cases start such copies through
 * `InstanceProcess`, giving each an environment whose `XDG_RUNTIME_DIR` points at one shared
 * temporary directory and whose `XDG_SESSION_ID` picks the session. The cases then poll the
 * copies' standard output. `init` empties that directory before every case, so no lock or socket
 * carries over. The cases cover handing over to a running primary, recovery after a primary is
 * killed, and that both id and session separate primaries.
 */
#include "app/single_instance.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// Id used by every instance except the "other brand" data row.
const QString brand = QStringLiteral("velmora-test");

// This test program started again with "--instance <brand> [message]": one client's start-up.
int runInstance(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 2 is the id following "--instance". Argument 3 is the optional message, and `value`
    // yields an empty string when it is absent. That is why a plain second start makes the primary
    // print "message:" with nothing after it.
    SingleInstance instance(arguments.value(2));
    QTextStream out(stdout);
    if (!instance.isPrimary()) {
        out << (instance.sendMessage(arguments.value(3)) ? "handed over" : "not delivered") << Qt::endl;
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::messageReceived, [&out](const QString& message) {
        out << "message:" << message << Qt::endl;
    });
    out << "primary" << Qt::endl;
    // A primary only leaves its event loop when the test kills it.
    return app.exec();
}

// An instance that is killed when the test leaves it behind.
class InstanceProcess
{
public:
    // `start` does not wait. Callers poll `output()` or call `waitForFinished` before relying on
    // what the child did.
    InstanceProcess(const QString& appId, const QProcessEnvironment& environment, const QString& message = QString())
    {
        process.setProcessEnvironment(environment);
        QStringList arguments{QStringLiteral("--instance"), appId};
        if (!message.isEmpty())
            arguments.append(message);
        // Reruns this same executable, so its `main` takes the `runInstance` branch.
        process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    // Kills a primary that a failed check left running, so it cannot keep holding the lock in the
    // next case.
    ~InstanceProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QString output()
    {
        // `readAllStandardOutput` returns only bytes not read before. Keeping them in `printed`
        // lets the polling comparisons always see the whole output so far.
        printed += process.readAllStandardOutput();
        return QString::fromUtf8(printed);
    }

    QProcess process;

private:
    QByteArray printed;
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir runtime;

    // All sessions share the one runtime directory and differ only in the session id.
    QProcessEnvironment session(const QString& id) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_SESSION_ID"), id);
        return environment;
    }

    QStringList leftovers() const
    {
        // `QDir::System` is needed for socket files to be listed on Unix. Name order is what lets
        // the leftovers check expect the ".lock" entry before the ".socket" one.
        return QDir(runtime.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }

private slots:
    void init()
    {
        // Each case starts without the lock and socket of the one before.
        QDir(runtime.path()).removeRecursively();
        QDir().mkpath(runtime.path());
        // Owner-only access, as the XDG base directory spec requires of a runtime directory.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void secondInstanceHandsOver()
    {
        InstanceProcess first(brand, session(QStringLiteral("7")));
        QTRY_COMPARE_WITH_TIMEOUT(first.output(), QStringLiteral("primary\n"), 30000);

        InstanceProcess second(brand, session(QStringLiteral("7")));
        // A non-primary exits on its own once `sendMessage` returns.
        QVERIFY(second.process.waitForFinished(30000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(second.output(), QStringLiteral("handed over\n"));
        QTRY_COMPARE_WITH_TIMEOUT(first.output(), QStringLiteral("primary\nmessage:\n"), 30000);

        InstanceProcess third(brand, session(QStringLiteral("7")), QStringLiteral("raise"));
        QVERIFY(third.process.waitForFinished(30000));
        QTRY_COMPARE_WITH_TIMEOUT(first.output(), QStringLiteral("primary\nmessage:\nmessage:raise\n"), 30000);
        // The primary keeps serving after three clients have come and gone.
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void killedInstanceDoesNotBlockTheNext()
    {
        {
            InstanceProcess killed(brand, session(QStringLiteral("7")));
            QTRY_COMPARE_WITH_TIMEOUT(killed.output(), QStringLiteral("primary\n"), 30000);
            // A kill gives the instance no chance to remove its files, which the next check relies
            // on.
            killed.process.kill();
            QVERIFY(killed.process.waitForFinished(30000));
        }
        // What the killed instance held is still there.
        const QStringList left = leftovers();
        QCOMPARE(left.size(), 2);
        QVERIFY(left.at(0).endsWith(QStringLiteral(".lock")));
        QVERIFY(left.at(1).endsWith(QStringLiteral(".socket")));

        // Must become primary even though the stale lock and socket are still in the directory.
        InstanceProcess next(brand, session(QStringLiteral("7")));
        QTRY_COMPARE_WITH_TIMEOUT(next.output(), QStringLiteral("primary\n"), 30000);
        InstanceProcess later(brand, session(QStringLiteral("7")));
        QVERIFY(later.process.waitForFinished(30000));
        QCOMPARE(later.output(), QStringLiteral("handed over\n"));
        QTRY_COMPARE_WITH_TIMEOUT(next.output(), QStringLiteral("primary\nmessage:\n"), 30000);
    }

    void onePrimaryPerBrandAndSession_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("sessionId");
        QTest::addColumn<QString>("said");

        QTest::newRow("same brand and session") << brand << "7" << "handed over\n";
        QTest::newRow("other session") << brand << "8" << "primary\n";
        QTest::newRow("other brand") << "other-brand" << "7" << "primary\n";
    }

    void onePrimaryPerBrandAndSession()
    {
        QFETCH(QString, appId);
        QFETCH(QString, sessionId);
        QFETCH(QString, said);

        // The first instance is always the test brand in session 7. Only the second instance
        // varies per row.
        InstanceProcess first(brand, session(QStringLiteral("7")));
        QTRY_COMPARE_WITH_TIMEOUT(first.output(), QStringLiteral("primary\n"), 30000);
        InstanceProcess second(appId, session(sessionId));
        // Polled rather than waited on, because a second primary never exits.
        QTRY_COMPARE_WITH_TIMEOUT(second.output(), said, 30000);
    }
};

int main(int argc, char** argv)
{
    // `argc > 2` guarantees that an id follows "--instance".
    if (argc > 2 && qstrcmp(argv[1], "--instance") == 0)
        return runInstance(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"

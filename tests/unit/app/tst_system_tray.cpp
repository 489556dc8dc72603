/*
 * Tests `SystemTray` against Qt's fallback tray. A message handler installed for the whole run
 * hides one warning that the fallback tray repeats. Constructing with `false` must give an inert
 * object with no children. Constructing with `true` builds the icon, its context menu and named
 * actions, which the tests reach through `findChild`. The cases check the grey "inactive" image,
 * how each `ConnectionState` sets the connect entry and the icon, blinking driven by
 * `onFlashingTimerTimeout`, the signals the actions re-emit, the error menu, and when tray clicks
 * are forwarded.
 */
#include "app/system_tray.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Expected icon after a state change. `Unchanged` means a blinking state keeps whatever picture
// was showing.
enum Picture { Inactive, Normal, Unchanged };

// Holds the handler that was installed before `initTestCase`, so it can be restored in
// `cleanupTestCase`.
QtMessageHandler testHandler = nullptr;

// Qt's fallback tray looks for a signal only the X11 platform has; offscreen it says so on every show().
void dropMissingTraySignal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("systemTrayWindowChanged")))
        return;
    // Every other message still reaches the previous handler, so test failures and warnings are
    // still reported.
    testHandler(type, context, message);
}

} // namespace

class TestSystemTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(dropMissingTraySignal);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(testHandler);
    }

    void inactiveImageFollowsTheFormula_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QRgb>("expected");
        // The expected values fit grey = (11r + 16g + 5b) / 32 and alpha = a / 3, both rounded
        // down. Here (2200 + 1600 + 250) / 32 = 126.56 gives 126, and 255 / 3 gives 85.
        QTest::newRow("opaque") << int(QImage::Format_ARGB32) << qRgba(200, 100, 50, 255) << qRgba(126, 126, 126, 85);
        // (16 × 255) / 32 = 127.5 gives 127, and 90 / 3 gives 30.
        QTest::newRow("half transparent") << int(QImage::Format_ARGB32) << qRgba(0, 255, 0, 90) << qRgba(127, 127, 127, 30);
        QTest::newRow("transparent") << int(QImage::Format_ARGB32) << qRgba(10, 20, 30, 0) << qRgba(18, 18, 18, 0);
        // 2 / 3 truncates to 0, so a nearly invisible pixel becomes fully transparent.
        QTest::newRow("alpha rounds down") << int(QImage::Format_ARGB32) << qRgba(1, 1, 1, 2) << qRgba(1, 1, 1, 0);
        QTest::newRow("white") << int(QImage::Format_ARGB32) << qRgba(255, 255, 255, 255) << qRgba(255, 255, 255, 85);
        // An RGB32 source counts as fully opaque and still comes back as ARGB32 with alpha 85.
        QTest::newRow("no alpha channel") << int(QImage::Format_RGB32) << qRgb(200, 100, 50) << qRgba(126, 126, 126, 85);
    }

    void inactiveImageFollowsTheFormula()
    {
        QFETCH(int, format);
        QFETCH(QRgb, pixel);
        QFETCH(QRgb, expected);
        // Two pixels check that every pixel is converted, not just the first.
        QImage image(2, 1, QImage::Format(format));
        image.setPixel(0, 0, pixel);
        image.setPixel(1, 0, pixel);
        const QImage inactive = SystemTray::inactiveImage(image);
        QCOMPARE(inactive.format(), QImage::Format_ARGB32);
        QCOMPARE(inactive.size(), image.size());
        QCOMPARE(inactive.pixel(0, 0), expected);
        QCOMPARE(inactive.pixel(1, 0), expected);
    }

    void iconIsCompiledIn()
    {
        SystemTray tray(nullptr, false);
        // Loaded from the Qt resource path, so the image must be compiled into the binary at full
        // size with transparency.
        const QImage icon(QStringLiteral(":/resources/icons/app/app.png"));
        QCOMPARE(icon.size(), QSize(256, 256));
        QVERIFY(icon.hasAlphaChannel());
    }

    // Without a tray, every public call must be harmless. No child objects may be created, and no
    // click is forwarded.
    void inertWithoutTray()
    {
        SystemTray tray(nullptr, false);
        QCOMPARE(tray.objectName(), QStringLiteral("SystemTray"));
        QSignalSpy triggered(&tray, &SystemTray::triggeredClicked);
        tray.setState(ConnectionState::Connecting);
        tray.onFlashingTimerTimeout();
        tray.setToolTip(QStringLiteral("tip"));
        tray.showMessage(QStringLiteral("title"), QStringLiteral("text"));
        tray.setMainActionsVisible(false);
        tray.setMenuEnabled(true);
        tray.showErrorMenu();
        tray.retranslate();
        tray.onSystemTrayIconActivated(QSystemTrayIcon::Trigger);
        tray.onSystemTrayIconActivated(QSystemTrayIcon::Context);
        // Without a tray the connect action does not exist, so this returns null.
        QVERIFY(!tray.connectDisconnect());
        QVERIFY(!tray.isBlinking());
        QVERIFY(!tray.showsNormalIcon());
        QVERIFY(tray.findChildren<QObject*>().isEmpty());
        QCOMPARE(triggered.count(), 0);
    }

    void stateSetsTheEntry_data()
    {
        QTest::addColumn<ConnectionState::Id>("state");
        QTest::addColumn<bool>("themeEditor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<int>("picture");
        QTest::newRow("disconnected") << ConnectionState::Disconnected << false << "Connect" << true << false << int(Inactive);
        // Under the theme editor, Connect is disabled, while Disconnect in the connected row stays
        // enabled.
        QTest::newRow("disconnected, theme editor") << ConnectionState::Disconnected << true << "Connect" << false << false << int(Inactive);
        QTest::newRow("preparing") << ConnectionState::Preparing << false << "Preparing" << false << false << int(Inactive);
        // Transitional states blink and leave the picture as it was.
        QTest::newRow("connecting") << ConnectionState::Connecting << false << "Connecting..." << false << true << int(Unchanged);
        QTest::newRow("connected") << ConnectionState::Connected << false << "Disconnect" << true << false << int(Normal);
        QTest::newRow("connected, theme editor") << ConnectionState::Connected << true << "Disconnect" << true << false << int(Normal);
        QTest::newRow("disconnecting") << ConnectionState::Disconnecting << false << "Disconnecting..." << false << true << int(Unchanged);
        QTest::newRow("reconnecting") << ConnectionState::Reconnecting << false << "Reconnecting..." << false << true << int(Unchanged);
        QTest::newRow("error") << ConnectionState::Error << false << "Error!" << false << false << int(Inactive);
        QTest::newRow("unknown") << ConnectionState::Unknown << false << "Unknown" << false << false << int(Inactive);
    }

    void stateSetsTheEntry()
    {
        QFETCH(ConnectionState::Id, state);
        QFETCH(bool, themeEditor);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, blinking);
        QFETCH(int, picture);
        // Only the theme-editor rows set the variable. It is unset before any check can fail, so
        // it cannot leak into the next row.
        if (themeEditor)
            qputenv("THEMEDITOR", "true");
        SystemTray tray(nullptr, true);
        // Start from the other picture, blinking, so that every change shows.
        tray.setState(picture == Normal ? ConnectionState::Error : ConnectionState::Connected);
        tray.setState(ConnectionState::Reconnecting);
        const bool normalBefore = tray.showsNormalIcon();
        tray.setState(state);
        qunsetenv("THEMEDITOR");

        QCOMPARE(tray.connectDisconnect()->text(), text);
        QCOMPARE(tray.connectDisconnect()->isEnabled(), enabled);
        QCOMPARE(tray.isBlinking(), blinking);
        // For example, in the "connecting" row the tray came from Connected, so `normalBefore` is
        // true and the normal picture must remain.
        const bool normalExpected = picture == Unchanged ? normalBefore : picture == Normal;
        QCOMPARE(tray.showsNormalIcon(), normalExpected);
    }

    void blinkingAlternatesUntilTheNextState()
    {
        SystemTray tray(nullptr, true);
        // A freshly built tray shows the inactive picture.
        QVERIFY(!tray.showsNormalIcon());
        tray.setState(ConnectionState::Connecting);
        // Each timer tick flips between the two pictures.
        tray.onFlashingTimerTimeout();
        QVERIFY(tray.showsNormalIcon());
        tray.onFlashingTimerTimeout();
        QVERIFY(!tray.showsNormalIcon());
        tray.onFlashingTimerTimeout();
        QVERIFY(tray.showsNormalIcon());
        // A non-blinking state stops the alternation and shows its own picture, whatever the
        // phase.
        tray.setState(ConnectionState::Error);
        QVERIFY(!tray.isBlinking());
        QVERIFY(!tray.showsNormalIcon());

        tray.setState(ConnectionState::Reconnecting);
        tray.onFlashingTimerTimeout();
        QVERIFY(!tray.showsNormalIcon());
        // Connected shows the normal picture no matter where blinking left off.
        tray.setState(ConnectionState::Connected);
        QVERIFY(!tray.isBlinking());
        QVERIFY(tray.showsNormalIcon());
    }

    void actionsReEmit_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("signal");
        // `SIGNAL` gives the normalized signature string, which is turned back into Latin-1 for
        // the spy.
        QTest::newRow("connect") << "connectDisconnectAction" << SIGNAL(connectDisconnectActionClicked());
        QTest::newRow("settings") << "settingsAction" << SIGNAL(settingsActionClicked());
        QTest::newRow("quit") << "exitAction" << SIGNAL(exitActionClicked());
    }

    void actionsReEmit()
    {
        QFETCH(QString, action);
        QFETCH(QString, signal);
        SystemTray tray(nullptr, true);
        QSignalSpy connectSpy(&tray, SIGNAL(connectDisconnectActionClicked()));
        QSignalSpy settingsSpy(&tray, SIGNAL(settingsActionClicked()));
        QSignalSpy quitSpy(&tray, SIGNAL(exitActionClicked()));
        // A fourth spy on the row's own signal, alongside one spy for each of the three signals.
        QSignalSpy expected(&tray, signal.toLatin1().constData());
        auto* entry = tray.findChild<QAction*>(action);
        QVERIFY(entry);
        entry->trigger();
        QCOMPARE(expected.count(), 1);
        // The sum shows that triggering one action emits none of the other two signals.
        QCOMPARE(connectSpy.count() + settingsSpy.count() + quitSpy.count(), 1);
    }

    void settingsAndQuitTexts()
    {
        SystemTray tray(nullptr, true);
        // The check expects the untranslated English source texts.
        tray.retranslate();
        QCOMPARE(tray.findChild<QAction*>(QStringLiteral("settingsAction"))->text(), QStringLiteral("Settings"));
        QCOMPARE(tray.findChild<QAction*>(QStringLiteral("exitAction"))->text(), QStringLiteral("Quit"));
    }

    void errorMenuOffersOnlyQuit()
    {
        SystemTray tray(nullptr, true);
        QMenu* menu = tray.findChild<QSystemTrayIcon*>()->contextMenu();
        // The full menu holds four entries.
        QCOMPARE(menu->actions().size(), 4);
        tray.showErrorMenu();
        // After `showErrorMenu` the context menu contains the quit action and nothing else.
        QCOMPARE(menu->actions(), QList<QAction*>{tray.findChild<QAction*>(QStringLiteral("exitAction"))});
    }

    void triggerEmitsOnlyWithEnabledMenu()
    {
        SystemTray tray(nullptr, true);
        QSignalSpy triggered(&tray, &SystemTray::triggeredClicked);
        tray.onSystemTrayIconActivated(QSystemTrayIcon::Trigger);
        QCOMPARE(triggered.count(), 1);
        // Only a single `Trigger` click is forwarded, and double clicks and context clicks are
        // not.
        tray.onSystemTrayIconActivated(QSystemTrayIcon::DoubleClick);
        tray.onSystemTrayIconActivated(QSystemTrayIcon::Context);
        QCOMPARE(triggered.count(), 1);
        // A disabled menu also stops the click from being forwarded, until the menu is enabled
        // again.
        tray.setMenuEnabled(false);
        tray.onSystemTrayIconActivated(QSystemTrayIcon::Trigger);
        QCOMPARE(triggered.count(), 1);
        tray.setMenuEnabled(true);
        tray.onSystemTrayIconActivated(QSystemTrayIcon::Trigger);
        QCOMPARE(triggered.count(), 2);
    }
};

QTEST_MAIN(TestSystemTray)
#include "tst_system_tray.moc"

// Text from outside (server names, places, the backend's messages, management errors) is shown
// as plain text: markup in it must neither render nor fetch anything.
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

#include <memory>

class TestPlainText : public QObject
{
    Q_OBJECT

    QQmlEngine engine;

    // Creates the item, shows it with a text that asks for an image from a listener of its own
    // and tells whether the text reached out.
    bool fetchesWith(QQmlComponent& component)
    {
        QTcpServer imageHost;
        if (!imageHost.listen(QHostAddress::LocalHost))
            return false;
        std::unique_ptr<QObject> object(component.create());
        auto* item = qobject_cast<QQuickItem*>(object.get());
        if (!item)
            return false;
        QQuickWindow window;
        window.resize(400, 100);
        item->setParentItem(window.contentItem());
        item->setProperty("text", QStringLiteral("<img src=\"http://127.0.0.1:%1/flag.png\"><b>Berlin</b>").arg(imageHost.serverPort()));
        window.show();
        QTest::qWait(300);
        return imageHost.hasPendingConnections() || imageHost.waitForNewConnection(200);
    }

private slots:
    void initTestCase()
    {
        engine.rootContext()->setContextProperty(QStringLiteral("uiStyle"), QVariant());
        engine.rootContext()->setContextProperty(QStringLiteral("nStyle"), QVariant());
    }

    // The probe itself: a label left at the default format fetches the image.
    void defaultLabelWouldFetch()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nLabel {}", QUrl());
        QVERIFY2(fetchesWith(component), qPrintable(component.errorString()));
    }

    void labelsOfBothStyles_data()
    {
        QTest::addColumn<QString>("url");
        for (const QString& folder : {QStringLiteral("classic/controls"), QStringLiteral("modern/n.controls")}) {
            for (const QString& name : {QStringLiteral("ALabel"), QStringLiteral("ABrightLabel"), QStringLiteral("AGreyLabel"),
                                        QStringLiteral("ASmallGreyLabel"), QStringLiteral("ASectionHeader")})
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + name)) << QStringLiteral("qrc:/qml/%1/%2.qml").arg(folder, name);
        }
    }

    void labelsOfBothStyles()
    {
        QFETCH(QString, url);
        QQmlComponent component(&engine, QUrl(url));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QVERIFY(!fetchesWith(component));
    }

    // Every label and text element of the pages says so itself, so that a new one cannot forget.
    void everyTextElementIsPlain()
    {
        static const QRegularExpression element(QStringLiteral("^\\s*(contentItem: )?(Label|Text) \\{"));
        QStringList missing;
        QDirIterator files(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (!element.match(lines.at(i)).hasMatch())
                    continue;
                ++checked;
                // The element's own lines, up to its closing brace.
                int depth = 0;
                bool plain = false;
                for (int j = i; j < lines.size(); ++j) {
                    depth += lines.at(j).count(QLatin1Char('{')) - lines.at(j).count(QLatin1Char('}'));
                    if ((depth == 1 || j == i) && lines.at(j).contains(QStringLiteral("textFormat: Text.PlainText")))
                        plain = true;
                    if (depth <= 0)
                        break;
                }
                if (!plain)
                    missing.append(QStringLiteral("%1:%2").arg(file.fileName()).arg(i + 1));
            }
        }
        QVERIFY(checked > 30);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    // The offscreen platform has no OpenGL.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    Q_INIT_RESOURCE(qml);
    TestPlainText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plain_text.moc"

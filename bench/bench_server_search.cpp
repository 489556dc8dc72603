// Searching the full server list of a 10,000-server feed through the real page (modern look),
// against a bare QSortFilterProxyModel + ListView over the same rows, in interleaved rounds.
// Each figure is the time from a change of the search field to the end of the next frame, so the
// longest of them is the longest frame a user sees while typing. Runs on the offscreen platform.
#include "bench_rounds.h"
#include "generated_feed.h"

#include "api/server_feed.h"
#include "app/application.h"
#include "base/country_names.h"
#include "locations/server_list_model.h"
#include "locations/server_list_models.h"
#include "settings/general_settings.h"
#include "theme/modern_theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QStringListModel>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// What the page asks of the application: here the latencies come from the bench itself.
class LatencySource : public QObject
{
    Q_OBJECT

public slots:
    void refreshLatencies() {}
};

const int rounds = 15;
const int serverCount = 10000;
// A few letters of a country, then clearing; one letter that matches every server, then clearing.
const QStringList typing{QStringLiteral("g"), QStringLiteral("ge"), QStringLiteral("ger"), QString(), QStringLiteral("c"), QString()};

const char realPage[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 420; height: 740; visible: true
    Loader { anchors.fill: parent; source: "qrc:/qml/modern/NServerListPage.qml" }
})";

const char barePage[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 420; height: 740; visible: true
    TextInput { id: field; objectName: "field"; width: parent.width; height: 40; onTextChanged: proxy.setFilterFixedString(text) }
    ListView {
        anchors.fill: parent; anchors.topMargin: 40; clip: true; model: proxy
        delegate: Item { width: ListView.view.width; height: 56; Text { anchors.fill: parent; text: model.display } }
    }
})";

struct Page
{
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QObject* field = nullptr;
};

Page load(QQmlEngine& engine, const char* source)
{
    Page page;
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench/page.qml")));
    page.root.reset(component.create());
    if (!page.root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return page;
    }
    page.window = qobject_cast<QQuickWindow*>(page.root.get());
    Bench::waitUntil([&] { return page.window->findChild<QObject*>(QStringLiteral("serverListTabs")) || page.window->findChild<QObject*>(QStringLiteral("field")); }, 5000);
    if (QObject* tabs = page.window->findChild<QObject*>(QStringLiteral("serverListTabs")))
        tabs->setProperty("currentIndex", 1);
    page.field = page.window->findChild<QObject*>(QStringLiteral("serverSearchField"));
    if (!page.field)
        page.field = page.window->findChild<QObject*>(QStringLiteral("field"));
    return page;
}

// From setting the text to the end of the frame that shows it.
double typed(const Page& page, const QString& text)
{
    bool swapped = false;
    const QMetaObject::Connection connection = QObject::connect(page.window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    QElapsedTimer timer;
    timer.start();
    page.field->setProperty("text", text);
    page.window->update();
    const bool shown = Bench::waitUntil([&] { return swapped; }, 60000);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    return shown ? elapsed : -1;
}

double mean(const QVector<double>& values)
{
    double sum = 0;
    for (double value : values) {
        if (value < 0)
            return -1;
        sum += value;
    }
    return values.isEmpty() ? 0 : sum / values.size();
}

// The rows the full list has when every country is open, as text for the bare list.
QStringList rowTexts(const Servers& servers)
{
    QStringList rows;
    QString country;
    for (const Server& server : servers) {
        if (server.countryCode.compare(country, Qt::CaseInsensitive) != 0) {
            country = server.countryCode;
            rows.append(countryName(country));
        }
        rows.append(countryName(server.countryCode) + QStringLiteral(" \u00b7 ") + server.city + QStringLiteral(" \u00b7 ") + server.name);
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(qml);
    // The pages' own complaints matter here; the settings' chatter does not.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtInfoMsg && type != QtDebugMsg && message.contains(QLatin1String("qml")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraBench"));
    Application::registerStyleControls();

    const Servers servers = parseServers(generatedFeed(serverCount));
    ServerListModels models;
    models.full()->createServerList(servers, false);
    ModernTheme theme(GeneralSettings::instance());
    QStringListModel rows(rowTexts(servers));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&rows);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);

    QQmlEngine engine;
    models.publish(engine.rootContext());
    engine.rootContext()->setContextProperty(QStringLiteral("nStyle"), &theme);
    engine.rootContext()->setContextProperty(QStringLiteral("proxy"), &proxy);
    LatencySource latencySource;
    engine.rootContext()->setContextProperty(QStringLiteral("qmlApp"), &latencySource);
    const Page real = load(engine, realPage);
    const Page bare = load(engine, barePage);
    if (!real.field || !bare.field)
        return 1;

    QVector<double> keystroke;
    QVector<double> bareKeystroke;
    QVector<double> clearing;
    QVector<double> bareClearing;
    double longest = 0;
    for (int round = 0; round < rounds; ++round) {
        QVector<double> ours;
        QVector<double> theirs;
        QVector<double> oursClear;
        QVector<double> theirsClear;
        for (const QString& text : typing) {
            const double mine = typed(real, text);
            const double baseline = typed(bare, text);
            longest = qMax(longest, mine);
            (text.isEmpty() ? oursClear : ours).append(mine);
            (text.isEmpty() ? theirsClear : theirs).append(baseline);
        }
        // Per round the mean of its keystrokes (and of its clearings): single ones are a few ms.
        keystroke.append(mean(ours));
        bareKeystroke.append(mean(theirs));
        clearing.append(mean(oursClear));
        bareClearing.append(mean(theirsClear));
    }
    std::printf("servers: %d, rows when all open: %d; typing \"g\", \"ge\", \"ger\", clear, \"c\", clear; %d rounds\n"
                "keystroke to frame, mean of a round: page median %.1f ms, bare median %.1f ms\nclearing to frame, mean of a round: page median %.1f ms, bare median %.1f ms\n"
                "longest frame of the page while typing: %.1f ms\n",
                serverCount, int(rows.rowCount()), rounds, Bench::median(keystroke), Bench::median(bareKeystroke), Bench::median(clearing),
                Bench::median(bareClearing), longest);
    Bench::printRatio(QStringLiteral("search_keystroke"), keystroke, bareKeystroke);
    Bench::printRatio(QStringLiteral("search_clear"), clearing, bareClearing);

    // The same page with every server's latency shown and the list ordered by it, against the
    // page without latencies, interleaved; and what a fresh set of latencies costs to show.
    QHash<QString, int> latencies;
    for (int i = 0; i < servers.size(); ++i)
        latencies.insert(servers.at(i).ip, i % 7 == 0 ? ServerListModel::noAnswer : 5 + (i * 37) % 400);
    ServerListModel* full = models.full();
    QVector<double> withLatency;
    QVector<double> withoutLatency;
    QVector<double> latencyUpdate;
    const auto typeAll = [&] {
        QVector<double> times;
        for (const QString& text : typing)
            times.append(typed(real, text));
        return mean(times);
    };
    const auto shownAfter = [&](const std::function<void()>& change) {
        bool swapped = false;
        const QMetaObject::Connection connection = QObject::connect(real.window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        QElapsedTimer timer;
        timer.start();
        change();
        real.window->update();
        const bool shown = Bench::waitUntil([&] { return swapped; }, 60000);
        QObject::disconnect(connection);
        return shown ? timer.nsecsElapsed() / 1e6 : -1;
    };
    for (int round = 0; round < rounds; ++round) {
        full->setSortByLatency(false);
        full->setLatencies({});
        withoutLatency.append(typeAll());
        latencyUpdate.append(shownAfter([&] {
            full->setSortByLatency(true);
            full->setLatencies(latencies);
        }));
        withLatency.append(typeAll());
    }
    std::printf("with latencies, ordered by them: keystroke or clearing to frame, mean of a round: median %.1f ms, without: %.1f ms\n"
                "10,000 latencies in, list reordered, to frame: median %.1f ms\n",
                Bench::median(withLatency), Bench::median(withoutLatency), Bench::median(latencyUpdate));
    Bench::printRatio(QStringLiteral("search_with_latency"), withLatency, withoutLatency);
    return keystroke.contains(-1) || clearing.contains(-1) || withLatency.contains(-1) || latencyUpdate.contains(-1) ? 1 : 0;
}

#include "bench_server_search.moc"

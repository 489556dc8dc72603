/*
 * Tests the theme editor's view models against a live ModernTheme. One GeneralSettings object
 * lives for the whole run. Before each test the settings are switched to dark, a ThemeViewModels
 * builds its models under a fresh owner object, and a new theme is handed to it. The tests check
 * that the list model's rows mirror the theme's properties and that edits go straight into the
 * theme, including the accent cascade. They also cover how section choice, reloads and row removal
 * show in the model's signals, and how a second theme takes over. Both files' tests publish the
 * models to QML and use the fixed sample list.
 */
#include "message_capture.h"
#include "test_environment.h"
#include "theme_fixtures.h"

#include "settings/general_settings.h"
#include "theme/classic_theme.h"
#include "theme/modern_theme.h"
#include "theme/simple_list_model.h"
#include "theme/theme_list_model.h"
#include "theme/theme_section_list_model.h"
#include "theme/theme_view_models.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ids expected to follow accentColor. The split keeps this written order, which
// accentColorCascades compares unsorted against the order of the change signals.
const QStringList accentDerived = QStringLiteral(
    "menuItemSwitchBackgroundColorChecked radioButtonSelectedColor selectionColor switchBackgroundColor "
    "switchBackgroundColorChecked tabSelectedColor vpnConnectionButtonConnectedStateColor1").split(QLatin1Char(' '));

// Reads one role from column 0 of every top-level row, as strings, in row order; an empty model
// gives an empty list.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

// Takes the ThemeProperty carried as the first argument of each captured signal and returns its
// id, in the order the signals were emitted.
QStringList changedIdsOf(const QSignalSpy& spy)
{
    QStringList ids;
    for (const QList<QVariant>& arguments : spy)
        ids.append(arguments.at(0).value<ThemeProperty>().id);
    return ids;
}

} // namespace

// The theme editor's models and their link to the theme they show.
class TestThemeModels : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Made once in initTestCase so every test shares it; init only resets its dark mode.
    std::unique_ptr<GeneralSettings> settings;
    // Parent of the models that createModels builds; publishesTheModels checks that the sample
    // list hangs under it.
    std::unique_ptr<QObject> owner;
    std::unique_ptr<ThemeViewModels> models;
    // Held as the base type; init puts a ModernTheme here and passes only a raw pointer to the
    // view models.
    std::unique_ptr<Theme> theme;

    // Valid only between init and cleanup, since models is rebuilt each time.
    ThemeListModel& list() { return *models->themeListModel(); }

    // Gives -1 for an id with no row, because indexOf finds nothing.
    int rowOf(const QString& id)
    {
        return int(column(list(), ThemeListModel::ThemePropertyIdRole).indexOf(id));
    }

private slots:
    void initTestCase() { settings = std::make_unique<GeneralSettings>(); }

    void init()
    {
        // Each test starts in the dark look, whatever the previous test left in the shared
        // settings.
        settings->setDarkMode(true);
        owner = std::make_unique<QObject>();
        models = std::make_unique<ThemeViewModels>(settings.get());
        // The models must exist before setTheme; nothingToPublishBeforeTheModelsExist shows that
        // setTheme on a bare ThemeViewModels only logs a warning.
        models->createModels(owner.get());
        theme = std::make_unique<ModernTheme>(settings.get());
        models->setTheme(theme.get());
    }

    void cleanup()
    {
        // The view models go first, while the theme they were given a pointer to still exists, and
        // the owner goes last.
        models.reset();
        theme.reset();
        owner.reset();
    }

    void showsTheThemesPropertiesAndSections()
    {
        // There is one row per theme property, and the rows come sorted by tooltip, not by id.
        QCOMPARE(list().rowCount(), theme->properties().size());
        QStringList toolTips = column(list(), ThemeListModel::ThemePropertyToolTipRole);
        QStringList sorted = toolTips;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(toolTips, sorted);
        const int accent = rowOf(QStringLiteral("accentColor"));
        const QModelIndex index = list().index(accent, 0);
        QCOMPARE(list().data(index, ThemeListModel::IdRole).toString(), QStringLiteral("accentColor"));
        QCOMPARE(list().data(index, ThemeListModel::ThemePropertyDataRole).toString(), theme->property("accentColor").toString());
        QCOMPARE(list().data(index, ThemeListModel::ThemePropertyDataTypeStringRole).toString(), QStringLiteral("Color"));
        QCOMPARE(list().data(index, ThemeListModel::ThemePropertyToolTipRole).toString(), QStringLiteral("Accent color"));
        // Rows carry their text only in the custom roles, so the display role is an empty
        // QVariant.
        QCOMPARE(list().data(index, Qt::DisplayRole), QVariant());
        QCOMPARE(list().roleNames().value(ThemeListModel::VisibleRole), QByteArray("Visible"));
        // The flag reads true here with 34 rows, as emptinessIsAnnounced spells out.
        QVERIFY(list().isEmpty());

        ThemeSectionListModel& sections = *models->themeSectionListModel();
        // The sections expected are the sorted union of all properties' section names, with each
        // name kept once, so a section shared by many properties is one row.
        QStringList expected;
        for (const ThemeProperty& property : theme->properties())
            expected += property.sectionNames();
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(column(sections, ThemeSectionListModel::ThemeSectionIdRole), expected);
        QCOMPARE(column(sections, ThemeSectionListModel::IdRole), expected);
        // Joining every section's data role gives an empty string, so no section row carries data.
        QCOMPARE(column(sections, ThemeSectionListModel::ThemeSectionDataRole).join(QString()), QString());
        QCOMPARE(sections.roleNames().value(ThemeSectionListModel::ThemeSectionIdRole), QByteArray("ThemeSectionId"));
        QVERIFY(sections.isEmpty());
    }

    // "isEmpty" tells the pages to show the list: true with rows, false without.
    void emptinessIsAnnounced()
    {
        // A model that has never had items reports false.
        ThemeListModel model;
        QVERIFY(!model.isEmpty());
        QSignalSpy empty(&model, &ThemeRecordListModel::isEmptyChanged);
        model.setItems(ThemeViewModels::propertyList(*theme));
        // takeFirst consumes each emission, so the next check sees only the signal caused by
        // clearing the items.
        QCOMPARE(empty.takeFirst().at(0).toBool(), true);
        QVERIFY(model.isEmpty());
        model.setItems({});
        QCOMPARE(empty.takeFirst().at(0).toBool(), false);
        QVERIFY(!model.isEmpty());
    }

    // Section matching is exact: "switch" in lower case matches nothing, while "Switch" does, and
    // an unknown name hides every row.
    void sectionChoosesTheVisibleRows_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("switch") << "Switch";
        QTest::newRow("general") << "General";
        QTest::newRow("no such section") << "Nowhere";
        QTest::newRow("letter case counts") << "switch";
    }

    void sectionChoosesTheVisibleRows()
    {
        QFETCH(QString, section);
        QSignalSpy rows(&list(), &QAbstractItemModel::dataChanged);
        QSignalSpy named(&list(), &ThemeListModel::currentSectionNameChanged);
        list().setCurrentSectionName(section);
        // Exactly one name-change signal carries the new section name.
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.at(0).at(0).toString(), section);
        // Choosing a section never removes rows. It sends one dataChanged from row 0 to the last
        // row, and the visible role then carries the choice.
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(rows.at(0).at(1).toModelIndex().row(), list().rowCount() - 1);

        QCOMPARE(list().rowCount(), theme->properties().size());
        QStringList visible;
        for (int row = 0; row < list().rowCount(); ++row) {
            if (list().data(list().index(row, 0), ThemeListModel::VisibleRole).toBool())
                visible.append(list().data(list().index(row, 0), ThemeListModel::IdRole).toString());
        }
        // Theme::Properties is walked in id order, while the rows are in tooltip order, so visible
        // is sorted before the two are compared.
        QStringList expected;
        for (const ThemeProperty& property : theme->properties()) {
            if (property.sectionNames().contains(section))
                expected.append(property.id);
        }
        visible.sort();
        QCOMPARE(visible, expected);
        // This also requires "Switch" and "General" to show at least one row.
        QCOMPARE(visible.isEmpty(), section == QLatin1String("Nowhere") || section == QLatin1String("switch"));
    }

    void editReachesTheThemeAtOnce()
    {
        QSignalSpy reload(theme.get(), &Theme::themeDataChanged);
        QSignalSpy rows(&list(), &QAbstractItemModel::dataChanged);
        // The edit is passed as a QColor; the theme stores it as the text "#123456".
        list().updateCurrentThemeProperty(QStringLiteral("borderColor"), QColor(0x12, 0x34, 0x56));
        QCOMPARE(theme->property("borderColor").toString(), QStringLiteral("#123456"));
        const int row = rowOf(QStringLiteral("borderColor"));
        QCOMPARE(list().data(list().index(row, 0), ThemeListModel::ThemePropertyDataRole).toString(), QStringLiteral("#123456"));
        // Only the edited row is announced.
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.at(0).at(0).toModelIndex().row(), row);
        // An edit is no reload: the rows are already right.
        QCOMPARE(reload.count(), 0);
    }

    void accentColorCascades_data()
    {
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QStringList>("alreadySet");
        QTest::addColumn<QStringList>("changed");
        const QString accent = QStringLiteral("accentColor");
        // A new accent changes accentColor first, then each derived id in the order of
        // accentDerived, for eight signals.
        QTest::newRow("new accent") << "#ff6600" << QStringList() << QStringList(accent) + accentDerived;
        // An empty accent stands for the theme's current accent, so nothing changes and no signal
        // is sent.
        QTest::newRow("same accent") << "" << QStringList() << QStringList();
        QStringList others = accentDerived;
        others.removeAll(QStringLiteral("selectionColor"));
        // selectionColor already holds the new colour, so it is skipped: the accent plus six
        // derived ids give seven signals.
        QTest::newRow("one already has it") << "#ff6600" << QStringList{QStringLiteral("selectionColor")} << QStringList(accent) + others;
    }

    void accentColorCascades()
    {
        QFETCH(QString, accent);
        QFETCH(QStringList, alreadySet);
        QFETCH(QStringList, changed);
        if (accent.isEmpty())
            accent = theme->property("accentColor").toString();
        // The ids are preset before the snapshot and the spies, so their own edits are not
        // counted.
        for (const QString& id : alreadySet)
            list().updateCurrentThemeProperty(id, accent);
        const Theme::Properties before = theme->properties();
        QSignalSpy edits(&list(), &ThemeListModel::themePropertyChanged);
        QSignalSpy rows(&list(), &QAbstractItemModel::dataChanged);

        list().updateCurrentThemeProperty(QStringLiteral("accentColor"), accent);
        QCOMPARE(changedIdsOf(edits), changed);
        // Each changed property is announced by exactly one dataChanged.
        QCOMPARE(rows.count(), changed.size());
        // Both lists are sorted, so only the set of ids that changed in the theme is compared, not
        // their order.
        QStringList inTheme = changedIds(before, theme->properties());
        inTheme.sort();
        changed.sort();
        QCOMPARE(inTheme, changed);
        // Whether or not anything changed, the accent and every derived id end up holding the
        // accent.
        for (const QString& id : QStringList(QStringLiteral("accentColor")) + accentDerived)
            QCOMPARE(theme->property(id.toLatin1().constData()).toString(), accent);
    }

    void badEditsAreIgnored_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<int>("warnings");
        // An unknown id is dropped without a warning; a colour string QColor cannot read, or an
        // empty one, gives one warning. In every row, records, theme and signals stay untouched.
        QTest::newRow("unknown id") << "noSuchColor" << QVariant("#ff0000") << 0;
        QTest::newRow("not a colour") << "accentColor" << QVariant("banana") << 1;
        QTest::newRow("empty colour") << "accentColor" << QVariant(QString()) << 1;
    }

    void badEditsAreIgnored()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, data);
        QFETCH(int, warnings);
        const Theme::Properties before = theme->properties();
        const QVector<ThemeProperty> rows = list().records();
        QSignalSpy edits(&list(), &ThemeListModel::themePropertyChanged);
        MessageCapture messages;
        list().updateCurrentThemeProperty(id, data);
        QCOMPARE(edits.count(), 0);
        QCOMPARE(list().records(), rows);
        QCOMPARE(theme->properties(), before);
        QCOMPARE(messages.messages(QtWarningMsg).size(), warnings);
    }

    void themeRejectsUnknownProperties()
    {
        const Theme::Properties before = theme->properties();
        MessageCapture messages;
        // The theme itself drops a property it does not have, and its warning names the theme
        // class.
        theme->themePropertyChanged(ThemeProperty(QString(), QStringLiteral("#ff0000"), 0, QStringLiteral("strayColor"), 0));
        QCOMPARE(theme->properties(), before);
        QCOMPARE(messages.messages(QtWarningMsg), QStringList{QStringLiteral("ModernTheme: Unknown theme property 'strayColor' ignored")});
    }

    void loadingABrandingFileRefreshesTheRows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modern.ini"));
        // Writes a version 2 branding file that overrides only menuColor.
        writeBrandingFile(path, {{QStringLiteral("version"), 2}}, {{QStringLiteral("menuColor"), QStringLiteral("#010203")}});
        QSignalSpy inserted(&list(), &QAbstractItemModel::rowsInserted);
        QSignalSpy rows(&list(), &QAbstractItemModel::dataChanged);
        MessageCapture messages;
        QVERIFY(theme->load(path));
        QVERIFY(messages.messages(QtInfoMsg).contains(QStringLiteral("ThemeViewModels: Reload theme data")));
        // A reload refreshes the rows in place: no rows are inserted, and one dataChanged covers
        // the refresh.
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(rows.count(), 1);
        QCOMPARE(list().records(), ThemeViewModels::propertyList(*theme));
        QCOMPARE(list().data(list().index(rowOf(QStringLiteral("menuColor")), 0), ThemeListModel::ThemePropertyDataRole).toString(),
                 QStringLiteral("#010203"));
    }

    // A refresh with one row fewer is refused as a whole. Not even the changed first row is
    // applied, no signal is sent, and one critical message is logged.
    void refreshOfAnotherLengthKeepsTheRows()
    {
        const QVector<ThemeProperty> rows = list().records();
        QVector<ThemeProperty> shorter = rows;
        shorter.removeLast();
        shorter.first().data = QStringLiteral("#000000");
        QSignalSpy changed(&list(), &QAbstractItemModel::dataChanged);
        MessageCapture messages;
        list().refresh(shorter);
        QCOMPARE(list().records(), rows);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(messages.messages(QtCriticalMsg), QStringList{QStringLiteral("ThemeListModel: Cannot set theme properties, internal error")});

        // The same rows again are no change at all.
        list().refresh(rows);
        // The spy still counts zero, so refreshing with identical rows sends no dataChanged.
        QCOMPARE(changed.count(), 0);
    }

    void removesOnlyExistingRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<int>("announced");
        // A count of 0 reports success without a removal signal.
        QTest::newRow("none") << 0 << 0 << true << 0;
        QTest::newRow("two in the middle") << 3 << 2 << true << 1;
        // The modern theme has 34 rows, so rows 30 to 39 run past the end and nothing is removed.
        QTest::newRow("past the end") << 30 << 10 << false << 0;
        QTest::newRow("negative row") << -1 << 1 << false << 0;
        QTest::newRow("negative count") << 2 << -1 << false << 0;
    }

    void removesOnlyExistingRows()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, removed);
        QFETCH(int, announced);
        const int before = list().rowCount();
        QSignalSpy removal(&list(), &QAbstractItemModel::rowsRemoved);
        QCOMPARE(list().removeRows(row, count), removed);
        QCOMPARE(removal.count(), announced);
        // The row count drops by count only when a removal was announced.
        QCOMPARE(list().rowCount(), before - (announced ? count : 0));
    }

    void newThemeTakesOverTheEdits()
    {
        ClassicTheme classic;
        const Theme::Properties modernBefore = theme->properties();
        // Switching themes rebuilds the rows from the classic theme, and later edits are written
        // to it.
        models->setTheme(&classic);
        QCOMPARE(list().rowCount(), classic.properties().size());
        list().updateCurrentThemeProperty(QStringLiteral("generalBackgroundColor"), QStringLiteral("#010203"));
        QCOMPARE(classic.themeProperty(QStringLiteral("generalBackgroundColor")).data.toString(), QStringLiteral("#010203"));
        // The modern theme keeps its values, so the edit did not reach it.
        QCOMPARE(theme->properties(), modernBefore);

        // The former theme's reloads no longer reach the rows.
        QSignalSpy rows(&list(), &QAbstractItemModel::dataChanged);
        // An empty path is passed only to start a reload of the former theme, which should no
        // longer reach the list.
        theme->onBrandingFileChanged(QString());
        QCOMPARE(rows.count(), 0);
    }

    void publishesTheModels()
    {
        QQmlEngine engine;
        // Publishing sets four root-context properties: the settings and the three models, under
        // the names checked below.
        models->publish(&engine);
        QQmlContext* context = engine.rootContext();
        const auto published = [context](const char* name) {
            return context->contextProperty(QString::fromLatin1(name)).value<QObject*>();
        };
        QCOMPARE(published("themeSettings"), static_cast<QObject*>(settings.get()));
        QCOMPARE(published("themeListModel"), static_cast<QObject*>(models->themeListModel()));
        QCOMPARE(published("themeSectionListModel"), static_cast<QObject*>(models->themeSectionListModel()));
        QCOMPARE(published("simpleListModel"), static_cast<QObject*>(models->simpleListModel()));
        QCOMPARE(models->simpleListModel()->parent(), owner.get());
    }

    void nothingToPublishBeforeTheModelsExist()
    {
        // No createModels call, so there is nothing to publish.
        ThemeViewModels bare(settings.get());
        QQmlEngine engine;
        MessageCapture messages;
        bare.publish(&engine);
        bare.setTheme(theme.get());
        QVERIFY(!engine.rootContext()->contextProperty(QStringLiteral("themeListModel")).isValid());
        // publish and setTheme together log two warnings, and no model reaches the QML context.
        QCOMPARE(messages.messages(QtWarningMsg).size(), 2);
    }

    void sampleListHasThreeItems()
    {
        SimpleListModel model;
        QCOMPARE(model.objectName(), QStringLiteral("SimpleListModel"));
        // The sample list has three fixed items; its id roles give the row numbers as text.
        QCOMPARE(column(model, SimpleListModel::ItemDataRole), QStringList({"Item 1", "Item 2", "Item 3"}));
        QCOMPARE(column(model, SimpleListModel::ItemIdRole), QStringList({"0", "1", "2"}));
        QCOMPARE(column(model, SimpleListModel::IdRole), QStringList({"0", "1", "2"}));
        QCOMPARE(model.roleNames().value(SimpleListModel::ItemDataRole), QByteArray("ItemData"));
        // Like the other list models, it reports true while it has rows.
        QVERIFY(model.isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestThemeModels)
#include "tst_theme_models.moc"

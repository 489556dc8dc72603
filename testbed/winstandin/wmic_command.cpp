// wmic [/OUTPUT:STDOUT] nic|cpu|process [where <condition>] get <properties>, printed as wmic
// prints to a pipe: columns in name order, padded, lines ending in "\r\r\n".
#include "adapters.h"
#include "commands.h"
#include "console.h"
#include "process_list.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

namespace {

using Row = QMap<QString, QString>;

// Ends the header and each row, and is written once more after the last row, so the table is
// followed by an empty line.
const char lineEnd[] = "\r\r\n";

// Reports a failed query as the ERROR block on standard error and returns exit code 1, which
// wmicCommand passes on unchanged.
int fail(const QString& description)
{
    writeErr(QStringLiteral("ERROR:\r\nDescription = %1\r\n\r\n").arg(description));
    return 1;
}

// One row per adapter from Adapters::installed(), in that order. Index counts the adapters from 0,
// while InterfaceIndex is the adapter's own number. Adapters without a GUID are kept, with an
// empty GUID column.
QList<Row> nicRows()
{
    QList<Row> rows;
    int index = 0;
    for (const Adapters::Installed& adapter : Adapters::installed()) {
        rows.append({{QStringLiteral("GUID"), adapter.guid},
                     {QStringLiteral("Index"), QString::number(index++)},
                     {QStringLiteral("InterfaceIndex"), QString::number(adapter.interfaceIndex)},
                     {QStringLiteral("Name"), adapter.description}});
    }
    return rows;
}

// Takes the first "model name" entry of /proc/cpuinfo. When the file cannot be opened or has no
// such entry, the CPU architecture Qt reports is used as the name.
QString processorName()
{
    // Read whole: /proc files report a size of 0, so atEnd() holds from the start.
    QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuInfo.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromLocal8Bit(cpuInfo.readAll()).split(QLatin1Char('\n'))) {
            const int colon = line.indexOf(QLatin1Char(':'));
            // colon > 0 skips lines that start with a colon; the key is trimmed before the
            // comparison because cpuinfo pads it with tabs.
            if (colon > 0 && line.left(colon).trimmed() == QLatin1String("model name"))
                return line.mid(colon + 1).trimmed();
        }
    }
    return QSysInfo::currentCpuArchitecture();
}

// Both Caption and Name hold the program's file name, one row for each process
// ProcessList::running() returns.
QList<Row> processRows()
{
    QList<Row> rows;
    for (const ProcessList::Process& process : ProcessList::running()) {
        rows.append({{QStringLiteral("Caption"), process.programName},
                     {QStringLiteral("Name"), process.programName},
                     {QStringLiteral("ProcessId"), QString::number(process.id)}});
    }
    return rows;
}

// The stored spelling of a property name, empty if the class has no such property.
QString propertyName(const QStringList& known, const QString& name)
{
    for (const QString& candidate : known) {
        // Compared without surrounding blanks and ignoring case, so " processid" yields
        // "ProcessId".
        if (candidate.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return QString();
}

// "<property> is [not] null" or "<property>='<value>'"; false for anything else.
bool applyCondition(const QString& condition, const QStringList& known, QList<Row>& rows)
{
    // The whole condition must match: "Name is not null" captures Name and "not ", while "Name is
    // null" leaves the second group empty.
    static const QRegularExpression nullTest(QStringLiteral("^\\s*(\\w+)\\s+is\\s+(not\\s+)?null\\s*$"), QRegularExpression::CaseInsensitiveOption);
    // Quotes may be single or double, but the value cannot contain either; "Name='sleep'" captures
    // Name and sleep.
    static const QRegularExpression equality(QStringLiteral("^\\s*(\\w+)\\s*=\\s*['\"]([^'\"]*)['\"]\\s*$"));
    QRegularExpressionMatch match = nullTest.match(condition);
    const bool isNullTest = match.hasMatch();
    if (!isNullTest)
        match = equality.match(condition);
    if (!match.hasMatch())
        return false;
    const QString property = propertyName(known, match.captured(1));
    // An unknown property makes the whole query invalid instead of matching nothing.
    if (property.isEmpty())
        return false;
    // The second group is "not " for a null test and the wanted value for an equality.
    const QString second = match.captured(2);
    QList<Row> kept;
    for (const Row& row : rows) {
        const QString value = row.value(property);
        // For a null test with "not ", a row stays when its value is non-empty; without "not ", it
        // stays when the value is empty. Equality ignores case, so 'SLEEP' keeps a row named
        // sleep.
        const bool keep = isNullTest ? value.isEmpty() == second.isEmpty() : value.compare(second, Qt::CaseInsensitive) == 0;
        if (keep)
            kept.append(row);
    }
    // Rows are replaced only once the condition is known to be valid; when false is returned they
    // are left untouched.
    rows = kept;
    return true;
}

// Each column is as wide as its longest entry, header included, plus two: Name over sleep and bash
// gives max(4, 5, 4) + 2 = 7. Every cell, the header too, goes through padded() with that width.
void printTable(const QStringList& columns, const QList<Row>& rows)
{
    QList<int> widths;
    for (const QString& column : columns) {
        int width = column.size();
        for (const Row& row : rows)
            width = qMax(width, row.value(column).size());
        widths.append(width + 2);
    }
    QString text;
    for (int i = 0; i < columns.size(); ++i)
        text += padded(columns.at(i), widths.at(i));
    text += QLatin1String(lineEnd);
    for (const Row& row : rows) {
        for (int i = 0; i < columns.size(); ++i)
            text += padded(row.value(columns.at(i)), widths.at(i));
        text += QLatin1String(lineEnd);
    }
    writeOut(text + QLatin1String(lineEnd));
}

} // namespace

// Reads the arguments in a fixed order: global switches, the alias, an optional where clause and
// the get list. Each step moves next forward and reports its own error, so parsing stops at the
// first step that fails.
int wmicCommand(const QStringList& arguments)
{
    int next = 0;
    // Any number of leading switches is accepted, as long as each one is /OUTPUT:STDOUT in any
    // case. An unknown switch ends the command before the alias is read.
    for (; next < arguments.size() && arguments.at(next).startsWith(QLatin1Char('/')); ++next) {
        if (arguments.at(next).compare(QLatin1String("/OUTPUT:STDOUT"), Qt::CaseInsensitive) != 0) {
            writeErr(QStringLiteral("Invalid Global Switch.\r\n"));
            return 1;
        }
    }
    // Nothing after the switches, e.g. just "/OUTPUT:STDOUT", is an invalid query.
    if (next >= arguments.size())
        return fail(QStringLiteral("Invalid query"));

    const QString alias = arguments.at(next++).toLower();
    QList<Row> rows;
    QStringList known;
    if (alias == QLatin1String("nic")) {
        rows = nicRows();
        known = QStringList{QStringLiteral("GUID"), QStringLiteral("Index"), QStringLiteral("InterfaceIndex"), QStringLiteral("Name")};
    } else if (alias == QLatin1String("cpu")) {
        // The cpu alias always yields exactly one row.
        rows = {{{QStringLiteral("Name"), processorName()}}};
        known = QStringList{QStringLiteral("Name")};
    } else if (alias == QLatin1String("process")) {
        rows = processRows();
        known = QStringList{QStringLiteral("Caption"), QStringLiteral("Name"), QStringLiteral("ProcessId")};
    } else {
        // Echoes the alias as typed; next has already moved past it.
        writeErr(QStringLiteral("%1 - Alias not found.\r\n").arg(arguments.at(next - 1)));
        return 1;
    }

    if (next < arguments.size() && arguments.at(next).compare(QLatin1String("where"), Qt::CaseInsensitive) == 0) {
        QStringList condition;
        // The condition is every word up to "get", joined with single blanks, so a condition the
        // shell split apart reads as one. Without a "get" it runs to the end, and the verb check
        // below fails.
        for (++next; next < arguments.size() && arguments.at(next).compare(QLatin1String("get"), Qt::CaseInsensitive) != 0; ++next)
            condition.append(arguments.at(next));
        if (!applyCondition(condition.join(QLatin1Char(' ')), known, rows))
            return fail(QStringLiteral("Invalid query"));
    }

    if (next >= arguments.size() || arguments.at(next).compare(QLatin1String("get"), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("Invalid verb"));
    QStringList columns;
    // The properties are joined with commas and split again, so "get Name,ProcessId", "get Name,
    // ProcessId" and "get Name ProcessId" give the same columns; empty pieces are skipped.
    for (const QString& name : arguments.mid(next + 1).join(QLatin1Char(',')).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString property = propertyName(known, name);
        if (property.isEmpty()) {
            writeErr(QStringLiteral("Invalid GET Expression.\r\n"));
            return 1;
        }
        // A property asked for twice is printed once.
        if (!columns.contains(property))
            columns.append(property);
    }
    if (columns.isEmpty()) {
        writeErr(QStringLiteral("Invalid GET Expression.\r\n"));
        return 1;
    }
    // Checked after the get list, so an invalid property is reported even when no row matches; an
    // empty result still counts as success.
    if (rows.isEmpty()) {
        writeErr(QStringLiteral("No Instance(s) Available.\r\n"));
        return 0;
    }
    // wmic puts the columns in name order, whatever order they were asked for.
    std::sort(columns.begin(), columns.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    printTable(columns, rows);
    return 0;
}

// driverquery /V: the kernel and file system drivers declared under the registry stand-in's
// Services key, in the fixed-width table Windows prints.
#include "commands.h"
#include "console.h"

#include "platform/registry.h"
#include "registry_fixture.h"

#include <algorithm>

namespace {

// One table column: its header text, its width in characters, and whether a longer cell is cut
// down to that width.
struct Column
{
    const char* header;
    int width;
    // Windows cuts names to the column; the path is left whole so its file name survives.
    bool cut;
};

// tableLine pads each cell to its column width and joins the cells with one blank. For example,
// the header "Paged Pool(bytes)" has 17 characters and is cut to "Paged Pool", while "Module Name"
// is never cut.
const Column columns[] = {
    {"Module Name", 12, false}, {"Display Name", 22, true}, {"Description", 22, true}, {"Driver Type", 13, false},
    {"Start Mode", 10, false},  {"State", 10, false},       {"Status", 10, false},      {"Accept Stop", 11, false},
    {"Accept Pause", 12, false}, {"Paged Pool(bytes)", 10, true}, {"Code(bytes)", 10, true}, {"BSS(bytes)", 6, true},
    {"Link Date", 22, false},   {"Path", 48, false},        {"Init(bytes)", 10, true},
};
const int columnCount = int(sizeof(columns) / sizeof(columns[0]));

QString tableLine(const QStringList& cells)
{
    QStringList parts;
    for (int i = 0; i < columnCount; ++i) {
        // A cell wider than its column with cut false stays whole and pushes the later columns to
        // the right.
        const QString cell = columns[i].cut ? cells.at(i).left(columns[i].width) : cells.at(i);
        parts.append(padded(cell, columns[i].width));
    }
    return parts.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
}

QString startMode(int start)
{
    static const QStringList modes{QStringLiteral("Boot"), QStringLiteral("System"), QStringLiteral("Auto"), QStringLiteral("Manual"), QStringLiteral("Disabled")};
    // Start values 0 to 4 index the list. Any other value, such as -1 or 7, reads as Manual.
    return modes.value(start, QStringLiteral("Manual"));
}

// One row, or nothing for a service that is no driver.
QStringList driverRow(const QString& name)
{
    const Registry service(QString::fromLatin1(RegistryFixture::servicesKey) + QLatin1Char('\\') + name);
    const int type = service.value(QStringLiteral("Type")).toInt();
    // Only type 1 (Kernel) and type 2 (File System) count as drivers. The empty list tells the
    // caller to skip the row.
    if (type != 1 && type != 2)
        return {};
    const QString displayName = service.text(QStringLiteral("DisplayName"));
    const QString description = service.contains(QStringLiteral("Description")) ? service.text(QStringLiteral("Description")) : displayName;
    // The file name is the part after the last backslash, for example "x.sys" from
    // "\SystemRoot\drivers\x.sys". An empty ImagePath, or one ending in a backslash, falls back to
    // the service name plus ".sys".
    QString file = service.text(QStringLiteral("ImagePath")).section(QLatin1Char('\\'), -1);
    if (file.isEmpty())
        file = name + QStringLiteral(".sys");
    // The row has fifteen cells, one per column, because tableLine reads cells.at(i) for every
    // column.
    return {name, displayName, description, type == 1 ? QStringLiteral("Kernel") : QStringLiteral("File System"),
            startMode(service.value(QStringLiteral("Start"), 3).toInt()), QStringLiteral("Running"), QStringLiteral("OK"),
            QStringLiteral("TRUE"), QStringLiteral("FALSE"), QStringLiteral("4,096"), QStringLiteral("36,864"), QStringLiteral("0"),
            QStringLiteral("6/5/2019 1:24:02 PM"), QStringLiteral("C:\\Windows\\system32\\drivers\\") + file, QStringLiteral("4,096")};
}

} // namespace

int driverqueryCommand(const QStringList& arguments)
{
    // Only a single /V, in any letter case, is accepted. With no arguments at all, the error
    // message quotes an empty option.
    if (arguments.size() != 1 || arguments.first().compare(QLatin1String("/V"), Qt::CaseInsensitive) != 0) {
        writeErr(QStringLiteral("ERROR: Invalid argument/option - '%1'.\r\nType \"DRIVERQUERY /?\" for usage.\r\n").arg(arguments.value(0)));
        return 1;
    }
    QStringList headers;
    QStringList rules;
    for (const Column& column : columns) {
        headers.append(QString::fromLatin1(column.header));
        rules.append(QString(column.width, QLatin1Char('=')));
    }
    QString text = tableLine(headers) + tableLine(rules);
    QStringList names = Registry(QString::fromLatin1(RegistryFixture::servicesKey)).subkeys();
    // Rows are ordered by service name, ignoring letter case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names) {
        const QStringList row = driverRow(name);
        if (!row.isEmpty())
            text += tableLine(row);
    }
    writeOut(text);
    return 0;
}

/*
 * Holds the log window's lines as a flat list model. appendLine adds a row at the end, and when
 * maxRows lines are already held it first removes the oldest row, so a view sees a removal and
 * then an insertion. appendLineFormatted puts a timestamp before the line and hands it to
 * appendLine.
 */
#include "log_list_model.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

LogListModel::LogListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    setObjectName(QStringLiteral("LogListModel"));
}

int LogListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lines.count();
}

QVariant LogListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= lines.count())
        return QVariant();
    switch (role) {
    case IdRole:
        return index.row();
    case TextRole:
        return lines.at(index.row());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LogListModel::roleNames() const
{
    return {{IdRole, "Id"}, {TextRole, "Text"}};
}

QString LogListModel::get(int index) const
{
    // QStringList::value returns an empty string for an index out of range, for example -1 or
    // 5000.
    return lines.value(index);
}

void LogListModel::copyToClipboard() const
{
    // Programs without a GUI have no clipboard.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void LogListModel::appendLine(const QString& line)
{
    // Row 0 goes before the new line is appended, so the count never passes maxRows: with 5000
    // lines held, a new line still leaves 5000.
    if (lines.count() >= maxRows) {
        beginRemoveRows(QModelIndex(), 0, 0);
        lines.removeFirst();
        endRemoveRows();
    }
    const int row = lines.count();
    beginInsertRows(QModelIndex(), row, row);
    lines.append(line);
    endInsertRows();
    emit countChanged(lines.count());
}

void LogListModel::appendLineFormatted(const QString& line)
{
    appendLine(QStringLiteral(" ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('\t') + line);
}

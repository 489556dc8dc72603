#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The lines of the in-app log window.
class LogListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole, TextRole };

    explicit LogListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString get(int index) const;
    // Every line, one per row, straight to the clipboard: laying out thousands of lines in a
    // text item first would hold the window for seconds.
    Q_INVOKABLE void copyToClipboard() const;

    // The window keeps the newest lines; the oldest go first.
    static constexpr int maxRows = 5000;

public slots:
    void appendLine(const QString& line);
    void appendLineFormatted(const QString& line);

signals:
    void countChanged(int count);

private:
    QStringList lines;
};

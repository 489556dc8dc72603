#pragma once

#include <QString>
#include <QStringList>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// Finds the pages' items by their object names and clicks them like a user would.
class PageDriver
{
public:
    // The engine's first root window, looked up on every use: the pages may load later.
    explicit PageDriver(QQmlApplicationEngine* engine);
    explicit PageDriver(QQuickWindow* window);

    QQuickWindow* window() const;

    // The first item of that name below from, following the items.
    static QQuickItem* findItem(QQuickItem* from, const QString& name);
    // The item of that name, inside the named one when the same row stands in several lists.
    QQuickItem* item(const QString& name, const QString& within = QString()) const;

    // Visible and not transparent all the way up.
    static bool shown(QQuickItem* target);
    bool shown(const QString& name, const QString& within = QString()) const;
    // Shown, enabled and not covered: what a user could click.
    bool clickable(const QString& name, const QString& within = QString()) const;

    // Waits up to timeoutMs for the item to become clickable, then clicks its centre.
    bool click(const QString& name, const QString& within = QString(), int timeoutMs = 20000) const;
    // Sets the field's text; false without such a field.
    bool type(const QString& name, const QString& text) const;
    QString text(const QString& name) const;
    // Every shown text cut short (elided, past its last line, or running past the window's right
    // edge), as "name: text"; the name is the nearest named item's.
    QStringList elidedTexts() const;

private:
    QQmlApplicationEngine* engine = nullptr;
    QQuickWindow* fixedWindow = nullptr;
};

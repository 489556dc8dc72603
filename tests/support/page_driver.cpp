/*
 * Locates QML items by object name and drives them as a user would. item walks the visual item
 * tree from the window's content item, or from a named item inside it, and falls back to the
 * window's QObject children; shown, clickable, click, type and text all start from item. The
 * window is either fixed at construction or looked up again on every call as the engine's first
 * root object, so pages loaded later are still found. elidedTexts walks the same tree to collect
 * cut-off texts.
 */
#include "page_driver.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

PageDriver::PageDriver(QQmlApplicationEngine* engine)
    : engine(engine)
{
}

PageDriver::PageDriver(QQuickWindow* window)
    : fixedWindow(window)
{
}

QQuickWindow* PageDriver::window() const
{
    // A fixed window wins. With neither a window nor an engine, this returns null.
    if (fixedWindow || !engine)
        return fixedWindow;
    const QList<QObject*> roots = engine->rootObjects();
    // qobject_cast gives null when the first root object is not a QQuickWindow.
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

// Views make their delegates without a QObject parent, so the search follows the items.
QQuickItem* PageDriver::findItem(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    // The search is depth-first, with the item tested before its children, so the first match in
    // child order wins and from itself can be the match.
    if (from->objectName() == name)
        return from;
    const QList<QQuickItem*> children = from->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem* PageDriver::item(const QString& name, const QString& within) const
{
    QQuickWindow* main = window();
    if (!main)
        return nullptr;
    QQuickItem* scope = main->contentItem();
    // An unknown within name leaves scope null, and the search below then finds nothing.
    if (!within.isEmpty())
        scope = findItem(scope, within);
    QQuickItem* found = findItem(scope, name);
    // Items of popups and overlays hang off the window object.
    if (!found && within.isEmpty())
        found = main->findChild<QQuickItem*>(name);
    return found;
}

bool PageDriver::shown(QQuickItem* target)
{
    // Walks up to the root: any hidden or fully transparent ancestor hides the target.
    for (QQuickItem* up = target; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() == 0)
            return false;
    }
    // A null target skips the loop and counts as not shown.
    return target != nullptr;
}

bool PageDriver::shown(const QString& name, const QString& within) const
{
    return shown(item(name, within));
}

bool PageDriver::clickable(const QString& name, const QString& within) const
{
    QQuickItem* target = item(name, within);
    if (!target || !target->isEnabled() || !shown(target))
        return false;
    // Hit-tests the item's centre: childAt gives null when no visible child of the content item
    // lies at that point.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    return window()->contentItem()->childAt(centre.x(), centre.y()) != nullptr;
}

bool PageDriver::click(const QString& name, const QString& within, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms, with events processed in between, until the item can be clicked or
    // timeoutMs has passed.
    while (!clickable(name, within) && waited.elapsed() < timeoutMs)
        QTest::qWait(50);
    // Checked again because the loop also ends on timeout.
    if (!clickable(name, within))
        return false;
    // clickable does not hand back the item, so it is looked up again.
    QQuickItem* target = item(name, within);
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    // Sends a press and release at the centre, in window coordinates.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

bool PageDriver::type(const QString& name, const QString& text) const
{
    // The pages are made behind the splash: a field may come a moment after the window.
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 10 s. setProperty gives false when the item declares no text
    // property.
    QQuickItem* field = item(name);
    while (!field && waited.elapsed() < 10000) {
        QTest::qWait(50);
        field = item(name);
    }
    return field && field->setProperty("text", text);
}

QString PageDriver::text(const QString& name) const
{
    QQuickItem* target = item(name);
    // A missing item reads as "<no NAME>", which a test can tell apart from an empty field.
    return target ? target->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

namespace {

void collectElided(QQuickItem* item, const QString& namedAbove, qreal windowWidth, QStringList& found)
{
    // A hidden or fully transparent item is skipped together with its whole subtree.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // An unnamed item reports under the nearest named ancestor; the root is called "window".
    const QString name = item->objectName().isEmpty() ? namedAbove : item->objectName();
    if (item->inherits("QQuickText") && item->width() > 0 && !item->property("text").toString().isEmpty()) {
        const QString text = item->property("text").toString();
        // truncated covers elision and text past the last allowed line. Otherwise the right edge
        // is compared with the window width, with 1 px of slack: in a 400-wide window an edge at
        // 401 passes and one at 401.5 is reported.
        if (item->property("truncated").toBool())
            found.append(QStringLiteral("%1: %2").arg(name, text));
        else if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).right() > windowWidth + 1)
            found.append(QStringLiteral("%1 (past the window's edge): %2").arg(name, text));
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectElided(child, name, windowWidth, found);
}

} // namespace

QStringList PageDriver::elidedTexts() const
{
    QStringList found;
    // Without a window, the list stays empty.
    if (QQuickWindow* shownWindow = window())
        collectElided(shownWindow->contentItem(), QStringLiteral("window"), shownWindow->width(), found);
    return found;
}

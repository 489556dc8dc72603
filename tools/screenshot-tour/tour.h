#pragma once

#include "page_driver.h"

#include <QDir>
#include <QString>

#include <functional>

class Application;

// Walks the pages of a running client like a user and saves what the window shows as PNG files.
// Each step returns false and names itself in failure() when the client does not get there.
class Tour
{
public:
    Tour(Application& application, const QString& folder);

    bool runModern();
    bool runClassic();
    QString failure() const { return failedStep; }

private:
    bool fail(const QString& step);
    bool waitFor(const std::function<bool()>& condition, int timeoutMs, const QString& step);
    bool click(const QString& name, const QString& within = QString());
    // The named item shown, then time for fades and slides to end.
    bool settle(const QString& name, const QString& within = QString());
    // The window shown and the splash screen gone.
    bool splashGone();
    bool save(const QString& picture);
    bool signIn();
    bool disconnectedPageReady();
    bool connectToNearest();
    bool disconnect();
    // The pages that look the same connected or not, in the current look.
    bool modernPages(const QString& look);
    // While connected: a switch of servers under way, a page in French and the kill-switch
    // notice; then, disconnected, a refused password.
    bool momentsOfTheConnection(const QString& look);

    Application& app;
    PageDriver page;
    QDir folder;
    QString failedStep;
};

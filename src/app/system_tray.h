#pragma once

#include "base/connection_state.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QTimer;

// The notification-area icon with its menu. Without a system tray the object is inert.
class SystemTray : public QObject
{
    Q_OBJECT

public:
    explicit SystemTray(QObject* parent = nullptr,
                        bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable());
    ~SystemTray() override;

    void setState(ConnectionState::Id id);
    void setToolTip(const QString& text);
    void showMessage(const QString& title, const QString& text);
    void setMainActionsVisible(bool visible);
    void setMenuEnabled(bool enabled);
    // After a fatal error only quitting makes sense.
    void showErrorMenu();
    void retranslate();

    // Null without a system tray.
    QAction* connectDisconnect() const { return connectDisconnectAction; }
    bool isBlinking() const;
    bool showsNormalIcon() const;

    // The picture greyed and faded: alpha / 3, grey = (11 R + 16 G + 5 B) / 32.
    static QImage inactiveImage(const QImage& image);

signals:
    void connectDisconnectActionClicked();
    void exitActionClicked();
    void settingsActionClicked();
    void triggeredClicked();

public slots:
    void onConnectDisconnectActionClicked();
    void onExitActionClicked();
    void onSettingsActionClicked();
    void onSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void onFlashingTimerTimeout();

private:
    QAction* connectDisconnectAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* settingsAction = nullptr;
    QIcon normalIcon;
    QIcon inactiveIcon;
    // A widget cannot be a child of a plain QObject, so the tray owns it by hand.
    QMenu* menu = nullptr;
    QSystemTrayIcon* trayIcon = nullptr;
    QTimer* flashingTimer = nullptr;
    bool flashToggle = false;
};

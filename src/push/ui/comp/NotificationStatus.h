#pragma once

#include "core/time/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class OverlayHost;

// The banner that slides in at the top of the app for a push message opened while the app is
// in front. Its creator sets the text and the display time, listens to clickNotification and
// closeNotification, then calls showNotification(). The first of the display time, a tap and
// the close control hides it; 300 ms after the hide began its view is removed, once, and the
// banner deletes itself. Each banner keeps its own timer, so later ones lie over earlier ones
// and every one leaves on its own time.
class NotificationStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the push side")
    Q_PROPERTY(QString messageText MEMBER messageText NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
public:
    static inline const QString CLICK_NOTIFICATION = QStringLiteral("click_notification");
    static inline const QString CLOSE_NOTIFICATION = QStringLiteral("close_notification");
    static constexpr int DEFAULT_DISPLAY_DELAY_MS = 7000;
    static constexpr int REMOVAL_DELAY_MS = 300;

    explicit NotificationStatus(QObject* parent = nullptr);
    ~NotificationStatus() override;

    // Adds the banner's view on top of host (the app's top level), slides it in and starts
    // the display time.
    void showNotification(OverlayHost* host);

    // A tap on the bar outside the close control.
    Q_INVOKABLE void tap();
    // A tap on the close control; it does not reach the bar.
    Q_INVOKABLE void close();

    bool isShown() const { return m_shown; }
    bool isRemoved() const { return m_removed; }
    QQuickItem* view() const { return m_view; }

    QString messageText = QStringLiteral("");
    int displayDelay = DEFAULT_DISPLAY_DELAY_MS;

Q_SIGNALS:
    void changed();
    void clickNotification();
    void closeNotification();
    void removed();

private:
    void hide();
    void remove();

    QPointer<QQuickItem> m_view;
    Scheduler::Handle m_displayTimer = 0;
    bool m_shown = false;
    bool m_hiding = false;
    bool m_removed = false;
};

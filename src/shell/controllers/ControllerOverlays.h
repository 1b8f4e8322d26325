#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class BexaMobileApp;
class PopOverView;
class QObject;

// Makes the overlays the application controller opens by class name (lock, opt-in, outage,
// browsers, notices, profile editor) in the app's display. An overlay whose feature is not
// built yet shows as a placeholder. Properties the overlay does not declare (a placeholder's)
// are kept on it as dynamic properties.
class ControllerOverlays {
public:
    // A new overlay, not yet open, owned by owner; null without a display.
    static PopOverView* create(const BexaMobileApp* app, const QString& viewClass, QObject* owner,
                               const QVariantMap& properties = {});
    // Closes a held overlay that is shown or opening, deletes one never shown, and forgets it.
    static void drop(QPointer<PopOverView>& overlay);
    // Forgets a held overlay without closing it (it closes itself); one never shown goes.
    static void forget(QPointer<PopOverView>& overlay);

    static QUrl placeholderUrl(const QString& viewClass);
};

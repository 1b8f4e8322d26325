#pragma once

#include "ILoader.h"
#include "TestPopupView.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

class QQmlEngine;
class QJSEngine;

// The busy overlays that cover the whole app and block touches while it waits: at most one at a
// time, the plain one (optionally with a start-up progress line) or the sync overlay. While a
// sync runs its lock (isSyncingRunning) holds the sync overlay in place: every show and hide
// is ignored until the lock is cleared. Also holds the developer text overlay, which the lock
// does not touch. The views are drawn above everything, alerts included, by whoever listens to
// the shown and hidden signals; they feed progress events to the loader's changeValue.
// C++: LoadingManager::showBusyLoader(); QML: LoadingManager.isOpen
class LoadingManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool isSyncingRunning READ isSyncingRunning NOTIFY isSyncingRunningChanged)
    Q_PROPERTY(QObject* loader READ loaderObject NOTIFY loaderChanged)
    Q_PROPERTY(TestPopupView* testPopup READ testPopup NOTIFY testPopupChanged)
public:
    // The texts of the text table by key; empty when it has none.
    using TextLookup = std::function<QString(const QString& key)>;

    static void showBusyLoader(bool isSync = false, bool withProgress = false,
                               const QString& headerText = {}, const QString& bodyText = {});
    // Also for screens that give up on what they were opening.
    Q_INVOKABLE static void hideBusyLoader();

    static bool isOpen();
    static bool isSyncingRunning();
    static void setIsSyncingRunning(bool running);
    // The overlay shown (a BusyLoader or a SyncLoader), or null.
    static ILoader* loader();
    static QObject* loaderObject();

    static void addTextInTestPopup(const QString& text);
    // Shows an empty developer text overlay in place of the one shown.
    static void addTestPopup();
    static void removeTestPopup();
    static TestPopupView* testPopup();

    // Where the overlays read their texts; the text table plugs itself in here. Without one,
    // or for a key it lacks, the built-in fallbacks show.
    static void setTextLookup(TextLookup lookup);
    static QString text(const QString& key, const QString& fallback);
    // The {downloaded, total} of a progress event's data; none when either is missing.
    static std::optional<std::pair<QString, QString>> progressOf(const QVariant& data);

    static LoadingManager* instance();
    static LoadingManager* create(QQmlEngine*, QJSEngine*);

Q_SIGNALS:
    void isOpenChanged();
    void isSyncingRunningChanged();
    void loaderChanged();
    void testPopupChanged();
    // loader is a BusyLoader or a SyncLoader; it is deleted soon after loaderHidden.
    void loaderShown(QObject* loader);
    void loaderHidden(QObject* loader);
    void testPopupShown(QObject* popup);
    void testPopupRemoved(QObject* popup);

private:
    LoadingManager() = default;
    void setOpen(bool open);
    void removeLoader();

    bool m_isOpen = false;
    bool m_isSyncingRunning = false;
    QPointer<QObject> m_loader;
    QPointer<TestPopupView> m_testPopup;
    TextLookup m_textLookup;
};

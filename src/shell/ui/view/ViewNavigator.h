#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

class MobileView;
class QQuickItem;

// The app's screen stack. The stack itself is a list of (screen class, data); only the active
// screen exists as an item. A covered or popped screen is torn down at once and destroyed by
// the display, and built again from its data when it becomes active again, with a new
// presentation model. The one exception is a screen that keeps alive when covered
// (MobileView::keepAliveWhenCovered): pushed over, it is kept hidden beneath, and popping back
// to it shows that same item again; popping below it, replacing it or a new first screen tears
// it down. Only one such screen is kept at a time. Without a display host (controller tests)
// screens activate at once and no item is made.
class ViewNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application object")
    Q_PROPERTY(int length READ length NOTIFY stackChanged)
    Q_PROPERTY(QString activeViewClass READ activeViewClass NOTIFY stackChanged)
    Q_PROPERTY(QQuickItem* activeView READ activeView NOTIFY activeViewChanged)
public:
    // How the display moves to the new screen.
    enum Transition {
        Default,   // slide in from the right for pushes and replaces, from the left for pops
        SlideBack, // slide in from the left
        Immediate, // no animation
        CrossFade  // the 100 ms fade used for menu picks
    };
    Q_ENUM(Transition)

    struct Entry {
        QString viewClass;
        QVariant data;
    };

    explicit ViewNavigator(QObject* parent = nullptr);

    int length() const { return int(m_entries.size()); }
    QList<Entry> entries() const { return m_entries; }
    QString firstViewClass() const;
    QString activeViewClass() const;
    QVariant activeViewData() const;
    // What the screen popped last handed to the active screen; invalid after any other move.
    QVariant returnObject() const { return m_returnObject; }
    // The active screen's item; null without a display or while it is still being shown.
    QQuickItem* activeView() const;
    // The screen kept alive beneath the active one, if any.
    QQuickItem* keptView() const;
    Q_INVOKABLE bool hasKeptView() const { return keptView() != nullptr; }

    // The stack holds only this screen afterwards.
    Q_INVOKABLE void setFirstView(const QString& viewClass, const QVariant& data = {},
                                  Transition transition = Immediate);
    Q_INVOKABLE void pushView(const QString& viewClass, const QVariant& data = {},
                              Transition transition = Default);
    // Keeps the first screen. The uncovered screen is built with returnObject (when given) as
    // its returnObject property.
    Q_INVOKABLE void popView(Transition transition = Default, const QVariant& returnObject = {});
    // Pops count screens at once (the first screen stays); only the screen uncovered is built.
    Q_INVOKABLE void popViews(int count, Transition transition = Default,
                              const QVariant& returnObject = {});
    Q_INVOKABLE void popToFirstView(Transition transition = Default);
    Q_INVOKABLE void replaceView(const QString& viewClass, const QVariant& data = {},
                                 Transition transition = Default);

    // The display host, a QML item with displayRequested handled (ViewStackHost.qml).
    void attachHost(QObject* host);
    bool hasHost() const { return m_host != nullptr; }
    // Called by the host when it has made the item of the requested screen...
    Q_INVOKABLE void shown(QQuickItem* item);
    // ...and once its transition has ended.
    Q_INVOKABLE void activated(QQuickItem* item);

Q_SIGNALS:
    void stackChanged();
    void activeViewChanged();
    // The screen at the top of the stack is active: shown and its transition ended.
    void viewActivated(const QString& viewClass);
    // To the host: show url with these properties, animated as operation says, in place of
    // the shown screen (of every screen when none is kept alive beneath).
    void displayRequested(const QUrl& url, const QVariantMap& properties, int operation,
                          bool backward);
    // To the host: show url over the shown screen, which stays alive beneath.
    void coverRequested(const QUrl& url, const QVariantMap& properties, int operation);
    // To the host: drop every screen above item, the kept one, and show it again.
    void revealRequested(QQuickItem* item, int operation);

private:
    void show(Transition transition, bool backward, bool covering = false);
    void retireActive();
    bool coverActive();
    void dropKept(bool always);

    QList<Entry> m_entries;
    QVariant m_returnObject;
    QPointer<QObject> m_host;
    QPointer<QQuickItem> m_currentItem;
    QPointer<QQuickItem> m_activeItem;
    QPointer<MobileView> m_kept;
    qsizetype m_keptIndex = -1;
};

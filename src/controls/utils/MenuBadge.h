#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The new-item badge state of an icon button. Only an active badge (the menu button's) ever
// exists: it is created when the button is built and on a recount that finds a count, shown
// only where the market allows it, and removed when a recount finds nothing new. Each count
// reads the user record and the market settings of the app's configuration; isRep and
// allowInbox stand for them where no configuration is in reach.
// QML: MenuBadge { active: button.objectName === "menuButton" }
class MenuBadge : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY inputsChanged)
    Q_PROPERTY(bool isRep READ isRep WRITE setIsRep NOTIFY inputsChanged)
    Q_PROPERTY(bool allowInbox READ allowInbox WRITE setAllowInbox NOTIFY inputsChanged)
    Q_PROPERTY(bool present READ present NOTIFY badgeChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY badgeChanged)
    Q_PROPERTY(QString text READ text NOTIFY badgeChanged)
public:
    explicit MenuBadge(QObject* parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);
    bool isRep() const { return m_isRep; }
    void setIsRep(bool isRep);
    bool allowInbox() const { return m_allowInbox; }
    void setAllowInbox(bool allowInbox);

    bool present() const { return m_present; }
    bool shown() const { return m_present && m_shown; }
    QString text() const { return m_text; }

    // Reads the shared counters afresh and creates, updates or removes the badge.
    Q_INVOKABLE void recount();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void badgeChanged();

private:
    bool m_active = false;
    bool m_isRep = false;
    bool m_allowInbox = false;
    bool m_present = false;
    bool m_shown = false;
    QString m_text;
};

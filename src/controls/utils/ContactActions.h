#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>

// What a tap on the contact bar does: e-mail through the native composer (iOS) or a mail link,
// a map page by platform, a text message through a message link, a call through a telephone
// link. Several numbers joined by "&" are first offered for choice (chooseNumber); the pick
// opens the link of that number. Calls, messages and mails are recorded as analytics clicks.
class ContactActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userActionType READ userActionType WRITE setUserActionType NOTIFY
                   userActionTypeChanged)
    Q_PROPERTY(QStringList numbers READ numbers NOTIFY numbersChanged)
    Q_PROPERTY(QString linkKind READ linkKind NOTIFY numbersChanged)
public:
    static inline const QString CUSTOMER_TO_REP = QStringLiteral("CusttoRep");
    static inline const QString REP_TO_CUSTOMER = QStringLiteral("ReptoCust");
    static inline const QString MAP_PAGE_IOS_SETTING = QStringLiteral("mapPageUrlIos");
    static inline const QString MAP_PAGE_WEB_SETTING = QStringLiteral("mapPageUrlWeb");

    explicit ContactActions(QObject* parent = nullptr);

    QString userActionType() const { return m_userActionType; }
    void setUserActionType(const QString& type);
    // The numbers offered for choice and the kind of link a pick opens.
    QStringList numbers() const { return m_numbers; }
    QString linkKind() const { return m_linkKind; }

    // The row of an entry list: {kind, data, separatorBefore, enabled} per button, in order.
    Q_INVOKABLE static QVariantList buttons(const QVariantList& entries);
    Q_INVOKABLE static int gap(int entryCount);

    // A tap on the button of kind (a ContactNavigatorEvent type) holding data.
    Q_INVOKABLE void act(const QString& kind, const QVariant& data);
    // The user chose the number at index among numbers.
    Q_INVOKABLE void pickNumber(int index);

Q_SIGNALS:
    void userActionTypeChanged();
    void numbersChanged();
    void chooseNumber(const QStringList& numbers);

private:
    void sendMail(const QString& address);
    void showMap(const QString& place);
    void sendMessage(const QString& data);
    void call(const QString& data);
    void chooseAndOpen(const QString& data, const QString& kind);
    void openNumberLink(const QString& number);
    void recordClick(const QString& linkName);

    QString m_userActionType = CUSTOMER_TO_REP;
    QStringList m_numbers;
    QString m_linkKind;
};

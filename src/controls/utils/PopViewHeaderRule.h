#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the pop-over header needs of the app: whether the network is up, from the app's network
// manager. Without one (a bare engine) the network counts as up, so nothing is disabled for it.
class PopViewHeaderRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString CANCEL_CHANGE = QStringLiteral("cancelButtonHandler");
    static inline const QString SAVE_CHANGE = QStringLiteral("saveButtonHandler");

    explicit PopViewHeaderRule(QObject* parent = nullptr);

    Q_INVOKABLE bool hasNetworkConnection() const;
};

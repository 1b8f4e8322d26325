#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The state an in-box screen shares with its rows. Each screen makes its own, so every screen
// instance starts with it cleared; rows read and write it, never the bus.
class MyMessagesListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEditMode MEMBER isEditMode NOTIFY changed)
    Q_PROPERTY(bool loadingFlag MEMBER loadingFlag NOTIFY changed)
    Q_PROPERTY(bool isMessageListScrolling MEMBER isMessageListScrolling NOTIFY changed)
    Q_PROPERTY(int currentSelectedIndex MEMBER currentSelectedIndex NOTIFY changed)
    Q_PROPERTY(bool isAnyItemOpen MEMBER isAnyItemOpen NOTIFY changed)
    // Whether the list scrolls vertically; a row being swiped switches it off.
    Q_PROPERTY(bool listInteractive MEMBER listInteractive NOTIFY changed)
public:
    using QObject::QObject;

    // No row is open any more.
    Q_INVOKABLE void clearOpenRow()
    {
        currentSelectedIndex = -1;
        isAnyItemOpen = false;
        Q_EMIT changed();
    }
    void touch() { Q_EMIT changed(); }

    bool isEditMode = false;
    bool loadingFlag = false;
    bool isMessageListScrolling = false;
    int currentSelectedIndex = -1;
    bool isAnyItemOpen = false;
    bool listInteractive = true;

Q_SIGNALS:
    void changed();
};

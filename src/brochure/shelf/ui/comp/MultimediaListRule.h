#pragma once

#include "core/model/RecordListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the multimedia list does with its rows' taps: raises MultimediaListEvent.ITEM_SELECTED
// on the list (not bubbling) with the tapped row's shared record, until stopListening() (the list's
// destroy()).
class MultimediaListRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* listView MEMBER m_list NOTIFY changed)
    Q_PROPERTY(RecordListModel* rows MEMBER m_rows NOTIFY changed)
public:
    using QObject::QObject;

    Q_INVOKABLE void itemClick(int index);
    // The list stops listening for row taps.
    Q_INVOKABLE void stopListening() { m_destroyed = true; }

Q_SIGNALS:
    void changed();

private:
    QPointer<QObject> m_list;
    QPointer<RecordListModel> m_rows;
    bool m_destroyed = false;
};

#pragma once

#include <QObject>

#include <memory>

// Records held by shared pointer tell their observers of a change through this one hub: the
// writer changes the record with update(), and every list that shows the record draws it anew.
//
//     SharedRecords::update(message, [](MyMessageVO& m) { m.msgVwdInd = 1; });
class SharedRecords : public QObject {
    Q_OBJECT
public:
    static SharedRecords& hub();

    template <class T, class Change>
    static void update(const std::shared_ptr<T>& record, Change&& change)
    {
        if (!record)
            return;
        change(*record);
        notify(record.get());
    }
    static void notify(const void* record) { Q_EMIT hub().changed(record); }

Q_SIGNALS:
    void changed(const void* record);

private:
    SharedRecords() = default;
};

#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QDateTime>
#include <QString>

// One in-box message. The in-box model holds its messages behind shared pointers and the
// in-box screen shows those very records, so a mark set on the screen is the held record's.
// The table mapping is declared as for every record, but messages live in the key/value store.
struct MyMessageVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(int success MEMBER success)
    Q_PROPERTY(QString fromUserDetlTxt MEMBER fromUserDetlTxt)
    Q_PROPERTY(QString sbjctTxt MEMBER sbjctTxt)
    Q_PROPERTY(double msgId MEMBER msgId)
    Q_PROPERTY(QDateTime fromDt MEMBER fromDt)
    Q_PROPERTY(int msgVwdInd MEMBER msgVwdInd)
    Q_PROPERTY(QString actvInd MEMBER actvInd)
    Q_PROPERTY(QString msgTxt MEMBER msgTxt)
    Q_PROPERTY(QDateTime toDt MEMBER toDt)
    Q_PROPERTY(QString metaDataTxt MEMBER metaDataTxt)
    Q_PROPERTY(int priorityNr MEMBER priorityNr)
    Q_PROPERTY(bool isDeleteState MEMBER isDeleteState)
    Q_PROPERTY(bool isMarkeForDeletion MEMBER isMarkeForDeletion)
    Q_PROPERTY(QString msgType MEMBER msgType)

public:
    int success = 0;
    QString fromUserDetlTxt = QStringLiteral("");
    QString sbjctTxt = QStringLiteral("");
    double msgId = 0;
    QDateTime fromDt;
    int msgVwdInd = 0;
    QString actvInd;
    QString msgTxt = QStringLiteral("");
    QDateTime toDt;
    QString metaDataTxt = QStringLiteral("");
    int priorityNr = 0;
    bool isDeleteState = false;
    bool isMarkeForDeletion = false;
    QString msgType = QStringLiteral("");

    // "OUTAGE" in any letter case marks an outage notice.
    bool isOutage() const
    {
        return msgType.compare(QStringLiteral("OUTAGE"), Qt::CaseInsensitive) == 0;
    }

    bool operator==(const MyMessageVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool MY_MESSAGE_MEMBERS = RecordMembers::declare<MyMessageVO>({
    {"id", &MyMessageVO::id},
    {"success", &MyMessageVO::success},
    {"fromUserDetlTxt", &MyMessageVO::fromUserDetlTxt},
    {"sbjctTxt", &MyMessageVO::sbjctTxt},
    {"msgId", &MyMessageVO::msgId},
    {"fromDt", &MyMessageVO::fromDt},
    {"msgVwdInd", &MyMessageVO::msgVwdInd},
    {"actvInd", &MyMessageVO::actvInd},
    {"msgTxt", &MyMessageVO::msgTxt},
    {"toDt", &MyMessageVO::toDt},
    {"metaDataTxt", &MyMessageVO::metaDataTxt},
    {"priorityNr", &MyMessageVO::priorityNr},
    {"isDeleteState", &MyMessageVO::isDeleteState},
    {"isMarkeForDeletion", &MyMessageVO::isMarkeForDeletion},
    {"msgType", &MyMessageVO::msgType},
});

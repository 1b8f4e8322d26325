#pragma once

#include <QMetaType>
#include <QString>

// What a row of the representative result list reports: a position and a ring for a map of
// one row, and the row's place in the list (header rows counted).
struct RepListItemEventVo {
    Q_GADGET
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(qint32 itemIndex MEMBER itemIndex)
    Q_PROPERTY(qint32 rangeIndex MEMBER rangeIndex)
public:
    QString latitude = QStringLiteral("");
    QString longitude = QStringLiteral("");
    qint32 itemIndex = 0;
    qint32 rangeIndex = 0;

    bool operator==(const RepListItemEventVo&) const = default;
};

Q_DECLARE_METATYPE(RepListItemEventVo)

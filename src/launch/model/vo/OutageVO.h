#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QDateTime>
#include <QString>

// An outage notice of the system status service: its kind ("partial" or "full", any case),
// whether an outage is announced, the texts to show (message and redirect text are HTML), the
// button labels, the time window and what to refresh after the Continue button. The table is
// "OutageVO_Tbl", though the notice normally lives in memory only.
struct OutageVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString marketId MEMBER marketId)
    Q_PROPERTY(QString device MEMBER device)
    Q_PROPERTY(QString outageType MEMBER outageType)
    Q_PROPERTY(int isThereAnOutage MEMBER isThereAnOutage)
    Q_PROPERTY(QString outageMessage MEMBER outageMessage)
    Q_PROPERTY(QString redirectText MEMBER redirectText)
    Q_PROPERTY(int messageLimit MEMBER messageLimit)
    Q_PROPERTY(QString displayLocation MEMBER displayLocation)
    Q_PROPERTY(int sendNotification MEMBER sendNotification)
    Q_PROPERTY(QString outageTitle MEMBER outageTitle)
    Q_PROPERTY(int isGlobal MEMBER isGlobal)
    Q_PROPERTY(QString userType MEMBER userType)
    Q_PROPERTY(int refreshServiceUrl MEMBER refreshServiceUrl)
    Q_PROPERTY(int fullRefresh MEMBER fullRefresh)
    Q_PROPERTY(QString retryLabel MEMBER retryLabel)
    Q_PROPERTY(QString closeLabel MEMBER closeLabel)
    Q_PROPERTY(QString continueLabel MEMBER continueLabel)
    Q_PROPERTY(QDateTime startDate MEMBER startDate)
    Q_PROPERTY(QDateTime endDate MEMBER endDate)

public:
    QString marketId = QStringLiteral("");
    QString device = QStringLiteral("");
    QString outageType = QStringLiteral("");
    int isThereAnOutage = 0;
    QString outageMessage = QStringLiteral("");
    QString redirectText = QStringLiteral("");
    int messageLimit = 0;
    QString displayLocation = QStringLiteral("");
    int sendNotification = 0;
    QString outageTitle = QStringLiteral("");
    int isGlobal = 0;
    QString userType = QStringLiteral("");
    int refreshServiceUrl = 0;
    int fullRefresh = 0;
    QString retryLabel = QStringLiteral("");
    QString closeLabel = QStringLiteral("");
    QString continueLabel = QStringLiteral("");
    QDateTime startDate;
    QDateTime endDate;

    bool operator==(const OutageVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool OUTAGE_MEMBERS = RecordMembers::declare<OutageVO>({
    {"id", &OutageVO::id},
    {"marketId", &OutageVO::marketId},
    {"device", &OutageVO::device},
    {"outageType", &OutageVO::outageType},
    {"isThereAnOutage", &OutageVO::isThereAnOutage},
    {"outageMessage", &OutageVO::outageMessage},
    {"redirectText", &OutageVO::redirectText},
    {"messageLimit", &OutageVO::messageLimit},
    {"displayLocation", &OutageVO::displayLocation},
    {"sendNotification", &OutageVO::sendNotification},
    {"outageTitle", &OutageVO::outageTitle},
    {"isGlobal", &OutageVO::isGlobal},
    {"userType", &OutageVO::userType},
    {"refreshServiceUrl", &OutageVO::refreshServiceUrl},
    {"fullRefresh", &OutageVO::fullRefresh},
    {"retryLabel", &OutageVO::retryLabel},
    {"closeLabel", &OutageVO::closeLabel},
    {"continueLabel", &OutageVO::continueLabel},
    {"startDate", &OutageVO::startDate},
    {"endDate", &OutageVO::endDate},
});

#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// The last-update stamps of the data of some services, one field per service name; each is
// unset (a null text) until written. The one row of "LastUpdateVO_Tbl".
struct LastUpdateVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString getAppConfig MEMBER getAppConfig)
    Q_PROPERTY(QString CustProfile MEMBER CustProfile)
    Q_PROPERTY(QString getCustomerAttribute MEMBER getCustomerAttribute)
    Q_PROPERTY(QString getSocialProfile MEMBER getSocialProfile)
    Q_PROPERTY(QString GetCustomerDetails MEMBER GetCustomerDetails)
    Q_PROPERTY(QString getRepInfo MEMBER getRepInfo)
    Q_PROPERTY(QString getBrochureList MEMBER getBrochureList)

public:
    QString getAppConfig;
    QString CustProfile;
    QString getCustomerAttribute;
    QString getSocialProfile;
    QString GetCustomerDetails;
    QString getRepInfo;
    QString getBrochureList;

    bool operator==(const LastUpdateVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool LAST_UPDATE_MEMBERS = RecordMembers::declare<LastUpdateVO>({
    {"id", &LastUpdateVO::id},
    {"getAppConfig", &LastUpdateVO::getAppConfig},
    {"CustProfile", &LastUpdateVO::CustProfile},
    {"getCustomerAttribute", &LastUpdateVO::getCustomerAttribute},
    {"getSocialProfile", &LastUpdateVO::getSocialProfile},
    {"GetCustomerDetails", &LastUpdateVO::GetCustomerDetails},
    {"getRepInfo", &LastUpdateVO::getRepInfo},
    {"getBrochureList", &LastUpdateVO::getBrochureList},
});

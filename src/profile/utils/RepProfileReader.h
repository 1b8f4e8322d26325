#pragma once

#include "profile/model/vo/RepProfileVO.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>

// The representative profile record filled from the profile answer's data, one step of the
// reading at a time: each step copies the keys the answer holds and leaves the other fields as
// they are. A value of the wrong form throws std::runtime_error, and the steps before it stay.
class RepProfileReader {
public:
    // acctTyp, acctStusCd, shpngFcltyCd and isZantREP (upper case, "N" when absent).
    static void readAccount(const QJsonObject& data, RepProfileVO* record);
    // One address per entry; addrLocTypLbl from the label of its location type.
    static void readAddresses(const QJsonObject& data, RepProfileVO* record,
                              const std::function<QString(const QString&)>& locationLabel);
    static void readCampaigns(const QJsonObject& data, RepProfileVO* record);
    // The names, phones, campaign and status texts and campaignEndDt.
    static void readPlainTexts(const QJsonObject& data, RepProfileVO* record);
    // The balances; balAmt and amtDueAmt without their spaces, commas and apostrophes.
    static void readAmounts(const QJsonObject& data, RepProfileVO* record);
    // Club types, quick-pay enrolment and payment PIN, the gateway's time (else now) and the
    // delivery and offer flags.
    static void readAccountServices(const QJsonObject& data, RepProfileVO* record,
                                    const QDateTime& now);
};

#pragma once

#include "core/events/EventKey.h"
#include "core/service/GatewayModel.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QString>

#include <optional>

class IPageLoadTracker;

// Fetches a representative's profile by account number ("getRepInfo"), for a customer whose
// orders went to another representative, and keeps it in memory only; the signed-in
// representative's own profile is the profile model's and is never touched here. The request
// is remembered for the alert's Retry and for the token renewal. Each fetch makes a new record.
class GetRepProfileModel : public GatewayModel {
    Q_OBJECT
public:
    static inline const QString FETCH_CALL = QStringLiteral("getRepProfile");
    static inline const QString PARSE_STEP = QStringLiteral("parseGetRepInfo");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    void getRepProfile(const QString& acctNr = QStringLiteral(""), bool isPrivate = false,
                       const QString& callFrom = QStringLiteral(""));
    // The alert's Retry: the remembered request again, unchanged.
    Q_INVOKABLE void sendRepProfileRequest();
    std::optional<RepProfileVO> repProfileVO() const { return m_profile; }

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onAwaitingToken(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    static RepProfileVO readProfile(const QJsonValue& data);
    void raise(const EventKey& key);

    IPageLoadTracker* m_tracker = nullptr;
    std::optional<RepProfileVO> m_profile;
    QString m_acctNr;
    bool m_private = false;
    QString m_callFrom;
};

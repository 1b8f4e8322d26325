#pragma once

#include "core/service/GatewayModel.h"
#include "IFindMyRepProfileModel.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QList>
#include <QString>
#include <QVariantList>

class AppConfigModel;

// Asks "findRepSocialProfile" by account number for each of a customer's representatives, one
// request at a time in the order of their customer types, and keeps those with a public
// profile up to the market's result limit. A list shorter than the limit keeps every profile
// found; otherwise the walk ends as soon as the limit is reached. Answers that cannot be read,
// refusals and transport failures count as not found, without an alert. A new walk drops the
// answer still awaited from the one before.
class FindMyRepProfileModel : public GatewayModel, public IFindMyRepProfileModel {
    Q_OBJECT
public:
    static inline const QString LOAD = QStringLiteral("loadFindSocialProfile");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    void filterRepList(const QList<RepProfileVO>& representatives) override;
    // The same for QML: RepProfileVO records or maps of their fields.
    Q_INVOKABLE void filterRepList(const QVariantList& representatives);
    Q_INVOKABLE void loadFindSocialProfile(const QString& acctNr);

    QList<RepProfileVO> sortedRepList;
    QList<RepProfileVO> filteredRepList;
    int callCounter = 0;
    int repListLength = 0;
    int maxResults = 0;
    RepProfileVO currentRepProfile;

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    void startWalk(const QList<RepProfileVO>& representatives);
    void askNext();
    bool readProfile(const ServiceResult& result, RepProfileVO* found) const;
    void decide(bool found, const RepProfileVO& record);
    void endWalk();
    void reportFailure(const QString& functionName, const QString& desc);

    AppConfigModel* m_config = nullptr;
    // The request whose answer the walk waits for; any other answer is dropped.
    quint64 m_awaited = 0;
};

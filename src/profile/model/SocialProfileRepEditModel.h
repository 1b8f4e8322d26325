#pragma once

#include "core/service/GatewayModel.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class AppConfigModel;
class IErrorTexts;
class SocialProfileRepModel;

// Saves the public profile ("mergeSocialProfile"), which creates it on the gateway or updates
// it, and then brings the stored record in line with what was sent. Each answer is applied
// with the values its own call sent, also after a token renewal's re-send.
class SocialProfileRepEditModel : public GatewayModel {
    Q_OBJECT
public:
    static inline const QString EDIT = QStringLiteral("edit_social_profile");
    static inline const QString SERVICE_ID = QStringLiteral("mergeSocialProfile");
    static inline const QString TRANSPORT_ERROR_CODE = QStringLiteral("019");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // values: profile fields named as in the public profile record, the address under "addr".
    // Outside market "US" the stored names and e-mail complete what values lack; acctNr is
    // always the user's.
    Q_INVOKABLE void editSocialProfileRep(const QVariantMap& values);
    // The outage check found no outage: the refusal it held back is reported now.
    void checkOutage() override;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    QVariantMap completed(const QVariantMap& values) const;
    bool awaitsOutageCheck(const QJsonObject& answer);
    void refuse(const QJsonObject& answer);
    QString fieldErrorMessage(const QJsonArray& errors) const;

    AppConfigModel* m_appConfig = nullptr;
    SocialProfileRepModel* m_profile = nullptr;
    IErrorTexts* m_errorTexts = nullptr;
    // The refusal held back for the outage check.
    QJsonObject m_answerAwaitingOutage;
    bool m_awaitsOutage = false;
};

#pragma once

#include "core/model/IRepProfileSource.h"
#include "core/service/GatewayModel.h"
#include "IBrochureProfile.h"
#include "IOffersProfile.h"
#include "IOrderingBlock.h"
#include "IRepProfileModel.h"
#include "IRepPublicProfile.h"
#include "launch/model/ISyncStepProvider.h"
#include "launch/model/IWebOrderingRep.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class AppConfigModel;
class CodeLookupConfigModel;
class EncryptedLocalDataModel;
class IPageLoadTracker;
class ISyncState;
class LanguageModel;
struct AppConfigVO;

// The one current representative profile: the signed-in representative's own (the private
// "getRepInfo" request) or, for a customer with a representative, that representative's
// public one (the public request, by account number). The record is the single row of
// "RepProfileVO_Tbl" in the encrypted database. Reading a profile also sets the market
// settings that depend on the representative (field appointments, quick pay, the delivery
// types) and, when the answer lists order opportunities, the order types of the current
// campaigns, stored with the market settings.
//
// Each load ends in REP_PROFILE_LOADED or REP_PROFILE_LOAD_FAILURE, or in an app-wide failure
// event (NETWORK_FAILURE, ON_RESULT_ERROR, INVALID_DATA_FORMAT), or it waits for the token
// renewal or the outage check it started: none waits for ever. Every replacement of the record
// (a load, an assignment, getData, resetModel) notifies repProfileVOChanged.
class RepProfileModel : public GatewayModel,
                        public ISyncStepProvider,
                        public IWebOrderingRep,
                        public IRepProfileModel,
                        public IRepProfileSource,
                        public IBrochureProfile,
                        public IOffersProfile,
                        public IOrderingBlock,
                        public IRepPublicProfile {
    Q_OBJECT
    // Assigning anything but a profile record is ignored.
    Q_PROPERTY(QVariant repProfileVO READ repProfileValue WRITE assignRepProfile NOTIFY
                   repProfileVOChanged)
    // The record's campaign number as it stood when the last private request began.
    Q_PROPERTY(QString currSlsCmpgnNr READ notedCurrSlsCmpgnNr NOTIFY repProfileVOChanged)
public:
    static inline const QString LOAD_PRIVATE = QStringLiteral("load_rep_private_profile");
    static inline const QString LOAD_PUBLIC = QStringLiteral("load_rep_public_profile");
    static inline const QString PARSE_STEP = QStringLiteral("parseRepProfile");
    static inline const QString TRANSPORT_ERROR_CODE = QStringLiteral("015");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void loadRepProfile() override;
    Q_INVOKABLE void loadRepPublicProfile(const QString& acctNr) override;
    // The Retry of a public request: the same request for the account number it was sent for.
    Q_INVOKABLE void repeatRepPublicProfile();

    // A new current record from a profile's data (or an object with the same keys), with the
    // market settings that depend on it. A value of the wrong form is reported
    // (ON_RESULT_ERROR "parseRepProfile") and the fields read before it stay.
    void parseRepProfile(const QJsonObject& data);
    Q_INVOKABLE void parseRepProfile(const QVariantMap& data) override;

    // Stores the record as the one row of its table; SQL_DATA_SET_ERROR on failure.
    Q_INVOKABLE void saveData() override;
    // The stored row becomes the record (a fresh one when none is stored); SQL_DATA_GET_ERROR
    // when the table cannot be read.
    Q_INVOKABLE void getData() override;
    // Deletes the stored rows, starts a fresh record and forgets the noted campaign.
    Q_INVOKABLE void resetModel() override;
    // The outage check found no outage: the refusal it held back is reported now.
    void checkOutage() override;

    // "NOORD" representatives may not order where the market blocks ordering.
    Q_INVOKABLE bool isOrderingBlocked() const override;

    // ---- The profile as the other features read it ---------------------------------------
    const RepProfileVO& repProfile() const override { return m_record; }
    void setRepProfile(const RepProfileVO& profile) override;
    QVariant repProfileValue() const { return QVariant::fromValue(m_record); }
    void assignRepProfile(const QVariant& profile);
    bool repQPEnrlmntStatus() const override { return m_record.repQPEnrlmntStatus; }
    QString payByChkStusCd() const override { return m_record.payByChkStusCd; }
    bool pymtPinStusCdAvlblty() const override { return m_record.pymtPinStusCdAvlblty; }
    bool isZantRep() const override;

    QString acctTyp() const override { return m_record.acctTyp; }
    QDateTime campaignEndDt() const override { return m_record.campaignEndDt; }
    QString currSlsCmpgnNr() const override { return m_record.currSlsCmpgnNr; }
    QString notedCurrSlsCmpgnNr() const override { return m_notedCurrSlsCmpgnNr; }

    QString currSlsYrNr() const override { return m_record.currSlsYrNr; }
    QList<CampaignsVO> campaigns() const override { return m_record.campaigns; }
    QVariantList itemCampaignArr() const override { return m_record.itemCampaignArr; }
    // What the offers read.
    QVariantList oppurCampaignArr() const override { return m_record.oppurCampaignArr; }
    QStringList sgmntdLineNrArray() const override;
    QString shpngFcltyCd() const override { return m_record.shpngFcltyCd; }
    // By item campaign key, exactly as the answer wrote it ("2016_03" is not "2016_3").
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString& campaignKey) const override;
    // Compares campaign, year and code with the user's default order type, the market list's
    // entry at defaultOrdTypeIndex.
    int getSelectedOrdrTypIndex(const QList<OrderTypeVO>& list) const override;

    QList<SyncStep> syncSteps() override;

Q_SIGNALS:
    void repProfileVOChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onAwaitingToken(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    GatewayCall profileCall(const QString& action) const;
    void replaceRecord(const RepProfileVO& record);
    void readProfile(const QJsonObject& data);
    void applyAccountSettings(const RepProfileVO& record);
    void readDeliveryTypes(const QJsonObject& data);
    void readOrderTypes(const QJsonObject& data);
    void refuse(const QJsonObject& profile);
    void refuseExpiredPublic(const GatewayAnswer& answer);
    void refuseFault(const GatewayAnswer& answer);
    bool awaitsOutageCheck(const QJsonObject& profile);
    QString text(const QString& key) const;
    QString appLocale() const;
    const AppConfigVO* settings() const;

    AppConfigModel* m_appConfig = nullptr;
    CodeLookupConfigModel* m_codeLookup = nullptr;
    LanguageModel* m_language = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
    ISyncState* m_syncState = nullptr;
    IPageLoadTracker* m_tracker = nullptr;

    RepProfileVO m_record;
    QString m_notedCurrSlsCmpgnNr;
    // The account number of the last public request, for its Retry.
    QString m_publicAcctNr;
    // The refusal held back for the outage check.
    QJsonObject m_refusalAwaitingOutage;
    bool m_awaitsOutage = false;
};

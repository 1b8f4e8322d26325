#pragma once

#include "configuration/model/vo/CodeLookupConfigVO.h"
#include "core/service/GatewayModel.h"

#include <QDomElement>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class ISyncState;
class LanguageModel;
class LocalDataModel;

// The market's coded values as display texts, the representative status gate and the remote
// log's report levels, all from one load:
//
// 1. loadCodeConfigXML() fetches the gateway configuration file at the settings'
//    codeLookupConfigURL and takes its one block of the configured version (qvsConfigVersion):
//    the report levels go straight into the market settings, the access rule and the lookups
//    to ask for into a new record built aside;
// 2. loadLookup() posts "codelookup" for those lookups; once the answer is read, the new record
//    replaces the current one in memory and as the one stored row, and CODELOOKUP_URL_LOADED is
//    raised.
//
// A load that fails anywhere leaves the current lookups and the stored row as they were, so
// labels and the status gate keep working on the last good load. A failed file fetch records
// "007", a failed or unusable "codelookup" answer "006" (with Retry running loadLookup again).
class CodeLookupConfigModel : public GatewayModel {
    Q_OBJECT
public:
    // Current actions of the file fetch and the lookup request.
    static inline const QString LOAD_CODE_LOOKUP_XML = QStringLiteral("load_code_lookup_xml");
    static inline const QString GET_CODE_LOOKUP = QStringLiteral("get_code_lookup");

    // Lookup keys asked for by name.
    static inline const QString ORDER_TYPE = QStringLiteral("ordtyp");
    static inline const QString PAYMENT_TYPE = QStringLiteral("ordpymtmthdcd");
    static inline const QString SHIPPING_STATUS = QStringLiteral("shpngstuscd");
    static inline const QString ADDRESS_LOCATION_TYPE = QStringLiteral("addrloctyp");
    static inline const QString CLUB_LEVEL = QStringLiteral("repclublvlstuscd");
    static inline const QString DISTANCE = QStringLiteral("distance");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void loadCodeConfigXML();
    // Posts the lookups of the last file read; also what Retry runs.
    Q_INVOKABLE void loadLookup();
    // The first stored row becomes the current record; nothing stored changes nothing.
    void getData();
    // Deletes the stored rows and starts a new, empty record.
    void resetModel();

    // nullptr before the first load or read-back.
    const CodeLookupConfigVO* codeLookupConfigVO() const { return m_record ? &*m_record : nullptr; }

    // Whether the profile's status field (repStatusAttr) holds an allowed code; false without
    // an allowed list.
    bool validateRepStatus(const QVariantMap& profile) const;

    // "Campaign 05 - 2026 <order type label>"; in market "ES" with the order list on the
    // shipping step, without the order type.
    QString getOrderLbl(const QString& campaignNr, const QString& campaignYear,
                        const QString& orderType) const;
    // The entry's shortDescription; the code itself when no entry has it. Order types and
    // payment types answer "" where the market hides order types.
    QString getOrdTypeLabel(const QString& code) const;
    QString getPymtTypeLabel(const QString& code) const;
    QString getStatusLbl(const QString& code) const;
    QString getAddrLocType(const QString& code) const;
    // The entry's globalDescription; "" when no entry has the code.
    QString getRepClubLvlStatus(const QString& code) const;
    // The entries under key, in sequence order; an empty list when there are none.
    QVariantList getCodeLookupByKey(const QString& key) const;
    // Sorts the entries under key by sequence as numbers and numbers them 1, 2, 3 ... in that
    // order, in the lookups themselves, so that every later reader sees the new numbers (the
    // forms of markets that number their lists so). Returns the entries.
    QVariantList renumberCodeLookup(const QString& key);

    // The search radii of the pick-up point search under "distance" (memory only): from the
    // market's step up to its maximum, one entry per step.
    void addDistanceLoopup();
    void removeDistanceLoopup();

protected:
    void onDocument(const GatewayCall& call, const QDomDocument& document) override;
    void onMalformedDocument(const GatewayCall& call, const QString& desc) override;
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    void initCodeLookupXML(const QDomDocument& file);
    void loadLogDetails(const QDomElement& crashReports);
    void createRepStatusCode(const QDomElement& accessLocalCodes);
    void parseLookups(const GatewayCall& call, const ServiceResult& result);
    void reportUnusableAnswer(const QString& action, const QString& desc, int errorId);
    QString marketCode() const;
    QString lookupLabel(const QString& key, const QString& code, const QString& field,
                        const QString& fallback) const;
    bool hidesOrderTypes() const;
    QString text(const QString& key) const;
    bool isSyncing() const;

    AppConfigModel* m_appConfig = nullptr;
    LocalDataModel* m_localModel = nullptr;
    LanguageModel* m_language = nullptr;
    ISyncState* m_syncState = nullptr;

    std::optional<CodeLookupConfigVO> m_record;
    // The record a load builds until its answer has been read.
    CodeLookupConfigVO m_next;
    QDomElement m_codeLookupDetails;
};

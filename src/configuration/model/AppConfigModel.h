#pragma once

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "configuration/model/vo/UserVO.h"
#include "configuration/utils/FieldListParser.h"
#include "core/model/IRemoteLogSettings.h"
#include "core/service/GatewayModel.h"
#include "core/service/IRetryRegistry.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "CrossScreenState.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

class EncryptedLocalDataModel;
class IItemCatalogueState;
class IPublicProfileSource;
class IRepProfileSource;
class NetworkManager;
class ISyncState;
class LocalDataModel;
class QDomDocument;
class ServiceURLModel;

// The app's configuration: the market settings `settings`, the user record `userVO`, the
// configuration chain that fills them (the shipped settings file, the service URL list, the
// market settings of "getAppConfig"), service resolution for every model, the retry target of
// the network-failure alert, and the state that screens pass to each other.
//
// The chain at a first start: loadXMLConfig() reads the settings file and, set-up not done,
// goes on with loadServiceXML(); the parsed list raises AppDataEvent::APP_XML_LOADED. After the
// market choice the service map is built (ServiceURLModel), then loadConfig() brings the market
// settings and raises APP_CONFIG_LOADED. A set-up device reads only the settings file and
// raises APP_XML_LOADED at once. A failed load records its code ("002" file, "001" list, "003"
// market settings) and raises NETWORK_FAILURE {isRetry: true}; Retry runs it again.
class AppConfigModel : public GatewayModel,
                       public IServiceDirectory,
                       public IUserSession,
                       public IRetryRegistry,
                       public IRemoteLogSettings,
                       public CrossScreenState {
    Q_OBJECT
public:
    // Current actions of the three loads (the list's is AppConstants::GET_SERVICE_XML).
    static inline const QString GET_XML = QStringLiteral("get_xml");
    static inline const QString GET_APP_CONFIG = QStringLiteral("get_app_config");
    // What demonstration mode reads in place of the downloaded service URL list.
    static inline const QString SERVICE_XML_PATH = QStringLiteral("assets/xml/serviceURL.xml");
    static inline const QString SERVICE_MODE_LIVE = QStringLiteral("LIVE");
    static inline const QString PARSE_FIELDS_LIST = QStringLiteral("parseFieldsList");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // ---- Configuration chain -------------------------------------------------------------
    // Reads the shipped settings file "assets/xml/configuration.xml".
    Q_INVOKABLE void loadXMLConfig();
    // Downloads the service URL list from the settings' serviceURL with "?test=" and a new
    // random number; in demonstration mode reads the packaged list SERVICE_XML_PATH instead.
    Q_INVOKABLE void loadServiceXML();
    // Posts "getAppConfig" for the user's market and language.
    Q_INVOKABLE void loadConfig();
    // Restores the settings from the stored row; no row changes nothing. False when the row
    // could not be read (the controller's set-up then fails).
    bool getData();
    // Stores the settings as the one row of "AppConfigVO_Tbl"; SQL_DATA_SET_ERROR on failure.
    void saveData();
    // Deletes the stored settings and empties the record.
    void resetModel();
    // A new settings record holding every key of object that names one of its fields.
    AppConfigVO copyConfigProperties(const QVariantMap& object) const;
    // A field list of the settings or of another feature's answer as form field descriptions
    // (FieldListParser); the debug log of a failure that follows names this step.
    QList<FieldItemVO>
    parseFieldsList(const QJsonValue& fields,
                    const std::optional<QStringList>& allowedNames = std::nullopt,
                    FieldListParser::Failure* failure = nullptr);
    // nullptr until the settings file was read or the stored row restored. Read-only, so that
    // every change goes through a setter below and screens bound to a field hear of it.
    const AppConfigVO* settings() const { return m_settings ? &*m_settings : nullptr; }
    void setSettings(const AppConfigVO& settings) { replaceSettings(settings); }
    // One field: a new value announces settingsChanged, the same value (or no record yet)
    // changes nothing.
    template <typename T>
    void setSetting(T AppConfigVO::*field, const std::type_identity_t<T>& value)
    {
        if (!m_settings || sameValue((*m_settings).*field, value))
            return;
        (*m_settings).*field = value;
        emit settingsChanged();
    }
    // One field of the full ordering block, as setSetting; nothing while the market sent none.
    template <typename T>
    void setFullRepOrderingSetting(T FullRepOrderingVO::*field,
                                   const std::type_identity_t<T>& value)
    {
        const FullRepOrderingVO* current =
            m_settings ? std::as_const(*m_settings).fullRepOrderingBlock() : nullptr;
        if (!current || sameValue(current->*field, value))
            return;
        m_settings->fullRepOrderingBlock()->*field = value;
        emit settingsChanged();
    }

    // ---- User record ---------------------------------------------------------------------
    // The one user record, read and written in place by every feature.
    UserVO& userVO() { return m_user; }
    const UserVO& userVO() const { return m_user; }
    // Stores it in the encrypted database (one row); SQL_DATA_SET_ERROR on failure, the
    // record in memory staying as it is.
    // False (with the data-set error raised) when the record could not be stored.
    bool saveUserData();
    // The stored row becomes the record; no row, or a failed read, keeps the one in memory.
    void getUserData();
    // Deletes the stored record and starts a new, empty one.
    void resetUserModel();
    // The wrong-PIN count of the pads with a limit: the app-wide value and the stored one.
    void setPinAttemptCount(int count);

    // ---- Service resolution --------------------------------------------------------------
    // LIVE mode: the id's URL in the service map ("" when there is none); any other mode:
    // the packaged answer "assets/json/<id>.json".
    QString getServiceURL(const QString& serviceId) const override;
    // AppConstants::DEVICE_KEY() for group "BWS", else DEVICE_KEY_DRUX() (also for an id the
    // map does not know).
    QString getAPIKey(const QString& serviceId) const override;
    // "" for an id the map does not know.
    QString getAPIPrivateVersion(const QString& serviceId) const override;
    QString getAPIPublicVersion(const QString& serviceId) const override;
    bool checkAPI(const QString& serviceId) const override;

    // ---- Session of the envelopes --------------------------------------------------------
    QString marketCode() const override { return m_user.marketCode; }
    QString langCode() const override { return m_user.langCode; }
    QString userId() const override { return m_user.userId; }
    QString acctNr() const override { return m_user.acctNr; }
    QString token() const override { return m_user.token; }
    void storeToken(const QString& token) override;
    QString zantRolloutComplete() const override;

    // ---- Retry target of the network-failure alert ---------------------------------------
    void setRetryTarget(QObject* model, const QString& methodName) override;
    bool runRetryTarget() override;
    QObject* currentModel() const { return m_currentModel; }
    QString methodName() const { return m_methodName; }

    // ---- Cross-screen state and helpers --------------------------------------------------
    // No complete first load yet: the service map is built from the list, not restored.
    bool isMaidenLaunch = true;
    // A brochure list load has completed at least once.
    bool isBrochureListViewLoaded = false;

    // The single-brand app.
    bool isVelisseApp() const;

    // ---- Order types, sync due and other shared decisions ----------------------------------
    // The settings' order type of the pending order's campaign and type (its cmpgnNr,
    // cmpgnYrNr and orderTyp); the list's last entry when none matches, nullopt only for an
    // empty list.
    std::optional<OrderTypeVO> getOrderType(const QVariant& pendingOrder) const;
    // The index in the settings' list of the same campaign and type; 0 when none matches.
    int getIndexForOrderType(const OrderTypeVO& orderType) const;
    // The order types by the campaigns (campaignYear, campaignNum) and, within each, by the
    // settings' pupOrdertypeSort codes; others are left out.
    QList<OrderTypeVO> sortOrderTypeWithKeyList(const QList<OrderTypeVO>& orderTypes,
                                                const QVariantList& campaigns) const;
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString& campaignKey,
                                              const QStringList& excludedCodes) const;
    // One new record per campaign, for campaign pickers.
    QList<OrderTypeVO> filterOrderType(const QList<OrderTypeVO>& orderTypes) const;
    // Whether a sync is due now (see SyncDueRule); force lets it be due right after a logout.
    bool checkSync(bool force = false) const;
    bool checkCampainRollover() const;
    bool checkRefreshDelay();
    // The address as lines in the order of the settings' delivery address field list.
    QString getDlvryAddrsString(const QVariant& address);
    // The hand-off record for the sibling app, as JSON text.
    QString getGlimraInfo() const;
    // Whether to offer the find-a-representative opt-in.
    bool checkForOptIn() const;
    QString getPAICode(const QString& code) const;
    QString getAttributeName(const QVariantList& fields, const QString& name) const;
    // An empty settings record in place of the current one; nothing stored is deleted.
    void resetSettings();

    // ---- Remote log settings ---------------------------------------------------------------
    bool hasLogSettings() const override { return m_settings.has_value(); }
    QString logReportLevel() const override;
    QString logUserType() const override;
    int logUserKind() const override { return m_user.isRep; }

Q_SIGNALS:
    // The settings record changed: a load, a restore, the settings file, the service URL list,
    // a reset or one of the setters gave it other values. Screens showing a setting read it again.
    void settingsChanged();

protected:
    void onDocument(const GatewayCall& call, const QDomDocument& document) override;
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    // A missing text and the empty text are different values of a setting; a number that is
    // not a number stays the same value.
    template <typename T>
    static bool sameValue(const T& current, const T& next)
    {
        if constexpr (std::is_same_v<T, QString>)
            return current == next && current.isNull() == next.isNull();
        else if constexpr (std::is_floating_point_v<T>)
            return current == next || (std::isnan(current) && std::isnan(next));
        else
            return current == next;
    }
    void replaceSettings(const std::optional<AppConfigVO>& next);
    void initXMLConfig(const QDomDocument& file);
    void parseServiceXML(const QDomDocument& list);
    void initAppConfig(const QByteArray& body);
    bool isLive() const;
    bool isSyncing() const;

    LocalDataModel* m_localModel = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
    ServiceURLModel* m_serviceURLModel = nullptr;
    ISyncState* m_syncState = nullptr;
    NetworkManager* m_network = nullptr;
    IItemCatalogueState* m_itemCatalogue = nullptr;
    IRepProfileSource* m_repProfile = nullptr;
    IPublicProfileSource* m_publicProfile = nullptr;

    std::optional<AppConfigVO> m_settings;
    UserVO m_user;
    QPointer<QObject> m_currentModel;
    QString m_methodName;
};

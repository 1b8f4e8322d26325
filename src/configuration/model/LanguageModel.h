#pragma once

#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/service/GatewayModel.h"
#include "core/service/IErrorTexts.h"

#include <QString>

#include <optional>

class AppConfigModel;
class ISyncState;

// Every text the app shows, in the user's market and language: the default table with the
// market's translations laid over it, kept in the key/value store and restored at start-up.
// Also the two lookups a screen cannot make by field name: the text of a service error code,
// with overrides per screen and per form field, and the text of a key the table does not name.
//
// A load ("getMarketTranslations") replaces the whole table: a key the new answer lacks goes back
// to its default, and the other keys are exactly those of the last answer. An answer that
// cannot be read keeps the texts in place, in memory and in the store. Either way the load ends
// with LangaugeModelEvent::LANGUAGE_LOADED, which the start-up chain and the sync go on from.
class LanguageModel : public GatewayModel, public IErrorTexts {
    Q_OBJECT
public:
    // Prefix of the other keys holding an order type's delivery-charge note; the key is the
    // prefix followed by the order type code.
    static inline const QString DELIVERY_CHARGE = QStringLiteral("rso_delv_charge_");
    // Key/value store key of the stored table.
    static inline const QString LANGUAGE_RESOURCE = QStringLiteral("languageResource");
    // Current action of the translations request.
    static inline const QString GET_TRANSLATIONS = QStringLiteral("get_market_translations");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;
    // Becomes the busy overlays' source of texts.
    void setUp() override;

    // The current table. Read it at each use and keep no reference: a load or a reset
    // replaces it.
    const LanguageResourceVO& languageResourceVO() const { return m_table; }

    // Sends the translations request for the user's market and language; the answer or the
    // failure arrives later.
    Q_INVOKABLE void loadLanguageResource();

    // The text for a service error code: under "error_rep_" + code for userKind 1, "error_cust_"
    // + code for 0, else "error_" + code; overridden by an other key of the current screen
    // (screen "_" key) and, with a context (a form field), of that field (screen "_" field in
    // lower case "_" key). No text, or an empty one, gives fallback. Placeholders stay unfilled.
    QString getErrorMsgByCode(const QString& code, const QString& fallback, int userKind = -1,
                              const QString& context = {}) const override;
    // The text of an other key; "" for a named key or a key the translations did not bring.
    Q_INVOKABLE QString getTrnsltnByKey(const QString& key) const;

    // Stores the current table under LANGUAGE_RESOURCE.
    void saveData();
    // Restores the stored table into the current one; nothing stored changes nothing. Named
    // texts the stored table lacks keep their value; unknown members are skipped.
    void getData();
    // Forgets the stored table and puts a fresh default table in place.
    void resetModel();

    // When on, an answer is not read and the texts stay as they are.
    bool useDefautLocale = false;

Q_SIGNALS:
    // The table was replaced or restored.
    void tableChanged();

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    // A new table from the answer's getMarketTranslationsResp.translations, or nothing (the
    // failure reported) when the answer cannot be read.
    std::optional<LanguageResourceVO> loadValues(const QByteArray& body);
    void replaceTable(const LanguageResourceVO& table);
    void store(const QVariant& value);
    // tableChanged, after the shown times took the table's words for the halves of the day.
    void announceTable();
    bool isSyncing() const;

    AppConfigModel* m_appConfig = nullptr;
    ISyncState* m_syncState = nullptr;
    LanguageResourceVO m_table;
};

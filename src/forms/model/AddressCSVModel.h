#pragma once

#include "core/events/EventKey.h"
#include "core/service/BaseService.h"
#include "forms/model/vo/CSVAddressVO.h"
#include "forms/utils/AddressCSVTable.h"
#include "forms/utils/ReferenceFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class AppConfigModel;
class EventBus;
class IPendingOrderSelection;
struct AppConfigVO;

// The market's address hierarchy for markets whose address fields are picked level by level
// (market setting useProvidedAddressData "1"): one comma-separated file per market and
// language, downloaded when the market settings name a new file date, kept in the key/value
// store ("csvContent", "addressFieldData") and answering every address lookup of the app. The
// file is fetched by a plain request outside the service client, so it never reaches the
// remote log.
//
//     model.loadCSVAddresses();        // → AddressCSVEvent::ADDRESS_CSV_DATA_NO_CHANGE,
//                                      //   ADDRESS_CSV_DATA_LOADED or _LOADED_ERROR
//     model.getCSVContent();           // before a series of lookups
//     const auto cities = model.getDataForField("CITY", stateCode);
//
// Levels, in chain order, with their code and text columns; each level's list is taken under
// the code column of the level before it:
//     PRVNC 0/1, SB_PRVNC 2/3, NGHBRHD 4/5, STATE 6/7, CITY 8/9, PSTL 10, ADDR_LINE2 11;
// columns 12 and 13 are latitude and longitude. PRVNC (and STATE in market IN) is the
// top-level list, parsed once per file. Market PL lists the distinct values of the current
// order type; market IN lists end with one "OTHER" entry.
//
// The lookups share the model's current row, so each runs to completion before the next; every
// list is handed out as a new collection.
class AddressCSVModel : public BaseService {
    Q_OBJECT
public:
    static inline const QString PRVNC = QStringLiteral("PRVNC");
    static inline const QString SB_PRVNC = QStringLiteral("SB_PRVNC");
    static inline const QString NGHBRHD = QStringLiteral("NGHBRHD");
    static inline const QString STATE = QStringLiteral("STATE");
    static inline const QString CITY = QStringLiteral("CITY");
    static inline const QString PSTL = QStringLiteral("PSTL");
    static inline const QString ADDR_LINE2 = QStringLiteral("ADDR_LINE2");

    static inline const QString CSV_CONTENT = QStringLiteral("csvContent");
    static inline const QString ADDRESS_FIELD_DATA = QStringLiteral("addressFieldData");
    static inline const QString FILE_PREFIX = QStringLiteral("addrData_");
    static inline const QString OTHER = QStringLiteral("OTHER");

    using BaseService::BaseService;

    void wire(Context& context) override;

    // Downloads the file when its date (settings addressDataFileLastUpdate) differs from the
    // user record's addrCSVLastUpdated, else reloads the stored data.
    Q_INVOKABLE void loadCSVAddresses();
    // Reloads the text and the top-level list from the store; in market PL keeps only the
    // top-level entries of the current order type.
    Q_INVOKABLE void getCSVContent();
    // Forgets the text in memory (the store keeps it); lookups find nothing until the next
    // getCSVContent().
    Q_INVOKABLE void removeCSVContent();

    // The choices of the level under the parent code, sorted on the level's text; empty for
    // a name that is not a level.
    QList<CSVAddressVO> getDataForField(const QString& level,
                                        const QString& parentCode = QStringLiteral(""));
    QList<CSVAddressVO> getDataForFieldA(const QString& level,
                                         const QString& parentCode = QStringLiteral(""))
    {
        return getDataForField(level, parentCode);
    }
    // The record field showing the level, and the one holding its code; "" for other names.
    static QString getFieldName(const QString& level);
    static QString getDataFieldName(const QString& level);
    // The text of the first line with that code at the level (PRVNC to CITY, else the code
    // itself); "" when none.
    Q_INVOKABLE QString getFieldByCode(const QString& code, const QString& level);
    // The code of the first entry with that text at the level (PRVNC to CITY, else the text
    // itself); "" when none.
    Q_INVOKABLE QString getFieldCodeByLabel(const QString& label, const QString& level);
    // The code of the path's last level on the first line whose texts match the whole path,
    // top level first: [{field: level, value: text}, ...]; "" when none.
    Q_INVOKABLE QString getCodeByLabel(const QVariantList& path);
    // A record of the row (the file's columns 0 to 13) against the current row: a code that is
    // blank or unchanged is the current one, a text is carried only where it changes.
    CSVAddressVO getAddressVO(const QStringList& row) const;

    // Accent- and case-folded comparison of the entries' field; a blank text equals any other.
    static int compareStrings(const CSVAddressVO& a, const CSVAddressVO& b, const QString& field);

    // A downloaded file's text: it and its top-level list replace the stored ones, or, when it
    // has no header line, ADDRESS_CSV_DATA_LOADED_ERROR is raised and nothing changes.
    void parseAddresses(const QString& text);

    const QString& csvContent() const { return m_csvContent; }
    const QList<CSVAddressVO>& addressFieldData() const { return m_addressFieldData; }

protected:
    // The file comes by a plain request of the model's own (ReferenceFile), never through the
    // service client; nothing that arrives here is kept as the last answer or announced.
    void onResult(const ServiceResult&) override {}

private:
    void onFile(const QString* text);
    struct Level {
        QString name;
        int codeColumn;
        int textColumn;
        // -1 for the top level.
        int parentColumn;
    };
    static const Level* levelOf(const QString& name);

    void saveAddresses(const QString& text, const AddressCSVTable& table,
                       const QList<CSVAddressVO>& topLevel);
    QList<CSVAddressVO> parseFieldDataA(const Level& level, const QString& parentCode);
    QList<CSVAddressVO> parseFieldDataB(const Level& level, const QString& parentCode);
    static void filterOtherValuetolast(QList<CSVAddressVO>& list);
    void narrowByOrderType();
    void checkCurrentValues(const QStringList& row);
    void setCurrentRow(const QStringList& row);
    QString current(int column) const;
    void raise(const EventKey& key);

    const AppConfigVO* settings() const;
    QString market() const;
    bool isMarketIN() const;
    bool isMarketPL() const;
    QString orderType() const;

    EventBus* m_bus = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    IPendingOrderSelection* m_pendingOrders = nullptr;

    QString m_csvContent;
    AddressCSVTable m_table;
    QList<CSVAddressVO> m_addressFieldData;
    // Columns 0 to 12 of the line the last parse or lookup stands on; empty when none.
    QStringList m_currentValues;
    ReferenceFile m_file;
};

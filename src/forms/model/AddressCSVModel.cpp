/*
 * Holds a market's address reference file as parsed rows plus a list of its top level, and answers
 * list and lookup requests for address fields from them. A load either restores the persisted
 * copy, when the file date equals the user's stamp, or downloads, parses and saves a new one, and
 * reports the outcome on the bus. A list request below the top level collects the lines under a
 * parent code and sorts them. The scratch row m_currentValues is shared by parsing and list
 * requests, so each clears it before use; wire runs first, as it supplies the bus and settings.
 */
#include "AddressCSVModel.h"

#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "forms/events/AddressCSVEvent.h"
#include "forms/utils/ReferenceFile.h"
#include "IPendingOrderSelection.h"

#include <algorithm>
#include <array>

namespace {
const QString MARKET_IN = QStringLiteral("IN");
const QString MARKET_PL = QStringLiteral("PL");

// A header of more columns carries latitude and longitude in columns 12 and 13.
constexpr int PLAIN_COLUMNS = 12;
// The current row keeps columns 0 to 12.
constexpr int CURRENT_COLUMNS = 13;
constexpr int POSTAL_COLUMN = 10;
constexpr int ADDR_LINE2_COLUMN = 11;
constexpr int LAT_COLUMN = 12;
constexpr int LNG_COLUMN = 13;
// The top-level list's key: the province code, or in market IN the state text.
constexpr int TOP_KEY = 0;
constexpr int TOP_KEY_IN = 7;
// The code and text pairs that the pair rule follows.
constexpr std::array<int, 5> PAIR_CODES{0, 2, 4, 6, 8};

QString at(const QStringList& row, int column)
{
    return AddressCSVTable::at(row, column);
}

bool isBlank(const QString& value)
{
    return AddressCSVTable::isBlank(value);
}

// A text that names a listed place (not the "OTHER" choice of market IN).
bool isListed(const QString& value)
{
    return !value.isEmpty() && value != AddressCSVModel::OTHER;
}

QString fieldOf(const CSVAddressVO& entry, const QString& field)
{
    const RecordField* f = RecordType::of<CSVAddressVO>().field(field);
    return f ? f->read(&entry).toString() : QString();
}

QVariantList toStored(const QList<CSVAddressVO>& list)
{
    QVariantList stored;
    for (const CSVAddressVO& entry : list)
        stored.append(Records::toMap(entry));
    return stored;
}

QList<CSVAddressVO> fromStored(const QVariant& stored)
{
    QList<CSVAddressVO> list;
    for (const QVariant& entry : stored.toList())
        list.append(Records::fromMap<CSVAddressVO>(entry.toMap()));
    return list;
}
} // namespace

void AddressCSVModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
    m_pendingOrders = context.get<IPendingOrderSelection>();
}

// ---- Settings and market -------------------------------------------------------------------

const AppConfigVO* AddressCSVModel::settings() const
{
    return m_appConfig ? m_appConfig->settings() : nullptr;
}

QString AddressCSVModel::market() const
{
    return m_appConfig ? m_appConfig->userVO().marketCode.toUpper() : QString();
}

bool AddressCSVModel::isMarketIN() const
{
    return market() == MARKET_IN;
}

bool AddressCSVModel::isMarketPL() const
{
    return market() == MARKET_PL;
}

QString AddressCSVModel::orderType() const
{
    return m_appConfig ? m_appConfig->spainOrderTyp : QString();
}

void AddressCSVModel::raise(const EventKey& key)
{
    if (m_bus)
        m_bus->dispatch(AddressCSVEvent(key));
}

// ---- Load ----------------------------------------------------------------------------------

void AddressCSVModel::loadCSVAddresses()
{
    const AppConfigVO* options = settings();
    const QString fileDate = options ? options->addressDataFileLastUpdate : QStringLiteral("");
    const QString stamp = m_appConfig ? m_appConfig->userVO().addrCSVLastUpdated : QString();
    // Two empty texts are equal too: with neither a file date nor a stamp the stored copy is used
    // and nothing is downloaded.
    if (fileDate == stamp) {
        getCSVContent();
        raise(AddressCSVEvent::ADDRESS_CSV_DATA_NO_CHANGE);
        return;
    }
    // This drops only the text and table in memory; the top-level list and the persisted values
    // stay until saveAddresses replaces them.
    removeCSVContent();
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    m_file.download(ReferenceFile::address(options ? options->addressLoc : QString(), FILE_PREFIX,
                                           user.marketCode, user.langCode),
                    this, [this](const QString* text) { onFile(text); });
}

// A null pointer means that the download gave no text; parsing is then skipped, so the stamp stays
// and a later load tries again.
void AddressCSVModel::onFile(const QString* text)
{
    if (!text) {
        raise(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR);
        return;
    }
    parseAddresses(*text);
}

// The top-level list: one entry per change of the key column, in file order. Nothing is
// stored unless the whole file was read, so the stored text and list always belong together.
void AddressCSVModel::parseAddresses(const QString& text)
{
    const AddressCSVTable table(text);
    if (!table.hasHeader()) {
        raise(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR);
        return;
    }
    // This must come before the rows are read, because getAddressVO fills latitude and longitude
    // only while useGoogleAPI is 0. A header of 14 columns passes the test, one of 12 does not.
    // Settings exist only with m_appConfig, so the calls below need no further test.
    if (table.headerColumns() > PLAIN_COLUMNS && settings()) {
        m_appConfig->setSetting(&AppConfigVO::useGoogleAPI, 0);
        m_appConfig->saveData();
    }
    const int key = isMarketIN() ? TOP_KEY_IN : TOP_KEY;
    QList<CSVAddressVO> topLevel;
    m_currentValues.clear();
    for (const QStringList& row : table.rows()) {
        if (m_currentValues.isEmpty()) {
            topLevel.append(getAddressVO(row));
            setCurrentRow(row);
            continue;
        }
        const QString value = at(row, key);
        if (isBlank(value) || value == current(key))
            continue;
        // The entry is built before the scratch row moves on, because getAddressVO blanks a text
        // equal to the current one. With key values A, A, blank, B the first and fourth lines are
        // listed.
        topLevel.append(getAddressVO(row));
        checkCurrentValues(row);
    }
    raise(AddressCSVEvent::ADDRESS_CSV_PARSE_COMPLETE);
    saveAddresses(text, table, topLevel);
}

void AddressCSVModel::saveAddresses(const QString& text, const AddressCSVTable& table,
                                    const QList<CSVAddressVO>& topLevel)
{
    // The members are set before the writes, so the new data can be used in this session even when
    // a write fails.
    m_csvContent = text;
    m_table = table;
    m_addressFieldData = topLevel;
    // Unstored data keeps the stamp where it was, so the next load downloads again.
    if (!PersistenceModel::setValue(CSV_CONTENT, m_csvContent) ||
        !PersistenceModel::setValue(ADDRESS_FIELD_DATA, toStored(m_addressFieldData))) {
        raise(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED_ERROR);
        return;
    }
    if (m_appConfig && settings())
        m_appConfig->userVO().addrCSVLastUpdated = settings()->addressDataFileLastUpdate;
    raise(AddressCSVEvent::ADDRESS_CSV_DATA_LOADED);
}

// ---- Stored data ---------------------------------------------------------------------------

void AddressCSVModel::getCSVContent()
{
    m_csvContent = PersistenceModel::getValue(CSV_CONTENT).toString();
    m_table = AddressCSVTable(m_csvContent);
    m_addressFieldData = fromStored(PersistenceModel::getValue(ADDRESS_FIELD_DATA));
    // Narrowing changes the list in memory only, so the persisted one stays complete and a later
    // reload can narrow it for another order type.
    if (isMarketPL() && m_table.endsWithOrderType())
        narrowByOrderType();
}

void AddressCSVModel::removeCSVContent()
{
    m_csvContent.clear();
    m_table = AddressCSVTable();
}

// A province stays only when a pending order is selected and the province has lines of the
// order type chosen for it.
void AddressCSVModel::narrowByOrderType()
{
    const bool selected = m_pendingOrders && m_pendingOrders->hasSelectedPendingOrder();
    const QString type = orderType();
    QList<CSVAddressVO> kept;
    for (const CSVAddressVO& entry : std::as_const(m_addressFieldData)) {
        // The last column is read as the order type, which holds only because getCSVContent calls
        // this after endsWithOrderType(); each row must have at least one column.
        const bool hasType = std::any_of(
            m_table.rows().cbegin(), m_table.rows().cend(), [&](const QStringList& row) {
                return at(row, 0) == entry.PRVNC_CD && row.last() == type;
            });
        if (selected && hasType)
            kept.append(entry);
    }
    m_addressFieldData = kept;
}

// ---- Levels --------------------------------------------------------------------------------

const AddressCSVModel::Level* AddressCSVModel::levelOf(const QString& name)
{
    // Each row gives the name, the code column, the text column and the column of the parent's
    // code. A city has its code in 8 and its text in 9, and is found under the state code in 6.
    // The top level has no parent, hence -1. Where code and text share one column, the lookups
    // return their input unchanged.
    static const Level levels[] = {
        {PRVNC, 0, 1, -1},
        {SB_PRVNC, 2, 3, 0},
        {NGHBRHD, 4, 5, 2},
        {STATE, 6, 7, 4},
        {CITY, 8, 9, 6},
        {PSTL, POSTAL_COLUMN, POSTAL_COLUMN, 8},
        {ADDR_LINE2, ADDR_LINE2_COLUMN, ADDR_LINE2_COLUMN, POSTAL_COLUMN},
    };
    for (const Level& level : levels) {
        if (level.name == name)
            return &level;
    }
    return nullptr;
}

// The result has to be a field name of CSVAddressVO, because compareStrings reads it through
// fieldOf; an unknown level gives an empty text.
QString AddressCSVModel::getFieldName(const QString& level)
{
    if (level == PSTL)
        return QStringLiteral("PSTL_CD");
    if (level == ADDR_LINE2)
        return QStringLiteral("ADDR_LINE2_TXT");
    return levelOf(level) ? level + QStringLiteral("_TXT") : QStringLiteral("");
}

QString AddressCSVModel::getDataFieldName(const QString& level)
{
    if (level == PSTL)
        return QStringLiteral("PSTL_CD");
    if (level == ADDR_LINE2)
        return QStringLiteral("ADDR_LINE2_TXT");
    return levelOf(level) ? level + QStringLiteral("_CD") : QStringLiteral("");
}

// Picks the source by level and market, sorts it by the level's text, and then moves the market IN
// leftovers to the end. The parent code is ignored for the top-level list, and an unknown level
// gives an empty list.
QList<CSVAddressVO> AddressCSVModel::getDataForField(const QString& levelName,
                                                     const QString& parentCode)
{
    const Level* level = levelOf(levelName);
    if (!level)
        return {};
    QList<CSVAddressVO> list;
    if (level->name == PRVNC || (isMarketIN() && level->name == STATE))
        list = m_addressFieldData;
    else
        list = isMarketPL() ? parseFieldDataB(*level, parentCode)
                            : parseFieldDataA(*level, parentCode);
    const QString field = getFieldName(levelName);
    std::stable_sort(list.begin(), list.end(),
                     [&field](const CSVAddressVO& a, const CSVAddressVO& b) {
                         return compareStrings(a, b, field) < 0;
                     });
    // This has to follow the sort, which would otherwise place the "OTHER" entry by its letters.
    if (isMarketIN() && level->name != STATE)
        filterOtherValuetolast(list);
    return list;
}

// Grouped files: the first run of lines under the parent, one entry per change of the level's
// text; in market IN the "OTHER" line of the run comes last.
QList<CSVAddressVO> AddressCSVModel::parseFieldDataA(const Level& level, const QString& parentCode)
{
    QList<CSVAddressVO> list;
    QStringList heldOther;
    bool inRun = false;
    for (const QStringList& row : m_table.rows()) {
        // Once the run has begun, the first line of another parent ends it: with parents A, A, B,
        // A the last line is not read. The lines of one parent must therefore stand together in
        // the file.
        if (at(row, level.parentColumn) != parentCode) {
            if (inRun)
                break;
            continue;
        }
        if (!inRun) {
            inRun = true;
            m_currentValues.clear();
            list.append(getAddressVO(row));
            setCurrentRow(row);
            continue;
        }
        const QString value = at(row, level.textColumn);
        if (isBlank(value) || value == current(level.textColumn))
            continue;
        // The line is held without touching the scratch row; of several such lines, only the last
        // one is kept.
        if (isMarketIN() && level.name != ADDR_LINE2 && value == OTHER) {
            heldOther = row;
            continue;
        }
        list.append(getAddressVO(row));
        checkCurrentValues(row);
    }
    if (!heldOther.isEmpty())
        list.append(getAddressVO(heldOther));
    return list;
}

// Market PL: the first line of each distinct value under the parent, among the lines of the
// current order type when the file has an order-type column; the lines need not be grouped.
QList<CSVAddressVO> AddressCSVModel::parseFieldDataB(const Level& level, const QString& parentCode)
{
    QList<CSVAddressVO> list;
    QStringList takenValues;
    const QString type = orderType();
    // The scratch row stays empty for the whole loop, so getAddressVO returns each line's codes
    // and texts in full, unlike in parseFieldDataA, where repeated texts come out empty.
    m_currentValues.clear();
    for (const QStringList& row : m_table.rows()) {
        if (m_table.endsWithOrderType() && row.last() != type)
            continue;
        if (at(row, level.parentColumn) != parentCode)
            continue;
        const QString value = at(row, level.textColumn);
        // With values X, Y, X the third line is dropped although it does not follow the first
        // directly; a blank value counts as a value and is listed once.
        if (takenValues.contains(value))
            continue;
        takenValues.append(value);
        list.append(getAddressVO(row));
    }
    return list;
}

// Market IN: the entries without a listed city or postal code are taken out, and only the
// first of them comes back, last.
void AddressCSVModel::filterOtherValuetolast(QList<CSVAddressVO>& list)
{
    QList<CSVAddressVO> listed;
    QList<CSVAddressVO> others;
    for (const CSVAddressVO& entry : std::as_const(list)) {
        if (isListed(entry.CITY_TXT) || isListed(entry.PSTL_CD))
            listed.append(entry);
        else
            others.append(entry);
    }
    if (!others.isEmpty())
        listed.append(others.first());
    list = listed;
}

int AddressCSVModel::compareStrings(const CSVAddressVO& a, const CSVAddressVO& b,
                                    const QString& field)
{
    const QString first = fieldOf(a, field);
    const QString second = fieldOf(b, field);
    if (isBlank(first) || isBlank(second))
        return 0;
    const int order = QString::compare(Utils::removeAccentedCharacter(first).toLower(),
                                       Utils::removeAccentedCharacter(second).toLower());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// ---- Records and the current row -----------------------------------------------------------

CSVAddressVO AddressCSVModel::getAddressVO(const QStringList& row) const
{
    // A blank code inherits the one in the scratch row, so a line that leaves out its parents
    // still carries their codes.
    const auto code = [&](int column) {
        const QString value = at(row, column);
        return isBlank(value) || value == current(column) ? current(column) : value;
    };
    const auto text = [&](int column) {
        const QString value = at(row, column);
        return value != current(column) ? value : QStringLiteral("");
    };
    const AppConfigVO* options = settings();
    const bool coordinates = options && options->useGoogleAPI == 0;
    CSVAddressVO entry;
    entry.PRVNC_CD = code(0);
    entry.PRVNC_TXT = text(1);
    entry.SB_PRVNC_CD = code(2);
    entry.SB_PRVNC_TXT = text(3);
    entry.NGHBRHD_CD = code(4);
    entry.NGHBRHD_TXT = text(5);
    entry.STATE_CD = code(6);
    entry.STATE_TXT = text(7);
    entry.CITY_CD = code(8);
    entry.CITY_TXT = text(9);
    entry.PSTL_CD = code(POSTAL_COLUMN);
    entry.ADDR_LINE2_TXT = at(row, ADDR_LINE2_COLUMN);
    entry.ORDER_TYPE = isMarketPL() ? at(row, POSTAL_COLUMN) : QStringLiteral("");
    entry.LAT_TXT = coordinates ? at(row, LAT_COLUMN) : QStringLiteral("");
    entry.LNG_TXT = coordinates ? at(row, LNG_COLUMN) : QStringLiteral("");
    return entry;
}

QString AddressCSVModel::current(int column) const
{
    return m_currentValues.value(column, QStringLiteral(""));
}

void AddressCSVModel::setCurrentRow(const QStringList& row)
{
    m_currentValues.clear();
    // The row is always filled to 13 columns, however short the line is, because
    // checkCurrentValues writes by index up to column 10.
    for (int column = 0; column < CURRENT_COLUMNS; ++column) {
        const QString value = at(row, column);
        m_currentValues.append(isBlank(value) ? QStringLiteral("") : value);
    }
}

// A code and text pair moves on where the line brings a new code; the postal code on its own.
void AddressCSVModel::checkCurrentValues(const QStringList& row)
{
    for (int code : PAIR_CODES) {
        const QString value = at(row, code);
        if (value.isEmpty() || value == current(code))
            continue;
        m_currentValues[code] = value;
        // The text moves with its code even when the line leaves it blank, so an old text is not
        // left beside a new code.
        m_currentValues[code + 1] = at(row, code + 1);
    }
    const QString postal = at(row, POSTAL_COLUMN);
    if (!postal.isEmpty() && postal != current(POSTAL_COLUMN))
        m_currentValues[POSTAL_COLUMN] = postal;
}

// ---- Single-line lookups -------------------------------------------------------------------

QString AddressCSVModel::getFieldByCode(const QString& code, const QString& levelName)
{
    const Level* level = levelOf(levelName);
    // For a postal code or second address line the code is its own text, so it is returned without
    // a search, as is the code of an unknown level.
    if (!level || level->codeColumn == level->textColumn)
        return code;
    m_currentValues.clear();
    for (const QStringList& row : m_table.rows()) {
        if (at(row, level->codeColumn) == code)
            return at(row, level->textColumn);
    }
    return QStringLiteral("");
}

QString AddressCSVModel::getFieldCodeByLabel(const QString& label, const QString& levelName)
{
    const Level* level = levelOf(levelName);
    if (!level || level->codeColumn == level->textColumn)
        return label;
    // The province comes from the top-level list rather than the table, so in market PL one
    // removed by narrowByOrderType is not found.
    if (level->name == PRVNC) {
        for (const CSVAddressVO& entry : std::as_const(m_addressFieldData)) {
            if (!entry.PRVNC_CD.isEmpty() && entry.PRVNC_TXT == label)
                return entry.PRVNC_CD;
        }
        return QStringLiteral("");
    }
    m_currentValues.clear();
    for (const QStringList& row : m_table.rows()) {
        // A label used under two parents gives the code of the first one in the file;
        // getCodeByLabel takes the whole path to tell them apart.
        if (at(row, level->textColumn) == label)
            return at(row, level->codeColumn);
    }
    return QStringLiteral("");
}

// Finds the first line on which every label of the path matches and returns the code of the last
// one. With state Texas and city Paris, columns 7 and 9 must match, and the code is read from
// column 8.
QString AddressCSVModel::getCodeByLabel(const QVariantList& path)
{
    if (path.isEmpty())
        return QStringLiteral("");
    // The text column of each level; a name that is not one of the five reads column 1.
    const auto textColumn = [](const QString& name) {
        const Level* level = levelOf(name);
        return level && level->codeColumn != level->textColumn ? level->textColumn : 1;
    };
    QList<QPair<int, QString>> pairs;
    for (const QVariant& pair : path) {
        const QVariantMap map = pair.toMap();
        pairs.append({textColumn(map.value(QStringLiteral("field")).toString()),
                      map.value(QStringLiteral("value")).toString()});
    }
    for (const QStringList& row : m_table.rows()) {
        bool matches = true;
        for (qsizetype i = pairs.size() - 1; i >= 0 && matches; --i)
            matches = at(row, pairs.at(i).first) == pairs.at(i).second;
        // In the five paired levels the code column stands directly before the text column, hence
        // the minus 1.
        if (matches)
            return at(row, pairs.last().first - 1);
    }
    return QStringLiteral("");
}

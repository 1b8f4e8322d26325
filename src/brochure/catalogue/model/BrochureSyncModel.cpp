/*
 * Merges an array of JSON brochure entries into the collection held by BrochureModel. onSync
 * compares held brochures with the entries, replaces records in place, and only notes the
 * positions to drop; removal and adding follow, and the model's brochureCoversLoad takes over
 * last. Removed records wait in m_removals until storeRemovals deletes their rows or dropRemovals
 * forgets them. Every merge step works directly on the model's collection, id map and default
 * indexes, so list positions must stay stable until the removals begin.
 */
#include "BrochureSyncModel.h"

#include "BrochureModel.h"
#include "BrochureProductTable.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/model/LocalDataModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/storage/db/SqlConnection.h"

#include <QJsonValue>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>

Q_LOGGING_CATEGORY(lcBrochureSync, "bexa.brochure.sync")

namespace {
const QString ID = QStringLiteral("id");
const QString UPDATED_AT = QStringLiteral("updatedAt");
const QString DELETE_BROCHURE_PRODUCTS =
    QStringLiteral("DELETE FROM ProductVO_Tbl WHERE brochureID = @brochureID;");
// Keys whose value must be an object, and keys whose value must be a plain value.
const QStringList OBJECT_KEYS{"coverPage", "backPage", "downloadSize", "miniBrochureDownloadSize"};
const QStringList PLAIN_KEYS{"campaignYear", "campaignNum",           "brochureNum",
                             "brochureName", "brochureMarketingText", "isRepOnly",
                             "isActive",     "isDemoBrochure",        "isMarketDefaultBrochure",
                             UPDATED_AT};

// Why the merge cannot read the entry; empty when it can.
QString problemOf(const QJsonValue& value)
{
    if (!value.isObject())
        return QStringLiteral("the entry is not an object");
    const QJsonObject entry = value.toObject();
    const QJsonValue id = entry.value(ID);
    // Ids may be text or numbers; both are compared by their text form later.
    if (!id.isString() && !id.isDouble())
        return QStringLiteral("no usable \"id\"");
    for (const QString& key : OBJECT_KEYS) {
        // A missing key passes, but a key present with null fails, since null is not an object.
        if (entry.contains(key) && !entry.value(key).isObject())
            return QStringLiteral("\"%1\" is not an object").arg(key);
    }
    for (const QString& key : PLAIN_KEYS) {
        // A missing key reads as undefined, which is neither object nor array, so it passes, as
        // does null.
        const QJsonValue field = entry.value(key);
        if (field.isObject() || field.isArray())
            return QStringLiteral("\"%1\" is not a plain value").arg(key);
    }
    return {};
}

bool readable(const QJsonValue& value)
{
    const QString problem = problemOf(value);
    if (problem.isEmpty())
        return true;
    // For an entry that is not an object, toObject gives an empty object, so the id can still be
    // asked for here.
    qCWarning(lcBrochureSync).noquote()
        << "brochure entry skipped:" << problem << JsConv::toText(value.toObject().value(ID));
    return false;
}

QString idOf(const QJsonObject& entry)
{
    return JsConv::toText(entry.value(ID));
}

QString textAt(const QJsonObject& object, const QString& key)
{
    // Undefined and null become empty text here instead of going through JsConv.
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull() ? QStringLiteral("") : JsConv::toText(value);
}

// The number 1 or the text "1", as the list parse reads these flags.
int flagOf(const QJsonValue& value)
{
    // toString gives no text for a value that is not a string, so JSON true, null and a missing
    // value all yield 0.
    const bool one = value.isDouble() ? value.toDouble() == 1 : value.toString() == "1";
    return one ? 1 : 0;
}

// A time stamp without its first "T" and without blanks.
QString normalisedStamp(QString stamp)
{
    // Makes the two common spellings equal: "dayT10:30" and "day 10:30" both become "day10:30", so
    // a mere change of format does not count as an update.
    const qsizetype t = stamp.indexOf(QLatin1Char('T'));
    if (t >= 0)
        stamp.remove(t, 1);
    return stamp.remove(QLatin1Char(' '));
}
} // namespace

void BrochureSyncModel::wire(Context& context)
{
    m_brochures = context.get<BrochureModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_localModel = context.get<LocalDataModel>();
    m_nativeModel = context.get<NativeLocalDataModel>();
    m_language = context.get<LanguageModel>();
}

void BrochureSyncModel::onSync(const QJsonArray& entries)
{
    // Positions and counters belong to one merge. m_removals is not cleared here, so removals of
    // several merges add up until they are stored or dropped.
    deletionList.clear();
    totalDownloadedFull = 0;
    counterDownloadedFull = 0;
    // The steps below use m_brochures without checking it again.
    if (!m_brochures)
        return;
    // The order matters: matching notes positions in the untouched list, removal uses them up, and
    // adding appends to the shortened list.
    matchHeld(entries);
    removeBrochures();
    addNewBrochures(entries);
    m_brochures->brochureCoversLoad();
}

// The first entry of a held brochure's id decides; a brochure without one goes.
void BrochureSyncModel::matchHeld(const QJsonArray& entries)
{
    // The list keeps its size during this loop: an update replaces a record in its slot or notes
    // the position for removal.
    for (int i = 0; i < m_brochures->brochuresCollection.size(); ++i) {
        const QString brochureId = m_brochures->brochuresCollection[i]->brochureID;
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QJsonValue& e) {
            // An entry that is not an object turns into an empty one, has no id and so matches
            // nothing.
            const QJsonValue id = e.toObject().value(ID);
            return (id.isString() || id.isDouble()) && JsConv::toText(id) == brochureId;
        });
        if (match == entries.end())
            deletionList.append(i);
        else if (readable(*match))
            checkForUpdate((*match).toObject(), i);
    }
}

// Read again when the stamp changed, or always when fully downloaded; never without a stamp.
void BrochureSyncModel::checkForUpdate(const QJsonObject& entry, int position)
{
    if (!entry.contains(UPDATED_AT))
        return;
    const BrochureVO& held = *m_brochures->brochuresCollection[position];
    const bool changed = normalisedStamp(JsConv::toText(entry.value(UPDATED_AT))) !=
                         normalisedStamp(held.lastUpdatedAt);
    // An unchanged brochure is left alone unless it is fully downloaded.
    if (!changed && held.isDownloadedFull != 1)
        return;
    ++totalDownloadedFull;
    updateBrochureItemOnSync(entry, position);
}

void BrochureSyncModel::updateBrochureItemOnSync(const QJsonObject& entry, int position)
{
    // This copy of the handle keeps the old record alive after its slot is overwritten below. A
    // position out of range gives a null handle.
    const BrochureModel::Brochure held = m_brochures->brochuresCollection.value(position);
    if (!held)
        return;
    BrochureModel::Brochure record = BrochureModel::Brochure::create(parseBrochures(entry, *held));
    record->isSyncUpdate = 1;
    // The old record stays in its slot for now, so the positions of the others hold until
    // removeBrochures runs.
    if (record->isActive != 1 || (record->isRepOnly == 1 && !userIsRep())) {
        deletionList.append(position);
        return;
    }
    // parseBrochures starts from a blank record, so the row id, the download results and the pages
    // have to be carried over by hand.
    record->id = held->id;
    record->spreadLoaded = held->spreadLoaded;
    record->isDownloadedFull = held->isDownloadedFull;
    record->isDownloadedMini = held->isDownloadedMini;
    record->pagesCollection = held->pagesCollection;
    // Progress flags are not carried over: the new record starts with no download running or
    // cancelled.
    record->isDownloading = 0;
    record->isDownloadedCancelled = 0;
    record->isDownloadingFull = 0;
    record->isDownloadingMini = 0;
    record->brochureIndex = position;
    m_brochures->brochuresCollection[position] = record;
    // The map and the default brochure hold handles of their own; without these updates they would
    // still point at the replaced record.
    m_brochures->brochureIdMap.insert(record->brochureID, record);
    if (record->isMarketDefaultBrochure == 1) {
        m_brochures->marketDefaultBrochure = record;
        m_brochures->mrktDefaultBrIndex = position;
    }
    // Only fills an index that is still unset (-1), so the first re-read brochure of the default
    // campaign wins.
    if (m_brochures->defaultCampaignIndex == -1 &&
        record->campaignNumber == m_brochures->marketDefaultCampaignNumber)
        m_brochures->defaultCampaignIndex = position;
}

BrochureVO BrochureSyncModel::parseBrochures(const QJsonObject& entry,
                                             const BrochureVO& stored) const
{
    // Fields whose key is missing keep the defaults of a new BrochureVO, not the stored values.
    // Needs m_brochures for the image sizes.
    BrochureVO record;
    if (entry.contains("campaignYear"))
        record.campaignYear = JsConv::toNumber(entry.value("campaignYear"));
    if (entry.contains("campaignNum"))
        record.campaignNumber = JsConv::toNumber(entry.value("campaignNum"));
    if (entry.contains("brochureNum"))
        record.brochureNumber = textAt(entry, "brochureNum");
    if (entry.contains(ID))
        record.brochureID = textAt(entry, ID);
    if (entry.contains("brochureName"))
        record.title = textAt(entry, "brochureName");
    if (entry.contains("brochureMarketingText"))
        record.marketingText = textAt(entry, "brochureMarketingText");
    const QString label =
        m_language ? m_language->languageResourceVO().text("brochure_label_campaign") : QString();
    // Label and number are joined without a space: label "C", number 5 and name "Spring" give "C5
    // - Spring".
    record.titleCampaign = label + JsConv::toText(entry.value("campaignNum")) + " - " +
                           JsConv::toText(entry.value("brochureName"));
    if (entry.contains("coverPage"))
        record.coverPage = coverFrom(entry, "coverPage", stored.coverPage);
    if (entry.contains("backPage"))
        record.backPage = coverFrom(entry, "backPage", stored.backPage);
    const QString& size = m_brochures->imageSizeString;
    const QString& smallSize = m_brochures->smallImageSizeString;
    if (entry.contains("downloadSize"))
        record.downloadSizeFull =
            BrochureModel::getDownloadSize(entry.value("downloadSize").toObject(), size, smallSize);
    if (entry.contains("miniBrochureDownloadSize"))
        record.downloadSizeMini = BrochureModel::getDownloadSize(
            entry.value("miniBrochureDownloadSize").toObject(), size, smallSize);
    if (entry.contains("isRepOnly"))
        record.isRepOnly = flagOf(entry.value("isRepOnly"));
    if (entry.contains("isActive"))
        record.isActive = flagOf(entry.value("isActive"));
    if (entry.contains("isDemoBrochure"))
        record.isDemoBrochure = JsConv::toInt32(entry.value("isDemoBrochure"));
    if (entry.contains("isMarketDefaultBrochure")) {
        // Unlike the two flags read by flagOf, this keeps the converted number as it is;
        // brochureState takes the same value.
        record.isMarketDefaultBrochure = JsConv::toInt32(entry.value("isMarketDefaultBrochure"));
        record.brochureState = record.isMarketDefaultBrochure;
    }
    if (entry.contains(UPDATED_AT))
        record.lastUpdatedAt = JsConv::toText(entry.value(UPDATED_AT));
    return record;
}

// The stored page with the entry's addresses; its local files and flags stay.
SpreadVO BrochureSyncModel::coverFrom(const QJsonObject& entry, const QString& key,
                                      const SpreadVO& stored) const
{
    const QJsonObject images = entry.value(key).toObject();
    // Starts from a copy so that only the two addresses change; a size missing from the entry
    // leaves its address empty.
    SpreadVO page = stored;
    page.mediumImagePath = textAt(images, m_brochures->imageSizeString);
    page.smallImagePath = textAt(images, m_brochures->smallImageSizeString);
    return page;
}

// Positions in ascending order, each lowered by the brochures already removed.
void BrochureSyncModel::removeBrochures()
{
    // unique drops only neighbouring duplicates, hence the sort first. A position left in twice
    // would take out a second, unrelated brochure.
    std::sort(deletionList.begin(), deletionList.end());
    deletionList.erase(std::unique(deletionList.begin(), deletionList.end()), deletionList.end());
    int removed = 0;
    for (int position : std::as_const(deletionList)) {
        // With A, B, C, D and positions 1 and 3, B goes at index 1, then D, now at 3 - 1 = 2.
        const int index = position - removed;
        if (index < 0 || index >= m_brochures->brochuresCollection.size())
            continue;
        const BrochureModel::Brochure brochure = m_brochures->brochuresCollection.takeAt(index);
        // The id stays in the map with a null handle, so a look-up has to check the handle and not
        // just the key.
        m_brochures->brochureIdMap.insert(brochure->brochureID, {});
        // A copy of the record, as its id and row are still needed when the rows are deleted
        // later.
        m_removals.append(*brochure);
        ++removed;
    }
}

// The merge's removals reach the databases at the chain's end, once the list they belong to is
// stored: a start never finds the old list with brochures missing and none added. Product rows
// go last, so no stored brochure lacks its products.
void BrochureSyncModel::storeRemovals(bool rowsStored)
{
    QStringList removedIds;
    for (const BrochureVO& brochure : std::as_const(m_removals)) {
        if (!rowsStored && m_localModel)
            m_localModel->deleteItem(brochure);
        // Ids are collected even when the rows were already saved, because the product rows still
        // have to go.
        removedIds.append(brochure.brochureID);
    }
    m_removals.clear();
    deleteProductRows(removedIds);
}

void BrochureSyncModel::dropRemovals()
{
    m_removals.clear();
}

// A failure is traced only: the merge goes on.
void BrochureSyncModel::deleteProductRows(const QStringList& brochureIds)
{
    // Without the native database or its product table there is nothing to delete.
    if (brochureIds.isEmpty() || !m_nativeModel ||
        !m_nativeModel->isTableExist(BrochureProductTable::TABLE))
        return;
    SqlConnection* db = m_nativeModel->sqlc();
    if (!db)
        return;
    // One statement for each id, so a failure costs only that brochure's product rows and the rest
    // are still tried.
    for (const QString& id : brochureIds) {
        if (!db->execute(DELETE_BROCHURE_PRODUCTS, {{QStringLiteral("@brochureID"), id}}))
            qCWarning(lcBrochureSync).noquote()
                << "product rows of" << id << "not deleted:" << db->lastError();
    }
}

// Entries whose id no brochure held when this step began.
void BrochureSyncModel::addNewBrochures(const QJsonArray& entries)
{
    // Taken after the removals, so the entry of a brochure dropped in this merge is handed to
    // addBrochure like a new one.
    QSet<QString> heldIds;
    for (const BrochureModel::Brochure& brochure : std::as_const(m_brochures->brochuresCollection))
        heldIds.insert(brochure->brochureID);
    for (const QJsonValue& value : entries) {
        // The held check comes first, so an unreadable entry of a held brochure, already logged
        // while matching, is not logged twice.
        if (heldIds.contains(idOf(value.toObject())) || !readable(value))
            continue;
        // The size is read afresh for each entry, so the index passed is the end of the list at
        // that moment.
        m_brochures->addBrochure(value.toObject(), int(m_brochures->brochuresCollection.size()));
    }
}

bool BrochureSyncModel::userIsRep() const
{
    // Without a configuration model the user counts as no representative, and a re-read brochure
    // for representatives only is removed.
    return m_appConfig && m_appConfig->userVO().isRep == 1;
}

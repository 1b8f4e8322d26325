#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "core/context/Bean.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class AppConfigModel;
class BrochureModel;
class LanguageModel;
class LocalDataModel;
class NativeLocalDataModel;

// Merges a new brochure list into the held one during a sync, so that a refresh keeps what the
// user downloaded: brochures the list no longer holds go (their stored rows and product rows at
// the end of the cover chain; their spread files stay), changed or fully downloaded ones are read
// again keeping their download state and a deep copy of their spreads, new ones are added, and the
// merge hands back to the brochure model's ordering step, which fetches what is missing.
//
// A re-read brochure is a new record under a new handle at its position; it carries the
// stored row's id, so saving it replaces that row. An entry the merge cannot read (not an
// object, no usable id, a value of the wrong kind) is skipped and logged: a held brochure it
// matches stays as it was, and a new one is not added. Every merge ends in the ordering step,
// since the sync waits for the end of the cover chain.
class BrochureSyncModel : public Bean {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    void onSync(const QJsonArray& entries);
    // The re-read of the held brochure at position with its entry.
    void updateBrochureItemOnSync(const QJsonObject& entry, int position);
    // The record of a re-read: the entry's fields, the stored cover and back page with the
    // entry's addresses, no download state.
    BrochureVO parseBrochures(const QJsonObject& entry, const BrochureVO& stored) const;

    // Held brochures taken for a re-read in the last merge (also those then removed), and the
    // progress steps the brochure model has reported for them.
    int totalDownloadedFull = 0;
    int counterDownloadedFull = 0;
    // Positions in the brochure list of the brochures to remove.
    QList<int> deletionList;

    // At the end of the chain that follows a merge: deletes the stored rows of the brochures
    // the merges removed (unless rowsStored: the list's own save took them), then their product
    // rows.
    void storeRemovals(bool rowsStored);
    // A reset: the removed brochures' rows are gone with the rest.
    void dropRemovals();

private:
    void matchHeld(const QJsonArray& entries);
    void checkForUpdate(const QJsonObject& entry, int position);
    void removeBrochures();
    void deleteProductRows(const QStringList& brochureIds);
    void addNewBrochures(const QJsonArray& entries);
    SpreadVO coverFrom(const QJsonObject& entry, const QString& key, const SpreadVO& stored) const;
    bool userIsRep() const;

    // Removed from the list, still stored.
    QList<BrochureVO> m_removals;
    BrochureModel* m_brochures = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    LocalDataModel* m_localModel = nullptr;
    NativeLocalDataModel* m_nativeModel = nullptr;
    LanguageModel* m_language = nullptr;
};

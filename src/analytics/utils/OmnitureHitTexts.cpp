/*
 * Flattens the variable record of a hit into the ordered list of texts the extension reads by
 * position. Two fixed tables name what stands at each position, one for page loads and error hits,
 * one for link hits. One shared routine walks a table and takes each text either from the record
 * or from the few values the caller passes beside it. The record must therefore be completely
 * filled before either public method is called, since the texts are copied out at that moment.
 */
#include "OmnitureHitTexts.h"

#include "analytics/model/OmnitureConfigModel.h"

#include <QList>

namespace {
// A position holds a field of the record, or one of the hit's own values.
enum class Slot { Field, Section, LinkType, LinkName };
// One entry of a table. The member pointer names which field to read without tying the table to a
// particular record, so one static table serves every hit. It stays null for the hit's own values,
// which are found through the slot instead.
struct Position {
    Slot slot;
    QString OmnitureConfigModel::*member = nullptr;
};
using M = OmnitureConfigModel;

// Shortens the table entries. The parameter type accepts QString fields alone, so a field of
// another type in a table fails to compile.
constexpr Position f(QString OmnitureConfigModel::*member)
{
    return {Slot::Field, member};
}

// The order is the contract here: inserting, removing or swapping an entry shifts what the
// extension reads at the later positions, with no error on this side. The number of entries has to
// stay equal to PAGE_LOAD_COUNT, 51. The section is the one value that does not come from the
// record; it stands fifth, between country and pageName.
const QList<Position>& pageLoadPositions()
{
    // Built on the first call and shared by the later ones; initialization of a local static is
    // thread-safe, and the list is not changed afterwards.
    static const QList<Position> positions{f(&M::account),
                                           f(&M::trackingServer),
                                           f(&M::server),
                                           f(&M::country),
                                           {Slot::Section},
                                           f(&M::pageName),
                                           f(&M::language),
                                           f(&M::userType),
                                           f(&M::encryptedID),
                                           f(&M::brochureName),
                                           f(&M::networkConnection),
                                           f(&M::activityName),
                                           f(&M::brochureViewType),
                                           f(&M::browseProductList),
                                           f(&M::campaignID),
                                           f(&M::products),
                                           f(&M::errorTrack),
                                           f(&M::errorOccur),
                                           f(&M::purchaseID),
                                           f(&M::events),
                                           f(&M::searchKeywordLocation),
                                           f(&M::sharedItemName),
                                           f(&M::onlineOfflineStatus),
                                           f(&M::optinOptoutStatus),
                                           f(&M::socialSharing),
                                           f(&M::appNotificationType),
                                           f(&M::savedObjectName),
                                           f(&M::campaignNumber),
                                           f(&M::orderType),
                                           f(&M::orderValueAccepted),
                                           f(&M::rejectReason),
                                           f(&M::repNameId),
                                           f(&M::nameofTypeAdded),
                                           f(&M::searchKeyword),
                                           f(&M::multimediaSocialSharing),
                                           f(&M::customerLoginChannel),
                                           f(&M::deleteContactNameID),
                                           f(&M::userLocationDetail),
                                           f(&M::currencyCode),
                                           f(&M::searchResultCount),
                                           f(&M::findRepResultCount),
                                           f(&M::findRepType),
                                           f(&M::hier),
                                           f(&M::purchase),
                                           f(&M::shippingCharges),
                                           f(&M::taxAmount),
                                           f(&M::orderValueOnAcceptOffer),
                                           f(&M::orderValueOnRejectOffer),
                                           f(&M::quickPayMethod),
                                           f(&M::dealOfferDetails),
                                           f(&M::orderID)};
    return positions;
}

// The first twelve positions equal those of the page load table, and events is twentieth in both,
// but the rest differ: products is sixteenth there and twenty-third here. A new variable must
// therefore be placed in each table separately. Link type and link name follow events directly,
// and the number of entries has to stay equal to LINK_COUNT, 49.
const QList<Position>& linkPositions()
{
    static const QList<Position> positions{f(&M::account),
                                           f(&M::trackingServer),
                                           f(&M::server),
                                           f(&M::country),
                                           {Slot::Section},
                                           f(&M::pageName),
                                           f(&M::language),
                                           f(&M::userType),
                                           f(&M::encryptedID),
                                           f(&M::brochureName),
                                           f(&M::networkConnection),
                                           f(&M::activityName),
                                           f(&M::findRepType),
                                           f(&M::customerRep),
                                           f(&M::ordersList),
                                           f(&M::searchKeyword),
                                           f(&M::repOptIn),
                                           f(&M::searchResultCount),
                                           f(&M::quickAddRep),
                                           f(&M::events),
                                           {Slot::LinkType},
                                           {Slot::LinkName},
                                           f(&M::products),
                                           f(&M::needARepValue),
                                           f(&M::linkTrackVars),
                                           f(&M::searchKeywordLocation),
                                           f(&M::sharedItemName),
                                           f(&M::onlineOfflineStatus),
                                           f(&M::optinOptoutStatus),
                                           f(&M::socialSharing),
                                           f(&M::appNotificationType),
                                           f(&M::savedObjectName),
                                           f(&M::campaignNumber),
                                           f(&M::orderType),
                                           f(&M::orderValueAccepted),
                                           f(&M::rejectReason),
                                           f(&M::repNameId),
                                           f(&M::nameofTypeAdded),
                                           f(&M::multimediaSocialSharing),
                                           f(&M::customerLoginChannel),
                                           f(&M::deleteContactNameID),
                                           f(&M::userLocationDetail),
                                           f(&M::currencyCode),
                                           f(&M::browseProductList),
                                           f(&M::shippingCharges),
                                           f(&M::taxAmount),
                                           f(&M::orderValueOnAcceptOffer),
                                           f(&M::orderValueOnRejectOffer),
                                           f(&M::dealOfferDetails)};
    return positions;
}

// Gives exactly one text per position, in table order. An empty field is appended as an empty text
// and not skipped, because leaving it out would move the following texts one position forward. The
// own values must come in the order of the Slot enumerators after Field: section, link type, link
// name.
QStringList texts(const QList<Position>& positions, const OmnitureConfigModel& vars,
                  const QStringList& own)
{
    QStringList out;
    out.reserve(positions.size());
    for (const Position& position : positions) {
        // The slot has to be tested first, as the member pointer is null for the other kinds and
        // must not be dereferenced. Those use the distance from Section as an index into the own
        // values: Section gives 0, LinkType 1, LinkName 2. An index past the end would yield an
        // empty text, not a crash.
        if (position.slot == Slot::Field)
            out.append(vars.*position.member);
        else
            out.append(own.value(int(position.slot) - int(Slot::Section)));
    }
    return out;
}
} // namespace

QStringList OmnitureHitTexts::pageLoad(const OmnitureConfigModel& vars, const QString& section)
{
    // One own value is enough, since the page load table holds no LinkType or LinkName entry.
    return texts(pageLoadPositions(), vars, {section});
}

QStringList OmnitureHitTexts::link(const OmnitureConfigModel& vars, const QString& section,
                                   const QString& linkType, const QString& linkName)
{
    // The order of these three matches Slot; swapping two of them would still compile and send the
    // link name as the link type.
    return texts(linkPositions(), vars, {section, linkType, linkName});
}

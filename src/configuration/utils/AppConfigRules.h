#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct AppConfigVO;
struct FullRepOrderingVO;

// Small decisions on the market settings and the user record that screens of several features
// share. Items passed as QVariant may be maps or records (Q_GADGET) with the named fields.
class AppConfigRules {
public:
    // The address's fields named by the field list, in ascending numeric sequence, each
    // non-empty value followed by a line feed; "" when none qualifies. The list itself is
    // left sorted.
    static QString getDlvryAddrsString(QVariantList& fieldList, const QVariant& address);
    // The sibling app's hand-off record: {"mrktCd", "mrktLanCd", and "acctNr" when not empty}.
    static QString getGlimraInfo(const QString& marketCode, const QString& langCode,
                                 const QString& acctNr);
    // An availability colour code ("GRN", "RED", "GREY"/"S"/"GRY", "YLW", any case) as the
    // market's code in upper case; any other code comes back as given.
    static QString getPAICode(const QString& code, const FullRepOrderingVO* fullRepOrdering);
    // attribute_name of the first field description of that name; "" when there is none.
    static QString getAttributeName(const QVariantList& fields, const QString& name);
    // A representative in a market that offers the opt-in who has not opted in; an absent
    // (null) opt-in, as before the public profile loads, is not offered.
    static bool checkForOptIn(int isRep, const QString& allowRepOptIn, const QString& findRepOptIn);
    // Whether the market's refreshDelay (minutes) has passed since lastRefreshDelay, which is
    // then set to now; a delay never started counts as passed.
    static bool checkRefreshDelay(AppConfigVO& settings);
};

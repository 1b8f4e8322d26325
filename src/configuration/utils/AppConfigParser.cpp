/*
 * Turns the body of a getAppConfig answer into an AppConfigVO, working on a copy of the current
 * record so that many absent keys keep their present value. parse() first tries a fast reading
 * through JsonTree and starts over with QJsonDocument when that gives up. Both readings run the
 * same templated readers, so FlatTree and DocumentTree have to offer the same operations. A
 * ParseFailure thrown at any depth ends the load, and load() turns it into a Result. Reading
 * leaves the formatting in Utils and the flag in AppConstants alone; publish() sets those as a
 * separate step.
 */
#include "AppConfigParser.h"

#include "core/constants/AppConstants.h"
#include "core/records/JsConv.h"
#include "core/records/JsConvRules.h"
#include "core/records/Records.h"
#include "core/utils/JsonTree.h"
#include "core/utils/Utils.h"
#include "FieldListParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The names handed to FieldListParser as allowed for socialProfileFieldList. The name findRepOptIn
// is missing here because it depends on the market: readProfileAndAppointmentKeys() adds it to a
// copy when allowRepOptIn is "1".
const QStringList AppConfigParser::socialFormFields{
    QStringLiteral("frstNm"),        QStringLiteral("lastNm"),
    QStringLiteral("stdPhoneCd"),    QStringLiteral("vanityName"),
    QStringLiteral("phoneNr"),       QStringLiteral("allowTextMessage"),
    QStringLiteral("emailAddrTxt"),  QStringLiteral("mrktgUrl"),
    QStringLiteral("addrLine1Txt"),  QStringLiteral("addrLine2Txt"),
    QStringLiteral("addrLine3Txt"),  QStringLiteral("addrLine4Txt"),
    QStringLiteral("addrLine5Txt"),  QStringLiteral("addrLine6Txt"),
    QStringLiteral("addrLine7Txt"),  QStringLiteral("addrLine8Txt"),
    QStringLiteral("addrCityNm"),    QStringLiteral("addrPrvncNm"),
    QStringLiteral("cntyNm"),        QStringLiteral("addrStCd"),
    QStringLiteral("addrZipCd"),     QStringLiteral("aboutMe"),
    QStringLiteral("addrInd"),       QStringLiteral("emailInd"),
    QStringLiteral("evePhoneNrInd"), QStringLiteral("dayPhoneNrInd"),
    QStringLiteral("pwpNm")};

// The allowed names for customerProfileFieldList, the same for every market. They differ from the
// social names even for similar fields, for example custAddrTxt here and addrLine1Txt there, so
// the lists can't stand in for each other.
const QStringList AppConfigParser::customerFormFields{
    QStringLiteral("titlCd"),          QStringLiteral("frstNm"),
    QStringLiteral("mddlNm"),          QStringLiteral("lastNm"),
    QStringLiteral("custAddrTxt"),     QStringLiteral("custAddr2Txt"),
    QStringLiteral("custAddr3Txt"),    QStringLiteral("custAddr4Txt"),
    QStringLiteral("custAddr5Txt"),    QStringLiteral("custAddr6Txt"),
    QStringLiteral("custAddr7Txt"),    QStringLiteral("custAddr8Txt"),
    QStringLiteral("cityNm"),          QStringLiteral("cntyNm"),
    QStringLiteral("cntyCd"),          QStringLiteral("stCd"),
    QStringLiteral("prvncNm"),         QStringLiteral("pstlCd"),
    QStringLiteral("dytmStdPhonCd"),   QStringLiteral("dytmPhonNr"),
    QStringLiteral("mobileStdPhonCd"), QStringLiteral("mobilePhonNr"),
    QStringLiteral("evngStdPhonCd"),   QStringLiteral("evngPhonNr"),
    QStringLiteral("custCmntTxt"),     QStringLiteral("custHlprInd"),
    QStringLiteral("brthdyDt"),        QStringLiteral("emailAddrTxt"),
    QStringLiteral("altCustAddrTxt"),  QStringLiteral("altCustAddr2Txt"),
    QStringLiteral("altCityNm"),       QStringLiteral("altPstlCd"),
    QStringLiteral("altCntyCd"),       QStringLiteral("altStCd")};

namespace {
using Failure = AppConfigParser::Failure;

// Ends the load at the key at fault; caught once, in parse().
struct ParseFailure {
    // load() copies both members into the Result. For GatewayFault the key holds the fault's code
    // rather than the name of a key, and for NotJson it is empty.
    Failure failure;
    QString key;
};

// The flat reading met something it leaves to QJsonDocument; the load starts over that way.
struct GiveUp {};

// These overloads give the readers one name for "this value as a QVariant", whichever of the three
// value types the tree hands out.
QVariant untypedOf(const QJsonValue& value)
{
    return Records::fromJson(value, QMetaType::fromType<QVariant>());
}
QVariant untypedOf(QJsonValueConstRef value)
{
    // The explicit QJsonValue selects the overload above; passing the reference on as it is would
    // make this function call itself.
    return untypedOf(QJsonValue(value));
}
QVariant untypedOf(const JsonTreeValue& value)
{
    return value.toVariant();
}

// Value: a QJsonValue, an object's element read in place (QJsonValueConstRef) or a JsonTree
// value.
template <class Value>
void assign(const Value& value, int& field)
{
    // The type of the field picks the assign() overload and with it the conversion. Changing the
    // type of a field in one of the records therefore changes how its key is read, with no change
    // in this code. The value may be undefined, because always() passes on absent keys too.
    field = JsConvRules::int32Of(value);
}
template <class Value>
void assign(const Value& value, double& field)
{
    field = JsConvRules::numberOf(value);
}
template <class Value>
void assign(const Value& value, QString& field)
{
    field = JsConvRules::textOf(value);
}
// A QVariant field takes the value without converting it to a number or a text, so lists and
// objects keep their structure.
template <class Value>
void assign(const Value& value, QVariant& field)
{
    field = untypedOf(value);
}

// The script runtime's `value == ""`.
template <class Value>
bool looselyEmptyText(const Value& value)
{
    // Follows the script's loose equality, which is wider than "is an empty text": 0, false and an
    // empty list count as well.
    switch (value.type()) {
    case QJsonValue::String:
        return JsConvRules::isEmptyText(value);
    case QJsonValue::Double:
        // The script compares a number with a text as numbers, and "" becomes 0, so 0 matches and
        // 5 doesn't.
        return value.toDouble() == 0;
    case QJsonValue::Bool:
        // false becomes 0 and matches "" in the same way; true becomes 1 and doesn't.
        return !value.toBool();
    case QJsonValue::Array:
        // A list is compared by its text, which is empty for [] and "1" for [1].
        return JsConvRules::textOf(value).isEmpty();
    default:
        // Null and undefined are loosely equal to each other but not to "", and an object's text
        // is not empty. A null value therefore does not count as empty here.
        return false;
    }
}

// A JSON text of any value (a bare number or text too); nullopt when it is not valid JSON.
std::optional<QJsonValue> parseJsonText(const QString& text)
{
    QJsonParseError error{};
    // A document's top level has to be an object or a list, so the text is wrapped in brackets to
    // let a bare value through: 5 is parsed as [5] and its first element is the result.
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    // The size has to be checked too, because wrapping can make valid JSON out of something that
    // is not one value: 1,2 becomes [1,2] with two elements, and a blank text becomes [] with
    // none.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

// The answer as QJsonDocument reads it: any valid JSON, the reference for every answer.
struct DocumentTree {
    using Object = QJsonObject;
    using Value = QJsonValue;

    // The value of a key that is present, read in place.
    static std::optional<QJsonValueConstRef> find(const QJsonObject& object, QStringView key)
    {
        // The result refers into the object instead of copying the value. Reader keeps that object
        // as a member, so the reference holds while the reader uses it.
        const auto found = object.constFind(key);
        if (found == object.constEnd())
            return std::nullopt;
        return found.value();
    }
    // A value that may be JSON text of itself, read as that text.
    template <class Value>
    static QJsonValue parseText(const Value& raw, QStringView key)
    {
        // The value goes through its text even when it is not a text, since appointmentList()
        // passes on any truthy value. A number 5 is read as the text "5" and comes back as the
        // number 5.
        const std::optional<QJsonValue> parsed = parseJsonText(JsConvRules::textOf(raw));
        if (!parsed)
            throw ParseFailure{Failure::InvalidJsonText, key.toString()};
        return *parsed;
    }
    // A parsed text is its own root here. The function exists so that callers can write
    // Tree::root(text) for either tree. It returns a reference to its argument, so the caller has
    // to keep the parsed text in a variable.
    static const QJsonValue& root(const QJsonValue& text) { return text; }
};

// The answer as JsonTree reads it: the plain form only, without a copy of each key and value.
struct FlatTree {
    using Object = JsonTreeValue;
    using Value = JsonTreeValue;

    static std::optional<JsonTreeValue> find(const JsonTreeValue& object, QStringView key)
    {
        // JSON has no way to write undefined, so an undefined result means that the key is absent.
        // A key sent as null is found and returned.
        const JsonTreeValue found = object.value(key);
        if (found.isUndefined())
            return std::nullopt;
        return found;
    }
    // A text the flat reading cannot take may still be valid JSON: that is for the full one.
    static JsonTree parseText(const JsonTreeValue& raw, QStringView)
    {
        // The key parameter is unnamed because no failure is reported from here: a bad text is met
        // again by DocumentTree, which throws the ParseFailure with the key.
        JsonTree json;
        if (!json.read(raw.isString() ? raw.toUtf8() : JsConvRules::textOf(raw).toUtf8()))
            throw GiveUp{};
        return json;
    }
    static JsonTreeValue root(const JsonTree& text) { return text.root(); }
};

// The keys of one JSON object read into fields by the read modes of the market settings.
template <class Tree>
class Reader {
public:
    using Object = typename Tree::Object;
    using Value = typename Tree::Value;

    // A reader can be built from a temporary, as readSettings() and block() do, because the object
    // is stored by value in m_object.
    explicit Reader(const Object& object)
        : m_object(object)
    {}

    // Present means that the key exists, even when its value is null. The methods that build on
    // this treat a null as sent.
    bool has(QStringView key) const { return m_object.contains(key); }
    // An absent key reads as an undefined value, not as an error.
    Value value(QStringView key) const { return m_object.value(key); }
    // The value of a key that is present; one lookup where has() and value() take two.
    auto find(QStringView key) const { return Tree::find(m_object, key); }

    // Assigns even when the key is absent: the undefined value is converted and replaces what the
    // current record held. Use it for keys that must not carry over from an earlier answer.
    template <class T>
    void always(QStringView key, T& field) const
    {
        assign(value(key), field);
    }
    // An absent key leaves the field alone, so it keeps the value of the current record, or the
    // record's own default on a first load. A key sent as null is assigned.
    template <class T>
    void ifPresent(QStringView key, T& field) const
    {
        if (const auto found = find(key))
            assign(*found, field);
    }
    // An absent key resets the field, so dropping a key from the answer undoes an earlier value.
    // With maxSearchResults at 20 from the last load and the key now gone, the field returns to 5.
    // Field and fallback share the type T, so a text field needs a QString as its fallback.
    template <class T>
    void ifPresentElse(QStringView key, T& field, const T& otherwise) const
    {
        if (const auto found = find(key))
            assign(*found, field);
        else
            field = otherwise;
    }
    // Skips a key whose value is false, 0, null or "" (the text "0" is taken).
    void ifTruthy(QStringView key, int& field) const
    {
        // An absent key reads as undefined, which is not truthy either, so no has() test is
        // needed. A limit sent as the number 0 leaves the earlier limit in place, while the text
        // "0" sets it to 0.
        const Value found = value(key);
        if (JsConvRules::flagOf(found))
            assign(found, field);
    }

    QList<FieldItemVO> fieldList(QStringView key,
                                 const std::optional<QStringList>& allowed = std::nullopt) const
    {
        // The value is passed on even when the key is absent, so it is the field list parser that
        // decides what absence means. Callers that want to keep the current list test for the key
        // first.
        return parseFieldList(value(key), key, allowed);
    }
    void fieldListIfPresent(QStringView key, QList<FieldItemVO>& field) const
    {
        // A present key replaces the whole list; entries of the old list are not merged in.
        if (has(key))
            field = fieldList(key);
    }
    void plainListIfPresent(QStringView key, QVariantList& field) const
    {
        if (!has(key))
            return;
        // There are three outcomes for a key that is sent: a list replaces the field, null empties
        // it, and any other value fails the whole load. An absent key has already returned and
        // keeps the field.
        const Value list = value(key);
        if (!list.isArray() && !list.isNull())
            throw ParseFailure{Failure::NotAList, key.toString()};
        field = list.isArray() ? untypedOf(list).toList() : QVariantList();
    }
    // A value that may also arrive as JSON text of itself.
    void jsonIfPresent(QStringView key, QVariant& field) const
    {
        if (!has(key))
            return;
        // A value that is not a text is taken as it stands. A text has to be JSON: "[1,2]" gives a
        // list, while "abc" fails the load with InvalidJsonText instead of being kept as a plain
        // text.
        const Value raw = value(key);
        if (!raw.isString())
            return assign(raw, field);
        // Kept in a local because root() may return a reference to it, which has to last until the
        // assignment is done.
        const auto text = Tree::parseText(raw, key);
        assign(Tree::root(text), field);
    }
    // An appointment form: read only when truthy, as a list or as JSON text of a list.
    void appointmentList(QStringView key, QList<FieldItemVO>& field) const
    {
        // An absent, null or otherwise falsy value keeps the current form, so an appointment form
        // can't be cleared by sending null.
        const Value raw = value(key);
        if (!JsConvRules::flagOf(raw))
            return;
        if (raw.isArray()) {
            field = parseFieldList(raw, key, std::nullopt);
            return;
        }
        const auto text = Tree::parseText(raw, key);
        const auto list = Tree::root(text);
        // JSON text that holds something other than a list is ignored and the field stays, where
        // plainListIfPresent() would fail the load. A null entry inside a list still fails it.
        if (list.isArray())
            field = parseFieldList(list, key, std::nullopt);
    }
    // A sub-object read only when present; null fails the load.
    std::optional<Reader> block(QStringView key) const
    {
        // An empty optional tells the caller to skip the block, which leaves all of its fields as
        // they are. Null is refused because it is neither a missing block nor one that can be
        // read.
        if (!has(key))
            return std::nullopt;
        const Value sub = value(key);
        if (sub.isNull())
            throw ParseFailure{Failure::NullBlock, key.toString()};
        // With QJsonValue, a value that is not an object becomes an empty object here. The block
        // then counts as present with every key absent, so the keys with a fallback are reset.
        return Reader(sub.toObject());
    }

    template <class List>
    static QList<FieldItemVO> parseFieldList(const List& list, QStringView key,
                                             const std::optional<QStringList>& allowed)
    {
        // FieldListParser reports a problem through an output parameter and isn't told the key.
        // This wrapper adds the key and throws, so that a bad list ends the load like any other
        // fault.
        FieldListParser::Failure failure = FieldListParser::Failure::None;
        QList<FieldItemVO> fields = FieldListParser::parse(list, allowed, &failure);
        if (failure == FieldListParser::Failure::NotAList)
            throw ParseFailure{Failure::NotAList, key.toString()};
        if (failure == FieldListParser::Failure::NullEntry)
            throw ParseFailure{Failure::NullEntry, key.toString()};
        return fields;
    }

private:
    // Held by value, not by reference, because the objects passed to the constructor are often
    // temporaries.
    Object m_object;
};

// "d/m/y" gives "DD/MM/YYYY"; a text without exactly three "/" parts stays as sent.
QString normalisedDateFormat(const QString& format)
{
    if (!format.contains(QLatin1Char('/')))
        return format;
    // "d/m/y" becomes "D/M/Y" and then the parts DD, MM and YYYY. Longer parts are only put in
    // upper case, so "dd/mm/yy" gives "DD/MM/YY" with a two-digit year.
    QStringList parts = format.toUpper().split(QLatin1Char('/'));
    // Returns the argument and not the parts, so a text such as "d/m" keeps its lower case too.
    if (parts.size() != 3)
        return format;
    for (int i = 0; i < 2; ++i) {
        if (parts[i].size() == 1)
            parts[i] = parts[i].repeated(2);
    }
    // The year is the third part and grows to four letters, which is why it is handled outside the
    // loop.
    if (parts[2].size() == 1)
        parts[2] = parts[2].repeated(4);
    return parts.join(QLatin1Char('/'));
}

// "d/m" gives "DD/MM", whatever the number of parts.
QString normalisedShortDateFormat(const QString& format)
{
    if (!format.contains(QLatin1Char('/')))
        return format;
    QStringList parts = format.toUpper().split(QLatin1Char('/'));
    // A text that contains "/" splits into at least two parts, so indexes 0 and 1 exist. Any
    // further part is only put in upper case: "d/m/y" gives "DD/MM/Y".
    for (int i = 0; i < 2; ++i) {
        if (parts[i].size() == 1)
            parts[i] = parts[i].repeated(2);
    }
    return parts.join(QLatin1Char('/'));
}

// These keys are assigned on every load, so one that is missing from the answer does not keep its
// earlier value. They have to be read before the other groups, since a later one depends on
// allowRepOptIn.
template <class R>
void readAlwaysKeys(const R& r, AppConfigVO& s)
{
    r.always(u"allowFindRep", s.allowFindRep);
    r.always(u"allowPrevCampaignSubmit", s.allowPrevCampaignSubmit);
    r.always(u"allowRepOptIn", s.allowRepOptIn);
    r.always(u"allowSearch", s.allowSearch);
    r.always(u"allowVanity", s.allowVanity);
    r.always(u"bexaApiEndpoint", s.bexaApiEndpoint);
    r.always(u"backgroundImageUrl", s.backgroundImageUrl);
    r.always(u"baseUrl", s.baseUrl);
    r.always(u"createdAt", s.createdAt);
    r.always(u"currencySymbol", s.currencySymbol);
    r.always(u"currencyFormat", s.currencyFormat);
    r.always(u"thousandSeparator", s.thousandSeparator);
    r.always(u"customerAttributeFile", s.customerAttributeFile);
    r.always(u"decPoint", s.decPoint);
    // The key and the field differ in name: defaultCampaignObj is stored as defaultCampaign.
    r.always(u"defaultCampaignObj", s.defaultCampaign);
    r.always(u"distanceUnits", s.distanceUnits);
    r.always(u"findRepSettings", s.findRepSettings);
    r.always(u"isLive", s.isLive);
    r.always(u"isTextDark", s.isTextDark);
    r.always(u"legalTimeout", s.legalTimeout);
    r.always(u"marketId", s.marketId);
    r.always(u"showPrice", s.showPrice);
    r.always(u"showTotals", s.showTotals);
    // Hidden prices hide the totals as well: with showPrice "0" and showTotals "1", showTotals
    // ends as "0". This has to follow both reads, or the value that was sent would overwrite the
    // result.
    if (s.showPrice == QLatin1String("0"))
        s.showTotals = QStringLiteral("0");
    r.always(u"socialMediaDetails", s.socialMediaDetails);
    r.always(u"primaryCampaignOnly", s.primaryCampaignOnly);
    r.always(u"needRepToBrowse", s.needRepToBrowse);
    r.always(u"findRepCityAvailable", s.findRepCityAvailable);
    r.always(u"findRepCountyAvailable", s.findRepCountyAvailable);
    r.always(u"findRepPostalAvailable", s.findRepPostalAvailable);
    r.always(u"findRepStateAvailable", s.findRepStateAvailable);
    r.always(u"convertGeoToZip", s.convertGeoToZip);
}

// Relies on s.allowRepOptIn having been set by readAlwaysKeys(). It mixes keys that keep their
// earlier value when absent with flags that fall back to a fixed one, so the choice of read method
// matters line by line.
template <class R>
void readProfileAndAppointmentKeys(const R& r, AppConfigVO& s)
{
    // A QString and not a literal, because ifPresentElse() needs the fallback in the same type as
    // the field.
    const QString no = QStringLiteral("0");
    r.ifPresent(u"aboutMeCharsMaxLimit", s.aboutMeCharsMaxLimit);
    r.ifPresent(u"enableSelfAppointmentLanding", s.enableSelfAppointmentLanding);
    r.ifPresent(u"enableSelfAppointmentCustomer", s.enableSelfAppointmentCustomer);
    r.ifPresent(u"selfAppointmentContentImage", s.selfAppointmentContentImage);
    r.ifPresentElse(u"debugMode", s.debugMode, no);
    r.ifPresentElse(u"fmrRepEmailAvailable", s.fmrRepEmailAvailable, no);
    r.ifPresentElse(u"fmrRepPhoneAvailable", s.fmrRepPhoneAvailable, no);
    r.ifPresentElse(u"fmrNicknameAvailable", s.fmrNicknameAvailable, no);
    r.ifPresentElse(u"fmrNameAddrAvailable", s.fmrNameAddrAvailable, no);
    r.ifPresentElse(u"findRepProvinceAvailable", s.findRepProvinceAvailable, no);
    r.ifPresentElse(u"findRepSubProvinceAvailable", s.findRepSubProvinceAvailable, no);
    r.ifPresentElse(u"findRepNghbrhdAvailable", s.findRepNghbrhdAvailable, no);
    r.ifPresentElse(u"useProvidedPhoneData", s.useProvidedPhoneData, no);
    // Falls back to "1", so it is on when the key is absent, in contrast to the flags above, which
    // fall back to "0".
    r.ifPresentElse(u"splitCombineSocialPhoneField", s.splitCombineSocialPhoneField,
                    QStringLiteral("1"));
    r.ifPresent(u"mergeAreaCodeAndPhoneNumberInSP", s.mergeAreaCodeAndPhoneNumberInSP);
    r.ifPresent(u"useProvidedAddressData", s.useProvidedAddressData);
    r.ifPresent(u"addressDataFileLastUpdate", s.addressDataFileLastUpdate);
    r.ifPresent(u"showRecommendedReps", s.showRecommendedReps);
    r.ifPresent(u"maxRecommendedReps", s.maxRecommendedReps);
    r.ifPresent(u"recommendedRepCmpgnCnt", s.recommendedRepCmpgnCnt);
    r.ifPresent(u"allowToMergerRepAddrToSocialAddr", s.allowToMergerRepAddrToSocialAddr);
    r.ifPresent(u"enableFieldApptmt", s.enableFieldApptmt);
    r.ifPresent(u"fieldAppointmentContentImage", s.fieldAppointmentContentImage);
    r.appointmentList(u"fieldAppntFields", s.fieldAppntFields);
    r.ifPresent(u"statusChkFrequency", s.statusChkFrequency);
    r.ifPresent(u"maxPasswordLength", s.maxPasswordLength);

    // A copy, so that the name added for one market does not stay in the shared list for the next
    // load.
    QStringList socialNames = AppConfigParser::socialFormFields;
    if (s.allowRepOptIn == QLatin1String("1"))
        socialNames.append(QStringLiteral("findRepOptIn"));
    // Read on every load with no test for the key, and so is the customer list below. A list that
    // the parser refuses fails the whole load.
    s.socialProfileFieldList = r.fieldList(u"socialProfileFieldList", socialNames);
    s.customerProfileFieldList =
        r.fieldList(u"customerProfileFieldList", AppConfigParser::customerFormFields);

    r.appointmentList(u"selfAppntFields", s.selfAppntFields);
    r.ifPresentElse(u"maxSearchResults", s.maxSearchResults, 5);
    // Set to "0" on each load, whatever the answer or the current record says.
    s.isKVEMarket = QStringLiteral("0");
    r.always(u"googleApiKey", s.googleApiKey);
}

template <class R>
void readFeatureKeys(const R& r, AppConfigVO& s)
{
    // The key's presence is tested first because the upper-casing belongs to a value that was just
    // read; an absent key keeps the mode as it was stored. The null test keeps a null mode null.
    if (r.has(u"appMode")) {
        r.always(u"appMode", s.appMode);
        if (!s.appMode.isNull())
            s.appMode = s.appMode.toUpper();
    }
    r.ifPresent(u"farSearchByGoogleMap", s.farSearchByGoogleMap);
    r.ifPresent(u"enableMapViewOnSocialProfile", s.enableMapViewOnSocialProfile);
    r.ifPresent(u"campEndedSyncTimeInterval", s.campEndedSyncTimeInterval);
    r.ifPresent(u"enableBrocPackWarning", s.enableBrocPackWarning);
    r.ifPresent(u"isVkMarket", s.isVkMarket);
    r.ifPresent(u"showBrochureLegalInfo", s.showBrochureLegalInfo);
    r.ifPresent(u"enableAllBrochureDownload", s.enableAllBrochureDownload);
    r.ifPresent(u"enableRepModeOnUserType", s.enableRepModeOnUserType);
    r.ifPresent(u"allowFindMyRepByFieldList", s.allowFindMyRepByFieldList);
    r.fieldListIfPresent(u"findMyRepFieldList", s.findMyRepFieldList);
    // An empty value counts as not sent here and keeps the current list. findMyRepFieldList above
    // has no such exception, so an empty text there goes on to the list parser. Null is not
    // loosely empty, so it goes to the parser in both cases.
    if (r.has(u"findARepFieldList") && !looselyEmptyText(r.value(u"findARepFieldList")))
        s.findARepFieldList = r.fieldList(u"findARepFieldList");
    r.ifPresent(u"enableZantMarket", s.enableZantMarket);
    r.ifPresent(u"isZantRolloutComplete", s.isZantRolloutComplete);
    r.ifPresent(u"tokenExpiryWaitTime", s.tokenExpiryWaitTime);
    r.ifPresent(u"enableBexaGlimra", s.enableBexaGlimra);
    r.ifPresent(u"enableEditRepProfile", s.enableEditRepProfile);
    r.ifPresent(u"filterZantRepFar", s.filterZantRepFar);
    r.ifPresent(u"zantTargetPage", s.zantTargetPage);
    r.ifPresent(u"zantStoreId", s.zantStoreId);
    r.ifPresent(u"uploadPhotoSizeLimit", s.uploadPhotoSizeLimit);

    // The keys sit in a sub-object but land in the settings record itself. Without the block all
    // of these fields stay as they are; a block sent as null fails the load.
    if (const auto branch = r.block(u"branchLocatorSettings")) {
        branch->ifPresent(u"allowBranchLocator", s.allowBranchLocator);
        branch->ifPresent(u"maxBranchSearchRadius", s.maxBranchSearchRadius);
        branch->fieldListIfPresent(u"findBranchFieldList", s.findBranchFieldList);
        branch->plainListIfPresent(u"branchDetailsAdrrFieldsSeq", s.branchDetailsAdrrFieldsSeq);
        branch->ifPresent(u"branchSearchLimit", s.branchSearchLimit);
    }
}

template <class R>
void readSharing(const R& b, FullRepOrderingVO& f)
{
    // A null sharingUrl is skipped like an absent one, which is why this doesn't use block(),
    // where null fails the load.
    if (!b.has(u"sharingUrl") || b.value(u"sharingUrl").isNull())
        return;
    const R sharing(b.value(u"sharingUrl").toObject());
    // These keys are written with underscores in the answer, unlike the keys around them, and map
    // to fields in camel case.
    sharing.ifPresent(u"support_app_share", f.supportAppShare);
    sharing.ifPresent(u"support_brochure_share", f.supportBrochureShare);
    sharing.ifPresent(u"url_web_brochure", f.urlWebBrochure);
    sharing.ifPresent(u"url_app_download", f.urlAppDownload);
}

// Fills f, a working copy of the block, which reaches the settings only when readFullRepOrdering()
// stores it. Keys read with ifPresent() keep the value of the previous load when they are absent.
template <class R>
void readOrderingKeys(const R& b, FullRepOrderingVO& f)
{
    b.ifPresent(u"supportFullRepOrdering", f.supportFullRepOrdering);
    b.ifPresent(u"blockOrdering", f.blockOrdering);
    // Here the key is in camel case and the field has underscores, and the same goes for the next
    // line. Don't derive one name from the other.
    b.ifPresent(u"mustRemovePAIRed", f.must_remove_PAI_RED);
    b.ifPresent(u"mustRemovePAIGrey", f.must_remove_PAI_GREY);
    b.ifPresent(u"applyBusIdFiltering", f.applyBusIdFiltering);
    b.ifPresent(u"addItemWarnQty", f.addItemWarnQty);
    b.ifPresent(u"supportDemoBrochure", f.supportDemoBrochure);
    b.ifPresent(u"showDemoItemsInOrdflow", f.showDemoItemsInOrdflow);
    b.ifPresent(u"noDemoItemWarn", f.noDemoItemWarn);
    b.ifPresent(u"noMustbuyItemWarn", f.noMustbuyItemWarn);
    b.ifPresent(u"osNumCustServed", f.osNumCustServed);
    b.ifPresent(u"osProofOfPayment", f.osProofOfPayment);
    b.ifPresent(u"osNotifyEmail", f.osNotifyEmail);
    // This value and the next may come either as JSON or as a text holding JSON, and both forms
    // end as the same structure.
    b.jsonIfPresent(u"osPersonalNr", f.osPersonalNr);
    b.jsonIfPresent(u"osPymntMthd", f.osPymntMthd);
    b.ifPresent(u"osOptForCustLeads", f.osOptForCustLeads);
    b.ifPresent(u"osOptForReplaceProd", f.osOptForReplaceProd);
    b.ifPresent(u"osOptForPotentialCust", f.osOptForPotentialCust);
    b.ifPresent(u"osRefundAmount", f.osRefundAmount);
    b.ifPresent(u"osSendReceipt", f.osSendReceipt);
    b.ifPresent(u"allowCustInfoUpdate", f.allowCustInfoUpdate);
    b.ifPresent(u"allowSocialImageEdit", f.allowSocialImageEdit);
    b.ifPresent(u"allowInbox", f.allowInbox);
    readSharing(b, f);
    b.ifPresent(u"showBrochureOffers", f.showBrochureOffers);
    b.ifPresent(u"showPqOffersInOrdflow", f.showPqOffersInOrdflow);
    b.ifPresent(u"ordFlowOffersShowClearance", f.ordFlowOffersShowClearance);
    b.ifPresent(u"ordFlowOffersShowPresidentClub", f.ordFlowOffersShowPresidentClub);
    b.ifPresent(u"ordFlowOffersShowBrochurePacks", f.ordFlowOffersShowBrochurePacks);
    b.ifPresent(u"contactNumber", f.contactNumber);
    b.ifPresent(u"paymentProcessingURL", f.paymentProcessingURL);
    b.ifPresent(u"flagCampaignForHours", f.flagCampaignForHours);
    b.ifPresent(u"mustRemovePAIIndicator", f.mustRemovePAIIndicator);
    b.ifPresent(u"minPacksRequired", f.minPacksRequired);
    b.ifPresent(u"enableDiscountMeter", f.enableDiscountMeter);
    b.ifPresent(u"enableSalesToolsDisplay", f.enableSalesToolsDisplay);
    b.ifPresent(u"enableTempAddress", f.enableTempAddress);
    b.fieldListIfPresent(u"tempAddress", f.tempAddress);
    b.ifPresent(u"enablePickupPoints", f.enablePickupPoints);
    b.ifPresent(u"enableViewInvoicePDF", f.enableViewInvoicePDF);
    b.ifPresent(u"globalOffersShowInstantOffers", f.globalOffersShowInstantOffers);
    b.ifPresent(u"globalOffersShowOfferStore", f.globalOffersShowOfferStore);
    b.ifPresent(u"globalOffersShowPresidentClub", f.globalOffersShowPresidentClub);
    b.ifPresent(u"ordFlowOffersShowWebExcl", f.ordFlowOffersShowWebExcl);
    b.ifPresent(u"ordFlowOffersShowMustBuy", f.ordFlowOffersShowMustBuy);
    b.ifPresent(u"instantOffersShowSeconds", f.instantOffersShowSeconds);
    b.ifPresent(u"sortOptionOnMinListCount", f.sortOptionOnMinListCount);
    // The two search radius keys return to 50 and 10 when they are absent, where the keys around
    // them keep the earlier value.
    b.ifPresentElse(u"pupSearchRadiusMax", f.pupSearchRadiusMax, 50);
    b.ifPresentElse(u"pupSearchRadiusIncrement", f.pupSearchRadiusIncrement, 10);
    b.ifPresent(u"paiCdRed", f.paiCdRed);
    b.ifPresent(u"paiCdGrn", f.paiCdGrn);
    b.ifPresent(u"paiCdYel", f.paiCdYel);
    b.ifPresent(u"paiCdGre", f.paiCdGre);
    b.ifPresent(u"googleAltSyntax1ForGeocoding", f.googleAltSyntax1ForGeocoding);
}

// Continues to fill the working copy f. The display time of in-app notifications is converted by
// way of its text: 5 becomes "5000" and then the number 5000.
template <class R>
void readPricingAndHistoryKeys(const R& b, FullRepOrderingVO& f)
{
    b.ifPresent(u"odShowBrochurePrice", f.odShowBrochurePrice);
    b.ifPresent(u"odShowRepPrice", f.odShowRepPrice);
    b.ifPresent(u"odShowRepCommission", f.odShowRepCommission);
    b.ifPresent(u"odShowBrochureTotalPrice", f.odShowBrochureTotalPrice);
    b.ifPresent(u"odShowRepTotalPrice", f.odShowRepTotalPrice);
    b.ifPresent(u"odShowRepTotalCommission", f.odShowRepTotalCommission);
    b.ifPresent(u"odShowServiceCharge", f.odShowServiceCharge);
    b.ifPresent(u"showPriceOrderHistory", f.showPriceOrderHistory);
    b.ifPresent(u"showTevarPrice", f.showTevarPrice);
    b.ifPresent(u"showCommissionOrderHistory", f.showCommissionOrderHistory);
    b.ifPresent(u"odLazyLoadListCount", f.odLazyLoadListCount);
    b.ifPresent(u"maxPastCampaigns", f.maxPastCampaigns);
    b.ifPresent(u"showExpiredOrders", f.showExpiredOrders);
    b.ifPresent(u"supportOfferSegmentation", f.supportOfferSegmentation);
    b.ifPresent(u"showNotOptedInRepsInFMR", f.showNotOptedInRepsInFMR);
    b.ifPresent(u"showFavorites", f.showFavorites);
    b.ifPresent(u"enablePushNotification", f.enablePushNotification);
    b.ifPresent(u"enableGenericPushNotification", f.enableGenericPushNotification);
    // Sent in seconds, kept in milliseconds: the value's text with "000" appended.
    if (b.has(u"pn_inapp_notfn_display_time"))
        f.pn_inapp_notfn_display_time = JsConv::toInt32(JsConv::toNumber(
            JsConvRules::textOf(b.value(u"pn_inapp_notfn_display_time")) + QStringLiteral("000")));
    b.ifPresent(u"showExtrasGallery", f.showExtrasGallery);
    // The four keys read with ifTruthy() ignore a number 0, so an earlier value survives it.
    b.ifTruthy(u"discountMeterModel", f.discountMeterModel);
    b.ifTruthy(u"discountMeterLowerLimit", f.discountMeterLowerLimit);
    b.ifTruthy(u"discountMeterUpperLimit", f.discountMeterUpperLimit);
    b.ifTruthy(u"editClosedOrders", f.editClosedOrders);
    // These four flags are on unless the answer says otherwise: an absent key sets 1 even when the
    // previous load stored 0.
    b.ifPresentElse(u"addDemoItemsForCustomers", f.addDemoItemsForCustomers, 1);
    b.ifPresentElse(u"addSalesToolsItemsForCustomers", f.addSalesToolsItemsForCustomers, 1);
    b.ifPresentElse(u"addPromotionItemsForCustomers", f.addPromotionItemsForCustomers, 1);
    b.ifPresentElse(u"addDemoBrochureItemsForCust", f.addDemoBrochureItemsForCust, 1);
    b.ifPresent(u"maxRetriesForInvalidPIN", f.maxRetriesForInvalidPIN);
    b.ifPresent(u"showShippingDates", f.showShippingDates);
    b.ifPresent(u"showShippingDatesOnOrdHistory", f.showShippingDatesOnOrdHistory);
    b.ifPresent(u"enableChangeEmailNameNote", f.enableChangeEmailNameNote);
    b.ifPresent(u"phoneNrFormat", f.phoneNrFormat);
    b.ifPresent(u"disableOrdSubmissionOnPricingDetail", f.disableOrdSubmissionOnPricingDetail);
    b.ifPresent(u"disableFutureCampOrders", f.disableFutureCampOrders);
    b.ifPresent(u"disableDeliveryDates", f.disableDeliveryDates);
    b.ifPresent(u"enableSubmitOrderPrcOnOrdConf", f.enableSubmitOrderPrcOnOrdConf);
    b.ifPresent(u"disableBrochurePriceOrdList", f.disableBrochurePriceOrdList);
    b.ifPresent(u"enableDeliveryDateStartOrder", f.enableDeliveryDateStartOrder);
    b.ifPresent(u"enableDeliveryMsgOnShipping", f.enableDeliveryMsgOnShipping);
    b.ifPresent(u"enableDefAddTimeslot", f.enableDefAddTimeslot);
    b.ifPresent(u"disableTevar", f.disableTevar);
    b.ifPresent(u"enableInvPDFHandlingAndroid", f.enableInvPDFHandlingAndroid);
    b.ifPresent(u"showNegativeCurrBalAmt", f.showNegativeCurrBalAmt);
    b.ifPresent(u"enableAgrmntIndOnSubmit", f.enableAgrmntIndOnSubmit);
    b.ifPresent(u"enableBeautyCenter", f.enableBeautyCenter);
    b.ifPresent(u"enableCmntsForBeautyCntr", f.enableCmntsForBeautyCntr);
    b.ifPresent(u"enableDropDownForPUP", f.enableDropDownForPUP);
    b.ifPresent(u"enablePUPByCurrentLocation", f.enablePUPByCurrentLocation);
    b.ifPresent(u"enablePUPByGeoCode", f.enablePUPByGeoCode);
    b.ifPresent(u"allowDigitalCustDelete", f.allowDigitalCustDelete);
    b.ifPresent(u"showBexaContactNo", f.showBexaContactNo);
    b.ifPresent(u"lineNumberLengh", f.lineNumberLengh);
    if (b.has(u"pickupAddress")) {
        // The list is built anew before the distance entry is added, so repeated loads don't
        // collect several such entries. With the key absent the old list stays whole, including an
        // entry added earlier.
        f.pickupAddress = b.fieldList(u"pickupAddress");
        // Uses the flag as it stands after the read of enablePUPByGeoCode a few lines up, so that
        // read has to stay ahead of this block.
        if (f.enablePUPByGeoCode != 0)
            f.pickupAddress.append(FieldListParser::distanceEntry());
    }
}

// Formats of dates and times: top-level keys, read only with the block.
template <class R>
void readDateFormats(const R& r, AppConfigVO& s)
{
    // The format is normalised at load time, so readers of the field get "DD/MM/YYYY" where
    // "d/m/y" was sent.
    if (r.has(u"dateFormat"))
        s.dateFormat = normalisedDateFormat(JsConvRules::textOf(r.value(u"dateFormat")));
    // The key shortDateFormat is stored as dateFormatString, and it goes through the variant that
    // accepts any number of parts.
    if (r.has(u"shortDateFormat"))
        s.dateFormatString =
            normalisedShortDateFormat(JsConvRules::textOf(r.value(u"shortDateFormat")));
    r.ifPresent(u"use24HourTimeFormat", s.use24HourTimeFormat);
}

// All of these keys are optional and keep their earlier value when absent; none has a fallback.
template <class R>
void readScreenKeys(const R& b, FullRepOrderingVO& f)
{
    b.ifPresent(u"disableCustomerPendingOrders", f.disableCustomerPendingOrders);
    b.ifPresent(u"allowDealsCentral", f.allowDealsCentral);
    b.ifPresent(u"allowQuickPay", f.allowQuickPay);
    b.ifPresent(u"disabledOrderType", f.disabledOrderType);
    b.ifPresent(u"enabledEStoreAppShare", f.enabledEStoreAppShare);
    b.ifPresent(u"enabledEStoreBrochureShare", f.enabledEStoreBrochureShare);
    b.ifPresent(u"showOrderHistyDetl", f.showOrderHistyDetl);
    b.ifPresent(u"allowOrdersMultipleSelection", f.allowOrdersMultipleSelection);
    b.ifPresent(u"showProductImage", f.showProductImage);
    b.ifPresent(u"eStoreURL", f.eStoreURL);
    b.ifPresent(u"productImageUrl", f.productImageUrl);
    b.ifPresent(u"disableOfferFromMenu", f.disableOfferFromMenu);
    b.ifPresent(u"showCustNameForMyOrder", f.showCustNameForMyOrder);
    b.ifPresent(u"splashTimeout", f.splashTimeout);
    b.ifPresent(u"splashExpiryDate", f.splashExpiryDate);
    b.ifPresent(u"showSplashScreenBeforeLogin", f.showSplashScreenBeforeLogin);
    b.ifPresent(u"disableMultimediaEmailShare", f.disableMultimediaEmailShare);
    b.ifPresent(u"deliveryDateFormat", f.deliveryDateFormat);
    b.ifPresent(u"enableSegmentedOrd", f.enableSegmentedOrd);
    b.ifPresent(u"showLineNrOnPrcDetials", f.showLineNrOnPrcDetials);
    b.ifPresent(u"enableStationery", f.enableStationery);
    b.ifPresent(u"enableSamples", f.enableSamples);
    b.ifPresent(u"enableSalesAids", f.enableSalesAids);
    b.ifPresent(u"enablePaymentGateway", f.enablePaymentGateway);
    b.ifPresent(u"enablePaymentOnOrdHistory", f.enablePaymentOnOrdHistory);
    b.ifPresent(u"overrideRemovedRepLoginRestrict", f.overrideRemovedRepLoginRestrict);
    b.ifPresent(u"enableDownloadNewCampgnNotification", f.enableDownloadNewCampgnNotification);
    b.ifPresent(u"showReplacementProducts", f.showReplacementProducts);
    b.ifPresent(u"enableOrvantaMarket", f.enableOrvantaMarket);
    b.ifPresent(u"enableOrdTrkgNrForOrdHistory", f.enableOrdTrkgNrForOrdHistory);
    b.ifPresent(u"enableViewSortPUPAddr", f.enableViewSortPUPAddr);
    b.ifPresent(u"enableOrderListOnShipping", f.enableOrderListOnShipping);
}

// Block keys that land in the settings record itself.
template <class R>
void readBlockSettingsKeys(const R& b, AppConfigVO& s)
{
    // The fallback of 10 applies when the block is there without this key. When the whole block is
    // missing, this function isn't called and the delay stays as it was.
    b.ifPresentElse(u"refreshDelay", s.refreshDelay, 10);
    b.plainListIfPresent(u"dlvryAddressFieldList", s.dlvryAddressFieldList);
    const auto sort = b.value(u"pupOrdertypeSort");
    // A text "A,B" gives the list A, B. The test for an empty text matters because splitting one
    // yields a list with a single empty element, which would replace the current order.
    if (!sort.isNull() && !sort.isUndefined() && !JsConvRules::textOf(sort).isEmpty())
        s.pupOrdertypeSort = JsConvRules::textOf(sort).split(QLatin1Char(','));
}

template <class R>
void readFullRepOrdering(const R& r, AppConfigVO& s)
{
    // Without the block nothing below runs, which includes the date formats, although their keys
    // are at the top level of the settings.
    const auto block = r.block(u"fullRepOrdering");
    if (!block)
        return;
    // Starts from the stored block if there is one, so keys missing from this answer keep their
    // values; otherwise it starts from the defaults of FullRepOrderingVO.
    FullRepOrderingVO f =
        s.fullRepOrderingBlock() ? *s.fullRepOrderingBlock() : FullRepOrderingVO();
    readOrderingKeys(*block, f);
    readPricingAndHistoryKeys(*block, f);
    // Takes r, the reader of the whole settings object, where its neighbours take the reader of
    // the block.
    readDateFormats(r, s);
    readScreenKeys(*block, f);
    readBlockSettingsKeys(*block, s);
    // f is a separate copy, so without this line none of the values read into it would reach the
    // settings.
    s.fullRepOrdering = QVariant::fromValue(f);
}

// The settings object inside the answer's root object.
template <class Object>
Object settingsObject(const Object& root)
{
    // The fault is looked for first, so that such an answer is reported with the gateway's own
    // code and not as one without settings.
    if (root.value(u"QVSFault").isObject())
        throw ParseFailure{Failure::GatewayFault,
                           JsConvRules::textOf(root.value(u"QVSFault").toObject().value(u"code"))};
    const auto response = root.value(u"getAppConfigResp");
    // An absent key reads as undefined, which is not an object, so this one test covers a missing,
    // a null and a wrongly typed value. The same holds for appConfig below.
    if (!response.isObject())
        throw ParseFailure{Failure::NoSettingsObject, QStringLiteral("getAppConfigResp")};
    const auto settings = response.toObject().value(u"appConfig");
    if (!settings.isObject())
        throw ParseFailure{Failure::NoSettingsObject, QStringLiteral("appConfig")};
    return settings.toObject();
}

template <class Tree>
void readSettings(const typename Tree::Object& root, AppConfigVO& s)
{
    const Reader<Tree> r(settingsObject(root));
    // An answer without a usable updatedAt is refused before any field is assigned.
    const auto updatedAt = r.value(u"updatedAt");
    if (updatedAt.isNull() || updatedAt.isUndefined())
        throw ParseFailure{Failure::NoUpdatedAt, QStringLiteral("updatedAt")};
    s.updatedAt = Utils::convertISODateStringToDate(JsConvRules::textOf(updatedAt));
    // Has to stay ahead of readProfileAndAppointmentKeys(), which uses the allowRepOptIn that was
    // just read. In the other order, the opt-in field would follow the setting of the previous
    // load.
    readAlwaysKeys(r, s);
    readProfileAndAppointmentKeys(r, s);
    readFeatureKeys(r, s);
    readFullRepOrdering(r, s);
    // Outside the ordering block, so the fallback of 60 applies whether or not the block was sent,
    // unlike refreshDelay.
    r.ifPresentElse(u"refreshDelayForSocialProfile", s.refreshDelayForSocialProfile, 60);
}

void readDocument(const QByteArray& body, AppConfigVO& s)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Valid JSON whose top level is a list is also reported as NotJson, since the settings can
    // only be found in an object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw ParseFailure{Failure::NotJson, {}};
    readSettings<DocumentTree>(document.object(), s);
}

void readFlat(const QByteArray& body, AppConfigVO& s)
{
    JsonTree json;
    // Anything that JsonTree can't take leads to GiveUp and not to a failure, because the body may
    // still be valid for QJsonDocument. The final verdict on a malformed body comes from
    // readDocument().
    if (!json.read(body) || !json.root().isObject())
        throw GiveUp{};
    readSettings<FlatTree>(json.root(), s);
}

// The load into a copy of the current record; a failed one hands back the record unchanged.
AppConfigParser::Result load(void (*read)(const QByteArray&, AppConfigVO&), const QByteArray& body,
                             const AppConfigVO* current, bool isSyncing)
{
    AppConfigParser::Result result;
    // Reading starts from the current record, which is what lets absent keys keep their value.
    // Without one it starts from the defaults of AppConfigVO.
    if (current)
        result.settings = *current;
    try {
        // A GiveUp is not caught here. It passes through to parseFlat(), and the half-filled
        // result is dropped on the way.
        read(body, result.settings);
    } catch (const ParseFailure& failure) {
        result.failure = failure.failure;
        result.key = failure.key;
        // By now the settings may be partly overwritten, so they are put back as a whole. A caller
        // sees either the full new record or the one it passed in.
        result.settings = current ? *current : AppConfigVO();
        return result;
    }
    // Set only after a successful load outside a sync. Otherwise the optional stays as the Result
    // started, and publish() acts on it only when it holds a value.
    if (!isSyncing)
        result.supportFullRepOrd = false;
    return result;
}
} // namespace

AppConfigParser::Result AppConfigParser::parse(const QByteArray& body, const AppConfigVO* current,
                                               bool isSyncing)
{
    // An empty optional means that the flat reading gave up. A ParseFailure met there comes back
    // as a filled Result and is final, so the body is not read a second time for it.
    if (std::optional<Result> flat = parseFlat(body, current, isSyncing))
        return std::move(*flat);
    return parseDocument(body, current, isSyncing);
}

// Empty when the flat reading can't handle the body, which says nothing about whether the body is
// valid. Faults in the settings themselves are returned inside the Result.
std::optional<AppConfigParser::Result>
AppConfigParser::parseFlat(const QByteArray& body, const AppConfigVO* current, bool isSyncing)
{
    try {
        return load(readFlat, body, current, isSyncing);
    } catch (const GiveUp&) {
        return std::nullopt;
    }
}

AppConfigParser::Result AppConfigParser::parseDocument(const QByteArray& body,
                                                       const AppConfigVO* current, bool isSyncing)
{
    // Needs no catch for GiveUp, which is thrown only by the flat reading.
    return load(readDocument, body, current, isSyncing);
}

// Overwrites the formatting that Utils keeps for the whole app, so all four values have to come
// from the same record; a mix could pair one market's symbol with another's separators.
void AppConfigParser::pushFormatting(const AppConfigVO& settings)
{
    Utils::currencyFormat = settings.currencyFormat;
    Utils::thousandSeparator = settings.thousandSeparator;
    Utils::decPoint = settings.decPoint;
    Utils::currencySymbol = settings.currencySymbol;
}

// The failure is not examined here. After a failed load the settings are again the record that was
// passed in, so its formats are what gets pushed.
void AppConfigParser::publish(const Result& result)
{
    pushFormatting(result.settings);
    // The flag is left as it is when the load gave no value for it, as opposed to being set to
    // false.
    if (result.supportFullRepOrd)
        AppConstants::supportFullRepOrd = *result.supportFullRepOrd;
}

QString AppConfigParser::failureName(Failure failure)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // Failure that has no name yet.
    switch (failure) {
    case Failure::None:
        return QStringLiteral("none");
    case Failure::NotJson:
        return QStringLiteral("not JSON");
    case Failure::GatewayFault:
        return QStringLiteral("gateway fault");
    case Failure::NoSettingsObject:
        return QStringLiteral("no settings object");
    case Failure::NoUpdatedAt:
        return QStringLiteral("no updatedAt");
    case Failure::NullBlock:
        return QStringLiteral("null block");
    case Failure::NotAList:
        return QStringLiteral("not a list");
    case Failure::NullEntry:
        return QStringLiteral("null entry in a field list");
    case Failure::InvalidJsonText:
        return QStringLiteral("invalid JSON text");
    }
    // Reached only by a value outside the cases above, and gives a null text.
    return {};
}

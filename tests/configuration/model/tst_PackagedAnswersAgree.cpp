#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/service/PackagedFill.h"
#include "core/service/PackagedRecord.h"
#include "core/storage/Assets.h"
#include "core/utils/Money.h"
#include "support/FakeTime.h"
#include "support/StationeryLines.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

// The demonstration representative's packaged answers tell one story: every record a packaged
// list shows opens its own answer, with the same lines and amounts in the list, the detail,
// the pricing and the confirmation, and the same balance on every screen; a product number has
// one name and one price wherever it is named, and a brochure opens on the cover and back the
// shelf shows for it. The answers are found as a gateway call finds them, from a request
// naming the record.
namespace {
struct LanguageRow {
    const char* name;
    const char* market;
    const char* language;
    QChar::Script script;
};

// Every market and language of the demonstration, with the script its texts are written in.
constexpr LanguageRow LANGUAGE_ROWS[] = {
    {"UK", "UK", "en", QChar::Script_Latin},
    {"FR", "FR", "fr", QChar::Script_Latin},
    {"AE", "AE", "ar", QChar::Script_Arabic},
    {"EG in Arabic", "EG", "ar", QChar::Script_Arabic},
    {"EG in English", "EG", "en", QChar::Script_Latin},
    {"RU", "RU", "ru", QChar::Script_Cyrillic},
    {"BR", "BR", "pt", QChar::Script_Latin},
};

// The rows named in only, or all of them.
void addLanguageRows(std::initializer_list<const char*> only = {})
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("script");
    for (const LanguageRow& row : LANGUAGE_ROWS) {
        const auto named = [&row](const char* name) { return qstrcmp(name, row.name) == 0; };
        if (only.size() != 0 && std::none_of(only.begin(), only.end(), named))
            continue;
        QTest::newRow(row.name) << QString::fromLatin1(row.market)
                                << QString::fromLatin1(row.language) << int(row.script);
    }
}

struct RowsLanguage {
    QString market;
    QString language;
    int script;
};
} // namespace

class tst_PackagedAnswersAgree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void savedOrder_data();
    void savedOrder();
    void trackedOrder_data();
    void trackedOrder();
    void customerOrder_data();
    void customerOrder();
    void dealBoughtOnce_data();
    void dealBoughtOnce();
    void balanceOnEveryScreen();
    void paymentOfThePlainAmount_data();
    void paymentOfThePlainAmount();
    void messageUpdateNamesTheMessage_data();
    void messageUpdateNamesTheMessage();
    void aProductNumberHasOneNameAndPrice();
    void linesAndOrdersAddUp();
    void pastDatesLieBeforeNow_data();
    void pastDatesLieBeforeNow();
    void futureDatesLieAfterNow_data();
    void futureDatesLieAfterNow();
    void aCampaignsDatesAgree_data();
    void aCampaignsDatesAgree();
    void aBrochureHasOneCover_data();
    void aBrochureHasOneCover();
    void aPackShowsItsBrochure_data() { addLanguageRows(); }
    void aPackShowsItsBrochure();
    void linesOfACampaignReadApart_data();
    void linesOfACampaignReadApart();
    void productsNamedInTheLanguage_data();
    void productsNamedInTheLanguage();
    void brochureTextsInTheLanguage_data() { addLanguageRows(); }
    void brochureTextsInTheLanguage();
    void aProductHasOneNameInEachLanguage_data();
    void aProductHasOneNameInEachLanguage();
    void codeLabelsInTheLanguage_data();
    void codeLabelsInTheLanguage();
    void answerMessagesInTheLanguage_data();
    void answerMessagesInTheLanguage();
    void offersAndPacksInTheLanguage_data();
    void offersAndPacksInTheLanguage();
    void dealsInTheLanguage_data();
    void dealsInTheLanguage();
    void dealVariantsAreCatalogueProducts_data();
    void dealVariantsAreCatalogueProducts();
    void orderStatusesInTheLanguage_data();
    void orderStatusesInTheLanguage();
    void inBoxAndPickUpInTheLanguage_data();
    void inBoxAndPickUpInTheLanguage();
    void pricedOffersAreTheRepresentativesOwn();
    void foundRepresentativesOfTheMarket_data();
    void foundRepresentativesOfTheMarket();
    void invoicesUnderTheMarketsPath_data();
    void invoicesUnderTheMarketsPath();
    void customersOfTheMarket_data();
    void customersOfTheMarket();
    void ownAccountOfTheMarket_data();
    void ownAccountOfTheMarket();
    void branchesOfTheMarket_data();
    void branchesOfTheMarket();
    void stationeryTabListsStationery_data() { addLanguageRows(); }
    void stationeryTabListsStationery();
    void severalOrdersDetailHoldsEveryListedOrder_data() { addLanguageRows(); }
    void severalOrdersDetailHoldsEveryListedOrder();

private:
    // The market and language of the row, set as the user's, and the script its texts use.
    RowsLanguage readInTheRowsLanguage();
    // What read gives as UK English, then as the row's market and language: more than
    // fewest of them, each in the row's language.
    void verifyReadInTheRowsLanguage(const std::function<QStringList()>& read, int fewest);
    QJsonObject answer(const QString& serviceId, const QVariantMap& request = {}) const;
    // The in-box texts and the pick-up place and hours of every order history detail the
    // market and language of the user reads.
    QStringList inBoxTexts() const;
    QStringList pickUpTexts(const QJsonArray& trackedOrders) const;
    // The representatives a customer's searches find: around a place, by other fields and by
    // each one's e-mail address.
    QList<QJsonObject> foundRepresentatives() const;
    // The first result of the geocoding of a typed place, and the place it names, as the
    // results are headed by it.
    QJsonObject geocodedResult() const;
    QString geocodedPlace() const;
    // The customer book's customers and those of the customers' and the representative's
    // orders: their addresses, and their phone numbers as dialled.
    QStringList customerAddresses(const QJsonArray& customerOrders,
                                  const QJsonArray& savedOrders) const;
    QStringList customerPhones(const QJsonArray& customerOrders) const;
    // The names, descriptions and shades of the deals the user's market and language reads.
    QStringList dealTexts() const;
    // The records of a packaged list, at that path of its answer.
    QJsonArray list(const QString& serviceId, const QStringList& path,
                    const QString& market = QStringLiteral("UK"));

    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    AppConfigModel* m_config = nullptr;
};

namespace {
Money amount(const QJsonValue& value)
{
    if (!value.isString())
        return Money::fromJson(value);
    QString text = value.toString();
    text.remove(QLatin1Char(' '));
    return Money::fromDecimalText(text);
}

QString text(const QJsonValue& value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : value.toString();
}

using Seen = QMap<QString, QMap<QString, QSet<QString>>>;

// Every packaged JSON answer by its packaged path.
QMap<QString, QJsonObject> packagedAnswers()
{
    QMap<QString, QJsonObject> answers;
    const QString root = Assets::location(QStringLiteral("assets/json"));
    for (QDirIterator it(root, {QStringLiteral("*.json")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = QStringLiteral("assets/json") + it.next().mid(root.size());
        QByteArray contents;
        const QJsonDocument document =
            Assets::read(path, &contents) ? QJsonDocument::fromJson(contents) : QJsonDocument();
        if (document.isObject())
            answers.insert(path, document.object());
    }
    return answers;
}

// The same, filled as the gateway fills them on the day the app runs.
QMap<QString, QJsonObject> filledAnswers()
{
    QMap<QString, QJsonObject> answers = packagedAnswers();
    for (QJsonObject& answer : answers)
        answer = QJsonDocument::fromJson(
                     PackagedFill::fill(QJsonDocument(answer).toJson(QJsonDocument::Compact), "{}"))
                     .object();
    return answers;
}

// The days the packaged story is told on: the day the app runs, and years on.
void addDaysRun()
{
    QTest::addColumn<int>("yearsOn");
    QTest::newRow("the day the app runs") << 0;
    QTest::newRow("a year on") << 1;
    QTest::newRow("five years on") << 5;
}

// Brochure names come with the entities the brochure reads.
QString unescaped(QString name)
{
    for (const auto& [entity, character] :
         {std::pair{"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        name.replace(QLatin1String(entity), QLatin1String(character));
    return name;
}

QString nameOf(const QJsonObject& product)
{
    for (const char* key : {"lineNrNm", "lineNrDesc", "name"}) {
        if (const QString name = product.value(QLatin1String(key)).toString(); !name.isEmpty())
            return unescaped(name);
    }
    return unescaped(product.value("lclLineNrLang")[0]["lineNrNm"].toString());
}

QString priceOf(const QJsonObject& product)
{
    for (const char* key : {"brchrPrcAmt", "brchrUnitPrc", "itemPrice", "price"}) {
        const QJsonValue price = product.value(QLatin1String(key));
        if (price.isDouble() || (price.isString() && !price.toString().isEmpty()))
            return QString::number(JsConv::toNumber(price), 'f', 2);
    }
    return {};
}

// Calls visit with every object at any depth of value, an object before those inside it.
void eachObject(const QJsonValue& value, const std::function<void(const QJsonObject&)>& visit)
{
    if (value.isArray()) {
        for (const QJsonValue& entry : value.toArray())
            eachObject(entry, visit);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    visit(object);
    for (const QJsonValue& member : object)
        eachObject(member, visit);
}

// Calls visit with every object of every answer and the answer's file.
void eachAnswerObject(const QMap<QString, QJsonObject>& answers,
                      const std::function<void(const QJsonObject&, const QString&)>& visit)
{
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer) {
        eachObject(answer.value(), [&](const QJsonObject& object) { visit(object, answer.key()); });
    }
}

// An object that names a product number: its name and price where it has them.
void collect(const QJsonObject& object, const QString& file, Seen* names, Seen* prices)
{
    const QJsonValue number =
        object.contains("lineNr") ? object.value("lineNr") : object.value("productId");
    if (number.isString() || number.isDouble()) {
        const QString key = JsConv::toText(number);
        if (const QString name = nameOf(object); !name.isEmpty())
            (*names)[key][name].insert(file);
        if (const QString price = priceOf(object); !price.isEmpty())
            (*prices)[key][price].insert(file);
    }
}

// A text has letters, all of them of that script.
bool inScript(const QString& text, QChar::Script script)
{
    const auto isLetter = [](QChar c) { return c.isLetter(); };
    return std::any_of(text.cbegin(), text.cend(), isLetter) &&
           std::none_of(text.cbegin(), text.cend(),
                        [&](QChar c) { return isLetter(c) && c.script() != script; });
}

// The texts a market and language should not read: letters of another script, Latin digits
// where the market writes Arabic-Indic ones, or, outside English, the shared English text.
QStringList textsOutOfTheLanguage(const QStringList& texts, const QStringList& english,
                                  const RowsLanguage& row)
{
    const bool arabicDigits = row.market == u"EG" && row.language == u"ar";
    QStringList found;
    for (const QString& text : texts) {
        const bool latinDigit =
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!inScript(text, QChar::Script(row.script)) || (arabicDigits && latinDigit) ||
            (row.language != u"en" && english.contains(text)))
            found << text;
    }
    return found;
}

QStringList disagreements(const Seen& seen, const QString& what)
{
    QStringList found;
    for (auto product = seen.cbegin(); product != seen.cend(); ++product) {
        if (product->size() < 2)
            continue;
        QStringList told;
        for (auto value = product->cbegin(); value != product->cend(); ++value)
            told << value.key() + " in " + QStringList(value->values()).join(", ");
        found << "#" + product.key() + " " + what + ": " + told.join("; ");
    }
    return found;
}
// The market whose own answer a packaged path is ("markets/getBrochureData_FR.json" is FR's),
// or "" for an answer all markets share.
// "EG" of a market's own answer, "EG_en" of its answer for one of its languages.
QString marketOf(const QString& path)
{
    const QString folder = QStringLiteral("assets/json/markets/");
    return path.startsWith(folder) ? path.mid(folder.size()).section(u'.', 0, 0).section(u'_', 1)
                                   : QString();
}

// The first of the members that the object holds a value for.
QString memberOf(const QJsonObject& object, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isDouble() || (value.isString() && !value.toString().isEmpty()))
            return QLatin1String(name);
    }
    return {};
}

// A line whose total is not its price times its quantity, or an order whose total is not the
// sum of its lines' totals.
void checkSums(const QJsonObject& object, const QString& file, int* lines, QStringList* found)
{
    const QString price = memberOf(object, {"brchrPrcAmt", "itemPrice", "brchrUnitPrc"});
    const QString total = memberOf(object, {"itemTotalPrice", "totalItemPrice", "brchrTotalPrc"});
    if (object.contains("qty") && !price.isEmpty() && !total.isEmpty()) {
        ++*lines;
        if (amount(object[price]) * object["qty"].toInt() != amount(object[total]))
            found->append(file + " #" + JsConv::toText(object["lineNr"]) + ": " + total + " " +
                          JsConv::toText(object[total]) + " for " + JsConv::toText(object["qty"]) +
                          " x " + JsConv::toText(object[price]));
    }
    const QJsonArray items = object["items"].toArray();
    for (const auto& [order, line] :
         {std::pair{"ordPrice", "itemTotalPrice"}, {"brchrPrc", "brchrTotalPrc"}}) {
        if (!object.contains(QLatin1String(order)) || items.isEmpty())
            continue;
        Money sum;
        for (const QJsonValue& item : items)
            sum += amount(item[QLatin1String(line)]);
        if (sum != amount(object[QLatin1String(order)]))
            found->append(file + " order " + JsConv::toText(object["ordId"]) +
                          JsConv::toText(object["orderId"]) + ": " + order + " " +
                          JsConv::toText(object[QLatin1String(order)]) + ", its lines " +
                          sum.toText());
    }
}

// Members whose dates tell of something done: an order placed or received, a status reached, a
// balance taken, a message sent, a record saved.
const QSet<QString> PAST_DATES{"ordDate",
                               "orderDt",
                               "currentDtTime",
                               "dateRecieved",
                               "ordMgmtIpDt",
                               "ordStusDt",
                               "fromDt",
                               "timeStamp",
                               "updatedAt",
                               "createdAt",
                               "addressDataFileLastUpdate"};

// Members whose dates tell of something still to come: a campaign's end, an ordering deadline,
// a delivery expected, the last day of an offer, a deal or a message, the splash's expiry.
// (An ordering opportunity's delivery window follows its deadline; see SPANS.)
const QSet<QString> FUTURE_DATES{
    "campaignEndDt",   "onlnOrdSbmsnDt", "ordsubdate", "selectedCalendarDate",
    "deliveryFromDt",  "deliveryToDt",   "offrToDt",   "offrExpDt",
    "EndDate",         "toDt",           "delivDueDt", "dlvryDt",
    "splashExpiryDate"};

// Members of one object whose first date never lies after the second: an order's pick-up days
// start once it is placed.
const std::pair<const char*, const char*> SPANS[]{{"offrFromDt", "offrToDt"},
                                                  {"fromDt", "toDt"},
                                                  {"startDate", "endDate"},
                                                  {"deliveryFromDt", "deliveryToDt"},
                                                  {"dlvryFromDt", "dlvryToDt"},
                                                  {"onlnOrdSbmsnDt", "dlvryFromDt"},
                                                  {"ordDate", "dlvryFromDt"},
                                                  {"dlvryFromDt", "wrhsLastColctnDt"},
                                                  {"ordsubdate", "selectedCalendarDate"}};

// A packaged date or date and time; invalid for any other value.
QDateTime dateOf(const QJsonValue& value)
{
    const QString text = value.toString();
    const QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    return when.isValid() ? when : QDate::fromString(text.left(10), Qt::ISODate).startOfDay();
}

// Each date of the object's members named in names that lies on the wrong side of now.
void checkSide(const QJsonObject& object, const QSet<QString>& names, const QString& file,
               const QDateTime& now, bool past, int* dates, QStringList* found)
{
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QDateTime when = names.contains(member.key()) ? dateOf(member.value()) : QDateTime();
        if (!when.isValid())
            continue;
        // An instant offer packaged as gone ended before the app was first run, and stays gone.
        if (!past && member.key() == "offrExpDt" && when < QDateTime::currentDateTime())
            continue;
        ++*dates;
        if (past ? when > now : when < now)
            found->append(file + " " + member.key() + " " + member.value().toString());
    }
}

void checkSpans(const QJsonObject& object, const QString& file, QStringList* found)
{
    for (const auto& [first, second] : SPANS) {
        const QDateTime from = dateOf(object.value(QLatin1String(first)));
        const QDateTime to = dateOf(object.value(QLatin1String(second)));
        if (from.isValid() && to.isValid() && from > to)
            found->append(file + " " + first + " " + from.toString(Qt::ISODate) + " after " +
                          second + " " + to.toString(Qt::ISODate));
    }
}

// A date and the answer that tells it.
struct Told {
    QDateTime when;
    QString where;
};
using ToldByCampaign = QMap<QString, QList<Told>>;

// The dates told of each campaign ("2027/1") across the answers: the starts of the offers
// that begin in it, its end, its ordering deadlines, and the dates its orders were placed.
struct CampaignDates {
    ToldByCampaign starts, ends, deadlines, ordered;
};

QString campaignOf(const QJsonObject& object, const char* number, const char* year)
{
    const QString nr = JsConv::toText(object.value(QLatin1String(number)));
    const QString yr = JsConv::toText(object.value(QLatin1String(year)));
    return nr.isEmpty() || yr.isEmpty() ? QString() : yr + u'/' + nr;
}

void collectCampaign(const QJsonObject& object, const QString& file, CampaignDates* told)
{
    const auto add = [&file](ToldByCampaign* into, const QString& campaign,
                             const QJsonValue& value) {
        if (const QDateTime when = dateOf(value); !campaign.isEmpty() && when.isValid())
            (*into)[campaign].append({when, file});
    };
    add(&told->ends, campaignOf(object, "currSlsCmpgnNr", "currSlsYrNr"), object["campaignEndDt"]);
    const QString own = campaignOf(object, "cmpgnNr", "cmpgnYrNr");
    add(&told->starts, own, object["offrFromDt"]);
    add(&told->deadlines, own, object["onlnOrdSbmsnDt"]);
    for (const QJsonValue& date : object["calendarDates"].toArray())
        add(&told->deadlines, own, date["ordsubdate"]);
    for (const char* placed : {"ordDate", "orderDt"})
        add(&told->ordered, own, object[QLatin1String(placed)]);
}

QString describe(const QString& what, const Told& date)
{
    return what + " " + date.when.toString(Qt::ISODate) + " in " + date.where;
}

// A campaign has one end in every answer; no offer starts in it after it closes, its ordering
// closes by its end, and no order for it was placed after its last deadline.
QStringList campaignDisagreements(const CampaignDates& told)
{
    QStringList found;
    for (auto campaign = told.ends.cbegin(); campaign != told.ends.cend(); ++campaign) {
        for (const Told& end : *campaign) {
            if (end.when != campaign->first().when)
                found << campaign.key() + ": " + describe("ends", campaign->first()) + ", " +
                             describe("ends", end);
        }
    }
    QSet<QString> campaigns;
    for (const ToldByCampaign* dates : {&told.starts, &told.ends, &told.deadlines})
        campaigns.unite(QSet<QString>(dates->keyBegin(), dates->keyEnd()));
    for (const QString& campaign : campaigns) {
        const QList<Told> closes = told.ends.value(campaign) + told.deadlines.value(campaign);
        for (const Told& start : told.starts.value(campaign)) {
            for (const Told& close : closes) {
                if (start.when > close.when)
                    found << campaign + ": " + describe("starts", start) + " after " +
                                 describe("closing", close);
            }
        }
        for (const Told& deadline : told.deadlines.value(campaign)) {
            for (const Told& end : told.ends.value(campaign)) {
                if (deadline.when > end.when)
                    found << campaign + ": " + describe("ordering closes", deadline) + " after " +
                                 describe("its end", end);
            }
        }
        const auto last =
            std::max_element(closes.cbegin(), closes.cend(),
                             [](const Told& a, const Told& b) { return a.when < b.when; });
        for (const Told& order : told.ordered.value(campaign)) {
            if (last != closes.cend() && order.when > last->when)
                found << campaign + ": " + describe("ordered", order) + " after " +
                             describe("closing", *last);
        }
    }
    return found;
}

void addRows(const QJsonArray& records, const QString& key)
{
    for (const QJsonValue& record : records)
        QTest::newRow(qPrintable(text(record[key]))) << record.toObject();
}
} // namespace

void tst_PackagedAnswersAgree::init()
{
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->start();
    m_config->setSettings(AppConfigVO());
    m_config->userVO().marketCode = "UK";
    m_config->userVO().langCode = "en";
}

void tst_PackagedAnswersAgree::cleanup()
{
    m_context.reset();
    m_bus.reset();
}

QJsonObject tst_PackagedAnswersAgree::answer(const QString& serviceId,
                                             const QVariantMap& request) const
{
    QByteArray contents;
    const QString resolved = m_config->getServiceURL(serviceId);
    if (!Assets::read(PackagedRecord::answerFor(resolved, serviceId, request), &contents))
        return {};
    // As the gateway is asked: the request's fields inside the service's envelope.
    const QByteArray asked =
        QJsonDocument(QJsonObject{{serviceId, QJsonObject::fromVariantMap(request)}}).toJson();
    const QJsonObject body = QJsonDocument::fromJson(PackagedFill::fill(contents, asked)).object();
    return body.isEmpty() ? QJsonObject() : body.begin().value().toObject();
}

QJsonArray tst_PackagedAnswersAgree::list(const QString& serviceId, const QStringList& path,
                                          const QString& market)
{
    init();
    m_config->userVO().marketCode = market;
    QJsonValue records = answer(serviceId);
    for (const QString& key : path)
        records = records[key];
    cleanup();
    if (records.toArray().isEmpty())
        qFatal("The packaged %s lists nothing at %s", qPrintable(serviceId),
               qPrintable(path.join('.')));
    return records.toArray();
}

void tst_PackagedAnswersAgree::savedOrder_data()
{
    QTest::addColumn<QJsonObject>("listed");
    addRows(list("getRepPendingOrders", {"pendingOrdersList"}), "ordId");
}

void tst_PackagedAnswersAgree::savedOrder()
{
    QFETCH(QJsonObject, listed);
    const double id = listed["ordId"].toDouble();
    const QJsonArray details =
        answer("getRepPendingOrdDetl", {{"orderIdList", QVariantList{id}}})["repPendingOrdDetl"]
            .toArray();
    QCOMPARE(details.size(), 1);
    const QJsonObject detail = details.first().toObject();
    QCOMPARE(detail["ordId"].toDouble(), id);
    QCOMPARE(text(detail["cmpgnNr"]), text(listed["cmpgnNr"]));
    QCOMPARE(detail["orderTyp"], listed["orderTyp"]);
    const QJsonArray lines = detail["items"].toArray();
    Money total;
    int quantity = 0;
    for (const QJsonValue& line : lines) {
        QCOMPARE(amount(line["itemTotalPrice"]), amount(line["brchrPrcAmt"]) * line["qty"].toInt());
        total += amount(line["itemTotalPrice"]);
        quantity += line["qty"].toInt();
    }
    QCOMPARE(lines.size(), listed["totalItemCnt"].toInt());
    QCOMPARE(quantity, listed["ordTotQty"].toInt());
    QCOMPARE(total, amount(listed["ordPrice"]));

    const QJsonObject pricing = answer("calcOrder", {{"orderId", id}});
    QCOMPARE(pricing["orderId"].toDouble(), id);
    QCOMPARE(amount(pricing["brchrPrc"]), total);
    QCOMPARE(amount(pricing["discount"]["lvlCur"]), total);
    QCOMPARE(amount(pricing["repPrc"]) + amount(pricing["totalErngs"]), total);
    QCOMPARE(pricing["totalQty"].toInt(), quantity);
    const QJsonArray priced = pricing["items"].toArray();
    QCOMPARE(priced.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(priced[i]["lineNr"], lines[i]["lineNr"]);
        QCOMPARE(priced[i]["qty"], lines[i]["qty"]);
        QCOMPARE(amount(priced[i]["brchrTotalPrc"]), amount(lines[i]["itemTotalPrice"]));
    }

    const QJsonObject confirmed = answer("submitRepOrder", {{"orderId", id}});
    QCOMPARE(confirmed["orderId"].toDouble(), id);
    QCOMPARE(amount(confirmed["totalAmt"]), total);
    QCOMPARE(amount(confirmed["discountAmt"]), amount(pricing["totalErngs"]));
    QCOMPARE(amount(confirmed["amtDueAmt"]), amount(pricing["repPrc"]) +
                                                 amount(confirmed["shipFeeAmt"]) +
                                                 amount(confirmed["taxAmt"]));
}

void tst_PackagedAnswersAgree::trackedOrder_data()
{
    QTest::addColumn<QJsonObject>("listed");
    addRows(list("getOrders", {"orderTrackingBean"}), "ordTrkgNr");
}

void tst_PackagedAnswersAgree::trackedOrder()
{
    QFETCH(QJsonObject, listed);
    // The packaged markets track orders by their tracking numbers: the row's record, and so
    // the detail request, holds the tracking number.
    const QJsonArray details =
        answer("getOrderDetail",
               {{"ordNr", listed["ordTrkgNr"].toString()}})["orderTrackingDetailList"]
            .toArray();
    QCOMPARE(details.size(), 1);
    const QJsonObject detail = details.first().toObject();
    QCOMPARE(detail["ordNr"], listed["ordNr"]);
    QCOMPARE(detail["ordTrkgNr"], listed["ordTrkgNr"]);
    Money total;
    for (const QJsonValue& group : detail["custProdDetl"].toArray()) {
        for (const QJsonValue& line : group["items"].toArray()) {
            QCOMPARE(amount(line["totalItemPrice"]),
                     amount(line["itemPrice"]) * line["qty"].toInt());
            total += amount(line["totalItemPrice"]);
        }
    }
    if (!listed.contains("ordValue"))
        return;
    QCOMPARE(amount(detail["ordAmount"]), amount(listed["ordValue"]));
    QCOMPARE(total, amount(listed["ordValue"]));
    // The row shows the TEVAR value in the packaged markets, the detail its total.
    QCOMPARE(amount(listed["tevarOrdValue"]), amount(detail["ordAmount"]));
}

void tst_PackagedAnswersAgree::customerOrder_data()
{
    QTest::addColumn<QJsonObject>("listed");
    addRows(list("getCustPendingOrders", {"pendingOrdersList"}), "ordId");
}

void tst_PackagedAnswersAgree::customerOrder()
{
    QFETCH(QJsonObject, listed);
    const QString id = text(listed["ordId"]);
    const QJsonArray details =
        answer("getCustPendingOrdDetl",
               {{"custOrdDetlBean", QVariantMap{{"ordId", id}}}})["custPendingOrdDetl"]
            .toArray();
    QCOMPARE(details.size(), 1);
    const QJsonObject detail = details.first().toObject();
    for (const char* key : {"ordId", "custId", "frstNm", "ordPrice", "custStatus", "valid"})
        QCOMPARE(detail[QLatin1String(key)], listed[QLatin1String(key)]);
    Money total;
    QStringList lines;
    for (const QJsonValue& line : detail["items"].toArray()) {
        total += amount(line["itemTotalPrice"]);
        lines.append(line["lineNr"].toString());
    }
    QCOMPARE(total, amount(listed["ordPrice"]));

    const QJsonArray validations = answer("getPAI", {{"orderId", id}})["validationList"].toArray();
    QVERIFY(!validations.isEmpty());
    for (const QJsonValue& validation : validations) {
        QStringList validated;
        for (const QJsonValue& line : validation["items"].toArray())
            validated.append(line["lineNr"].toString());
        QCOMPARE(validated, lines);
    }
}

void tst_PackagedAnswersAgree::dealBoughtOnce_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QJsonObject>("deal");
    for (const QString market : {"UK", "AE"}) {
        for (const QJsonValue& deal : list("getDeals", {"result", "Deals"}, market))
            QTest::newRow(qPrintable(market + " " + text(deal["DealId"])))
                << market << deal.toObject();
    }
}

// One unit of the deal's first variant in stock is what a representative buys on the plain
// path; a deal with none in stock is answered as sold out.
void tst_PackagedAnswersAgree::dealBoughtOnce()
{
    QFETCH(QString, market);
    QFETCH(QJsonObject, deal);
    m_config->userVO().marketCode = market;
    QJsonObject bought;
    for (const QJsonValue& variant : deal["Variants"].toArray()) {
        if (variant["Inventory"].toInt() > 0) {
            bought = variant.toObject();
            break;
        }
    }
    const QVariantMap product{{"dealId", deal["DealId"].toInt()},
                              {"variantId", bought.value("VariantId").toInt()},
                              {"qty", 1}};
    const QJsonArray results =
        answer("submitDeals", {{"products", QVariantList{product}}})["orderResults"].toArray();
    QCOMPARE(results.size(), 1);
    const QJsonObject result = results.first().toObject();
    QCOMPARE(result["qty"].toInt(), 1);
    if (bought.isEmpty()) {
        QCOMPARE(result["orderStatus"].toString(), QString("SOLD OUT"));
        return;
    }
    QCOMPARE(result["orderStatus"].toString(), QString("success"));
    QCOMPARE(result["variantId"], bought.value("VariantId"));
    QCOMPARE(result["lineNr"], bought.value("LineNumber"));
}

void tst_PackagedAnswersAgree::balanceOnEveryScreen()
{
    const QJsonObject profile = answer("getRepInfo")["data"].toObject();
    const Money balance = amount(profile["currBalAmt"]);
    QVERIFY(balance > Money());
    QCOMPARE(amount(profile["balAmt"]), balance);
    QCOMPARE(amount(profile["amtDueAmt"]), amount(profile["dueBalAmt"]));
    for (const QJsonValue& listed : answer("getRepPendingOrders")["pendingOrdersList"].toArray()) {
        const QJsonObject confirmed =
            answer("submitRepOrder", {{"orderId", listed["ordId"].toDouble()}});
        QCOMPARE(amount(confirmed["balAmt"]), balance);
    }
}

void tst_PackagedAnswersAgree::paymentOfThePlainAmount_data()
{
    QTest::addColumn<QJsonObject>("order");
    QTest::newRow("the balance on the payment page") << QJsonObject();
    QTest::newRow("an other amount") << QJsonObject{{"transAmt", "12.56"}};
    for (const QJsonValue& listed : list("getOrders", {"orderTrackingBean"})) {
        if (listed["makePayment"].toBool())
            QTest::newRow(qPrintable(listed["ordTrkgNr"].toString())) << listed.toObject();
    }
}

// The payment page pays the balance or an other amount, a history row its own amount else its
// order's value: the packaged payment confirms what was paid.
void tst_PackagedAnswersAgree::paymentOfThePlainAmount()
{
    QFETCH(QJsonObject, order);
    const QJsonObject profile = answer("getRepInfo")["data"].toObject();
    const QString own = order.value("transAmt").toString();
    const Money paid = order.isEmpty() ? amount(profile["currBalAmt"])
                       : own.isEmpty() ? amount(order.value("ordValue"))
                                       : amount(own);
    QVERIFY(paid > Money());
    const QJsonObject confirmed = answer("makePayment", {{"transAmt", paid.toJson().toDouble()}});
    QCOMPARE(amount(confirmed["transAmt"]), paid);
}

void tst_PackagedAnswersAgree::messageUpdateNamesTheMessage_data()
{
    QTest::addColumn<double>("msgId");
    QTest::addColumn<bool>("deleting");
    for (const QJsonValue& listed : list("getMsgList", {"msgList"})) {
        if (!listed["success"].toBool())
            continue;
        const QString id = text(listed["msgId"]);
        QTest::newRow(qPrintable("read " + id)) << listed["msgId"].toDouble() << false;
        QTest::newRow(qPrintable("delete " + id)) << listed["msgId"].toDouble() << true;
    }
}

// A message read or deleted is answered for that message alone, so no other row changes.
void tst_PackagedAnswersAgree::messageUpdateNamesTheMessage()
{
    QFETCH(double, msgId);
    QFETCH(bool, deleting);
    QVariantMap entry{{"msgId", msgId}, {"msgVwdInd", "Y"}};
    if (deleting)
        entry.insert("actvInd", "N");
    const QJsonArray updated =
        answer("updateMsg", {{"acctNr", "40512345"}, {"msgList", QVariantList{entry}}})["msgList"]
            .toArray();
    QCOMPARE(updated.size(), 1);
    QCOMPARE(text(updated.first()["msgId"]), text(msgId));
    QVERIFY(updated.first()["success"].toBool());
    QCOMPARE(updated.first()["msgVwdInd"].toString(), QString("Y"));
}

// A market's own answers name its products in its language: a product number has one name
// among the answers all markets share and one among each market's own for each of its
// languages, and one price in all.
void tst_PackagedAnswersAgree::aProductNumberHasOneNameAndPrice()
{
    const QMap<QString, QJsonObject> answers = packagedAnswers();
    QVERIFY(answers.size() > 50);
    QMap<QString, Seen> names;
    Seen prices;
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer) {
        Seen* named = &names[marketOf(answer.key())];
        eachObject(answer.value(), [&](const QJsonObject& object) {
            collect(object, answer.key(), named, &prices);
        });
    }
    QVERIFY(names[""].contains("1042") && prices.contains("40404"));
    QVERIFY(names["FR"].contains("1042") && names["AE"].contains("1042"));
    QCOMPARE(names["FR"]["1042"].firstKey(), QString("Lait corps scintillant, or"));
    QStringList found = disagreements(prices, "priced");
    for (auto market = names.cbegin(); market != names.cend(); ++market)
        found += disagreements(
            market.value(), "named" + (market.key().isEmpty() ? QString() : " in " + market.key()));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Wherever a packaged answer prices a line, its total is its price times its quantity, and an
// order's total is the sum of its lines.
void tst_PackagedAnswersAgree::linesAndOrdersAddUp()
{
    const QMap<QString, QJsonObject> answers = packagedAnswers();
    int lines = 0;
    QStringList found;
    eachAnswerObject(answers, [&](const QJsonObject& object, const QString& file) {
        checkSums(object, file, &lines, &found);
    });
    QVERIFY(lines > 20);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_PackagedAnswersAgree::pastDatesLieBeforeNow_data()
{
    addDaysRun();
}

// Whatever the day the app runs, the packaged answers tell of nothing done after it.
void tst_PackagedAnswersAgree::pastDatesLieBeforeNow()
{
    QFETCH(int, yearsOn);
    FakeTime time(QDateTime::currentDateTime().addYears(yearsOn));
    const QDateTime now = time.now().toLocalTime();
    const QMap<QString, QJsonObject> answers = filledAnswers();
    int dates = 0;
    QStringList found;
    eachAnswerObject(answers, [&](const QJsonObject& object, const QString& file) {
        checkSide(object, PAST_DATES, file, now, true, &dates, &found);
    });
    QVERIFY(dates > 30);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_PackagedAnswersAgree::futureDatesLieAfterNow_data()
{
    addDaysRun();
}

// Whatever the day the app runs, the campaigns, deadlines, deliveries and offers the packaged
// answers tell of are still to come, and every span they give starts before it ends.
void tst_PackagedAnswersAgree::futureDatesLieAfterNow()
{
    QFETCH(int, yearsOn);
    FakeTime time(QDateTime::currentDateTime().addYears(yearsOn));
    const QDateTime now = time.now().toLocalTime();
    const QMap<QString, QJsonObject> answers = filledAnswers();
    int dates = 0;
    QStringList found;
    eachAnswerObject(answers, [&](const QJsonObject& object, const QString& file) {
        checkSide(object, FUTURE_DATES, file, now, false, &dates, &found);
        checkSpans(object, file, &found);
    });
    QVERIFY(dates > 100);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_PackagedAnswersAgree::aCampaignsDatesAgree_data()
{
    addDaysRun();
}

// A campaign's dates agree across the answers that name it, whatever the day the app runs.
void tst_PackagedAnswersAgree::aCampaignsDatesAgree()
{
    QFETCH(int, yearsOn);
    FakeTime time(QDateTime::currentDateTime().addYears(yearsOn));
    const QMap<QString, QJsonObject> answers = filledAnswers();
    CampaignDates told;
    eachAnswerObject(answers, [&](const QJsonObject& object, const QString& file) {
        collectCampaign(object, file, &told);
    });
    for (const QString campaign : {"2027/1", "2027/2"})
        QVERIFY2(!told.deadlines.value(campaign).isEmpty(), qPrintable(campaign));
    QVERIFY(told.ends.value("2027/1").size() > 3);
    QVERIFY(!told.starts.value("2027/1").isEmpty() && !told.ordered.value("2027/2").isEmpty());
    const QStringList found = campaignDisagreements(told);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_PackagedAnswersAgree::aBrochureHasOneCover_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::newRow("UK") << "UK"
                        << "en";
    QTest::newRow("AE, its own list") << "AE"
                                      << "ar";
    QTest::newRow("FR, its own list") << "FR"
                                      << "fr";
    QTest::newRow("EG in Arabic, its own list") << "EG"
                                                << "ar";
    QTest::newRow("EG in English, a list of its language") << "EG"
                                                           << "en";
    QTest::newRow("RU, its own pages") << "RU"
                                       << "ru";
}

// The viewer's cover and back are the spreads of those types in the brochure's data, which
// the app asks for by the brochure's campaign and number.
void tst_PackagedAnswersAgree::aBrochureHasOneCover()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    m_config->userVO().marketCode = market;
    m_config->userVO().langCode = language;
    QByteArray contents;
    QVERIFY(Assets::read(m_config->getServiceURL("getBrochureList"), &contents));
    const QJsonArray brochures =
        QJsonDocument::fromJson(contents)["getBrochureListResp"]["brochureList"].toArray();
    QVERIFY(brochures.size() > 3);
    QSet<QString> covers;
    for (const QJsonValue& brochure : brochures) {
        const QString id = brochure["id"].toString();
        const QVariantMap fields{{"campaignNum", brochure["campaignNum"].toVariant()},
                                 {"campaignYear", brochure["campaignYear"].toVariant()},
                                 {"brochureNum", brochure["brochureNum"].toVariant()}};
        const QString serviceId = AppConstants::GET_BROCHURE_DATA;
        const QString answer =
            PackagedRecord::answerFor(m_config->getServiceURL(serviceId), serviceId, fields);
        QVERIFY(Assets::read(answer, &contents));
        const QByteArray request =
            QJsonDocument(QJsonObject{{serviceId, QJsonObject::fromVariantMap(fields)}}).toJson();
        const QJsonArray spreads = QJsonDocument::fromJson(PackagedFill::fill(
            contents, request))["getBrochureDataResp"]["brochureData"]["spreads"]
                                       .toArray();
        for (const auto& [type, page] : {std::pair{"cover", "coverPage"}, {"back", "backPage"}}) {
            const auto spread =
                std::find_if(spreads.cbegin(), spreads.cend(),
                             [&](const QJsonValue& s) { return s["type"].toString() == type; });
            QVERIFY2(spread != spreads.cend(), qPrintable(id + " " + type));
            const QJsonValue found = *spread;
            for (const char* size : {"small", "large"}) {
                const QString shelf = brochure[page][size].toString();
                QCOMPARE(found["images"][size]["url"].toString(), shelf);
                QVERIFY2(Assets::exists(shelf), qPrintable(id + " " + shelf));
            }
        }
        covers.insert(brochure["coverPage"]["small"].toString());
    }
    // The shelf tells its brochures apart by their covers.
    QVERIFY(covers.size() > 3);
}

void tst_PackagedAnswersAgree::verifyReadInTheRowsLanguage(const std::function<QStringList()>& read,
                                                           int fewest)
{
    m_config->userVO().marketCode = QStringLiteral("UK");
    m_config->userVO().langCode = QStringLiteral("en");
    const QStringList english = read();
    const RowsLanguage row = readInTheRowsLanguage();
    const QStringList texts = read();
    QVERIFY(texts.size() > fewest);
    const QStringList found = textsOutOfTheLanguage(texts, english, row);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

RowsLanguage tst_PackagedAnswersAgree::readInTheRowsLanguage()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(int, script);
    m_config->userVO().marketCode = market;
    m_config->userVO().langCode = language;
    return {market, language, script};
}

// A brochure pack's row shows a brochure's cover beside the pack's name and the campaign of the
// brochure it holds: the three name one brochure of the market's shelf.
void tst_PackagedAnswersAgree::aPackShowsItsBrochure()
{
    readInTheRowsLanguage();
    QHash<QString, QJsonObject> byCover;
    for (const QJsonValue& brochure :
         answer(AppConstants::GET_BROCHURE_LIST)["brochureList"].toArray())
        byCover.insert(brochure["coverPage"]["small"].toString(), brochure.toObject());
    int packs = 0;
    for (const QJsonValue& group :
         answer(AppConstants::GET_BROCHURE_PACKS)["brochureData"].toArray()) {
        for (const QJsonValue& pack : group["lineNrDetails"].toArray()) {
            ++packs;
            const QString cover = pack["coverImageUrl"].toString();
            const QString line = pack["lineNr"].toString();
            QVERIFY2(byCover.contains(cover), qPrintable(line + u' ' + cover));
            const QJsonObject brochure = byCover.value(cover);
            QVERIFY2(pack["lineDesc"].toString().contains(brochure["brochureName"].toString()),
                     qPrintable(line + u' ' + pack["lineDesc"].toString() + QStringLiteral(" of ") +
                                brochure["brochureName"].toString()));
            QCOMPARE(pack["brochureCampaignNum"].toString().toInt(),
                     brochure["campaignNum"].toInt());
        }
    }
    QVERIFY(packs > 0);
}

void tst_PackagedAnswersAgree::linesOfACampaignReadApart_data()
{
    addLanguageRows();
}

// A search lists a campaign's catalogue lines, and a brochure its products, by name: two
// different lines of one campaign, or two products of the brochure data, never share a name.
void tst_PackagedAnswersAgree::linesOfACampaignReadApart()
{
    readInTheRowsLanguage();
    QMap<QString, QSet<QString>> numbersOf;
    eachObject(answer(AppConstants::GET_ITEM_DATA), [&numbersOf](const QJsonObject& line) {
        const QJsonArray names = line[u"lclLineNrLang"].toArray();
        if (names.isEmpty())
            return;
        const QString campaign = text(line[u"cmpgnYrNr"]) + "/" + text(line[u"cmpgnNr"]);
        numbersOf["campaign " + campaign + ": " + names.first()[u"lineNrNm"].toString()]
            << text(line[u"lineNr"]);
    });
    QVERIFY(numbersOf.size() >= 100);
    const QJsonArray spreads =
        answer(AppConstants::GET_BROCHURE_DATA).value(u"brochureData")[u"spreads"].toArray();
    for (const QJsonValue& spread : spreads) {
        for (const QJsonValue& product : spread[u"products"].toArray())
            numbersOf["brochure: " + unescaped(product[u"name"].toString())]
                << product[u"productId"].toString();
    }
    QStringList alike;
    for (auto it = numbersOf.cbegin(); it != numbersOf.cend(); ++it) {
        if (it.value().size() > 1)
            alike << it.key() + " #" + QStringList(it.value().values()).join(", #");
    }
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(u'\n')));
}

void tst_PackagedAnswersAgree::productsNamedInTheLanguage_data()
{
    addLanguageRows();
}

// The brochure data the demonstration reads for a market and language names every product in
// that language, so a market of two languages shows each its own names.
void tst_PackagedAnswersAgree::productsNamedInTheLanguage()
{
    const auto [market, language, script] = readInTheRowsLanguage();
    const QJsonArray spreads =
        answer(AppConstants::GET_BROCHURE_DATA).value(u"brochureData")[u"spreads"].toArray();
    int named = 0;
    for (const QJsonValue& spread : spreads) {
        for (const QJsonValue& product : spread[u"products"].toArray()) {
            const QString name = product["name"].toString();
            QVERIFY2(!name.isEmpty() && name.front().script() == QChar::Script(script),
                     qPrintable(product["productId"].toString() + ": " + name));
            ++named;
        }
    }
    QVERIFY(named > 20);
}

// The texts a brochure's data gives beside its products' names, a product's line in the bag and
// the extras gallery's titles, read in the market's language: a language of the English script
// reads none of the shared English texts either.
void tst_PackagedAnswersAgree::brochureTextsInTheLanguage()
{
    const auto brochureTexts = [this] {
        QStringList texts;
        eachObject(answer(AppConstants::GET_BROCHURE_DATA), [&texts](const QJsonObject& object) {
            const char* member = object.contains(u"mediaId") ? "description" : "socialDescription";
            if (const QString text = object[member].toString(); !text.isEmpty())
                texts << text;
        });
        return texts;
    };
    verifyReadInTheRowsLanguage(brochureTexts, 20);
}

void tst_PackagedAnswersAgree::aProductHasOneNameInEachLanguage_data()
{
    productsNamedInTheLanguage_data();
}

// Every answer the demonstration reads for a market and language, each record's own included,
// names a product number by one name, in that language: the panel, Quick Order, the saved and
// customers' orders, the pricing and the history show one product alike.
void tst_PackagedAnswersAgree::aProductHasOneNameInEachLanguage()
{
    const auto [market, language, script] = readInTheRowsLanguage();
    const QMap<QString, QJsonObject> answers = packagedAnswers();
    QSet<QString> services;
    for (const QString& path : answers.keys())
        services.insert(path.section(u'/', -1).section(u'_', 0, 0).section(u'.', 0, 0));
    Seen names;
    Seen prices;
    QStringList read;
    for (const QString& service : std::as_const(services)) {
        const QString stem = m_config->getServiceURL(service).chopped(5) + u'_';
        for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer) {
            const QString record = answer.key().startsWith(stem)
                                       ? answer.key().mid(stem.size()).chopped(5)
                                       : QString();
            // A record's own answer is named by its number; "_en" is a language's answer.
            const bool numbered =
                std::any_of(record.cbegin(), record.cend(), [](QChar c) { return c.isDigit(); });
            if (answer.key() != stem.chopped(1) + ".json" && (!numbered || record.contains(u'_')))
                continue;
            read << answer.key();
            eachObject(answer.value(), [&](const QJsonObject& object) {
                collect(object, answer.key(), &names, &prices);
            });
        }
    }
    QVERIFY2(names.size() > 100, qPrintable(read.join(u'\n')));
    QStringList found = disagreements(names, "named in " + market + " " + language);
    for (auto product = names.cbegin(); product != names.cend(); ++product) {
        for (auto name = product->cbegin(); name != product->cend(); ++name) {
            const auto letter = std::find_if(name.key().cbegin(), name.key().cend(),
                                             [](QChar c) { return c.isLetter(); });
            if (letter == name.key().cend() || letter->script() != QChar::Script(script))
                found << "#" + product.key() + " " + name.key() + " in " +
                             QStringList(name->values()).join(", ");
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_PackagedAnswersAgree::codeLabelsInTheLanguage_data()
{
    productsNamedInTheLanguage_data();
}

// The code lookup a market and language reads gives its labels (order types in the history and
// the confirmation, statuses, address types) in that language.
void tst_PackagedAnswersAgree::codeLabelsInTheLanguage()
{
    const auto [market, language, script] = readInTheRowsLanguage();
    QStringList labels;
    eachObject(answer(QStringLiteral("codelookup")), [&labels](const QJsonObject& object) {
        if (const QString label = object["shortDescription"].toString(); !label.isEmpty())
            labels << label;
    });
    QVERIFY(labels.size() > 10);
    for (const QString& label : std::as_const(labels)) {
        const auto letter =
            std::find_if(label.cbegin(), label.cend(), [](QChar c) { return c.isLetter(); });
        QVERIFY2(letter != label.cend() && letter->script() == QChar::Script(script),
                 qPrintable(label));
    }
}

void tst_PackagedAnswersAgree::answerMessagesInTheLanguage_data()
{
    addLanguageRows();
}

// The messages the packaged answers carry for the app to show as they come (an item's or a
// delivery point's error, the representative's own profile texts) read in the market's
// language and script, in every record's answer as the gateway finds it: a language of the
// English script reads none of the shared English ones either. The codes and lines they belong
// to stay the shared answers' own.
void tst_PackagedAnswersAgree::answerMessagesInTheLanguage()
{
    // Each answer with the request field that names its records.
    const QList<std::pair<QString, QString>> services{
        {AppConstants::GET_PAI, QStringLiteral("orderId")},
        {AppConstants::GET_CUST_PENDING_ORD_DETL, QStringLiteral("ordId")},
        {AppConstants::GET_REP_PENDING_ORD_DETL, QStringLiteral("ordId")},
        {AppConstants::VALIDATE_ITEMS, QString()},
        {AppConstants::GET_DLVRY_ADDR, QString()},
        {AppConstants::GET_SOCIAL_PROFILE_DATA, QString()},
        {AppConstants::DELETE_REP_ORDER, QString()},
    };
    const QStringList shared = packagedAnswers().keys();
    const auto read = [&](QStringList* codes) {
        QStringList texts;
        for (const auto& [service, field] : services) {
            QList<QVariantMap> requests{{}};
            const QString stem = QStringLiteral("assets/json/") + service + u'_';
            for (const QString& path : shared) {
                if (!field.isEmpty() && path.startsWith(stem))
                    requests << QVariantMap{{field, path.mid(stem.size()).chopped(5)}};
            }
            for (const QVariantMap& request : std::as_const(requests)) {
                eachObject(answer(service, request), [&](const QJsonObject& object) {
                    for (const char* member : {"errMsg", "aboutMe", "mrktgMsg"}) {
                        if (const QString text = object[member].toString(); !text.isEmpty())
                            texts << text;
                    }
                    for (const char* member : {"errCd", "errLineNr", "lineNr"}) {
                        if (object.contains(member))
                            *codes << text(object[member]);
                    }
                });
            }
        }
        return texts;
    };
    m_config->userVO().marketCode = QStringLiteral("UK");
    m_config->userVO().langCode = QStringLiteral("en");
    QStringList englishCodes;
    const QStringList english = read(&englishCodes);
    const RowsLanguage row = readInTheRowsLanguage();
    QStringList codes;
    const QStringList texts = read(&codes);
    QVERIFY(texts.size() >= 10);
    QCOMPARE(codes, englishCodes);
    const QStringList found = textsOutOfTheLanguage(texts, english, row);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_PackagedAnswersAgree::offersAndPacksInTheLanguage_data()
{
    addLanguageRows();
}

// The offers (the sales tools and demo items among them), the leaders' offers and the brochure
// packs a market and language reads are worded in that language, their numbers in the market's
// digits: a language of the English script reads none of the shared English texts either.
void tst_PackagedAnswersAgree::offersAndPacksInTheLanguage()
{
    const auto offerTexts = [this] {
        QStringList texts;
        for (const QString& service : {AppConstants::GET_PROMOTIONS, AppConstants::GET_TEVAR_OFFERS,
                                       AppConstants::GET_BROCHURE_PACKS}) {
            eachObject(answer(service), [&texts](const QJsonObject& object) {
                for (const char* member :
                     {"offrTitlTxt", "offrDescTxt", "offrSdescTxt", "buyPartlQlfdOffrMsgTxt",
                      "getPartlQlfdOffrMsgTxt", "lineDescTxt", "lineDesc"}) {
                    if (const QString text = object[member].toString(); !text.isEmpty())
                        texts << text;
                }
            });
        }
        return texts;
    };
    verifyReadInTheRowsLanguage(offerTexts, 50);
}

QStringList tst_PackagedAnswersAgree::dealTexts() const
{
    QStringList texts;
    eachObject(answer(AppConstants::GET_DEALS), [&texts](const QJsonObject& object) {
        for (const char* member : {"ProductName", "Description", "AttributeValue"}) {
            if (const QString text = object[member].toString(); !text.isEmpty())
                texts << text;
        }
    });
    return texts;
}

void tst_PackagedAnswersAgree::dealsInTheLanguage_data()
{
    addLanguageRows();
}

// The deals a market and language reads name their products, describe them and name their
// shades in that language, their numbers in the market's digits.
void tst_PackagedAnswersAgree::dealsInTheLanguage()
{
    verifyReadInTheRowsLanguage([this] { return dealTexts(); }, 15);
}

void tst_PackagedAnswersAgree::dealVariantsAreCatalogueProducts_data()
{
    addLanguageRows();
}

// Each variant of a deal is a line of the catalogue the market and language reads: the
// catalogue names it as the deal's name and the variant's shade ("…, Coral"; the deal's name
// alone for a variant without one), prices it at the deal's retail price and gives it the
// variant's picture number; buying it is answered for that line.
void tst_PackagedAnswersAgree::dealVariantsAreCatalogueProducts()
{
    readInTheRowsLanguage();
    QMap<QString, QList<QJsonObject>> catalogue;
    eachObject(answer(AppConstants::GET_ITEM_DATA), [&catalogue](const QJsonObject& line) {
        if (line.contains("lclLineNrLang"))
            catalogue[line["lineNr"].toString()] << line;
    });
    QVERIFY(catalogue.size() > 20);
    int variants = 0;
    QStringList found;
    const QJsonObject deals = answer(AppConstants::GET_DEALS);
    for (const QJsonValue& deal : deals["result"]["Deals"].toArray()) {
        const QString dealName = deal["ProductName"].toString();
        for (const QJsonValue& variant : deal["Variants"].toArray()) {
            ++variants;
            const QString number = variant["LineNumber"].toString();
            const QString shade = variant["AttributeValue"].toString();
            const QString where = "deal " + text(deal["DealId"]) + " #" + number + ": ";
            const QList<QJsonObject> lines = catalogue.value(number);
            if (lines.isEmpty()) {
                found << where + "no catalogue line";
                continue;
            }
            const QString name = nameOf(lines.first());
            const QStringList named{dealName + ", " + shade,
                                    dealName + QString::fromUtf8("، ") + shade};
            if (shade.isEmpty() ? name != dealName : !named.contains(name))
                found << where + name + " for " + dealName + " / " + shade;
            if (amount(lines.first()["brchrPrcAmt"]) != amount(deal["RetailPrice"]))
                found << where + "priced " + text(lines.first()["brchrPrcAmt"]) + " for " +
                             text(deal["RetailPrice"]);
            if (std::none_of(lines.cbegin(), lines.cend(), [&variant](const QJsonObject& line) {
                    return JsConv::toText(line["itemFscNr"]) == variant["FSCId"].toString();
                }))
                found << where + "picture number " + variant["FSCId"].toString();
            const QVariantMap product{{"dealId", deal["DealId"].toInt()},
                                      {"variantId", variant["VariantId"].toInt()},
                                      {"qty", 1}};
            const QJsonObject bought = answer("submitDeals", {{"products", QVariantList{product}}});
            for (const QJsonValue& result : bought["orderResults"].toArray()) {
                if (result["variantId"] == variant["VariantId"] &&
                    result["lineNr"].toString() != number)
                    found << where + "bought as #" + result["lineNr"].toString();
            }
        }
    }
    QVERIFY(variants >= 10);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_PackagedAnswersAgree::orderStatusesInTheLanguage_data()
{
    productsNamedInTheLanguage_data();
}

// The order history a market and language reads words its orders' and shipments' statuses in
// that language.
void tst_PackagedAnswersAgree::orderStatusesInTheLanguage()
{
    const auto [market, language, script] = readInTheRowsLanguage();
    QStringList found;
    int statuses = 0;
    eachObject(answer(AppConstants::GET_ORDERS_HISTORY), [&](const QJsonObject& object) {
        for (const char* member : {"ordStusCdTxt", "shpngStusCdTxt"}) {
            const QString status = object[member].toString();
            if (status.isEmpty())
                continue;
            ++statuses;
            if (!inScript(status, QChar::Script(script)))
                found << status;
        }
    });
    QVERIFY(statuses >= 10);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QStringList tst_PackagedAnswersAgree::inBoxTexts() const
{
    QStringList texts;
    eachObject(answer(AppConstants::GET_MSG_LIST), [&texts](const QJsonObject& message) {
        for (const char* member : {"fromUserDetlTxt", "sbjctTxt", "msgTxt"}) {
            if (const QString text = message[member].toString(); !text.isEmpty())
                texts << text;
        }
    });
    return texts;
}

QStringList tst_PackagedAnswersAgree::pickUpTexts(const QJsonArray& trackedOrders) const
{
    QList<QJsonObject> details{answer(AppConstants::GET_ORDER_DETAIL)};
    for (const QJsonValue order : trackedOrders) {
        details << answer(AppConstants::GET_ORDER_DETAIL,
                          {{"ordNr", order["ordTrkgNr"].toString()}});
    }
    QStringList texts;
    for (const QJsonObject& detail : std::as_const(details)) {
        eachObject(detail, [&texts](const QJsonObject& object) {
            if (const QString hours = object["opengHrsTxt"].toString(); !hours.isEmpty())
                texts << hours;
            const QJsonObject address = object["delivAddr"].toObject();
            for (const char* member : {"strAddrTxt", "strAddr2Txt", "cityNm", "cntyNm"}) {
                if (const QString text = address[member].toString(); !text.isEmpty())
                    texts << text;
            }
        });
    }
    return texts;
}

void tst_PackagedAnswersAgree::inBoxAndPickUpInTheLanguage_data()
{
    addLanguageRows({"FR", "AE", "EG in Arabic", "EG in English", "RU", "BR"});
}

// The in-box a market and language reads is worded in that language, and every order history
// detail names a pick-up place and hours of the market, not the shared answers' English ones;
// only the brand and the customers' own names keep their letters, and Egypt in Arabic writes
// its numbers in Arabic-Indic digits.
void tst_PackagedAnswersAgree::inBoxAndPickUpInTheLanguage()
{
    const QJsonArray trackedOrders = list("getOrders", {"orderTrackingBean"});
    init(); // list() ends the context it read the list with.
    m_config->userVO().marketCode = QStringLiteral("UK");
    m_config->userVO().langCode = QStringLiteral("en");
    const QStringList english = inBoxTexts() + pickUpTexts(trackedOrders);
    const auto [market, language, script] = readInTheRowsLanguage();
    QStringList ownNames{QStringLiteral("Bexa")};
    eachObject(answer(AppConstants::GET_CUST_PENDING_ORDERS), [&ownNames](const QJsonObject& c) {
        for (const char* member : {"frstNm", "lastNm"}) {
            if (const QString name = c[member].toString(); !name.isEmpty())
                ownNames << name;
        }
    });
    const bool arabicDigits = market == u"EG" && language == u"ar";
    const QStringList texts =
        (language == u"en" ? QStringList() : inBoxTexts()) + pickUpTexts(trackedOrders);
    QVERIFY(texts.size() > 20);
    QStringList found;
    for (const QString& text : texts) {
        QString words = text;
        for (const QString& name : std::as_const(ownNames))
            words.remove(name);
        const bool latinDigit =
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (english.contains(text) || !inScript(words, QChar::Script(script)) ||
            (arabicDigits && latinDigit))
            found << text;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The checkout's partially qualified offers are the brochure offers the pricing names among
// those the signed-in representative's account type is given: every offer a packaged pricing
// names is such an offer for every demonstration representative.
void tst_PackagedAnswersAgree::pricedOffersAreTheRepresentativesOwn()
{
    const QMap<QString, QJsonObject> answers = packagedAnswers();
    QSet<QString> accountTypes;
    QMap<QString, QSet<QString>> brochureOffers;
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        const QString file = it.key().section(u'/', -1);
        if (file.startsWith(QLatin1String("getRepInfo")))
            accountTypes.insert(it.value()["profile"]["data"]["acctTyp"].toString());
        if (!file.startsWith(QLatin1String("getPromotions")))
            continue;
        for (const QJsonValue offer : it.value()["getOffersResp"]["offers"].toArray()) {
            if (offer["offrSctnId"].toString() == QLatin1String("0"))
                brochureOffers[offer["tsActTyp"].toString()].insert(text(offer["offrId"]));
        }
    }
    accountTypes.remove(QString());
    QVERIFY(!accountTypes.isEmpty());
    int named = 0;
    QStringList strangers;
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        if (!it.key().section(u'/', -1).startsWith(QLatin1String("calcOrder")))
            continue;
        const QJsonArray offers =
            it.value()["order"]["partiallyQualifiedOffersBean"]["offers"].toArray();
        for (const QJsonValue entry : offers) {
            ++named;
            const QString id = text(entry["offerId"]);
            for (const QString& type : std::as_const(accountTypes)) {
                if (!brochureOffers.value(type).contains(id))
                    strangers.append(it.key() + ": " + id + " for " + type);
            }
        }
    }
    QVERIFY(named > 0);
    QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join(u'\n')));
}

QList<QJsonObject> tst_PackagedAnswersAgree::foundRepresentatives() const
{
    QList<QJsonObject> found;
    const auto add = [&found](const QJsonObject& answer) {
        for (const QJsonValue profile : answer["socialProfile"].toArray())
            found << profile.toObject();
    };
    add(answer(AppConstants::FIND_REP, {{"addrZipCd", "1"}}));
    add(answer(AppConstants::FIND_REP, {{"frstNm", "Ada"}}));
    const QList<QJsonObject> listed = found;
    for (const QJsonObject& profile : listed)
        add(answer(AppConstants::FIND_REP, {{"emailAddrTxt", profile["emailAddrTxt"].toString()}}));
    return found;
}

QJsonObject tst_PackagedAnswersAgree::geocodedResult() const
{
    QByteArray address;
    QByteArray place;
    if (!Assets::read(m_config->getServiceURL(AppConstants::GET_GEO_CODE), &address) ||
        !Assets::read(QString::fromUtf8(address.trimmed()), &place))
        return {};
    return QJsonDocument::fromJson(place)["results"][0].toObject();
}

QString tst_PackagedAnswersAgree::geocodedPlace() const
{
    return geocodedResult()["formatted_address"].toString();
}

void tst_PackagedAnswersAgree::foundRepresentativesOfTheMarket_data()
{
    addLanguageRows({"FR", "AE", "EG in Arabic", "EG in English", "RU", "BR"});
}

// A customer finds representatives of her own market, around its place: their places and
// profile texts in the market's language and their phone numbers of the market, not the shared
// answers' London ones; Egypt in Arabic writes the numbers it shows in Arabic-Indic digits.
void tst_PackagedAnswersAgree::foundRepresentativesOfTheMarket()
{
    const QList<QJsonObject> shared = foundRepresentatives();
    QStringList english{geocodedPlace()};
    QSet<QString> sharedPhones;
    for (const QJsonObject& profile : shared) {
        english << profile["aboutMe"].toString();
        for (const QJsonValue address : profile["addr"].toArray())
            english << address["addrCityNm"].toString() << address["cntyNm"].toString();
        sharedPhones << profile["phoneNr"].toString() << profile["mobileSTDCode"].toString();
    }
    const auto [market, language, script] = readInTheRowsLanguage();
    const bool arabicDigits = market == u"EG" && language == u"ar";
    const QList<QJsonObject> found = foundRepresentatives();
    QCOMPARE(found.size(), shared.size());
    QStringList texts{geocodedPlace()};
    QStringList wrong;
    for (const QJsonObject& profile : found) {
        texts << profile["aboutMe"].toString();
        for (const QJsonValue address : profile["addr"].toArray()) {
            texts << address["addrCityNm"].toString() << address["cntyNm"].toString();
            if (const QString code = address["addrZipCd"].toString();
                arabicDigits && code.contains(QRegularExpression("[0-9]")))
                wrong << code;
        }
        for (const char* member : {"phoneNr", "mobileSTDCode"}) {
            if (sharedPhones.contains(profile[member].toString()))
                wrong << profile[member].toString();
        }
    }
    for (const QString& text : std::as_const(texts)) {
        if (english.contains(text) || !inScript(text, QChar::Script(script)) ||
            (arabicDigits && text.contains(QRegularExpression("[0-9]"))))
            wrong << text;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void tst_PackagedAnswersAgree::invoicesUnderTheMarketsPath_data()
{
    addLanguageRows();
}

// Every order history detail's invoice link lies under its own market's path.
void tst_PackagedAnswersAgree::invoicesUnderTheMarketsPath()
{
    const QJsonArray trackedOrders = list("getOrders", {"orderTrackingBean"});
    init(); // list() ends the context it read the list with.
    const auto [market, language, script] = readInTheRowsLanguage();
    Q_UNUSED(script)
    const QString path = "https://invoices.example.com/" + market.toLower() + '/';
    QList<QJsonObject> details{answer(AppConstants::GET_ORDER_DETAIL)};
    for (const QJsonValue order : trackedOrders)
        details << answer(AppConstants::GET_ORDER_DETAIL,
                          {{"ordNr", order["ordTrkgNr"].toString()}});
    int links = 0;
    QStringList wrong;
    for (const QJsonObject& detail : std::as_const(details)) {
        eachObject(detail, [&](const QJsonObject& object) {
            const QString link = object["invcLnk"].toString();
            if (link.isEmpty())
                return;
            ++links;
            if (!link.startsWith(path))
                wrong << link;
        });
    }
    QVERIFY(links >= 3);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

QStringList tst_PackagedAnswersAgree::customerAddresses(const QJsonArray& customerOrders,
                                                        const QJsonArray& savedOrders) const
{
    QList<QJsonObject> answers{answer(AppConstants::GET_CUSTOMER_DETAILS),
                               answer("getCustPendingOrdDetl"), answer("getRepPendingOrdDetl")};
    for (const QJsonValue order : customerOrders) {
        answers << answer("getCustPendingOrdDetl",
                          {{"custOrdDetlBean", QVariantMap{{"ordId", text(order["ordId"])}}}});
    }
    for (const QJsonValue order : savedOrders)
        answers << answer("getRepPendingOrdDetl", {{"ordId", text(order["ordId"])}});
    QStringList texts;
    for (const QJsonObject& found : std::as_const(answers)) {
        eachObject(found, [&texts](const QJsonObject& object) {
            if (object["custAddrTxt"].toString().isEmpty() &&
                object["strAddrTxt"].toString().isEmpty())
                return;
            for (const char* member : {"custAddrTxt", "strAddrTxt", "cityNm", "cntyNm"}) {
                if (const QString text = object[member].toString(); !text.isEmpty())
                    texts << text;
            }
        });
    }
    return texts;
}

QStringList tst_PackagedAnswersAgree::customerPhones(const QJsonArray& customerOrders) const
{
    QList<QJsonObject> answers{answer(AppConstants::GET_CUSTOMER_DETAILS)};
    for (const QJsonValue order : customerOrders) {
        answers << answer("getCustPendingOrdDetl",
                          {{"custOrdDetlBean", QVariantMap{{"ordId", text(order["ordId"])}}}});
    }
    QStringList phones;
    for (const QJsonObject& found : std::as_const(answers)) {
        eachObject(found, [&phones](const QJsonObject& object) {
            if (const QString number = object["mobilePhonNr"].toString(); !number.isEmpty())
                phones << object["mobileStdPhonCd"].toString() + number;
        });
    }
    return phones;
}

void tst_PackagedAnswersAgree::customersOfTheMarket_data()
{
    addLanguageRows({"FR", "AE", "EG in Arabic", "EG in English", "RU", "BR"});
}

// A market's customers live in the market and have its phone numbers, not the shared answers'
// Leeds and London ones, each customer keeping her own number; Egypt in Arabic writes the
// numbers of an address in Arabic-Indic digits.
void tst_PackagedAnswersAgree::customersOfTheMarket()
{
    const QJsonArray customerOrders = list("getCustPendingOrders", {"pendingOrdersList"});
    const QJsonArray savedOrders = list("getRepPendingOrders", {"pendingOrdersList"});
    init(); // list() ends the context it read the lists with.
    const QStringList english = customerAddresses(customerOrders, savedOrders);
    const QStringList sharedPhones = customerPhones(customerOrders);
    const auto [market, language, script] = readInTheRowsLanguage();
    const bool arabicDigits = market == u"EG" && language == u"ar";
    const QStringList addresses = customerAddresses(customerOrders, savedOrders);
    const QStringList phones = customerPhones(customerOrders);
    QCOMPARE(addresses.size(), english.size());
    QCOMPARE(phones.size(), sharedPhones.size());
    QStringList wrong;
    for (const QString& address : addresses) {
        if (english.contains(address) || !inScript(address, QChar::Script(script)) ||
            (arabicDigits && address.contains(QRegularExpression("[0-9]"))))
            wrong << address;
    }
    for (qsizetype i = 0; i < phones.size(); ++i) {
        if (sharedPhones.contains(phones[i]))
            wrong << phones[i];
        // The same customer's number wherever she is named, and no one else's.
        for (qsizetype j = 0; j < i; ++j) {
            if ((phones[i] == phones[j]) != (sharedPhones[i] == sharedPhones[j]))
                wrong << phones[i] + " / " + phones[j];
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

namespace {
// The members of the signed-in representative's own account and public profile that are the
// market's: her places, the texts shown as they come, her market and her phone numbers.
const QStringList OWN_PLACES{"addrLine1Txt", "addrLine2Txt", "addrCityNm", "cntyNm"};
const QStringList OWN_WORDS{"deliveryTypeLabel", "aboutMe", "mrktgMsg"};
const QStringList OWN_CODES{"addrStCd",      "addrZipCd",  "addrCntryCd", "marketId",
                            "dytmPhonStdCd", "dytmPhonNr", "evngPhonNr",  "mobilePhonStdCd",
                            "mobilePhonNr",  "phoneNr"};

// The value without the members named, at any depth.
QJsonValue without(const QJsonValue& value, const QStringList& names)
{
    if (value.isArray()) {
        QJsonArray entries;
        for (const QJsonValue& entry : value.toArray())
            entries.append(without(entry, names));
        return entries;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (const QString& name : names)
        object.remove(name);
    for (auto member = object.begin(); member != object.end(); ++member)
        member.value() = without(member.value(), names);
    return object;
}

// Every text the answers hold under one of the names.
QStringList textsUnder(const QList<QJsonObject>& answers, const QStringList& names)
{
    QStringList texts;
    for (const QJsonObject& found : answers) {
        eachObject(found, [&](const QJsonObject& object) {
            for (const QString& name : names) {
                if (const QString text = object[name].toString(); !text.isEmpty())
                    texts << text;
            }
        });
    }
    return texts;
}
} // namespace

void tst_PackagedAnswersAgree::ownAccountOfTheMarket_data()
{
    addLanguageRows({"FR", "AE", "EG in Arabic", "EG in English", "RU", "BR"});
}

// The signed-in representative's own account and public profile are the market's: her homes,
// phone numbers and market, not the shared Leeds, Harrogate and UK ones, worded in the market's
// language (Egypt in Arabic writing the numbers of a street in Arabic-Indic digits), her
// profile's number her account's mobile number. The postal and phone numbers keep their digits,
// as they are typed back; every other member, ids, codes and amounts, is the shared answers'.
void tst_PackagedAnswersAgree::ownAccountOfTheMarket()
{
    const QList<QJsonObject> shared{answer(AppConstants::GET_REP_INFO),
                                    answer(AppConstants::GET_SOCIAL_PROFILE_DATA)};
    const RowsLanguage row = readInTheRowsLanguage();
    const QList<QJsonObject> own{answer(AppConstants::GET_REP_INFO),
                                 answer(AppConstants::GET_SOCIAL_PROFILE_DATA)};
    const QStringList members = OWN_PLACES + OWN_WORDS + OWN_CODES;
    for (qsizetype i = 0; i < own.size(); ++i)
        QCOMPARE(without(own[i], members), without(shared[i], members));

    const QStringList places = textsUnder(own, OWN_PLACES);
    const QStringList codes = textsUnder(own, OWN_CODES);
    QCOMPARE(places.size(), textsUnder(shared, OWN_PLACES).size());
    QCOMPARE(codes.size(), textsUnder(shared, OWN_CODES).size());
    QStringList wrong =
        textsOutOfTheLanguage(textsUnder(own, OWN_WORDS), textsUnder(shared, OWN_WORDS), row);
    for (const QString& place : places) {
        if (textsUnder(shared, OWN_PLACES).contains(place))
            wrong << place;
    }
    wrong << textsOutOfTheLanguage(places, {}, row);
    for (const QString& code : codes) {
        if (textsUnder(shared, OWN_CODES).contains(code) ||
            code.contains(QRegularExpression(QStringLiteral("[\u0660-\u0669]"))))
            wrong << code;
    }
    for (const QString& country : textsUnder(own, {"addrCntryCd", "marketId"})) {
        if (country != row.market)
            wrong << country;
    }
    const QJsonObject account = own[0]["data"].toObject();
    const QString phone = own[1]["socialProfile"][0]["phoneNr"].toString();
    if (phone != account["mobilePhonStdCd"].toString() + account["mobilePhonNr"].toString())
        wrong << phone;
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

namespace {
// The members of a found branch read as places, and those written to, dialled or read as codes.
const QStringList BRANCH_PLACES{"branchNm",   "addrLine1Txt", "addrLine2Txt",
                                "addrCityNm", "addrPrvncNm",  "addrStDesc"};
const QStringList BRANCH_CODES{"addrZipCd", "brnchPhoneNr1", "brnchPhoneNr2", "emailAddrTxt"};

double kilometresBetween(double latitude, double longitude, double toLatitude, double toLongitude)
{
    constexpr double earthRadius = 6371.0;
    constexpr double radians = 3.14159265358979323846 / 180;
    const double north = latitude * radians;
    const double toNorth = toLatitude * radians;
    const double half = std::pow(std::sin((toNorth - north) / 2), 2) +
                        std::cos(north) * std::cos(toNorth) *
                            std::pow(std::sin((toLongitude - longitude) * radians / 2), 2);
    return 2 * earthRadius * std::asin(std::sqrt(half));
}
} // namespace

void tst_PackagedAnswersAgree::branchesOfTheMarket_data()
{
    addLanguageRows({"FR", "AE", "EG in Arabic", "EG in English", "RU", "BR"});
}

// The branches a customer finds are the market's, not the shared London ones: within the
// market's search radius of its place, each at its given distance from there, their names and
// addresses worded in the market's language (the maker's name as the market's texts write it;
// Egypt in Arabic writing their numbers, postal codes too, in Arabic-Indic digits), their
// phones the market's, dialled in Latin digits. Every other member is the shared answer's.
void tst_PackagedAnswersAgree::branchesOfTheMarket()
{
    const QJsonObject shared = answer(AppConstants::GET_BRANCH_LOCATOR);
    const RowsLanguage row = readInTheRowsLanguage();
    const QJsonObject own = answer(AppConstants::GET_BRANCH_LOCATOR);
    const QJsonArray branches = own["branchList"].toArray();
    const QJsonArray sharedBranches = shared["branchList"].toArray();
    QCOMPARE(branches.size(), sharedBranches.size());
    QVERIFY(branches.size() >= 3);
    QCOMPARE(without(own, BRANCH_PLACES + BRANCH_CODES + QStringList{"geoLoc"}),
             without(shared, BRANCH_PLACES + BRANCH_CODES + QStringList{"geoLoc"}));
    for (qsizetype i = 0; i < branches.size(); ++i)
        QCOMPARE(branches[i].toObject().keys(), sharedBranches[i].toObject().keys());

    QStringList wrong;
    const QStringList sharedTexts = textsUnder({shared}, BRANCH_PLACES + BRANCH_CODES);
    const QStringList places = textsUnder({own}, BRANCH_PLACES);
    const QStringList codes = textsUnder({own}, BRANCH_CODES);
    QCOMPARE(places.size(), textsUnder({shared}, BRANCH_PLACES).size());
    QCOMPARE(codes.size(), textsUnder({shared}, BRANCH_CODES).size());
    QStringList words;
    for (const QString& place : places) {
        words << QString(place).remove(QStringLiteral("Bexa"));
        if (sharedTexts.contains(place))
            wrong << place;
    }
    wrong << textsOutOfTheLanguage(words, {}, row);
    const bool arabicDigits = row.market == u"EG" && row.language == u"ar";
    const QString callingCode = foundRepresentatives().value(0)["mobileSTDCode"].toString() + u' ';
    QVERIFY(callingCode.startsWith(u'+'));
    for (const QJsonValue branch : branches) {
        const QString code = branch["addrZipCd"].toString();
        if (sharedTexts.contains(code) ||
            (arabicDigits && code.contains(QRegularExpression("[0-9]"))))
            wrong << code;
        for (const char* member : {"brnchPhoneNr1", "brnchPhoneNr2"}) {
            const QString phone = branch[member].toString();
            if (!phone.isEmpty() &&
                (sharedTexts.contains(phone) || !phone.startsWith(callingCode) ||
                 !QRegularExpression("^\\+[0-9 -]+$").match(phone).hasMatch()))
                wrong << phone;
        }
        if (sharedTexts.contains(branch["emailAddrTxt"].toString()))
            wrong << branch["emailAddrTxt"].toString();
    }

    const QJsonObject geocoded = geocodedResult();
    const QJsonObject place = geocoded["geometry"]["location"].toObject();
    QVERIFY(place.contains("lat") && place.contains("lng"));
    const QJsonObject settings = answer(AppConstants::APP_CONFIG);
    const QJsonValue radius =
        settings["appConfig"]["branchLocatorSettings"]["maxBranchSearchRadius"];
    const double within =
        radius.isDouble() ? radius.toDouble() : double(AppConfigVO().maxBranchSearchRadius);
    for (const QJsonValue branch : branches) {
        const QJsonObject at = branch["geoLoc"].toObject();
        const double away =
            kilometresBetween(place["lat"].toDouble(), place["lng"].toDouble(),
                              at["latitude"].toDouble(), at["longitude"].toDouble());
        // Given to a tenth of a kilometre.
        if (away > within || qAbs(at["distance"].toDouble() - away) > 0.06)
            wrong << branch["branchNm"].toString() + ": " + QString::number(away, 'f', 2) +
                         " km away, given " + QString::number(at["distance"].toDouble());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// The sales tools' Stationery tab lists the catalogue's for-sale lines of type "STNRY" of the
// saved order's campaign: for every campaign of the saved orders that the catalogue sells, they
// are stationery, never the brochure's cosmetics, and read in the market's language.
void tst_PackagedAnswersAgree::stationeryTabListsStationery()
{
    const RowsLanguage row = readInTheRowsLanguage();
    const QHash<QString, QString> english = catalogueEnglishNames();
    QVERIFY(!english.isEmpty());
    const QJsonArray lines = answer(AppConstants::GET_ITEM_DATA)["lclLineNr"].toArray();
    QSet<QString> sold;
    for (const QJsonValue& line : lines)
        sold.insert(text(line["cmpgnYrNr"]) + "/" + text(line["cmpgnNr"]));
    int campaigns = 0;
    QStringList found;
    for (const QJsonValue& order :
         answer(AppConstants::GET_REP_PENDING_ORDERS)["pendingOrdersList"].toArray()) {
        const QString campaign = text(order["cmpgnYrNr"]) + "/" + text(order["cmpgnNr"]);
        if (!sold.contains(campaign))
            continue;
        ++campaigns;
        int listed = 0;
        for (const QJsonValue& line : lines) {
            if (text(line["cmpgnYrNr"]) + "/" + text(line["cmpgnNr"]) != campaign ||
                line["prodTyp"].toString() != u"STNRY" ||
                line["forSaleInd"].toString().toLower() != u"y")
                continue;
            ++listed;
            const QString number = text(line["lineNr"]);
            const QString name = english.value(number);
            if (!namesStationery(name))
                found << campaign + " #" + number + " " + name + " is no stationery";
            const QJsonObject shown = line["lclLineNrLang"][0].toObject();
            const QStringList texts{shown["lineNrNm"].toString(),
                                    shown["lineNrShrtDescTxt"].toString()};
            for (const QString& out : textsOutOfTheLanguage(texts, {name}, row))
                found << campaign + " #" + number + " reads " + out;
        }
        if (listed == 0)
            found << "campaign " + campaign + " lists no stationery";
    }
    QVERIFY(campaigns > 0);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Adding several saved orders at once reads one detail answer for them all: it holds an entry
// for every order the list shows, each as that order's own detail answer has it (address,
// lines and so the add-on counts), so the checkout ships where its top order ships whichever
// order that is.
void tst_PackagedAnswersAgree::severalOrdersDetailHoldsEveryListedOrder()
{
    readInTheRowsLanguage();
    const QJsonArray listed =
        answer(AppConstants::GET_REP_PENDING_ORDERS)["pendingOrdersList"].toArray();
    QVERIFY(listed.size() > 1);
    QVariantList ids;
    for (const QJsonValue& order : listed)
        ids << QVariantMap{{"ordId", order["ordId"].toDouble()}};
    const QJsonArray entries =
        answer(AppConstants::GET_REP_PENDING_ORD_DETL, {{"orderIdsList", ids}})["repPendingOrdDetl"]
            .toArray();
    QCOMPARE(entries.size(), listed.size());
    for (const QJsonValue& order : listed) {
        const double id = order["ordId"].toDouble();
        const auto entry = std::find_if(entries.begin(), entries.end(), [id](const QJsonValue& e) {
            return e["ordId"].toDouble() == id;
        });
        QVERIFY2(entry != entries.end(), qPrintable(text(order["ordId"])));
        const QJsonArray own = answer(AppConstants::GET_REP_PENDING_ORD_DETL,
                                      {{"orderIdList", QVariantList{id}}})["repPendingOrdDetl"]
                                   .toArray();
        QCOMPARE(own.size(), 1);
        QVERIFY2((*entry).toObject() == own.first().toObject(), qPrintable(text(order["ordId"])));
        QVERIFY(!own.first()["addrBean"].toArray().isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_PackagedAnswersAgree)
#include "tst_PackagedAnswersAgree.moc"

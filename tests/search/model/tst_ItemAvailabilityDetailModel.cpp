/*
 * Drives the out-of-stock model through whole requests and compares what was sent, which events
 * followed and what the model's lists hold. Most tests begin with check(), which fetches an
 * availability answer, and go on with merge(), which sends a decision about one listed line. Both
 * helpers clear the recorder first, so outcome() shows the events of the latest step alone. The
 * removed and kept ids build up from step to step inside one test, while each test and each data
 * row starts with a new fixture.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "search/AvailabilityFixture.h"
#include "search/events/ItemAvailabilityDetailsEvent.h"

#include <QJsonArray>
#include <QTest>

namespace {
const QString PRODUCTS = QStringLiteral("getSubstituteProducts");
const QString MERGE = QStringLiteral("mergeRepOrder");
using E = ItemAvailabilityDetailsEvent;

// Pastes extra in front of the items, so a non-empty extra must end with its own comma. Empty
// items give an empty array.
QByteArray products(const QByteArray& items, const QByteArray& extra = {})
{
    return R"({"getSubstituteProductsResp":{"success":true,"code":"","orderCampaignNr":"5",)"
           R"("orderCampaignYear":"2027",)" +
           extra + R"("items":[)" + items + "]}}";
}

// The id is written as a bare number and inside the line number: "2" gives ordDetlId 2 and lineNr
// "L2". Unlike in products(), extra follows the last field and must begin with a comma.
QByteArray line(const QByteArray& id, const QByteArray& code, const QByteArray& extra = {})
{
    QByteArray entry = R"({"ordDetlId":)" + id +
                       R"(,"success":true,"itemCampaignNr":"5","itemCampaignYear":"27",)"
                       R"("lineNr":"L)" +
                       id + R"(","qty":3,"brchrUnitPrc":4.5)";
    // A null code leaves the field out altogether; an empty but non-null one would send it with an
    // empty value.
    if (!code.isNull())
        entry += R"(,"avlbltyCd":")" + code + '"';
    return entry + extra + "}";
}

// All three lines end up listed: 1 as grey, 2 as red, and 3 as grey through its code "S".
const QByteArray THREE_OUT =
    products(line("1", "GRY") + "," + line("2", "RED") + "," + line("3", "S"));
const QByteArray MERGED = R"({"order":{"success":true,"code":""}})";

QStringList texts(std::initializer_list<const char*> values)
{
    QStringList list;
    for (const char* value : values)
        list << QString::fromUtf8(value);
    return list;
}
} // namespace

// The out-of-stock step's model against a loopback gateway: which lines the availability
// answer lists, what a decision sends, and what each merge answer does to the lists.
class tst_ItemAvailabilityDetailModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Also runs after a failed test, so the fixture's setting overrides are gone before the next
    // one starts.
    void cleanup() { f.reset(); }

    void availabilityRequest();
    void listedLines_data();
    void listedLines();
    void refusedCheckKeepsEverything_data();
    void refusedCheckKeepsEverything();
    void unreadableOrMissingAnswers_data();
    void unreadableOrMissingAnswers();
    void expiredTokenResends_data();
    void expiredTokenResends();
    void decisionsCarryIntoTheNextCheck();

    void mergeRequest_data();
    void mergeRequest();
    void mergeAnswers_data();
    void mergeAnswers();
    void deletingTheMiddleLineKeepsTheOrder();
    void keepingAKeptLineAddsNothing();
    void aFailedDeleteIsNotAppliedByALaterKeep();
    void oneMergeAtATime();
    void unreadableMergeCarriesBothErrorForms();

private:
    void check(const QByteArray& answer);
    void merge(int index, const QString& method, const QString& qty, const QByteArray& answer);
    // The index is the position in the current list, not the ordDetlId, and must exist. The line
    // is returned by value, so it stays valid when the model replaces its record.
    SubstituteItemVO listed(int index) const
    {
        return f->model->substituteProductDetailsVO()->items.at(index);
    }

    std::unique_ptr<AvailabilityFixture> f;
};

// Runs before each data row as well. API_ERROR_CODE is static and outlives the fixture, so it is
// set anew here.
void tst_ItemAvailabilityDetailModel::init()
{
    f = std::make_unique<AvailabilityFixture>();
    QVERIFY(f->ready());
    AppConstants::API_ERROR_CODE = QStringLiteral("001");
}

// The gateway's count keeps growing, so it is read before the call and then awaited to rise;
// counting this path alone leaves out the probes. The second wait is needed because a request is
// counted before its answer is read. A failed QVERIFY in here ends the helper, not the calling
// test.
void tst_ItemAvailabilityDetailModel::check(const QByteArray& answer)
{
    f->serve(PRODUCTS, answer);
    const int before = f->gateway.requestCount("/" + PRODUCTS);
    f->recorder->clear();
    f->model->getSubstituteProducts(*f->neighbours->selected);
    QVERIFY(QTest::qWaitFor([&] { return f->gateway.requestCount("/" + PRODUCTS) > before; }));
    QVERIFY(QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }));
}

void tst_ItemAvailabilityDetailModel::merge(int index, const QString& method, const QString& qty,
                                            const QByteArray& answer)
{
    f->serve(MERGE, answer);
    const int before = f->gateway.requestCount("/" + MERGE);
    f->recorder->clear();
    QVERIFY(f->model->mergeOrderForSubstitution(listed(index), method, qty));
    QVERIFY(QTest::qWaitFor([&] { return f->gateway.requestCount("/" + MERGE) > before; }));
    QVERIFY(QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }));
}

void tst_ItemAvailabilityDetailModel::availabilityRequest()
{
    check(products(""));
    // The whole object is compared, so an additional field fails too, as does a number sent as
    // text: the year is text here while the campaign and the order id are numbers. devKey is the
    // service's key and not the user's.
    QCOMPARE(f->sent("getSubstituteProducts"), QJsonObject({{"version", "2.1"},
                                                            {"acctNr", "A77"},
                                                            {"userId", "rep7"},
                                                            {"langCd", "fr"},
                                                            {"mrktCd", "FR"},
                                                            {"token", "T0"},
                                                            {"devKey", "key-getSubstituteProducts"},
                                                            {"orderCampaignYear", "2027"},
                                                            {"orderCampaignNr", 5},
                                                            {"orderId", 880001}}));
}

void tst_ItemAvailabilityDetailModel::listedLines_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("codes");

    // The spelling "stcok" is part of the event types and has to be matched as it stands.
    QTest::newRow("green and yellow only")
        << line("1", "GRN") + "," + line("2", "YLW") << "out_of_stcok_item_not_found"
        << QStringList() << QStringList();
    QTest::newRow("a line without a code")
        << line("1", QByteArray()) + "," + line("2", "RED") << "out_of_stcok_item_loaded"
        << texts({"2"}) << texts({"RED"});
    // "GREY", "s" and "GRY" are all listed under the one code "GRY", while "other" is left out.
    QTest::newRow("grey in all its spellings")
        << line("1", "GREY") + "," + line("2", "s") + "," + line("3", "GRY") + "," +
               line("4", "other")
        << "out_of_stcok_item_loaded" << texts({"1", "2", "3"}) << texts({"GRY", "GRY", "GRY"});
    QTest::newRow("no lines") << QByteArray() << "out_of_stcok_item_not_found" << QStringList()
                              << QStringList();
}

// Only lines the market's codes make grey or red are listed, in the answer's order, each
// with the pending order's type; every answer replaces the record.
void tst_ItemAvailabilityDetailModel::listedLines()
{
    QFETCH(QByteArray, items);
    QFETCH(QString, event);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, codes);
    // Gives the model three lines first, so a record that was not replaced by the next answer
    // would be noticed.
    check(THREE_OUT);
    check(products(items));

    QCOMPARE(f->outcome(), QStringList{event});
    QCOMPARE(f->listedIds(), ids);
    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(listed(i).avlbltyCd, codes.at(i));
        QCOMPARE(listed(i).orderTyp, QString("REG"));
    }
    // Holds for the rows without listed lines too: the record then exists with an empty list.
    QCOMPARE(f->model->substituteProductDetailsVO()->orderCampaignNr, QString("5"));
}

void tst_ItemAvailabilityDetailModel::refusedCheckKeepsEverything_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    // The answer object is present beside the fault, which makes this a refusal and not an
    // unreadable answer.
    QTest::newRow("a fault beside the answer")
        << QByteArray(R"({"getSubstituteProductsResp":{"success":false,"code":"500"},)"
                      R"("QVSFault":{"code":"500","msg":"Gateway down"}})")
        << "500"
        << "Gateway down";
    // The first error decides code and message. Its code comes as a number and is expected as the
    // text "10160".
    QTest::newRow("errors")
        << QByteArray(R"({"getSubstituteProductsResp":{"success":false,"code":"1",)"
                      R"("errors":[{"errCd":10160,"errMsg":"No order"},{"errCd":"2"}]}})")
        << "10160"
        << "No order";
    // "error_unexpected" stands for the language table's text under that key; the test looks the
    // text up.
    QTest::newRow("neither") << QByteArray(R"({"getSubstituteProductsResp":{"success":false}})")
                             << ""
                             << "error_unexpected";
}

void tst_ItemAvailabilityDetailModel::refusedCheckKeepsEverything()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, code);
    QFETCH(QString, message);
    check(THREE_OUT);
    merge(0, "deleteProduct", "", MERGED);
    merge(0, "keepProduct", "", MERGED);
    const auto before = f->model->substituteProductDetailsVO();

    check(body);

    QCOMPARE(f->outcome(), QStringList{"out_of_stcok_item_error"});
    const QVariantMap data = f->recorder->last(E::OUT_OF_STOCK_ITEM_ERROR).data().toMap();
    QCOMPARE(data.value("errorCode").toString(), code);
    // The text of the code when the table has one, else the gateway's own message.
    const QString expected =
        message == "error_unexpected"
            ? f->context.get<LanguageModel>()->languageResourceVO().text("error_unexpected")
            : message;
    QCOMPARE(data.value("errorMsg").toString(), expected);
    // Without this, a missing text would let two empty strings pass as equal.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(f->model->substituteProductDetailsVO(), before);
    QCOMPARE(f->model->removedItmAvlOrdDelIdArray(), texts({"1"}));
    QCOMPARE(f->model->keepItmOrdDelIdArray(), texts({"2"}));
}

void tst_ItemAvailabilityDetailModel::unreadableOrMissingAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QString>("event");

    QTest::newRow("not JSON") << QByteArray("<html>") << false << "on_result_error";
    QTest::newRow("no answer object")
        << QByteArray(R"({"other":{"success":true}})") << false << "on_result_error";
    // Without the answer object a fault counts as unreadable here, whereas a merge answered in the
    // same way reports the fault's own code and message.
    QTest::newRow("a fault alone")
        << QByteArray(R"({"QVSFault":{"code":"500","msg":"x"}})") << false << "on_result_error";
    QTest::newRow("no answer at all") << QByteArray() << true << "networkFailure";
}

// A transport failure records no error code of its own: the alert names the last one set.
void tst_ItemAvailabilityDetailModel::unreadableOrMissingAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, hang);
    QFETCH(QString, event);
    // Differs from the "001" set in init(), so a code that was reset or overwritten would show.
    AppConstants::API_ERROR_CODE = QStringLiteral("017");
    if (hang)
        f->serveHang(PRODUCTS);
    else
        f->serve(PRODUCTS, body);
    // Calls the model directly, as check() would register an ordinary answer over the hanging one.
    f->model->getSubstituteProducts(*f->neighbours->selected);
    QVERIFY(f->settle(1));
    // The event may come shortly after the service stops being busy, so it is awaited.
    QTRY_VERIFY(!f->outcome().isEmpty());

    QCOMPARE(f->outcome(), QStringList{event});
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("017"));
    QVERIFY(!f->model->substituteProductDetailsVO());
    // The fields below belong to ON_RESULT_ERROR, which a network failure does not send.
    if (hang)
        return;
    const QVariantMap data = f->recorder->last(AppErrorEvent::ON_RESULT_ERROR).data().toMap();
    QCOMPARE(data.value("functionName").toString(), QString("parseSubstitueProductsDetail"));
    QCOMPARE(data.value("className").toString(), QString("ItemAvailabilityDetailModel"));
    QVERIFY(data.contains("desc") && data.contains("errCode"));
}

void tst_ItemAvailabilityDetailModel::expiredTokenResends_data()
{
    QTest::addColumn<bool>("isMerge");
    QTest::newRow("availability") << false;
    QTest::newRow("merge") << true;
}

// "600" asks for a new sign-in; the same request goes again with the new token, the merge
// marked as the re-sent one.
void tst_ItemAvailabilityDetailModel::expiredTokenResends()
{
    QFETCH(bool, isMerge);
    // The merge needs a listed line to decide on. The availability case runs it too, which is why
    // the count is read after it.
    check(THREE_OUT);
    const QString service = isMerge ? MERGE : PRODUCTS;
    const QString envelope = isMerge ? "order" : "getSubstituteProducts";
    const QByteArray expired = isMerge ? QByteArray(R"({"order":{"success":false,"code":"600"}})")
                                       : QByteArray(R"({"getSubstituteProductsResp":)"
                                                    R"({"success":false,"code":"600"}})");
    f->serve(service, expired);
    const int before = f->gateway.requestCount("/" + service);
    f->recorder->clear();
    if (isMerge)
        QVERIFY(f->model->mergeOrderForSubstitution(listed(0), "deleteProduct", ""));
    else
        f->model->getSubstituteProducts(*f->neighbours->selected);
    // Once the renewer has been asked, the expired answer has been read. The first request is
    // copied right away, since sent() shows the latest one and the re-sent request will take its
    // place.
    QTRY_COMPARE(f->renewer->requests(), 1);
    const QJsonObject first = f->sent(envelope);

    // The good answer has to be in place before the token is supplied, because supplying it sets
    // off the second request.
    f->serve(service, isMerge ? MERGED : THREE_OUT);
    f->renewer->supply("T1");
    // One request with the old token and one with the new: for the availability case the count
    // goes from 1 to 3, for the merge from 0 to 2.
    QTRY_COMPARE(f->gateway.requestCount("/" + service), before + 2);
    QTRY_VERIFY(!BaseService::isServiceConnecting());

    QJsonObject resent = f->sent(envelope);
    QCOMPARE(resent.value("token").toString(), QString("T1"));
    if (isMerge) {
        QCOMPARE(first.value("funcName").toString(), QString("mergeOrderForSubstitution"));
        QCOMPARE(resent.value("funcName").toString(),
                 QString("itemAvailabilityDetailModel_refreshToken"));
        // The recorder was cleared before the first attempt, so the expired answer itself must not
        // have raised an outcome.
        QCOMPARE(f->outcome(), QStringList{"merge_order_substitution_success"});
        QCOMPARE(f->listedIds(), texts({"2", "3"}));
        resent.insert("funcName", first.value("funcName"));
    } else {
        QCOMPARE(f->outcome(), QStringList{"out_of_stcok_item_loaded"});
    }
    // Token and, for a merge, funcName are set back to their first values; comparing the whole
    // objects then shows that nothing else changed.
    resent.insert("token", "T0");
    QCOMPARE(resent, first);
}

// Within the step a deleted line is never listed again, though still out of stock, and a
// kept line comes back marked; the saved orders list starts afresh.
void tst_ItemAvailabilityDetailModel::decisionsCarryIntoTheNextCheck()
{
    // Keyed by line number for a line's own picture and by substitute number for the substitute's.
    f->neighbours->pictures = {{"L1", "brochure/one.png"}, {"sub-2", "brochure/sub2.png"}};
    const QByteArray answer =
        products(line("1", "GRY", R"(,"substituteLineNr":"sub-1","substituteImagePath":"s.png")") +
                 "," + line("2", "RED", R"(,"substituteLineNr":"sub-2","substituteImagePath":"")") +
                 "," + line("3", "RED", R"(,"substituteLineNr":"sub-3")"));
    check(answer);
    QCOMPARE(listed(0).imagePath, QString("brochure/one.png"));
    QCOMPARE(listed(0).substituteImagePath, QString("s.png"));
    QCOMPARE(listed(1).imagePath, QString());
    QCOMPARE(listed(1).substituteImagePath, QString("brochure/sub2.png"));
    QCOMPARE(listed(2).substituteImagePath, QString());
    // The answer's brchrUnitPrc of 4.5 arrives in brchrPrcAmt as an exact decimal amount.
    QCOMPARE(listed(0).brchrPrcAmt, Money::fromDecimalText(u"4.5"));

    merge(0, "deleteProduct", "", MERGED);
    merge(0, "keepProduct", "", MERGED);
    check(answer);

    QCOMPARE(f->listedIds(), texts({"2", "3"}));
    QVERIFY(listed(0).isKeepProduct);
    QVERIFY(!listed(1).isKeepProduct);
    QVERIFY(f->model->hasLinesToDecide());

    f->model->clearDecidedIds();
    check(answer);
    QCOMPARE(f->listedIds(), texts({"1", "2", "3"}));
    QVERIFY(!listed(1).isKeepProduct);
}

void tst_ItemAvailabilityDetailModel::mergeRequest_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QJsonArray>("more");

    const QJsonObject del{{"deletionIndicator", true}, {"actionForSubstitution", "DELETE"}};
    // Builds the item expected for the original line from the answer's values, with the fields of
    // the chosen action added. The id is sent as text although the answer gave a number, and qty
    // stays the number 3.
    const auto entry = [](const QString& year, const QJsonObject& extra) {
        QJsonObject first{{"ordDetlId", "2"},      {"qty", 3},
                          {"lineNr", "L2"},        {"itemCampaignYear", year},
                          {"itemCampaignNr", "5"}, {"avlbltyCd", "RED"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            first.insert(it.key(), it.value());
        return first;
    };
    // The second item of a replacement: it carries the substitute's line number, the chosen
    // quantity as the text that was passed in, and the original's ordDetlId.
    const QJsonObject substitute{{"qty", "2"},
                                 {"lineNr", "sub-2"},
                                 {"itemCampaignYear", "2015"},
                                 {"itemCampaignNr", "5"},
                                 {"actionForSubstitution", "SUBSTITUTE"},
                                 {"ordDetlId", "2"}};
    // A two-digit year is widened, "15" to "2015", and the next row shows that a four-digit one is
    // left as it is.
    QTest::newRow("delete, two-digit year") << "15"
                                            << "deleteProduct"
                                            << "" << QJsonArray{entry("2015", del)};
    QTest::newRow("delete, four-digit year") << "2015"
                                             << "deleteProduct"
                                             << "" << QJsonArray{entry("2015", del)};
    // An empty quantity, like "0" in the next row, leaves the delete entry alone in the request,
    // with no substitute item.
    QTest::newRow("replace without a quantity") << "15"
                                                << "replaceProduct"
                                                << "" << QJsonArray{entry("2015", del)};
    QTest::newRow("replace with quantity 0") << "15"
                                             << "replaceProduct"
                                             << "0" << QJsonArray{entry("2015", del)};
    // A replacement sends two items in this order: the original marked for deletion, then the
    // substitute.
    QTest::newRow("replace with quantity 2") << "15"
                                             << "replaceProduct"
                                             << "2" << QJsonArray{entry("2015", del), substitute};
    // The quantity "2" is ignored for a keep: the item still has the line's own 3.
    QTest::newRow("keep") << "15"
                          << "keepProduct"
                          << "2" << QJsonArray{entry("2015", {{"actionForSubstitution", "KEEP"}})};
    // Without a method the line is sent with no action at all.
    QTest::newRow("no choice") << "15"
                               << ""
                               << "" << QJsonArray{entry("2015", {})};
}

void tst_ItemAvailabilityDetailModel::mergeRequest()
{
    QFETCH(QString, year);
    QFETCH(QString, method);
    QFETCH(QString, qty);
    QFETCH(QJsonArray, more);
    check(products(line("2", "RED", R"(,"substituteLineNr":"sub-2")")));
    SubstituteItemVO item = listed(0);
    // The copy is changed and not the model's record, so the year in the request must come from
    // the line that was passed in.
    item.itemCampaignYear = year;
    f->serve(MERGE, MERGED);
    QVERIFY(f->model->mergeOrderForSubstitution(item, method, qty));
    // The second request in all: the check was the first.
    QVERIFY(f->settle(2));

    // devKey is the user's "device-7" here, not the service key that the availability request
    // carries.
    QCOMPARE(f->sent("order"), QJsonObject({{"userId", "rep7"},
                                            {"acctNr", "A77"},
                                            {"token", "T0"},
                                            {"langCd", "fr"},
                                            {"mrktCd", "FR"},
                                            {"orderId", 880001},
                                            {"ordPlcmtCd", "MOBILE"},
                                            {"ordTyp", "REG"},
                                            {"version", "2.1"},
                                            {"devKey", "device-7"},
                                            {"orderCampaignYear", "2027"},
                                            {"orderCampaignNr", 5},
                                            {"checkSubstitution", true},
                                            {"funcName", "mergeOrderForSubstitution"},
                                            {"items", more}}));
}

void tst_ItemAvailabilityDetailModel::mergeAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // True for each answer that reports success, even beside an error; false for refusals and for
    // answers without an order.
    QTest::addColumn<bool>("pricingDirty");

    QTest::newRow("done") << MERGED << "merge_order_substitution_success"
                          << ""
                          << "" << true;
    QTest::newRow("done with an empty error list")
        << QByteArray(R"({"order":{"success":true,"errors":[]}})")
        << "merge_order_substitution_success"
        << ""
        << "" << true;
    // Code 10145 has an event of its own. It arrives as a number and is reported as text.
    QTest::newRow("the order was emptied")
        << QByteArray(R"({"order":{"success":true,"errors":[{"errCd":10145,"errMsg":"Gone"}]}})")
        << "order_deleted_on_merge_order_success"
        << "10145"
        << "Gone" << true;
    QTest::newRow("done with another error")
        << QByteArray(R"({"order":{"success":true,"errors":[{"errCd":"7","errMsg":"Odd"}]}})")
        << "merge_order_substitution_failed"
        << "7"
        << "Odd" << true;
    QTest::newRow("refused with an error")
        << QByteArray(R"({"order":{"success":false,"errors":[{"errCd":"9","errMsg":"No"}]}})")
        << "merge_order_substitution_failed"
        << "9"
        << "No" << false;
    QTest::newRow("refused without errors")
        << QByteArray(R"({"order":{"success":false}})") << "merge_order_substitution_failed"
        << ""
        << "error_unexpected" << false;
    // The text "false" counts as a refusal; it must not pass as true for being a non-empty string.
    QTest::newRow("refused as text")
        << QByteArray(R"({"order":{"success":"false","errors":[{"errCd":"9","errMsg":"No"}]}})")
        << "merge_order_substitution_failed"
        << "9"
        << "No" << false;
    QTest::newRow("a fault alone") << QByteArray(R"({"QVSFault":{"code":"500","msg":"Down"}})")
                                   << "merge_order_substitution_failed"
                                   << "500"
                                   << "Down" << false;
    QTest::newRow("neither order nor fault")
        << QByteArray(R"({"other":{"success":true}})") << "merge_order_substitution_failed"
        << ""
        << "error_unexpected" << false;
    // Valid JSON without any content is a failed merge, not an unreadable answer.
    QTest::newRow("an empty object") << QByteArray("{}") << "merge_order_substitution_failed"
                                     << ""
                                     << "error_unexpected" << false;
}

// One outcome per answer; only a merge done without errors changes the lists.
void tst_ItemAvailabilityDetailModel::mergeAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(bool, pricingDirty);
    check(THREE_OUT);
    merge(0, "deleteProduct", "", body);

    QCOMPARE(f->outcome(), QStringList{event});
    // Tells an order that may have changed at the gateway, where prices go stale, from a refused
    // one.
    QCOMPARE(f->pricing->dirty, pricingDirty);
    const bool done = event == "merge_order_substitution_success";
    QCOMPARE(f->listedIds(), done ? texts({"2", "3"}) : texts({"1", "2", "3"}));
    QCOMPARE(f->model->removedItmAvlOrdDelIdArray(), done ? texts({"1"}) : QStringList());
    if (done)
        return;
    // The failure must be the last event recorded, not merely one among them.
    const QVariantMap data = f->recorder->events().last().data().toMap();
    QCOMPARE(data.value("errorCode").toString(), code);
    const QString expected =
        message == "error_unexpected"
            ? f->context.get<LanguageModel>()->languageResourceVO().text("error_unexpected")
            : message;
    QCOMPARE(data.value("errorMsg").toString(), expected);
}

void tst_ItemAvailabilityDetailModel::deletingTheMiddleLineKeepsTheOrder()
{
    check(THREE_OUT);
    merge(0, "keepProduct", "", MERGED);
    merge(1, "replaceProduct", "2", MERGED);
    QCOMPARE(f->listedIds(), texts({"1", "3"}));
    QCOMPARE(f->model->removedItmAvlOrdDelIdArray().last(), QString("2"));
    QVERIFY(listed(0).isKeepProduct);
    // A kept line deleted later stays in the keep list.
    merge(0, "deleteProduct", "", MERGED);
    QCOMPARE(f->listedIds(), texts({"3"}));
    QCOMPARE(f->model->keepItmOrdDelIdArray(), texts({"1"}));
    QVERIFY(f->model->hasLinesToDecide());
}

void tst_ItemAvailabilityDetailModel::keepingAKeptLineAddsNothing()
{
    check(THREE_OUT);
    merge(2, "keepProduct", "", MERGED);
    // The second keep is sent and succeeds as well, but the id is held once. The single event
    // checked below is that of the second merge, since merge() clears the recorder.
    merge(2, "keepProduct", "", MERGED);
    QCOMPARE(f->model->keepItmOrdDelIdArray(), texts({"3"}));
    QCOMPARE(f->listedIds(), texts({"1", "2", "3"}));
    QVERIFY(listed(2).isKeepProduct);
    QCOMPARE(f->outcome(), QStringList{"merge_order_substitution_success"});
}

// A delete the gateway refused leaves its line listed, also after another line's keep is done.
void tst_ItemAvailabilityDetailModel::aFailedDeleteIsNotAppliedByALaterKeep()
{
    check(THREE_OUT);
    merge(0, "deleteProduct", "", R"({"order":{"success":false,"errors":[{"errCd":"9"}]}})");
    merge(1, "keepProduct", "", MERGED);
    QCOMPARE(f->listedIds(), texts({"1", "2", "3"}));
    QVERIFY(f->model->removedItmAvlOrdDelIdArray().isEmpty());
    QCOMPARE(f->model->keepItmOrdDelIdArray(), texts({"2"}));
    // And a done delete does not keep the line kept before it.
    merge(0, "deleteProduct", "", MERGED);
    QCOMPARE(f->listedIds(), texts({"2", "3"}));
    QCOMPARE(f->model->keepItmOrdDelIdArray(), texts({"2"}));
}

void tst_ItemAvailabilityDetailModel::oneMergeAtATime()
{
    check(THREE_OUT);
    // Keeps the first merge open until the idle timeout, which gives the time to try a second one.
    f->serveHang(MERGE);
    QVERIFY(f->model->mergeOrderForSubstitution(listed(0), "deleteProduct", ""));
    // Waits until the gateway has the first merge, so the count of 1 checked later belongs to it.
    QTRY_COMPARE(f->gateway.requestCount("/" + MERGE), 1);
    // The refusal is the return value false; nothing is sent and nothing is queued.
    QVERIFY(!f->model->mergeOrderForSubstitution(listed(1), "keepProduct", ""));
    // The timeout ends the first merge and frees the model for the next. The count is still 1
    // after it, so the merge was not repeated, and the lists are unchanged.
    QTRY_VERIFY(f->recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QCOMPARE(f->gateway.requestCount("/" + MERGE), 1);
    QCOMPARE(f->listedIds(), texts({"1", "2", "3"}));
    // Once the first is over, the next goes.
    f->serve(MERGE, MERGED);
    QVERIFY(f->model->mergeOrderForSubstitution(listed(1), "keepProduct", ""));
    QTRY_COMPARE(f->gateway.requestCount("/" + MERGE), 2);
}

void tst_ItemAvailabilityDetailModel::unreadableMergeCarriesBothErrorForms()
{
    check(THREE_OUT);
    merge(0, "deleteProduct", "", "not json");
    const QVariantMap data = f->recorder->last(AppErrorEvent::ON_RESULT_ERROR).data().toMap();
    QCOMPARE(data.value("functionName").toString(), QString("parseMergeOrder"));
    QCOMPARE(data.value("className").toString(), QString("ItemAvailabilityDetailModel"));
    // Checked first, as two missing values would also compare equal below.
    QVERIFY(!data.value("desc").toString().isEmpty());
    // The description is given under "desc" and "message", the code under "errCode" and "code",
    // with equal values.
    QCOMPARE(data.value("message"), data.value("desc"));
    QCOMPARE(data.value("code"), data.value("errCode"));
    QCOMPARE(f->listedIds(), texts({"1", "2", "3"}));
}

QTEST_MAIN(tst_ItemAvailabilityDetailModel)
#include "tst_ItemAvailabilityDetailModel.moc"

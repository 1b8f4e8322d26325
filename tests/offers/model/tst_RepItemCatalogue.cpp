/*
 * Drives the rep item catalogue model from a served gateway answer, or from the device extension,
 * down to the rows in SQLite, and checks the events, tokens, rows and lookups that result. Each
 * case gets a fresh fixture with its own gateway, event bus, recorder and database, and most of
 * them go through load(), which serves an answer, starts the model and waits for the request to
 * settle. The two JSON builders give a complete default line and answer, so a case states just the
 * fields it changes. Afterwards the cases read the table back with rows() and the raised events
 * with catalogueEvents(). The last part compares the two ways of reading a row and the two writers
 * of the table with each other.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/records/Records.h"
#include "core/records/RecordType.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SqlNativeDbLoader.h"
#include "core/storage/db/SqlStatement.h"
#include "launch/events/OutageModelEvent.h"
#include "offers/events/ANEDatabaseEvent.h"
#include "offers/model/RepItemRow.h"
#include "offers/OffersFixture.h"

#include <QSignalSpy>

#include <sqlite3.h>

namespace {
// The osText override steers how a load runs. With DESKTOP the model asks the gateway itself; with
// ANDROID it hands the load to the extension, but just when something on the bus listens for that
// event.
const QString DESKTOP = "Windows 10 Pro";
const QString ANDROID = "Linux 6.1.0-13-amd64";

// Builds one catalogue line with every field filled, then applies extra on top: a value replaces
// or adds a key, and a null takes the key out. So {"forSaleInd", null} gives a line without
// forSaleInd, not one that carries a JSON null.
QJsonObject line(const QString& lineNr, const QJsonObject& extra = {})
{
    QJsonObject item{{"cmpgnYrNr", 2016},
                     {"cmpgnNr", "05"},
                     {"lineNr", lineNr},
                     {"brchrPrcAmt", 4.99},
                     {"ccaInd", "7"},
                     {"coordtrInd", "C"},
                     {"dscntndItemInd", "N"},
                     {"empleInd", "E"},
                     {"forSaleInd", "Y"},
                     {"tevarBrchrPgNr", 12},
                     {"maxQty", 9},
                     {"mgrInd", "M"},
                     {"prodTyp", "SAMP"},
                     {"repInd", "R"},
                     {"itemFscNr", 99001},
                     {"busId", 3},
                     {"lclLineNrLang", QJsonArray{QJsonObject{{"lineNrNm", "Name " + lineNr},
                                                              {"lineNrShrtDescTxt", "Short"}}}}};
    // Because null means removal here, a line with an explicit null value cannot be built through
    // extra.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().isNull())
            item.remove(it.key());
        else
            item.insert(it.key(), it.value());
    }
    return item;
}

// Wraps the lines in a successful lclLineNrResp answer. The extra fields work as in line() but on
// the response object, so {"success", false} turns it into a refusal and a null for lclLineNr
// leaves the list out.
QByteArray itemAnswer(const QJsonArray& lines, const QJsonObject& extra = {})
{
    QJsonObject root{{"success", true}, {"lclLineNr", lines}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().isNull())
            root.remove(it.key());
        else
            root.insert(it.key(), it.value());
    }
    return json({{"lclLineNrResp", root}});
}

// SQLite commit hook; counter points to the int to raise. It has to return 0, since any other
// value makes SQLite turn the commit into a rollback.
int countCommits(void* counter)
{
    ++*static_cast<int*>(counter);
    return 0;
}
} // namespace

// Qt Test runs init() and cleanup() around each test function, and again for each data row, so no
// rows, events or tokens carry over. A slot ending in _data fills the table for the slot of the
// same name without that ending.
class tst_RepItemCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void columnsFollowTheRecord();
    void lineColumnRules_data();
    void lineColumnRules();
    void inAppLoadRaisesBackgroundCallBeforeTheRequest();
    void anyLengthIsOneTransactionAndOneSuccess_data();
    void anyLengthIsOneTransactionAndOneSuccess();
    void answerWithoutLinesKeepsTheTable_data();
    void answerWithoutLinesKeepsTheTable();
    void failedInsertKeepsThePreviousCatalogue();
    void outageCheck_data();
    void outageCheck();
    void transportFailureRaisesNoCatalogueEvent();
    void expiredTokenRepostsTheSameEnvelope();
    void answerTokenIsTaken();
    void devicePathHandsTheLoadToTheExtension();
    void deviceWithoutNativeLoaderUsesTheGateway();
    void lookups_data();
    void lookups();
    void closedDatabaseFindsNothing();
    void bagReadsTheRecordFields();
    void statementRowsReadAsTheirMaps_data();
    void statementRowsReadAsTheirMaps();
    void nativeLoaderWritesTheSameRows();

private:
    // The requests argument is how many gateway requests to wait for beyond those already counted.
    bool load(const QByteArray& answer, int requests = 1);
    QVariantList rows();
    QStringList catalogueEvents() const;

    // Owned here and made anew in init(), so pointers taken from it, such as the model or the
    // connection, are valid for one case at most.
    std::unique_ptr<OffersFixture> f;
};

void tst_RepItemCatalogue::init()
{
    f = std::make_unique<OffersFixture>();
    // After the fixture: its app storage starts with no overrides.
    Settings::setOverride("osText", DESKTOP);
}

void tst_RepItemCatalogue::cleanup()
{
    // The fixture goes first, so its objects still see the osText override while they are
    // destroyed.
    f.reset();
    Settings::clearOverrides();
}

// True means that the expected requests have settled, not that the catalogue was stored: refused
// answers and failed inserts pass through here as well. Callers therefore check the events or the
// rows afterwards.
bool tst_RepItemCatalogue::load(const QByteArray& answer, int requests)
{
    f->serve("getItemdata", answer);
    // The count is taken before the model starts, so that settle() waits for the new request even
    // when earlier loads have already raised the counter.
    const int before = f->gateway.requestCount();
    f->model->getItemData();
    return f->settle(before, requests);
}

// Reads the table in id order, which gives two loads of the same lines the same sequence and lets
// whole lists be compared.
QVariantList tst_RepItemCatalogue::rows()
{
    return f->native->getItemsByQuery("SELECT * FROM RepItemVO_Tbl ORDER BY id;").data;
}

// Gives the types of the catalogue and extension events in the order they were raised. Outage and
// network failure events belong to other classes and are left out, so those cases count them on
// the recorder instead.
QStringList tst_RepItemCatalogue::catalogueEvents() const
{
    QStringList names;
    for (const Event& event : f->recorder.events()) {
        if (event.key().eventClass == OffersModelEvent::CLASS ||
            event.key().eventClass == ANEDatabaseEvent::CLASS)
            names.append(event.key().type);
    }
    return names;
}

// The insert statement binds by these names, the native loader writes them: a field added to
// the record without its value here would be left NULL by both.
void tst_RepItemCatalogue::columnsFollowTheRecord()
{
    QStringList fields;
    // The id is skipped because it is not among the columns the insert binds, and fields that are
    // not stored have no column.
    for (const RecordField& field : RecordType::of<RepItemVO>().fields()) {
        if (field.stored && field.name != "id")
            fields.append(field.name);
    }
    QCOMPARE(RepItemRow::columns(), fields);
    // An empty line must still yield one value per column, otherwise the values would no longer
    // line up with the column names.
    QCOMPARE(RepItemRow::values(QJsonObject()).size(), fields.size());
}

// Each row changes the default line, names one column and gives what must be read back from it.
// The default line number is "0123", which is why the name is expected as "Name 0123".
void tst_RepItemCatalogue::lineColumnRules_data()
{
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    const QJsonValue drop = QJsonValue::Null;
    QTest::newRow("for sale as sent")
        << QJsonObject{{"forSaleInd", "y"}} << "forSaleInd" << QVariant("y");
    QTest::newRow("for sale absent is 1")
        << QJsonObject{{"forSaleInd", drop}} << "forSaleInd" << QVariant("1");
    QTest::newRow("name from the first language")
        << QJsonObject{} << "lineNrNm" << QVariant("Name 0123");
    QTest::newRow("no languages: no name")
        << QJsonObject{{"lclLineNrLang", drop}} << "lineNrNm" << QVariant("");
    QTest::newRow("empty language list: no description")
        << QJsonObject{{"lclLineNrLang", QJsonArray()}} << "lineNrShrtDescTxt" << QVariant("");
    QTest::newRow("empty name") << QJsonObject{{"lclLineNrLang",
                                                QJsonArray{QJsonObject{
                                                    {"lineNrNm", ""}, {"lineNrShrtDescTxt", "S"}}}}}
                                << "lineNrNm" << QVariant("");
    QTest::newRow("catalogue rows are marked")
        << QJsonObject{} << "isSupportFullRepOrd" << QVariant(true);
    QTest::newRow("greyed out absent") << QJsonObject{} << "greyedOut" << QVariant("N");
    QTest::newRow("greyed out as sent")
        << QJsonObject{{"greyedOut", "Y"}} << "greyedOut" << QVariant("Y");
    QTest::newRow("ticked absent") << QJsonObject{} << "checkboxTicked" << QVariant("N");
    // The line sends the campaign as the text "05". It must come back as the number 5, whose text
    // form has no leading zero.
    QTest::newRow("campaign text as a number")
        << QJsonObject{} << "campaignNumber" << QVariant(5.0);
    // Sent as the text "7" but expected back as "7.0". The comparison is made on text, so a plain
    // "7" would fail.
    QTest::newRow("indicator as a number") << QJsonObject{} << "ccaInd" << QVariant("7.0");
    QTest::newRow("line number as sent") << QJsonObject{} << "lineNr" << QVariant("0123");
    QTest::newRow("quantity on the screen starts at 0")
        << QJsonObject{} << "currQty" << QVariant(0);
    QTest::newRow("price") << QJsonObject{} << "brchrPrcAmt" << QVariant(4.99);
}

void tst_RepItemCatalogue::lineColumnRules()
{
    QFETCH(QJsonObject, extra);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QVERIFY(load(itemAnswer({line("0123", extra)})));
    const QVariantList written = rows();
    QCOMPARE(written.size(), 1);
    const QVariant value = written.first().toMap().value(column);
    // Both sides are compared as text, which hides whether a number came back as an integer or a
    // double. A boolean still shows: QVariant(true) reads "true", so a stored 1 that came back as
    // an integer would not match.
    QCOMPARE(value.toString(), stored.toString());
}

void tst_RepItemCatalogue::inAppLoadRaisesBackgroundCallBeforeTheRequest()
{
    f->serve("getItemdata", itemAnswer({line("0123")}));
    // Called without load() in order to look at the state before the event loop runs: the
    // background call event is raised within the call, while the gateway has not yet received
    // anything.
    f->model->getItemData();
    QCOMPARE(catalogueEvents(), QStringList({"get_item_data_background_call"}));
    QCOMPARE(f->gateway.requestCount(), 0);
    QCOMPARE(f->model->isRepItemDataLoadAndParsed, 0);
    QCOMPARE(f->model->isRepItemLoadAndParseFail, 0);
    QVERIFY(f->settle(0, 1));

    QCOMPARE(catalogueEvents(),
             QStringList({"get_item_data_background_call", "get_item_data_success"}));
    // QJsonValue::toString() gives an empty string for a JSON number, so these checks also require
    // the year and the campaigns to be sent as text, leading zero included.
    const QJsonObject sent = f->lastEnvelope("getItemdata", "lclLineNrReq");
    QCOMPARE(sent["cmpgnYrNr"].toString(), QString("2016"));
    QCOMPARE(sent["cmpgnNr"].toString(), QString("05"));
    QCOMPARE(sent["endCmpgnNr"].toString(), QString("06"));
    QCOMPARE(sent["token"].toString(), QString("T0"));
    QCOMPARE(sent["devKey"].toString(), QString("key-getItemdata"));
}

void tst_RepItemCatalogue::anyLengthIsOneTransactionAndOneSuccess_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << 1;
    QTest::newRow("a thousand lines") << 1000;
}

void tst_RepItemCatalogue::anyLengthIsOneTransactionAndOneSuccess()
{
    QFETCH(int, lines);
    QJsonArray answer;
    for (int i = 0; i < lines; ++i)
        answer.append(line(QString::number(i)));
    int commits = 0;
    // SQLite calls the hook for each commit that writes on this connection, so it must be set on
    // the handle the model itself uses.
    sqlite3_commit_hook(f->native->sqlc()->handle(), &countCommits, &commits);

    QVERIFY(load(itemAnswer(answer)));

    // The hook holds the address of a local variable, so it is taken off again before the checks
    // go on.
    sqlite3_commit_hook(f->native->sqlc()->handle(), nullptr, nullptr);
    // The count stays at 1 for a thousand lines too, so the inserts are not committed one by one
    // and a reader on another connection never sees a half-filled catalogue.
    QCOMPARE(commits, 1);
    QCOMPARE(f->recorder.count(OffersModelEvent::GET_ITEM_DATA_SUCCESS), 1);
    QCOMPARE(rows().size(), lines);
    // The search relies on the campaign index, made again with every reload.
    const QVariantList index = f->native
                                   ->getItemsByQuery("SELECT sql FROM sqlite_master WHERE type = "
                                                     "'index' AND tbl_name = 'RepItemVO_Tbl';")
                                   .data;
    QCOMPARE(index.size(), 1);
    QVERIFY(index.first().toMap().value("sql").toString().contains("(campaignNumber)"));
}

// Three answers that bring no lines: a successful one with an empty list, a successful one without
// the list, and a refusal. Success alone is thus not enough to replace the table.
void tst_RepItemCatalogue::answerWithoutLinesKeepsTheTable_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("empty list") << itemAnswer({});
    QTest::newRow("no list") << itemAnswer({}, {{"lclLineNr", QJsonValue::Null}});
    QTest::newRow("refused") << itemAnswer({}, {{"success", false}, {"code", "500"}});
}

void tst_RepItemCatalogue::answerWithoutLinesKeepsTheTable()
{
    QFETCH(QByteArray, answer);
    // Fills the table first, since an empty table could not show that the rows were kept. The
    // recorder is then cleared so that just the events of the second load are compared.
    QVERIFY(load(itemAnswer({line("OLD1"), line("OLD2")})));
    f->recorder.clear();

    QVERIFY(load(answer));

    QCOMPARE(catalogueEvents(),
             QStringList({"get_item_data_background_call", "get_item_data_failure"}));
    QCOMPARE(rows().size(), 2);
}

// A value the database refuses (here one longer than the connection takes) stops the reload:
// the dropped and half-written table is rolled back to the previous catalogue.
void tst_RepItemCatalogue::failedInsertKeepsThePreviousCatalogue()
{
    QVERIFY(load(itemAnswer({line("OLD1"), line("OLD2")})));
    f->recorder.clear();
    // Set after the first load, and applied to the model's own connection. The short values of
    // NEW1 fit within 4000 bytes, while the 5000 letters in NEW2 do not, so the insert fails with
    // one new row already written.
    sqlite3_limit(f->native->sqlc()->handle(), SQLITE_LIMIT_LENGTH, 4000);
    const QJsonObject tooLong{
        {"lclLineNrLang", QJsonArray{QJsonObject{{"lineNrNm", QString(5000, u'x')}}}}};

    QVERIFY(load(itemAnswer({line("NEW1"), line("NEW2", tooLong), line("NEW3")})));

    QCOMPARE(catalogueEvents(),
             QStringList({"get_item_data_background_call", "get_item_data_failure"}));
    QStringList kept;
    for (const QVariant& row : rows())
        kept.append(row.toMap().value("lineNr").toString());
    QCOMPARE(kept, QStringList({"OLD1", "OLD2"}));
    // The lookup has to work on the restored table as well, not just a plain select.
    QVERIFY(f->model->getBrochurePackOrDemoItemByLineAndCampaignNo("OLD1", 5, 2016).has_value());
}

// An answer is held when its errCd with an "A" in front is among the configured codes and no sync
// is running. For example, "10102" matches "A10102", here in second place in the list, while "510"
// becomes "A510" and finds nothing in a list of just "A10102".
void tst_RepItemCatalogue::outageCheck_data()
{
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QStringList>("outageCodes");
    QTest::addColumn<QString>("errCd");
    QTest::addColumn<bool>("held");
    QTest::newRow("listed, not syncing")
        << false << QStringList{"A510", "A10102"} << "10102" << true;
    QTest::newRow("listed, syncing") << true << QStringList{"A10102"} << "10102" << false;
    QTest::newRow("not listed") << false << QStringList{"A510"} << "10102" << false;
    QTest::newRow("another error") << false << QStringList{"A10102"} << "510" << false;
}

void tst_RepItemCatalogue::outageCheck()
{
    QFETCH(bool, syncing);
    QFETCH(QStringList, outageCodes);
    QFETCH(QString, errCd);
    QFETCH(bool, held);
    // The settings are copied, changed and set back as a whole; the configuration is not edited in
    // place.
    AppConfigVO settings = *f->config->settings();
    settings.outageErrorCode = outageCodes;
    f->config->setSettings(settings);
    f->syncState->syncing = syncing;
    const QJsonObject refusal{{"success", false},
                              {"code", "500"},
                              {"token", "T-OUT"},
                              {"errors", QJsonArray{QJsonObject{{"errCd", errCd}}}}};

    QVERIFY(load(itemAnswer({}, refusal)));

    // The two events exclude each other: a held answer raises the outage check and no failure yet,
    // while any other refusal fails at once.
    QCOMPARE(f->recorder.count(OutageModelEvent::CHECK_OUTAGE), held ? 1 : 0);
    QCOMPARE(f->recorder.count(OffersModelEvent::GET_ITEM_DATA_FAILURE), held ? 0 : 1);
    if (!held)
        return;
    // The event carries the model itself, so that whoever handles the outage can call
    // checkOutage() on it later.
    QCOMPARE(f->recorder.last(OutageModelEvent::CHECK_OUTAGE).data().toMap().value("model"),
             QVariant::fromValue<QObject*>(f->model));
    // Nothing else happens to the held answer, its token included.
    QCOMPARE(f->config->userVO().token, QString("T0"));
    // Lets the held refusal go on, and it then ends in the failure event that was missing until
    // now.
    f->model->checkOutage();
    QCOMPARE(f->recorder.count(OffersModelEvent::GET_ITEM_DATA_FAILURE), 1);
}

void tst_RepItemCatalogue::transportFailureRaisesNoCatalogueEvent()
{
    // The code is a global, so it is set to a different value first; finding "042" afterwards then
    // proves that this load wrote it.
    AppConstants::API_ERROR_CODE = "001";
    f->gateway.stop();
    f->model->getItemData();
    // With the gateway stopped no request is ever counted, so load() cannot be used and the
    // failure event itself is awaited.
    QTRY_COMPARE(f->recorder.count(AppErrorEvent::NETWORK_FAILURE), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("042"));
    QCOMPARE(catalogueEvents(), QStringList({"get_item_data_background_call"}));
    QCOMPARE(f->model->isRepItemDataLoadAndParsed, 0);
    QCOMPARE(f->model->isRepItemLoadAndParseFail, 0);
}

void tst_RepItemCatalogue::expiredTokenRepostsTheSameEnvelope()
{
    // Code "600" asks for a new token instead of ending the load, so the renewer has one request
    // and the model waits for supply().
    QVERIFY(load(json({{"lclLineNrResp", QJsonObject{{"success", false}, {"code", "600"}}}})));
    QCOMPARE(f->renewer->requests(), 1);
    // Kept before the renewal, because lastEnvelope() returns the most recent one and the repost
    // would take its place.
    const QJsonObject first = f->lastEnvelope("getItemdata", "lclLineNrReq");
    f->serve("getItemdata", itemAnswer({line("0123")}));

    const int before = f->gateway.requestCount();
    f->renewer->supply("T-NEW");
    QVERIFY(f->settle(before, 1));

    QJsonObject second = f->lastEnvelope("getItemdata", "lclLineNrReq");
    QCOMPARE(second["token"].toString(), QString("T-NEW"));
    // The token is the one field allowed to differ. With it made equal, the comparison covers the
    // rest of the envelope.
    second["token"] = first["token"];
    QCOMPARE(second, first);
    // A single background call event shows that the repost continues the same load and does not
    // start a second one.
    QCOMPARE(catalogueEvents(),
             QStringList({"get_item_data_background_call", "get_item_data_success"}));
}

void tst_RepItemCatalogue::answerTokenIsTaken()
{
    // A token in an accepted answer replaces the user's token, unlike the token of an answer held
    // back for an outage.
    QVERIFY(load(itemAnswer({line("0123")}, {{"token", "T-RENEWED"}})));
    QCOMPARE(f->config->userVO().token, QString("T-RENEWED"));
}

void tst_RepItemCatalogue::devicePathHandsTheLoadToTheExtension()
{
    Settings::setOverride("osText", ANDROID);
    QObject nativeLoader;
    // The empty handler does no loading; its presence on the bus is what makes the model choose
    // the extension over the gateway.
    f->bus.on(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE, &nativeLoader, [] {});
    f->model->getItemData();

    // On this path the event for the extension comes before the background call event.
    QCOMPARE(catalogueEvents(),
             QStringList({"load_and_parse_rep_items_using_ane", "get_item_data_background_call"}));
    const QVariantMap data =
        f->recorder.last(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE).data().toMap();
    QCOMPARE(data.value("url").toString(), f->sources->getServiceURL("getItemdata"));
    // The request travels as serialized JSON with the same lclLineNrReq wrapper the gateway gets,
    // so it has to be parsed before its fields can be checked.
    const QJsonObject request = QJsonDocument::fromJson(data.value("request").toByteArray())
                                    .object()
                                    .value("lclLineNrReq")
                                    .toObject();
    QCOMPARE(request["token"].toString(), QString("T0"));
    QCOMPARE(request["cmpgnNr"].toString(), QString("05"));
    QCOMPARE(request["acctNr"].toString(), QString("A77"));
    QCOMPARE(f->model->isRepItemLoadAndParseFail, 0);

    // The extension answered "600": its controller asks for a new token for the model.
    f->renewer->getNewToken(f->model);
    f->renewer->supply("T-NEW");
    QCOMPARE(f->recorder.count(OffersModelEvent::GET_ITEM_DATA_BACKGROUND_CALL), 2);
    // The first two events belong to the first load, so mid(2) leaves the pair raised after the
    // renewal. Here a new token starts the load again from its first event, while on the gateway
    // path it just reposts the envelope.
    QCOMPARE(catalogueEvents().mid(2),
             QStringList({"load_and_parse_rep_items_using_ane", "get_item_data_background_call"}));
    const QJsonObject renewed =
        QJsonDocument::fromJson(
            f->recorder.last(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE)
                .data()
                .toMap()
                .value("request")
                .toByteArray())
            .object()
            .value("lclLineNrReq")
            .toObject();
    QCOMPARE(renewed["token"].toString(), QString("T-NEW"));
    // Neither the first load nor the renewed one may reach the gateway from the model.
    QCOMPARE(f->gateway.requestCount(), 0);

    // Once the load has ended, a renewal for another call does not start it again.
    f->bus.raise(OffersModelEvent::GET_ITEM_DATA_SUCCESS);
    f->renewer->getNewToken(f->model);
    f->renewer->supply("T-LATER");
    QCOMPARE(f->recorder.count(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE), 2);
}

// The system text is the same as in the case above, but nothing listens for the extension event,
// so the model falls back to its own request.
void tst_RepItemCatalogue::deviceWithoutNativeLoaderUsesTheGateway()
{
    Settings::setOverride("osText", ANDROID);
    QVERIFY(load(itemAnswer({line("0123")})));

    QCOMPARE(f->recorder.count(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE), 0);
    QCOMPARE(f->gateway.requestCount(), 1);
    QCOMPARE(catalogueEvents(),
             QStringList({"get_item_data_background_call", "get_item_data_success"}));
}

// The "exact" lookup compares line numbers as text and "converted" compares them as integers, so
// "123" finds "0123" in the second one only. An empty found means no result, and "first" is the
// name of the expected row, not its line number.
void tst_RepItemCatalogue::lookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("lineNr");
    QTest::addColumn<double>("campaign");
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact hit") << "exact"
                               << "0123" << 5.0 << 2016.0 << "0123";
    QTest::newRow("exact keeps the leading zero") << "exact"
                                                  << "123" << 5.0 << 2016.0 << "";
    QTest::newRow("converted reads integers") << "converted"
                                              << "123" << 5.0 << 2016.0 << "0123";
    QTest::newRow("converted the other way") << "converted"
                                             << "00777" << 5.0 << 2016.0 << "777";
    QTest::newRow("another year") << "exact"
                                  << "0123" << 5.0 << 2017.0 << "";
    QTest::newRow("another campaign") << "converted"
                                      << "123" << 6.0 << 2016.0 << "";
    QTest::newRow("lower-case for sale is found") << "exact"
                                                  << "LOWER" << 5.0 << 2016.0 << "LOWER";
    QTest::newRow("no for-sale indicator is never found") << "exact"
                                                          << "NOSALE" << 5.0 << 2016.0 << "";
    QTest::newRow("not for sale") << "converted"
                                  << "555" << 5.0 << 2016.0 << "";
    // A plain SQLite cast turns "ABC" into 0, so without a guard a lookup of 0 would return the
    // first line made of letters.
    QTest::newRow("a letter line is no integer") << "converted"
                                                 << "0" << 5.0 << 2016.0 << "";
    // The same conversion on the other side: "ABC" must not be read as 0 either.
    QTest::newRow("a letter lookup is no integer") << "converted"
                                                   << "ABC" << 5.0 << 2016.0 << "";
    QTest::newRow("first inserted wins") << "exact"
                                         << "TWICE" << 5.0 << 2016.0 << "first";
    // "888" and "0888" are both 888 as integers, and the row inserted earlier is returned even
    // though the text of the later one matches exactly.
    QTest::newRow("first inserted wins, converted") << "converted"
                                                    << "0888" << 5.0 << 2016.0 << "first";
}

void tst_RepItemCatalogue::lookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, lineNr);
    QFETCH(double, campaign);
    QFETCH(double, year);
    QFETCH(QString, found);
    // The lines are inserted in this order, which decides the "first" cases. The second "0123"
    // belongs to campaign 6 but is not for sale, so looking up 123 in that campaign still finds
    // nothing.
    QVERIFY(load(itemAnswer(
        {line("0123"), line("777"), line("LOWER", {{"forSaleInd", "y"}}),
         line("NOSALE", {{"forSaleInd", QJsonValue::Null}}), line("555", {{"forSaleInd", "N"}}),
         line("ABC"), line("0123", {{"cmpgnNr", 6}, {"forSaleInd", "N"}}),
         line("TWICE", {{"lclLineNrLang", QJsonArray{QJsonObject{{"lineNrNm", "first"}}}}}),
         line("TWICE", {{"lclLineNrLang", QJsonArray{QJsonObject{{"lineNrNm", "second"}}}}}),
         line("888", {{"lclLineNrLang", QJsonArray{QJsonObject{{"lineNrNm", "first"}}}}}),
         line("0888", {{"lclLineNrLang", QJsonArray{QJsonObject{{"lineNrNm", "second"}}}}})})));

    const std::optional<RepItemVO> item =
        lookup == "exact"
            ? f->model->getBrochurePackOrDemoItemByLineAndCampaignNo(lineNr, campaign, year)
            : f->model->getRepItemConvertedLineNo(lineNr, campaign, year);

    QCOMPARE(item.has_value(), !found.isEmpty());
    if (!item)
        return;
    // Both candidates would pass as a match here, so the name tells which of the two rows was
    // returned.
    if (found == "first") {
        QCOMPARE(item->lineNrNm, QString("first"));
        return;
    }
    QCOMPARE(item->lineNr, found);
    QCOMPARE(item->campaignNumber, 5.0);
    QCOMPARE(item->cmpgnYrNr, 2016.0);
    QCOMPARE(item->prodTyp, QString("SAMP"));
    QVERIFY(item->id > 0);
}

void tst_RepItemCatalogue::closedDatabaseFindsNothing()
{
    QVERIFY(load(itemAnswer({line("0123")})));
    // This hit shows that the misses after tearDown() come from the closed database and not from
    // the data.
    QVERIFY(f->model->getRepItemConvertedLineNo("123", 5, 2016).has_value());
    f->native->tearDown();
    QVERIFY(!f->model->getRepItemConvertedLineNo("123", 5, 2016).has_value());
    QVERIFY(!f->model->getBrochurePackOrDemoItemByLineAndCampaignNo("0123", 5, 2016).has_value());
    QVERIFY(!f->model->getItemDataByProductId("0123", 5, 2016).has_value());
}

void tst_RepItemCatalogue::bagReadsTheRecordFields()
{
    QVERIFY(load(itemAnswer({line("0123")})));
    // The context hands out the model under its lookup interface, and it must be the same object,
    // not a second one.
    const IRepItemLookup* lookup = f->context.get<IRepItemLookup>();
    QCOMPARE(lookup, static_cast<const IRepItemLookup*>(f->model));
    const std::optional<QVariantMap> fields = lookup->getItemDataByProductId("0123", 5, 2016);
    QVERIFY(fields.has_value());
    QCOMPARE(fields->value("lineNrNm").toString(), QString("Name 0123"));
    QCOMPARE(fields->value("brchrPrcAmt").toDouble(), 4.99);
    QCOMPARE(fields->value("itemFscNr").toDouble(), 99001.0);
    // The lookup by product id is an exact one: the leading zero counts, so "123" finds nothing.
    QVERIFY(!lookup->getItemDataByProductId("123", 5, 2016).has_value());
}

// The cells column lists changes to the default row as name=SQL literal, parted by semicolons,
// with * standing for each column except id. A literal must therefore not contain a semicolon. The
// lineNr column is the text both readings must give.
void tst_RepItemCatalogue::statementRowsReadAsTheirMaps_data()
{
    QTest::addColumn<bool>("typeless");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("lineNr");
    QTest::newRow("as the loader writes") << false << ""
                                          << "0123";
    QTest::newRow("every column null") << false << "*=NULL"
                                       << "";
    QTest::newRow("empty and accented texts") << false << "lineNr='';lineNrNm='Crème ✓';ccaInd=''"
                                              << "";
    QTest::newRow("texts in number fields")
        << false << "cmpgnYrNr='2027';brchrPrcAmt='4,5';busId='x';maxQty='';currQty='7'"
        << "0123";
    // 1099511627776 is 2 to the power of 40 and -2147483649 lies one below the lowest 32-bit
    // integer, so neither fits such a field, and -2.5 has a fraction. No particular result is
    // demanded, just the same one from both readings.
    QTest::newRow("numbers beyond whole fields")
        << false << "id=1099511627776;busId=-2147483649;currQty=-2.5"
        << "0123";
    // X'6869' holds the two bytes of "hi", so a blob in a text field must read as that text.
    QTest::newRow("blobs") << false << "lineNr=X'6869';maxQty=X'01';greyedOut=X''"
                           << "hi";
    QTest::newRow("flag zero") << false << "isSupportFullRepOrd=0"
                               << "0123";
    QTest::newRow("flag two") << false << "isSupportFullRepOrd=2"
                              << "0123";
    QTest::newRow("flag as text") << false << "isSupportFullRepOrd='N'"
                                  << "0123";
    QTest::newRow("flag as real") << false << "isSupportFullRepOrd=0.5"
                                  << "0123";
    // SQLite converts values to suit a column's declared type. Without one they stay as written,
    // so the text field lineNr really holds the number 1.25 and each reader has to convert it
    // itself.
    QTest::newRow("numbers in text fields, no declared types")
        << true << "lineNr=1.25;ccaInd=12;forSaleInd=1;isSupportFullRepOrd=0;busId=3.0"
        << "1.25";
    QTest::newRow("texts in number fields, no declared types")
        << true << "campaignNumber='05';currQty='7';isSupportFullRepOrd='1'"
        << "0123";
}

// The search reads catalogue rows by column: each gives the record its row map gives, whatever
// is stored, also with a column that is no field and a later column of a field's name.
void tst_RepItemCatalogue::statementRowsReadAsTheirMaps()
{
    QFETCH(bool, typeless);
    QFETCH(QString, cells);
    QFETCH(QString, lineNr);
    // One literal for each entry of RepItemRow::columns(), in the same order. A new column needs
    // its literal at the same position here, or the later ones shift and at() runs past the end of
    // the list.
    const QStringList values{"2016", "5",      "'0123'", "4.99",  "'7'",     "'C'",
                             "'N'",  "'E'",    "'Y'",    "12",    "9",       "0",
                             "'M'",  "'SAMP'", "'R'",    "99001", "'Short'", "'Name 0123'",
                             "1",    "3",      "'N'",    "'Y'"};
    QMap<QString, QString> literals;
    for (qsizetype i = 0; i < RepItemRow::columns().size(); ++i)
        literals.insert(RepItemRow::columns().at(i), values.at(i));
    // The name ends at the first equals sign and the rest is the literal, so "lineNr=1.25"
    // replaces the value of lineNr with 1.25.
    for (const QString& cell : cells.split(';', Qt::SkipEmptyParts)) {
        const QString name = cell.section('=', 0, 0);
        for (auto it = literals.begin(); it != literals.end(); ++it) {
            if (name == "*" || it.key() == name)
                it.value() = cell.section('=', 1);
        }
        // The id is not among the columns, so it joins the insert just when a cell names it.
        // Otherwise SQLite assigns one.
        if (name == "id")
            literals.insert(name, cell.section('=', 1));
    }
    SqlConnection* db = f->native->sqlc();
    QString table = RepItemVO::TABLE;
    if (typeless) {
        table = "TypelessItems";
        QVERIFY(db->execute("CREATE TABLE TypelessItems (id INTEGER PRIMARY KEY, " +
                            RepItemRow::columns().join(", ") + ");"));
    } else {
        // A reload without lines leaves an empty table with the real declared types, ready for the
        // single insert below.
        QVERIFY(RepItemTable(f->native).reload({}));
    }
    // QMap returns keys() and values() in the same key order, so each literal stays with its
    // column although the order differs from that of the table.
    QVERIFY(db->execute(QString("INSERT INTO %1 (%2) VALUES (%3);")
                            .arg(table, literals.keys().join(", "), literals.values().join(", "))));

    // The second pass selects a column that matches no field and a second lineNr after the real
    // one. In a row map the later value overwrites the earlier one, so the reader by column must
    // give "later" too.
    for (const QString& extra : {QString(), QString(", 1 AS notAField, 'later' AS lineNr")}) {
        SqlStatement row = db->prepare("SELECT *" + extra + " FROM " + table + ";");
        QCOMPARE(row.step(), SqlStatement::Step::Row);
        const RepItemVO byMap = f->model->repItemObjectToVo(row.row());
        // The reader is made from the statement, whose columns it has to match to fields, and is
        // then applied to the current row.
        const RepItemVO byColumns = f->model->repItemReader(row)(row);
        // Comparing the records as compact JSON covers their fields in one check and shows both
        // texts when they differ.
        QCOMPARE(QJsonDocument(Records::toJson(byColumns)).toJson(QJsonDocument::Compact),
                 QJsonDocument(Records::toJson(byMap)).toJson(QJsonDocument::Compact));
        QCOMPARE(byColumns.lineNr, extra.isEmpty() ? lineNr : QString("later"));
    }
}

// Both writers of the table leave the same rows for the same answer.
void tst_RepItemCatalogue::nativeLoaderWritesTheSameRows()
{
    // The lines cover a complete one, one without the for-sale indicator and one without
    // languages, so the defaults of both writers are compared as well as the values sent.
    const QByteArray answer =
        itemAnswer({line("0123"), line("NOSALE", {{"forSaleInd", QJsonValue::Null}}),
                    line("BARE", {{"lclLineNrLang", QJsonValue::Null}, {"greyedOut", "Y"}})});
    QVERIFY(load(answer));
    f->gateway.serve("/native", FakeGateway::Response::json(answer));
    // The loader gets a database file of its own, so it cannot touch the rows the model has just
    // written.
    const QString otherFile = f->storage.root() + "/loaded.db";
    std::unique_ptr<SqlNativeDbLoader> loader = RepItemRow::nativeLoader();
    // The spy is connected before the load starts, so that the notice cannot be missed.
    QSignalSpy notices(loader.get(), &NativeDbLoader::notified);
    loader->loadAndParseRepData(otherFile, RepItemVO::TABLE, f->gateway.url("/native").toString(),
                                "{}");
    QVERIFY(notices.wait(10000));
    QCOMPARE(notices.first().at(0).toString(), NativeDbLoader::ACTION_SUCCESS);

    SqlConnection other;
    QVERIFY(other.open(otherFile));
    const QVariantList loaded = other.query("SELECT * FROM RepItemVO_Tbl ORDER BY id;").data;
    // The ids are part of the comparison, so both writers must also insert the lines in the same
    // order.
    QCOMPARE(loaded, rows());
}

// Runs the cases with a QCoreApplication, which provides the event loop without needing a display.
// The moc output is included below because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_GUILESS_MAIN(tst_RepItemCatalogue)
#include "tst_RepItemCatalogue.moc"

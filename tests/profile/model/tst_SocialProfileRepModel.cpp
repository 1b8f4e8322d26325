/*
 * Runs the social profile model against a fake gateway and compares what it leaves behind:
 * announced events, the record in memory, the stored rows, the session token and the time of the
 * last load. Each test gets a new fixture whose model already holds a record named "Before"; most
 * then serve an answer, start a load and wait until the expected number of requests has been
 * handled. The first name shows where a record came from: "Ann" is the answer, "Mara" the
 * representative's own profile, "Before" an untouched record. Other cases cover photo copies,
 * token renewal, outages, storage and reset.
 */
#include "core/model/PersistenceModel.h"
#include "core/storage/AppStorage.h"
#include "profile/SocialProfileFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>

namespace {
// The body is pasted in unchecked and has to be a complete JSON value: `{"success":true}` becomes
// `{"getSocialProfileResp":{"success":true}}`.
QByteArray answer(const QByteArray& body)
{
    return R"({"getSocialProfileResp":)" + body + "}";
}

// The entries are inserted raw, brackets included, so a test can pass "[]" or a list with a wrong
// element such as "[42]" inside an otherwise successful answer.
QByteArray withProfiles(const QByteArray& entries)
{
    return answer(R"({"success":true,"code":"","socialProfile":)" + entries + "}");
}

// A refusal with error 10122. The model answers it by filling the record from the representative's
// own profile, which fallback() checks field by field.
const QByteArray NO_PROFILE_YET =
    answer(R"({"success":false,"code":"500","errors":[{"errCd":"10122","errMsg":"None"}]})");
// Starts like a JPEG but cannot be decoded, so photoCopy() passes only if the bytes are stored
// unchanged. The space after \xE0 ends the hex escape; a hex digit there would be read as part of
// it.
const QByteArray PHOTO_BYTES = "\xFF\xD8\xFF\xE0 not quite a photo";

// A class of the screen's own with the model's type string.
const EventKey SCREEN_LOADED{QStringLiteral("SocialProfileEvent"),
                             QStringLiteral("social_profile_data_loaded")};
} // namespace

// Qt Test runs init() and cleanup() around every data row, so rows share no fixture. A slot ending
// in _data supplies the rows for the slot of the same name without the suffix.
class tst_SocialProfileRepModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void request();
    void answers_data();
    void answers();
    void photoCopy_data();
    void photoCopy();
    void severalEntriesAreAnnouncedOnce();
    void fallback_data();
    void fallback();
    void expiredTokenIsRenewedAndSentAgain();
    void outage_data();
    void outage();
    void transportFailureFallsBackSilently();
    void loadIsDue_data();
    void loadIsDue();
    void stateLabel_data();
    void stateLabel();
    void storedProfileReadsBackEqual();
    void storageFailures();
    void resetForgetsEverything();
    void deliveryIsByClass();
    void optInReadsTheRecord_data();
    void optInReadsTheRecord();

private:
    // The request count is the total since the fixture started, not the number caused by this
    // load. A failed check in here returns from load() only; the calling test goes on to its own
    // checks.
    void load(const QByteArray& body, int requests = 1);
    SocialProfileRepVO before() const;

    std::unique_ptr<SocialProfileFixture> f;
};

// The fixture has to be started before the record is set on its model. Giving the model a record
// up front lets a test tell "left alone" from "cleared".
void tst_SocialProfileRepModel::init()
{
    f = std::make_unique<SocialProfileFixture>();
    QVERIFY(f->start());
    f->model->setSocialProfileRepVO(before());
}

void tst_SocialProfileRepModel::cleanup()
{
    // Destroying the fixture here, rather than when the next one replaces it, means that two never
    // exist at once.
    f.reset();
}

// What the device held before the load.
SocialProfileRepVO tst_SocialProfileRepModel::before() const
{
    SocialProfileRepVO record;
    // "Before" is the marker for an unchanged record. The account number stays unset on purpose of
    // the comparisons in fallback(), which expect it to be null after the load.
    record.frstNm = "Before";
    record.aboutMe = "Old text";
    record.phoneNr = "111";
    return record;
}

void tst_SocialProfileRepModel::load(const QByteArray& body, int requests)
{
    f->gateway->serve("/getSocialProfile", FakeGateway::Response::json(body));
    f->model->loadSocialProfileRep();
    QVERIFY(f->settle(requests));
}

// The empty list is enough because only the outgoing request matters here. Comparing whole JSON
// objects ignores the order of keys but fails on a missing, additional or differently typed field.
void tst_SocialProfileRepModel::request()
{
    load(withProfiles("[]"));
    const QJsonObject sent = f->fieldsOf(f->gateway->lastRequest(), "getSocialProfile");
    QCOMPARE(sent, QJsonDocument::fromJson(R"({"devKey":"key-getSocialProfile","version":"2.1",)"
                                           R"("mrktCd":"UK","langCd":"en","userId":"rep7",)"
                                           R"("acctNr":"A77","token":"T0"})")
                       .object());
}

// The session starts with token T0, and T5 appears only in answers, so the last column tells
// whether the answer's token was taken over.
void tst_SocialProfileRepModel::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("frstNm");
    QTest::addColumn<QString>("token");
    const QStringList loaded{"social_profile_data_loaded"};
    const QStringList failed{"social_profile_data_failed"};
    const QStringList unreadable{"on_result_error"};
    QTest::newRow("one entry without photo")
        << withProfiles(R"([{"frstNm":"Ann","photoUrl":"","aboutMe":"","phoneNr":5550}])") << loaded
        << "Ann"
        << "T0";
    QTest::newRow("entry with a token")
        << answer(R"({"success":true,"token":"T5","socialProfile":[{"frstNm":"Ann"}]})") << loaded
        << "Ann"
        << "T5";
    // Error 10122 leaves T5 unused. This depends on the error and not on the refusal as such: in
    // outage() a refused answer with error 11102 does hand over its token T7.
    QTest::newRow("no public profile yet keeps the token")
        << answer(R"({"success":false,"token":"T5","errors":[{"errCd":"10122"}]})") << failed
        << "Mara"
        << "T0";
    // With success but no list, the record still falls back to the representative's profile, while
    // the token T5 is taken.
    QTest::newRow("no socialProfile")
        << answer(R"({"success":true,"token":"T5"})") << failed << "Mara"
        << "T5";
    // An empty list counts as having no profile: the failure event is sent and the fallback is
    // applied.
    QTest::newRow("empty list") << withProfiles("[]") << failed << "Mara"
                                << "T0";
    QTest::newRow("other refusal")
        << answer(R"({"success":false,"code":"500","errors":[]})") << failed << "Mara"
        << "T0";
    QTest::newRow("entry that is not an object") << withProfiles("[42]") << unreadable << "Before"
                                                 << "T0";
    // The valid first name beside the bad address is dropped too: an entry that cannot be read in
    // full changes nothing in the record.
    QTest::newRow("addr that is not an address")
        << withProfiles(R"([{"frstNm":"Ann","addr":"12 High St"}])") << unreadable << "Before"
        << "T0";
    // A string in place of the list is announced as loaded although there is nothing to apply, so
    // the record stays "Before" and no row is written.
    QTest::newRow("profile list that is not a list")
        << answer(R"({"success":true,"socialProfile":"none"})") << loaded << "Before"
        << "T0";
    QTest::newRow("not JSON") << QByteArray("{\"getSocialProfileResp\":") << unreadable << "Before"
                              << "T0";
}

void tst_SocialProfileRepModel::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QString, frstNm);
    QFETCH(QString, token);
    load(body);

    QCOMPARE(f->outcome(), events);
    QCOMPARE(f->model->socialProfileRepVO().frstNm, frstNm);
    QCOMPARE(f->config->userVO().token, token);
    // Holds for every row, including those with a refused or unreadable answer.
    QVERIFY(f->model->isSocialProfileCreated());
    const QList<SocialProfileRepVO> rows = f->storedRows();
    // A row is expected only when the record was changed. "Ann" after a load and "Mara" after a
    // fallback are stored; an unreadable answer is not, and neither is the string list, which
    // announces a load but leaves "Before" in place.
    const bool stored = events != QStringList{"on_result_error"} && frstNm != "Before";
    QCOMPARE(rows.size(), stored ? 1 : 0);
    if (stored)
        QCOMPARE(rows.first(), f->model->socialProfileRepVO());
    // NaN is the state before a first successful load. It equals nothing, itself included, so the
    // test has to ask isnan instead of comparing values.
    if (events == QStringList{"on_result_error"})
        QCOMPARE(std::isnan(f->model->lastUpdated()), true);
    if (QTest::currentDataTag() == QByteArray("one entry without photo")) {
        // An empty text clears the stored one; a number is kept as its text.
        QCOMPARE(rows.first().aboutMe, QString(""));
        QCOMPARE(rows.first().phoneNr, QString("5550"));
        // The model takes its time from the fixture's clock, which allows an exact comparison
        // without a tolerance.
        QCOMPARE(f->model->lastUpdated(), double(f->time->nowMs()));
    }
    // The error event names the function that failed, which sets this case apart from other
    // unreadable answers.
    if (QTest::currentDataTag() == QByteArray("addr that is not an address"))
        QCOMPARE(f->resultError().value("functionName"), QVariant("updateVo"));
}

// The last column is the file name expected in the copy folder; empty means that no copy may
// result. Two rows use the names of files the app itself keeps in its storage folder.
void tst_SocialProfileRepModel::photoCopy_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("copy");
    QTest::newRow("downloaded") << "/img/rep/me.jpg" << 200 << "me.jpg";
    QTest::newRow("download fails") << "/img/rep/me.jpg" << 404 << "";
    QTest::newRow("named like the key/value store")
        << "/img/rep/properties.json" << 200 << "properties.json";
    QTest::newRow("named like the debug log") << "/img/log.txt" << 200 << "log.txt";
}

// The copy goes into a folder of its own: a server-chosen name replaces none of the app's files.
void tst_SocialProfileRepModel::photoCopy()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, copy);
    // The stored value and the log line are written before the load, so both files have known
    // contents when a photo of the same name arrives.
    PersistenceModel::setValue("repOptInForFirstTime", true);
    Utils::enableLog = true;
    Utils::log("kept line");
    f->gateway->serve(path, FakeGateway::Response::text(PHOTO_BYTES, status, "image/jpeg"));
    const QString url = f->gateway->url(path).toString();
    f->gateway->serve(
        "/getSocialProfile",
        FakeGateway::Response::json(withProfiles(
            QStringLiteral(R"([{"frstNm":"Ann","photoUrl":"%1"}])").arg(url).toUtf8())));
    f->model->loadSocialProfileRep();
    // The first request fetches the profile, the second the photo. The event has to come after the
    // copy is finished, because the record is checked for the local address as soon as the event
    // is seen.
    QVERIFY(f->gateway->waitForRequests(2));
    QTRY_COMPARE(f->outcome(), QStringList{"social_profile_data_loaded"});

    const QString file =
        AppStorage::filePath(SocialProfileRepModel::PHOTO_COPY_FOLDER + "/" + copy);
    // When the download fails, the address is emptied in the record and in the stored row; the
    // server's address is not kept as a substitute.
    const QString expected = copy.isEmpty() ? QString("") : QUrl::fromLocalFile(file).toString();
    QCOMPARE(f->model->socialProfileRepVO().photoUrl, expected);
    QCOMPARE(f->storedRows().value(0).photoUrl, expected);
    if (!copy.isEmpty()) {
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), PHOTO_BYTES);
    }
    // Unloading makes the next read go back to the file. A value still held in memory would hide
    // that the file had been replaced.
    PersistenceModel::unload();
    QCOMPARE(PersistenceModel::getValue("repOptInForFirstTime"), QVariant(true));
    QFile log(AppStorage::filePath("log.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Only the start is compared, since the load may have added lines of its own after this one.
    QVERIFY(log.readAll().startsWith("kept line"));
}

// Copied in order, one photo fetched for the resulting record, one save, one announcement.
void tst_SocialProfileRepModel::severalEntriesAreAnnouncedOnce()
{
    f->gateway->serve("/img/first.jpg", FakeGateway::Response::text("first", 200, "image/jpeg"));
    f->gateway->serve("/img/second.jpg", FakeGateway::Response::text("second", 200, "image/jpeg"));
    // The second entry has no first name, so "Ann" survives from the first, while "One" is
    // overwritten by "Two". Its address is a list, of which the first element counts: Leeds, not
    // Hull.
    const QString entries =
        QStringLiteral(R"([{"frstNm":"Ann","lastNm":"One","photoUrl":"%1"},)"
                       R"({"lastNm":"Two","photoUrl":"%2","addr":[{"addrCityNm":"Leeds"},)"
                       R"({"addrCityNm":"Hull"}]}])")
            .arg(f->gateway->url("/img/first.jpg").toString(),
                 f->gateway->url("/img/second.jpg").toString());
    f->gateway->serve("/getSocialProfile",
                      FakeGateway::Response::json(withProfiles(entries.toUtf8())));
    QSignalSpy changed(f->model, &SocialProfileRepModel::socialProfileRepVOChanged);
    f->model->loadSocialProfileRep();
    QTRY_COMPARE(f->outcome(), QStringList{"social_profile_data_loaded"});

    // The first photo's address is overwritten before any download starts, so that photo is never
    // requested.
    QCOMPARE(f->gateway->requestCount("/img/first.jpg"), 0);
    QCOMPARE(f->gateway->requestCount("/img/second.jpg"), 1);
    const SocialProfileRepVO& record = f->model->socialProfileRepVO();
    QCOMPARE(record.frstNm, QString("Ann"));
    QCOMPARE(record.lastNm, QString("Two"));
    QCOMPARE(record.addr.addrCityNm, QString("Leeds"));
    QVERIFY(record.photoUrl.endsWith("/second.jpg"));
    QCOMPARE(f->storedRows().size(), 1);
    // Unlike the load event, the change signal may fire more than once; the test asks only that it
    // fires.
    QVERIFY(changed.count() >= 1);
}

// The representative's number is 900123. With merging on and area code 07700 it becomes
// 07700900123; with an empty area code or merging off it stays as it is.
void tst_SocialProfileRepModel::fallback_data()
{
    QTest::addColumn<int>("mergeAreaCode");
    QTest::addColumn<QString>("areaCode");
    QTest::addColumn<int>("mergeAddress");
    QTest::addColumn<QString>("phoneNr");
    QTest::addColumn<QString>("city");
    QTest::newRow("area code merged, address taken") << 1 << "07700" << 1 << "07700900123"
                                                     << "York";
    QTest::newRow("merge without area code") << 1 << "" << 1 << "900123"
                                             << "York";
    QTest::newRow("no merge, address not allowed") << 0 << "07700" << 0 << "900123"
                                                   << "Old Town";
}

void tst_SocialProfileRepModel::fallback()
{
    QFETCH(int, mergeAreaCode);
    QFETCH(QString, areaCode);
    QFETCH(int, mergeAddress);
    QFETCH(QString, phoneNr);
    QFETCH(QString, city);
    f->setSetting(&AppConfigVO::mergeAreaCodeAndPhoneNumberInSP, mergeAreaCode);
    f->setSetting(&AppConfigVO::allowToMergerRepAddrToSocialAddr, mergeAddress);
    // The profile is read, changed and set again, so only the area code differs from the fixture's
    // data and the name and address checked below stay valid.
    RepProfileVO rep = f->repProfile->repProfile();
    rep.mobileSTDCode = areaCode;
    f->repProfile->setRepProfile(rep);
    // The old address shows whether it is replaced or kept, and the vanity name shows that the
    // fallback leaves fields it does not fill alone.
    SocialProfileRepVO record = before();
    record.addr.addrCityNm = "Old Town";
    record.addr.addrZipCd = "OT1";
    record.vanityName = "kept";
    f->model->setSocialProfileRepVO(record);
    const double lastUpdated = f->model->lastUpdated();

    load(NO_PROFILE_YET);

    QCOMPARE(f->outcome(), QStringList{"social_profile_data_failed"});
    const SocialProfileRepVO stored = f->storedRows().value(0);
    QCOMPARE(stored, f->model->socialProfileRepVO());
    QCOMPARE(stored.frstNm, QString("Mara"));
    QCOMPARE(stored.lastNm, QString("Lind"));
    QCOMPARE(stored.emailAddrTxt, QString("mara@example.com"));
    QCOMPARE(stored.phoneNr, phoneNr);
    QCOMPARE(stored.addr.addrCityNm, city);
    // A taken address has the representative's filled fields only.
    QCOMPARE(stored.addr.addrZipCd, mergeAddress ? QString("") : QString("OT1"));
    // With the address not allowed, city and postcode stay "Old Town" and "OT1" and no street line
    // is added: old and new address are not mixed.
    QCOMPARE(stored.addr.addrLine1Txt, mergeAddress ? QString("1 High St") : QString(""));
    QCOMPARE(stored.vanityName, QString("kept"));
    // The account number is not filled in by the fallback, although the user has one. It has to be
    // null and not merely empty.
    QVERIFY(stored.acctNr.isNull());
    // A fallback does not count as a load: the time stays NaN, so the next load is still due.
    QVERIFY(std::isnan(lastUpdated) && std::isnan(f->model->lastUpdated()));
    QVERIFY(f->model->isAPICallReq());
}

// Code 600 makes the model ask for a new token and hold its request back. Until the token arrives
// nothing is announced, neither a failure nor a fallback.
void tst_SocialProfileRepModel::expiredTokenIsRenewedAndSentAgain()
{
    // Counts the calls so that only the first is refused; the request sent after the renewal gets
    // a profile.
    int served = 0;
    f->gateway->handle("/getSocialProfile", [&](const FakeGateway::Request&) {
        return FakeGateway::Response::json(served++ == 0
                                               ? answer(R"({"success":false,"code":"600"})")
                                               : withProfiles(R"([{"frstNm":"Ann"}])"));
    });
    f->model->loadSocialProfileRep();
    QVERIFY(f->settle(1));
    QCOMPARE(f->renewer->requests(), 1);
    QCOMPARE(f->outcome(), QStringList());

    f->renewer->supply("T2");
    QVERIFY(f->settle(2));
    QTRY_COMPARE(f->outcome(), QStringList{"social_profile_data_loaded"});
    // The repeated request has to match the first in every field except the token, so the expected
    // object is the first request with T2 put in.
    QJsonObject first = f->fieldsOf(f->gateway->requests().at(0), "getSocialProfile");
    first["token"] = "T2";
    QCOMPARE(f->fieldsOf(f->gateway->requests().at(1), "getSocialProfile"), first);
}

// A market lists its outage codes with an "A" in front. A510 matches the answer's own code 510;
// A11102 matches the error code 11102, although that answer's own code is 500.
void tst_SocialProfileRepModel::outage_data()
{
    QTest::addColumn<QStringList>("outageCodes");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("afterCheck");
    const QByteArray withList =
        answer(R"({"success":false,"code":"510","socialProfile":[{"frstNm":"Ann"}]})");
    const QByteArray withoutList =
        answer(R"({"success":false,"code":"500","token":"T7","errors":[{"errCd":"11102"}]})");
    // Even once the check is done the profile in the answer is not used: the record stays "Before"
    // and the token T0.
    QTest::newRow("answer holding profiles is not applied")
        << QStringList{"A510"} << false << withList << QStringList();
    QTest::newRow("answer without profiles falls back")
        << QStringList{"A11102"} << false << withoutList
        << QStringList{"social_profile_data_failed"};
    QTest::newRow("during a sync") << QStringList{"A510"} << true << withoutList << QStringList();
    QTest::newRow("market without outage codes")
        << QStringList() << false << withoutList << QStringList();
}

void tst_SocialProfileRepModel::outage()
{
    QFETCH(QStringList, outageCodes);
    QFETCH(bool, syncing);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, afterCheck);
    f->setSetting(&AppConfigVO::outageErrorCode, outageCodes);
    f->sources->syncing = syncing;
    load(body);
    // These rows expect the ordinary failure at once and no outage check, so no answer is held
    // back and the steps below do not apply.
    if (syncing || outageCodes.isEmpty()) {
        QCOMPARE(f->outcome(), QStringList{"social_profile_data_failed"});
        return;
    }
    QCOMPARE(f->outcome(), QStringList{"check_outage"});
    // The event carries the model itself, so a listener can call checkOutage() on the one that is
    // waiting.
    QCOMPARE(f->recorder->last(OutageModelEvent::CHECK_OUTAGE)
                 .dataMap()
                 .value("model")
                 .value<QObject*>(),
             static_cast<QObject*>(f->model));
    f->recorder->clear();
    // The first call deals with the answer held back. The second must add nothing, so the events
    // of both calls together equal those of one.
    f->model->checkOutage();
    f->model->checkOutage();
    QCOMPARE(f->outcome(), afterCheck);
    QCOMPARE(f->model->socialProfileRepVO().frstNm,
             afterCheck.isEmpty() ? QString("Before") : QString("Mara"));
    // In the fallback row the token T7 comes from the held answer, so checkOutage() has to handle
    // the session data as well as the record.
    QCOMPARE(f->config->userVO().token, afterCheck.isEmpty() ? QString("T0") : QString("T7"));
}

// The connection closes in the middle of the body. The model sends no network error event, only
// the usual failure, and it records code 001 and stores the representative's data.
void tst_SocialProfileRepModel::transportFailureFallsBackSilently()
{
    FakeGateway::Response closed = FakeGateway::Response::json(withProfiles("[]"));
    closed.closeMidBody = true;
    f->gateway->serve("/getSocialProfile", closed);
    f->model->loadSocialProfileRep();
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), QStringList{"social_profile_data_failed"});
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("001"));
    QCOMPARE(f->storedRows().value(0).frstNm, QString("Mara"));
}

void tst_SocialProfileRepModel::loadIsDue_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("due");
    const qint64 hour = 3600 * 1000;
    QTest::newRow("never loaded") << false << qint64(0) << false << true;
    QTest::newRow("just loaded") << true << qint64(0) << false << false;
    QTest::newRow("half a second before the hour") << true << hour - 500 << false << true;
    QTest::newRow("a second before the hour") << true << hour - 1000 << false << false;
    QTest::newRow("after a reset") << true << qint64(0) << true << true;
}

void tst_SocialProfileRepModel::loadIsDue()
{
    QFETCH(bool, loaded);
    QFETCH(qint64, elapsedMs);
    QFETCH(bool, reset);
    QFETCH(bool, due);
    if (loaded)
        load(withProfiles(R"([{"frstNm":"Ann"}])"));
    if (reset)
        f->model->resetModel();
    // The clock moves only after the load, so the elapsed time counts from the moment the model
    // recorded.
    f->time->advance(elapsedMs);
    QCOMPARE(f->model->isAPICallReq(), due);
}

// The label falls back to the code itself when the state is unknown or the market uses no
// reference data, so the result is not empty in any row.
void tst_SocialProfileRepModel::stateLabel_data()
{
    QTest::addColumn<QString>("useProvided");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::newRow("known state") << "1"
                                 << "NYK"
                                 << "North Yorkshire";
    QTest::newRow("unknown state") << "1"
                                   << "ZZZ"
                                   << "ZZZ";
    QTest::newRow("market without reference data") << "0"
                                                   << "NYK"
                                                   << "NYK";
}

void tst_SocialProfileRepModel::stateLabel()
{
    QFETCH(QString, useProvided);
    QFETCH(QString, code);
    QFETCH(QString, label);
    f->setSetting(&AppConfigVO::useProvidedAddressData, useProvided);
    // The six leading commas leave the first six columns empty, which puts NYK in STATE_CD and its
    // name in STATE_TXT. One comma more or less would shift every value.
    f->addressCSV->parseAddresses(
        "PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,STATE_CD,STATE_TXT,"
        "CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT\n"
        ",,,,,,NYK,North Yorkshire,HG,Harrogate,HG1,\n");
    // With the parsed content released first, the known state's label can be found only if the
    // look-up brings the reference data back by itself.
    f->addressCSV->removeCSVContent();

    QCOMPARE(f->model->getLabelforState(code), label);
    // The reference data are released after the look-up.
    QCOMPARE(f->addressCSV->getFieldByCode("NYK", AddressCSVModel::STATE), QString(""));
    // The label is derived while the entry is read, from a code alone. Here the address is a plain
    // object; the model accepts that as well as a list.
    const SocialProfileRepVO record = f->model->updateSocialProfileVO(
        QJsonDocument::fromJson(QStringLiteral(R"({"addr":{"addrStCd":"%1"}})").arg(code).toUtf8())
            .object(),
        before());
    QCOMPARE(record.addr.addrStCdLbl, label);
}

void tst_SocialProfileRepModel::storedProfileReadsBackEqual()
{
    SocialProfileRepVO record = before();
    record.acctNr = "A77";
    record.findRepOptIn = "1";
    record.photoUrl = "file:///data/photo/rep_1.jpg";
    record.addr.addrLine1Txt = "12 Orchard Lane";
    record.addr.addrCityNm = "Harrogate";
    record.addr.geoLoc = QVariantMap{{"latitude", "53.99"}, {"longitude", "-1.54"}};
    f->model->setSocialProfileRepVO(record);
    f->model->saveItem();
    // Saving twice must leave one row: the second save replaces the first instead of adding to it.
    f->model->saveItem();

    const QList<SocialProfileRepVO> rows = f->storedRows();
    QCOMPARE(rows.size(), 1);
    SocialProfileRepVO expected = record;
    // The id is given by the storage, so it is taken from the row before the records are compared
    // as a whole.
    expected.id = rows.first().id;
    QCOMPARE(rows.first(), expected);
    // A field that was never set comes back as null, not as an empty text.
    QVERIFY(rows.first().showOnMap.isNull());
    // The record is blanked first; otherwise getData() could do nothing and the comparison would
    // still pass.
    f->model->setSocialProfileRepVO(SocialProfileRepVO());
    f->model->getData();
    QCOMPARE(f->model->socialProfileRepVO(), expected);
    QCOMPARE(f->model->socialProfileRep().value("addr").toMap().value("geoLoc"),
             record.addr.geoLoc);
}

// With the storage torn down, saving and reading each announce their own error, in the order of
// the calls, and the record in memory stays as it was.
void tst_SocialProfileRepModel::storageFailures()
{
    f->encrypted->tearDown();
    f->model->saveItem();
    f->model->getData();
    QCOMPARE(f->outcome(), (QStringList{"sql_data_set_error", "sql_data_get_error"}));
    QCOMPARE(f->model->socialProfileRepVO(), before());
}

void tst_SocialProfileRepModel::resetForgetsEverything()
{
    f->model->saveItem();
    // Both folders get a file, so the reset has to remove their contents along with the folders
    // themselves.
    for (const QString& folder :
         {SocialProfileRepModel::PHOTO_COPY_FOLDER, SocialProfileRepModel::UPLOADED_PHOTO_FOLDER}) {
        QVERIFY(QDir().mkpath(AppStorage::filePath(folder)));
        QFile photo(AppStorage::filePath(folder + "/old.jpg"));
        QVERIFY(photo.open(QIODevice::WriteOnly));
    }
    QSignalSpy changed(f->model, &SocialProfileRepModel::socialProfileRepVOChanged);

    f->model->resetModel();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(f->model->socialProfileRepVO(), SocialProfileRepVO());
    QCOMPARE(f->storedRows().size(), 0);
    // After a reset the time is 0, not the NaN of a model that has never loaded. Both count as
    // due.
    QCOMPARE(f->model->lastUpdated(), 0.0);
    QVERIFY(f->model->isAPICallReq());
    QVERIFY(!QFile::exists(AppStorage::filePath(SocialProfileRepModel::PHOTO_COPY_FOLDER)));
    QVERIFY(!QFile::exists(AppStorage::filePath(SocialProfileRepModel::UPLOADED_PHOTO_FOLDER)));
}

// A screen answering the model's event with its own of the same type string reaches neither
// itself again nor the model's listeners.
void tst_SocialProfileRepModel::deliveryIsByClass()
{
    QObject chain;
    QObject screen;
    int chainHeard = 0;
    int screenHeard = 0;
    // The listener raises the screen's event from inside the model's. If delivery went by the type
    // string alone, that raise would call this same listener again without end; matching the class
    // as well keeps each count at one.
    f->bus->on(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED, &chain, [&] {
        ++chainHeard;
        f->bus->raise(SCREEN_LOADED);
    });
    f->bus->on(SCREEN_LOADED, &screen, [&] { ++screenHeard; });
    load(withProfiles(R"([{"frstNm":"Ann"}])"));
    QCOMPARE(chainHeard, 1);
    QCOMPARE(screenHeard, 1);
}

// Opting in is offered unless the record says "1"; a missing value counts like "0".
void tst_SocialProfileRepModel::optInReadsTheRecord_data()
{
    QTest::addColumn<QString>("findRepOptIn");
    QTest::addColumn<bool>("offered");
    QTest::newRow("not listed") << "0" << true;
    QTest::newRow("listed") << "1" << false;
    QTest::newRow("never set") << QString() << true;
}

void tst_SocialProfileRepModel::optInReadsTheRecord()
{
    QFETCH(QString, findRepOptIn);
    QFETCH(bool, offered);
    // Opting in is allowed for the market in every row, so the result depends on the record alone.
    f->setSetting(&AppConfigVO::allowRepOptIn, "1");
    // A null value leaves the field out of the entry altogether, which differs from sending it
    // empty.
    load(withProfiles(findRepOptIn.isNull()
                          ? QByteArray(R"([{"frstNm":"Ann"}])")
                          : R"([{"findRepOptIn":")" + findRepOptIn.toUtf8() + R"("}])"));
    QCOMPARE(f->config->checkForOptIn(), offered);
}

QTEST_MAIN(tst_SocialProfileRepModel)
#include "tst_SocialProfileRepModel.moc"

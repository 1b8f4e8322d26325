/*
 * Drives a wishlist presentation model through a test fixture and checks what it does to the
 * lines, the events it sends, and the loader and alert state. Most tests put lines into the
 * fixture's model, raise an answer or command on its bus, then read the same line objects and the
 * event recorder. A few call the presentation model directly. The fixture is rebuilt for every
 * test run, while the global ordering flag has to be put back by hand. Tests that count events
 * clear the recorder after setup where earlier events must not be counted.
 */
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "shell/events/WishlistEvent.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/WishlistViewFixture.h"

using Event_ = WishlistModelEvent;

namespace {
// Builds the answer for one line. A null avlbltyCd leaves the key out altogether, whereas an empty
// but non-null string would still be sent, so the default argument is how a test says "no code in
// the answer".
QVariantMap result(const QString& lineNr, bool success, const QString& avlbltyCd = {},
                   const QString& errCd = {})
{
    QVariantMap entry{{"lineNr", lineNr}, {"success", success}};
    if (!avlbltyCd.isNull())
        entry.insert("avlbltyCd", avlbltyCd);
    // The message is fixed, so a test that passes an errCd can expect "Gone" as the line's
    // validationError.
    if (!errCd.isEmpty())
        entry.insert("errors", QVariantList{QVariantMap{{"errCd", errCd}, {"errMsg", "Gone"}}});
    return entry;
}

// Wraps line results in the map shape used without full ordering. The outer success stays true
// even when single lines failed; failures are told per entry. Full ordering uses a list of maps
// instead, built in the tests themselves.
QVariantMap plainAnswer(const QVariantList& results)
{
    return {{"itemvalidation", QVariantMap{{"success", true}, {"items", results}}}};
}

OrderTypeVO orderType(const QString& code, double year, const QStringList& campaigns)
{
    OrderTypeVO type;
    type.ordTyp = code;
    type.ordTypLbl = code;
    type.cmpgnYrNr = year;
    type.itemCampaignList = campaigns;
    return type;
}
} // namespace

// Qt Test runs each private slot as a test, apart from init and cleanup, which it calls around
// every test and every data row, and the _data slots, which supply the rows. The helpers sit under
// plain private so that they are not run as tests.
class tst_WishlistViewPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void customerPlainAnswerChangesOnlyFailedLines();
    void repPlainAnswer();
    void perOrderTypeAnswer_data();
    void perOrderTypeAnswer();
    void failureMidwayReportsOnce_data();
    void failureMidwayReportsOnce();
    void offlineValidationAsksNothing();
    void refusedValidationShowsTheMappedText();
    void totalsAndTheValidLineCheck();
    void blockingLines_data();
    void blockingLines();
    void dateSort_data();
    void dateSort();
    void downloads();

private:
    WishlistItemPtr add(const QString& product, const QString& customer = "C1",
                        const QString& name = "Ann");
    void startRep(bool full);

    std::unique_ptr<WishlistViewFixture> f;
};

void tst_WishlistViewPresentationModel::init()
{
    f = std::make_unique<WishlistViewFixture>();
    // A failed check here makes Qt Test skip the test that was about to run, so no test works on a
    // fixture that did not start.
    QVERIFY(f->start());
}

void tst_WishlistViewPresentationModel::cleanup()
{
    f.reset();
    // This flag is static and outlives the fixture. Without the reset, a test that called
    // startRep(true) would leave full ordering on for the tests after it.
    AppConstants::supportFullRepOrd = false;
}

// Adds a line and returns the same shared object, so a test can change it afterwards and see what
// the presentation model writes to it. Each line is built with 2 and a price of 1.25, which is
// where the expected total of 2.50 for one valid line comes from.
WishlistItemPtr tst_WishlistViewPresentationModel::add(const QString& product,
                                                       const QString& customer, const QString& name)
{
    WishlistItemPtr item = line(product, 2, customer, name);
    item->price = Money::fromDecimalText(u"1.25");
    // The number of lines already present becomes the last digit of the seconds, so lines added
    // one after another get rising times: 10:00:00, then 10:00:01. This holds for up to ten lines.
    // The month counts from 0, so this is 5 January.
    item->dateAdded = "2021/0/5 10:00:0" + QString::number(f->h.model->items().size());
    f->h.model->addItem(item);
    return item;
}

// Switches the fixture to a representative; full chooses between the per order type answer and the
// plain one. It sets the static flag that cleanup puts back.
void tst_WishlistViewPresentationModel::startRep(bool full)
{
    f->h.appConfig->userVO().isRep = 1;
    AppConstants::supportFullRepOrd = full;
    FullRepOrderingVO block;
    block.paiCdGrn = "grn";
    block.paiCdRed = "red";
    block.paiCdYel = "ylw";
    f->h.appConfig->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    f->pm->setSortFieldID(WishlistViewPresentationModel::CUSTOMER());
}

// For a customer the answer touches only the success state and error text; the codes RED and GRN
// in it must not reach the lines.
void tst_WishlistViewPresentationModel::customerPlainAnswerChangesOnlyFailedLines()
{
    WishlistItemPtr failed = add("111");
    WishlistItemPtr fine = add("222");
    WishlistItemPtr again = add("333");
    again->validateSuccess = 0;
    again->validationError = "old";
    // A marker value: the answer carries GRN for this line, so finding X afterwards proves the
    // code was ignored.
    fine->avlbltyCd = "X";
    // The loader is opened by hand so that the last check can show that handling the answer closes
    // it.
    LoadingManager::showBusyLoader();
    f->h.recorder->clear();
    f->h.bus->raise(Event_::VALIDATE_ITEM_SUCCESS,
                    plainAnswer({result("111", false, "RED", "E1"), result("222", true, "GRN"),
                                 result("333", true)}));

    QCOMPARE(failed->validateSuccess, 0);
    QCOMPARE(failed->validationError, QString("Gone"));
    QCOMPARE(fine->validateSuccess, 1);
    QCOMPARE(fine->avlbltyCd, QString("X"));
    QCOMPARE(failed->avlbltyCd, QString());
    QCOMPARE(again->validateSuccess, 1);
    QCOMPARE(again->validationError, QString());
    // Two updates for three results: 111 turned invalid and 333 turned valid, while 222 was valid
    // before and after.
    QCOMPARE(f->h.recorder->count(Event_::UPDATE_VIEW), 2);
    QCOMPARE(f->h.recorder->count(WishlistEvent::REFRESH_COUNT), 1);
    // The two valid lines count 2 each, giving 4; the failed line is left out, otherwise this
    // would be 6.
    QCOMPARE(f->h.recorder->last(WishlistEvent::REFRESH_COUNT).dataMap().value("count"),
             QVariant(4));
    QCOMPARE(f->h.recorder->count(Event_::ENABLE_SUBMIT), 1);
    QVERIFY(!LoadingManager::isOpen());
}

// Without full ordering: availability follows every result, an absent code empties it, and two
// lines of one product (two customers) each take their own result.
void tst_WishlistViewPresentationModel::repPlainAnswer()
{
    startRep(false);
    WishlistItemPtr bob = add("111", "C2", "Bob");
    WishlistItemPtr ann = add("111", "C1", "Ann");
    WishlistItemPtr other = add("222", "C1", "Ann");
    other->avlbltyCd = "OLD";
    // Sorted again now that the lines exist. Bob was added first, yet the first result for 111 is
    // expected on Ann's line, so results are not handed out in the order of adding.
    f->pm->setSortFieldID(WishlistViewPresentationModel::CUSTOMER());
    f->h.bus->raise(Event_::VALIDATE_ITEM_SUCCESS,
                    plainAnswer({result("111", false, "RED", "E1"), result("111", true, "GRN"),
                                 result("222", true)}));

    QCOMPARE(ann->validateSuccess, 0);
    QCOMPARE(ann->avlbltyCd, QString("RED"));
    QCOMPARE(bob->validateSuccess, 1);
    QCOMPARE(bob->avlbltyCd, QString("GRN"));
    QCOMPARE(other->avlbltyCd, QString());
    const QList<Event> views = f->h.recorder->events(Event_::UPDATE_VIEW);
    QCOMPARE(views.first().dataMap().value("index"), QVariant(1));
    QCOMPARE(views.first().dataMap().value("VO").value<WishlistItemPtr>(), ann);
}

// The first row meets every condition and each later row breaks one, so a row that fails points to
// the condition concerned. The matching row also shows that a line year of "15" is taken as 2015.
void tst_WishlistViewPresentationModel::perOrderTypeAnswer_data()
{
    QTest::addColumn<QString>("lineType");
    QTest::addColumn<QString>("campaignYear");
    QTest::addColumn<double>("typeYear");
    QTest::addColumn<QStringList>("campaigns");
    QTest::addColumn<bool>("changed");

    const QStringList campaigns{"2015_07"};
    QTest::newRow("matching line") << "REG"
                                   << "15" << 2015.0 << campaigns << true;
    QTest::newRow("another order type") << "WEB"
                                        << "15" << 2015.0 << campaigns << false;
    QTest::newRow("campaign outside the list") << "REG"
                                               << "15" << 2015.0 << QStringList{"2015_08"} << false;
    // The campaign list moves to 2016 along with the line, so only the order type's own year of
    // 2015 keeps the line from matching.
    QTest::newRow("another year") << "REG"
                                  << "2016" << 2015.0 << QStringList{"2016_07"} << false;
}

void tst_WishlistViewPresentationModel::perOrderTypeAnswer()
{
    QFETCH(QString, lineType);
    QFETCH(QString, campaignYear);
    QFETCH(double, typeYear);
    QFETCH(QStringList, campaigns);
    QFETCH(bool, changed);

    startRep(true);
    WishlistItemPtr item = add("111");
    item->orderType = lineType;
    item->campaignYear = campaignYear;
    // Starts as failed so that the successful result shows up as a change; a line that is not
    // matched stays at 0.
    item->validateSuccess = 0;
    f->h.bus->raise(Event_::VALIDATE_ITEM_SUCCESS,
                    QVariantList{QVariantMap{
                        {"orderType", QVariant::fromValue(orderType("REG", typeYear, campaigns))},
                        {"items", QVariantList{result("111", true, "YLW")}}}});

    QCOMPARE(item->validateSuccess, changed ? 1 : 0);
    QCOMPARE(item->avlbltyCd, changed ? QString("YLW") : QString());
    QCOMPARE(f->h.recorder->count(Event_::UPDATE_VIEW), changed ? 1 : 0);
    // Submitting is enabled once in every row, even when no line matched the order type.
    QCOMPARE(f->h.recorder->count(Event_::ENABLE_SUBMIT), 1);
}

// The expected function name differs because each answer shape is reported under its own handler's
// name.
void tst_WishlistViewPresentationModel::failureMidwayReportsOnce_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("functionName");

    QTest::newRow("per order type") << true << "validatePAIItems";
    QTest::newRow("plain") << false << "validateItemSuccess";
}

void tst_WishlistViewPresentationModel::failureMidwayReportsOnce()
{
    QFETCH(bool, full);
    QFETCH(QString, functionName);

    startRep(full);
    WishlistItemPtr item = add("111");
    item->orderType = "REG";
    // The second entry is a string where a map is expected, so handling breaks after the first
    // entry has been read.
    const QVariantList results{result("111", false, "RED", "E1"), QVariant("broken")};
    // Both branches are wrapped in QVariant because a list and a map have no common type for the
    // conditional operator.
    const QVariant answer =
        full ? QVariant(QVariantList{QVariantMap{
                   {"orderType", QVariant::fromValue(orderType("REG", 2015, {"2015_07"}))},
                   {"items", results}}})
             : QVariant(plainAnswer(results));
    f->h.recorder->clear();
    f->h.bus->raise(Event_::VALIDATE_ITEM_SUCCESS, answer);

    // The first result stays applied; the failure does not roll it back. What must not follow is
    // the closing work, so neither the submit event nor the count refresh may appear.
    QCOMPARE(item->validateSuccess, 0);
    QCOMPARE(f->h.recorder->count(AppErrorEvent::ON_RESULT_ERROR), 1);
    const QVariantMap error = f->h.recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value("functionName").toString(), functionName);
    QCOMPARE(error.value("className").toString(), QString("WishlistViewPresentationModel"));
    QVERIFY(!f->h.recorder->contains(Event_::ENABLE_SUBMIT));
    QVERIFY(!f->h.recorder->contains(WishlistEvent::REFRESH_COUNT));
}

void tst_WishlistViewPresentationModel::offlineValidationAsksNothing()
{
    // A line is present so that the missing request can only be due to being offline, not to an
    // empty wishlist.
    add("111");
    QVERIFY(f->setOnline(false));
    LoadingManager::showBusyLoader();
    f->pm->validateItems();

    QCOMPARE(f->h.gateway->requestCount("/validateItems"), 0);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!AlertManager::isOpen());
}

void tst_WishlistViewPresentationModel::refusedValidationShowsTheMappedText()
{
    WishlistItemPtr item = add("111");
    // Copies the line itself, not the pointer, so that a change made through item would show in
    // the comparison at the end.
    const WishlistItemVO before = *item;
    LoadingManager::showBusyLoader();
    f->h.bus->raise(Event_::VALIDATE_ITEM_FAILED, QVariantMap{{"code", "x"}, {"message", "Nope"}});

    QVERIFY(!LoadingManager::isOpen());
    // The expected text comes from the same language lookup, so the test does not depend on the
    // wording it returns.
    QCOMPARE(f->alertMessage(), f->language->getErrorMsgByCode("x", "Nope"));
    QCOMPARE(*item, before);
}

// Covers the empty list first, then one valid line next to an invalid one. The valid line check
// closes the loader in both cases, but shows an alert only when it finds no valid line.
void tst_WishlistViewPresentationModel::totalsAndTheValidLineCheck()
{
    QCOMPARE(f->pm->getTotalPrice(), Money());
    LoadingManager::showBusyLoader();
    QVERIFY(!f->pm->isOneItemValid());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->alertMessage(), f->text("wishlist_no_valid_items_msg"));
    // The alert has to be closed here, or the check at the end that none is open would fail on
    // this one.
    AlertManager::closeAlert();

    add("111");
    WishlistItemPtr invalid = add("222");
    invalid->validateSuccess = 0;
    // One valid line gives 2 x 1.25 = 2.50. The invalid line adds nothing; with it the total would
    // be 5.00.
    QCOMPARE(f->pm->getTotalPrice(), Money::fromDecimalText(u"2.50"));
    LoadingManager::showBusyLoader();
    QVERIFY(f->pm->isOneItemValid());
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!AlertManager::isOpen());
}

// The two flags work separately: a RED line passes with the grey flag set and the red one clear.
// The last row blocks with both flags at 0, because an invalid line blocks whatever its code.
void tst_WishlistViewPresentationModel::blockingLines_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("valid");
    QTest::addColumn<bool>("blocks");

    QTest::newRow("grey, grey blocks") << "GRY" << 1 << 0 << 1 << true;
    QTest::newRow("grey, grey allowed") << "GRY" << 0 << 0 << 1 << false;
    QTest::newRow("red, red allowed") << "RED" << 1 << 0 << 1 << false;
    QTest::newRow("red, red blocks") << "RED" << 1 << 1 << 1 << true;
    QTest::newRow("invalid line") << "GRN" << 0 << 0 << 0 << true;
}

void tst_WishlistViewPresentationModel::blockingLines()
{
    QFETCH(QString, code);
    QFETCH(int, grey);
    QFETCH(int, red);
    QFETCH(int, valid);
    QFETCH(bool, blocks);

    FullRepOrderingVO block;
    block.must_remove_PAI_GREY = grey;
    block.must_remove_PAI_RED = red;
    f->h.appConfig->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    // This line stays untouched, so the rows where the check blocks show that one offending line
    // among several is enough.
    add("111");
    WishlistItemPtr item = add("222");
    item->avlbltyCd = code;
    item->validateSuccess = valid;
    QCOMPARE(f->pm->isOneItemInvalid(), blocks);
}

// The result is 1 when the first date is the earlier one, which puts newer lines on top. In the
// last row month 11 is December and month 0 is January, so the first date is the later one and the
// result is -1.
void tst_WishlistViewPresentationModel::dateSort_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    QTest::newRow("equal") << "2021/0/5 9:05:07"
                           << "2021/0/5 9:05:07" << 0;
    QTest::newRow("earlier first") << "2021/0/5 9:05:07"
                                   << "2021/0/5 9:05:08" << 1;
    QTest::newRow("month from 0, later first") << "2021/11/31 0:00:00"
                                               << "2021/0/31 23:59:59" << -1;
}

void tst_WishlistViewPresentationModel::dateSort()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);

    WishlistItemVO first;
    first.dateAdded = a;
    WishlistItemVO second;
    second.dateAdded = b;
    // The values are compared exactly, so the function has to return -1, 0 or 1 and not just the
    // right sign.
    QCOMPARE(WishlistViewPresentationModel::dateSortFunction(first, second), order);
}

// Follows a picture from the request, through the recorded job, to three completion events: a
// failed one, one for a line not in the wishlist, and a successful one. It ends with a request for
// an unknown brochure.
void tst_WishlistViewPresentationModel::downloads()
{
    BrochureVO brochure;
    brochure.brochureID = "B1";
    SpreadVO spread;
    spread.spreadID = "S2";
    spread.addToBag = "7";
    // An empty spread comes first, so the right one must be found by its ID. The addToBag value of
    // 7 then proves which spread reached the job.
    brochure.pagesCollection = {SpreadVO(), spread};
    f->h.neighbours->brochures.insert("B1", brochure);
    WishlistItemPtr item = add("111");
    f->h.bus->raise(WishlistEvent::DOWNLOAD_SPREAD,
                    QVariantMap{{"vo", QVariant::fromValue(item)},
                                {"spread", QVariantMap{{"brochureID", "B1"}, {"spreadID", "S2"}}},
                                {"spreadIndex", 3}});
    QCOMPARE(f->flows->jobs.size(), 1);
    QCOMPARE(f->flows->jobs.first().spread.addToBag, QString("7"));
    QCOMPARE(f->flows->jobs.first().spreadIndex, 3);
    QCOMPARE(f->flows->jobs.first().imageSize, QString("large"));
    QCOMPARE(f->flows->jobs.first().smallImageSize, QString("small"));
    QCOMPARE(f->flows->calls, QStringList{"startDownload"});

    // isSmallImageSuccess is left unset for now, which makes the first completion count as a
    // failed picture even though both paths are filled in.
    DownloadProgressVO done;
    done.itemData = QVariant::fromValue(item);
    done.smallImageLocalPath = "small.jpg";
    done.imageLocalPath = "large.jpg";
    done.spreadIndex = 3;
    f->h.bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, done));
    // A failed picture keeps the line's paths, and its row is handed the line again, so that
    // its spinner ends on the placeholder.
    QCOMPARE(item->itemImagePath, QString());
    QCOMPARE(f->h.recorder->count(Event_::UPDATE_VIEW), 1);
    // The index is the spreadIndex sent with the download, not the line's place in the list, which
    // holds a single line here.
    QCOMPARE(f->h.recorder->last(Event_::UPDATE_VIEW).dataMap().value("index"), QVariant(3));
    done.isSmallImageSuccess = true;
    // Built but never added to the model, so it stands for a line deleted while its download was
    // running. Its completion must neither set paths nor send an update, hence the count stays at
    // 1.
    WishlistItemPtr deleted = line("999");
    done.itemData = QVariant::fromValue(deleted);
    f->h.bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, done));
    QCOMPARE(deleted->itemImagePath, QString());
    QCOMPARE(f->h.recorder->count(Event_::UPDATE_VIEW), 1);
    // The same progress data, now for the listed line, stores both the small and the large path.
    done.itemData = QVariant::fromValue(item);
    f->h.bus->dispatch(SpreadDownloadEvent(SpreadDownloadEvent::DOWNLOAD_COMPLETE, done));
    QCOMPARE(item->itemImagePath, QString("small.jpg"));
    QCOMPARE(item->largeImagePath, QString("large.jpg"));
    QCOMPARE(f->h.recorder->last(Event_::UPDATE_VIEW).dataMap().value("index"), QVariant(3));

    // With no brochure to be found, the request ends in one data format error and starts no job,
    // so the earlier job remains the only one.
    f->h.neighbours->brochures.clear();
    f->h.bus->raise(WishlistEvent::DOWNLOAD_SPREAD,
                    QVariantMap{{"vo", QVariant::fromValue(item)},
                                {"spread", QVariantMap{{"brochureID", "NONE"}}}});
    QCOMPARE(f->h.recorder->count(AppErrorEvent::INVALID_DATA_FORMAT), 1);
    QCOMPARE(f->flows->jobs.size(), 1);
}

// Supplies main and runs the slots above. The .moc include after it is needed because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(tst_WishlistViewPresentationModel)
#include "tst_WishlistViewPresentationModel.moc"

/*
 * Drives the confirmation's model from start to end: a fake gateway serves a pricing or submit
 * answer, the real models load it, and activate() then builds a new presentation model whose
 * content, totals and page data are compared. The gateway answers have to be in before activate(),
 * since the tests read what the model shows right after it. A new fixture with one selected
 * pending order is built before each test row and torn down after it. The money format and the
 * link opener are global, so init() sets them and cleanup() takes them back.
 */
#include "core/utils/Utils.h"
#include "order/checkout/model/presentation/ConfirmationTexts.h"
#include "order/checkout/model/presentation/OrderConfirmationViewPM.h"
#include "platform/links/UrlOpener.h"
#include "ReviewFixture.h"
#include "shell/events/GlobalEvents.h"
#include "support/SettingsEdit.h"

// The confirmation's model against the real pending order and pricing models, with what a
// submission and a pricing through the loopback gateway leave: the header's rules, the
// totals from the pricing or the submit answer, the delivery block, the page-load data and
// the ways on.
namespace {
using Response = FakeGateway::Response;

// One price is a number and the other a text, so both forms pass through the code that builds the
// product list. LINES must stay above PRICED: objects in one source file are initialised in the
// order they are written, and PRICED copies it.
const QJsonArray LINES{
    QJsonObject{{"lineNr", "101"}, {"qty", 2}, {"repTotalPrc", 3.5}, {"ordId", 11}},
    QJsonObject{{"lineNr", "102"}, {"qty", 1}, {"repTotalPrc", "1.25"}, {"ordId", 11}}};
// The amounts differ on purpose of the check from those in FIRST_ORDER, such as 42.5 against 44,
// so a total shows which of the two answers it came from.
const QJsonObject PRICED{{"orderId", 11},
                         {"brchrPrc", 42.5},
                         {"repPrc", 31.88},
                         {"totalErngs", 10.62},
                         {"totalLineItems", 2},
                         {"totalQty", 3},
                         {"charges", QJsonObject{{"chargeAmount", 1.5}}},
                         {"items", LINES}};
const QByteArray FIRST_ORDER = R"({"order":{"success":true,"ordCnfrmtnNbr":"C-1","shipFeeAmt":2.5,)"
                               R"("taxAmt":3.1,"totalAmt":44,"tevarOrderTotal":30,"discountAmt":9,)"
                               R"("amtDueAmt":38.9,"orderDt":"2027-01-12T10:30:00"}})";
// Carries a number but no amounts, so a figure kept from an earlier answer would show up.
const QByteArray SECOND_ORDER = R"({"order":{"success":true,"ordCnfrmtnNbr":"C-2"}})";

// Takes the place of the real opener, so that no browser starts; it notes the address and reports
// success.
class RecordingOpener : public UrlOpener {
public:
    QList<QUrl> opened;

protected:
    bool launch(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
};
} // namespace

class tst_OrderConfirmationViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void header_data();
    void header();
    void title_data();
    void title();
    void totalsFromTheSubmitAnswer();
    void secondOrderShowsNoneOfTheFirst();
    void polishFeeWithoutShippingDetails();
    void delivery_data();
    void delivery();
    void orderTypeLabelKeptForLaterFills();
    void pageLoadData_data();
    void pageLoadData();
    void payment_data();
    void payment();
    void historyEmptiesTheList();

private:
    void submit(const QByteArray& answer);
    void price(const QJsonObject& pricing);
    QVariantMap activate(QVariant* data = nullptr);
    QString row(const QString& name) const;
    CheckoutFixture& c() const { return *r->c; }

    // Holds the whole environment of one test row. c() reaches through it and is valid just
    // between init() and cleanup().
    std::unique_ptr<ReviewFixture> r;
    // The same object that init() selects in the orders model, so a test can change a field here
    // and activate() will pick it up.
    std::shared_ptr<RepPendingOrderVO> m_order;
    // Null until activate() is called. The model is ended through destroy(), not delete.
    OrderConfirmationViewPM* m_pm = nullptr;
    RecordingOpener m_opener;
};

// Runs before each test row. The fixture has to exist first, because c() reads through it. The
// order's id 11 is the one used in PRICED and LINES.
void tst_OrderConfirmationViewPM::init()
{
    r = std::make_unique<ReviewFixture>();
    QVERIFY(r->start());
    Utils::currencyFormat = QStringLiteral("£%.2f");
    m_order = std::make_shared<RepPendingOrderVO>();
    m_order->ordId = 11;
    m_order->cmpgnNr = 3;
    m_order->cmpgnYrNr = "2026";
    m_order->orderTyp = "REG";
    RepPendingOrderDetailVO detail;
    detail.ordId = 11;
    m_order->repPendingOrderDetailVO = QVariant::fromValue(detail);
    c().orders->setSelectedRepPendingOrderVO(m_order);
    c().f->config->userVO().repDummyCustomer = QVariantMap{{"displayName", "Rita Rep"}};
    m_opener.opened.clear();
    UrlOpener::install(&m_opener);
}

// Runs after each test row, including those that never made a model, hence the null check. The
// model comes from the fixture's context, so it ends before the fixture does, and the opener is
// uninstalled so that no global pointer to m_opener stays behind.
void tst_OrderConfirmationViewPM::cleanup()
{
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    UrlOpener::install(nullptr);
    Utils::currencyFormat.clear();
    m_order.reset();
    r.reset();
}

// Places the order against the given answer and waits until one more request than before has been
// dealt with. The count is taken before the call so that requests from an earlier price() or
// submit() are not mistaken for this one.
void tst_OrderConfirmationViewPM::submit(const QByteArray& answer)
{
    c().f->gateway.serve("/submitRepOrder", Response::json(answer));
    const int before = c().f->gateway.requestCount();
    c().orders->doPlaceOrder();
    // A failing QVERIFY leaves just this helper; the calling test is marked as failed but carries
    // on with its next line.
    QVERIFY(c().f->settle(before + 1));
}

// Loads a pricing answer for m_order in the same way as submit(): serve first, count, call, then
// wait for one more request.
void tst_OrderConfirmationViewPM::price(const QJsonObject& pricing)
{
    c().f->gateway.serve("/calcOrder", Response::json(CheckoutFixture::priced(pricing)));
    const int before = c().f->gateway.requestCount();
    c().pricing->loadPricingDetails(*m_order);
    QVERIFY(c().f->settle(before + 1));
}

// Builds a new model, ending the last one, and returns its content. Without an argument it passes
// a copy of the selected order, so changes to m_order must come before the call. With an argument
// it passes that data and writes back what the model wants kept, which lets a test call it again
// as a later visit to the screen.
QVariantMap tst_OrderConfirmationViewPM::activate(QVariant* data)
{
    if (m_pm)
        m_pm->destroy();
    m_pm = c().f->context.create<OrderConfirmationViewPM>(&c().owner);
    const QVariant pushed =
        data ? *data : QVariant::fromValue(*c().orders->selectedRepPendingOrderVO());
    const QVariant kept = m_pm->activate(pushed);
    if (data)
        *data = kept;
    return m_pm->content();
}

QString tst_OrderConfirmationViewPM::row(const QString& name) const
{
    for (const QVariant& line : m_pm->totals())
        if (line.toMap().value("name") == name)
            return line.toMap().value("value").toString();
    return "<none>";
}

// The year in the header comes from the submission date, not from the order: campaign 3 sent in
// January 2027 reads "3 - 2027". The campaign and type placeholders are filled wherever they
// occur, the date just the first time. Without a date the year is empty, which leaves two blanks
// after the dash.
void tst_OrderConfirmationViewPM::header_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDateTime>("submitted");
    QTest::addColumn<int>("use24HourTimeFormat");
    QTest::addColumn<QString>("text");
    const QDateTime jan(QDate(2027, 1, 12), QTime(10, 30));
    const QDateTime midnight(QDate(2027, 1, 1), QTime(0, 0));
    QTest::newRow("default")
        << "[Bexa received your {cmpgnNr} {ordType} ordered on {ordSubDate}]" << jan << 0
        << "[Bexa received your [C]3 - 2027 Regular ordered on 01/12/27, 10:30 AM]";
    QTest::newRow("twice each: date only once")
        << "{cmpgnNr}/{cmpgnNr} {ordType}{ordType} {ordSubDate} {ordSubDate}" << jan << 0
        << "[C]3 - 2027/[C]3 - 2027 RegularRegular 01/12/27, 10:30 AM {ordSubDate}";
    // A 24-hour clock reads 00:00 at midnight, never 24:00.
    QTest::newRow("24-hour clock at midnight")
        << "ordered on {ordSubDate}" << midnight << 1 << "ordered on 01/01/27, 00:00";
    QTest::newRow("24-hour clock in the morning")
        << "ordered on {ordSubDate}" << jan << 1 << "ordered on 01/12/27, 10:30";
    // No submission date: an empty year and date-time, no crash.
    QTest::newRow("no submission date")
        << "{cmpgnNr} on {ordSubDate}" << QDateTime() << 0 << "[C]3 -  on ";
}

// Calls the text functions directly and needs no model. The clock setting affects dateTime()
// alone; header() gets the finished text.
void tst_OrderConfirmationViewPM::header()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, submitted);
    QFETCH(int, use24HourTimeFormat);
    QFETCH(QString, text);
    c().f->config->setSetting(&AppConfigVO::use24HourTimeFormat, use24HourTimeFormat);
    const QString dateTime = ConfirmationTexts::dateTime(submitted, c().f->config);
    QCOMPARE(ConfirmationTexts::header(pattern, "[C]", 3, submitted, "Regular", dateTime), text);
}

// The confirmation number needs both a successful pricing and the submit figures switched on. In
// the last row the switch is on and the order was accepted, but the failed pricing still brings
// back the order id.
void tst_OrderConfirmationViewPM::title_data()
{
    QTest::addColumn<bool>("priced");
    QTest::addColumn<int>("submitFigures");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("order id") << true << 0 << "[Order ID]#11"
                              << "";
    QTest::newRow("confirmation number") << true << 1 << "[Order Confirmation Number]C-1"
                                         << "";
    QTest::newRow("pricing failed: the id form and the message")
        << false << 1 << "[Order ID]#11"
        << "[Pricing Details are not available due to a system outage.]";
}

void tst_OrderConfirmationViewPM::title()
{
    QFETCH(bool, priced);
    QFETCH(int, submitFigures);
    QFETCH(QString, title);
    QFETCH(QString, message);
    c().setBlockField(&FullRepOrderingVO::enableSubmitOrderPrcOnOrdConf, submitFigures);
    // A pricing answer with this status and no amounts stands for the failure; the totals must
    // then be empty, and filled otherwise.
    price(priced ? PRICED : QJsonObject{{"status", "BILLRJCT"}});
    submit(FIRST_ORDER);

    const QVariantMap shown = activate();

    QCOMPARE(shown.value("title").toString(), title);
    QCOMPARE(shown.value("priceMessage").toString(), message);
    QCOMPARE(m_pm->totals().isEmpty(), !priced);
}

// With the switch at 1 the submit answer wins where both have a figure: price 44 and not 42.5,
// repPrice 30 and not 31.88, commission 9 and not 10.62. The product count and the fee of 1.50 are
// in the pricing alone and come from there.
void tst_OrderConfirmationViewPM::totalsFromTheSubmitAnswer()
{
    c().setBlockField(&FullRepOrderingVO::enableSubmitOrderPrcOnOrdConf, 1);
    c().setBlockField(&FullRepOrderingVO::odShowBrochureTotalPrice, 1);
    c().setBlockField(&FullRepOrderingVO::odShowRepTotalPrice, 1);
    c().setBlockField(&FullRepOrderingVO::odShowServiceCharge, 1);
    c().setBlockField(&FullRepOrderingVO::odShowRepTotalCommission, 1);
    price(PRICED);
    submit(FIRST_ORDER);
    activate();
    QCOMPARE(row("products"), QString("2"));
    QCOMPARE(row("shipping"), QString("£2.50"));
    QCOMPARE(row("tax"), QString("£3.10"));
    QCOMPARE(row("price"), QString("£44.00"));
    QCOMPARE(row("repPrice"), QString("£30.00"));
    QCOMPARE(row("fee"), QString("£1.50"));
    QCOMPARE(row("commission"), QString("£9.00"));
    QCOMPARE(row("estimated"), QString("£38.90"));
}

// Each submit answer replaces the last one whole.
void tst_OrderConfirmationViewPM::secondOrderShowsNoneOfTheFirst()
{
    c().setBlockField(&FullRepOrderingVO::enableSubmitOrderPrcOnOrdConf, 1);
    price(PRICED);
    submit(FIRST_ORDER);
    submit(SECOND_ORDER);
    const QVariantMap shown = activate();
    QCOMPARE(shown.value("title").toString(), QString("[Order Confirmation Number]C-2"));
    // The second answer has no amounts, so these rows read zero; 2.50, 3.10 or 38.90 would mean
    // that the first answer was still in use.
    QCOMPARE(row("shipping"), QString("£0.00"));
    QCOMPARE(row("tax"), QString("£0.00"));
    QCOMPARE(row("estimated"), QString("£0.00"));
}

// PRICED carries a charge of 1.5, yet for market PL with the order list on shipping the fee reads
// zero, as nothing here supplies shipping details.
void tst_OrderConfirmationViewPM::polishFeeWithoutShippingDetails()
{
    c().f->config->userVO().marketCode = "PL";
    c().setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
    c().setBlockField(&FullRepOrderingVO::odShowServiceCharge, 1);
    price(PRICED);
    activate();
    QCOMPARE(row("fee"), QString("£0.00"));
}

// A range writes its year once, at the end. Delivery days take the place of the range but keep its
// heading, while the express pick-up shows the order's own date as it was given, under the heading
// for a single date.
void tst_OrderConfirmationViewPM::delivery_data()
{
    QTest::addColumn<QString>("orderTyp");
    QTest::addColumn<QString>("dlvryDt");
    QTest::addColumn<QString>("deliveryDays");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("line");
    QTest::newRow("order type range") << "REG"
                                      << ""
                                      << ""
                                      << "[Delivery Date Range]"
                                      << "Mar 5 - Mar 9, 2026";
    QTest::newRow("delivery days before the range") << "REG"
                                                    << ""
                                                    << "2-3 days"
                                                    << "[Delivery Date Range]"
                                                    << "2-3 days";
    QTest::newRow("express pick-up with its date") << "XPUP"
                                                   << "03/07/26"
                                                   << ""
                                                   << "[Delivery Date]"
                                                   << "03/07/26";
}

void tst_OrderConfirmationViewPM::delivery()
{
    QFETCH(QString, orderTyp);
    QFETCH(QString, dlvryDt);
    QFETCH(QString, deliveryDays);
    QFETCH(QString, heading);
    QFETCH(QString, line);
    SettingsEdit settings(*c().f->config);
    OrderTypeVO type;
    type.ordTyp = orderTyp;
    // Campaign number and year are those of the pending order, 3 and 2026, so that this entry
    // belongs to it.
    type.cmpgnNr = 3;
    type.cmpgnYrNr = 2026;
    type.dlvryFromDt = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    type.dlvryToDt = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    settings->orderTypeList = {type};
    if (!deliveryDays.isEmpty()) {
        settings->deliveryTypeList = {DeliveryTypeVO()};
        c().f->config->shippingUserOptions.insert("deliveryDays", deliveryDays);
    }
    // The edits take effect here, so this has to come before activate(), which reads the settings.
    settings.apply();
    m_order->orderTyp = orderTyp;
    m_order->dlvryDt = dlvryDt;

    const QVariantMap shown = activate();

    QVERIFY(shown.value("deliveryShown").toBool());
    QCOMPARE(shown.value("deliveryHeading").toString(), heading);
    QCOMPARE(shown.value("deliveryLine").toString(), line);
    QCOMPARE(shown.value("shipToName").toString(), QString("Rita Rep"));
    QCOMPARE(shown.value("shipToAddress").toString(), QString());
}

// The label found first stays with the screen's data; the delivery step's choices end.
void tst_OrderConfirmationViewPM::orderTypeLabelKeptForLaterFills()
{
    c().setBlockField(&FullRepOrderingVO::enableOrderListOnShipping, 1);
    c().f->config->spainOrderTyp = "REG";
    c().f->config->paymentType = "CARD";
    QVariant data = QVariant::fromValue(*m_order);
    const QString first = activate(&data).value("header").toString();
    QCOMPARE(c().f->config->spainOrderTyp, QString());
    QCOMPARE(c().f->config->paymentType, QString());
    // A different type is planted, so a second fill that looked the label up again would be
    // noticed.
    c().f->config->spainOrderTyp = "OTHER";

    const QString again = activate(&data).value("header").toString();

    QCOMPARE(again, first);
    QCOMPARE(data.toMap().value(OrderConfirmationViewPM::LABEL_KEY),
             QVariant(c().f->context.get<CodeLookupConfigModel>()->getOrdTypeLabel("REG")));
}

// Each product reads as an empty field, line number, quantity and price, with commas between
// products. For the US the order id is repeated per line and the count follows the lines: two
// lines of order 11 give "11,11" and "2". The shippingAmt expected here equals the brchrPrc of the
// pricing, with two decimals.
void tst_OrderConfirmationViewPM::pageLoadData_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QVariantMap>("data");
    QTest::newRow("UK") << "UK" << true
                        << QVariantMap{{"shippingAmt", "42.50"},
                                       {"taxAmt", "0"},
                                       {"products", ";101;2;3.5,;102;1;1.25"}};
    QTest::newRow("US") << "US" << true
                        << QVariantMap{{"shippingAmt", "42.50"},
                                       {"taxAmt", "0"},
                                       {"products", ";101;2;3.5,;102;1;1.25"},
                                       {"orderId", "11,11"},
                                       {"orderCount", "2"}};
    QTest::newRow("no lines: no products")
        << "UK" << false << QVariantMap{{"shippingAmt", "42.50"}, {"taxAmt", "0"}};
}

void tst_OrderConfirmationViewPM::pageLoadData()
{
    QFETCH(QString, market);
    QFETCH(bool, lines);
    QFETCH(QVariantMap, data);
    c().f->config->userVO().marketCode = market;
    // PRICED is shared and constant, so the lines are taken out of a copy. Without them the
    // products key must be absent, not empty.
    QJsonObject pricing = PRICED;
    if (!lines)
        pricing.remove("items");
    price(pricing);
    activate();
    QCOMPARE(m_pm->pageLoadData(), data);
    QVERIFY(c().f->recorder.contains(GlobalEvents::UPDATE_MENU_INDEX));
}

// The payment button needs an https address with a host and the payment gateway switched off; each
// hidden row breaks one of these conditions.
void tst_OrderConfirmationViewPM::payment_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("gateway");
    QTest::addColumn<bool>("shown");
    QTest::newRow("web page") << "https://pay.example/now" << 0 << true;
    QTest::newRow("gateway on: hidden") << "https://pay.example/now" << 1 << false;
    QTest::newRow("not a web page: hidden") << "file:///etc/passwd" << 0 << false;
    QTest::newRow("plain http: hidden") << "http://pay.example/now" << 0 << false;
    QTest::newRow("https without host: hidden") << "https:///now" << 0 << false;
    QTest::newRow("none") << "" << 0 << false;
}

void tst_OrderConfirmationViewPM::payment()
{
    QFETCH(QString, address);
    QFETCH(int, gateway);
    QFETCH(bool, shown);
    c().setBlockField(&FullRepOrderingVO::paymentProcessingURL, address);
    c().setBlockField(&FullRepOrderingVO::enablePaymentGateway, gateway);
    QCOMPARE(activate().value("paymentShown").toBool(), shown);

    // Called for hidden rows as well: the address must not be opened even when the call arrives
    // without a visible button.
    m_pm->makePayment();

    QCOMPARE(m_opener.opened, shown ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
}

// Going to the history must clear the list exactly once and also change the active view.
void tst_OrderConfirmationViewPM::historyEmptiesTheList()
{
    activate();
    m_pm->showOrderHistory();
    QCOMPARE(r->history->cleared, 1);
    QCOMPARE(c().navigator->activeViewClass(), QString("OrderHistoryView"));
}

QTEST_MAIN(tst_OrderConfirmationViewPM)
#include "tst_OrderConfirmationViewPM.moc"

/*
 * Follows the brochure packs step from fetching its rows to merging the chosen quantities into an
 * order and moving on. init() stores a product limit and serves the packs, and screen() configures
 * and activates the model and waits for the fetch. A case then enters quantities, taps the button
 * and reads the outcome from the order, its detail record, the view stack, the alerts and the
 * tracked clicks. FLOW and OUTSIDE set whether a sent order leads to the next step or stays on the
 * screen.
 */
#include "addons/AddOnFixture.h"
#include "addons/model/presentation/BrochurePacksPM.h"
#include "shell/events/OffersModelEvent.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {
// The default is the quantity a row starts with while the order holds no packs.
QJsonObject line(const QString& lineNr, int defaultValue = 0)
{
    return {{"lineNr", lineNr}, {"lineDesc", "Pack " + lineNr}, {"defaultValue", defaultValue}};
}

// Campaign and year are text, so "05" and "5" reach the model as different strings and it has to
// match them itself.
QJsonObject group(const QString& campaign, const QString& year, const QJsonArray& lines)
{
    return {{"cmpgnNr", campaign}, {"cmpgnYrNr", year}, {"lineNrDetails", lines}};
}

QByteArray packsAnswer(const QJsonArray& groups)
{
    return QJsonDocument(QJsonObject{{"getBrochurePacksResp",
                                      QJsonObject{{"success", true}, {"brochureData", groups}}}})
        .toJson();
}

// The order's campaign 5 of 2026, once with a leading zero; the same campaign with a two-digit
// year and another campaign are not the order's.
const QJsonArray PACKS{group("05", "2026", {line("11111", 2), line("22222")}),
                       group("5", "26", {line("33333")}), group("6", "2026", {line("44444")})};

const QVariantMap FLOW{{"showSteps", true}, {"orderType", "REG"}, {"fromOutsideFlow", false}};
const QVariantMap OUTSIDE{{"showSteps", false}, {"orderType", "REG"}, {"fromOutsideFlow", true}};

QStringList linesOf(const QVariantList& rows)
{
    QStringList lines;
    for (const QVariant& row : rows)
        lines << row.toMap().value("lineNr").toString() + "=" +
                     row.toMap().value("startQuantity").toString();
    return lines;
}
} // namespace

// The brochure packs step over the real offers and pending-order models behind a loopback
// gateway, with a headless view stack.
class tst_BrochurePacksPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void packsOfTheOrdersCampaignFetchedOnce();
    void answerWithoutPacks();
    void minimumAlert();
    void softLimitConfirmation();
    void sendOutsideTheFlow();
    void sendInTheFlowGoesOn_data();
    void sendInTheFlowGoesOn();
    void unsentSendBooksNothing_data();
    void unsentSendBooksNothing();

private:
    // Pass loaded as false when the answer won't count as loaded; the caller then does its own
    // waiting.
    BrochurePacksPM* screen(const QVariantMap& navigation, bool loaded = true);
    void setMinimum(int minimum);

    AddOnFixture m_fixture;
    OffersFixture* f = nullptr;
    std::unique_ptr<QObject> m_owner;
};

void tst_BrochurePacksPM::init()
{
    QVERIFY(m_fixture.start());
    f = m_fixture.f;
    m_owner = std::make_unique<QObject>();
    // The 12 packs entered in softLimitConfirmation() lie above this 10 and bring up the question;
    // the other cases stay below it.
    QList<ProdTypeLimitVO> limits{limit("BRCH", 10, 0)};
    f->local->saveAllItems(limits);
    f->serve("getBrochurePacks", packsAnswer(PACKS));
}

void tst_BrochurePacksPM::cleanup()
{
    // The screen models go before the fixture stops, because they were created from its context.
    m_owner.reset();
    m_fixture.stop();
}

BrochurePacksPM* tst_BrochurePacksPM::screen(const QVariantMap& navigation, bool loaded)
{
    auto* pm = f->context.create<BrochurePacksPM>(m_owner.get());
    pm->configure(navigation);
    // Taken before activate(), which may send the request at once; counting afterwards could miss
    // it.
    const int before = int(f->gateway.requests().size());
    pm->activate();
    if (!loaded)
        return pm;
    // With the packs already loaded no request is sent, and waiting for one would only time out. A
    // failed wait gives null, which callers check with QVERIFY.
    if (!f->config->isBrochurePacksLoaded && !f->settle(before, 1))
        return nullptr;
    return pm;
}

void tst_BrochurePacksPM::setMinimum(int minimum)
{
    m_fixture.setBlock([minimum](FullRepOrderingVO& block) { block.minPacksRequired = minimum; });
}

void tst_BrochurePacksPM::packsOfTheOrdersCampaignFetchedOnce()
{
    BrochurePacksPM* first = screen(FLOW);
    QVERIFY(first);
    // Only the group "05" of "2026" is left; 33333 and 44444 belong to the groups that don't
    // match.
    QCOMPARE(f->gateway.requestCount("/getBrochurePacks"), 1);
    // No pack held: the rows start at their defaults.
    QCOMPARE(linesOf(first->rows()), (QStringList{"11111=2", "22222=0"}));
    QVERIFY(f->config->isBrochurePacksLoaded);
    QCOMPARE(PersistenceModel::getValue("isBrochurePacksLoaded").toBool(), true);
    QVERIFY(!LoadingManager::isOpen());

    // With one pack already held, the next screen starts 11111 at 0 instead of its default 2, so
    // the default isn't added a second time.
    m_fixture.detail()->brchPckCount = 1;
    BrochurePacksPM* second = screen(FLOW);
    QCOMPARE(f->gateway.requestCount("/getBrochurePacks"), 1);
    QCOMPARE(linesOf(second->rows()), (QStringList{"11111=0", "22222=0"}));

    // A sync clears the switch: the next visit asks again.
    f->config->isBrochurePacksLoaded = false;
    QVERIFY(screen(FLOW));
    QCOMPARE(f->gateway.requestCount("/getBrochurePacks"), 2);
}

void tst_BrochurePacksPM::answerWithoutPacks()
{
    f->serve("getBrochurePacks", packsAnswer({}));
    BrochurePacksPM* pm = screen(FLOW, false);
    // An empty answer never sets the loaded switch, so the wait is for the content to show.
    QVERIFY(QTest::qWaitFor([pm] { return pm->contentShown(); }));
    QVERIFY(pm->rows().isEmpty());
    QVERIFY(pm->emptyShown());
    QCOMPARE(pm->buttonLabel(), QString("[Continue]"));
    QVERIFY(pm->buttonEnabled());
    // With the switch left off, the next visit asks the gateway again.
    QVERIFY(!f->config->isBrochurePacksLoaded);
}

// 2 held of 3 with nothing entered: Ok stays, Cancel goes on without a send and unmarked.
void tst_BrochurePacksPM::minimumAlert()
{
    setMinimum(3);
    // Holding packs also turns the rows' defaults to 0, so nothing is entered when the button is
    // tapped.
    m_fixture.detail()->brchPckCount = 2;
    BrochurePacksPM* pm = screen(FLOW);
    QVERIFY(pm);
    QCOMPARE(pm->headerText(),
             QString("[You have added 2/3 required brochure packs to your order.]"));
    pm->buttonTapped();
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AddOnFixture::alertMessage(),
             QString("[You must add 3 brochure packs to your order.]"));
    QCOMPARE(AlertManager::alertPopup()->alertButtonText(), QString("[Ok]"));
    AlertManager::alertPopup()->pressButton();
    QCOMPARE(m_fixture.top(), QString("OrderSummaryView"));

    pm->buttonTapped();
    // The auxiliary button is Cancel here: it moves on to the offers, taking the flow's navigation
    // data along.
    AlertManager::alertPopup()->pressAuxButton();
    QCOMPARE(m_fixture.top(), QString("OffersView"));
    QCOMPARE(m_fixture.topData().value("showSteps").toBool(), true);
    QCOMPARE(m_fixture.topData().value("orderType").toString(), QString("REG"));
    QCOMPARE(m_fixture.base.merges(), 0);
    // 2 of 3 is short of the minimum, so the step isn't marked as done on the order.
    QVERIFY(!m_fixture.order()->isBrchPckCheck);
}

void tst_BrochurePacksPM::softLimitConfirmation()
{
    BrochurePacksPM* pm = screen(FLOW);
    QVERIFY(pm);
    // 12 is over the limit of 10, while the 0 in the second row must not turn into a line of its
    // own.
    pm->quantityChanged(0, "12");
    pm->quantityChanged(1, "0");
    QCOMPARE(pm->buttonLabel(), QString("[Add and Continue]"));
    pm->buttonTapped();
    QCOMPARE(AddOnFixture::alertMessage(),
             QString("[You added 12. If this is correct, please confirm.]"));
    // Declining sends nothing and keeps the entry, so the second tap asks the same question again.
    AlertManager::alertPopup()->pressAuxButton();
    QCOMPARE(m_fixture.base.merges(), 0);
    pm->buttonTapped();
    AlertManager::alertPopup()->pressButton();
    QVERIFY(m_fixture.merged());
    QCOMPARE(m_fixture.base.sentLines().size(), 1);
    QCOMPARE(m_fixture.base.sentLines().at(0).toObject().value("qty").toVariant().toInt(), 12);
}

void tst_BrochurePacksPM::sendOutsideTheFlow()
{
    BrochurePacksPM* pm = screen(OUTSIDE);
    QVERIFY(pm);
    QSignalSpy bands(pm, &BrochurePacksPM::bandRequested);
    QSignalSpy resets(pm, &BrochurePacksPM::quantitiesReset);
    // Overwrites the default 2, leaving nothing to send; outside the flow the button then stays
    // disabled, whereas an empty step in the flow can still continue.
    pm->quantityChanged(0, "0");
    QCOMPARE(pm->buttonLabel(), QString("[Add to Order]"));
    QVERIFY(!pm->buttonEnabled());
    pm->quantityChanged(1, "3");
    QVERIFY(pm->buttonEnabled());
    pm->buttonTapped();
    QVERIFY(m_fixture.merged());
    QCOMPARE(m_fixture.base.sentLines().at(0).toObject().value("lineNr").toString(),
             QString("22222"));
    QCOMPARE(bands.size(), 1);
    QCOMPARE(bands.first().first().toString(), QString("[You added 3 items to your order.]"));
    QCOMPARE(resets.size(), 1);
    // 0 held plus 3 sent. The order also notes the amount per line, and the header counts the new
    // total against a minimum of 0.
    QCOMPARE(m_fixture.detail()->brchPckCount, 3.0);
    QCOMPARE(m_fixture.order()->brchPackItems, (QVariantMap{{"22222", 3}}));
    QCOMPARE(pm->headerText(),
             QString("[You have added 3/0 required brochure packs to your order.]"));
    QCOMPARE(m_fixture.top(), QString("OrderSummaryView"));
    const FakeTracker::Call click = m_fixture.base.tracker->calls.last();
    QCOMPARE(click.view, QString("BrochurePacksView"));
    QCOMPARE(click.data.value("products").toString(), QString(";22222"));
    QCOMPARE(click.data.value("viewPageName").toString(),
             QString("Orders:Summary:OrderBrochurePacks"));

    // Going back marks the step as done, since 3 packs meet the minimum of 0, and leaves the order
    // summary for the list below it.
    pm->backTapped();
    QVERIFY(m_fixture.order()->isBrchPckCheck);
    QCOMPARE(m_fixture.top(), QString("MyOrdersView"));
}

void tst_BrochurePacksPM::sendInTheFlowGoesOn_data()
{
    QTest::addColumn<int>("demoStep");
    QTest::addColumn<int>("demoBrochure");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("link");
    QTest::newRow("offers") << 0 << 0 << "OffersView"
                            << "SEE ELIGIBLE OFFERS";
    // With the demo step on, the second setting picks between the demo offers and the demo
    // brochures; with it off, the flow goes to the regular offers.
    QTest::newRow("demo offers") << 1 << 0 << "DemoOffersListView"
                                 << "ADD DEMO ITEMS";
    QTest::newRow("demo brochures") << 1 << 1 << "DemoBrochureListView"
                                    << "ADD DEMO ITEMS";
}

void tst_BrochurePacksPM::sendInTheFlowGoesOn()
{
    QFETCH(int, demoStep);
    QFETCH(int, demoBrochure);
    QFETCH(QString, next);
    QFETCH(QString, link);
    m_fixture.setBlock([demoStep, demoBrochure](FullRepOrderingVO& block) {
        block.showDemoItemsInOrdflow = demoStep;
        block.supportDemoBrochure = demoBrochure;
    });
    BrochurePacksPM* pm = screen(FLOW);
    QVERIFY(pm);
    pm->buttonTapped();
    QVERIFY(m_fixture.merged());
    QCOMPARE(m_fixture.top(), next);
    QCOMPARE(m_fixture.topData().value("fromOutsideFlow").toBool(), false);
    QCOMPARE(m_fixture.base.tracker->calls.last().data.value("linkName").toString(),
             "OrderSummary:Continue with:" + link);
    QCOMPARE(m_fixture.detail()->brchPckCount, 2.0);
}

void tst_BrochurePacksPM::unsentSendBooksNothing_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("offline") << false;
    QTest::newRow("refused") << true;
}

// The figures of a send wait for its merge's success; the click is recorded all the same.
void tst_BrochurePacksPM::unsentSendBooksNothing()
{
    QFETCH(bool, online);
    // A minimum of 1 with 0 held lets the last check tell whether an unsent pack was wrongly
    // counted.
    setMinimum(1);
    // Matters for the online row only; offline the merge never leaves the app.
    f->serve("mergeRepOrder", REFUSED);
    BrochurePacksPM* pm = screen(OUTSIDE);
    QVERIFY(pm);
    QSignalSpy bands(pm, &BrochurePacksPM::bandRequested);
    // Switched after screen(), because fetching the packs needs the network.
    QVERIFY(m_fixture.base.setOnline(online));
    pm->quantityChanged(1, "3");
    // Earlier clicks are counted first, so the check below sees just the one this tap adds.
    const int clicks = int(m_fixture.base.tracker->calls.size());
    pm->buttonTapped();
    if (online) {
        QVERIFY(m_fixture.merged());
        QVERIFY(f->recorder.contains(OffersModelEvent::MERGE_REP_OFFERS_FAILURE));
    } else {
        QVERIFY(!BaseService::isServiceConnecting());
        QCOMPARE(AddOnFixture::alertMessage(),
                 QString("[You cannot submit your order without an internet connection. Please "
                         "try again when you are connected.]"));
    }
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_fixture.base.tracker->calls.size(), clicks + 1);
    QCOMPARE(bands.size(), 0);
    QCOMPARE(m_fixture.detail()->brchPckCount, 0.0);
    QVERIFY(m_fixture.order()->brchPackItems.isEmpty());
    QCOMPARE(pm->step().addedToOrder(), 0);
    // The 3 entered stays in the row after the failure, so it can be sent again without typing it
    // anew.
    QCOMPARE(pm->step().quantity(1), 3);
    pm->backTapped();
    // Held packs are still 0 of 1, so going back leaves the step unmarked.
    QVERIFY(!m_fixture.order()->isBrchPckCheck);
}

QTEST_MAIN(tst_BrochurePacksPM)
#include "tst_BrochurePacksPM.moc"

/*
 * Checks the demo items list and the pop-over that adds a single item, with the stored offers, the
 * event bus and the order shared through one fixture. init() starts the fixture and stores four
 * offers, and most tests then open the list through screen() or the pop-over through popOver().
 * Input arrives as method calls or as events raised on the bus, and results are read from the
 * rows, the alert, the navigator, the tracker and the lines sent to the gateway. State such as the
 * loaded flag or the network has to be set before screen() is called, because it activates the
 * model at once.
 */
#include "addons/AddOnFixture.h"
#include "addons/events/DemoItemsViewEvents.h"
#include "addons/model/presentation/DemoItemsPresentationModel.h"
#include "addons/model/presentation/DemoOfferDetailPresentationModel.h"
#include "core/utils/Utils.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/OffersModelEvent.h"

#include <QSignalSpy>

namespace {
// Campaign 5 of 2026 matches the start campaign that demoOffer() sets by default.
OfferItemVO demoItem(const QString& lineNr)
{
    OfferItemVO item;
    item.lineNr = lineNr;
    item.cmpgnNr = 5;
    item.cmpgnYrNr = 2026;
    item.lineDescTxt = "Demo " + lineNr;
    item.offrItemPrcAmt = Money::fromDecimalText(u"2.50");
    return item;
}

// The defaults describe an offer that the list shows. Tests change one value at a time to have it
// left out or moved: the year, the class or the priority. Items are numbered from the offer id, so
// "D2" with two items holds lines "D2-1" and "D2-2".
OfferVO demoOffer(const QString& id, const QString& title, int items, double year = 2026,
                  const QString& cls = "TS_DEMO", int priority = 1)
{
    OfferVO offer = offerRecord(id, "10", cls);
    offer.offrTitlTxt = title;
    offer.offrDescTxt = "Demo set " + id;
    offer.strtCmpgnNr = 5;
    offer.strtCmpgnYrNr = year;
    offer.offrInetPriortyNr = priority;
    for (int i = 0; i < items; ++i)
        offer.offerItems.append(demoItem(id + "-" + QString::number(i + 1)));
    return offer;
}

QStringList idsOf(const QVariantList& rows)
{
    QStringList ids;
    for (const QVariant& row : rows)
        ids << row.toMap().value("offrId").toString();
    return ids;
}

// The two ways into the list. FLOW is a step of the ordering flow with a step counter, OUTSIDE is
// a visit from elsewhere without one, and the page names differ: "Orders:AddDemoItems" against
// "Orders:Summary:AddDemoItems".
const QVariantMap FLOW{{"showSteps", true}, {"orderType", "REG"}, {"fromOutsideFlow", false}};
const QVariantMap OUTSIDE{{"showSteps", false}, {"orderType", "REG"}, {"fromOutsideFlow", true}};
} // namespace

// The demo items step and its single-item pop-over over the real offers and pending-order
// models behind a loopback gateway.
class tst_DemoItemsPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void demoOffersOfTheOrdersCampaign();
    void noDemoOffersContinueStillWorks();
    void offlineWithOffersNotLoaded();
    void failedLoadShowsTheEmptyState();
    void stepCounter_data();
    void stepCounter();
    void bandAddsTheReportedQuantity();
    void singleItemAdd_data();
    void singleItemAdd();
    void droppedSendShowsNoBand();
    void offlineWithoutBrochures();
    void offersListIgnoresTheBrochureModel_data();
    void offersListIgnoresTheBrochureModel();
    void pullReloadsPastTheTrigger_data();
    void pullReloadsPastTheTrigger();

private:
    DemoItemsPresentationModel* screen(const QVariantMap& navigation);
    DemoOfferDetailPresentationModel* popOver(const OfferVO& offer);
    QVariantMap rowOf(const OfferVO& offer);

    AddOnFixture m_fixture;
    // Borrowed from m_fixture in init() and not deleted here; it is meant for use between start()
    // and stop().
    OffersFixture* f = nullptr;
    std::unique_ptr<QObject> m_owner;
};

void tst_DemoItemsPresentationModel::init()
{
    QVERIFY(m_fixture.start());
    f = m_fixture.f;
    m_owner = std::make_unique<QObject>();
    // D2 is stored first but has the later priority, so the expected order D1, D2 comes from
    // sorting and not from storage. D1 has no title, D3 has the two-digit year 26 and D4 has
    // another class; the last two must not be listed.
    QList<OfferVO> offers{demoOffer("D2", "Kit", 2, 2026, "TS_DEMO", 2), demoOffer("D1", "", 1),
                          demoOffer("D3", "Short year", 1, 26),
                          demoOffer("D4", "Other class", 1, 2026, "TS_OTHER")};
    QVERIFY(f->local->saveAllItems(offers));
    // Marks the offers as loaded, so activating the list reads the store and sends no request.
    f->config->isOffersLoaded = true;
}

void tst_DemoItemsPresentationModel::cleanup()
{
    // The models hang on this owner and were created from the fixture's context, so they have to
    // go before the fixture stops.
    m_owner.reset();
    m_fixture.stop();
}

// configure() comes before activate(), so that the navigation values are known when the list is
// built. The model belongs to m_owner and lives until cleanup().
DemoItemsPresentationModel* tst_DemoItemsPresentationModel::screen(const QVariantMap& navigation)
{
    auto* pm = f->context.create<DemoItemsPresentationModel>(m_owner.get());
    pm->configure(navigation);
    pm->activate();
    return pm;
}

QVariantMap tst_DemoItemsPresentationModel::rowOf(const OfferVO& offer)
{
    return Utils::convertVoToObject(QVariant::fromValue(offer));
}

// Sets the order type and the required quantity before the offer is handed over, then enters "0".
// The pop-over therefore starts with adding disabled, and each test enters its own quantity.
DemoOfferDetailPresentationModel* tst_DemoItemsPresentationModel::popOver(const OfferVO& offer)
{
    auto* pm = f->context.create<DemoOfferDetailPresentationModel>(m_owner.get());
    pm->setProperty("offerOrderType", "REG");
    pm->setProperty("requiredQuantity", 1);
    pm->setDemoDetail(rowOf(offer));
    pm->quantityEdited("0");
    return pm;
}

void tst_DemoItemsPresentationModel::demoOffersOfTheOrdersCampaign()
{
    DemoItemsPresentationModel* pm = screen(OUTSIDE);
    QCOMPARE(idsOf(pm->rows()), (QStringList{"D1", "D2"}));
    // D1 has an empty title, so its description takes the title's place after the campaign; D2
    // below shows its title.
    QCOMPARE(pm->rows().at(0).toMap().value("rowTitle").toString(),
             QString("([C]5) - Demo set D1"));
    QCOMPARE(pm->rows().at(1).toMap().value("rowTitle").toString(), QString("([C]5) - Kit"));
    // One item opens the single-item pop-over, two items open the one for variations.
    QCOMPARE(pm->detailFor(pm->rows().at(0)), QString("single"));
    QCOMPARE(pm->detailFor(pm->rows().at(1)), QString("variations"));
    QVERIFY(pm->listShown());
    QCOMPARE(pm->pageName(), QString("Orders:Summary:AddDemoItems"));
    QCOMPARE(f->gateway.requestCount(), 0);
}

void tst_DemoItemsPresentationModel::noDemoOffersContinueStillWorks()
{
    // Done before screen(), which builds the list while activating.
    QVERIFY(f->local->deleteAllItems<OfferVO>());
    DemoItemsPresentationModel* pm = screen(FLOW);
    QVERIFY(pm->emptyShown());
    QCOMPARE(pm->pageName(), QString("Orders:AddDemoItems"));
    // Continue leads on to the offers even with nothing to add. It passes showSteps and orderType
    // along, adds navigationFromMenu as false and leaves fromOutsideFlow out.
    pm->continueTapped();
    QCOMPARE(m_fixture.top(), QString("OffersView"));
    QCOMPARE(
        m_fixture.topData(),
        (QVariantMap{{"showSteps", true}, {"navigationFromMenu", false}, {"orderType", "REG"}}));
    QVERIFY(m_fixture.order()->isDemoItmCheck);
    QCOMPARE(m_fixture.base.tracker->calls.last().data.value("linkName").toString(),
             QString("OrderSummary:Continue with:SEE ELIGIBLE OFFERS"));
    // Continue answers once per visit.
    pm->continueTapped();
    // The second tap pushes no further view, so the navigator still holds three entries.
    QCOMPARE(m_fixture.navigator->entries().size(), 3);
}

void tst_DemoItemsPresentationModel::offlineWithOffersNotLoaded()
{
    // Both settings precede screen(). Offline, the stored offers are listed together with an
    // alert, no promotions request goes out, and the loaded flag ends up true all the same.
    f->config->isOffersLoaded = false;
    QVERIFY(m_fixture.base.setOnline(false));
    DemoItemsPresentationModel* pm = screen(FLOW);
    QCOMPARE(idsOf(pm->rows()), (QStringList{"D1", "D2"}));
    QVERIFY(AlertManager::isOpen());
    QVERIFY(f->config->isOffersLoaded);
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f->gateway.requestCount("/getPromotions"), 0);
}

// A failed load, or a segmented answer without offers, empties the list whatever is stored.
void tst_DemoItemsPresentationModel::failedLoadShowsTheEmptyState()
{
    DemoItemsPresentationModel* pm = screen(FLOW);
    // The list is visible first, so the empty state below is the effect of the failure event. The
    // four offers are still in the store at that point.
    QVERIFY(pm->listShown());
    f->bus.raise(OffersModelEvent::GET_SEGMENTED_OFFERS_FAILURE);
    QVERIFY(pm->emptyShown());
    QVERIFY(!pm->listShown());
    QVERIFY(!pm->loading());
}

void tst_DemoItemsPresentationModel::stepCounter_data()
{
    QTest::addColumn<int>("packs");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("counter");
    // Brochure packs put one step in front of this one, which moves it from step 1 to step 2. The
    // total is given separately for each row.
    QTest::newRow("without packs") << 0 << 4 << "[Step 1 of 4]";
    QTest::newRow("with packs") << 1 << 5 << "[Step 2 of 5]";
}

void tst_DemoItemsPresentationModel::stepCounter()
{
    QFETCH(int, packs);
    QFETCH(int, total);
    QFETCH(QString, counter);
    m_fixture.setBlock(
        [packs](FullRepOrderingVO& block) { block.ordFlowOffersShowBrochurePacks = packs; });
    // TOTAL_STEPS is static and outlives this test, so its value is kept here and put back after
    // the comparison.
    const double saved = AppConstants::TOTAL_STEPS;
    AppConstants::TOTAL_STEPS = total;
    QCOMPARE(screen(FLOW)->stepCounterText(), counter);
    AppConstants::TOTAL_STEPS = saved;
}

// A variation row's text comes first, then the pop-over's total of all rows.
void tst_DemoItemsPresentationModel::bandAddsTheReportedQuantity()
{
    // The kept quantity goes 2, 2, 3, 5, and the final numeric 0 leaves it at 5. The band names 5,
    // and the order's count rises from 1 to 6, so the reports replace one another and are not
    // summed.
    DemoItemsPresentationModel* pm = screen(FLOW);
    m_fixture.detail()->demoItmCount = 1;
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::QUANTITY_CHANGE, "2"));
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, 2));
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::QUANTITY_CHANGE, "3"));
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, 5));
    f->bus.dispatch(DemoItemsViewEvents(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, 0));
    QCOMPARE(pm->notificationShown(), QString("[5 demo items added to your order.]"));
    QCOMPARE(m_fixture.detail()->demoItmCount, 6.0);
}

// The limit is 5 in each row. A soft limit lets a larger quantity through after a question, a
// restricting one disables adding, and a quantity equal to the soft limit passes without a
// question.
void tst_DemoItemsPresentationModel::singleItemAdd_data()
{
    QTest::addColumn<int>("restrict");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("asks");
    QTest::newRow("0") << 0 << "0" << false << false;
    QTest::newRow("soft 5 at 5") << 0 << "5" << true << false;
    QTest::newRow("soft 5 at 7") << 0 << "7" << true << true;
    QTest::newRow("restricting 5 at 6") << 1 << "6" << false << false;
}

void tst_DemoItemsPresentationModel::singleItemAdd()
{
    QFETCH(int, restrict);
    QFETCH(QString, quantity);
    QFETCH(bool, enabled);
    QFETCH(bool, asks);
    QList<ProdTypeLimitVO> limits{limit("DEMO", 5, restrict)};
    // Saved before the pop-over is created, so the limit is already in the store when the offer is
    // handed over.
    f->local->saveAllItems(limits);
    DemoOfferDetailPresentationModel* pm = popOver(demoOffer("D1", "", 1));
    QVERIFY(!pm->addEnabled());
    QSignalSpy added(pm, &DemoOfferDetailPresentationModel::added);
    QSignalSpy closes(pm, &DemoOfferDetailPresentationModel::closeRequested);
    // popOver() has already entered "0"; clearing the recorder leaves just the change made by the
    // next line to be counted.
    f->recorder.clear();
    pm->quantityEdited(quantity);
    QCOMPARE(f->recorder.count(DemoItemsViewEvents::QUANTITY_CHANGE), 1);
    QCOMPARE(pm->addEnabled(), enabled);
    pm->addTapped();
    // The tap was made although adding is disabled. It must neither ask nor send, and the rest of
    // the test does not apply to such a row.
    if (!enabled) {
        QVERIFY(!AlertManager::isOpen());
        QCOMPARE(m_fixture.base.merges(), 0);
        return;
    }
    QCOMPARE(AlertManager::isOpen(), asks);
    if (asks) {
        QCOMPARE(AddOnFixture::alertMessage(),
                 "[You added " + quantity + ". If this is correct, please confirm.]");
        // The auxiliary button declines: nothing is sent and the pop-over can still be used. The
        // second tap asks again, and the main button then lets the send go ahead.
        AlertManager::alertPopup()->pressAuxButton();
        QCOMPARE(m_fixture.base.merges(), 0);
        pm->addTapped();
        AlertManager::alertPopup()->pressButton();
    }
    QVERIFY(m_fixture.merged());
    // The line number is that of the offer's single item, and the sent quantity equals the text
    // that was entered.
    const QJsonObject line = m_fixture.base.sentLines().at(0).toObject();
    QCOMPARE(line.value("lineNr").toString(), QString("D1-1"));
    QCOMPARE(line.value("qty").toVariant().toString(), quantity);
    QCOMPARE(added.size(), 1);
    QCOMPARE(closes.size(), 1);
    QCOMPARE(m_fixture.base.tracker->calls.last().data.value("products").toString(),
             QString(";D1-1"));
}

// Another merge of the app runs: this pop-over's send is dropped, and that merge's success
// closes it without a band.
void tst_DemoItemsPresentationModel::droppedSendShowsNoBand()
{
    DemoOfferDetailPresentationModel* pm = popOver(demoOffer("D1", "", 1));
    QSignalSpy added(pm, &DemoOfferDetailPresentationModel::added);
    QSignalSpy closes(pm, &DemoOfferDetailPresentationModel::closeRequested);
    pm->quantityEdited("3");
    // Stands for the other merge in progress. It is set before the tap so that this send is
    // dropped, and cleared before the success event that ends that merge.
    f->config->isMergeRepCalled = true;
    pm->addTapped();
    QCOMPARE(m_fixture.base.merges(), 0);
    f->config->isMergeRepCalled = false;
    f->bus.raise(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS);
    // The success closes the pop-over, but added stays silent because nothing of its own was sent.
    QCOMPARE(closes.size(), 1);
    QCOMPARE(added.size(), 0);
}

void tst_DemoItemsPresentationModel::offlineWithoutBrochures()
{
    // Created without screen(), so it is configured but not activated. In this state the model
    // answers the brochure model's offline event, which it ignores once the demo offers are
    // listed.
    auto* pm = f->context.create<DemoItemsPresentationModel>(m_owner.get());
    pm->configure(FLOW);
    // An overlay is opened first, so that the event has something to close.
    LoadingManager::showBusyLoader(false, true);
    f->bus.raise(BrochureModelEvents::NO_NETWORK_MESSAGE);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(pm->emptyShown());
    QVERIFY(pm->brochures().isEmpty());
    QCOMPARE(AddOnFixture::alertMessage(),
             QString("[You have no internet connection at this time. Please try again when you "
                     "are connected.]"));
}

void tst_DemoItemsPresentationModel::offersListIgnoresTheBrochureModel_data()
{
    QTest::addColumn<QString>("type");
    // The app's view manager closes the overlay on a loaded brochure list whoever shows it.
    QTest::addColumn<bool>("overlayKept");
    // Of the three events, this is the one after which the overlay is gone, while the list itself
    // must stay unchanged in each case.
    QTest::newRow("brochure list loaded")
        << BrochureModelEvents::BROCHURE_LOAD_COMPLETE.type << false;
    QTest::newRow("brochure data loaded") << BrochureModelEvents::BROCHURE_DATA_LOADED.type << true;
    QTest::newRow("brochures offline") << BrochureModelEvents::NO_NETWORK_MESSAGE.type << true;
}

// A sync or the shelf loading brochures while the demo offers are listed leaves the list, its
// busy overlay and the representative alone.
void tst_DemoItemsPresentationModel::offersListIgnoresTheBrochureModel()
{
    QFETCH(QString, type);
    QFETCH(bool, overlayKept);
    DemoItemsPresentationModel* pm = screen(FLOW);
    QVERIFY(pm->listShown());
    LoadingManager::showBusyLoader();
    // The data row carries the type text alone, so the event key is put together again with the
    // brochure events' class.
    f->bus.raise(EventKey{BrochureModelEvents::CLASS, type});
    QCOMPARE(LoadingManager::isOpen(), overlayKept);
    // Closes the overlay where the event left it open, so that it does not reach the next row.
    LoadingManager::hideBusyLoader();
    QVERIFY(pm->listShown());
    QVERIFY(!pm->emptyShown());
    QCOMPARE(idsOf(pm->rows()), (QStringList{"D1", "D2"}));
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(m_fixture.top(), QString("OrderSummaryView"));
}

// The trigger lies at -150: -151 arms, -160 followed by -100 disarms, and -160 followed by 0 stays
// armed.
void tst_DemoItemsPresentationModel::pullReloadsPastTheTrigger_data()
{
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("past -150") << QList<double>{-60, -151} << true;
    QTest::newRow("back between -150 and the top disarms") << QList<double>{-160, -100} << false;
    QTest::newRow("back at the top stays armed") << QList<double>{-160, 0} << true;
}

void tst_DemoItemsPresentationModel::pullReloadsPastTheTrigger()
{
    QFETCH(QList<double>, moves);
    QFETCH(bool, reloads);
    // Served before the pull, since releasing an armed pull sends the request.
    f->serve("getPromotions", R"({"getOffersResp":{"success":true,"offers":[]}})");
    DemoItemsPresentationModel* pm = screen(OUTSIDE);
    for (double v : moves)
        pm->pullMoved(v);
    pm->pullReleased();
    // Progress returns to 0 on release, whether or not a reload follows and wherever the last move
    // ended.
    QCOMPARE(pm->pullProgress(), 0.0);
    if (reloads)
        QVERIFY(f->gateway.waitForRequests(1));
    QCOMPARE(f->gateway.requestCount("/getPromotions"), reloads ? 1 : 0);
}

QTEST_MAIN(tst_DemoItemsPresentationModel)
#include "tst_DemoItemsPresentationModel.moc"

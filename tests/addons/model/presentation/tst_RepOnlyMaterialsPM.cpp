/*
 * Runs the sales tools screen from its navigation arguments to the lines the gateway receives and
 * the view left on top. init stores a small catalogue and a quantity limit, and screen() brings a
 * configured model to its loaded first tab. The tests then enter quantities by row index, tap the
 * button and read the alert, the signals, the sent lines and the order's count. Nothing loads
 * until a test advances the clock. The count of tools starts at 4, the base of the totals expected
 * later.
 */
#include "addons/AddOnFixture.h"
#include "addons/model/presentation/RepOnlyMaterialsPM.h"
#include "offers/model/RepItemTable.h"

#include <QSignalSpy>

namespace {
// The defaults describe a tool that is listed: campaign 5 of 2026, for sale. Tests change an
// argument to make a record that the screen must filter out.
QJsonObject tool(const QString& lineNr, const QString& type, int campaign = 5, int year = 2026,
                 const QString& forSale = "Y")
{
    return {{"lineNr", lineNr},
            {"prodTyp", type},
            {"cmpgnNr", campaign},
            {"cmpgnYrNr", year},
            {"forSaleInd", forSale},
            {"brchrPrcAmt", 1.5},
            {"lineNrShrtDescTxt", "Tool " + lineNr}};
}

QStringList linesOf(const QVariantList& rows)
{
    QStringList lines;
    for (const QVariant& row : rows)
        lines << row.toMap().value("lineNr").toString();
    return lines;
}

// FLOW leaves out fromOutsideFlow, and the screen then counts as a step of the order flow: its
// button says Continue and leads on to delivery.
const QVariantMap FLOW{{"showSteps", true}, {"orderType", "REG"}};
const QVariantMap OUTSIDE{{"showSteps", false}, {"orderType", "REG"}, {"fromOutsideFlow", true}};
} // namespace

// The sales tools step over the real native catalogue, offers and pending-order models behind a
// loopback gateway, on virtual time.
class tst_RepOnlyMaterialsPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tabLoadsAfterTwoDelays();
    void leavingNeverLeavesTheOverlayUp_data();
    void leavingNeverLeavesTheOverlayUp();
    void emptyTabInTheFlowGoesToDelivery();
    void softLimitAlertThenCustomer();
    void addWithoutCustomerInTheFlow();
    void twoBandsOutsideTheFlow();
    void offlineAddKeepsQuantities();
    void backMarksTheStep();
    void placeholdersFillTheirFirstOccurrence_data();
    void placeholdersFillTheirFirstOccurrence();

private:
    RepOnlyMaterialsPM* screen(const QVariantMap& navigation);
    void showTab(RepOnlyMaterialsPM* pm, int index);

    AddOnFixture m_fixture;
    OffersFixture* f = nullptr;
    std::unique_ptr<QObject> m_owner;
};

void tst_RepOnlyMaterialsPM::init()
{
    QVERIFY(m_fixture.start());
    f = m_fixture.f;
    m_owner = std::make_unique<QObject>();
    // A limit of 10 whose last argument is 0 acts as a soft one: 11 of a tool brings a question
    // and does not block the add.
    QList<ProdTypeLimitVO> limits{limit("OTSLS", 10, 0)};
    f->local->saveAllItems(limits);
    RepItemTable table(f->native);
    // Of these five, tab 0 lists S1 and S2. S3 belongs to campaign 6, S4 is not for sale, and P1
    // is a sample of 2025, which leaves the samples tab empty.
    QVERIFY(table.reload(
        RepItemTable::rowsOf({tool("S1", "STNRY"), tool("S2", "STNRY"), tool("S3", "STNRY", 6),
                              tool("S4", "STNRY", 5, 2026, "N"), tool("P1", "SAMP", 5, 2025)})));
    m_fixture.detail()->repOnlyMatCount = 4;
}

void tst_RepOnlyMaterialsPM::cleanup()
{
    // The screens belong to m_owner and use the fixture's models, so they go before the fixture
    // stops.
    m_owner.reset();
    m_fixture.stop();
}

RepOnlyMaterialsPM* tst_RepOnlyMaterialsPM::screen(const QVariantMap& navigation)
{
    auto* pm = f->context.create<RepOnlyMaterialsPM>(m_owner.get());
    pm->configure(navigation);
    showTab(pm, 0);
    return pm;
}

void tst_RepOnlyMaterialsPM::showTab(RepOnlyMaterialsPM* pm, int index)
{
    pm->tabAnnounced(index);
    // One delay leads to the read and a second to the rows, so both must pass before rows() is
    // filled.
    f->time.advance(2 * RepOnlyMaterialsPM::LOAD_DELAY_MS);
}

void tst_RepOnlyMaterialsPM::tabLoadsAfterTwoDelays()
{
    auto* pm = f->context.create<RepOnlyMaterialsPM>(m_owner.get());
    pm->configure(FLOW);
    QSignalSpy selects(pm, &RepOnlyMaterialsPM::selectTab);
    // activate() asks for tab 0 through a signal. No view is attached here, so the test announces
    // the tab itself.
    pm->activate();
    QCOMPARE(selects.size(), 1);
    QCOMPARE(selects.first().first().toInt(), 0);
    pm->tabAnnounced(0);
    QVERIFY(LoadingManager::isOpen());
    f->time.advance(RepOnlyMaterialsPM::LOAD_DELAY_MS);
    QVERIFY(pm->rows().isEmpty());
    QVERIFY(LoadingManager::isOpen());
    f->time.advance(RepOnlyMaterialsPM::LOAD_DELAY_MS);
    // Only the order's campaign's stationery for sale.
    QCOMPARE(linesOf(pm->rows()), (QStringList{"S1", "S2"}));
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(pm->buttonLabel(), QString("[Continue]"));
    QVERIFY(pm->buttonEnabled());
}

void tst_RepOnlyMaterialsPM::leavingNeverLeavesTheOverlayUp_data()
{
    // Waiting 0 leaves the screen with its read still pending; waiting one delay leaves it with
    // the read done and the rows pending.
    QTest::addColumn<int>("waited");
    QTest::addColumn<bool>("announcedAfter");
    QTest::newRow("left before the read") << 0 << false;
    QTest::newRow("left between the read and the rows")
        << RepOnlyMaterialsPM::LOAD_DELAY_MS << false;
    QTest::newRow("the strip announces the tab once left") << 0 << true;
}

// However soon the screen is left, the overlay its tab read opened goes with it, and a tab the
// strip announces afterwards opens none.
void tst_RepOnlyMaterialsPM::leavingNeverLeavesTheOverlayUp()
{
    QFETCH(int, waited);
    QFETCH(bool, announcedAfter);
    auto* pm = f->context.create<RepOnlyMaterialsPM>(m_owner.get());
    pm->configure(FLOW);
    pm->tabAnnounced(0);
    f->time.advance(waited);
    QVERIFY(LoadingManager::isOpen());
    pm->destroy();
    QVERIFY(!LoadingManager::isOpen());
    if (announcedAfter)
        pm->tabAnnounced(0);
    // Runs out whatever timers were started before or after leaving; one that survived destroy()
    // would fill the rows or open the overlay here.
    f->time.advance(2 * RepOnlyMaterialsPM::LOAD_DELAY_MS);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(pm->rows().isEmpty());
}

// Quantities of the first tab go with it; the empty tab's Continue sends nothing.
void tst_RepOnlyMaterialsPM::emptyTabInTheFlowGoesToDelivery()
{
    RepOnlyMaterialsPM* pm = screen(FLOW);
    pm->quantityChanged(0, "2");
    QCOMPARE(pm->buttonLabel(), QString("[Add and Continue]"));
    showTab(pm, 1);
    QVERIFY(pm->emptyShown());
    QCOMPARE(pm->emptyText(), QString("[No Samples are available at this moment.]"));
    QCOMPARE(pm->buttonLabel(), QString("[Continue]"));
    pm->buttonTapped();
    QCOMPARE(m_fixture.top(), QString("ShippingView"));
    // The delivery step receives showSteps alone; orderType from FLOW is not passed on.
    QCOMPARE(m_fixture.topData(), (QVariantMap{{"showSteps", true}}));
    QCOMPARE(m_fixture.base.merges(), 0);
    QVERIFY(m_fixture.order()->isROMatCheck);
}

void tst_RepOnlyMaterialsPM::softLimitAlertThenCustomer()
{
    RepOnlyMaterialsPM* pm = screen(OUTSIDE);
    QSignalSpy overlays(pm, &RepOnlyMaterialsPM::customerOverlayRequested);
    // 11 exceeds the limit of 10, so the tap asks first; the alert shows the sum over both rows,
    // 11 + 3 = 14.
    pm->quantityChanged(0, "11");
    pm->quantityChanged(1, "3");
    pm->buttonTapped();
    QCOMPARE(AddOnFixture::alertMessage(),
             QString("[You added 14. If this is correct, please confirm.]"));
    // The auxiliary button drops the add but keeps the quantities, so the second tap raises the
    // question again. Confirming leads to the customer choice, and nothing is sent until a
    // customer is given.
    AlertManager::alertPopup()->pressAuxButton();
    QCOMPARE(overlays.size(), 0);
    pm->buttonTapped();
    AlertManager::alertPopup()->pressButton();
    QCOMPARE(overlays.size(), 1);
    QCOMPARE(m_fixture.base.merges(), 0);
    pm->customerConfirmed("C7");
    QVERIFY(m_fixture.merged());
    const QJsonArray lines = m_fixture.base.sentLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).toObject().value("lineNr").toString(), QString("S1"));
    QCOMPARE(lines.at(0).toObject().value("custId").toVariant().toString(), QString("C7"));
    // 4 from init plus the 14 added. The entered quantities are cleared once the merge has
    // succeeded.
    QCOMPARE(m_fixture.detail()->repOnlyMatCount, 18.0);
    QVERIFY(pm->step().noQuantity());
}

void tst_RepOnlyMaterialsPM::addWithoutCustomerInTheFlow()
{
    // At 0 the switch skips the customer choice: no overlay is requested and the sent line has no
    // custId member at all.
    m_fixture.setBlock([](FullRepOrderingVO& block) { block.addSalesToolsItemsForCustomers = 0; });
    RepOnlyMaterialsPM* pm = screen(FLOW);
    QSignalSpy overlays(pm, &RepOnlyMaterialsPM::customerOverlayRequested);
    pm->quantityChanged(1, "2");
    pm->buttonTapped();
    QVERIFY(m_fixture.merged());
    QCOMPARE(overlays.size(), 0);
    QVERIFY(!m_fixture.base.sentLines().at(0).toObject().contains("custId"));
    QCOMPARE(m_fixture.top(), QString("ShippingView"));
    QCOMPARE(m_fixture.base.tracker->calls.last().data.value("products").toString(),
             QString(";S2"));
}

void tst_RepOnlyMaterialsPM::twoBandsOutsideTheFlow()
{
    m_fixture.setBlock([](FullRepOrderingVO& block) { block.addSalesToolsItemsForCustomers = 0; });
    RepOnlyMaterialsPM* pm = screen(OUTSIDE);
    QSignalSpy bands(pm, &RepOnlyMaterialsPM::bandRequested);
    pm->quantityChanged(0, "2");
    pm->buttonTapped();
    QVERIFY(m_fixture.merged(1));
    pm->quantityChanged(1, "5");
    pm->buttonTapped();
    QVERIFY(m_fixture.merged(2));
    // The first add has cleared its quantity, so the second band says 5 and not 7, while the
    // order's count grows 4 + 2 + 5 = 11.
    QCOMPARE(bands.size(), 2);
    QCOMPARE(bands.at(0).first().toString(), QString("[You added 2 items to your order.]"));
    QCOMPARE(bands.at(1).first().toString(), QString("[You added 5 items to your order.]"));
    QCOMPARE(m_fixture.detail()->repOnlyMatCount, 11.0);
    QCOMPARE(m_fixture.top(), QString("OrderSummaryView"));
}

void tst_RepOnlyMaterialsPM::offlineAddKeepsQuantities()
{
    m_fixture.setBlock([](FullRepOrderingVO& block) { block.addSalesToolsItemsForCustomers = 0; });
    RepOnlyMaterialsPM* pm = screen(OUTSIDE);
    // Offline, the add stops at an alert with no merge sent and no overlay left up. The 2 stays
    // entered for another try, and the count stays at 4 since nothing was merged.
    QVERIFY(m_fixture.base.setOnline(false));
    pm->quantityChanged(0, "2");
    pm->buttonTapped();
    QVERIFY(!BaseService::isServiceConnecting());
    QVERIFY(AlertManager::isOpen());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_fixture.base.merges(), 0);
    QCOMPARE(pm->step().quantity(0), 2);
    QCOMPARE(m_fixture.base.tracker->calls.size(), 1);
    QCOMPARE(m_fixture.detail()->repOnlyMatCount, 4.0);
}

void tst_RepOnlyMaterialsPM::backMarksTheStep()
{
    RepOnlyMaterialsPM* pm = screen(OUTSIDE);
    QVERIFY(!m_fixture.order()->isROMatCheck);
    pm->backTapped();
    QVERIFY(m_fixture.order()->isROMatCheck);
    QCOMPARE(m_fixture.top(), QString("MyOrdersView"));
}

void tst_RepOnlyMaterialsPM::placeholdersFillTheirFirstOccurrence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled");
    QTest::newRow("once") << "[You added {qtyAdded}.]"
                          << "[You added 14.]";
    // QString::replace would fill both places, so this row tells the two apart.
    QTest::newRow("twice: the first only") << "{qtyAdded} of {qtyAdded}"
                                           << "14 of {qtyAdded}";
    QTest::newRow("absent") << "[Please confirm.]"
                            << "[Please confirm.]";
}

// The step's texts fill each placeholder where it first stands.
void tst_RepOnlyMaterialsPM::placeholdersFillTheirFirstOccurrence()
{
    QFETCH(QString, text);
    QFETCH(QString, filled);
    QCOMPARE(RepOnlyMaterialsPM::withFirst(text, "{qtyAdded}", "14"), filled);
}

QTEST_MAIN(tst_RepOnlyMaterialsPM)
#include "tst_RepOnlyMaterialsPM.moc"

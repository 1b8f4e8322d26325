/*
 * Serves a translations object from a fake gateway, loads it through the language model and reads
 * back the block built for a single refused order. The texts have to be loaded before the rule is
 * asked for its blocks, so the test waits for the loaded event in between. A data row pairs the
 * translations with the text expected for campaign 3.
 */
#include "CheckoutFixture.h"
#include "configuration/events/LangaugeModelEvent.h"
#include "configuration/model/LanguageModel.h"
#include "order/checkout/model/presentation/OrderSubmissionErrorRule.h"

#include <QTest>

// The blocks of the submission error screen with the market's own texts, loaded as the app
// loads its translations: each refused order's campaign line starts with the first word of the
// campaign-end text, the whole text when it is one word.
class tst_OrderSubmissionErrorRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void campaignLineTakesTheFirstWord_data();
    void campaignLineTakesTheFirstWord();
};

void tst_OrderSubmissionErrorRule::campaignLineTakesTheFirstWord_data()
{
    QTest::addColumn<QJsonObject>("translations");
    QTest::addColumn<QString>("campaign");
    QTest::newRow("several words: the first")
        << QJsonObject{{"msol_cmpgn_ends", "Campaign ends on"}} << "Campaign 3";
    QTest::newRow("one word: all of it") << QJsonObject{{"msol_cmpgn_ends", "Ends"}} << "Ends 3";
    // Without an entry for the key the bracketed default text is cut at its first space, so the
    // opening bracket stays in front of "Campaign" and the closing one is lost with the rest.
    QTest::newRow("not translated: the default's first word") << QJsonObject{} << "[Campaign 3";
}

void tst_OrderSubmissionErrorRule::campaignLineTakesTheFirstWord()
{
    QFETCH(QJsonObject, translations);
    QFETCH(QString, campaign);
    CheckoutFixture c;
    QVERIFY(c.start());
    c.f->gateway.serve("/getMarketTranslations",
                       FakeGateway::Response::json(
                           QJsonDocument(QJsonObject{{"getMarketTranslationsResp",
                                                      QJsonObject{{"translations", translations}}}})
                               .toJson()));
    c.f->context.get<LanguageModel>()->loadLanguageResource();
    // Loading runs through a gateway request, so its end has to be awaited; blocks built earlier
    // could still hold the default texts.
    QTRY_VERIFY(c.f->recorder.contains(LangaugeModelEvent::LANGUAGE_LOADED));
    auto order = std::make_shared<RepPendingOrderVO>();
    order->cmpgnNr = 3;
    order->frstNm = "Ann";
    order->lastNm = "Lee";
    c.orders->selectedSepOrderArray = {order};

    auto* rule = c.f->context.create<OrderSubmissionErrorRule>(&c.owner);
    const QVariantList blocks = rule->orderBlocks();
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks.first().toMap().value("campaign").toString(), campaign);
    QCOMPARE(blocks.first().toMap().value("name").toString(), QString("Ann Lee"));
}

QTEST_MAIN(tst_OrderSubmissionErrorRule)
#include "tst_OrderSubmissionErrorRule.moc"

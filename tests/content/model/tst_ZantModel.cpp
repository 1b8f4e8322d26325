#include "content/model/ZantModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/events/AppEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeTokenRenewer.h"

#include <QSignalSpy>
#include <QTest>

// The web ordering view's model: it hands itself to the token renewal and tells the view when
// a renewal it asked for has stored the new token.
class tst_ZantModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void renewalOutcomes_data();
    void renewalOutcomes();
    void webViewCreatedNotifiesChanges();
};

void tst_ZantModel::renewalOutcomes_data()
{
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("renewed");
    QTest::addColumn<int>("updates");
    QTest::newRow("renewed") << true << true << 1;
    QTest::newRow("renewal failed") << true << false << 0;
    // Another model's renewal re-sends that model's calls; this one never asked.
    QTest::newRow("refresh without asking") << false << true << 0;
}

void tst_ZantModel::renewalOutcomes()
{
    QFETCH(bool, asked);
    QFETCH(bool, renewed);
    QFETCH(int, updates);
    EventBus bus;
    BusRecorder recorder(bus);
    Context context(bus);
    auto* renewer = context.add<FakeTokenRenewer>(QStringLiteral("loginModel"));
    auto* zant = context.add<ZantModel>(QStringLiteral("zantModel"));
    context.start();
    if (asked) {
        zant->getNewToken();
        QCOMPARE(renewer->requests(), 1);
        renewed ? renewer->supply(QStringLiteral("N3w")) : renewer->fail();
    } else {
        zant->refreshToken();
    }
    QCOMPARE(recorder.count(AppEvent::TOKEN_UPDATED), updates);
    // The marker stays: a later renewal tells the view again.
    if (asked) {
        zant->getNewToken();
        renewer->supply(QStringLiteral("N3wer"));
        QCOMPARE(recorder.count(AppEvent::TOKEN_UPDATED), updates + 1);
    }
}

void tst_ZantModel::webViewCreatedNotifiesChanges()
{
    ZantModel zant;
    QSignalSpy changes(&zant, &ZantModel::isWebViewCreatedChanged);
    QVERIFY(!zant.isWebViewCreated());
    zant.setWebViewCreated(true);
    zant.setWebViewCreated(true);
    QVERIFY(zant.isWebViewCreated());
    zant.setWebViewCreated(false);
    QCOMPARE(changes.count(), 2);
}

QTEST_GUILESS_MAIN(tst_ZantModel)
#include "tst_ZantModel.moc"

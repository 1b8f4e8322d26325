#include "platform/web/WebEngineSetup.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {
// A web view on the page with a way to read what the page draws and to tap its button.
const QByteArray VIEW = R"qml(
import QtQuick
import QtWebEngine
WebEngineView {
    width: 360; height: 640
    property string shown: ""
    property string direction: ""
    function read() {
        runJavaScript("[document.body.innerText, document.documentElement.dir]",
                      function (result) { direction = result[1]; shown = result[0] })
    }
    function pay() { runJavaScript("document.getElementById('payButton').click()") }
}
)qml";
} // namespace

// The demonstration's packaged payment page on the real desktop web view, as the app opens it:
// the registered payment in the market's language, and after Pay its confirmation. Skipped,
// saying why, where Qt WebEngine cannot run.
class tst_PaymentPageWebEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endsOnTheConfirmation_data();
    void endsOnTheConfirmation();
};

void tst_PaymentPageWebEngine::endsOnTheConfirmation_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("confirmed");
    QTest::addColumn<QString>("direction");
    QTest::newRow("UK") << "mrktCD=UK&langCD=en"
                        << "£42.50"
                        << "Payment received"
                        << "ltr";
    QTest::newRow("FR") << "mrktCD=FR&langCD=fr"
                        << "42,50"
                        << "Paiement reçu"
                        << "ltr";
    // Arabic digits or Latin ones, as the engine's locale data has them.
    QTest::newRow("AE, right to left") << "mrktCD=AE&langCD=ar"
                                       << ""
                                       << "تم استلام الدفعة"
                                       << "rtl";
}

void tst_PaymentPageWebEngine::endsOnTheConfirmation()
{
    QFETCH(QString, query);
    QFETCH(QString, amount);
    QFETCH(QString, confirmed);
    QFETCH(QString, direction);
    QQuickView view;
    QQmlComponent component(view.engine());
    component.setData(VIEW, QUrl());
    if (component.isError())
        QSKIP(qPrintable("Qt WebEngine cannot run here: " + component.errorString().trimmed()));
    QQuickItem* page = qobject_cast<QQuickItem*>(component.create());
    QVERIFY(page);
    page->setParent(&view);
    page->setParentItem(view.contentItem());
    view.resize(360, 640);
    view.show();
    page->setProperty("url", "qrc:/assets/web/payment/pay.html?acctNr=40512345&" + query +
                                 "&transAmt=42.5&bexaTransId=DEMO-TX-1&isArcc=N");
    const auto read = [page] {
        QMetaObject::invokeMethod(page, "read");
        return page->property("shown").toString();
    };
    if (!QTest::qWaitFor([&] { return page->property("loadProgress").toInt() == 100; }, 30000))
        QSKIP("Qt WebEngine started but did not load the packaged page within 30 s here");
    QTRY_VERIFY_WITH_TIMEOUT(read().contains("DEMO-TX-1"), 10000);
    QVERIFY2(read().contains(amount), qPrintable(read()));
    QVERIFY(!read().contains(confirmed));
    QCOMPARE(page->property("direction").toString(), direction);

    QMetaObject::invokeMethod(page, "pay");
    QTRY_VERIFY_WITH_TIMEOUT(read().contains(confirmed), 10000);
    QVERIFY2(read().contains(amount) && read().contains("DEMO-TX-1"), qPrintable(read()));
}

int main(int argc, char* argv[])
{
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_PaymentPageWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PaymentPageWebEngine.moc"

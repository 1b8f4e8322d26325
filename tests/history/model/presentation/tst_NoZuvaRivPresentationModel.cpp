/*
 * Checks the rule that picks a message key from three inputs, calling it as a static function
 * without any context or settings. Enrolment is weighed first, then the pay-by-cheque flag, then
 * the PIN, and the rows pin down that order.
 */
#include "history/model/presentation/NoZuvaRivPresentationModel.h"

#include <QTest>

class tst_NoZuvaRivPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageKey_data();
    void messageKey();
};

void tst_NoZuvaRivPresentationModel::messageKey_data()
{
    QTest::addColumn<bool>("enrolled");
    QTest::addColumn<QString>("payByCheque");
    QTest::addColumn<bool>("pinActive");
    QTest::addColumn<QString>("key");
    const QString enrol = "qpe_enrollment_view_page_body";
    QTest::newRow("not enrolled, whatever the rest") << false << "N" << false << enrol;
    QTest::newRow("not enrolled, all else fine") << false << "Y" << true << enrol;
    // The flag counts in either case and outranks the PIN: in the next row both are bad, yet the
    // key is error_rep_10621 and not error_rep_10528.
    QTest::newRow("pay by cheque n, PIN active") << true << "n" << true << "error_rep_10621";
    QTest::newRow("pay by cheque N, PIN inactive") << true << "N" << false << "error_rep_10621";
    QTest::newRow("Y and PIN inactive") << true << "Y" << false << "error_rep_10528";
    QTest::newRow("empty status, PIN inactive") << true << "" << false << "error_rep_10528";
    // With nothing wrong the result is the same key as for a rep who is not enrolled.
    QTest::newRow("everything fine") << true << "Y" << true << enrol;
}

void tst_NoZuvaRivPresentationModel::messageKey()
{
    QFETCH(bool, enrolled);
    QFETCH(QString, payByCheque);
    QFETCH(bool, pinActive);
    QFETCH(QString, key);
    QCOMPARE(NoZuvaRivPresentationModel::messageKey(enrolled, payByCheque, pinActive), key);
}

QTEST_GUILESS_MAIN(tst_NoZuvaRivPresentationModel)
#include "tst_NoZuvaRivPresentationModel.moc"

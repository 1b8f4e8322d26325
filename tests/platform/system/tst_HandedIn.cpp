#include "platform/system/HandedIn.h"

#include <QTest>

namespace {
struct Service {
    int id = 0;
};

Service appService{1};

Service& app()
{
    return appService;
}
} // namespace

// Every device interface's fakes rely on this order: a test's handle stands in for the app's
// while installed, and taking it away brings the app's back.
class tst_HandedIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installedStandsInForTheAppsOwn();
};

void tst_HandedIn::installedStandsInForTheAppsOwn()
{
    HandedIn<Service> handed;
    handed.provide(&app);
    QCOMPARE(handed.current("Service").id, 1);

    Service fake{2};
    handed.install(&fake);
    QCOMPARE(handed.current("Service").id, 2);
    handed.provide(&app);
    QCOMPARE(handed.current("Service").id, 2);

    handed.install(nullptr);
    QCOMPARE(handed.current("Service").id, 1);
}

QTEST_GUILESS_MAIN(tst_HandedIn)
#include "tst_HandedIn.moc"

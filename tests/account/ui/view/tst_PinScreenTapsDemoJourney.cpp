#include "configuration/model/AppConfigModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMenu.h"
#include "support/DemoSignIn.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"

#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The demonstration representative opens the PIN screen from the settings, whose page lies over
// the closed menu: a tap on the screen's empty parts reaches nothing beneath it.
class tst_PinScreenTapsDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyPartsOfThePinScreenTakeTheirTaps_data();
    void emptyPartsOfThePinScreenTakeTheirTaps();
    void thePinScreenReturnsToTheSettingsBeneath_data();
    void thePinScreenReturnsToTheSettingsBeneath();
};

namespace {
// The screen's own controls, whose taps do something on purpose.
QList<QRectF> controlsOf(const QQuickItem* screen)
{
    QList<QRectF> rects;
    const QStringList names{"lockKeys", "backButton", "forgotPinLink", "skipPinLink"};
    for (const QString& name : names) {
        const QQuickItem* item = findItemNamed(screen, name);
        if (item && item->isVisible())
            rects << item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    return rects;
}

bool onAControl(const QList<QRectF>& controls, QPointF at)
{
    for (const QRectF& rect : controls) {
        if (rect.adjusted(-4, -4, 4, 4).contains(at))
            return true;
    }
    return false;
}

void openSettingsFromTheMenu(RunningApp& app)
{
    auto* hub = app.context->get<GlobalViewManager>();
    hub->updateMenuDataProvider();
    MenuPanel* menu = hub->menuPanel();
    QVERIFY(menu);
    const int row = menuRowOf(menu, ViewConstants::SETTINGS_VIEW);
    if (row >= 0)
        menu->pick(row);
    else // web ordering markets reach the settings from their page's settings link
        app.bus.raise(PageNavigationEvents::CHANGE_VIEW,
                      QVariantMap{{"view", ViewConstants::SETTINGS_VIEW}});
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("RepSettingsView"),
                              10000);
}
} // namespace

void tst_PinScreenTapsDemoJourney::emptyPartsOfThePinScreenTakeTheirTaps_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("RU") << "RU" << false;
    QTest::newRow("BR") << "BR" << false;
    QTest::newRow("AE, right to left") << "AE" << true;
}

void tst_PinScreenTapsDemoJourney::emptyPartsOfThePinScreenTakeTheirTaps()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QPointingDevice* touch = QTest::createTouchDevice();
    FakeWebViewFactory webViews; // the web ordering market's page
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    signInDemoRepresentativeIn(app, touch, market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    openSettingsFromTheMenu(app);
    if (QTest::currentTestFailed())
        return;
    // The PIN box: "create" while the PIN is skipped, "change" once one is set.
    const auto shownBox = [&app]() -> QString {
        for (const QString name : {"createPinBox", "changePinBox"}) {
            const QQuickItem* box = findItemNamed(app.navigator()->activeView(), name);
            if (box && box->isVisible())
                return name;
        }
        return {};
    };
    QTRY_VERIFY_WITH_TIMEOUT(!shownBox().isEmpty(), 10000);
    demo_sign_in::tap(app, shownBox());
    QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("RepLockView"),
                              10000);
    QTRY_VERIFY(findItemNamed(app.navigator()->activeView(), QStringLiteral("lockKey_2")));
    QPointer<QQuickItem> screen = app.navigator()->activeView();
    QVERIFY(waitUntilSettled(app.window));

    auto* hub = app.context->get<GlobalViewManager>();
    MenuPanel* menu = hub->menuPanel();
    const int row = menu->selectedIndex();
    const QList<QRectF> controls = controlsOf(screen);
    const QSizeF size = app.window->size();
    int tapped = 0;
    for (const qreal x : {0.2, 0.5, 0.8}) {
        for (qreal y = 0.12; y < 0.97; y += 0.05) {
            const QPoint at(qRound(x * size.width()), qRound(y * size.height()));
            if (onAControl(controls, at))
                continue;
            QTest::mouseClick(app.window, Qt::LeftButton, {}, at);
            ++tapped;
            QVERIFY(waitUntilSettled(app.window));
            const QString where = QStringLiteral("tap at %1,%2").arg(at.x()).arg(at.y());
            QVERIFY2(screen && app.navigator()->activeView() == screen, qPrintable(where));
            QVERIFY2(!hub->isMenuOpen(), qPrintable(where));
            QVERIFY2(menu->selectedIndex() == row, qPrintable(where));
        }
    }
    QVERIFY(tapped > 20);
}

void tst_PinScreenTapsDemoJourney::thePinScreenReturnsToTheSettingsBeneath_data()
{
    QTest::addColumn<QString>("market");
    // A new PIN typed twice, or the screen left by its back button.
    QTest::addColumn<bool>("setsPin");
    QTest::newRow("UK, back") << "UK" << false;
    QTest::newRow("BR, back") << "BR" << false;
    QTest::newRow("BR, PIN set") << "BR" << true;
}

// The settings screen opens the PIN screen over itself; leaving the PIN screen comes back to
// that settings screen rather than stacking another, so the settings' own back button (a web
// ordering market's) then leaves the settings instead of opening the PIN screen again.
void tst_PinScreenTapsDemoJourney::thePinScreenReturnsToTheSettingsBeneath()
{
    QFETCH(QString, market);
    QFETCH(bool, setsPin);
    QPointingDevice* touch = QTest::createTouchDevice();
    FakeWebViewFactory webViews;
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& app = *run.running;
    signInDemoRepresentativeIn(app, touch, market, false);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = app.navigator();
    const QString beneath = navigator->activeViewClass();
    openSettingsFromTheMenu(app);
    if (QTest::currentTestFailed())
        return;
    const int depth = navigator->length();
    // The sign-in set a PIN: the settings offer to change it.
    const auto changeBoxShown = [navigator] {
        const QQuickItem* box =
            findItemNamed(navigator->activeView(), QStringLiteral("changePinBox"));
        return box && box->isVisible();
    };
    QTRY_VERIFY_WITH_TIMEOUT(changeBoxShown(), 10000);
    QVERIFY(waitUntilSettled(app.window));
    demo_sign_in::tap(app, QStringLiteral("changePinBox"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("RepLockView"), 10000);
    QTRY_VERIFY(findItemNamed(navigator->activeView(), QStringLiteral("lockKey_2")));
    QVERIFY(waitUntilSettled(app.window));
    if (setsPin) {
        // The current PIN, then the new one twice: each entry once the pad asks for it.
        const auto asked = [navigator] {
            const QQuickItem* header = findItemNamed(navigator->activeView(), "header");
            return header ? header->property("text").toString() : QString();
        };
        for (const QString pin : {"2580", "1470", "1470"}) {
            const QString question = asked();
            for (const QChar key : pin) {
                QTRY_VERIFY(
                    findItemNamed(navigator->activeView(), QStringLiteral("lockKey_") + key));
                demo_sign_in::tap(app, QStringLiteral("lockKey_") + key);
            }
            QTRY_VERIFY_WITH_TIMEOUT(asked() != question, 10000);
            QVERIFY(waitUntilSettled(app.window));
        }
    } else {
        demo_sign_in::tap(app, QStringLiteral("backButton"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("RepSettingsView"),
                              10000);
    QCOMPARE(navigator->length(), depth);
    if (market != u"BR")
        return;
    QVERIFY(waitUntilSettled(app.window));
    QTRY_VERIFY(navigator->activeView());
    demo_sign_in::tap(app, QStringLiteral("backButton"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), beneath, 10000);
    QCOMPARE(navigator->length(), depth - 1);
}

QTEST_MAIN(tst_PinScreenTapsDemoJourney)
#include "tst_PinScreenTapsDemoJourney.moc"

/*
 * Loads the launch screens from QML into a real 360 by 640 window and drives them with drop-down
 * picks and mouse clicks, then checks button states, layout direction and the screen that follows.
 * For each test init() builds the harness, engine, window and root item, show() puts one screen
 * under that root, and cleanup() takes it all down again. The screens and the tests share the
 * harness's models, so a pick made on a screen can be read back from the config, the recorder or
 * the navigator. After an action settle() has to run before the outcome is read, because bindings,
 * events and layout finish later than the call that caused them.
 */
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/LanguageModel.h"
#include "controls/utils/MobileDropdownRule.h"
#include "core/constants/AppConstants.h"
#include "launch/LaunchHarness.h"
#include "launch/model/presentation/UserTypePresentationModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The app's root as far as direction goes: mirrored while the app runs right to left.
const QByteArray stage = R"(
import QtQuick
import Bexa.Core
Item {
    width: 360
    height: 640
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
}
)";
} // namespace

// The launch screens as QML on the real beans: the market and language screen's controls,
// its direction while the app turns right to left, its taps and Continue; the user-type
// screen's controls and a choice.
class tst_LaunchScreensQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this pair around each test function and around each data row, so no test
    // starts with the screen, engine or harness of the one before.
    void init();
    void cleanup();

    void marketWithOneLanguageEnablesContinue();
    void arabicTurnsTheAppButNotTheLaunchScreen();
    void tapsBesideTheControlsRevealTheDeveloperButton();
    void tapOnAControlIsNotCounted();
    void continueLeadsToTheUserTypeScreen();
    void userTypeScreenShowsTheMarketsChoices();
    void backButtonSitsOnTheLeadingEdge_data();
    void backButtonSitsOnTheLeadingEdge();

private:
    // Makes the named screen, lets it settle and keeps it in m_screen. Returns null when the QML
    // gives no item, so callers wrap it in QVERIFY before they use find().
    QQuickItem* show(const QString& screen, const QVariantMap& navData = {});
    QQuickItem* find(const char* name) const;
    void pick(const char* dropdown, int index) const;
    void settle();
    void saveShot(const QString& name);

    std::unique_ptr<LaunchHarness> m_harness;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Owned here although it sits in the window: setParentItem() sets only the visual parent, so
    // cleanup() has to delete it.
    QQuickItem* m_root = nullptr;
    // Also owned here. It is null until show() succeeds, and find(), pick() and the coordinate
    // mappings need it set.
    QQuickItem* m_screen = nullptr;
};

void tst_LaunchScreensQml::init()
{
    m_harness = std::make_unique<LaunchHarness>();
    m_harness->firstStart();
    m_engine = std::make_unique<QQmlEngine>();
    // The stage and the screens import Bexa modules from the program's resources, so the path must
    // be known before the first component is compiled.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_harness->context->attach(m_engine.get());
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(360, 640);
    QQmlComponent rootComponent(m_engine.get());
    // The stage comes from memory and has no URL of its own. If it fails to compile, create()
    // gives null and the check below prints the QML errors.
    rootComponent.setData(stage, QUrl());
    m_root = qobject_cast<QQuickItem*>(rootComponent.create());
    QVERIFY2(m_root, qPrintable(rootComponent.errorString()));
    m_root->setParentItem(m_window->contentItem());
    m_window->show();
    // Clicks, polishing and grabs need a window that is really on show, and show() alone returns
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Takes things down from the inside out: the screen before its root, both before the window and
// the engine that made them, and the harness last because its context is attached to the engine. A
// test that never made a screen passes through too, since the cast and the delete both accept
// null.
void tst_LaunchScreensQml::cleanup()
{
    if (auto* view = qobject_cast<MobileView*>(m_screen))
        view->tearDownView();
    delete m_screen;
    m_screen = nullptr;
    delete m_root;
    m_window.reset();
    m_engine.reset();
    m_harness.reset();
}

// Creates the screen in two stages, so that navData, parent and size are in place before
// completeCreate() runs the completion handlers. With a plain create() those handlers would run
// without the navigation data and before the item had its size.
QQuickItem* tst_LaunchScreensQml::show(const QString& screen, const QVariantMap& navData)
{
    QQmlComponent component(m_engine.get(), ScreenRegistry::instance().resolve(screen).url);
    QObject* created = component.beginCreate(m_engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(created);
    if (!item) {
        qWarning() << component.errorString();
        return nullptr;
    }
    item->setProperty("navData", navData);
    item->setParentItem(m_root);
    item->setSize(QSizeF(360, 640));
    component.completeCreate();
    // Set before settle(), so that m_screen is already valid for whatever the test does next and
    // for cleanup() if settling fails.
    m_screen = item;
    settle();
    return item;
}

// Searches the whole object tree of the current screen by objectName and returns null when nothing
// matches.
QQuickItem* tst_LaunchScreensQml::find(const char* name) const
{
    return m_screen->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// What a tap on a row of the drop-down's list does.
void tst_LaunchScreensQml::pick(const char* dropdown, int index) const
{
    // Goes straight to the drop-down's rule, so no list is opened and no mouse event is sent. An
    // index outside the list, such as -1, passes an invalid QVariant, because value() does not
    // assert as operator[] would.
    QQuickItem* field = find(dropdown);
    auto* rule = field->property("rule").value<MobileDropdownRule*>();
    rule->pick(index, field->property("dataProvider").toList().value(index));
}

// Repeats five times because work done in one round can queue more for the next, for example an
// event handler that starts a zero-delay timer. Advancing by 0 leaves the virtual clock where it
// is.
void tst_LaunchScreensQml::settle()
{
    for (int round = 0; round < 5; ++round) {
        m_harness->time.advance(0);
        QCoreApplication::processEvents();
    }
    // Positioners place a new screen's parts, and the taps beside them, at the next polish.
    QVERIFY(waitUntilSettled(m_window.get()));
}

// Checks the grab before saving it, so an empty image is reported apart from a path that can't be
// written.
void tst_LaunchScreensQml::saveShot(const QString& name)
{
    const QImage shot = grabSettled(m_window.get());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(name)));
}

// Covers both kinds of market. FR has its only language chosen for the user, so index 0 is
// selected and Continue is enabled at once, while EG leaves the choice open.
void tst_LaunchScreensQml::marketWithOneLanguageEnablesContinue()
{
    QVERIFY(show("LaunchView"));
    QQuickItem* continueButton = find("btnContinue");
    QQuickItem* languages = find("languageDropdown");
    QVERIFY(find("countryDropdown")->isVisible());
    QVERIFY(!continueButton->isEnabled());
    QVERIFY(!languages->isEnabled());

    pick("countryDropdown", m_harness->marketIndex("FR"));
    settle();
    QVERIFY(languages->isEnabled());
    QVERIFY(continueButton->isEnabled());
    QCOMPARE(languages->property("selectedIndex").toInt(), 0);
    QCOMPARE(find("languageDropdown")->findChild<QQuickItem*>("displayLabel")->property("text"),
             QVariant(QStringLiteral("Français")));

    // Moving from FR to EG must drop the earlier selection: selectedIndex goes from 0 back to -1
    // and Continue is disabled again until a language is picked.
    pick("countryDropdown", m_harness->marketIndex("EG"));
    settle();
    QVERIFY(languages->isEnabled());
    QVERIFY(!continueButton->isEnabled());
    QCOMPARE(languages->property("selectedIndex").toInt(), -1);
    pick("languageDropdown", m_harness->languageIndex("EG", "en"));
    settle();
    QVERIFY(continueButton->isEnabled());
    saveShot("launch_view.png");
}

// Follows one language pick through the places that hold the direction: the AppConstants flag, the
// stored IS_RTL value and the root's mirroring. The launch screen itself must stay unmirrored
// under that mirrored root.
void tst_LaunchScreensQml::arabicTurnsTheAppButNotTheLaunchScreen()
{
    QVERIFY(show("LaunchView"));
    pick("countryDropdown", m_harness->marketIndex("EG"));
    pick("languageDropdown", m_harness->languageIndex("EG", "ar"));
    settle();

    QVERIFY(AppConstants::IS_RTL());
    QCOMPARE(AppConstants::APP_LAYOUT_DIRECTION(), QStringLiteral("rtl"));
    QCOMPARE(PersistenceModel::getValue("IS_RTL"), QVariant(true));
    QVERIFY(AppConstants::IS_RTL_REQUIRED_FOR_DROP_DOWN);
    // LayoutMirroring is an attached property, so its name can only be resolved with the imports
    // of the item's own QML context, which is why the context is passed along.
    QVERIFY(QQmlProperty::read(m_root, "LayoutMirroring.enabled", qmlContext(m_root)).toBool());
    QVERIFY(
        !QQmlProperty::read(m_screen, "LayoutMirroring.enabled", qmlContext(m_screen)).toBool());
    // Still laid out from the left: the country's name sits at the drop-down's left edge.
    QQuickItem* label = find("countryDropdown")->findChild<QQuickItem*>("displayLabel");
    QVERIFY(label->mapToItem(m_screen, QPointF(0, 0)).x() < 100);
    // The arrow icon does follow the app's direction, even though the layout around it stays as it
    // was.
    QVERIFY(
        find("btnContinue")->property("icon").value<QQuickItem*>()->property("mirror").toBool());
    saveShot("launch_view_arabic.png");

    // Picking UK needs no language pick: the direction returns to left to right, in memory and in
    // storage, and Continue is enabled.
    pick("countryDropdown", m_harness->marketIndex("UK"));
    settle();
    QVERIFY(!AppConstants::IS_RTL());
    QCOMPARE(PersistenceModel::getValue("IS_RTL"), QVariant(false));
    QVERIFY(!QQmlProperty::read(m_root, "LayoutMirroring.enabled", qmlContext(m_root)).toBool());
    QVERIFY(find("btnContinue")->isEnabled());
}

// The tenth tap is the one that counts: after nine the button is still hidden, after one more it
// shows. The point (30, 600) lies near the bottom left of the window, away from the controls.
void tst_LaunchScreensQml::tapsBesideTheControlsRevealTheDeveloperButton()
{
    Settings::setOverride("developerMode", true);
    QVERIFY(show("LaunchView"));
    QQuickItem* developerButton = find("dbCopyBtn");
    for (int tap = 0; tap < 9; ++tap)
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(30, 600));
    settle();
    QVERIFY(!developerButton->isVisible());
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(30, 600));
    settle();
    QVERIFY(developerButton->isVisible());
}

void tst_LaunchScreensQml::tapOnAControlIsNotCounted()
{
    Settings::setOverride("developerMode", true);
    // Planted so that a change can be seen: after the taps below the value must read "-1".
    m_harness->config->shippingUserOptions.insert("emailAddrTxt", "me@example.com");
    QVERIFY(show("LaunchView"));
    QQuickItem* continueButton = find("btnContinue");
    const QPoint onContinue =
        continueButton
            ->mapToScene(QPointF(continueButton->width() / 2, continueButton->height() / 2))
            .toPoint();
    for (int tap = 0; tap < 9; ++tap)
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(30, 600));
    // This is the tenth tap in all but lands on a control, so the count stays at nine and the
    // button stays hidden. The next tap beside the controls is counted as the tenth and reveals
    // it.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, onContinue);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, onContinue);
    settle();
    QCOMPARE(m_harness->config->shippingUserOptions.value("emailAddrTxt").toString(),
             QStringLiteral("-1"));
    QVERIFY(!find("dbCopyBtn")->isVisible());
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(30, 600));
    settle();
    QVERIFY(find("dbCopyBtn")->isVisible());
}

void tst_LaunchScreensQml::continueLeadsToTheUserTypeScreen()
{
    QVERIFY(show("LaunchView"));
    pick("countryDropdown", m_harness->marketIndex("UK"));
    settle();
    QQuickItem* continueButton = find("btnContinue");
    QVERIFY(continueButton->isEnabled());
    // Mouse events take window coordinates, so the button's middle is mapped from its own
    // coordinates to the scene first.
    const QPoint centre =
        continueButton
            ->mapToScene(QPointF(continueButton->width() / 2, continueButton->height() / 2))
            .toPoint();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
    settle();
    QCOMPARE(m_harness->recorder->count(ViewEvent::SHOW_USER_TYPE), 1);
    // The market settings of the packaged UK market ask for the self-appointment landing.
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(),
             QStringLiteral("UserTypeSelfApptView"));
    QCOMPARE(m_harness->config->userVO().marketCode, QStringLiteral("UK"));
}

void tst_LaunchScreensQml::userTypeScreenShowsTheMarketsChoices()
{
    // The edits are applied before show(), so the screen is built on them. With the
    // self-appointment landing switched off, this covers the plain user-type screen.
    SettingsEdit settings(*m_harness->config);
    settings->enableSelfAppointmentLanding = 0;
    settings->needRepToBrowse = "0";
    settings.apply();
    QVERIFY(show("UserTypeView"));
    QVERIFY(find("footerButton")->isVisible());
    QVERIFY(find("continueLink")->isVisible());
    // The market's text ends with a chevron; the link's own arrow is the only one.
    const QQuickItem* link = find("continueLink");
    QVERIFY(findItemNamed(link, "arrowAfter")->isVisible());
    const QString linkText = findItemNamed(link, "label")->property("text").toString();
    QVERIFY2(!linkText.isEmpty() && !linkText.contains('>'), qPrintable(linkText));
    QVERIFY(find("backButton")->isVisible());
    QCOMPARE(find("firstCircle")->property("label").toString(),
             m_harness->context->get<LanguageModel>()->languageResourceVO().text(
                 "user_button_new_customer"));
    saveShot("user_type_view.png");

    QQuickItem* footer = find("footerButton");
    const QPoint centre =
        footer->mapToScene(QPointF(footer->width() / 2, footer->height() / 2)).toPoint();
    // The footer is the representative's way in: the tap sets isRep to 1 and leads to the login
    // screen.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
    settle();
    QCOMPARE(m_harness->config->userVO().isRep, 1);
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(), QStringLiteral("RepLoginView"));
}

void tst_LaunchScreensQml::backButtonSitsOnTheLeadingEdge_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("user type, left to right") << "UserTypeView" << false;
    QTest::newRow("user type, right to left") << "UserTypeView" << true;
    QTest::newRow("landing, right to left") << "UserTypeSelfApptView" << true;
}

void tst_LaunchScreensQml::backButtonSitsOnTheLeadingEdge()
{
    QFETCH(QString, screen);
    QFETCH(bool, rightToLeft);
    // Set before the screen is made, so it is laid out in that direction from the start.
    AppConstants::setIS_RTL(rightToLeft);
    QVERIFY(show(screen));
    QQuickItem* back = find("backButton");
    QVERIFY(back->isVisible());
    // Only x matters here. In a screen 360 wide the button's middle must lie beyond 180 exactly
    // when the row runs right to left.
    const qreal centre = back->mapToItem(m_screen, QPointF(back->width() / 2, 0)).x();
    QCOMPARE(centre > m_screen->width() / 2, rightToLeft);
    const QRectF drawn = back->mapRectToItem(m_screen, QRectF(0, 0, back->width(), back->height()));
    QVERIFY(drawn.left() >= 0 && drawn.right() <= m_screen->width());
    // The flag is static and outlives the harness, so it is put back for the tests that follow.
    AppConstants::setIS_RTL(false);
}

QTEST_MAIN(tst_LaunchScreensQml)
#include "tst_LaunchScreensQml.moc"

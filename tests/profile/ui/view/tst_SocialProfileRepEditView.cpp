/*
 * Runs the public profile editor inside a complete application harness and checks its parts,
 * sizes, page-load names, save buttons and touch handling. init() builds fakes, harness and frame
 * afresh for each data row, and a test then adjusts settings, connection, platform or reading
 * direction before it calls openEditor(). That order matters, since the expectations are about
 * what the editor takes up while it opens. After that, part() finds the editor's items by object
 * name, and time passes on the harness's clock where a slide has to finish.
 */
#include "core/constants/AppConstants.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/AppEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeWebLocalStoreFactory.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"

#include <QQuickItem>
#include <QTest>

namespace {
// Keeps each tracking call as a list of four values that tests read by position: 0 is the section,
// 1 the view, 2 the action and 3 the data map.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        records.append(QVariantList{section, view, action, data});
    }
    QList<QVariantList> records;
};

// Builds an editable, optional form field whose label equals its name. The two flags are the
// strings "true" and "false", not booleans.
FieldItemVO field(const QString& name, const QString& type = "base", const QString& input = "text")
{
    FieldItemVO record;
    record.name = name;
    record.type = type;
    record.input_type = input;
    record.editable = "true";
    record.required = "false";
    record.label = name;
    return record;
}
} // namespace

// The public profile editor as the application controller opens it over the app's frame: its
// parts per market settings, names per opener, offline saves and sizes, the map it opens.
class tst_SocialProfileRepEditView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void partsPerMarket_data();
    void partsPerMarket();
    void offlineAtCreationDisablesBothSaves();
    void mapRequestOpensTheMapAbove();
    void touchDown_data();
    void touchDown();
    void screenshots_data();
    void screenshots();

private:
    PopOverView* openEditor();
    QQuickItem* part(const char* name) const;
    void goOffline();

    std::unique_ptr<FakeWebViewFactory> m_views;
    std::unique_ptr<FakeWebLocalStoreFactory> m_stores;
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // Plain pointer that is never deleted here. It is valid from init() until cleanup() resets the
    // harness, and init() sets it anew for the next row.
    RecordingTracker* m_tracker = nullptr;
};

void tst_SocialProfileRepEditView::init()
{
    m_views = std::make_unique<FakeWebViewFactory>();
    m_stores = std::make_unique<FakeWebLocalStoreFactory>();
    m_harness = std::make_unique<ControllerHarness>();
    // Added before start(), so the tracker is in place for whatever the harness brings up.
    m_tracker = m_harness->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    AppConfigVO settings;
    // frstNm and lastNm are needed by name: openEditor() waits for formItem_frstNm, and
    // touchDown() presses inside formItem_lastNm.
    settings.socialProfileFieldList = {field("frstNm"), field("lastNm"),
                                       field("addrCityNm", "addr"),
                                       field("findRepOptIn", "base", "checkbox")};
    settings.enableMapViewOnSocialProfile = 1;
    m_harness->config->setSettings(settings);
    m_harness->config->userVO().isRep = 1;
    // The size is set before the frame is shown. The fixed numbers in partsPerMarket() rely on the
    // scale of 1 that goes with 360 by 640.
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_SocialProfileRepEditView::cleanup()
{
    // The reading direction is static and would carry over into the next test. The objects below
    // are released in exactly the reverse order of their creation in init(), so the window goes
    // before the harness and the harness before the fake factories.
    AppConstants::setIS_RTL(false);
    m_view.reset();
    m_harness.reset();
    m_stores.reset();
    m_views.reset();
}

// Opens the editor through the bus event and returns it only when it is open, filled and at rest.
// A step that fails or times out gives nullptr, which the tests catch with QVERIFY.
PopOverView* tst_SocialProfileRepEditView::openEditor()
{
    // Drops the calls tracked while the frame came up, so the records hold only what this opening
    // causes.
    m_tracker->records.clear();
    m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_EDIT_VIEW));
    PopOverView* editor = m_harness->controller->part<GlobalPopups>().profileEditor();
    if (!editor)
        return nullptr;
    // The slide runs on the harness's clock, so it is moved on by hand before the wait for
    // isOpen().
    m_harness->time.advance(1100);
    if (!QTest::qWaitFor([editor] { return editor->isOpen(); }))
        return nullptr;
    // Either the first-name item or the form itself is enough to go on; the settling below covers
    // the rest.
    if (!QTest::qWaitFor([this] { return part("formItem_frstNm") || part("profileForm"); }))
        return nullptr;
    return waitUntilSettledBelow(editor) ? editor : nullptr;
}

// Asks for the editor anew on each call and searches only below it, so an item of the same name in
// the frame behind is not found. Without an editor the result is nullptr.
QQuickItem* tst_SocialProfileRepEditView::part(const char* name) const
{
    PopOverView* editor = m_harness->controller->part<GlobalPopups>().profileEditor();
    return editor ? const_cast<QQuickItem*>(findItemNamed(editor, QString::fromLatin1(name)))
                  : nullptr;
}

// Stops the gateway first, so the check set off by notify() finds nothing answering. A failed
// QVERIFY in here ends only this helper; the calling test runs on, already marked as failed.
void tst_SocialProfileRepEditView::goOffline()
{
    m_harness->gateway.stop();
    // Emptied before the notifier fires, so whatever is recorded afterwards stems from this change
    // of connection.
    m_harness->recorder->clear();
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(!m_harness->network->hasNetworkConnection());
}

// Each row pairs an opener with the section and page name it must report, and switches map link
// and note on or off together.
void tst_SocialProfileRepEditView::partsPerMarket_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("mapView");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("section");
    QTest::newRow("from the menu, map, note") << true << 1 << 1 << "RepSocialProfile:EditProfile"
                                              << "RepSocialProfile";
    QTest::newRow("from the settings, no map, no note") << false << 0 << 0 << "Settings:RepEditView"
                                                        << "Settings";
}

void tst_SocialProfileRepEditView::partsPerMarket()
{
    QFETCH(bool, fromMenu);
    QFETCH(int, mapView);
    QFETCH(int, note);
    QFETCH(QString, pageName);
    QFETCH(QString, section);
    m_harness->config->isRepViewFromMenu = fromMenu;
    // Edits are collected here and put into force by apply(), which has to come before
    // openEditor().
    SettingsEdit settings(*m_harness->config);
    settings->enableMapViewOnSocialProfile = mapView;
    FullRepOrderingVO block;
    block.enableChangeEmailNameNote = note;
    // The variant holds a copy of the block, so the note flag has to be set before this line.
    settings->fullRepOrdering = QVariant::fromValue(block);
    settings.apply();
    PopOverView* editor = openEditor();
    QVERIFY(editor);
    QCOMPARE(editor->screenName(), "settings_edit");
    // The page load of the opening already carries the names for the opener.
    const auto load = std::find_if(m_tracker->records.cbegin(), m_tracker->records.cend(),
                                   [](const QVariantList& r) { return r.value(2) == "pageLoad"; });
    // Checked before load is dereferenced, because the search returns cend() when no page load was
    // tracked.
    QVERIFY(load != m_tracker->records.cend());
    QCOMPARE(load->value(0).toString(), section);
    QCOMPARE(load->value(3).toMap().value("viewPageName").toString(), pageName);
    // In the second row mapView and note are both 0, so link, note box and separator all have to
    // be hidden; in the first row all three show.
    QCOMPARE(part("mapLink")->isVisible(), mapView == 1);
    QCOMPARE(part("noteBox")->isVisible(), note != 0);
    QCOMPARE(part("separator")->isVisible(), note != 0);
    // Sizes in scale units (1 here).
    QCOMPARE(part("scroller")->y(), 54.0);
    // Compared in both rows, so the box has to keep its height of 120 even where it is hidden.
    QCOMPARE(part("noteBox")->height(), 120.0);
    QCOMPARE(part("noteBox")->property("radius").toDouble(), 5.0);
    // Mapped into the editor's coordinates, so the 15 is the whole left margin, whatever items lie
    // between form and editor.
    QCOMPARE(part("profileForm")->mapToItem(editor, QPointF()).x(), 15.0);
    QVERIFY(part("saveButton")->isEnabled());
    // The header has a save button of its own, reached through the header's property. Both buttons
    // are checked because both must follow the same state.
    QVERIFY(part("header")->property("saveButton").value<QQuickItem*>()->isEnabled());
}

// Goes offline before the editor exists, since it is the state at creation that decides about the
// saves.
void tst_SocialProfileRepEditView::offlineAtCreationDisablesBothSaves()
{
    goOffline();
    PopOverView* editor = openEditor();
    QVERIFY(editor);
    QVERIFY(!part("saveButton")->isEnabled());
    QVERIFY(!part("header")->property("saveButton").value<QQuickItem*>()->isEnabled());
    // Back online, they stay disabled while the editor is open.
    m_harness->gateway.start();
    m_harness->gateway.serve(QStringLiteral("/probe"),
                             FakeGateway::Response::text("<html/>", 200, "text/html"));
    // The probe's answer has to be in place before this call, which starts the new connection
    // check.
    m_harness->notifier->notify();
    QTRY_VERIFY(m_harness->network->hasNetworkConnection());
    QVERIFY(!part("saveButton")->isEnabled());
    QVERIFY(!part("header")->property("saveButton").value<QQuickItem*>()->isEnabled());
    // Leaving the editor stays possible although saving is not.
    QVERIFY(part("cancelButton")->isEnabled());
}

void tst_SocialProfileRepEditView::mapRequestOpensTheMapAbove()
{
    PopOverView* editor = openEditor();
    QVERIFY(editor);
    QObject* pm = editor->property("presentationModel").value<QObject*>();
    // Called by name, as only a QObject is known here. invokeMethod() returns false if no method
    // takes that string, so a changed signature fails at this line.
    QVERIFY(QMetaObject::invokeMethod(pm, "mapRequested", Q_ARG(QString, "-33.92,18.42")));
    auto* map = editor->property("repAddressOnMap").value<PopOverView*>();
    // The map must exist as soon as the request returns; only its slide needs the clock moved on
    // below.
    QVERIFY(map);
    QCOMPARE(map->property("repLocation").toString(), "-33.92,18.42");
    m_harness->time.advance(1100);
    QTRY_VERIFY(map->isOpen());
    QVERIFY(editor->isOpen());
}

// The column restored tells whether the height is back at the press itself, focusCleared whether
// the first name has lost the focus by then.
void tst_SocialProfileRepEditView::touchDown_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("focusCleared");
    QTest::newRow("iOS, on a text field") << "iPhone OS 17.2"
                                          << "lastNm" << true << true;
    QTest::newRow("iOS, beside the fields") << "iPhone OS 17.2"
                                            << "heading" << true << true;
    // Elsewhere a touch on a field keeps the keyboard, and its closing gives the height back.
    QTest::newRow("Android, on a text field") << "Linux 3.4.0"
                                              << "lastNm" << false << false;
    QTest::newRow("Android, beside the fields") << "Linux 3.4.0"
                                                << "heading" << false << true;
}

// With the keyboard open over the first name: a touch-down on iOS, also on another field,
// clears the focus and gives the editor its stored height back at once; elsewhere only a touch
// beside the fields clears the focus, and the height waits for the keyboard.
void tst_SocialProfileRepEditView::touchDown()
{
    QFETCH(QString, osText);
    QFETCH(QString, target);
    QFETCH(bool, restored);
    QFETCH(bool, focusCleared);
    // Has to exist before the editor opens and stays in force to the end of the test, as it lives
    // on the stack.
    FakePlatformInfo platform(osText);
    PopOverView* editor = openEditor();
    QVERIFY(editor);
    auto* first = const_cast<QQuickItem*>(findItemNamed(part("formItem_frstNm"), "txt"));
    QVERIFY(first);
    first->forceActiveFocus();
    QTRY_VERIFY(first->hasActiveFocus());
    // If the stored height were 640, the keyboard of 300 would leave 340. The press must then give
    // 640 at once in the iOS rows and leave 340 in the Android ones.
    const qreal stored = editor->property("storedHeight").toReal();
    // Stands in for the system keyboard by writing the property directly.
    editor->setProperty("keyboardHeight", 300);
    QCOMPARE(editor->height(), stored - 300);

    QQuickItem* pressed =
        target == QLatin1String("heading")
            ? part("heading")
            : const_cast<QQuickItem*>(findItemNamed(part("formItem_lastNm"), "txt"));
    QVERIFY(pressed);
    // A point 4 units in from the item's left edge at half its height, in the window's coordinates
    // as mousePress() needs them.
    const QPoint at = pressed->mapToScene(QPointF(4, pressed->height() / 2)).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, at);

    // Checked between press and release, so the effect is tied to the touch-down and not to a
    // finished tap.
    QCOMPARE(editor->height(), restored ? stored : stored - 300);
    // In the Android row on a text field the first name must still have the focus right after the
    // press on the last name.
    QCOMPARE(!first->hasActiveFocus(), focusCleared);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, at);
}

void tst_SocialProfileRepEditView::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_SocialProfileRepEditView::screenshots()
{
    QFETCH(bool, rightToLeft);
    // Set before opening so the editor is laid out in this direction from the start; cleanup()
    // sets it back.
    AppConstants::setIS_RTL(rightToLeft);
    PopOverView* editor = openEditor();
    QVERIFY(editor);
    // Scrolled to the links and the note box.
    auto* scroller = part("scroller");
    // Scrolls to the very end. With content of 900 in a view of 500 that is 400; content shorter
    // than the view would give a negative number, which qMax turns into 0.
    scroller->setProperty(
        "contentY", qMax(0.0, scroller->property("contentHeight").toDouble() - scroller->height()));
    QVERIFY(waitUntilSettledBelow(editor));
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    // The direction is part of the file name, so the second row does not overwrite the first one's
    // picture.
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("profile-editor-%1.png").arg(rightToLeft ? "AE" : "UK"))));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here after it.
QTEST_MAIN(tst_SocialProfileRepEditView)
#include "tst_SocialProfileRepEditView.moc"

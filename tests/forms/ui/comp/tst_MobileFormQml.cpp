/*
 * Loads the forms in a real window and checks that the rules behind them reach the screen. A test
 * sets up a FormStage, lets show() attach its context to the QML engine and create one of the QML
 * texts above the class, then gives the form's engine its fields and values. The form is built
 * later from the event loop, so the tests wait for formCreationComplete before they look up items
 * by object name and compare texts, positions and picks. Most of them end with a screenshot.
 */
#include "core/constants/AppConstants.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/FormStage.h"
#include "forms/model/AddressCascade.h"
#include "forms/model/MobileFormButtonItemRule.h"
#include "forms/model/MobileFormCheckItemRule.h"
#include "forms/model/MobileFormListItemRule.h"
#include "shell/events/ViewEvent.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>

namespace {
// The split option makes the form show one combined phone number in parts, which the test checks
// on the first part.
const QByteArray SCREEN = R"(
import QtQuick
import Bexa.Forms

Rectangle {
    width: 360; height: 1000
    color: "#F4F4F4"
    MobileForm {
        objectName: "form"
        x: 10; y: 10; width: 340
        splitCombineSocialPhoneField: "1"
    }
}
)";

// Items made by a Repeater or a Loader are reached through the item tree, not as children.
QQuickItem* find(QQuickItem* root, const QString& name)
{
    // Accepting null lets lookups be nested: if the outer item does not exist yet, the inner
    // search gives null too, and a surrounding QTRY_VERIFY simply tries again.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Depth first, so of several items with the same name the first in tree order is returned.
    // Names such as "txt" repeat in every text item, which is why the tests search inside one form
    // item and not from the root.
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = find(child, name))
            return found;
    }
    return nullptr;
}

const QByteArray TWO_FORMS = R"(
import QtQuick
import Bexa.Forms

Rectangle {
    width: 360; height: 760
    color: "#F4F4F4"
    Column {
        x: 10; y: 10; width: 340
        spacing: 20
        MobileForm { objectName: "search"; width: 340; showGroupSeperator: true }
        MobileForm { objectName: "customer"; width: 340 }
    }
}
)";

// The overlay host is declared after the form and fills the window, so pick lists, sheets and
// pop-overs lie above the form and are found from the same root.
const QByteArray OVERLAY_SCREEN = R"(
import QtQuick
import Bexa.Shell
import Bexa.Forms

Rectangle {
    width: 360; height: 1000
    color: "#F4F4F4"
    MobileForm { objectName: "form"; x: 10; y: 10; width: 340 }
    OverlayHost { anchors.fill: parent }
}
)";

// A check item with a prompt long enough to wrap, laid out as the app lays out the market.
const QByteArray CHECK_ITEM = R"(
import QtQuick
import Bexa.Core
import Bexa.Forms

Rectangle {
    width: 360; height: 200
    color: "#F4F4F4"
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    MobileFormCheckItem {
        objectName: "checkItem"
        x: 10; y: 10; width: 340
        rule.prompt: "This product will be for personal use, not for a customer of yours."
    }
}
)";

// Twelve columns per line; the empty ones keep the postal code in the eleventh place. Two
// provinces mean two entries in the first pick list, the count the tests wait for.
const QByteArray PROVINCES = "PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,"
                             "STATE_CD,STATE_TXT,CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT\n"
                             "B,București,B1,Sector 1,,,,,,,010011,\n"
                             "CJ,Cluj,CJ1,Dej,,,,,,,405200,\n";

FieldItemVO field(const QString& name, const QString& inputType)
{
    FieldItemVO record;
    record.name = name;
    record.type = QStringLiteral("base");
    record.input_type = inputType;
    // The name doubles as label; a test that needs another text, such as the terms with their
    // link, sets it afterwards.
    record.label = name;
    return record;
}

struct Screen {
    QQuickView view;
    // Stays null until show() has created the QML, so it is used only after show() returned true.
    QQuickItem* root = nullptr;
};

// The first level of the packaged addresses, as a list item.
FieldItemVO provinceField()
{
    FieldItemVO province = field("prvnc", "list");
    province.attribute_name = "PRVNC";
    province.hierarchy_level = "1";
    return province;
}

bool show(Screen& screen, FormStage& stage, const QByteArray& qml, QSize size)
{
    // The import path and the stage's context have to be in place before the component is loaded
    // and created, since imports and first bindings are resolved then.
    screen.view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    stage.context().attach(screen.view.engine());
    QQmlComponent component(screen.view.engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/FormScreen.qml")));
    screen.root = qobject_cast<QQuickItem*>(component.create());
    if (!screen.root) {
        // The bare false would make the calling test fail without a reason, so the QML errors go
        // to the log first.
        qWarning().noquote() << component.errorString();
        return false;
    }
    // The root item was created by hand, so the view gets it directly, without a source address or
    // component.
    screen.view.setContent(QUrl(), nullptr, screen.root);
    screen.view.resize(size);
    screen.view.show();
    // Clicks, key presses and screenshots need a window that is really on the screen, so the
    // result depends on its exposure.
    return QTest::qWaitForWindowExposed(&screen.view);
}

// The overlay screen's form in market RO, over the packaged provinces.
bool showAddressForm(FormStage& stage, Screen& screen)
{
    if (!stage.isReady())
        return false;
    // The market and its addresses are set before the form is created, so the form finds them
    // there from the start.
    stage.setMarket("RO");
    return stage.loadAddresses(PROVINCES) && show(screen, stage, OVERLAY_SCREEN, {360, 1000});
}

// Photographed once the screen is still.
bool save(QQuickView& view, const QString& name)
{
    // A screen that does not come to rest is not photographed at all, and a file that cannot be
    // written gives false as well.
    return waitUntilSettled(&view) && view.grabWindow().save(screenshotPath(name));
}
} // namespace

// The public profile form as a screen shows it: every item's look loads and shows its rule.
class tst_MobileFormQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void publicProfileFormShowsItsItems();
    void separatorsAndDropDownsShowTheirParts();
    void newKindsShowTheirLooksAndTheListPicks();
    void requiredMessageStandsAboveEveryKind();
    void checkItemLaysOutFromTheLeadingEdge_data();
    void checkItemLaysOutFromTheLeadingEdge();
};

void tst_MobileFormQml::publicProfileFormShowsItsItems()
{
    FormStage stage;
    QVERIFY(stage.isReady());
    Screen screen;
    QVERIFY(show(screen, stage, SCREEN, {360, 1000}));
    QQuickView& view = screen.view;
    QQuickItem* root = screen.root;

    auto* form = find(root, "form");
    auto* engine = form->property("engine").value<MobileFormEngine*>();
    QVERIFY(engine);
    // The form is a QML type whose signals have no C++ member to point to, so the spies connect by
    // signature text. They exist before the fields are set, so no signal is missed.
    QSignalSpy built(form, SIGNAL(formCreationComplete()));
    QSignalSpy checks(form, SIGNAL(checkItemClick(QString, bool)));
    engine->setDataProvider(stage.settings().socialProfileFieldList);
    engine->setData({{"frstNm", "Ana"},
                     {"lastNm", "Rossi"},
                     {"phoneNr", "5551234567"},
                     {"dayPhoneNr", "5551234567"},
                     {"dayPhoneNrInd", "Y"},
                     {"findRepOptIn", "1"},
                     {"addr", QVariantMap{{"addrZipCd", "00100"}}}});
    // QSignalSpy::wait counts only what is emitted while it runs. It works here because the build
    // is not done inside setDataProvider but later, from the event loop.
    QVERIFY(built.wait(2000));
    QVERIFY(waitUntilSettled(&view));

    // Each item's look gets its texts in a property pass after the form is built.
    QQuickItem* input = nullptr;
    QTRY_VERIFY((input = find(find(root, "formItem_frstNm"), "txt")));
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("Ana"));
    QQuickItem* phone = nullptr;
    QTRY_VERIFY((phone = find(find(root, "formItem_stdPhoneCd"), "txt")));
    // The number is split for display: 5551234567 shows 555 in its first part.
    QTRY_COMPARE(phone->property("text").toString(), QStringLiteral("555"));
    QVERIFY(find(root, "formItem_dayPhoneNrInd"));

    // A tap on the check box's text ticks it and reaches the screen.
    auto* check = find(root, "formItem_allowTextMessage");
    auto* checkText = find(check, "textMessaging");
    QVERIFY(checkText);
    // Five pixels into the text at half its height, turned into window coordinates because
    // mouseClick works on the window and not on the item.
    const QPoint at = checkText->mapToScene(QPointF(5, checkText->height() / 2)).toPoint();
    QTest::mouseClick(&view, Qt::LeftButton, {}, at);
    QCOMPARE(checks.count(), 1);
    QCOMPARE(checks.at(0).at(0).toString(), QStringLiteral("allowTextMessage"));
    QCOMPARE(engine->item("allowTextMessage")->getText(), QStringLiteral("Y"));

    // Empty required names show their message once the form validates with values; the
    // first one was cleared by the screen, not typed.
    QMetaObject::invokeMethod(input, "clear");
    auto* lastInput = find(find(root, "formItem_lastNm"), "txt");
    lastInput->forceActiveFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QVERIFY(!engine->validateAll());
    auto* lastError = find(find(root, "formItem_lastNm"), "lblError");
    QTRY_VERIFY(lastError->isVisible());
    // The form puts the message in brackets, so the text is compared with them.
    QCOMPARE(lastError->property("text").toString(), QStringLiteral("[Required field.]"));

    QTRY_VERIFY(find(find(root, "formItem_frstNm"), "lblError")->isVisible());
    QVERIFY(save(view, "forms_public_profile.png"));
}

void tst_MobileFormQml::separatorsAndDropDownsShowTheirParts()
{
    FormStage stage;
    QVERIFY(stage.isReady());
    Screen screen;
    QVERIFY(show(screen, stage, TWO_FORMS, {360, 760}));
    auto* search = find(screen.root, "search")->property("engine").value<MobileFormEngine*>();
    auto* customer = find(screen.root, "customer")->property("engine").value<MobileFormEngine*>();
    QSignalSpy searchBuilt(search, &MobileFormEngine::formCreationComplete);
    search->setDataProvider(stage.settings().findMyRepFieldList);
    customer->setDataProvider(stage.settings().customerProfileFieldList);
    customer->setData({{"titlCd", "MRS"}, {"frstNm", "Ana"}, {"cntyNm", "SHIP"}});
    // Created after the fields were set, which is early enough because the build waits for the
    // event loop.
    QSignalSpy built(customer, &MobileFormEngine::formCreationComplete);
    QVERIFY(built.wait(2000));
    // The search form got its fields first and may be finished before or after the customer form,
    // so its own spy is polled instead of waiting for a further signal.
    QTRY_VERIFY(!searchBuilt.isEmpty());
    QVERIFY(waitUntilSettled(&screen.view));

    // Each item's look gets its texts in a property pass after the form is built.
    QQuickItem* separator = nullptr;
    QTRY_VERIFY((separator = find(find(screen.root, "formItem_seperator_1"), "lineSeparator")));
    QTRY_COMPARE(separator->property("displayText").toString(), QStringLiteral("Or"));
    QQuickItem* title = nullptr;
    QTRY_VERIFY((title = find(find(screen.root, "formItem_titlCd"), "txt")));
    // The code MRS is turned into a position in the title list, counted from 0, and the label of
    // that entry is what the user sees.
    QTRY_COMPARE(title->property("selectedIndex").toInt(), 2);
    auto* shown = find(title, "displayLabel");
    QTRY_COMPARE(shown->property("text").toString(), QStringLiteral("Mrs."));

    // The results are not checked; the calls are there so that the messages of empty required
    // fields appear in the picture.
    search->validateAll();
    customer->validateAll();
    QVERIFY(save(screen.view, "forms_search_and_customer.png"));
}

void tst_MobileFormQml::newKindsShowTheirLooksAndTheListPicks()
{
    FormStage stage(true);
    Screen screen;
    QVERIFY(showAddressForm(stage, screen));
    auto* engine = find(screen.root, "form")->property("engine").value<MobileFormEngine*>();
    const FieldItemVO province = provinceField();
    FieldItemVO terms = field("terms", "checkboxhtml");
    terms.label = "I accept the <a href='https://example.test/terms'>terms</a>";
    QSignalSpy built(engine, &MobileFormEngine::formCreationComplete);
    // One field of each kind. The list field stands for the first address level and takes its
    // entries from the provinces loaded by showAddressForm.
    engine->setDataProvider(QList<FieldItemVO>{province, terms, field("note", "textarea"),
                                               field("brthDt", "date"),
                                               field("binaryAttachment", "button")});
    QVERIFY(built.wait(2000));
    QVERIFY(waitUntilSettled(&screen.view));
    for (const char* name : {"prvnc", "terms", "note", "brthDt", "binaryAttachment"}) {
        const QString item = QStringLiteral("formItem_") + QLatin1String(name);
        // The look of an item is loaded after the item itself, so both the item and its rule
        // object are polled; the name is printed to show which kind is missing.
        QTRY_VERIFY2(find(screen.root, item) &&
                         find(screen.root, item)->property("item").value<QObject*>(),
                     name);
    }
    QVERIFY(find(find(screen.root, "formItem_binaryAttachment"), "cameraButton"));
    QVERIFY(find(find(screen.root, "formItem_brthDt"), "mobileDatePicker"));

    // The list item opens the pick list of the forms' look, which the form fills once it has
    // slid in; a pick there shows in the item and the list slides out.
    auto* item = qobject_cast<MobileFormListItemRule*>(engine->item("prvnc"));
    item->rowTapped();
    QObject* pickList = engine->cascade()->pickList();
    QVERIFY(pickList);
    // The list is empty while it slides in, so its size is polled with a longer limit to leave
    // time for the animation.
    QTRY_COMPARE_WITH_TIMEOUT(pickList->property("dataProvider").toList().size(), 2, 5000);
    auto* pm = pickList->property("pm").value<QObject*>();
    // The search ignores case and surrounding blanks: " clu " leaves Cluj. The 0 in the next call
    // is a position in this filtered list and not in the full one.
    QVERIFY(QMetaObject::invokeMethod(pm, "search", Q_ARG(QString, " clu ")));
    QVERIFY(QMetaObject::invokeMethod(pm, "select", Q_ARG(int, 0)));
    // The cascade lets go of the list when it has slid out. Waiting for that matters, because the
    // item is tapped a second time below.
    QTRY_VERIFY_WITH_TIMEOUT(!engine->cascade()->holdsPickList(), 5000);
    QTRY_COMPARE(item->shownLabel(), QStringLiteral("Cluj"));
    QCOMPARE(item->code(), QStringLiteral("CJ"));
    QVERIFY(save(screen.view, "forms_new_kinds.png"));

    // The back button closes a pick list without a pick; the item keeps its choice.
    item->rowTapped();
    // Fetched again from the cascade, as the pointer from the first tap belongs to a list that has
    // been closed.
    auto* again = qobject_cast<QQuickItem*>(engine->cascade()->pickList());
    QVERIFY(again);
    QTRY_COMPARE_WITH_TIMEOUT(again->property("dataProvider").toList().size(), 2, 5000);
    QVERIFY(QMetaObject::invokeMethod(find(again, "backButton"), "clicked"));
    QTRY_VERIFY_WITH_TIMEOUT(!engine->cascade()->holdsPickList(), 5000);
    // The count covers both lists: one event from the pick, none from the back button.
    QCOMPARE(stage.recorder().count(DropDownViewEvents::SELECT_ITEM), 1);
    QCOMPARE(item->shownLabel(), QStringLiteral("Cluj"));

    // The photo flow through its overlays: the sheet, the legal notice, then the crop
    // pop-over, whose crop ends in the item.
    auto* photo = qobject_cast<MobileFormButtonItemRule*>(engine->item("binaryAttachment"));
    auto* sheet = find(screen.root, "sharePhotoOptions");
    QVERIFY(sheet);
    // The sheet is part of the overlay host from the start and is merely hidden, unlike the notice
    // and the crop view, which are looked up after they open.
    QVERIFY(!sheet->isVisible());
    photo->cameraTapped();
    // The QML property is spelled this way. property() returns an invalid value for an unknown
    // name, which toBool() would turn into false.
    QVERIFY(sheet->property("visibilty").toBool());
    QMetaObject::invokeMethod(sheet, "choose",
                              Q_ARG(QVariant, QVariant::fromValue(ViewEvent::OPEN_DEVICE_CAMERA)));
    QTRY_VERIFY(find(screen.root, "photoLegalNoticePopOverview"));
    stage.bus().dispatch(ViewEvent(ViewEvent::PROFILE_PHOTO_LEGAL_NOTICE_AGREE));
    QTRY_VERIFY(find(screen.root, "imageCropPopupOverview"));
    QImage crop(120, 120, QImage::Format_ARGB32);
    crop.fill(Qt::darkGray);
    // The finished crop is put on the bus by hand, so neither a camera nor the crop view's own
    // controls take part. The item must keep it at its full 120x120.
    stage.bus().dispatch(ViewEvent(ViewEvent::IMAGE_CROPPED, QVariant::fromValue(crop)));
    QTRY_VERIFY_WITH_TIMEOUT(photo->imageShown(), 5000);
    QCOMPARE(photo->bitmapdata().size(), QSize(120, 120));
}

// Every kind shows its message in one place: above the field it names.
void tst_MobileFormQml::requiredMessageStandsAboveEveryKind()
{
    FormStage stage(true);
    Screen screen;
    QVERIFY(showAddressForm(stage, screen));
    auto* engine = find(screen.root, "form")->property("engine").value<MobileFormEngine*>();
    const FieldItemVO province = provinceField();
    QList<FieldItemVO> fields{field("lastNm", "text"), province, field("note", "textarea"),
                              field("brthDt", "date")};
    QSignalSpy built(engine, &MobileFormEngine::formCreationComplete);
    engine->setDataProvider(fields);
    QVERIFY(built.wait(2000));
    // The messages are set directly, without validation, so the test is about their place alone
    // and does not depend on which fields are required.
    for (const FieldItemVO& each : fields)
        engine->item(each.name)->showError(QStringLiteral("Required field."));
    for (const FieldItemVO& each : fields) {
        QQuickItem* item = find(screen.root, QStringLiteral("formItem_") + each.name);
        QQuickItem* error = find(item, "lblError");
        QTRY_VERIFY2(error && error->isVisible(), qPrintable(each.name));
        // A message that appears pushes the rest of the item down, so positions are read when the
        // layout is at rest.
        QVERIFY(waitUntilSettled(&screen.view));
        // The bottom edge of the message, measured in the item's coordinates like the top edges it
        // is compared with.
        const qreal errorBottom = error->mapToItem(item, QPointF(0, error->height())).y();
        for (const QQuickItem* child : error->parentItem()->childItems()) {
            // Hidden and flat siblings take no room on the screen, so their position says nothing.
            if (child == error || !child->isVisible() || child->height() <= 0)
                continue;
            // Half a pixel of tolerance for fractional layout positions: with a message ending at
            // 20, a sibling may start at 19.5.
            QVERIFY2(child->mapToItem(item, QPointF(0, 0)).y() >= errorBottom - 0.5,
                     qPrintable(each.name + " " + child->objectName()));
        }
    }
}

void tst_MobileFormQml::checkItemLaysOutFromTheLeadingEdge_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

// The box sits 8 from the leading edge with its prompt after it, in reading order: at the
// right in a right-to-left market, the prompt to its left, aligned to the right, never over
// the box; the error line reads from the same edge. A tap on the prompt still flips the box.
void tst_MobileFormQml::checkItemLaysOutFromTheLeadingEdge()
{
    QFETCH(bool, rtl);
    FormStage stage;
    QVERIFY(stage.isReady());
    // The direction is global and set before the QML is created. The guard puts it back on every
    // way out, including the early return of a failed check, so the next test starts left to
    // right.
    AppConstants::setIS_RTL(rtl);
    const auto restore = qScopeGuard([] { AppConstants::setIS_RTL(false); });
    Screen screen;
    QVERIFY(show(screen, stage, CHECK_ITEM, {360, 200}));
    QQuickItem* item = find(screen.root, "checkItem");
    auto* rule = item->property("rule").value<MobileFormCheckItemRule*>();
    rule->showError(QStringLiteral("Please confirm."));
    QVERIFY(waitUntilSettled(&screen.view));
    const double s = item->property("scaleFactor").toDouble();
    const QQuickItem* box = find(item, "mobileCheckBox");
    QQuickItem* prompt = find(item, "textMessaging");
    // Mirroring moves the parts but not the coordinates: x still counts from the left edge of the
    // item, so left and right mean the same in both markets.
    const auto left = [item](const QQuickItem* part) {
        return part->mapToItem(item, QPointF(0, 0)).x();
    };
    const auto right = [item](const QQuickItem* part) {
        return part->mapToItem(item, QPointF(part->width(), 0)).x();
    };
    QVERIFY(prompt->width() > 0);
    if (rtl) {
        // At a scale of 1 and the item's width of 340 the box ends at 332, the prompt ends 10
        // before the box begins, and it starts at 8. The other branch is the mirror image, with
        // the box starting at 8 and the prompt ending at 332.
        QCOMPARE(right(box), item->width() - 8 * s);
        QCOMPARE(right(prompt), left(box) - 10 * s);
        QCOMPARE(left(prompt), 8 * s);
    } else {
        QCOMPARE(left(box), 8 * s);
        QCOMPARE(left(prompt), right(box) + 10 * s);
        QCOMPARE(right(prompt), item->width() - 8 * s);
    }
    const int reading = int(rtl ? Qt::AlignRight : Qt::AlignLeft);
    // The effective alignment is the one after mirroring; the plain property would still give the
    // value set in the QML.
    QCOMPARE(prompt->property("effectiveHorizontalAlignment").toInt(), reading);
    QCOMPARE(find(item, "lblError")->property("effectiveHorizontalAlignment").toInt(), reading);
    QVERIFY(save(screen.view, QStringLiteral("forms_check_item_%1.png").arg(rtl ? "AE" : "UK")));

    // The tap lands 5 from the leading edge of the prompt, where there is text in both directions.
    // A wrapped line may leave the far end empty.
    const QPointF inPrompt(rtl ? prompt->width() - 5 : 5, prompt->height() / 2);
    QTest::mouseClick(&screen.view, Qt::LeftButton, {}, prompt->mapToScene(inPrompt).toPoint());
    QTRY_VERIFY(rule->boxTicked());
}

// Needs the full GUI application, because the tests open windows, send input to them and take
// pictures.
QTEST_MAIN(tst_MobileFormQml)
#include "tst_MobileFormQml.moc"

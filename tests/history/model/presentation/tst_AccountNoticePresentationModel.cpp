/*
 * Checks which buttons the account notice offers, which addresses they open and which texts its
 * two modes show. Every test row runs between init() and cleanup(), which build and drop a fresh
 * storage, bus and context. open() puts an ordering block into the settings holder, then creates
 * the model and sets its mode. buttons() reads the outcome from the model and from the URL opener,
 * while modeTexts() compares the model with the language model's own table, so no wording is fixed
 * here.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "history/model/presentation/AccountNoticePresentationModel.h"
#include "support/FakeUrlOpener.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The account notice's buttons against the real settings holder and text table; addresses
// reach the recording URL opener.
class tst_AccountNoticePresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void buttons_data();
    void buttons();
    void modeTexts();

private:
    // Returns a bare pointer that tests do not delete; the model is created with m_owner and goes
    // in cleanup().
    AccountNoticePresentationModel* open(bool noOrd, const FullRepOrderingVO& ordering);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_owner;
    // Plain pointers returned by m_context->add(); init() sets them anew for each test row, so
    // they must not be used after cleanup().
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
};

void tst_AccountNoticePresentationModel::init()
{
    // PersistenceModel is reached through static calls and outlives a test, so it is unloaded both
    // before and after each one to keep values from leaking into the next row.
    PersistenceModel::unload();
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_language = m_context->add<LanguageModel>("languageModel");
    m_context->start();
    m_owner = std::make_unique<QObject>();
}

void tst_AccountNoticePresentationModel::cleanup()
{
    // Takes down in the reverse order of init(): the screen models go first, while the context and
    // bus they were made with still exist.
    m_owner.reset();
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
    PersistenceModel::unload();
}

AccountNoticePresentationModel*
tst_AccountNoticePresentationModel::open(bool noOrd, const FullRepOrderingVO& ordering)
{
    AppConfigVO settings;
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    // The settings are in place before the model is created, so it finds the block whether it
    // reads it at once or later.
    m_config->setSettings(settings);
    auto* model = m_context->create<AccountNoticePresentationModel>(m_owner.get());
    model->setShowNoOrdNotice(noOrd);
    return model;
}

void tst_AccountNoticePresentationModel::buttons_data()
{
    QTest::addColumn<bool>("noOrd");
    QTest::addColumn<int>("showContact");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("callShown");
    QTest::addColumn<QByteArray>("dialled");
    QTest::addColumn<bool>("payShown");
    QTest::addColumn<QByteArray>("paid");
    const QString page = "https://pay.example.com/uk/";
    QTest::newRow("no contact number button")
        << false << 0 << "0800 1" << page << false << QByteArray() << true << page.toUtf8();
    QTest::newRow("empty number dials tel: alone")
        << false << 1 << ""
        << "" << true << QByteArray("tel:") << false << QByteArray();
    // The space becomes %20 and the ampersand %26, while the leading plus is kept as it stands.
    QTest::newRow("number percent-encoded")
        << true << 1 << "+44 800 1&x" << page << true << QByteArray("tel:+44%20800%201%26x") << true
        << page.toUtf8();
    QTest::newRow("ordering blocked, no payment page")
        << true << 1 << "08001"
        << "" << true << QByteArray("tel:08001") << false << QByteArray();
    // The button depends on the address's scheme, not merely on there being an address. An empty
    // "paid" makes buttons() expect that nothing is opened.
    QTest::newRow("a page that is not https is never offered")
        << false << 1 << "1"
        << "javascript:alert(1)" << true << QByteArray("tel:1") << false << QByteArray();
    QTest::newRow("plain http is never offered")
        << false << 1 << "1"
        << "http://pay.example.com/" << true << QByteArray("tel:1") << false << QByteArray();
}

void tst_AccountNoticePresentationModel::buttons()
{
    QFETCH(bool, noOrd);
    QFETCH(int, showContact);
    QFETCH(QString, number);
    QFETCH(QString, page);
    QFETCH(bool, callShown);
    QFETCH(QByteArray, dialled);
    QFETCH(bool, payShown);
    QFETCH(QByteArray, paid);
    FullRepOrderingVO ordering;
    ordering.showBexaContactNo = showContact;
    ordering.contactNumber = number;
    ordering.paymentProcessingURL = page;
    // The model is not handed this opener, so it has to exist before a button is pressed for the
    // address to be recorded.
    FakeUrlOpener opener;
    AccountNoticePresentationModel* model = open(noOrd, ordering);
    QCOMPARE(model->callShown(), callShown);
    QCOMPARE(model->payOnlineShown(), payShown);
    if (callShown) {
        model->onCallBexaClick();
        QCOMPARE(opener.last().toEncoded(), dialled);
    }
    // The call button may already have opened an address, so the payment is measured as a
    // difference: the first row goes from 0 to 1, the second stays at 1.
    const qsizetype before = opener.opened().size();
    // Called even when the button is hidden, because the model itself has to refuse a page it does
    // not offer.
    model->showOnlinePayment();
    QCOMPARE(opener.opened().size(), before + (paid.isEmpty() ? 0 : 1));
    if (!paid.isEmpty())
        QCOMPARE(opener.last().toEncoded(), paid);
}

void tst_AccountNoticePresentationModel::modeTexts()
{
    // Both models live side by side on equal default settings, so the mode flag is the only
    // difference between them.
    AccountNoticePresentationModel* overdue = open(false, FullRepOrderingVO());
    AccountNoticePresentationModel* blocked = open(true, FullRepOrderingVO());
    const LanguageResourceVO& texts = m_language->languageResourceVO();
    QCOMPARE(overdue->title(), texts.text("oan_page_title"));
    QCOMPARE(overdue->heading(), texts.text("oan_header"));
    QCOMPARE(overdue->body(), texts.text("oan_body"));
    QCOMPARE(blocked->title(), texts.text("noord_page_title"));
    QCOMPARE(blocked->heading(), texts.text("noord_header"));
    QCOMPARE(blocked->body(), texts.text("noord_body"));
}

QTEST_GUILESS_MAIN(tst_AccountNoticePresentationModel)
#include "tst_AccountNoticePresentationModel.moc"

#include "configuration/model/AppConfigModel.h"
#include "configuration/utils/AppConfigParser.h"
#include "configuration/utils/FieldListParser.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/storage/Assets.h"
#include "order/checkout/model/presentation/ConfirmationTexts.h"
#include "order/dashboard/model/presentation/SavedOrderRowText.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "support/PackagedServiceUrl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

#include <memory>

// The words the demonstration shows in a market that is not English come in the market's
// language: the labels and pattern messages of its packaged forms, its code labels, brochure
// names and delivery types, found as the demonstration finds each answer; and the texts the screens
// build around a campaign number or a payment read as sentences in every packaged language.
class tst_PackagedWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formWordsAreTheMarketsOwn_data();
    void formWordsAreTheMarketsOwn();
    void listWordsAreTheMarketsOwn_data();
    void listWordsAreTheMarketsOwn();
    void savedOrderTitleReadsAsOneSentence_data();
    void savedOrderTitleReadsAsOneSentence();
    void receivedSentenceNamesTheCampaignOnce_data();
    void receivedSentenceNamesTheCampaignOnce();
    void quickPayTitlesFollowThePayment_data();
    void quickPayTitlesFollowThePayment();
    void countsNeedNoWordToAgreeWith_data();
    void countsNeedNoWordToAgreeWith();
    void okButtonsReadAsTheAlertsOwn_data();
    void okButtonsReadAsTheAlertsOwn();
    void profileNoteNamesAWebAddress_data();
    void profileNoteNamesAWebAddress();
    void bagTextsNameTheBag_data();
    void bagTextsNameTheBag();
    void labelsBeforeANumberLeaveItApart_data();
    void labelsBeforeANumberLeaveItApart();
    void historyStatusesAreTheMarketsOwn_data();
    void historyStatusesAreTheMarketsOwn();
    void pickUpDaysReadAsARange_data();
    void pickUpDaysReadAsARange();
    void meterAmountsReadAsTheMarketsMoney_data();
    void meterAmountsReadAsTheMarketsMoney();
};

namespace {
// The packaged answer of a service as the demonstration resolves it for a market and language.
QByteArray packagedFile(const QString& serviceId, const QString& market, const QString& language)
{
    QByteArray contents;
    return Assets::read(packagedServiceUrl(serviceId, market, language), &contents) ? contents
                                                                                    : QByteArray();
}

QJsonObject packagedAnswer(const QString& serviceId, const QString& market, const QString& language)
{
    const QJsonObject body =
        QJsonDocument::fromJson(packagedFile(serviceId, market, language)).object();
    return body.isEmpty() ? QJsonObject() : body.begin().value().toObject();
}

QJsonObject translations(const QString& market, const QString& language)
{
    return packagedAnswer(QStringLiteral("getMarketTranslations"), market, language)
        .value(QStringLiteral("translations"))
        .toObject();
}

// Every label and pattern message the market's packaged forms show.
QStringList formWords(const QString& market, const QString& language)
{
    const AppConfigParser::Result read = AppConfigParser::parse(
        packagedFile(QStringLiteral("getAppConfig"), market, language), nullptr, false);
    if (!read.ok())
        return {};
    const AppConfigVO& settings = read.settings;
    QList<QList<FieldItemVO>> lists{
        settings.socialProfileFieldList, settings.customerProfileFieldList,
        settings.selfAppntFields,        settings.fieldAppntFields,
        settings.findMyRepFieldList,     settings.findARepFieldList,
        settings.findBranchFieldList};
    if (const FullRepOrderingVO* block = settings.fullRepOrderingBlock())
        lists << block->tempAddress << block->pickupAddress;
    // The customer form as the customer attribute answer replaces it.
    lists << FieldListParser::parse(
        packagedAnswer(QStringLiteral("getCustomerAttribute"), market, language)
            .value(QStringLiteral("fields")),
        AppConfigParser::customerFormFields);
    QStringList words;
    for (const QList<FieldItemVO>& list : lists) {
        for (const FieldItemVO& field : list) {
            words << field.label;
            if (!field.mbl_regex.isEmpty())
                words << field.mbl_regex_error;
        }
    }
    words.removeAll(QString());
    return words;
}

QStringList valuesAt(const QJsonArray& records, const QString& list, const QString& key)
{
    QStringList values;
    for (const QJsonValue& record : records) {
        if (!list.isEmpty()) {
            values << valuesAt(record[list].toArray(), {}, key);
            continue;
        }
        values << record[key].toString();
    }
    return values;
}

QStringList codeLabels(const QString& market, const QString& language)
{
    const QJsonArray lists = packagedAnswer(QStringLiteral("codelookup"), market, language)
                                 .value(QStringLiteral("data"))
                                 .toObject()
                                 .value(QStringLiteral("lookUpRespList"))
                                 .toArray();
    return valuesAt(lists, QStringLiteral("localAttributeCodes"),
                    QStringLiteral("shortDescription"));
}

QStringList brochureWords(const QString& market, const QString& language)
{
    const QJsonArray brochures = packagedAnswer(QStringLiteral("getBrochureList"), market, language)
                                     .value(QStringLiteral("brochureList"))
                                     .toArray();
    return valuesAt(brochures, {}, QStringLiteral("brochureName")) +
           valuesAt(brochures, {}, QStringLiteral("brochureMarketingText"));
}

QStringList deliveryTypeLabels(const QString& market, const QString& language)
{
    const QJsonArray types = packagedAnswer(QStringLiteral("getRepInfo"), market, language)
                                 .value(QStringLiteral("data"))
                                 .toObject()
                                 .value(QStringLiteral("deliveryTypeList"))
                                 .toArray();
    return valuesAt(types, {}, QStringLiteral("deliveryTypeLabel"));
}

// The market's packaged lists of words: code labels, brochure names and delivery types.
QList<QStringList> wordLists(const QString& market, const QString& language)
{
    return {codeLabels(market, language), brochureWords(market, language),
            deliveryTypeLabels(market, language)};
}

int distinctCount(const QStringList& words)
{
    return int(QSet<QString>(words.cbegin(), words.cend()).size());
}

void addLanguageRows()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::newRow("FR") << "FR"
                        << "fr";
    QTest::newRow("AE") << "AE"
                        << "ar";
    QTest::newRow("RU") << "RU"
                        << "ru";
    QTest::newRow("BR") << "BR"
                        << "pt";
}

void addTableRows()
{
    addLanguageRows();
    QTest::newRow("UK") << "UK"
                        << "en";
    QTest::newRow("EG ar") << "EG"
                           << "ar";
}

// Every market and language the packaged market list offers whose language is not English.
void addPackagedLanguageRows()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    const QJsonArray regions =
        packagedAnswer(QStringLiteral("getMarketsList"), QString(), QString())
            .value(QStringLiteral("regions"))
            .toArray();
    int rows = 0;
    for (const QJsonValue& region : regions) {
        for (const QJsonValue& country : region[QStringLiteral("countries")].toArray()) {
            const QJsonValue languages = country[QStringLiteral("languages")];
            const QJsonArray pairs =
                languages.isArray() ? languages.toArray() : QJsonArray{languages};
            for (const QJsonValue& pair : pairs) {
                const QString market = pair[QStringLiteral("mrktCd")].toString();
                const QString language = pair[QStringLiteral("langCd")].toString();
                if (language == QLatin1String("en"))
                    continue;
                QTest::newRow(qPrintable(market + u' ' + language)) << market << language;
                ++rows;
            }
        }
    }
    if (rows == 0)
        QTest::newRow("no other language packaged") << QString() << QString();
}

QJsonArray historyOrders(const QString& market, const QString& language)
{
    return packagedAnswer(QStringLiteral("getOrders"), market, language)
        .value(QStringLiteral("orderTrackingBean"))
        .toArray();
}

// The English words a market of another language must not show.
QStringList english(const QStringList& words, const QSet<QString>& englishWords)
{
    QStringList found;
    for (const QString& word : words) {
        if (englishWords.contains(word))
            found << word;
    }
    return found;
}
} // namespace

void tst_PackagedWords::formWordsAreTheMarketsOwn_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    // How many words the market's forms show at least: RU asks only for the applicant's name.
    QTest::addColumn<int>("least");
    // Words the language writes as English does.
    QTest::addColumn<QStringList>("sameInBoth");
    QTest::newRow("FR") << "FR"
                        << "fr" << 20 << QStringList{};
    QTest::newRow("AE") << "AE"
                        << "ar" << 20 << QStringList{};
    QTest::newRow("RU") << "RU"
                        << "ru" << 4 << QStringList{};
    QTest::newRow("BR") << "BR"
                        << "pt" << 20 << QStringList{"E-mail"};
}

void tst_PackagedWords::formWordsAreTheMarketsOwn()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(int, least);
    QFETCH(QStringList, sameInBoth);
    const QStringList uk = formWords(QStringLiteral("UK"), QStringLiteral("en"));
    const QStringList own = formWords(market, language);
    QVERIFY(uk.size() > 20);
    QVERIFY(own.size() >= least);
    QSet<QString> englishWords(uk.cbegin(), uk.cend());
    for (const QString& shared : sameInBoth)
        englishWords.remove(shared);
    const QStringList found = english(own, englishWords);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
}

void tst_PackagedWords::listWordsAreTheMarketsOwn_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    // Words French writes as English does.
    QTest::addColumn<QStringList>("sameInBoth");
    QTest::newRow("FR") << "FR"
                        << "fr" << QStringList{"Active", "Bronze", "Express", "Standard"};
    QTest::newRow("AE") << "AE"
                        << "ar" << QStringList{};
    QTest::newRow("RU") << "RU"
                        << "ru" << QStringList{};
    QTest::newRow("BR") << "BR"
                        << "pt" << QStringList{"Bronze"};
}

void tst_PackagedWords::listWordsAreTheMarketsOwn()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QStringList, sameInBoth);
    const QList<QStringList> ukLists = wordLists(QStringLiteral("UK"), QStringLiteral("en"));
    const QList<QStringList> ownLists = wordLists(market, language);
    QSet<QString> englishWords;
    QStringList own;
    for (qsizetype i = 0; i < ukLists.size(); ++i) {
        QVERIFY(!ukLists[i].isEmpty());
        QCOMPARE(ownLists[i].size(), ukLists[i].size());
        // Two things a list tells apart stay apart.
        QCOMPARE(distinctCount(ownLists[i]), distinctCount(ukLists[i]));
        englishWords.unite(QSet<QString>(ukLists[i].cbegin(), ukLists[i].cend()));
        own << ownLists[i];
    }
    for (const QString& shared : sameInBoth)
        englishWords.remove(shared);
    const QStringList found = english(own, englishWords);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
}

void tst_PackagedWords::savedOrderTitleReadsAsOneSentence_data()
{
    addTableRows();
}

// The swipe row's title puts the campaign number between the first two words of the
// campaign-ends text and a colon after them: both words must be words.
void tst_PackagedWords::savedOrderTitleReadsAsOneSentence()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    RepPendingOrderVO order;
    order.cmpgnNr = 1;
    order.ordCmpgnStatus = 1;
    const QVariantMap config{
        {QStringLiteral("campaignEndsTxt"),
         translations(market, language).value(QStringLiteral("msol_cmpgn_ends")).toString()}};
    const QString title =
        SavedOrderRowText::rowOf(order, config, true, QDateTime::currentDateTime())
            .value(QStringLiteral("title"))
            .toString();
    static const QRegularExpression sentence(QStringLiteral("^\\w+ 1 \\w+:$"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY2(sentence.match(title).hasMatch(), qPrintable(title));
}

void tst_PackagedWords::receivedSentenceNamesTheCampaignOnce_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("campaignWord");
    QTest::newRow("UK") << "UK"
                        << "en"
                        << "campaign";
    QTest::newRow("FR") << "FR"
                        << "fr"
                        << "campagne";
    QTest::newRow("AE") << "AE"
                        << "ar"
                        << "حملة";
    QTest::newRow("EG ar") << "EG"
                           << "ar"
                           << "حملة";
    QTest::newRow("RU") << "RU"
                        << "ru"
                        << "кампани";
    QTest::newRow("BR") << "BR"
                        << "pt"
                        << "campanha";
}

// The campaign placeholder of the confirmation and order history header takes the campaign
// label with the number: the sentence around it must not say "campaign" again.
void tst_PackagedWords::receivedSentenceNamesTheCampaignOnce()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, campaignWord);
    const QJsonObject texts = translations(market, language);
    const QString header =
        ConfirmationTexts::header(texts.value(QStringLiteral("rohd_page_header")).toString(),
                                  texts.value(QStringLiteral("brochure_label_campaign")).toString(),
                                  1, QDateTime(QDate(2027, 1, 12), QTime(10, 30)),
                                  QStringLiteral("X"), QStringLiteral("12/01/27"));
    QVERIFY2(header.contains(QStringLiteral("1 - 2027")), qPrintable(header));
    QVERIFY2(header.count(campaignWord, Qt::CaseInsensitive) <= 1, qPrintable(header));
}

void tst_PackagedWords::quickPayTitlesFollowThePayment_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("wrongWords");
    QTest::newRow("UK") << "UK"
                        << "en" << QStringList{"Enrol", "Edit"};
    QTest::newRow("FR") << "FR"
                        << "fr" << QStringList{"Inscri", "Modifi"};
    QTest::newRow("AE") << "AE"
                        << "ar" << QStringList{"التسجيل", "تعديل"};
    QTest::newRow("EG ar") << "EG"
                           << "ar" << QStringList{"التسجيل", "تعديل"};
    QTest::newRow("RU") << "RU"
                        << "ru" << QStringList{"Подключ", "Измен"};
    QTest::newRow("BR") << "BR"
                        << "pt" << QStringList{"Cadastr", "Alter"};
}

// After a payment the confirmation's title, and during it the payment PIN pad's header, speak
// of the payment: neither of enrolling nor of editing the app's PIN.
void tst_PackagedWords::quickPayTitlesFollowThePayment()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QStringList, wrongWords);
    const QJsonObject texts = translations(market, language);
    for (const char* key : {"qpe_enrollment_view_page_title", "settings_edit_pin_bar_header"}) {
        const QString title = texts.value(QLatin1String(key)).toString();
        QVERIFY2(!title.isEmpty(), key);
        for (const QString& wrong : wrongWords)
            QVERIFY2(!title.contains(wrong, Qt::CaseInsensitive), qPrintable(title));
    }
}

void tst_PackagedWords::countsNeedNoWordToAgreeWith_data()
{
    addTableRows();
}

// The sentences around a count the checkout and its bands show: the count may be 0, 1 or many,
// so no word after it has to agree with it ("1 items", "add 0 more").
void tst_PackagedWords::countsNeedNoWordToAgreeWith()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    const QJsonObject texts = translations(market, language);
    static const QRegularExpression countThenWord(QStringLiteral("\\{\\w+\\}\\s*\\p{L}"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    for (const char* key : {"chk_items_added", "osr_sales_tools_added", "osr_demo_items_added",
                            "osr_brochure_packs_added", "osr_fqo_items_added",
                            "osr_pq_offers_subhdr", "osr_brochure_packs_must_add"}) {
        const QString text = texts.value(QLatin1String(key)).toString();
        QVERIFY2(text.contains(u'{'), key);
        QVERIFY2(!countThenWord.match(text).hasMatch(), qPrintable(text));
    }
}

void tst_PackagedWords::okButtonsReadAsTheAlertsOwn_data()
{
    addTableRows();
}

// An alert given no label says the built-in "Ok": the table's OK buttons, where they write the
// same word, write it the same way.
void tst_PackagedWords::okButtonsReadAsTheAlertsOwn()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    const QJsonObject texts = translations(market, language);
    for (const char* key : {"global_button_ok", "mdqr_btn_err_confirm", "mdso_btn_ok",
                            "mdsb_err_cta_create_vanitynm", "mdse_no_eml_acct_error_ok"}) {
        const QString label = texts.value(QLatin1String(key)).toString();
        QVERIFY2(!label.isEmpty(), key);
        const bool sameWord =
            label.compare(AlertManager::DEFAULT_BUTTON_LABEL, Qt::CaseInsensitive) == 0 ||
            label == QStringLiteral("ОК");
        if (sameWord)
            QCOMPARE(label, AlertManager::DEFAULT_BUTTON_LABEL);
    }
}

void tst_PackagedWords::profileNoteNamesAWebAddress_data()
{
    addTableRows();
    QTest::newRow("EG en") << "EG"
                           << "en";
}

// The profile editor's note sends the representative to a web page for what the editor can't
// do, and gives the page's address under it: the table's text is that address, in the market.
void tst_PackagedWords::profileNoteNamesAWebAddress()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    const QString address = translations(market, language)
                                .value(QStringLiteral("settings_edit_extra_info_url"))
                                .toString();
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid() && url.scheme() == u"https" && !url.host().isEmpty(),
             qPrintable(address));
    QVERIFY2(url.path().startsWith(u'/' + market.toLower() + u'/'), qPrintable(address));
}

void tst_PackagedWords::bagTextsNameTheBag_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("bag");
    QTest::newRow("UK") << "UK"
                        << "en"
                        << "shopping bag";
    QTest::newRow("FR") << "FR"
                        << "fr"
                        << "panier";
    QTest::newRow("AE") << "AE"
                        << "ar"
                        << "حقيبة التسوق";
    QTest::newRow("EG ar") << "EG"
                           << "ar"
                           << "حقيبة التسوق";
    QTest::newRow("RU") << "RU"
                        << "ru"
                        << "корзин";
    QTest::newRow("BR") << "BR"
                        << "pt"
                        << "sacola";
}

// The customer's bag is one thing under one name: its title, the question before a line leaves
// it and the empty bag's line.
void tst_PackagedWords::bagTextsNameTheBag()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, bag);
    const QJsonObject texts = translations(market, language);
    for (const char* key :
         {"wishlist_header", "wishlist_remove_item_message", "wishlist_empty_wishlist_copy"}) {
        const QString text = texts.value(QLatin1String(key)).toString();
        QVERIFY2(text.contains(bag, Qt::CaseInsensitive), qPrintable(text));
    }
}

void tst_PackagedWords::labelsBeforeANumberLeaveItApart_data()
{
    addTableRows();
}

// The screens write an item's line number, the order's confirmation number, the in-box's
// unread count and the search results' campaign straight after their label: the label ends in
// a space or in a sign that numbers ("Item #1007", "n°1007", "My Messages (3)", "Campaign 1").
void tst_PackagedWords::labelsBeforeANumberLeaveItApart()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    const QJsonObject texts = translations(market, language);
    static const QString numberSigns = QStringLiteral(" #\u2116\u00B0\u00BA");
    for (const char* key : {"line_item_number", "oc_ord_conf_num", "mi_page_title",
                            "brochure_search_page_hdr_campaign"}) {
        const QString label = texts.value(QLatin1String(key)).toString();
        QVERIFY2(!label.isEmpty(), key);
        QVERIFY2(numberSigns.contains(label.back()), qPrintable(label + QLatin1Char('|')));
    }
}

void tst_PackagedWords::pickUpDaysReadAsARange_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    // The words a range of days opens and closes with in the language, ahead of each date.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("UK") << "UK"
                        << "en"
                        << "from"
                        << "to";
    QTest::newRow("FR") << "FR"
                        << "fr"
                        << "du"
                        << "au";
    QTest::newRow("BR") << "BR"
                        << "pt"
                        << "de"
                        << "a";
    QTest::newRow("RU") << "RU"
                        << "ru"
                        << "с"
                        << "по";
}

// The order history detail writes its pick-up days as the pick-up text, a colon, then the
// first and last day around the word between them: the text says when, not where.
void tst_PackagedWords::pickUpDaysReadAsARange()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QJsonObject texts = translations(market, language);
    const QString opening = texts.value(QStringLiteral("rohd_pick_order_from")).toString();
    QVERIFY2(opening.endsWith(u' ' + from), qPrintable(opening));
    QCOMPARE(texts.value(QStringLiteral("rohd_pickup_date")).toString(), to);
}

void tst_PackagedWords::historyStatusesAreTheMarketsOwn_data()
{
    addPackagedLanguageRows();
}

// Order History shows each order's and shipment's status as the answer words it: a market of
// another language reads them in its own words, on the same orders as the shared history.
void tst_PackagedWords::historyStatusesAreTheMarketsOwn()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QVERIFY(!market.isEmpty());
    const QStringList statuses{QStringLiteral("shpngStusCdTxt"), QStringLiteral("ordStusCdTxt")};
    const QJsonArray uk = historyOrders(QStringLiteral("UK"), QStringLiteral("en"));
    const QJsonArray own = historyOrders(market, language);
    QVERIFY(!uk.isEmpty());
    QCOMPARE(own.size(), uk.size());
    QSet<QString> englishWords;
    for (const QJsonValue& order : uk) {
        for (const QString& status : statuses)
            englishWords.insert(order[status].toString());
    }
    QStringList found;
    for (qsizetype i = 0; i < own.size(); ++i) {
        QJsonObject theirs = own.at(i).toObject();
        QJsonObject shared = uk.at(i).toObject();
        for (const QString& status : statuses) {
            const QString text = theirs.take(status).toString();
            QVERIFY2(!text.trimmed().isEmpty(),
                     qPrintable(theirs[QStringLiteral("ordNr")].toString()));
            if (englishWords.contains(text))
                found << text;
            shared.remove(status);
        }
        // Only the words differ: dates, amounts and codes are the shared history's.
        QCOMPARE(theirs, shared);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
}

void tst_PackagedWords::meterAmountsReadAsTheMarketsMoney_data()
{
    addTableRows();
    QTest::newRow("EG en") << "EG"
                           << "en";
}

// The discount meter puts the amount still to sell into its text as a plain number, so the text
// carries the market's currency sign beside it as the market's money format writes one; the
// qualifying total arrives as money already, so its text carries no sign of its own.
void tst_PackagedWords::meterAmountsReadAsTheMarketsMoney()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    const AppConfigParser::Result read = AppConfigParser::parse(
        packagedFile(QStringLiteral("getAppConfig"), market, language), nullptr, false);
    QVERIFY(read.ok());
    const QString sign = read.settings.currencySymbol;
    QVERIFY(!sign.isEmpty());
    static const QRegularExpression conversion(QStringLiteral("%[-+ 0#]*\\d*(?:\\.\\d+)?f"));
    const QString amount =
        QString(read.settings.currencyFormat).replace(conversion, QStringLiteral("{nxtAwardLvl}"));
    const QJsonObject texts = translations(market, language);
    const QString toSell = texts.value(QStringLiteral("dmc_next_award_sales_txt")).toString();
    QVERIFY2(toSell.contains(amount) && toSell.count(sign) == 1, qPrintable(toSell));
    const QString qualifying = texts.value(QStringLiteral("dmc_qualifying_disc_total")).toString();
    QVERIFY2(qualifying.contains(QStringLiteral("{lvlCur}")) && !qualifying.contains(sign),
             qPrintable(qualifying));
}

QTEST_MAIN(tst_PackagedWords)
#include "tst_PackagedWords.moc"

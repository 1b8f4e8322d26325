/*
 * Builds the payment page's address and asks for it to be opened through the event bus. open calls
 * forTransaction, which picks the page and collects the account values from the configuration;
 * build then checks the page and writes the query. An empty address means refusal at each of these
 * steps, and open turns it into false.
 */
#include "PaymentPageAddress.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"
#include "shell/events/InAppBrowserEvent.h"

#include <QList>
#include <QPair>
#include <QUrl>

namespace {
const QString PACKAGED_PAGES = QStringLiteral("assets/");

// An answer's value as it came: a number in its shortest form, a flag as true or false.
QString textOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Only a value held as a double goes through JsConv; integers and texts take QVariant's own
    // conversion below.
    if (value.typeId() == QMetaType::Double)
        return JsConv::numberToText(value.toDouble());
    return value.toString();
}

// A packaged page by the address Qt opens it at, its query kept.
QString packagedAddress(const QString& built)
{
    // The query is cut off for the asset lookup and put back at the end. Without a "?" the index
    // is -1, and left(-1) returns the whole text.
    const qsizetype query = built.indexOf(QLatin1Char('?'));
    const QString location = Assets::location(built.left(query));
    if (location.isEmpty())
        return {};
    // A leading ":" marks a Qt resource, so ":/pay.html" becomes "qrc:/pay.html"; any other
    // location is a file path and becomes a file URL.
    const QString page = location.startsWith(QLatin1Char(':'))
                             ? QStringLiteral("qrc") + location
                             : QUrl::fromLocalFile(location).toString();
    return query < 0 ? page : page + built.mid(query);
}
} // namespace

bool PaymentPageAddress::isAllowedPage(const QString& pageUrl, bool demonstration)
{
    // ".." is refused so that the path can't climb out of assets/. A page that fails this test
    // still goes through the https check below.
    if (demonstration && pageUrl.startsWith(PACKAGED_PAGES) &&
        !pageUrl.contains(QStringLiteral("..")))
        return true;
    const QUrl url(pageUrl, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QString PaymentPageAddress::encode(const QString& value)
{
    // "a&b c" becomes "a%26b%20c", so a value can't start a new pair in the query. The result is
    // plain ASCII, and fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!~*'()"));
}

QString PaymentPageAddress::build(const QString& pageUrl, const Account& account,
                                  const QVariantMap& transaction, bool demonstration)
{
    // Checked before any value is added, so the token and device keys never join a refused
    // address.
    if (!isAllowedPage(pageUrl, demonstration))
        return {};
    QList<QPair<QString, QString>> pairs{
        {QStringLiteral("acctNr"), account.acctNr},      {QStringLiteral("repId"), account.repId},
        {QStringLiteral("token"), account.token},        {QStringLiteral("mrktCD"), account.mrktCd},
        {QStringLiteral("langCD"), account.langCd},      {QStringLiteral("devKey"), account.devKey},
        {QStringLiteral("cfgDevKey"), account.cfgDevKey}};
    for (const QString& key :
         {QStringLiteral("transAmt"), QStringLiteral("bexaTransId"), QStringLiteral("isArcc")}) {
        // An absent key is left out whole, while one present with an empty value is written as
        // "key=".
        if (transaction.contains(key))
            pairs.append({key, textOf(transaction.value(key))});
    }
    QString address = pageUrl;
    QChar separator = QLatin1Char('?');
    for (const auto& [key, value] : pairs) {
        address += separator + key + QLatin1Char('=') + encode(value);
        separator = QLatin1Char('&');
    }
    return address;
}

QString PaymentPageAddress::forTransaction(const AppConfigModel& config,
                                           const QVariantMap& transaction)
{
    const UserVO& user = config.userVO();
    // Filled by position from fields that are all texts: swapping two would still compile, so keep
    // the order of Account's declaration.
    const Account account{user.acctNr,
                          user.userId,
                          user.token,
                          user.marketCode,
                          user.langCode,
                          AppConstants::DEVICE_KEY(),
                          AppConstants::DEVICE_KEY_DRUX()};
    const AppConfigVO* settings = config.settings();
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Missing settings count as demonstration; the configured page is used only once the settings
    // name the live mode.
    const bool demonstration =
        !settings || settings->serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
    if (demonstration)
        return packagedAddress(build(PACKAGED_PAGE, account, transaction, true));
    // Without a block the page is an empty text, which isAllowedPage refuses, so the result is
    // empty as well.
    return build(block ? block->paymentProcessingURL : QString(), account, transaction, false);
}

bool PaymentPageAddress::open(EventBus& bus, const AppConfigModel& config, const QString& title,
                              const QVariantMap& transaction)
{
    const QString address = forTransaction(config, transaction);
    if (address.isEmpty()) {
        Utils::log(QStringLiteral("Payment page not opened: its address is not an https page"));
        return false;
    }
    // True means that the event was dispatched, not that the page has loaded.
    bus.dispatch(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, title, address));
    return true;
}

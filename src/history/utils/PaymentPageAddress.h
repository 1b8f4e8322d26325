#pragma once

class AppConfigModel;
class EventBus;

#include <QString>
#include <QVariantMap>

// The address of the company's payment page, built one way for every screen that opens it:
// the page address followed by the account's and the registered transaction's values. The
// address carries the session token and the device keys, so it is built only for a page the
// app may hand them to, every value is percent-encoded, and logs get it masked.
class PaymentPageAddress {
public:
    struct Account {
        QString acctNr;
        QString repId;
        QString token;
        QString mrktCd;
        QString langCd;
        QString devKey;
        QString cfgDevKey;
    };

    // An https address with a host; in demonstration mode also a packaged page under assets/.
    static bool isAllowedPage(const QString& pageUrl, bool demonstration);
    // "" when the page is not allowed. transaction: the payment answer's transAmt, bexaTransId
    // and isArcc, each written only when present.
    static QString build(const QString& pageUrl, const Account& account,
                         const QVariantMap& transaction, bool demonstration);
    // The demonstration's stand-in for the company's page, packaged like the map pages: it
    // shows the registered payment and ends on its confirmation without a network.
    static inline const QString PACKAGED_PAGE = QStringLiteral("assets/web/payment/pay.html");

    // build() for the signed-in user and the market held by config; in demonstration mode for
    // the packaged page, at the address the web view opens it by.
    static QString forTransaction(const AppConfigModel& config, const QVariantMap& transaction);
    // Raises InAppBrowserEvent::OPEN_BROWSER titled pg_view_page_title at forTransaction's
    // address; false, and nothing raised, when that page is not allowed.
    static bool open(EventBus& bus, const AppConfigModel& config, const QString& title,
                     const QVariantMap& transaction);
    // Every character but letters, digits and - _ . ! ~ * ' ( ) as %XX per UTF-8 byte.
    static QString encode(const QString& value);
};

#pragma once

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
    // Every character but letters, digits and - _ . ! ~ * ' ( ) as %XX per UTF-8 byte.
    static QString encode(const QString& value);
};

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The web ordering service's page rules, free of screens: the representative's self-submitting
// sign-in document with its daily password digest, the customer page's address, which
// addresses may be opened at all, and what each page command of "openAppView" does.
class ZantPageRules {
public:
    static inline const QString FORM_ID = QStringLiteral("Bexaform");
    static inline const QString PAGE_FUNCTION = QStringLiteral("openAppView");

    struct SignIn {
        QString action;
        QString userId;
        QString token;
        QString digest;
        int storeId = 0;
    };

    // What a page command asks of the screen.
    enum class Step { Nothing, Push, ShopWith, Share, Reset };
    struct Command {
        Step step = Step::Nothing;
        // The screen pushed, for Push and ShopWith.
        QString viewClass;
    };

    // MD5 of userId, the local date as DDMMYYYY and secret, as 32 upper-case hex digits.
    static QString passwordDigest(const QString& userId, const QDate& localDate,
                                  const QString& secret);
    // A document whose load handler posts the form at once; every value and the action are
    // escaped for HTML attributes.
    static QString signInDocument(const SignIn& signIn);
    // base with "customerUser=true" and "client=mobile" unless it holds them, then the
    // account number, percent-encoded.
    static QString customerAddress(const QString& base, const QString& acctNr);
    // The address a configured page is opened at: a packaged page as a local address, an https
    // address (or http on the loopback interface) as it is, anything else "" (never opened).
    // A packaged page has no service behind it to know the market's language, so it is handed
    // language (when given) as the first member "lang" of its query.
    static QString pageAddress(const QString& configured, const QString& language = QString());
    static Command command(const QString& text, bool isRep);
    // Whether a sign-in token stamped at tokenDate is due for renewal at now: its age in whole
    // seconds (rounded) has reached waitMinutes. A wait of 0 or less never renews, since every
    // page change would then renew again; a token never stamped counts as aged.
    static bool isTokenAged(const QDateTime& tokenDate, const QDateTime& now, double waitMinutes);

private:
    static QString attribute(const QString& value);
    // rest (a query and fragment, or "") with "lang=language" put first in its query.
    static QString packagedQuery(const QString& rest, const QString& language);
};

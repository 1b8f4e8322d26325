#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The new-item badge of the menu button and the menu rows: which count it shows and when.
// One total serves both the first badge and every recount, so the two never disagree.
// QML: BadgeRules.labelText(label)
class BadgeRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Counts {
        int messages = 0;
        int offers = 0;
        int orders = 0;
        int deals = 0;
    };

    // The largest count the badge writes out; above it shows OVERFLOW_TEXT.
    static constexpr int MAX_SHOWN = 999;
    static inline const QString OVERFLOW_TEXT = QStringLiteral("999..");

    // A representative counts new orders and messages, plus offers and deals in a market with
    // full ordering; a customer counts messages only.
    static int total(const Counts& counts, bool isRep, bool fullOrdering);
    // The badge text of a total; empty when no badge is shown (a total of 0 or less).
    static QString text(int total);
    // What the badge label shows of a text: OVERFLOW_TEXT for a whole number above MAX_SHOWN,
    // otherwise the text itself in the market's digits (also when it is not a number).
    Q_INVOKABLE static QString labelText(const QString& label);
    // The badge is put on the button only where the market has full ordering or an in-box.
    static bool shownInMarket(bool fullOrdering, bool allowInbox);
    // A shared counter that was never set counts as 0.
    static int counter(const QVariant& value);
    // The shared counters of this moment.
    static Counts current();

    explicit BadgeRules(QObject* parent = nullptr);
};

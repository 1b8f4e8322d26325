#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

// The rules of the contact bar: which buttons an entry list gives and where separators go, and
// the device links its taps open. Every outside value is percent-encoded into its link, and
// telephone and message links keep only the characters a number may hold, so a contact text
// can never add parameters or another address to the link.
class ContactLinks {
public:
    struct Button {
        QString kind;
        // The entry's contact text; invalid when the entry had none at all.
        QVariant data;
        bool separatorBefore = false;
        // False for a call or message button whose numbers hold nothing to dial.
        bool enabled = true;

        bool operator==(const Button&) const = default;
    };

    static constexpr int WIDE_GAP = 34;
    static constexpr int NARROW_GAP = 23;

    // One button per entry {type, data} in order, except entries whose data is "". A call or
    // message button whose text holds no digit is disabled (one with no data at all is not: its
    // tap is still recorded). A separator
    // goes before every message button, before an e-mail button after a message button, and
    // before a map button after a message or e-mail button.
    static QList<Button> buttons(const QVariantList& entries);
    // Unscaled gap between buttons: wide for fewer than four entries.
    static int gap(int entryCount) { return entryCount < 4 ? WIDE_GAP : NARROW_GAP; }

    // The numbers of a contact text joined by "&".
    static QStringList numbers(const QString& data) { return data.split(u'&'); }
    // Digits (as ASCII), "+", "*", "#" and the visual separators "-", ".", "(", ")" of a
    // number, up to an extension or note (a letter, "," or ";" after a digit).
    static QString dialable(const QString& number);
    // Whether any of the numbers of a contact text has a digit to dial.
    static bool isDialable(const QString& data);
    // "tel:" or "sms:" and the number; empty when nothing dialable is left.
    static QUrl telUrl(const QString& number);
    static QUrl smsUrl(const QStringList& numbers);
    static QUrl mailUrl(const QString& address);
    // base + "?q=" + the place as a query value.
    static QUrl mapUrl(const QString& base, const QString& place);

    // The OS description's third word read as major.minor; (0, 0) when the description holds
    // no dot or no blank.
    static QPair<int, int> osVersion(const QString& osText);
    static bool isAboveVersion5(const QString& osText);
};

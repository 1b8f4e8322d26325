#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

// The one date form services send and the store writes, "2026-03-04T10:00:00" with an optional
// three-digit fraction and an optional "Z", read and written without the general parser's and
// formatter's cost (a thousand dates an answer). read() only answers for a valid date in exactly
// that form; for any other text it gives nothing and the caller's general reader decides, so
// every reading stays the general reader's.
class FixedDateText {
public:
    struct Reading {
        QDate date;
        QTime time;
        // The text ends in "Z".
        bool utcMark = false;
    };

    static std::optional<Reading> read(QStringView text);

    // The length of "2026-03-04T10:00:00.250Z".
    static constexpr int UTC_TEXT_SIZE = 24;
    // Writes a UTC time as QDateTime::toString(Qt::ISODateWithMs) does; false (nothing written)
    // for years outside 1 to 9999, which that formatter writes otherwise.
    static bool writeUtc(const QDateTime& utc, char* out);
};

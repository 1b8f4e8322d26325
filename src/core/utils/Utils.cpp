/*
 * Gathers helpers for the debug log, device and app details, dates, currency texts, style names,
 * loosely typed values, files and images. Device type and version are both derived from one OS
 * text, and every reading of the current time goes through Clock. An amount is first written by
 * the printf-like formatter and then given the market's separators and digits. Values of unknown
 * type are read through fieldOf, textOf and isBlank, so maps, records and objects can be sorted,
 * searched and filtered alike. The separators, the currency format and the AM and PM texts are
 * shared state that must be set before amounts and times are formatted.
 */
#include "Utils.h"

#include "AccentTable.h"
#include "Base64Lines.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/records/RecordType.h"
#include "core/storage/AppStorage.h"
#include "core/time/Clock.h"
#include "FixedDateText.h"
#include "LetterDateFormatter.h"
#include "LocaleDateFormatter.h"
#include "MarketDigits.h"
#include "Money.h"
#include "platform/mail/MailComposer.h"
#include "platform/system/PlatformInfo.h"
#include "PrintfFormatter.h"
#include "XORcipher.h"

#include <QBuffer>
#include <QCollator>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonValue>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSequentialIterable>
#include <QUrl>

#include <unicode/ucurr.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Debug log.

namespace {
QString logFilePath()
{
    return AppStorage::filePath(QStringLiteral("log.txt"));
}

// Each entry opens and closes the file, so an entry is on disk when log returns.
bool openForAppend(QFile& file)
{
    // Set on every opening, because clearLog may have removed the file and the next opening
    // creates a new one.
    AppStorage::excludeFromBackup(file.fileName());
    return file.open(QIODevice::Append);
}
} // namespace

// Appends one line to the log, emptying it first when it has outgrown its limit. The size is
// checked before the write, so the file can pass the limit by one entry, and the next call then
// starts it afresh.
void Utils::log(const QString& text)
{
    if (!enableLog)
        return;
    QFile file(logFilePath());
    if (!openForAppend(file))
        return;
    if (checkLogFileSize(double(file.size()))) {
        // The file is closed before clearLog deletes it by path, since an open handle can block
        // the removal on some platforms. Opening it again in append mode creates an empty file.
        file.close();
        clearLog();
        if (!openForAppend(file))
            return;
    }
    file.write((text + QLatin1Char('\n')).toUtf8());
}

bool Utils::checkLogFileSize(double size)
{
    // A file of exactly the limit is kept; one byte more counts as too large.
    return size > double(MAX_LOG_FILE_SIZE);
}

void Utils::clearLog()
{
    const QString path = logFilePath();
    AppStorage::excludeFromBackup(path);
    if (QFile::exists(path))
        QFile::remove(path);
}

// Mails the whole log as the message body, between the header and closing blank lines. With no log
// file, or one that can't be read, no mail is composed.
void Utils::sendLog(const QString& header, const QString& address)
{
    QFile file(logFilePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    // Only the log text passes through the cipher; the header stays readable in front of it.
    const QString body = header + QStringLiteral("\n\n\n") +
                         XORcipher::encode(QString::fromUtf8(file.readAll())) +
                         QStringLiteral("\n\n\n");
    MailMessage mail;
    mail.to = address;
    mail.subject = QStringLiteral("FolivoLogs");
    mail.body = body;
    if (!MailComposer::current().compose(mail, AppStorage::root()))
        qWarning("Utils: the mail composer did not open for the debug log");
}

// Device, app and dates.

namespace {
// Runs of spaces give no empty words, so the fixed word positions used by getDeviceOSVersion hold
// even when the text has double spaces.
QStringList osWords()
{
    return Utils::getOSText().split(u' ', Qt::SkipEmptyParts);
}

// Gives "" past the end, so a short OS text leads to an empty version and not to an index out of
// range.
QString wordAt(const QStringList& words, qsizetype index)
{
    return index < words.size() ? words.at(index) : QString();
}

// A number as the services' script runtime reads a text: NaN when it is not one.
double numberIn(const QString& text)
{
    return JsConv::toNumber(text);
}

// Halves toward positive infinity, as the services' script runtime rounds.
double roundHalfUp(double value)
{
    // 2.5 gives 3 and -2.5 gives -2, whereas std::round would give -3 for the latter.
    return std::floor(value + 0.5);
}

// "2015/03/05 09:07:02" (time optional, parts unpadded or padded) as a date and time.
bool readSlashedDate(const QString& text, QDate& date, QTime& time)
{
    // The time is optional as a whole, and so are its seconds and fraction. Of the fraction at
    // most three digits are captured; further ones are matched and dropped.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{1,4})/(\d{1,2})/(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,3})\d*)?)?)?\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Groups that did not take part are empty and read as 0, so a date alone means midnight. The
    // fraction is filled on the right because it is a decimal part: ".5" becomes "500", that is
    // 500 ms, not 5.
    time = QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(),
                 match.captured(7).leftJustified(3, u'0').toInt());
    // The pattern checks only digit counts, so 2015/02/30 or 25:00 gets this far and is refused
    // here. The outputs are already overwritten by then and must not be used after false.
    return date.isValid() && time.isValid();
}

// Turns the dashed form into the one readSlashedDate accepts: "2015-03-05T09:07:02" becomes
// "2015/03/05 09:07:02". Only the first T is replaced.
QString serviceDateText(const QString& text)
{
    QString slashed = text;
    slashed.replace(u'-', u'/');
    const qsizetype t = slashed.indexOf(u'T');
    if (t >= 0)
        slashed[t] = u' ';
    return slashed;
}

// A one- or two-digit year placed in the hundred years starting 80 years before this year:
// read as 1900 plus it, a form's "07" would be 1907.
int windowedYear(int year)
{
    if (year >= 100)
        return year;
    // In 2024 the window starts at 1944. Year 7 gives the candidate 1907, which lies before the
    // window and becomes 2007; year 50 gives 1950 and stays.
    const int first = Clock::current().now().toLocalTime().date().year() - 80;
    const int candidate = first - first % 100 + year;
    return candidate < first ? candidate + 100 : candidate;
}

QString twoDigits(const QString& part)
{
    // Only a single character is padded; an empty or longer part passes unchanged.
    return part.size() == 1 ? QLatin1Char('0') + part : part;
}

// Reads a field that may hold either a service's date text or a real date. A missing field gives
// an invalid date, which sortOnDate places last.
QDateTime dateFieldOf(const QVariant& item, const QString& field)
{
    const QVariant value = Utils::fieldOf(item, field);
    if (value.metaType().id() == QMetaType::QString)
        return Utils::convertISODateStringToDate(value.toString());
    return value.toDateTime();
}
} // namespace

// The osText setting overrides what the platform reports, and with it the device type and version
// derived from this text.
QString Utils::getOSText()
{
    const QString configured = Settings::string(QStringLiteral("osText"));
    return configured.isEmpty() ? PlatformInfo::current().osText() : configured;
}

// Sorts the OS text into Android, desktop ("") or iOS. iOS is the fallback, so a text with none of
// the tested words counts as iOS too.
QString Utils::getDeviceType()
{
    const QString os = getOSText();
    if (os.contains(LINUX))
        return DEVICE_ANDROID;
    if (os.contains(QLatin1String("Mac")) || os.contains(QLatin1String("Window")))
        return {};
    return DEVICE_IOS;
}

bool Utils::isAndroid()
{
    return getDeviceType() == DEVICE_ANDROID;
}

// The version's position depends on the kind of OS text. "Linux 3.4.0-perf" gives its second word
// up to the hyphen, "3.4.0"; "iPhone OS 7.1" gives its third word, "7.1". A text with too few
// words gives "".
QString Utils::getDeviceOSVersion()
{
    const QStringList words = osWords();
    if (getOSText().contains(LINUX))
        return wordAt(words, 1).section(u'-', 0, 0);
    return wordAt(words, 2);
}

bool Utils::isIOS7()
{
    if (getDeviceType() != DEVICE_IOS)
        return false;
    // True from major version 7 upward, so "7.1" and "12.0" both pass. A major part that is no
    // number reads as NaN, and comparing NaN gives false.
    return numberIn(getDeviceOSVersion().section(u'.', 0, 0)) >= 7;
}

bool Utils::useNativeImageLoader()
{
    // An empty device type stands for the desktop systems, so this is true for both mobile types.
    return !getDeviceType().isEmpty();
}

QString Utils::getAppId()
{
    return PlatformInfo::current().appId();
}

QString Utils::getBundleIdentifier()
{
    return getAppId();
}

QString Utils::getAppVersion()
{
    return PlatformInfo::current().appVersion();
}

void Utils::updateAppVersion()
{
    const QString version = getAppVersion();
    // An unknown version must not replace the number stored earlier.
    if (!version.isEmpty())
        PersistenceModel::setValue(QStringLiteral("versionNumber"), version);
}

QString Utils::getAppVersionLabel()
{
    return PlatformInfo::current().appVersionLabel();
}

QString Utils::getAppName()
{
    return PlatformInfo::current().appName();
}

// Tells whether a version is older than 2.0.0, comparing part by part from the left: "1.9.5" is,
// "2.0.0" and "2.1.0" are not. Fewer than three parts count as not older, and parts after the
// third are ignored.
bool Utils::checkOldAppVersion(const QString& version)
{
    const QStringList parts = version.split(u'.');
    if (parts.size() < 3)
        return false;
    static const int reference[] = {2, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int part = parts.at(i).toInt(&ok);
        // A part that is no whole number counts as 0, so "2.x.0" compares like "2.0.0".
        const int value = ok ? part : 0;
        if (value != reference[i])
            return value < reference[i];
    }
    return false;
}

QString Utils::getGMTDateTime()
{
    const QDateTime now = Clock::current().now().toUTC();
    // The quoted T is literal text for Qt's date pattern. The result carries no zone mark, so a
    // reader has to know that it is UTC.
    return QString::number(now.date().year()) + now.toString(QStringLiteral("-MM-dd'T'HH:mm:ss"));
}

QString Utils::getCurrentDateTime()
{
    // The parts are not padded: five past nine in the morning is "9:5:0".
    return Clock::current().now().toLocalTime().toString(QStringLiteral("H:m:s"));
}

// Writes the local calendar day at midnight, whatever time the date held. Month and day are not
// padded, so 5 March 2015 gives "2015-3-5T00:00:00".
QString Utils::getDateInISOFormat(const QDateTime& date)
{
    const QDate day = date.toLocalTime().date();
    return QStringLiteral("%1-%2-%3T00:00:00").arg(day.year()).arg(day.month()).arg(day.day());
}

// Turns a slashed date typed in the given format into the services' form. With "dd/mm/yyyy",
// "5/3/2015" becomes "2015-03-05T00:00:00"; with a format that starts with the month, the same
// text gives "2015-05-03T00:00:00". A text with fewer than three parts, or with parts that are no
// numbers, comes back unchanged.
QString Utils::getDateInIOSFormat(const QString& text, const QString& format)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() < 3)
        return text;
    const QString first = format.split(u'/').constFirst().toLower();
    // Only the format's first part is looked at; anything but "d" or "dd" means that the month
    // comes first.
    const bool dayFirst = first == QLatin1String("dd") || first == QLatin1String("d");
    const QString day = twoDigits(parts.at(dayFirst ? 0 : 1));
    const QString month = twoDigits(parts.at(dayFirst ? 1 : 0));
    const double year = numberIn(parts.at(2));
    const double dayNumber = numberIn(day);
    const double monthNumber = numberIn(month);
    // The numbers are checked before they are cast to int, because casting NaN or infinity to an
    // integer is undefined in C++.
    if (!std::isfinite(year) || !std::isfinite(dayNumber) || !std::isfinite(monthNumber) ||
        year < 0)
        return text;
    // The year of the calendar date those numbers make, days and months rolling over.
    const QDate start(windowedYear(int(year)), 1, 1);
    const int fullYear =
        start.addMonths(int(monthNumber) - 1).addDays(qint64(dayNumber) - 1).year();
    return QStringLiteral("%1-%2-%3T00:00:00").arg(fullYear).arg(month, day);
}

// Reads a service's text as local wall-clock time: the fixed form first, then the dashed or
// slashed one. A text that fits neither gives an invalid date, so callers test isValid.
QDateTime Utils::convertISODateStringToDate(const QString& text)
{
    // A text marked as UTC must not be taken as local time, so it isn't accepted by this shortcut.
    if (const auto fixed = FixedDateText::read(text); fixed && !fixed->utcMark)
        return QDateTime(fixed->date, fixed->time, Qt::LocalTime);
    QDate date;
    QTime time;
    if (!readSlashedDate(serviceDateText(text), date, time))
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}

// For texts that hold UTC times: the same moment is returned as the user's local time.
// convertISODateStringToDate instead takes the written hours as local already.
QDateTime Utils::getLocalDateTime(const QString& text)
{
    return getUtcDateTime(text).toLocalTime();
}

QDateTime Utils::getUtcDateTime(const QString& text)
{
    // Read as UTC at once: shifting a local reading by the offset is an hour off around a
    // daylight-saving change.
    if (const auto fixed = FixedDateText::read(text); fixed && !fixed->utcMark)
        return QDateTime(fixed->date, fixed->time, Qt::UTC);
    QDate date;
    QTime time;
    if (!readSlashedDate(serviceDateText(text), date, time))
        return {};
    return QDateTime(date, time, Qt::UTC);
}

// The market's digits are applied last, to the finished text, so the formatter itself works with
// plain ones. "AM" and "PM" stand in while the shared texts are empty.
QString Utils::getFormattedDate(const QDateTime& date, const QString& pattern)
{
    return MarketDigits::of(
        LetterDateFormatter::format(date, pattern, amText.isEmpty() ? QStringLiteral("AM") : amText,
                                    pmText.isEmpty() ? QStringLiteral("PM") : pmText));
}

QString Utils::getFormattedTime(const QDateTime& date, const QString& pattern)
{
    return getFormattedDate(date, pattern);
}

QString Utils::shownDateTime(const QDateTime& moment, const QString& datePattern,
                             const QString& timePattern)
{
    const QString date = getFormattedDate(moment, datePattern);
    // An empty date text ends it here, so that no lone comma and time are shown.
    if (date.isEmpty())
        return {};
    return date + MarketDigits::comma() + getFormattedTime(moment, timePattern);
}

// Formats with month and day names of the given locale, after rewriting the pattern's capital year
// and day letters to the Unicode ones: "DD MMM YYYY" becomes "dd MMM yyyy". In Unicode patterns
// YYYY is the week-based year and DD the day of the year, which would give other numbers.
QString Utils::getLocaleFormattedDate(const QDateTime& date, const QString& pattern,
                                      const QString& locale)
{
    QString unicodePattern = pattern;
    // "YYYY" has to come before "YY", or the shorter one would match the first half of the longer.
    // Each is replaced once, at its first place.
    for (const auto& [from, to] :
         {std::pair{"YYYY", "yyyy"}, std::pair{"YY", "yy"}, std::pair{"DD", "dd"}}) {
        const qsizetype at = unicodePattern.indexOf(QLatin1String(from));
        if (at >= 0)
            unicodePattern.replace(at, qsizetype(qstrlen(from)), QLatin1String(to));
    }
    // "i-default" names no particular language, so the formatter gets an empty locale name for it.
    const QString localeName = locale == QLatin1String("i-default") ? QString() : locale;
    return MarketDigits::of(LocaleDateFormatter::format(date, unicodePattern, localeName));
}

// Builds a text such as "Mar 5 - Apr 2" followed by the market's comma and the year of the end
// date. With only one valid date that date is written with its own year, and with none the result
// is "".
QString Utils::getDateRangeString(const QDateTime& from, const QDateTime& to, const QString& locale)
{
    const auto monthAndDay = [&locale](const QDateTime& date) {
        return getLocaleFormattedDate(date, QStringLiteral("MMM"), locale) + QLatin1Char(' ') +
               MarketDigits::count(date.toLocalTime().date().day());
    };
    const auto year = [](const QDateTime& date) {
        return MarketDigits::count(date.toLocalTime().date().year());
    };
    if (from.isValid() && to.isValid())
        return monthAndDay(from) + QStringLiteral(" - ") + monthAndDay(to) + MarketDigits::comma() +
               year(to);
    if (from.isValid() || to.isValid()) {
        const QDateTime& only = from.isValid() ? from : to;
        return monthAndDay(only) + MarketDigits::comma() + year(only);
    }
    return {};
}

// Counts whole days between two moments by elapsed time, not by calendar date, and without a sign.
// An invalid date gives 0, the same answer as for two equal moments.
int Utils::differenceBetweenDates(const QDateTime& first, const QDateTime& second)
{
    if (!first.isValid() || !second.isValid())
        return 0;
    constexpr double dayMs = 1000.0 * 60 * 60 * 24;
    const double days = double(second.toMSecsSinceEpoch() - first.toMSecsSinceEpoch()) / dayMs;
    // Rounding comes before the sign is dropped, so the order of the dates matters at a half: 1.5
    // days gives 2, while -1.5 gives -1 and so 1.
    return int(std::fabs(roundHalfUp(days)));
}

// Tells whether at least the given minutes have passed since the date. Seconds keep their
// fraction, so with 5 minutes 299.6 seconds is not enough. A date in the future gives a negative
// count and thus false for positive minutes.
bool Utils::getTimeDiffInMinStatus(const QDateTime& date, double minutes)
{
    if (!date.isValid())
        return false;
    const double seconds = double(Clock::current().nowMs() - date.toMSecsSinceEpoch()) / 1000.0;
    return seconds >= minutes * 60;
}

bool Utils::isRefreshReq(double timeMs, double minutes)
{
    if (!std::isfinite(timeMs))
        return false;
    // Unlike getTimeDiffInMinStatus this rounds to whole seconds first, so 299.6 seconds already
    // counts as 5 minutes.
    const double seconds = roundHalfUp((double(Clock::current().nowMs()) - timeMs) / 1000.0);
    return seconds >= minutes * 60;
}

// Gives a copy sorted from the earliest to the latest date, with items lacking a valid date at the
// end. The sort is stable, so items with equal dates keep their order.
QVariantList Utils::sortOnDate(const QVariantList& list, const QString& field)
{
    QVariantList sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [&field](const QVariant& a, const QVariant& b) {
        const QDateTime first = dateFieldOf(a, field);
        const QDateTime second = dateFieldOf(b, field);
        // Two invalid dates compare as equal, and a valid one comes before an invalid one. The
        // sort needs this consistent order; a plain comparison would leave the rank of invalid
        // dates to QDateTime.
        if (!second.isValid())
            return first.isValid();
        return first.isValid() && first < second;
    });
    return sorted;
}

// Text and currency.

namespace {
// The market's decimal point and grouping applied to a formatted amount whose first headSize
// characters are not part of the number.
QString groupedAmount(const QString& text, qsizetype headSize)
{
    // An empty decimal point means that the market's marks are not set, and the text stays as
    // formatted.
    if (Utils::decPoint.isEmpty())
        return text;
    if (Utils::thousandSeparator.isEmpty()) {
        if (Utils::decPoint == QLatin1String("."))
            return text;
        // Without grouping only the point changes: "1234.50" with "," gives "1234,50".
        const QStringList parts = text.split(u'.');
        return parts.size() < 2 ? text : parts.at(0) + Utils::decPoint + parts.at(1);
    }
    const QStringList parts = text.split(u'.');
    // The split takes the text at "." into whole and decimal part, so only the whole part is
    // grouped. With "." as separator and "," as point, "1234.50" becomes "1.234,50".
    const QString head = parts.at(0).left(headSize);
    QString number = parts.at(0).mid(headSize);
    if (number.size() > 3)
        number = Utils::applyThousandSeparator(number, Utils::thousandSeparator);
    return head + number + (parts.size() > 1 ? Utils::decPoint + parts.at(1) : QString());
}

// The amount in the market's marks, and its digits in the numbering system they belong to.
QString applySeparators(const QString& text, qsizetype headSize)
{
    // The marks go in first, because grouping recognises ASCII digits only and would skip digits
    // already changed to another numbering system.
    const QString grouped = groupedAmount(text, headSize);
    return MarketDigits::of(grouped);
}

// The amount (a text or a Money) in the market's currency format.
QString localeCurrency(const QVariant& amount)
{
    // Without a currency format there is nothing to write the amount with, so the result is "".
    if (Utils::currencyFormat.isEmpty())
        return {};
    // The separators apply to the number a conversion writes, not to the pattern's own text:
    // a symbol after the amount ("%.2f €") or a "." in it ("Rs.%.2f") must not be grouped.
    QString result =
        PrintfFormatter::format(Utils::currencyFormat, {amount},
                                [](const QString& text) { return applySeparators(text, 0); });
    // An amount that is no number leaves the formatter as "NaN"; the user sees a zero amount in
    // its place, with the pattern's symbol kept.
    const qsizetype nan = result.indexOf(QLatin1String("NaN"));
    if (nan >= 0)
        result.replace(nan, 3, QStringLiteral("0.00"));
    return result;
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, which the grouping must leave
    // alone.
    return c >= u'0' && c <= u'9';
}

// A style's replacements in right-to-left layouts and in Thai; an empty text keeps the name.
struct StyleReplacement {
    QString rtl;
    QString thai;
};

const QHash<QString, StyleReplacement>& styleReplacements()
{
    // Built once, on first use, and shared by every later call.
    static const QHash<QString, StyleReplacement> table = [] {
        QHash<QString, StyleReplacement> rows{
            {QStringLiteral("text12TimesItalicBold"),
             {QStringLiteral("text12TimesBold"), QStringLiteral("text12TimesBold")}},
            {QStringLiteral("text13TimesItalicBold"),
             {QStringLiteral("text13TimesBold"), QStringLiteral("text13TimesNormal")}},
            {QStringLiteral("text15TimesItalicBold"),
             {QStringLiteral("text15TimesBold"), QStringLiteral("text15TimesNormal")}},
            {QStringLiteral("text16TimesItalicBold"),
             {QStringLiteral("text16TimesBold"), QStringLiteral("text16TimesNormal")}},
            {QStringLiteral("text15HelveticaNeueBold"),
             {QStringLiteral("text15HelveticaBold"), {}}},
            {QStringLiteral("text11HelveticaNeueBold"),
             {{}, QStringLiteral("text11HelveticaBold")}},
        };
        // Regular families follow a name pattern, so their rows are generated: each of these
        // italic sizes becomes its upright form in both columns.
        for (int size : {12, 13, 14, 15, 16, 18, 21}) {
            const QString normal = QStringLiteral("text%1TimesNormal").arg(size);
            rows.insert(QStringLiteral("text%1TimesItalic").arg(size), {normal, normal});
        }
        // The first column stays empty here: these bold styles change for Thai only.
        for (int size : {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 28})
            rows.insert(QStringLiteral("text%1HelveticaBold").arg(size),
                        {{}, QStringLiteral("text%1HelveticaNormal").arg(size)});
        return rows;
    }();
    return table;
}

// Looks up the style to use in place of the given one. Outside right-to-left layouts nothing is
// replaced unless force is set, and that goes for Thai too. Names without a row, or with an empty
// cell, come back unchanged.
QString replacedStyle(const QString& styleName, bool force, bool thai)
{
    if (!AppConstants::IS_RTL() && !force)
        return styleName;
    const auto row = styleReplacements().constFind(styleName);
    if (row == styleReplacements().constEnd())
        return styleName;
    const QString& replacement = thai ? row->thai : row->rtl;
    return replacement.isEmpty() ? styleName : replacement;
}
} // namespace

QString Utils::getLocaleCurrency(const QString& amount)
{
    return localeCurrency(amount);
}

QString Utils::getLocaleCurrency(double amount)
{
    // Goes through the number's script text, so a double is formatted by the same path as an
    // amount that arrives as text.
    return getLocaleCurrency(JsConv::numberToText(amount));
}

QString Utils::getLocaleCurrency(const Money& amount)
{
    // Kept as a Money inside the variant, so the formatter can write its exact digits without
    // passing through a double.
    return localeCurrency(QVariant::fromValue(amount));
}

int Utils::currencyDecimals()
{
    return PrintfFormatter::decimals(currencyFormat);
}

// For a text already formatted with the symbol in front. As many characters as the symbol has are
// left out of the grouping, so the text must start with it.
QString Utils::formatSprintFResult(const QString& text)
{
    return applySeparators(text, currencySymbol.size());
}

QString Utils::withColon(const QString& caption)
{
    // Trailing spaces are ignored for the test only; a caption such as "Name: " is returned with
    // them.
    if (caption.trimmed().endsWith(u':'))
        return caption;
    return caption + u':';
}

// Puts the separator into every run of ASCII digits, counting in threes from the run's right end;
// other characters pass through. A decimal part would be grouped like any other run, which is why
// groupedAmount passes the whole part alone.
QString Utils::applyThousandSeparator(const QString& text, const QString& separator)
{
    QString result;
    for (qsizetype at = 0; at < text.size();) {
        if (!isAsciiDigit(text.at(at))) {
            result.append(text.at(at++));
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && isAsciiDigit(text.at(end)))
            ++end;
        for (qsizetype i = at; i < end; ++i) {
            // The digits left in the run decide: in "1234567" separators go before 2 (six left)
            // and 5 (three left), giving "1,234,567". The test i > at keeps one from leading a run
            // such as "123".
            if (i > at && (end - i) % 3 == 0)
                result.append(separator);
            result.append(text.at(i));
        }
        at = end;
    }
    return result;
}

// Builds a name such as "en-GB". The market code "UK" has to be changed because the ISO region
// code is GB.
QString Utils::getAppLocale(const QString& languageCode, const QString& marketCode)
{
    const QString market = marketCode.toUpper();
    return languageCode.toLower() + QLatin1Char('-') +
           (market == QLatin1String("UK") ? QStringLiteral("GB") : market);
}

QString Utils::getCurrencyCodeByLanguageAndMarket(const QString& languageCode,
                                                  const QString& marketCode)
{
    // ICU locale names use an underscore, as in "en_GB", for which it answers "GBP".
    const QByteArray locale = getAppLocale(languageCode, marketCode).replace(u'-', u'_').toLatin1();
    // Room for a three-letter currency code and its terminating zero.
    UChar code[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucurr_forLocale(locale.constData(), code, 4, &status);
    // ICU reports a locale without a known currency through the status. The length test also
    // refuses anything that is no three-letter code.
    if (U_FAILURE(status) || length != 3)
        return {};
    return QString(reinterpret_cast<const QChar*>(code), length);
}

// Trims the ends, shrinks runs of spaces to one and drops the space after a line break, at the
// first such break only. Tabs and line breaks inside the text stay.
QString Utils::trimSpaces(const QString& text)
{
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString result = text.trimmed();
    result.replace(spaces, QStringLiteral(" "));
    const qsizetype lineBreak = result.indexOf(QLatin1String("\n "));
    if (lineBreak >= 0)
        result.remove(lineBreak + 1, 1);
    return result;
}

QString Utils::replaceAll(const QString& text, const QString& search, const QString& replacement)
{
    // Qt would insert the replacement around every character for an empty search text.
    if (search.isEmpty())
        return text;
    return QString(text).replace(search, replacement);
}

// Replaces the first occurrence only. An empty replacement leaves the text as it is, so this can't
// be used to delete a part; replaceAll can.
QString Utils::replaceString(const QString& text, const QString& search, const QString& replacement)
{
    if (text.isEmpty() || search.isEmpty() || replacement.isEmpty())
        return text;
    const qsizetype at = text.indexOf(search);
    return at < 0 ? text : QString(text).replace(at, search.size(), replacement);
}

// Lowers the whole text, then raises the first letter of each part but the first: "ADD_TO_BAG"
// with "_" gives "addToBag".
QString Utils::convertStringToCamelCase(const QString& text, const QString& separator)
{
    const QStringList parts = text.toLower().split(separator);
    QString result = parts.constFirst();
    for (qsizetype i = 1; i < parts.size(); ++i)
        result += parts.at(i).left(1).toUpper() + parts.at(i).mid(1);
    return result;
}

QString Utils::camelCaseString(const QString& text)
{
    // Only the first character changes, so capitals further on stay: "ProductName" gives
    // "productName".
    return text.left(1).toLower() + text.mid(1);
}

QString Utils::removeAccentedCharacter(const QString& text)
{
    return AccentTable::fold(text);
}

QString Utils::getStyleReplacement(const QString& styleName, bool force)
{
    return replacedStyle(styleName, force, false);
}

QString Utils::getStyleReplacementForThai(const QString& styleName, bool force)
{
    return replacedStyle(styleName, force, true);
}

QString Utils::getThaiFontReplacement(const QString& styleName)
{
    const QString name = styleName.toLower();
    const bool bold = name.contains(QLatin1String("bold"));
    const bool italic = name.contains(QLatin1String("italic"));
    // Both marks are tested together first, since the single tests below would also match a bold
    // italic name.
    if (bold && italic)
        return QStringLiteral("thai_garuda_bold_italic");
    if (bold)
        return QStringLiteral("thai_garuda_bold");
    return italic ? QStringLiteral("thai_garuda_italic") : QStringLiteral("thai_garuda_regular");
}

bool Utils::checkBoldStyleApplied(const QString& styleName)
{
    return styleName.toLower().contains(QLatin1String("bold"));
}

bool Utils::checkBoldOrItalicStyleApplied(const QString& styleName)
{
    const QString name = styleName.toLower();
    return name.contains(QLatin1String("bold")) || name.contains(QLatin1String("italic"));
}

// Objects, collections, files and images.

namespace {
bool isNumber(const QVariant& value)
{
    return JsConv::isNumberType(value.metaType());
}

bool isRecord(const QVariant& value)
{
    return value.metaType().flags().testFlag(QMetaType::IsGadget);
}

// The text form of a value as the services' script runtime writes it (5, 1.5, true, a,b).
QString textOf(const QVariant& value)
{
    if (isNumber(value))
        return JsConv::numberToText(value.toDouble());
    // Records and maps are caught before the JSON conversion, so each has the same fixed text. Two
    // different maps are therefore equal for sameText.
    if (isRecord(value) || value.metaType().id() == QMetaType::QVariantMap)
        return QStringLiteral("[object Object]");
    return JsConv::toText(QJsonValue::fromVariant(value));
}

// Null, or equal to the empty text under the script runtime's loose comparison: "", 0, false,
// an empty list or a list of one empty text.
bool isBlank(const QVariant& value)
{
    if (!value.isValid() || value.metaType().id() == QMetaType::Nullptr)
        return true;
    // Every number type is tested by value, so 0 and 0.0 are blank, while NaN is not.
    if (isNumber(value))
        return value.toDouble() == 0;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        // A list's text is its items joined by commas: two empty texts give "," and are not blank.
        return textOf(value).isEmpty();
    default:
        return false;
    }
}

bool sameText(const QVariant& a, const QVariant& b)
{
    return textOf(a) == textOf(b);
}

// Compares two items field by field, and the first field that differs decides; later fields only
// break ties. Returns a negative number, 0 or a positive number, and 0 when there are no fields.
int compareItems(const QVariant& a, const QVariant& b, const QStringList& fields, bool numeric,
                 const QCollator& collator)
{
    for (const QString& field : fields) {
        const QVariant first = Utils::fieldOf(a, field);
        const QVariant second = Utils::fieldOf(b, field);
        int order = 0;
        if (numeric) {
            // The conversion follows script rules, so a number held as text, such as "10", sorts
            // after 9 here, though as text it could sort before it.
            const double x = JsConv::toNumber(QJsonValue::fromVariant(first));
            const double y = JsConv::toNumber(QJsonValue::fromVariant(second));
            // Not-a-number sorts before every number.
            order = std::isnan(x)   ? (std::isnan(y) ? 0 : -1)
                    : std::isnan(y) ? 1
                                    : (x < y   ? -1
                                       : x > y ? 1
                                               : 0);
        } else {
            order = collator.compare(textOf(first), textOf(second));
        }
        if (order != 0)
            return order;
    }
    return 0;
}

// Percent-encoded first: a typed "&", "#" or "=" must not change the request.
QString geocodingPiece(const QString& part)
{
    // Spaces are left out of the encoding and turned into "+" afterwards. A "+" typed by the user
    // is by then "%2B" and can't be mistaken for a space.
    return QString::fromLatin1(QUrl::toPercentEncoding(part, " ")).replace(u' ', u'+');
}

QString joinGeocodingPieces(const QStringList& pieces)
{
    QString query;
    for (const QString& piece : pieces)
        query += piece + QStringLiteral(",+");
    // Cuts the last ",+", so pieces A and B give "A,+B". With no pieces the count is negative, for
    // which left returns the whole, here empty, text.
    return query.left(query.size() - 2);
}

void appendBigEndian(QByteArray& bytes, quint32 value, int size)
{
    // Writes the low bytes of value, highest first: 300 in two bytes gives 1 and 44.
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
}
} // namespace

// Flattens a record, or copies a map, leaving out the entries that carry no value. Anything else,
// or a record type that RecordType doesn't know, gives an empty map.
QVariantMap Utils::convertVoToObject(const QVariant& record)
{
    QVariantMap result;
    if (record.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap map = record.toMap();
        for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
            if (!isBlank(entry.value()))
                result.insert(entry.key(), entry.value());
        }
        return result;
    }
    const RecordType* type = isRecord(record) ? RecordType::of(record.metaType()) : nullptr;
    if (!type)
        return result;
    for (const RecordField& field : type->fields()) {
        if (!field.property.isReadable() || !field.property.isWritable())
            continue;
        const QVariant value = field.read(record.constData());
        // True for a property with a setter of the usual setName form. Such a property is judged
        // by its text, so 0 and false are kept; for the others isBlank applies and both are
        // dropped.
        const bool accessor = field.property.hasStdCppSet();
        if (accessor) {
            const QString text = textOf(value);
            if (!text.isEmpty() && text != QLatin1String("NaN"))
                result.insert(field.name, value);
        } else if (!accessor && !isBlank(value)) {
            result.insert(field.name, value);
        }
    }
    return result;
}

QVariantMap& Utils::removeBlankProFromObj(QVariantMap& map)
{
    // erase returns the entry after the removed one, so the loop must not advance again in that
    // case.
    for (auto entry = map.begin(); entry != map.end();)
        entry = isBlank(entry.value()) ? map.erase(entry) : std::next(entry);
    return map;
}

// Changes the caller's map and returns the same one; names it doesn't hold are ignored.
QVariantMap& Utils::removePropertyFromObject(QVariantMap& map, const QStringList& names)
{
    for (const QString& name : names)
        map.remove(name);
    return map;
}

// Renames a service's errCd and errMsg to code and message. Both keys are present in the result
// even when the error lacks them, with an invalid value then.
QVariantMap Utils::createErrorObj(const QVariantMap& error)
{
    return {{QStringLiteral("code"), error.value(QStringLiteral("errCd"))},
            {QStringLiteral("message"), error.value(QStringLiteral("errMsg"))}};
}

QVariant Utils::cloneObject(const QVariant& value)
{
    // Maps, lists and records are values: a copy shares nothing that a change to it can reach.
    return value;
}

// A text counts as an array as well. Maps are excluded before the general test for anything that
// can be walked as a sequence.
bool Utils::isArray(const QVariant& value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QString || id == QMetaType::QVariantList || id == QMetaType::QStringList)
        return true;
    return id != QMetaType::QVariantMap && value.canView<QSequentialIterable>();
}

QVariantList Utils::dictionaryToArray(const QVariantMap& map)
{
    // QVariantMap keeps its keys sorted, so the values come in key order, not in the order they
    // were inserted.
    return map.values();
}

QVariantList Utils::CopyArrayCollection(const QVariantList& list)
{
    return list;
}

QVariantList Utils::arrayCollectionSort(const QVariantList& list, const QStringList& fields,
                                        bool numeric, bool descending)
{
    // Texts are compared by the system locale's rules, not by character codes, so accented letters
    // sort where a reader expects them.
    QCollator collator{QLocale::system()};
    QVariantList sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QVariant& a, const QVariant& b) {
        const int order = compareItems(a, b, fields, numeric, collator);
        // Descending order turns the comparison round and not the finished list, so items that
        // compare equal keep their original order both ways.
        return descending ? order > 0 : order < 0;
    });
    return sorted;
}

QVariantList Utils::doRandomSort(const QVariantList& list)
{
    QVariantList shuffled = list;
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    return shuffled;
}

int Utils::getItemIndexByField(const QVariantList& list, const QString& field,
                               const QVariant& value)
{
    // Both sides are compared as lower-case texts, so the number 5 finds "5" and "ab" finds "AB".
    // The first match wins.
    const QString wanted = textOf(value).toLower();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (textOf(fieldOf(list.at(i), field)).toLower() == wanted)
            return int(i);
    }
    return -1;
}

// Returns the run of matching items at the start of the list and stops at the first that differs,
// so the list should be sorted on the field. For "a", the fields a, A, b, a give the first two
// items. The value "<>" accepts every text but an empty one.
QVariantList Utils::getAllSortItemsByFilter(const QVariantList& list, const QString& field,
                                            const QString& value)
{
    const QString wanted = value.toLower();
    const bool anyValue = wanted == QLatin1String("<>");
    QVariantList result;
    for (const QVariant& item : list) {
        const QString text = textOf(fieldOf(item, field)).toLower();
        if (anyValue ? text.isEmpty() : text != wanted)
            break;
        result.append(item);
    }
    return result;
}

// Removes the first matching item only, from the caller's own list. Unlike getItemIndexByField it
// tells upper from lower case.
void Utils::removeItemsByPropertyValue(QVariantList& list, const QString& field,
                                       const QVariant& value)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const QVariant& item) {
        return sameText(fieldOf(item, field), value);
    });
    if (found != list.end())
        list.erase(found);
}

int Utils::getRandomNumber(int lowest, int highest)
{
    if (highest <= lowest)
        return lowest;
    // The upper bound of bounded is exclusive, hence the added 1, which makes highest a possible
    // result. The 64-bit type keeps that sum from overflowing when highest is the largest int.
    return int(QRandomGenerator::global()->bounded(qint64(lowest), qint64(highest) + 1));
}

// Reads a named field from a map, a hash, a record or an object behind a pointer, and gives an
// invalid value when there is none. The sorts, searches and address texts rely on it, so they take
// items of any of these kinds.
QVariant Utils::fieldOf(const QVariant& item, const QString& field)
{
    const int id = item.metaType().id();
    if (id == QMetaType::QVariantMap)
        return item.toMap().value(field);
    if (id == QMetaType::QVariantHash)
        return item.toHash().value(field);
    if (isRecord(item)) {
        const QMetaObject* meta = item.metaType().metaObject();
        const int index = meta->indexOfProperty(field.toLatin1().constData());
        // A record is held by value in the variant, so the property is read from its data and not
        // through QObject.
        return index < 0 ? QVariant() : meta->property(index).readOnGadget(item.constData());
    }
    if (QObject* object = item.value<QObject*>())
        return object->property(field.toLatin1().constData());
    return {};
}

// Writes one line for each address part that isn't blank. The order of the list below is the order
// of the lines.
QString Utils::parseAddrToString(const QVariant& address)
{
    static const QStringList parts{QStringLiteral("addrCareOfNm"), QStringLiteral("addrLine1Txt"),
                                   QStringLiteral("addrLine2Txt"), QStringLiteral("addrLine3Txt"),
                                   QStringLiteral("addrLine4Txt"), QStringLiteral("addrLine5Txt"),
                                   QStringLiteral("addrLine6Txt"), QStringLiteral("addrLine7Txt"),
                                   QStringLiteral("addrLine8Txt"), QStringLiteral("addrCityNm"),
                                   QStringLiteral("addrPrvncNm"),  QStringLiteral("addrZipCd"),
                                   QStringLiteral("postcode1"),    QStringLiteral("region"),
                                   QStringLiteral("addrStCd"),     QStringLiteral("cntyNm"),
                                   QStringLiteral("cntryNm"),      QStringLiteral("opengHrsTxt")};
    QStringList lines;
    for (const QString& part : parts) {
        const QVariant value = fieldOf(address, part);
        if (!isBlank(value))
            lines.append(textOf(value));
    }
    return lines.join(u'\n');
}

// Only the first four parts have their spaces tidied; the last three are used as given. Empty
// parts are skipped, so they leave no doubled ",+" in the query.
QString Utils::getAddressURLForGoogleAPI(const QString& part1, const QString& part2,
                                         const QString& part3, const QString& part4,
                                         const QString& part5, const QString& part6,
                                         const QString& part7)
{
    const QStringList parts{trimSpaces(part1),
                            trimSpaces(part2),
                            trimSpaces(part3),
                            trimSpaces(part4),
                            part5,
                            part6,
                            part7};
    QStringList pieces;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            pieces.append(geocodingPiece(part));
    }
    return joinGeocodingPieces(pieces);
}

QString Utils::getURLForGoogleAPI(const QStringList& parts)
{
    QStringList pieces;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            pieces.append(geocodingPiece(trimSpaces(part)));
    }
    return joinGeocodingPieces(pieces);
}

QString Utils::getYouTubeVideoID(const QString& link)
{
    const QStringList pieces = link.split(QStringLiteral("v="));
    // Exactly one "v=" is expected: "watch?v=abc&t=30" gives "abc", and a link with none or
    // several gives "".
    if (pieces.size() != 2)
        return {};
    // Further parameters ("&t=30") and a fragment are no part of the id.
    static const QRegularExpression end(QStringLiteral("[&#]"));
    return pieces.at(1).section(end, 0, 0);
}

QString Utils::getYouTubeThumbnail(const QString& link)
{
    const QString id = getYouTubeVideoID(link);
    if (id.isEmpty())
        return {};
    return Settings::string(QStringLiteral("videoThumbnailBaseUrl")) + QStringLiteral("/vi/") + id +
           QStringLiteral("/default.jpg");
}

QString Utils::getVideoThumbnail(const QString& link, bool demonstration)
{
    if (!demonstration)
        return getYouTubeThumbnail(link);
    const QString id = getYouTubeVideoID(link);
    if (id.isEmpty())
        return {};
    // The id comes from a link and becomes part of a file name here, so it goes through safeName
    // first.
    return Settings::string(QStringLiteral("videoThumbnailDemoBaseUrl")) + QLatin1Char('/') +
           AppStorage::safeName(id) + QStringLiteral(".png");
}

bool Utils::isLocalImage(const QString& path)
{
    return !path.isEmpty() && path.contains(AppStorage::ADDRESS_SCHEME);
}

QString Utils::getLargeImage(const QString& address)
{
    const qsizetype at = address.indexOf(QLatin1String("/small/"));
    // 7 is the length of "/small/". Only the first occurrence changes, and an address without it
    // is returned as it is.
    return at < 0 ? address : QString(address).replace(at, 7, QStringLiteral("/large/"));
}

// Fits an image into a box with its proportions kept, by width first and by height if that turns
// out too tall. An image of 200 by 400 in a box of 100 by 100 first gets 100 by 200, then 50 by
// 100. Smaller images are enlarged to the box.
QVariantMap Utils::resizeImage(double boxWidth, double boxHeight, double width, double height)
{
    double newWidth = 0;
    double newHeight = 0;
    // An image without a size fits as nothing: dividing by its zero side has no answer.
    if (width > 0 && height > 0) {
        newWidth = boxWidth;
        newHeight = std::trunc(height * boxWidth / width);
        if (newHeight > boxHeight) {
            newWidth = std::trunc(width * boxHeight / height);
            newHeight = boxHeight;
        }
    }
    return {{QStringLiteral("new_width"), newWidth}, {QStringLiteral("new_height"), newHeight}};
}

QImage Utils::drawScaled(const QImage& image, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    // This format has no alpha, so the white fill shows wherever the image is transparent. The
    // image is stretched to the given size; keeping its proportions is up to the caller.
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, width, height), image);
    return result;
}

QTransform Utils::rotateImage(const QSizeF& sourceSize, const QTransform& current, double degrees)
{
    const QPointF centre(sourceSize.width() / 2, sourceSize.height() / 2);
    QTransform rotation;
    // Each call acts before the earlier ones on a point: the centre moves to the origin, the turn
    // follows, and the centre moves back.
    rotation.translate(centre.x(), centre.y());
    rotation.rotate(degrees);
    rotation.translate(-centre.x(), -centre.y());
    // In this order the rotation applies to the source's own coordinates first and the current
    // transform after it. Swapped, the image would turn about a point of the already transformed
    // plane.
    return rotation * current;
}

QString Utils::encodeBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 50);
    // The JPEG bytes are also kept in shared state, so each call replaces those of the one before.
    repPhotoByteArray = bytes;
    return Base64Lines::encode(bytes);
}

// Packs an image as zlib-compressed raw data: four bytes per pixel in the order alpha, red, green,
// blue, row by row, then width and height in two bytes each and one byte for alpha. An image of 2
// by 1 pixels gives 8 + 5 = 13 bytes before compression. Throws for a null image or a failed
// compression.
QByteArray Utils::encodeByteArray(const QImage& image)
{
    if (image.isNull())
        throw std::invalid_argument("data parameter can not be empty!");
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray raw;
    raw.reserve(qsizetype(pixels.width()) * pixels.height() * 4 + 5);
    for (int y = 0; y < pixels.height(); ++y) {
        // Rows are fetched one at a time, since a QImage row is addressed through its scan line.
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            appendBigEndian(raw, row[x], 4);
    }
    appendBigEndian(raw, quint32(pixels.width()), 2);
    appendBigEndian(raw, quint32(pixels.height()), 2);
    // Asked of the original image, because the converted one has an alpha channel in any case.
    raw.append(image.hasAlphaChannel() ? char(1) : char(0));
    // compress needs room for the worst case. It then sets size to the length really used, to
    // which the buffer is cut below.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray compressed(qsizetype(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size,
                 reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size())) != Z_OK)
        throw std::runtime_error("zlib could not compress the image");
    compressed.resize(qsizetype(size));
    return compressed;
}

void Utils::writeObjectInFile(const QString& filePath, const QVariant& value)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the earlier content in place.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(Records::toStoredText(value).toUtf8());
    file.commit();
}

// Encodes the file's bytes as they are, without unpacking anything. A file that can't be opened
// gives "", as an empty one may.
QString Utils::getByteArrayStrFromZipFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Base64Lines::encode(file.readAll());
}

void Utils::deleteFolderAndContent(const QString& relativePath)
{
    const QString path = AppStorage::filePath(relativePath);
    // An empty path would make QDir stand for the working directory, and the root would take the
    // whole app storage with it, so neither is deleted.
    if (path.isEmpty() || path == QDir::cleanPath(AppStorage::root()))
        return;
    QDir(path).removeRecursively();
}

// Looks only at what follows the last dot, in either case: "a.PDF" passes, while "a.pdf?x=1" does
// not, because the query belongs to the compared text.
bool Utils::isPDFURL(const QString& address)
{
    const qsizetype dot = address.lastIndexOf(u'.');
    return dot >= 0 && address.mid(dot + 1).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class Money;

// Static helpers shared by every feature: the debug log, device and app identity, dates in the
// service formats, text and currency formatting, objects, files and images.
class Utils {
public:
    // Debug log.
    // Written only while on; the application controller turns it on from the market settings.
    static inline bool enableLog = false;
    // Size in bytes above which "log.txt" starts afresh before the next entry.
    static constexpr qint64 MAX_LOG_FILE_SIZE = 1048576;
    // Appends text and a line feed to "log.txt" in app storage; failures lose the entry only.
    static void log(const QString& text);
    static bool checkLogFileSize(double size);
    static void clearLog();
    // Opens a mail to address with header and the scrambled log; nothing without a log file.
    static void sendLog(const QString& header, const QString& address);

    // Device, app and dates.
    static inline const QString DEVICE_ANDROID = QStringLiteral("ANDROID");
    static inline const QString DEVICE_IOS = QStringLiteral("IOS");
    static inline const QString LINUX = QStringLiteral("Linux");
    // The English month names, "January" at 0.
    static inline const QStringList months{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

    // The OS text: the setting "osText" when set (tests reach other platforms' branches that
    // way), else the platform's own description.
    static QString getOSText();
    // "ANDROID" when the OS text names Linux, "" on a desktop (Mac or Windows), else "IOS".
    static QString getDeviceType();
    static bool isAndroid();
    // Linux: the second word cut before its first "-"; otherwise the third word.
    static QString getDeviceOSVersion();
    static bool isIOS7();
    static bool useNativeImageLoader();
    static QString getAppId();
    static QString getBundleIdentifier();
    static QString getAppVersion();
    // Stores the running version under "versionNumber" of the key/value store; nothing when it
    // is empty. The next start compares it with the running version to find an upgrade.
    static void updateAppVersion();
    static QString getAppVersionLabel();
    static QString getAppName();
    // True for a version of three or more dotted parts older than "2.0.0", parts compared as
    // whole numbers; fewer parts never count as old.
    static bool checkOldAppVersion(const QString& version);

    // Now in UTC as 2015-03-05T09:07:02.
    static QString getGMTDateTime();
    // Now in local time as 9:7:2.
    static QString getCurrentDateTime();
    // The local calendar date as 2015-3-5T00:00:00.
    static QString getDateInISOFormat(const QDateTime& date);
    // A form's day/month/year text turned into a service date text (the input itself when it
    // cannot be). A one- or two-digit year lands in the 100 years from 80 years ago.
    static QString getDateInIOSFormat(const QString& text, const QString& format);
    // A service date text read as local time; invalid when unreadable.
    static QDateTime convertISODateStringToDate(const QString& text);
    // A service date text read as UTC, given in local time; invalid when unreadable.
    static QDateTime getLocalDateTime(const QString& text);
    // The same moment kept in UTC, for readers of many dates: a local conversion per date
    // costs more than the reading, and the moment is the same.
    static QDateTime getUtcDateTime(const QString& text);
    // The market's words for the halves of the day in shown times ("ص", "م"), from its text
    // table; empty keeps "AM" and "PM".
    static inline QString amText;
    static inline QString pmText;
    // The date written by a letter pattern (see LetterDateFormatter), as shown: in the market's
    // digits and words for the halves of the day.
    static QString getFormattedDate(const QDateTime& date, const QString& pattern);
    static QString getFormattedTime(const QDateTime& date, const QString& pattern);
    // A moment shown as its date, a comma and its time ("31/12/15, 11:59 PM"); "" when the date
    // pattern writes nothing (no moment, or a pattern that cannot be applied).
    static QString shownDateTime(const QDateTime& moment, const QString& datePattern,
                                 const QString& timePattern);
    // The date written by a locale pattern after "YYYY", "YY" and "DD" became "yyyy", "yy" and
    // "dd" (first occurrence each); "i-default" is the device's own locale.
    static QString getLocaleFormattedDate(const QDateTime& date, const QString& pattern,
                                          const QString& locale = QStringLiteral("i-default"));
    // "Mar 5 - Mar 9, 2015", "Mar 5, 2015" with one valid date, "" with none; numbers and the
    // comma in the market's numbering system.
    static QString getDateRangeString(const QDateTime& from, const QDateTime& to,
                                      const QString& locale);
    // Whole days between the dates, halves rounded up, made positive; 0 for an invalid date.
    static int differenceBetweenDates(const QDateTime& first, const QDateTime& second);
    static bool getTimeDiffInMinStatus(const QDateTime& date, double minutes);
    // timeMs: milliseconds since 1970.
    static bool isRefreshReq(double timeMs, double minutes);
    // The items (maps or records) ordered by a date field, earliest first; equal dates keep
    // their order and items without a readable date come last.
    static QVariantList sortOnDate(const QVariantList& list, const QString& field);

    // Text and currency.
    // The market's currency format, copied from the market settings when they load.
    static inline QString currencyFormat;
    static inline QString decPoint;
    static inline QString thousandSeparator;
    static inline QString currencySymbol;

    // The amount in the market's currency format; an amount that is not a number shows 0.00.
    // Decimal point and grouping apply to the formatted number only, never to the pattern's
    // own text, wherever the symbol stands.
    static QString getLocaleCurrency(const QString& amount);
    static QString getLocaleCurrency(double amount);
    // The same format written from the amount's exact digits: the pattern's decimals rounded
    // half away from zero (1.005 at two decimals gives 1.01, where a double gives 1.00); an
    // invalid amount shows 0.00 as any amount that is not a number.
    static QString getLocaleCurrency(const Money& amount);
    // How many decimals the market's currency format writes (0 for a whole-number pattern);
    // -1 when it writes the amount as given or not at all.
    static int currencyDecimals();
    // The market's decimal point and grouping applied to a whole formatted amount whose first
    // currencySymbol.size() characters are the symbol.
    static QString formatSprintFResult(const QString& text);
    // A separator every three digits from the right in each run of digits.
    static QString applyThousandSeparator(const QString& text, const QString& separator);
    // A caption and the colon a value follows it with; a caption a market's table already ends
    // with a colon ("Qty:", "Qté :") keeps its own.
    static QString withColon(const QString& caption);
    // "en" and "uk" give "en-GB".
    static QString getAppLocale(const QString& languageCode, const QString& marketCode);
    // The ISO 4217 code of the locale's currency, "" for a locale the locale data lacks.
    static QString getCurrencyCodeByLanguageAndMarket(const QString& languageCode,
                                                      const QString& marketCode);
    static QString trimSpaces(const QString& text);
    static QString replaceAll(const QString& text, const QString& search,
                              const QString& replacement);
    static QString replaceString(const QString& text, const QString& search,
                                 const QString& replacement);
    // "REP_STUS_CD" gives "repStusCd".
    static QString convertStringToCamelCase(const QString& text,
                                            const QString& separator = QStringLiteral("_"));
    static QString camelCaseString(const QString& text);
    static QString removeAccentedCharacter(const QString& text);
    static QString getStyleReplacement(const QString& styleName = {}, bool force = false);
    static QString getStyleReplacementForThai(const QString& styleName = {}, bool force = false);
    static QString getThaiFontReplacement(const QString& styleName);
    static bool checkBoldStyleApplied(const QString& styleName);
    static bool checkBoldOrItalicStyleApplied(const QString& styleName);

    // Objects, collections, files and images.
    // The JPEG bytes of the last image given to encodeBase64.
    static inline QByteArray repPhotoByteArray;

    // A record (Q_GADGET) as a map: fields (MEMBER properties) that are not blank in the loose
    // sense (null, "", 0, false, an empty list), and accessor properties (a READ and a
    // standard setName WRITE) whose text is neither empty nor "NaN"; read-only properties are
    // skipped. A map gives its entries that are not blank.
    static QVariantMap convertVoToObject(const QVariant& record);
    // Deletes, in place, every entry that is null or blank in the loose sense.
    static QVariantMap& removeBlankProFromObj(QVariantMap& map);
    static QVariantMap& removePropertyFromObject(QVariantMap& map, const QStringList& names);
    // {code: errCd, message: errMsg} of one entry of an answer's errors list.
    static QVariantMap createErrorObj(const QVariantMap& error);
    // Values are copied whole, lists and maps and records all the way down.
    static QVariant cloneObject(const QVariant& value);
    // True for lists and texts: what has a length.
    static bool isArray(const QVariant& value);
    static QVariantList dictionaryToArray(const QVariantMap& map);

    static QVariantList CopyArrayCollection(const QVariantList& list);
    // Ordered by the fields in turn, as numbers or as texts in the device locale's collation;
    // equal items keep their order.
    static QVariantList arrayCollectionSort(const QVariantList& list, const QStringList& fields,
                                            bool numeric = false, bool descending = false);
    static QVariantList doRandomSort(const QVariantList& list);
    // The first item whose field equals value, both lower-cased; -1 when none.
    static int getItemIndexByField(const QVariantList& list, const QString& field,
                                   const QVariant& value);
    // The leading items whose field equals value ("<>": whose field is not empty).
    static QVariantList getAllSortItemsByFilter(const QVariantList& list, const QString& field,
                                                const QString& value);
    // Removes the first item whose field equals value.
    static void removeItemsByPropertyValue(QVariantList& list, const QString& field,
                                           const QVariant& value);
    // Both bounds included.
    static int getRandomNumber(int lowest, int highest);
    // A field of a map or record item; invalid when it has none.
    static QVariant fieldOf(const QVariant& item, const QString& field);

    // The address's present parts, one per line.
    static QString parseAddrToString(const QVariant& address);
    // The parts as a geocoding query: each percent-encoded, blanks as "+", joined by ",+".
    static QString getAddressURLForGoogleAPI(const QString& part1 = {}, const QString& part2 = {},
                                             const QString& part3 = {}, const QString& part4 = {},
                                             const QString& part5 = {}, const QString& part6 = {},
                                             const QString& part7 = {});
    static QString getURLForGoogleAPI(const QStringList& parts);
    // The id after the one "v=" of a link, up to any further parameter; "" otherwise.
    static QString getYouTubeVideoID(const QString& link);
    static QString getYouTubeThumbnail(const QString& link);
    // A video's thumbnail: the video site's, or in demonstration mode the packaged picture
    // named by the video's id ("videoThumbnailDemoBaseUrl"/<id>.png); "" without an id.
    static QString getVideoThumbnail(const QString& link, bool demonstration);

    static bool isLocalImage(const QString& path);
    static QString getLargeImage(const QString& address);
    // The size that fits the image into the box keeping its shape: {new_width, new_height};
    // 0 by 0 for an image without size.
    static QVariantMap resizeImage(double boxWidth, double boxHeight, double width, double height);
    // An opaque image of exactly that size with the image stretched over it.
    static QImage drawScaled(const QImage& image, int width, int height);
    // The transform of an image of sourceSize turned by degrees (clockwise on screen) about its
    // centre, then by its current transform.
    static QTransform rotateImage(const QSizeF& sourceSize, const QTransform& current,
                                  double degrees);
    // The image as JPEG of quality 50 in Base64; the bytes stay in repPhotoByteArray.
    static QString encodeBase64(const QImage& image);
    // Every pixel as big-endian ARGB, width and height as big-endian 16-bit numbers, a
    // transparency byte, all zlib-compressed. Throws std::invalid_argument for a null image.
    static QByteArray encodeByteArray(const QImage& image);

    // Writes the value's stored form (Records::toStoredText) to the file, replacing it; errors
    // are ignored.
    static void writeObjectInFile(const QString& filePath, const QVariant& value);
    // All bytes of the file in Base64; "" when it cannot be read.
    static QString getByteArrayStrFromZipFile(const QString& filePath);
    // Deletes a folder of app storage with its content; errors are ignored, and app storage
    // itself or a path outside it is never touched.
    static void deleteFolderAndContent(const QString& relativePath);
    static bool isPDFURL(const QString& address);
};

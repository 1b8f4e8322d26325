#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// Reads what other programs hand the app through its invoke: the text of a push message opened
// on Android and the sibling app's hand-off URL. Both come from outside the app, so each is
// capped before it is read and checked field by field.
class PushPayloadReader {
public:
    static inline const QString GLIMRA_SCHEME = QStringLiteral("vodazedivi://");
    static constexpr int MAX_TEXT = 64 * 1024;
    static constexpr int MAX_VALUE = 256;
    static constexpr int MAX_PRODUCTS = 100;
    static constexpr int MAX_CODE = 8;
    static constexpr int MAX_LINE_NUMBER = 20;
    static constexpr int MAX_QUANTITY = 999;

    // The payload of an Android invoke text: the part after its first "={" (up to a second
    // one) read as a JSON object's members; its "extra" object. Nothing when the text is too
    // long, has no "={" or is not such an object.
    static std::optional<QVariantMap> readAndroidInvoke(const QString& text);

    // A payload value as text, capped.
    static QString valueText(const QVariant& value);

    struct HandOff {
        QJsonObject data;
        // The products dropped, each with the reason.
        QStringList dropped;
    };
    static bool isHandOff(const QString& text) { return text.contains(GLIMRA_SCHEME); }
    // The object after the scheme (up to a second one), URI-decoded: text market and language
    // codes and the valid products only. Nothing when it cannot be decoded or is no such
    // object.
    static std::optional<HandOff> readHandOff(const QString& text);

private:
    static bool isCode(const QJsonValue& value);
    static QString productFault(const QJsonValue& product);
};

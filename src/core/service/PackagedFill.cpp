/*
 * Fills the placeholders of a packaged answer. fill() parses the answer and filled() walks it,
 * rebuilding arrays and objects and passing each text to filledText(), which first has
 * filledDays() settle the dates and then looks up the remaining names with valueOf(). Member
 * names, numbers and flags stay as they are. Nothing lasts between calls but the compiled
 * patterns.
 */
#include "PackagedFill.h"

#include "core/records/JsConv.h"
#include "core/time/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace {
const QByteArray OPENING = QByteArrayLiteral("{{");

// The first non-empty value named name in value, at any depth.
QString valueOf(const QJsonValue& value, const QString& name)
{
    if (value.isArray()) {
        for (const QJsonValue& entry : value.toArray()) {
            if (const QString found = valueOf(entry, name); !found.isEmpty())
                return found;
        }
        return {};
    }
    if (!value.isObject())
        return {};
    const QJsonObject object = value.toObject();
    const QJsonValue own = object.value(name);
    // A value of the object itself wins over one nested deeper, even when the deeper member comes
    // first. Only texts and numbers count here; an object or list of that name is searched inside
    // by the loop below.
    if ((own.isString() || own.isDouble()) && !JsConv::toText(own).isEmpty())
        return JsConv::toText(own);
    for (const QJsonValue& member : object) {
        if (const QString found = valueOf(member, name); !found.isEmpty())
            return found;
    }
    return {};
}

// The days counted from today, the local day the app runs on, and the local moment itself.
QString filledDays(const QString& text)
{
    // Without a sign and digits the group is empty and toInt() gives 0, so "{{today}}" is the day
    // itself; toInt() also reads the sign, so "+10" adds ten days and "-3" takes three away.
    static const QRegularExpression day(QStringLiteral("\\{\\{today(?:([+-]\\d{1,5}))?\\}\\}"));
    const QDateTime now = Clock::current().now().toLocalTime();
    const QDate today = now.date();
    QString result;
    qsizetype from = 0;
    for (auto it = day.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        result += today.addDays(match.captured(1).toInt()).toString(Qt::ISODate);
        from = match.capturedEnd();
    }
    result += text.mid(from);
    return result.replace(QStringLiteral("{{now}}"),
                          now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

QString filledText(const QString& dated, const QJsonValue& request)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
    // Dates go first: "{{today}}" also fits the pattern of a name and would otherwise be taken for
    // a request field.
    const QString text = filledDays(dated);
    QString result;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString echoed = valueOf(request, match.captured(1));
        result += text.mid(from, match.capturedStart() - from);
        result += echoed.isEmpty()
                      ? QStringLiteral("DEMO-") + QUuid::createUuid().toString(QUuid::Id128)
                      : echoed;
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

QJsonValue filled(const QJsonValue& value, const QJsonValue& request)
{
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = filled(array.at(i), request);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            member.value() = filled(member.value(), request);
        return object;
    }
    return value.isString() ? QJsonValue(filledText(value.toString(), request)) : value;
}
} // namespace

QByteArray PackagedFill::fill(const QByteArray& answer, const QByteArray& request)
{
    if (!answer.contains(OPENING))
        return answer;
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    if (!document.isObject())
        return answer;
    // A request that is no JSON object becomes an empty one here, so each name gets a made key.
    const QJsonValue asked = QJsonDocument::fromJson(request).object();
    return QJsonDocument(filled(document.object(), asked).toObject())
        .toJson(QJsonDocument::Compact);
}

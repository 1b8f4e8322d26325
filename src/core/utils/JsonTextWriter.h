#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLatin1StringView>
#include <QString>

#include <string>

// Writes compact JSON text straight into bytes, for long lists that would otherwise be built as
// one QJsonObject per item only to be formatted again. The text reads back as the values a
// QJsonDocument holding them would: texts, numbers (not finite ones as null), flags, dates as
// the records' UTC ISO texts.
//
//     JsonTextWriter json;
//     json.beginArray();
//     json.beginObject();
//     json.key(QLatin1StringView("msgId"));
//     json.number(42);
//     json.endObject();
//     json.endArray();
class JsonTextWriter {
public:
    explicit JsonTextWriter(qsizetype reserve = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next value in the open object; names are plain ASCII identifiers.
    void key(QLatin1StringView name);

    void text(const QString& value);
    void number(double value);
    void flag(bool value);
    void date(const QDateTime& value);
    void null();

    // One whole value written, every object and array closed.
    bool isComplete() const { return m_depth == 0 && !m_text.empty() && !m_broken; }
    QByteArray bytes() const { return QByteArray(m_text.data(), qsizetype(m_text.size())); }

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    // Appending to a std::string is inline; QByteArray's append costs a call and checks a byte.
    std::string m_text;
    int m_depth = 0;
    bool m_needsComma = false;
    // A close without an open, or a second value at the top.
    bool m_broken = false;
};

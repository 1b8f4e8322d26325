#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <QVariant>

class JsonTree;

// One value of a JsonTree, read with the accessors of QJsonValue: a value that is absent
// (an object's missing key) is Undefined, and reading the wrong type gives the empty default.
// Valid while its tree lives.
class JsonTreeValue {
public:
    static constexpr quint32 npos = 0xFFFFFFFFu;

    // The children of a list or the members of an object, in the order of the text.
    class Children {
    public:
        class Iterator {
        public:
            Iterator(const JsonTree* json, quint32 index)
                : m_json(json)
                , m_index(index)
            {}
            JsonTreeValue operator*() const { return JsonTreeValue(m_json, m_index); }
            Iterator& operator++();
            bool operator!=(const Iterator& other) const { return m_index != other.m_index; }

        private:
            const JsonTree* m_json;
            quint32 m_index;
        };

        Children(const JsonTree* json, quint32 first, quint32 end, quint32 size)
            : m_json(json)
            , m_first(first)
            , m_end(end)
            , m_size(size)
        {}
        Iterator begin() const { return Iterator(m_json, m_first); }
        Iterator end() const { return Iterator(m_json, m_end); }
        qsizetype size() const { return m_size; }

    private:
        const JsonTree* m_json;
        quint32 m_first;
        quint32 m_end;
        quint32 m_size;
    };

    JsonTreeValue() = default;
    JsonTreeValue(const JsonTree* json, quint32 index)
        : m_json(json)
        , m_index(index)
    {}

    QJsonValue::Type type() const;
    bool isUndefined() const { return type() == QJsonValue::Undefined; }
    bool isNull() const { return type() == QJsonValue::Null; }
    bool isBool() const { return type() == QJsonValue::Bool; }
    bool isDouble() const { return type() == QJsonValue::Double; }
    bool isString() const { return type() == QJsonValue::String; }
    bool isArray() const { return type() == QJsonValue::Array; }
    bool isObject() const { return type() == QJsonValue::Object; }

    bool toBool() const;
    double toDouble() const;
    QString toString() const;
    // A text's characters as UTF-8, escapes decoded; empty for any other value.
    QByteArray toUtf8() const;
    // Whether this is a text of no characters, told without converting it.
    bool isEmptyString() const;
    // A list's children; none for any other value.
    Children toArray() const;
    // An object's members, each with its key; none for any other value.
    Children members() const;
    // The object itself, as QJsonValue::toObject() gives an object to look up in.
    JsonTreeValue toObject() const { return *this; }
    qsizetype size() const;

    // The member of that key; Undefined when absent or when this is no object.
    JsonTreeValue value(QStringView key) const;
    bool contains(QStringView key) const { return !value(key).isUndefined(); }
    // The key of an object's member, as UTF-8, escapes decoded.
    QByteArrayView keyBytes() const;

    // The same value as QJsonDocument would have read it.
    QJsonValue toJsonValue() const;
    // What Records::fromJson(toJsonValue(), QVariant) gives, with no JSON value on the way
    // unless the value holds an object in the records' own tagged form.
    QVariant toVariant() const;

private:
    bool mayBeTagged() const;

    const JsonTree* m_json = nullptr;
    quint32 m_index = npos;
    // Where the next member lookup starts: members are mostly read in the order they were
    // written, and each is then found at once. A value is read by one thread at a time.
    mutable quint32 m_after = npos;
};

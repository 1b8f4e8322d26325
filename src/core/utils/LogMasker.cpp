#include "LogMasker.h"

#include "platform/network/SendRule.h"

#include <QHash>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool endsBareValue(QChar c)
{
    return isSpace(c) || c == u',' || c == u'}' || c == u']' || c == u':' || c == u'"';
}

// One pass over JSON-like text. Containers are tracked so that a list held by a secret
// member has all its plain values masked; an object inside such a list is judged by its own
// member names. The copy is the text itself until a value is replaced: most answers hold no
// secret, and their copy costs nothing.
class JsonTextMasker {
public:
    explicit JsonTextMasker(const QString& text)
        : m_text(text)
    {}

    QString run()
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            if (c == u'"')
                string();
            else if (c == u'{' || c == u'[')
                open(c == u'[');
            else if (c == u'}' || c == u']')
                close();
            else if (c == u',' || c == u':' || isSpace(c))
                ++m_at;
            else
                bareValue();
        }
        if (!m_replaced)
            return m_text;
        m_out += QStringView(m_text).mid(m_copied);
        return m_out;
    }

private:
    struct Container {
        bool isList = false;
        bool masked = false;
    };

    // What a member name asks of its value.
    struct Verdict {
        bool mask = false;
        bool length = false;
    };

    bool maskingValues() const
    {
        return m_maskNext || (!m_stack.empty() && m_stack.back().isList && m_stack.back().masked);
    }

    // The text from start to m_at shows as with instead.
    void replace(qsizetype start, const QString& with)
    {
        if (!m_replaced)
            m_out.reserve(m_text.size());
        m_replaced = true;
        m_out += QStringView(m_text).mid(m_copied, start - m_copied);
        m_out += with;
        m_copied = m_at;
    }

    void open(bool isList)
    {
        m_stack.push_back({isList, isList && maskingValues()});
        m_maskNext = false;
        m_lengthNext = false;
        ++m_at;
    }

    void close()
    {
        if (!m_stack.empty())
            m_stack.pop_back();
        m_maskNext = false;
        m_lengthNext = false;
        ++m_at;
    }

    void string()
    {
        const qsizetype start = m_at;
        QString unescaped;
        const QStringView value = stringValue(&unescaped);
        if (isFollowedByColon()) {
            const Verdict verdict = unescaped.isNull() ? verdictOf(value) : judge(value);
            m_maskNext = verdict.mask;
            m_lengthNext = verdict.length;
            return;
        }
        if (m_lengthNext)
            replace(start, u'"' + LogMasker::lengthText(value) + u'"');
        else if (maskingValues())
            replace(start, u'"' + LogMasker::maskText(value.toString()) + u'"');
        m_maskNext = false;
        m_lengthNext = false;
    }

    static Verdict judge(QStringView name)
    {
        return {SendRule::isSecretName(name), LogMasker::isBulkName(name)};
    }

    // Names repeat in every entry of a list: each is judged once.
    Verdict verdictOf(QStringView name)
    {
        const auto known = m_verdicts.constFind(name);
        if (known != m_verdicts.cend())
            return known.value();
        const Verdict verdict = judge(name);
        m_verdicts.insert(name, verdict);
        return verdict;
    }

    // The characters of the string at m_at, which ends past its closing quote. Most strings
    // hold no escape: they are read where they stand, and unescaped stays null.
    QStringView stringValue(QString* unescaped)
    {
        const qsizetype first = m_at + 1;
        const QStringView text(m_text);
        const char16_t* chars = text.utf16();
        qsizetype end = first;
        while (end < text.size() && chars[end] != u'"' && chars[end] != u'\\')
            ++end;
        if (end == text.size() || chars[end] == u'"') {
            m_at = qMin(end + 1, text.size());
            return text.mid(first, end - first);
        }
        *unescaped = QStringLiteral("");
        ++m_at;
        while (m_at < m_text.size() && m_text.at(m_at) != u'"') {
            if (m_text.at(m_at) == u'\\' && m_at + 1 < m_text.size())
                *unescaped += unescape();
            else
                *unescaped += m_text.at(m_at++);
        }
        m_at = qMin(m_at + 1, m_text.size());
        return *unescaped;
    }

    QString unescape()
    {
        const QChar kind = m_text.at(m_at + 1);
        if (kind == u'u' && m_at + 6 <= m_text.size()) {
            bool ok = false;
            const ushort unit = QStringView(m_text).mid(m_at + 2, 4).toUShort(&ok, 16);
            m_at += ok ? 6 : 2;
            return ok ? QString(QChar(unit)) : QString();
        }
        m_at += 2;
        return QString(kind);
    }

    bool isFollowedByColon() const
    {
        qsizetype at = m_at;
        while (at < m_text.size() && isSpace(m_text.at(at)))
            ++at;
        return at < m_text.size() && m_text.at(at) == u':';
    }

    void bareValue()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !endsBareValue(m_text.at(m_at)))
            ++m_at;
        if (m_at == start) {
            ++m_at;
            return;
        }
        const QStringView token = QStringView(m_text).mid(start, m_at - start);
        if (maskingValues() && token != u"null")
            replace(start, u'"' + LogMasker::maskText(token.toString()) + u'"');
        m_maskNext = false;
        m_lengthNext = false;
    }

    const QString& m_text;
    QString m_out;
    qsizetype m_at = 0;
    // The text before this has its place in m_out.
    qsizetype m_copied = 0;
    bool m_replaced = false;
    bool m_maskNext = false;
    bool m_lengthNext = false;
    std::vector<Container> m_stack;
    // Keyed by views into the text, which outlives the pass.
    QHash<QStringView, Verdict> m_verdicts;
};

// The values of secret names replaced, the rest of text as it was.
QString maskNamedValues(const QString& text, const QList<SendRule::NamedValue>& values)
{
    QString masked = text;
    for (auto it = values.crbegin(); it != values.crend(); ++it) {
        if (!SendRule::isSecretName(it->name))
            continue;
        const QString value = QUrl::fromPercentEncoding(
            QStringView(text).mid(it->value.from, it->value.length).toUtf8());
        masked.replace(it->value.from, it->value.length, LogMasker::maskText(value));
    }
    return masked;
}

QVariant maskAll(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList masked;
        for (const QVariant& item : value.toList())
            masked.append(maskAll(item));
        return masked;
    }
    if (value.typeId() == QMetaType::QVariantMap)
        return LogMasker::maskValue(value);
    if (!value.isValid() || value.isNull())
        return value;
    return LogMasker::maskText(value.toString());
}
} // namespace

bool LogMasker::isBulkName(QStringView name)
{
    return name == u"logFile" || name == u"binaryAttachment";
}

QString LogMasker::lengthText(QStringView value)
{
    return QStringLiteral("(%1 characters)").arg(value.size());
}

// A fixed marker: a mask as long as the secret would tell a PIN's digits or a password's length.
QString LogMasker::maskText(const QString& value)
{
    return value.isEmpty() ? QString() : MARKER;
}

QString LogMasker::maskJsonText(const QString& text)
{
    return JsonTextMasker(text).run();
}

QString LogMasker::maskQuery(const QString& query)
{
    return maskNamedValues(query, SendRule::namedValuesOfPairs(query));
}

QString LogMasker::maskUrl(const QString& url)
{
    return maskNamedValues(url, SendRule::namedValuesOfAddress(url));
}

QVariant LogMasker::maskValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList masked;
        for (const QVariant& item : value.toList())
            masked.append(maskValue(item));
        return masked;
    }
    if (value.typeId() != QMetaType::QVariantMap)
        return value;
    QVariantMap masked = value.toMap();
    for (auto it = masked.begin(); it != masked.end(); ++it) {
        if (isBulkName(it.key()) && it.value().typeId() == QMetaType::QString)
            it.value() = lengthText(it.value().toString());
        else
            it.value() =
                SendRule::isSecretName(it.key()) ? maskAll(it.value()) : maskValue(it.value());
    }
    return masked;
}

#include "LogMasker.h"

#include "SecretFields.h"

#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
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

// One pass over JSON-like text. Containers are tracked so that a list held by a credential
// member has all its plain values masked; an object inside such a list is judged by its own
// member names.
class JsonTextMasker {
public:
    explicit JsonTextMasker(const QString& text)
        : m_text(text)
    {
        m_out.reserve(text.size());
    }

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
                copyChar();
            else
                bareValue();
        }
        return m_out;
    }

private:
    struct Container {
        bool isList = false;
        bool masked = false;
    };

    bool maskingValues() const
    {
        return m_maskNext || (!m_stack.empty() && m_stack.back().isList && m_stack.back().masked);
    }

    void copyChar() { m_out += m_text.at(m_at++); }

    void open(bool isList)
    {
        m_stack.push_back({isList, isList && maskingValues()});
        m_maskNext = false;
        m_lengthNext = false;
        copyChar();
    }

    void close()
    {
        if (!m_stack.empty())
            m_stack.pop_back();
        m_maskNext = false;
        m_lengthNext = false;
        copyChar();
    }

    void string()
    {
        const qsizetype start = m_at;
        QString value;
        ++m_at;
        while (m_at < m_text.size() && m_text.at(m_at) != u'"') {
            if (m_text.at(m_at) == u'\\' && m_at + 1 < m_text.size())
                value += unescape();
            else
                value += m_text.at(m_at++);
        }
        m_at = qMin(m_at + 1, m_text.size());
        const QStringView raw = QStringView(m_text).mid(start, m_at - start);
        if (isFollowedByColon()) {
            m_out += raw;
            m_maskNext = LogMasker::isCredentialName(value);
            m_lengthNext = LogMasker::isBulkName(value);
            return;
        }
        if (m_lengthNext)
            m_out += u'"' + LogMasker::lengthText(value) + u'"';
        else
            m_out += maskingValues() ? u'"' + LogMasker::maskText(value) + u'"' : raw.toString();
        m_maskNext = false;
        m_lengthNext = false;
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
            copyChar();
            return;
        }
        const QString token = m_text.mid(start, m_at - start);
        const bool mask = maskingValues() && token != QLatin1String("null");
        m_out += mask ? u'"' + LogMasker::maskText(token) + u'"' : token;
        m_maskNext = false;
        m_lengthNext = false;
    }

    const QString& m_text;
    QString m_out;
    qsizetype m_at = 0;
    bool m_maskNext = false;
    bool m_lengthNext = false;
    std::vector<Container> m_stack;
};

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

bool LogMasker::isCredentialName(const QString& name)
{
    return SecretFields::isSecretName(name) || name == QLatin1String("devcToknTxt") ||
           isServiceKeyName(name);
}

bool LogMasker::isServiceKeyName(const QString& name)
{
    for (const char* keyName :
         {"key", "apikey", "api_key", "devKey", "cfgDevKey", "googleApiKey", "googleMapKey"}) {
        if (name.compare(QLatin1String(keyName), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool LogMasker::isBulkName(const QString& name)
{
    return name == QLatin1String("logFile") || name == QLatin1String("binaryAttachment");
}

QString LogMasker::lengthText(const QString& value)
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
    QStringList pairs = query.split(QLatin1Char('&'));
    for (QString& pair : pairs) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString name = QUrl::fromPercentEncoding(pair.left(equals).toUtf8());
        if (!isCredentialName(name))
            continue;
        const QString value = QUrl::fromPercentEncoding(pair.mid(equals + 1).toUtf8());
        pair = pair.left(equals + 1) + maskText(value);
    }
    return pairs.join(QLatin1Char('&'));
}

QString LogMasker::maskUrl(const QString& url)
{
    const qsizetype question = url.indexOf(QLatin1Char('?'));
    if (question < 0)
        return url;
    return url.left(question + 1) + maskQuery(url.mid(question + 1));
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
            it.value() = isCredentialName(it.key()) ? maskAll(it.value()) : maskValue(it.value());
    }
    return masked;
}

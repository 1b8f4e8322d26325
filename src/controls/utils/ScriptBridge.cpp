/*
 * Passes calls between a web page and registered functions. An address from the view goes through
 * onPageCall to handle, which checks origin, size, form, function name and arguments in that order
 * and leaves through reject at the first failure. Only then does the function run, and its answer
 * may return through callPage. The origin test relies on the page stored by load and the list
 * filled by allowOrigin, so one of them has to come before any call can succeed.
 */
#include "ScriptBridge.h"

#include "core/utils/Utils.h"
#include "platform/web/NativeWebView.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

ScriptBridge::ScriptBridge(QObject* parent)
    : QObject(parent)
{}

void ScriptBridge::attach(NativeWebView* view)
{
    // Dropping the old connection first keeps a former view from being heard and the same view,
    // attached twice, from delivering each call twice.
    disconnect(m_connection);
    m_view = view;
    if (view)
        m_connection = connect(view, &NativeWebView::pageCall, this, &ScriptBridge::onPageCall);
}

void ScriptBridge::load(const QString& address)
{
    // Stored before loading starts, so a call made while the page loads is already measured
    // against the new origin.
    m_page = QUrl(address);
    if (m_view)
        m_view->loadURL(address);
}

void ScriptBridge::registerFunction(const QString& name,
                                    const QList<QJsonValue::Type>& argumentTypes, Function function)
{
    m_functions.insert(name, Entry{argumentTypes, std::move(function)});
}

bool ScriptBridge::isScriptName(const QString& name)
{
    // The name goes into the script unquoted, hence the strict form: "app.onResult" passes, "a..b"
    // and "alert(1)" do not.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*(\\.[A-Za-z_$][A-Za-z0-9_$]*)*$"));
    return name.size() <= 256 && pattern.match(name).hasMatch();
}

QString ScriptBridge::script(const QString& name, const QJsonArray& arguments)
{
    // Base64 has no quotes, backslashes or line breaks, so the text needs no escaping inside the
    // string literal. For the name f and the arguments [1] the script is f("WzFd"). The decoded
    // bytes are UTF-8.
    const QByteArray json = QJsonDocument(arguments).toJson(QJsonDocument::Compact);
    return name + QStringLiteral("(\"") + QString::fromLatin1(json.toBase64()) +
           QStringLiteral("\")");
}

bool ScriptBridge::callPage(const QString& name, const QJsonArray& arguments)
{
    if (!m_view || !isScriptName(name))
        return false;
    m_view->runScript(script(name, arguments));
    return true;
}

std::optional<ScriptBridge::PageCall> ScriptBridge::parse(const QString& address)
{
    if (address.size() > MAX_CALL_SIZE)
        return std::nullopt;
    QString rest;
    if (address.startsWith(DESKTOP_SCHEME))
        rest = address.mid(DESKTOP_SCHEME.size());
    else if (address.startsWith(IOS_SCHEME))
        rest = address.mid(IOS_SCHEME.size());
    else
        return std::nullopt;
    // Pages and engines escape "[", "]", "+", "/" and "=" or not, as they please.
    rest = QUrl::fromPercentEncoding(rest.toUtf8());
    if (!rest.startsWith(MARKER))
        return std::nullopt;
    // Without the abort option, characters outside the Base64 alphabet would be skipped; here they
    // fail the whole call.
    const auto decoded = QByteArray::fromBase64Encoding(rest.mid(MARKER.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(decoded.decoded, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue method = object.value(QStringLiteral("method"));
    const QJsonValue arguments = object.value(QStringLiteral("arguments"));
    const QJsonValue callBack = object.value(QStringLiteral("callBack"));
    if (!method.isString() || method.toString().isEmpty())
        return std::nullopt;
    // Absent and null count the same here and for callBack: they become an empty array and an
    // empty string in the result.
    if (!arguments.isUndefined() && !arguments.isNull() && !arguments.isArray())
        return std::nullopt;
    if (!callBack.isUndefined() && !callBack.isNull() && !callBack.isString())
        return std::nullopt;
    return PageCall{method.toString(), arguments.toArray(), callBack.toString()};
}

void ScriptBridge::onPageCall(const QString& address)
{
    // Once the view is destroyed m_view is null; the empty location is no valid URL, so isFromPage
    // refuses the call.
    handle(address, m_view ? m_view->location() : QString());
}

void ScriptBridge::allowOrigin(const QString& address)
{
    const QUrl origin(address);
    if (origin.isValid() && !origin.scheme().isEmpty())
        m_origins.append(origin);
}

bool ScriptBridge::isFromPage(const QString& location) const
{
    const QUrl caller(location);
    if (!caller.isValid())
        return false;
    // Paths play no part. port() is -1 when the address names none, so an address with :443
    // written out does not match the same one without it.
    const auto sameOrigin = [&caller](const QUrl& page) {
        return page.isValid() && caller.scheme() == page.scheme() && caller.host() == page.host() &&
               caller.port() == page.port();
    };
    return sameOrigin(m_page) || std::any_of(m_origins.cbegin(), m_origins.cend(), sameOrigin);
}

void ScriptBridge::handle(const QString& address, const QString& location)
{
    if (!isFromPage(location))
        return reject(QStringLiteral("a call from another page: ") + location.left(200));
    // parse has the same limit, but testing here lets the rejection state the size.
    if (address.size() > MAX_CALL_SIZE)
        return reject(QStringLiteral("an oversized call of %1 characters").arg(address.size()));
    const std::optional<PageCall> call = parse(address);
    if (!call)
        return reject(QStringLiteral("a malformed call"));
    const auto entry = m_functions.constFind(call->method);
    if (entry == m_functions.cend())
        return reject(QStringLiteral("an unknown function: ") + call->method.left(100));
    const QList<QJsonValue::Type>& types = entry->argumentTypes;
    if (call->arguments.size() != types.size())
        return reject(QStringLiteral("wrong arguments for ") + call->method);
    // Types must match exactly, with no conversion: the number 1 is refused where a string is
    // expected, and so is null.
    for (qsizetype i = 0; i < types.size(); ++i)
        if (call->arguments.at(i).type() != types.at(i))
            return reject(QStringLiteral("wrong arguments for ") + call->method);
    const std::optional<QJsonValue> answer =
        entry->function ? entry->function(call->arguments) : std::nullopt;
    Q_EMIT called(call->method);
    if (!answer || call->callBack.isEmpty())
        return;
    // By now the function has run and called is emitted, so a failure here adds rejected to the
    // same call.
    if (!callPage(call->callBack, QJsonArray{*answer}))
        reject(QStringLiteral("an answer to a callBack that is no script name"));
}

void ScriptBridge::reject(const QString& reason)
{
    const QString line = QStringLiteral("ScriptBridge: ignored ") + reason;
    qWarning().noquote() << line;
    Utils::log(line);
    Q_EMIT rejected(reason);
}

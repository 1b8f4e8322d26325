#pragma once

#include "platform/web/NativeWebView.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The one way pages inside the app talk to it, and it to them.
//
// Page to app: the page navigates to "tuoba:" (desktop, Android) or "about:" (iOS) followed by
// "[SWVData]" and the Base64 text of a JSON object {method, arguments, callBack}; the web view
// hands such an address over (pageCall) instead of loading it, URL escapes still in place.
// A call runs only when it comes from the page the bridge loaded (same scheme, host and port
// as load's address), names a registered function, passes exactly that function's argument
// types and stays under MAX_CALL_SIZE characters. Anything else is ignored and logged
// (rejected). Nothing the page sends is ever run as script.
//
// App to page: callPage runs `name("<Base64 of the JSON array of arguments>")`; the name must
// be a plain dotted script name. When a page call carries a callBack name and its function
// answers a value, the answer goes back that way.
class ScriptBridge : public QObject {
    Q_OBJECT
public:
    static inline const QString DESKTOP_SCHEME = QStringLiteral("tuoba:");
    static inline const QString IOS_SCHEME = QStringLiteral("about:");
    static inline const QString MARKER = QStringLiteral("[SWVData]");
    static constexpr int MAX_CALL_SIZE = 64 * 1024;

    // A function's answer to the page, or none.
    using Function = std::function<std::optional<QJsonValue>(const QJsonArray& arguments)>;

    // A call as the page sent it, before any check against the registry.
    struct PageCall {
        QString method;
        QJsonArray arguments;
        QString callBack;
    };

    explicit ScriptBridge(QObject* parent = nullptr);

    // The view whose page calls are heard; null stops hearing.
    void attach(NativeWebView* view);
    NativeWebView* view() const { return m_view; }
    // Loads address in the view and accepts calls only from its origin from now on.
    void load(const QString& address);
    // Accepts calls from address's origin too, whatever page was loaded (a page reached by a
    // form the app posted, for example).
    void allowOrigin(const QString& address);
    // argumentTypes: one entry per argument, in order. A name registered again is replaced.
    void registerFunction(const QString& name, const QList<QJsonValue::Type>& argumentTypes,
                          Function function);
    bool isRegistered(const QString& name) const { return m_functions.contains(name); }

    // False, with nothing run, for a name that is no plain dotted script name or without a view.
    bool callPage(const QString& name, const QJsonArray& arguments = {});

    // The page's address read into a call; none when it is no well-formed bridge address.
    static std::optional<PageCall> parse(const QString& address);
    static bool isScriptName(const QString& name);
    // The script that callPage runs.
    static QString script(const QString& name, const QJsonArray& arguments);

    // The page (whose address is location) called with address.
    void handle(const QString& address, const QString& location);

Q_SIGNALS:
    // A call that passed every check, after its function ran.
    void called(const QString& name);
    // A call that was ignored, with the reason, as logged.
    void rejected(const QString& reason);

private:
    struct Entry {
        QList<QJsonValue::Type> argumentTypes;
        Function function;
    };

    void onPageCall(const QString& address);
    bool isFromPage(const QString& location) const;
    void reject(const QString& reason);

    QPointer<NativeWebView> m_view;
    QMetaObject::Connection m_connection;
    QUrl m_page;
    QList<QUrl> m_origins;
    QHash<QString, Entry> m_functions;
};

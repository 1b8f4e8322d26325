#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement (RAII over sqlite3_stmt). Values only ever reach SQL through bind():
// never paste a value into statement text.
//
// Binding: null or invalid → NULL; bool → 0/1; integers → INTEGER; double → REAL; QString →
// TEXT (a null QString → NULL); QByteArray → BLOB; QDateTime → INTEGER milliseconds since the
// epoch (no date → NULL). Other types fail to bind.
class SqlStatement {
public:
    enum class Step { Row, Done, Error };

    SqlStatement() = default;
    SqlStatement(sqlite3* db, sqlite3_stmt* statement);
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool isValid() const { return m_statement != nullptr; }
    QString sql() const;
    QString lastError() const { return m_error; }

    // By 1-based position.
    bool bind(int position, const QVariant& value);
    // By name: "@id", ":id" and "$id" as written, or a bare "id" as whichever of them the
    // statement uses. A name the statement does not have fails.
    bool bind(const QString& name, const QVariant& value);
    // By position, typed, for callers that hold the value itself (no QVariant on the way); a
    // null text binds NULL.
    bool bindInteger(int position, qint64 value);
    bool bindReal(int position, double value);
    bool bindText(int position, const QString& text);
    // A text already in UTF-8 (a stored JSON text), copied into the position's own buffer; a
    // null view binds NULL.
    bool bindUtf8(int position, QByteArrayView utf8);
    bool bindAll(const QVariantMap& named);
    bool bindAll(const QVariantList& positional);
    int parameterCount() const;
    // The 1-based position of a named parameter (as bind() reads names), 0 when there is none;
    // looked up once per name.
    int parameterPosition(const QString& name);

    Step step();
    // Steps to the end, ignoring rows; false on an error.
    bool exec();
    // Ready to run again; bindings stay until clearBindings().
    void reset();
    void clearBindings();

    int columnCount() const;
    QString columnName(int column) const;
    // The type the column was declared with in its table ("" for expressions).
    QString declaredType(int column) const;
    // The value as stored: qlonglong, double, QString, QByteArray, or invalid for NULL.
    QVariant value(int column) const;
    // The same by storage class, for readers that take a column's value without a QVariant.
    enum class Stored { Null, Integer, Real, Text, Blob };
    Stored storedAs(int column) const;
    qint64 integerAt(int column) const;
    double realAt(int column) const;
    QString textAt(int column) const;
    // The text's UTF-8 bytes, valid until the statement steps, resets or reads the column again
    // by another type.
    QByteArrayView utf8At(int column) const;
    // Column name → value of the current row; columns declared "date" give QDateTime and
    // columns declared "boolean" give bool.
    QVariantMap row() const;

private:
    bool fail(const QString& what);
    bool failBind(int position);
    // Declared inline, defined only where they are used: every value of a bulk store passes
    // through them, and the compiler may fold them into the calls it makes.
    inline int textResult(int position, const QString& text);
    inline bool bound(int rc, int position);
    // The position now holds a value other than the ones Held keeps.
    inline void forget(int position);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    int m_parameterCount = 0;
    QString m_error;
    QHash<QString, int> m_positions;
    // Per position, what the library accepted there with nothing bound there since: a text's
    // UTF-8 bytes, alive as long as the statement may read them (see bindSpare), or an integer.
    enum class Holds { Nothing, Text, AsciiText, Integer };
    struct Held {
        Holds holds = Holds::Nothing;
        // AsciiText: every byte is ASCII, known when they were encoded from a text.
        QByteArray utf8;
        qint64 integer = 0;
    };
    // A position in range: its Held, one per parameter from the start (no sharing, so no copy
    // on write to check for on every bound value).
    Held& heldAt(int position) { return m_held[size_t(position - 1)]; }
    // Binds the spare buffer's bytes as the position's text.
    inline int bindSpare(int position, bool ascii);
    std::vector<Held> m_held;
    QByteArray m_spare;
};

/*
 * Wraps one prepared SQLite statement: binds values, steps through the rows and reads their
 * columns. m_held records for each position what is bound there, so an equal integer or text in
 * the next row can skip the library. Text is bound in place, which means the bytes in m_held must
 * live and stay unchanged as long as the statement may read them. The usual round is bind, step or
 * exec, then reset before binding again. Failures return false or Step::Error and leave their
 * message in m_error.
 */
#include "SqlStatement.h"

#include <QDateTime>
#include <QStringEncoder>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

// SQLite's count is the highest parameter number, so a lone ?5 gives five slots. m_held takes its
// size from m_parameterCount, which must therefore be initialised before it.
SqlStatement::SqlStatement(sqlite3* db, sqlite3_stmt* statement)
    : m_db(db)
    , m_statement(statement)
    , m_parameterCount(statement ? sqlite3_bind_parameter_count(statement) : 0)
    , m_held(size_t(m_parameterCount))
{}

SqlStatement::~SqlStatement()
{
    // Runs before the members are destroyed, so the bound bytes outlive the statement; a null
    // statement is passed over by the library.
    sqlite3_finalize(m_statement);
}

// The buffers change owner without being copied, so text bound in place keeps its address. The
// source is left with no statement and its destructor has nothing to finalize.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_statement(std::exchange(other.m_statement, nullptr))
    , m_parameterCount(std::exchange(other.m_parameterCount, 0))
    , m_error(std::move(other.m_error))
    , m_positions(std::move(other.m_positions))
    , m_held(std::move(other.m_held))
    , m_spare(std::move(other.m_spare))
{}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    // Without this test a move onto itself would finalize the statement it is meant to keep.
    if (this != &other) {
        // The old statement goes first, while the bytes it reads in m_held are still there.
        sqlite3_finalize(m_statement);
        m_db = std::exchange(other.m_db, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_parameterCount = std::exchange(other.m_parameterCount, 0);
        m_error = std::move(other.m_error);
        m_positions = std::move(other.m_positions);
        m_held = std::move(other.m_held);
        m_spare = std::move(other.m_spare);
    }
    return *this;
}

// The SQL as it was prepared, with parameter names and not the bound values.
QString SqlStatement::sql() const
{
    return m_statement ? QString::fromUtf8(sqlite3_sql(m_statement)) : QString();
}

bool SqlStatement::fail(const QString& what)
{
    // sqlite3_errmsg tells of the connection's latest call, so fail has to follow the failing call
    // directly. Position 3 gives "bind 3: " and then the library's message.
    m_error = m_db ? what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db)) : what;
    return false;
}

// Chooses the SQLite type from the variant's own type. A null QString ends as NULL as well,
// through textResult.
bool SqlStatement::bind(int position, const QVariant& value)
{
    if (!m_statement)
        return fail(QStringLiteral("statement not prepared"));
    int rc = SQLITE_OK;
    const int type = value.metaType().id();
    if (!value.isValid() || value.isNull()) {
        forget(position);
        rc = sqlite3_bind_null(m_statement, position);
    } else if (type == QMetaType::Bool) {
        rc = sqlite3_bind_int(m_statement, position, value.toBool() ? 1 : 0);
    } else if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong ||
               type == QMetaType::ULongLong || type == QMetaType::Short ||
               type == QMetaType::UShort || type == QMetaType::Long || type == QMetaType::ULong) {
        rc = sqlite3_bind_int64(m_statement, position, value.toLongLong());
    } else if (type == QMetaType::Double || type == QMetaType::Float) {
        rc = sqlite3_bind_double(m_statement, position, value.toDouble());
    } else if (type == QMetaType::QString) {
        // Read in place: a copy of the text would cost two atomic reference counts per value.
        rc = textResult(position, *static_cast<const QString*>(value.constData()));
    } else if (type == QMetaType::QByteArray) {
        // SQLITE_TRANSIENT makes the library copy the bytes, which is needed because this local
        // array is gone at the end of the block.
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob(m_statement, position, bytes.constData(), int(bytes.size()),
                               SQLITE_TRANSIENT);
    } else if (type == QMetaType::QDateTime) {
        // Stored as milliseconds since 1970 in UTC: one second past the epoch binds 1000, and
        // row() turns it back for a column declared date. An invalid date becomes NULL.
        const QDateTime date = value.toDateTime();
        rc = date.isValid() ? sqlite3_bind_int64(m_statement, position, date.toMSecsSinceEpoch())
                            : sqlite3_bind_null(m_statement, position);
    } else {
        // Set directly, since no library call failed and its message would belong to something
        // else. Nothing was bound, so the position's mark still holds.
        m_error = QStringLiteral("cannot bind a value of type %1")
                      .arg(QString::fromLatin1(value.metaType().name()));
        return false;
    }
    // The value just bound replaced what m_held describes. Text is left out because textResult has
    // already updated the mark.
    if (type != QMetaType::QString)
        forget(position);
    return bound(rc, position);
}

bool SqlStatement::bound(int rc, int position)
{
    return rc == SQLITE_OK || failBind(position);
}

bool SqlStatement::failBind(int position)
{
    return fail(QStringLiteral("bind %1").arg(position));
}

// Drops only the mark and keeps the bytes. A position out of range is passed over here, and the
// library's bind call reports it.
void SqlStatement::forget(int position)
{
    if (position >= 1 && position <= m_parameterCount)
        heldAt(position).holds = Holds::Nothing;
}

// Rows of a batch often repeat a column's number, which then needs no binding.
bool SqlStatement::bindInteger(int position, qint64 value)
{
    if (!m_statement)
        return fail(QStringLiteral("statement not prepared"));
    if (position < 1 || position > m_parameterCount) // the library's own error
        return bound(sqlite3_bind_int64(m_statement, position, value), position);
    // The skip relies on SQLite keeping bindings across reset. For the values 7, 7 and 8 the
    // library is called for the first and the last.
    Held& held = heldAt(position);
    if (held.holds == Holds::Integer && held.integer == value)
        return true;
    // Cleared before the call and set again only after success, so a refused bind cannot make a
    // later equal value look bound.
    held.holds = Holds::Nothing;
    if (!bound(sqlite3_bind_int64(m_statement, position, value), position))
        return false;
    held.holds = Holds::Integer;
    held.integer = value;
    return true;
}

bool SqlStatement::bindReal(int position, double value)
{
    if (!m_statement)
        return fail(QStringLiteral("statement not prepared"));
    // Reals are not remembered, but the old mark must go: after integer 7 and real 1.5, another
    // integer 7 would otherwise be skipped and 1.5 would stay bound.
    forget(position);
    return bound(sqlite3_bind_double(m_statement, position, value), position);
}

bool SqlStatement::bindText(int position, const QString& text)
{
    if (!m_statement)
        return fail(QStringLiteral("statement not prepared"));
    return bound(textResult(position, text), position);
}

// Gives the library's result code and leaves the message to the caller, as both bind and bindText
// use it.
int SqlStatement::textResult(int position, const QString& text)
{
    if (text.isNull() || position < 1 || position > m_parameterCount) {
        forget(position);
        return sqlite3_bind_null(m_statement, position); // out of range: the library's own error
    }
    // Rows of a batch often repeat a column's text, which then needs neither encoding nor
    // binding: bytes that are all ASCII read as Latin-1 are the text they encode.
    const Held& held = heldAt(position);
    if (held.holds == Holds::AsciiText && QStringView(text) == QLatin1StringView(held.utf8))
        return SQLITE_OK;
    // Encoded into the spare buffer, which keeps its room from row to row.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // requiredSpace is an upper bound; the buffer is cut to the bytes really written once the end
    // is known.
    m_spare.resize(encoder.requiredSpace(text.size()));
    char* const end = encoder.appendToBuffer(m_spare.data(), text);
    m_spare.resize(end - m_spare.constData());
    // A lone surrogate: written as QString::toUtf8 writes it, as the stored texts always were.
    if (encoder.hasError())
        m_spare = text.toUtf8();
    // Catches repeated text that is not ASCII, and text whose bytes came from bindUtf8, which
    // marks them as Text whatever they contain.
    if (held.holds == Holds::Text && held.utf8 == m_spare)
        return SQLITE_OK;
    // One byte for each UTF-16 unit only when every unit is ASCII.
    return bindSpare(position, m_spare.size() == text.size());
}

// The statement reads the bytes in place until they are bound anew, cleared or finalized, so
// each position keeps its own, and a value whose bytes it already holds is not bound again.
// The spare buffer becomes the position's only once the library has taken it: after a refused
// bind the position still reads its previous bytes, which stay alive.
int SqlStatement::bindSpare(int position, bool ascii)
{
    Held& held = heldAt(position);
    held.holds = Holds::Nothing;
    const int rc = sqlite3_bind_text(m_statement, position, m_spare.constData(),
                                     int(m_spare.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK)
        return rc;
    // Swapping exchanges the buffers without moving the bytes, so the address given to SQLite
    // stays good. The position's former buffer, no longer read, becomes the spare one.
    std::swap(held.utf8, m_spare);
    held.holds = ascii ? Holds::AsciiText : Holds::Text;
    return rc;
}

bool SqlStatement::bindUtf8(int position, QByteArrayView utf8)
{
    if (!m_statement)
        return fail(QStringLiteral("statement not prepared"));
    // A null view binds NULL, while an empty view that is not null binds an empty text.
    if (utf8.isNull() || position < 1 || position > m_parameterCount) {
        forget(position);
        return bound(sqlite3_bind_null(m_statement, position), position);
    }
    const Held& held = heldAt(position);
    if ((held.holds == Holds::Text || held.holds == Holds::AsciiText) &&
        QByteArrayView(held.utf8) == utf8)
        return true;
    // Copied because the view only borrows the caller's bytes, while the statement goes on reading
    // its own after this returns.
    m_spare.resize(utf8.size());
    std::copy(utf8.begin(), utf8.end(), m_spare.begin());
    // The bytes were not checked for ASCII, so they are marked as Text; a later equal QString is
    // then compared after encoding.
    return bound(bindSpare(position, false), position);
}

// The name id is tried as @id, :id and $id in that order, while a name with its prefix is tried as
// it stands. The result is kept under the name as given, and a miss is kept too, as 0.
int SqlStatement::parameterPosition(const QString& name)
{
    const auto known = m_positions.constFind(name);
    if (known != m_positions.constEnd())
        return *known;
    const bool prefixed = name.startsWith(u'@') || name.startsWith(u':') || name.startsWith(u'$');
    const QStringList candidates =
        prefixed ? QStringList{name} : QStringList{u'@' + name, u':' + name, u'$' + name};
    int found = 0;
    for (const QString& candidate : candidates) {
        found = sqlite3_bind_parameter_index(m_statement, candidate.toUtf8().constData());
        if (found > 0)
            break;
    }
    m_positions.insert(name, found);
    return found;
}

bool SqlStatement::bind(const QString& name, const QVariant& value)
{
    if (!m_statement)
        return fail(QStringLiteral("statement not prepared"));
    const int found = parameterPosition(name);
    if (found > 0)
        return bind(found, value);
    // An unknown name is no library error, so the message is written here.
    m_error = QStringLiteral("no parameter named %1").arg(name);
    return false;
}

// Binds in the map's key order and stops at the first failure, leaving the earlier values bound. A
// key without a parameter is a failure.
bool SqlStatement::bindAll(const QVariantMap& named)
{
    for (auto it = named.constBegin(); it != named.constEnd(); ++it) {
        if (!bind(it.key(), it.value()))
            return false;
    }
    return true;
}

bool SqlStatement::bindAll(const QVariantList& positional)
{
    for (int i = 0; i < positional.size(); ++i) {
        // List index 0 goes to parameter 1. Parameters beyond the end of the list keep what they
        // had.
        if (!bind(i + 1, positional.at(i)))
            return false;
    }
    return true;
}

int SqlStatement::parameterCount() const
{
    return m_parameterCount;
}

// After Row the columns can be read until the next step or reset. After Done or Error the
// statement needs a reset before it takes new values.
SqlStatement::Step SqlStatement::step()
{
    if (!m_statement) {
        fail(QStringLiteral("statement not prepared"));
        return Step::Error;
    }
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return Step::Row;
    if (rc == SQLITE_DONE)
        return Step::Done;
    fail(QStringLiteral("step"));
    return Step::Error;
}

// Passes over rows until the statement is done, so that all its work is carried out. It does not
// reset; the caller does that before the next bind.
bool SqlStatement::exec()
{
    Step result = step();
    while (result == Step::Row)
        result = step();
    return result == Step::Done;
}

void SqlStatement::reset()
{
    // Bindings survive a reset, so the marks in m_held stay true. The result is ignored because it
    // only repeats the error of the last step.
    if (m_statement)
        sqlite3_reset(m_statement);
}

void SqlStatement::clearBindings()
{
    if (m_statement)
        sqlite3_clear_bindings(m_statement);
    // All parameters are NULL now, so the marks must go: with one left at integer 7, binding 7
    // again would be skipped and NULL stored. The byte buffers stay for reuse.
    for (Held& held : m_held)
        held.holds = Holds::Nothing;
}

int SqlStatement::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QString SqlStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

// An expression such as count(*) has no declared type and gives a null string.
QString SqlStatement::declaredType(int column) const
{
    return QString::fromUtf8(sqlite3_column_decltype(m_statement, column));
}

QVariant SqlStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_TEXT: {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
        // Asked after the text, because that call makes the UTF-16 form whose size this reports.
        // Six bytes are three units, as for "abc".
        const int bytes = sqlite3_column_bytes16(m_statement, column);
        return QString::fromUtf16(text, bytes / qsizetype(sizeof(char16_t)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        // Copies the bytes, as the library's pointer ends with the next step.
        return QByteArray(data, sqlite3_column_bytes(m_statement, column));
    }
    // NULL becomes an invalid QVariant, which row() tests for.
    default:
        return {};
    }
}

// Ask this before reading the cell as another type: SQLite leaves the reported type undefined
// after a conversion.
SqlStatement::Stored SqlStatement::storedAs(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Stored::Integer;
    case SQLITE_FLOAT:
        return Stored::Real;
    case SQLITE_TEXT:
        return Stored::Text;
    case SQLITE_BLOB:
        return Stored::Blob;
    default:
        return Stored::Null;
    }
}

// Does not check the stored type; SQLite converts, so NULL reads as 0 and the text 12 as 12. Use
// storedAs to tell NULL from 0.
qint64 SqlStatement::integerAt(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqlStatement::realAt(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

// Read as UTF-8: the database's own encoding, so nothing is converted twice.
QString SqlStatement::textAt(int column) const
{
    return QString::fromUtf8(utf8At(column));
}

// Borrows SQLite's own buffer: the view ends with the next step, reset or conversion of this
// column. NULL gives a null view, and through textAt a null QString.
QByteArrayView SqlStatement::utf8At(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // The size is read after the text call, which may have converted the cell to UTF-8.
    return QByteArrayView(text, sqlite3_column_bytes(m_statement, column));
}

QVariantMap SqlStatement::row() const
{
    QVariantMap map;
    for (int column = 0; column < columnCount(); ++column) {
        QVariant cell = value(column);
        const QString declared = declaredType(column).toLower();
        // Only integer cells are converted, by the column's declared type in any letter case: 1000
        // in a DATE column becomes one second past the epoch in UTC, and 2 in a BOOLEAN column
        // becomes true. Text in such a column stays text.
        if (cell.isValid() && declared == QLatin1String("date") &&
            cell.metaType().id() == QMetaType::LongLong)
            cell = QDateTime::fromMSecsSinceEpoch(cell.toLongLong(), Qt::UTC);
        else if (cell.isValid() && declared == QLatin1String("boolean") &&
                 cell.metaType().id() == QMetaType::LongLong)
            cell = cell.toLongLong() != 0;
        // When two columns share a name the later one replaces the earlier, so joins need aliases
        // to keep both.
        map.insert(columnName(column), cell);
    }
    return map;
}

#include "TableRebuildPlan.h"

#include "core/storage/db/RecordMapper.h"
#include "core/storage/db/SqlConnection.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <sqlite3.h>

#include <cmath>

namespace {
struct OldColumn {
    QString type;
    bool primaryKey = false;
    bool autoIncrement = false;
};

QString q(const QString& identifier)
{
    return SqlConnection::quote(identifier);
}

QString sqlText(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

bool isAutoIncrement(SqlConnection& db, const QString& table, const QString& column)
{
    int autoIncrement = 0;
    const int rc = sqlite3_table_column_metadata(db.handle(), nullptr, table.toUtf8().constData(),
                                                 column.toUtf8().constData(), nullptr, nullptr,
                                                 nullptr, nullptr, &autoIncrement);
    return rc == SQLITE_OK && autoIncrement != 0;
}

// Column name (lower case, as SQLite compares names) → what the table declares.
QHash<QString, OldColumn> oldColumns(SqlConnection& db, const QString& table, int* counted)
{
    QHash<QString, OldColumn> columns;
    *counted = 0;
    for (const SqlColumn& column : db.columns(table)) {
        columns.insert(column.name.toLower(), {column.type.trimmed().toLower(), column.primaryKey,
                                               isAutoIncrement(db, table, column.name)});
        if (!TableRebuildPlan::isUncounted(column.name))
            ++*counted;
    }
    return columns;
}

bool isNullValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::QString)
        return value.toString().isNull();
    if (value.typeId() == QMetaType::QDateTime)
        return !value.toDateTime().isValid();
    return false;
}

QString numberLiteral(double number)
{
    if (std::isnan(number))
        return sqlText(QStringLiteral("NaN"));
    if (std::isinf(number))
        return sqlText(number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

bool fail(SqlConnection& db, const QString& statement, QString* error)
{
    *error = statement + QStringLiteral(" failed: ") + db.lastError();
    if (db.inTransaction())
        db.rollback();
    return false;
}
} // namespace

bool TableRebuildPlan::isUncounted(const QString& name)
{
    static const QStringList names{QStringLiteral("id"), QStringLiteral("uid"),
                                   RecordMapper::CREATED_AT, RecordMapper::UPDATED_AT,
                                   RecordMapper::MARKED_FOR_DELETION};
    return names.contains(name, Qt::CaseInsensitive);
}

QString TableRebuildPlan::defaultClause(const RecordField& field, const QVariant& storedValue)
{
    if (isNullValue(storedValue))
        return {};
    const QString prefix = QStringLiteral(" DEFAULT ");
    if (RecordMapper::columnType(field) == QLatin1String("text"))
        return prefix + sqlText(storedValue.toString());
    switch (storedValue.typeId()) {
    case QMetaType::Bool:
        // As the mapper stores flags: older SQLite keeps a "false" literal as the text 'false',
        // which would read back as set.
        return prefix + (storedValue.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    case QMetaType::Double:
        return prefix + numberLiteral(storedValue.toDouble());
    case QMetaType::QDateTime:
        return prefix + QString::number(storedValue.toDateTime().toMSecsSinceEpoch());
    default:
        return prefix + QString::number(storedValue.toLongLong());
    }
}

std::optional<TableRebuildPlan> TableRebuildPlan::compare(SqlConnection& db, const QString& table,
                                                          const RecordType& type, QString* error)
{
    error->clear();
    if (const QString unusable = type.storageError(); !unusable.isEmpty()) {
        *error = unusable;
        return std::nullopt;
    }
    int countedColumns = 0;
    const QHash<QString, OldColumn> old = oldColumns(db, table, &countedColumns);
    if (old.isEmpty()) {
        *error = QStringLiteral("the columns of %1 cannot be read: %2").arg(table, db.lastError());
        return std::nullopt;
    }
    TableRebuildPlan plan;
    plan.table = table;
    plan.connection = &db;
    const QList<QPair<QString, QString>> bookkeeping{
        {RecordMapper::CREATED_AT, QStringLiteral("date")},
        {RecordMapper::UPDATED_AT, QStringLiteral("date")},
        {RecordMapper::MARKED_FOR_DELETION, QStringLiteral("boolean")}};
    for (const auto& [name, columnType] : bookkeeping) {
        const QString definition = q(name) + QLatin1Char(' ') + columnType;
        plan.definitions.append(definition);
        plan.columnNames.append(q(name));
        // Only columns the table has are copied: SQLite reads a quoted name it cannot find as
        // a text literal. Rows of a table without the deletion mark are not marked.
        const bool present = old.contains(name);
        if (present)
            plan.carriedNames.append(q(name));
        plan.definitionsWithDefaults.append(present || name != RecordMapper::MARKED_FOR_DELETION
                                                ? definition
                                                : definition + QStringLiteral(" DEFAULT 0"));
    }

    const QVariant fresh = type.create();
    bool fieldWithoutColumn = false;
    int countedFields = 0;
    for (const RecordField& field : type.fields()) {
        if (!field.stored)
            continue;
        if (!isUncounted(field.column))
            ++countedFields;
        const QString columnType = RecordMapper::columnType(field);
        const QString definition = q(field.column) + QLatin1Char(' ') + columnType;
        plan.columnNames.append(q(field.column));
        const auto match = old.constFind(field.column.toLower());
        if (match != old.constEnd() && match->type == columnType) {
            const QString carried =
                definition + (match->primaryKey ? QStringLiteral(" primary key") : QString()) +
                (match->autoIncrement ? QStringLiteral(" autoincrement") : QString());
            plan.definitions.append(carried);
            plan.definitionsWithDefaults.append(carried);
            plan.carriedNames.append(q(field.column));
            continue;
        }
        fieldWithoutColumn = true;
        plan.definitions.append(definition);
        plan.definitionsWithDefaults.append(
            definition + defaultClause(field, RecordMapper::columnValue(field, fresh.constData())));
    }
    if (!fieldWithoutColumn && countedColumns <= countedFields)
        return std::nullopt;
    return plan;
}

bool TableRebuildPlan::run(QString* error) const
{
    SqlConnection& db = *connection;
    const QString target = q(table);
    const QString temp = q(table + TEMP_SUFFIX);
    const QString comma = QStringLiteral(",");
    if (!db.execute(QStringLiteral("BEGIN IMMEDIATE;")))
        return fail(db, QStringLiteral("BEGIN IMMEDIATE;"), error);
    const QString countSql = QStringLiteral("SELECT COUNT(*) FROM %1;").arg(target);
    const SqlResult count = db.query(countSql);
    if (!count || !count.hasData())
        return fail(db, countSql, error);
    const qlonglong rows =
        count.data.first().toMap().value(QStringLiteral("COUNT(*)")).toLongLong();
    QStringList statements;
    if (rows == 0) {
        statements = {QStringLiteral("DROP TABLE %1;").arg(target),
                      QStringLiteral("CREATE TABLE %1(%2);")
                          .arg(target, definitionsWithDefaults.join(comma))};
    } else {
        const QString carried = carriedNames.join(comma);
        statements = {
            QStringLiteral("CREATE TABLE %1(%2);").arg(temp, definitionsWithDefaults.join(comma)),
            QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3;").arg(temp, carried, target),
            QStringLiteral("DROP TABLE %1;").arg(target),
            QStringLiteral("CREATE TABLE %1(%2);").arg(target, definitions.join(comma)),
            QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3;")
                .arg(target, columnNames.join(comma), temp),
            QStringLiteral("DROP TABLE %1;").arg(temp)};
    }
    for (const QString& statement : statements) {
        if (!db.execute(statement))
            return fail(db, statement, error);
    }
    if (!db.commit())
        return fail(db, QStringLiteral("COMMIT;"), error);
    return true;
}

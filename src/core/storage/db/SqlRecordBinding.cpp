#include "SqlRecordBinding.h"

#include "RecordMapper.h"
#include "SqlStatement.h"

SqlRecordBinding::SqlRecordBinding(SqlStatement& statement, const RecordType& type)
{
    for (const RecordField& field : type.fields()) {
        const int position = field.stored ? statement.parameterPosition(field.name) : 0;
        if (position > 0)
            m_positions.append({&field, position});
    }
}

bool SqlRecordBinding::bind(SqlStatement& statement, const void* record) const
{
    for (const auto& [field, position] : m_positions) {
        if (!statement.bind(position, RecordMapper::columnValue(*field, record)))
            return false;
    }
    return true;
}

#include "Texts.h"

#include "Context.h"
#include "LanguageModel.h"

Texts::Texts(const LanguageModel* model, QObject* parent)
    : QQmlPropertyMap(this, parent)
    , m_model(model)
{
    if (m_model)
        connect(m_model, &LanguageModel::tableChanged, this, &Texts::refresh);
    refresh();
}

Texts* Texts::create(QQmlEngine* engine, QJSEngine*)
{
    const Context* context = Context::of(engine);
    return new Texts(context ? context->get<LanguageModel>() : nullptr);
}

QVariant Texts::updateValue(const QString& key, const QVariant& input)
{
    Q_UNUSED(input);
    return value(key);
}

void Texts::refresh()
{
    const LanguageResourceVO table = m_model ? m_model->languageResourceVO() : LanguageResourceVO();
    QVariantHash values;
    values.reserve(table.texts().size());
    for (auto it = table.texts().cbegin(); it != table.texts().cend(); ++it)
        values.insert(it.key(), it.value());
    insert(values);
}

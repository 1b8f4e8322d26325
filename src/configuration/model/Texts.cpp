#include "configuration/model/Texts.h"

#include "core/context/Context.h"
#include "LanguageModel.h"

Texts::Texts(const LanguageModel* model, QObject* parent)
    : QObject(parent)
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

// One signal for the whole table: every binding on a text is read again, once per replacement.
void Texts::refresh()
{
    const LanguageResourceVO table = m_model ? m_model->languageResourceVO() : LanguageResourceVO();
    if (table.texts() == m_texts)
        return;
    m_texts = table.texts();
    Q_EMIT textsChanged();
}

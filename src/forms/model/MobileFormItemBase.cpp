/*
 * Records property changes at once, while what the item shows waits for a queued pass. Setters
 * that affect the display call invalidateProperties(), which queues runPass(), and that calls the
 * subclass's commitProperties(). A change of the validity, the name or the text is signalled only
 * when the value differs.
 */
#include "MobileFormItemBase.h"

MobileFormItemBase::MobileFormItemBase(QObject* parent)
    : QObject(parent)
{}

void MobileFormItemBase::setItem(const FieldItemVO& record)
{
    m_record = record;
}

void MobileFormItemBase::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT settingsChanged();
}

void MobileFormItemBase::setText(const QString& text)
{
    storeText(text);
    invalidateProperties();
}

void MobileFormItemBase::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormItemBase::setRequired(bool required)
{
    m_required = required;
    setValid(false);
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormItemBase::setEditable(bool editable)
{
    m_editable = editable;
    setValid(false);
    Q_EMIT settingsChanged();
    invalidateProperties();
}

void MobileFormItemBase::setRestrict(const QString& restrict)
{
    m_restrict = restrict;
    Q_EMIT settingsChanged();
}

void MobileFormItemBase::setErrorMsg(const QString& message)
{
    m_errorMsg = message;
    Q_EMIT settingsChanged();
}

void MobileFormItemBase::setEnableGroping(bool on)
{
    m_enableGroping = on;
    Q_EMIT settingsChanged();
}

void MobileFormItemBase::setView(const QString& kind, const QUrl& viewUrl)
{
    m_kind = kind;
    m_viewUrl = viewUrl;
    Q_EMIT settingsChanged();
}

void MobileFormItemBase::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    Q_EMIT validChanged();
}

void MobileFormItemBase::storeText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void MobileFormItemBase::invalidateProperties()
{
    if (m_passPending)
        return;
    m_passPending = true;
    // Queued, so setters called later in the same turn find m_passPending set and add no second
    // pass: setPrompt(), setRequired() and setText() in a row give one commitProperties().
    QMetaObject::invokeMethod(this, &MobileFormItemBase::runPass, Qt::QueuedConnection);
}

void MobileFormItemBase::runPass()
{
    // Cleared before the pass, so a change made inside commitProperties() queues another pass
    // instead of being dropped.
    m_passPending = false;
    commitProperties();
}

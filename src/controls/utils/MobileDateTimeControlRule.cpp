#include "MobileDateTimeControlRule.h"

#include "core/context/Context.h"
#include "core/service/IUserSession.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "DateBounds.h"

MobileDateTimeControlRule::MobileDateTimeControlRule(QObject* parent)
    : QObject(parent)
{}

void MobileDateTimeControlRule::setMinDifference(const QVariant& years)
{
    m_minDifference = years;
    m_minChanged = true;
    Q_EMIT minDifferenceChanged();
    invalidate();
}

void MobileDateTimeControlRule::setMaxDifference(const QVariant& years)
{
    m_maxDifference = years;
    m_maxChanged = true;
    Q_EMIT maxDifferenceChanged();
    invalidate();
}

void MobileDateTimeControlRule::setSelectedDate(const QDateTime& date)
{
    m_selectedDate = date;
    m_dateChanged = true;
    Q_EMIT selectedDateChanged();
    invalidate();
}

void MobileDateTimeControlRule::setUp()
{
    const Context* context = Context::of(this);
    const IUserSession* session = context ? context->get<IUserSession>() : nullptr;
    m_spinner.setLocaleId(session ? Utils::getAppLocale(session->langCode(), session->marketCode())
                                  : QString());
}

void MobileDateTimeControlRule::doneTapped()
{
    const QDateTime date = m_spinner.selectedDate().startOfDay();
    Q_EMIT raised(MobileDateTimeControlEvent(MobileDateTimeControlEvent::EVENT_DONE, date));
    Q_EMIT done(date);
}

void MobileDateTimeControlRule::cancelTapped()
{
    Q_EMIT raised(MobileDateTimeControlEvent(MobileDateTimeControlEvent::EVENT_CANCEL));
    Q_EMIT cancel();
}

void MobileDateTimeControlRule::invalidate()
{
    if (m_passPending)
        return;
    m_passPending = true;
    QMetaObject::invokeMethod(this, &MobileDateTimeControlRule::commit, Qt::QueuedConnection);
}

void MobileDateTimeControlRule::commit()
{
    m_passPending = false;
    const QDate today = Clock::current().now().toLocalTime().date();
    if (m_maxChanged) {
        m_maxChanged = false;
        const std::optional<int> years = DateBounds::yearsOf(m_maxDifference);
        m_spinner.setMinimumDate(years ? DateBounds::earliest(today, *years) : QDate());
    }
    if (m_minChanged) {
        m_minChanged = false;
        const std::optional<int> years = DateBounds::yearsOf(m_minDifference);
        m_spinner.setMaximumDate(years ? DateBounds::latest(today, *years) : QDate());
    }
    if (m_dateChanged) {
        m_dateChanged = false;
        m_spinner.setSelectedDate(m_selectedDate.toLocalTime().date());
    }
}

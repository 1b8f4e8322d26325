/*
 * Texts come from the language resources with bracketed defaults, and page moves go through the
 * view navigator. wire has to run first: until then the texts fall back to the defaults, the
 * picture source is empty and both moves do nothing. Header and body change only in refresh, while
 * the button label and the picture are looked up at each read.
 */
#include "AppointmentIntroPM.h"

#include "appointments/utils/AppointmentOutcome.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/time/Scheduler.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

void AppointmentIntroPM::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
}

void AppointmentIntroPM::refresh()
{
    const Keys k = keys();
    m_header = text(k.header, QStringLiteral("[Content]"));
    const QString body =
        AppointmentOutcome::keepSimpleMarkup(text(k.body, QStringLiteral("[Lorem ipsum dolor]")));
    // A body that comes out empty leaves the one shown before.
    if (!body.isEmpty())
        m_body = body;
    emit textsChanged();
}

void AppointmentIntroPM::continueToForm()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(keys().formScreen);
}

void AppointmentIntroPM::back()
{
    QPointer<GlobalViewManager> views = m_views;
    // The pop waits for the scheduler, so this call returns before the page is removed. The
    // manager and its navigator are checked again then, since either may be gone.
    Scheduler::current().after(0, this, [views] {
        if (views && views->viewNavigator())
            views->viewNavigator()->popView();
    });
}

QString AppointmentIntroPM::continueLabel() const
{
    return text(QStringLiteral("gco_btn_continue"), QStringLiteral("[Continue]"));
}

QString AppointmentIntroPM::imageSource() const
{
    return m_appConfig && m_appConfig->settings() ? imageSetting(*m_appConfig) : QString();
}

QString AppointmentIntroPM::text(const QString& key, const QString& fallback) const
{
    const QString found = m_language ? m_language->languageResourceVO().text(key) : QString();
    return found.isEmpty() ? fallback : found;
}

/*
 * Turns the current outage notice into the texts and buttons a screen binds to, then carries out
 * the button presses. wire must run before subscribe, which connects to the outage model found
 * there. setUp fills every field before the single noticeRead, so bindings never see half a
 * notice. A Retry press arms m_awaitingRetryCheck; an outage event disarms it, while the end of
 * the outage uses it up and asks for the close.
 */
#include "OutageErrorPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/OutageModel.h"
#include "launch/model/vo/OutageVO.h"
#include "shell/controllers/AppExit.h"

namespace {
const QString FULL = QStringLiteral("full");
const QString PARTIAL = QStringLiteral("partial");
} // namespace

OutageErrorPresentationModel::OutageErrorPresentationModel(QObject* parent)
    : PresentationModel(parent)
{}

void OutageErrorPresentationModel::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_outageModel = context.get<OutageModel>();
    m_language = context.get<LanguageModel>();
}

void OutageErrorPresentationModel::subscribe(EventBus& bus)
{
    if (m_outageModel)
        connect(m_outageModel, &OutageModel::outageOver, this,
                &OutageErrorPresentationModel::retryFoundNoOutage);
    // Either event disarms the pending Retry, so an outageOver that comes later, without a new
    // press, leaves the screen open.
    const auto outageStays = [this] { m_awaitingRetryCheck = false; };
    bus.on(OutageModelEvent::OUTAGE_SUCCESSFULL, this, outageStays);
    bus.on(OutageModelEvent::OUTAGE_MESSAGE_UPDATED, this, outageStays);
}

void OutageErrorPresentationModel::setUp()
{
    // With no model or no notice, an empty OutageVO stands in; its empty kind matches neither
    // constant, so all three buttons stay offered.
    const OutageVO notice =
        m_outageModel && m_outageModel->outageVO() ? *m_outageModel->outageVO() : OutageVO();
    readNotice(notice);
    emit noticeRead();
}

void OutageErrorPresentationModel::readNotice(const OutageVO& notice)
{
    m_title = notice.outageTitle;
    const int limit = messageLimit();
    // With a limit of 100, a message of 250 characters keeps its first 100; a limit of 0 or less
    // leaves it whole.
    m_message = limit > 0 ? notice.outageMessage.left(limit) : notice.outageMessage;
    m_redirectText = notice.redirectText;
    chooseButtons(notice);
}

void OutageErrorPresentationModel::chooseButtons(const OutageVO& notice)
{
    // Lowering the case lets "Full" or "FULL" match the constants.
    const QString type = notice.outageType.toLower();
    const bool setupDone = isSetupDone();
    m_fullAfterSetup = type == FULL && setupDone;
    m_retryLabel = textOr(notice.retryLabel, QStringLiteral("global_button_retry"));
    m_closeLabel = textOr(notice.closeLabel, QStringLiteral("global_button_close"));
    m_continueLabel = notice.continueLabel;
    if (type == FULL && !setupDone) {
        m_continueVisible = false;
        return;
    }
    if (type == FULL || type == PARTIAL) {
        m_retryVisible = false;
        m_closeVisible = false;
        return;
    }
    // A kind the service does not name: every way out stays offered.
    m_continueLabel = textOr(notice.continueLabel, QStringLiteral("chk_continue"));
}

QString OutageErrorPresentationModel::textOr(const QString& label, const QString& key) const
{
    // Without a language model an empty label stays empty.
    if (!label.isEmpty() || !m_language)
        return label;
    return m_language->languageResourceVO().text(key);
}

bool OutageErrorPresentationModel::isSetupDone() const
{
    return m_appConfig && m_appConfig->userVO().isSetupDone == 1;
}

int OutageErrorPresentationModel::messageLimit() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->outageMessageLimit : 0;
}

void OutageErrorPresentationModel::retry()
{
    if (EventBus* eventBus = bus())
        eventBus->raise(OutageModelEvent::RETRY_AGAIN);
}

void OutageErrorPresentationModel::continueBrowsing()
{
    if (EventBus* eventBus = bus())
        eventBus->raise(OutageModelEvent::CONTINUE_BROWSE);
}

void OutageErrorPresentationModel::closeApp()
{
    AppExit::closeApp();
}

void OutageErrorPresentationModel::retryPressed()
{
    // Presses 1 and 2 ask for a check; press 3 reaches the limit and closes the app without
    // asking.
    ++m_retryCount;
    emit retryCountChanged();
    if (m_retryCount >= RETRY_PRESSES_BEFORE_EXIT) {
        closeApp();
        return;
    }
    // Must be set before retry(): if the answer arrives during the raise, the handlers have
    // already cleared the flag and the test below does not ask for the close twice.
    m_awaitingRetryCheck = true;
    retry();
    // No check went out for it (the check is switched off): the Retry goes on as after a check
    // that found no outage.
    if (m_awaitingRetryCheck && !(m_outageModel && m_outageModel->isChecking()))
        retryFoundNoOutage();
}

// The outage is over, so the screen has nothing left to offer.
void OutageErrorPresentationModel::retryFoundNoOutage()
{
    // outageOver can also fire when no Retry is pending; the screen then stays as it is.
    if (!m_awaitingRetryCheck)
        return;
    m_awaitingRetryCheck = false;
    emit closeRequested();
}

void OutageErrorPresentationModel::continuePressed()
{
    emit closeRequested();
    if (!m_fullAfterSetup)
        continueBrowsing();
}

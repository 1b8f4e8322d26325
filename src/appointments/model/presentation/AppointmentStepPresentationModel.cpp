/*
 * Runs one screen of a multi-step form, from filling it to checking, saving and submitting it.
 * initData sets the current step in the shared AppointmentModel, and proceed checks the form
 * locally before it sends the step. Answers come back over the event bus: one set of handlers
 * hides the busy loader and raises a second set of events, whose handlers save the step, show
 * errors or change screen. When the last step passes, the saved records of all steps are merged
 * and submitted. The model's back stack flag decides which record is saved, so the order of
 * setting it and saving matters.
 */
#include "AppointmentStepPresentationModel.h"

#include "appointments/model/AppointmentModel.h"
#include "appointments/model/AppointmentRules.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/time/Scheduler.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

using Rule = AppointmentFlowRule;

namespace {
const QString ANALYTICS_ERROR_CODE = QStringLiteral("BX2");
} // namespace

void AppointmentStepPresentationModel::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

// Two layers share the bus. The five check and submission outcomes are answered by handlers that
// hide the loader and raise the show, step passed or all submitted keys, which are subscribed here
// as well. Dropping one of the second group would end the busy state with no visible result.
void AppointmentStepPresentationModel::subscribe(EventBus& bus)
{
    const Keys k = keys();
    bus.on(k.checkPassed, this, &AppointmentStepPresentationModel::onCheckPassed);
    bus.on(k.checkFailed, this, &AppointmentStepPresentationModel::onCheckFailed);
    bus.on(k.checkSysError, this, &AppointmentStepPresentationModel::onCheckSysError);
    bus.on(k.submitted, this, &AppointmentStepPresentationModel::onSubmitted);
    bus.on(k.submitFailed, this, &AppointmentStepPresentationModel::onSubmitFailed);
    bus.on(k.showError, this, &AppointmentStepPresentationModel::onShowError);
    bus.on(k.showSysErrorValidate, this, &AppointmentStepPresentationModel::onSystemError);
    bus.on(k.showSubmitError, this, &AppointmentStepPresentationModel::onSystemError);
    bus.on(k.stepPassed, this, &AppointmentStepPresentationModel::onStepPassed);
    bus.on(k.allSubmitted, this, &AppointmentStepPresentationModel::onAllSubmitted);
    bus.on(ViewEvent::POP_LOGIN_VIEW, this, &AppointmentStepPresentationModel::onPopLogin);
}

QObject* AppointmentStepPresentationModel::formObject() const
{
    return m_form;
}

void AppointmentStepPresentationModel::setForm(QObject* form)
{
    // An object of another type becomes null here; fillForm and proceed then do nothing.
    m_form = qobject_cast<MobileFormEngine*>(form);
    // In the app the screen is activated while it completes, before its page hands the form over.
    if (m_activated)
        fillForm();
    emit formChanged();
}

int AppointmentStepPresentationModel::currentStep() const
{
    // 0 stands for no model; saveDataInModel refuses to save below step 1.
    return model() ? model()->currentStep() : 0;
}

void AppointmentStepPresentationModel::initData(const QVariant& data)
{
    AppointmentModel* flow = model();
    if (!flow)
        return;
    const QList<FieldItemVO> fields = fieldList();
    // Worked out before the flag and the step are changed below, because it depends on their old
    // values.
    const Rule::Activation activation =
        Rule::activate(data, !fields.isEmpty(), flow->isBackStack(), flow->currentStep());
    if (!fields.isEmpty()) {
        // Also for a step reached without the first, so the counter and Submit never miss it.
        if (!flow->hasStepsArrayList())
            flow->setStepsArrayList(fields);
        if (activation.fresh)
            flow->setBackStack(false);
        flow->setCurrentStep(activation.step);
    }
    const Texts t = texts();
    m_header = text(t.headerKey, t.headerDefault);
    // Needs the step and the list stored above. On the second of four steps the rule gets 2 and 4;
    // with no steps the counter stays empty.
    m_stepCounter =
        flow->stepsArrayList().isEmpty()
            ? QString()
            : Rule::stepCounter(
                  text(t.counterKey, QStringLiteral("[Step {stepNum} of {totalSteps}]")),
                  flow->currentStep(), flow->stepsArrayList().size());
    // From here on setForm fills the form itself, so whichever of initData and setForm comes
    // second does the filling.
    m_activated = true;
    fillForm();
    emit stepChanged();
}

void AppointmentStepPresentationModel::fillForm()
{
    // Reached from both initData and setForm, in either order, so a missing form or model is a
    // normal case and not an error.
    const AppointmentModel* flow = model();
    if (!m_form || !flow)
        return;
    m_form->setDataProvider(getStepData());
    m_form->setData(Rule::prefillOf(flow->modelStepData(), flow->currentStep()));
}

QList<FieldItemVO> AppointmentStepPresentationModel::getStepData() const
{
    const QList<FieldItemVO> fields = fieldList();
    if (fields.isEmpty())
        return {};
    return fieldsOfStep(fields, currentStep());
}

void AppointmentStepPresentationModel::formCreated()
{
    const AppointmentModel* flow = model();
    // Relies on the step list and current step that initData stores; without a list Submit stays
    // hidden.
    m_submitVisible = flow && flow->hasStepsArrayList() &&
                      Rule::isLastStep(flow->stepsArrayList(), flow->currentStep());
    emit buttonsChanged();
}

QString AppointmentStepPresentationModel::continueLabel() const
{
    return text(QStringLiteral("gco_btn_continue"), QStringLiteral("[Continue]"));
}

QString AppointmentStepPresentationModel::submitLabel() const
{
    return text(texts().submitKey, QStringLiteral("[Submit to Bexa]"));
}

QString AppointmentStepPresentationModel::cancelLabel() const
{
    return text(QStringLiteral("mddc_btn_cancel"), QStringLiteral("[Cancel]"));
}

void AppointmentStepPresentationModel::proceed()
{
    if (!m_form)
        return;
    // A form that fails here is never sent: the error is tracked if there is a tracker, shown, and
    // the method ends.
    if (!m_form->validateAll()) {
        const QString required = text(REQUIRED_KEY, REQUIRED_TEXT);
        if (m_tracker)
            m_tracker->track(PAGE, PAGE, QStringLiteral("trackError"),
                             {{QStringLiteral("viewPageName"), PAGE},
                              {QStringLiteral("errorCode"), ANALYTICS_ERROR_CODE},
                              {QStringLiteral("errorURL"), required}});
        showGlobalError(required);
        // Sent apart from the message, because showGlobalError is silent when the text is
        // unchanged; a second failed try still scrolls.
        emit scrollToGlobalError();
        return;
    }
    // Clears the message of an earlier try before the request goes out.
    showGlobalError({});
    validateFields(m_form->data());
}

void AppointmentStepPresentationModel::validateFields(const QVariantMap& details)
{
    // Set by checkDetailsOf. When true, the record built for sending is not kept and the form's
    // own values remain the ones to save.
    bool ownRecord = false;
    const QVariantMap sent = checkDetailsOf(details, &ownRecord);
    // A check refused before any request is saved with the form's values.
    m_lastRecord = details;
    // Hidden again by the handler of whichever check outcome arrives.
    LoadingManager::showBusyLoader();
    const QVariantMap built = sendCheck(sent, currentStep());
    // An empty result also leaves the form's values in place.
    if (!ownRecord && !built.isEmpty())
        m_lastRecord = built;
}

void AppointmentStepPresentationModel::submitFields()
{
    if (!model())
        return;
    LoadingManager::showBusyLoader();
    // Merges only what is saved in the model, so the last step must be saved before this call, as
    // onStepPassed does.
    sendSubmission(Rule::merge(model()->modelStepData()));
}

void AppointmentStepPresentationModel::saveDataInModel()
{
    AppointmentModel* flow = model();
    // An unedited form leaves the record saved earlier for this step untouched.
    if (!flow || !m_form || !m_form->isFormEdited() || flow->currentStep() < 1)
        return;
    // An error before any check of this screen (a failed sales leader look-up) keeps the
    // form's own data, as filled, rather than an empty record in place of the saved step.
    QVariantMap record = flow->isBackStack() ? flatRecord() : m_lastRecord.value_or(m_form->data());
    // The saved step gets a confirmation equal to its e-mail, whatever the confirmation held; a
    // step without an e-mail gains neither field.
    if (record.contains(AppointmentRules::EMAIL))
        record.insert(AppointmentRules::EMAIL_CONFIRMATION, record.value(AppointmentRules::EMAIL));
    flow->setModelStepData(Rule::placeRecord(flow->modelStepData(), flow->currentStep(), record));
}

QVariantMap AppointmentStepPresentationModel::flatRecord() const
{
    QVariantMap record;
    // Needs a form, which the caller has checked. If two items share a name, the later text
    // replaces the earlier one.
    for (const MobileFormItemBase* item : m_form->items())
        record.insert(item->getName(), item->getText());
    return record;
}

void AppointmentStepPresentationModel::back()
{
    const int step = currentStep();
    // Where going back from step 1 clears the whole application, the question is asked even if
    // nothing was edited.
    const bool ask = (m_form && m_form->isFormEdited()) || (clearsOnFirstStepBack() && step == 1);
    if (!ask) {
        leave(0);
        return;
    }
    // The answer may come after this screen is gone, so the callback checks for it. The step is
    // captured by value and stays the one the question was about.
    QPointer<AppointmentStepPresentationModel> self = this;
    confirm(
        text(QStringLiteral("settings_confirm_cancel_header"), QStringLiteral("[Unsaved Changes]")),
        text(QStringLiteral("settings_confirm_cancel_subtext"),
             QStringLiteral("[Are you sure you want to leave this page? If you do, your "
                            "changes will not be saved.]")),
        text(QStringLiteral("settings_confirm_cancel_yes"), QStringLiteral("[Leave Anyway]")),
        text(QStringLiteral("settings_confirm_cancel_no"), QStringLiteral("[Cancel]")),
        [self, step] {
            if (self)
                self->leave(step);
        });
}

// step 0: nothing was edited, nothing to drop.
void AppointmentStepPresentationModel::leave(int step)
{
    // Step 1 drops everything only if clearsOnFirstStepBack says so; otherwise it is dropped
    // alone, like any later step. With 0 neither branch runs.
    if (step == 1 && clearsOnFirstStepBack())
        clearAll();
    else if (step > 0)
        leaveStep(step);
    // The next initData passes this flag to the activation rule.
    if (model())
        model()->setBackStack(true);
    popAtNextFrame();
}

void AppointmentStepPresentationModel::cancel()
{
    if (!m_form || !m_form->isFormEdited()) {
        quit();
        return;
    }
    QPointer<AppointmentStepPresentationModel> self = this;
    confirm(text(QStringLiteral("mdec_header"), QStringLiteral("[Are You Sure?]")),
            text(QStringLiteral("mdec_body"),
                 QStringLiteral("[You have unsaved changes, are you sure you want to quit?]")),
            text(QStringLiteral("mdec_btn_yes"), QStringLiteral("[Yes]")),
            text(QStringLiteral("mddc_btn_cancel"), QStringLiteral("[Cancel]")), [self] {
                if (self)
                    self->quit();
            });
}

void AppointmentStepPresentationModel::quit()
{
    clearAll();
    // A reference to the stored name, so the clear below empties the original; the screen to open
    // is copied out before that.
    QString& recorded = returnScreen();
    // A return screen used before is gone: the result screen's Home target stands in.
    const QString screen = recorded.isEmpty() ? fallbackReturnScreen() : recorded;
    recorded.clear();
    pushView(screen);
    afterQuit();
}

void AppointmentStepPresentationModel::confirm(const QString& title, const QString& message,
                                               const QString& yes, const QString& no,
                                               std::function<void()> onYes)
{
    // showAlert takes the message before the title, the reverse of this method's own order.
    AlertManager::showAlert(message, title, yes,
                            AlertListener(this, [onYes](const AlertPopupEvent&) { onYes(); }), true,
                            {}, true, no);
}

void AppointmentStepPresentationModel::onCheckPassed()
{
    LoadingManager::hideBusyLoader();
    raise(keys().stepPassed);
}

void AppointmentStepPresentationModel::onCheckFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // Only the message goes on, not the whole map; onShowError reads it as text.
    raise(keys().showError, event.dataMap().value(AppointmentRules::MESSAGE));
}

void AppointmentStepPresentationModel::onCheckSysError(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // Without data only the loader goes away and the user stays on the step.
    if (event.data().isValid())
        raise(keys().showSysErrorValidate, event.data());
}

void AppointmentStepPresentationModel::onSubmitted()
{
    LoadingManager::hideBusyLoader();
    raise(keys().allSubmitted);
}

void AppointmentStepPresentationModel::onSubmitFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    if (event.data().isValid())
        raise(keys().showSubmitError, event.data());
}

void AppointmentStepPresentationModel::onShowError(const Event& event)
{
    const QString errorText = event.data().toString();
    // An error the screen shows in its own way is neither saved nor split into fields here.
    if (showsOwnError(errorText))
        return;
    saveDataInModel();
    showFieldErrors(errorText);
}

void AppointmentStepPresentationModel::onSystemError(const Event& event)
{
    // Set before saving, so that saveDataInModel takes the current texts of the form items instead
    // of the last checked record.
    if (model())
        model()->setBackStack(true);
    saveDataInModel();
    pushView(texts().resultScreen, event.data());
}

void AppointmentStepPresentationModel::onStepPassed()
{
    AppointmentModel* flow = model();
    if (!flow)
        return;
    // Comes first for two reasons: submitFields merges the saved records, and the save depends on
    // the back stack flag that is reset further down.
    saveDataInModel();
    // With three steps, passing step 3 submits, while passing step 2 opens the step screen with
    // "3".
    if (flow->currentStep() >= flow->stepsArrayList().size()) {
        if (!flow->modelStepData().isEmpty())
            submitFields();
        return;
    }
    flow->setBackStack(false);
    pushView(texts().stepScreen, QString::number(flow->currentStep() + 1));
}

void AppointmentStepPresentationModel::onAllSubmitted()
{
    pushView(texts().resultScreen, QVariantMap{{QStringLiteral("isSubmited"), true}});
}

void AppointmentStepPresentationModel::onPopLogin()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}

void AppointmentStepPresentationModel::showFieldErrors(const QString& errorText)
{
    // The market and the other address setting both influence how the text is split. A global
    // result shows the whole text under the required message; otherwise each part goes to its
    // named field.
    const Rule::ErrorDisplay display = Rule::splitErrors(errorText, marketIN(), otherAddress());
    if (display.global) {
        showGlobalError(text(REQUIRED_KEY, REQUIRED_TEXT) + QLatin1Char('\n') + errorText);
        return;
    }
    if (!m_form)
        return;
    for (const Rule::FieldError& error : display.fieldErrors)
        m_form->showErrorByName(error.field, error.message);
}

void AppointmentStepPresentationModel::showGlobalError(const QString& message)
{
    // An empty message clears the error; repeating the current one emits nothing.
    if (m_globalError == message)
        return;
    m_globalError = message;
    emit globalErrorChanged();
}

bool AppointmentStepPresentationModel::marketIN() const
{
    // The code is compared in upper case, so "in" counts too. Without settings the answer is
    // false.
    return m_appConfig && m_appConfig->userVO().marketCode.toUpper() == QLatin1String("IN");
}

QString AppointmentStepPresentationModel::text(const QString& key, const QString& fallback) const
{
    const QString found = m_language ? m_language->languageResourceVO().text(key) : QString();
    return found.isEmpty() ? fallback : found;
}

void AppointmentStepPresentationModel::raise(const EventKey& key, const QVariant& data)
{
    if (bus())
        bus()->raise(key, data);
}

void AppointmentStepPresentationModel::pushView(const QString& screen, const QVariant& data)
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(screen, data);
}

void AppointmentStepPresentationModel::popAtNextFrame()
{
    QPointer<GlobalViewManager> views = m_views;
    // Popping waits for the scheduler, so leave can finish before its screen is removed; manager
    // and navigator are checked again at that point.
    Scheduler::current().after(0, this, [views] {
        if (views && views->viewNavigator())
            views->viewNavigator()->popView();
    });
}

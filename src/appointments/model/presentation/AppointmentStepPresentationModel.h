#pragma once

#include "appointments/model/AppointmentFlowRule.h"
#include "configuration/model/vo/FieldItemVO.h"
#include "core/context/PresentationModel.h"
#include "core/events/Event.h"
#include "core/events/EventKey.h"
#include "forms/model/MobileFormEngine.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class AppConfigModel;
class AppointmentModel;
class GlobalViewManager;
class IPageLoadTracker;
class LanguageModel;

// What the self and the field appointment step screens share: one screen per step, its fields
// from the market's list, its record saved in the appointment model, the gateway's answers
// turned into the screen's outcomes. The flows differ only in the hooks below.
class AppointmentStepPresentationModel : public PresentationModel {
    Q_OBJECT
    Q_PROPERTY(QObject* form READ formObject WRITE setForm NOTIFY formChanged)
    Q_PROPERTY(int currentStep READ currentStep NOTIFY stepChanged)
    Q_PROPERTY(QString header READ header NOTIFY stepChanged)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY stepChanged)
    Q_PROPERTY(bool cancelVisible READ cancelVisible NOTIFY stepChanged)
    Q_PROPERTY(QString stepName READ stepName NOTIFY stepChanged)
    Q_PROPERTY(bool submitVisible READ submitVisible NOTIFY buttonsChanged)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY buttonsChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY buttonsChanged)
    Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY stepChanged)
    Q_PROPERTY(QString globalError READ globalError NOTIFY globalErrorChanged)
    Q_PROPERTY(bool globalErrorVisible READ globalErrorVisible NOTIFY globalErrorChanged)
public:
    static inline const QString PAGE = QStringLiteral("Become a Rep");
    static inline const QString REQUIRED_KEY = QStringLiteral("self_appt_error_10101");
    static inline const QString REQUIRED_TEXT = QStringLiteral("[Field required in the input]");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    QObject* formObject() const;
    void setForm(QObject* form);

    // Activation of the step screen: the step, its fields and their prefill.
    Q_INVOKABLE void initData(const QVariant& data);
    Q_INVOKABLE QList<FieldItemVO> getStepData() const;
    // The form was built: Continue or Submit.
    Q_INVOKABLE void formCreated();
    // Continue and Submit alike.
    Q_INVOKABLE void proceed();
    Q_INVOKABLE void validateFields(const QVariantMap& details);
    Q_INVOKABLE void submitFields();
    Q_INVOKABLE void saveDataInModel();
    Q_INVOKABLE void back();
    Q_INVOKABLE void cancel();

    int currentStep() const;
    QString header() const { return m_header; }
    QString stepCounter() const { return m_stepCounter; }
    bool cancelVisible() const { return currentStep() == 1; }
    QString stepName() const { return QString::number(currentStep()); }
    bool submitVisible() const { return m_submitVisible; }
    QString continueLabel() const;
    QString submitLabel() const;
    QString cancelLabel() const;
    QString globalError() const { return m_globalError; }
    bool globalErrorVisible() const { return !m_globalError.isEmpty(); }

Q_SIGNALS:
    void formChanged();
    void stepChanged();
    void buttonsChanged();
    void globalErrorChanged();
    // The global error line wants to be seen.
    void scrollToGlobalError();

protected:
    // The keys of the flow's own events.
    struct Keys {
        EventKey checkPassed, checkFailed, checkSysError, submitted, submitFailed;
        EventKey showError, showSysErrorValidate, showSubmitError, stepPassed, allSubmitted;
    };
    struct Texts {
        QString headerKey, headerDefault, counterKey, submitKey, stepScreen, resultScreen;
    };

    virtual AppointmentModel* model() const = 0;
    virtual QList<FieldItemVO> fieldList() const = 0;
    virtual QList<FieldItemVO> fieldsOfStep(const QList<FieldItemVO>& fields, int step) const = 0;
    virtual Keys keys() const = 0;
    virtual Texts texts() const = 0;
    // Sends the step's check; returns the record as the model built it.
    virtual QVariantMap sendCheck(const QVariantMap& details, int step) = 0;
    virtual void sendSubmission(const QVariantMap& body) = 0;
    // The screen Cancel opens when none was recorded, and the record of it.
    virtual QString fallbackReturnScreen() const = 0;
    virtual QString& returnScreen() const = 0;
    // What a flow adds to quitting, after the records went.
    virtual void afterQuit() {}
    // A text the flow shows in its own way; true when handled.
    virtual bool showsOwnError(const QString&) { return false; }
    virtual AppointmentFlowRule::OtherAddress otherAddress() const
    {
        return AppointmentFlowRule::OtherAddress::None;
    }
    virtual bool clearsOnFirstStepBack() const { return false; }
    // What leaving step (without saving) drops besides the records.
    virtual void leaveStep(int) {}
    // The details of the check made of the step's values; ownRecord is set when the step's
    // record is to be its own values rather than the details sent.
    virtual QVariantMap checkDetailsOf(const QVariantMap& values, bool* ownRecord)
    {
        *ownRecord = false;
        return values;
    }
    virtual void clearAll() = 0;

    QString text(const QString& key, const QString& fallback) const;
    void raise(const EventKey& key, const QVariant& data = {});
    void showFieldErrors(const QString& errorText);
    void showGlobalError(const QString& message);
    void pushView(const QString& screen, const QVariant& data = {});
    void popAtNextFrame();
    AppConfigModel* appConfig() const { return m_appConfig; }
    MobileFormEngine* form() const { return m_form; }
    bool marketIN() const;

private:
    void onCheckPassed();
    void onCheckFailed(const Event& event);
    void onCheckSysError(const Event& event);
    void onSubmitted();
    void onSubmitFailed(const Event& event);
    void onShowError(const Event& event);
    void onSystemError(const Event& event);
    void onStepPassed();
    void onAllSubmitted();
    void onPopLogin();
    void leave(int step);
    void quit();
    void confirm(const QString& title, const QString& message, const QString& yes,
                 const QString& no, std::function<void()> onYes);
    QVariantMap flatRecord() const;
    void fillForm();

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QPointer<GlobalViewManager> m_views;
    QPointer<MobileFormEngine> m_form;
    // The record of this screen's last check; none before its first.
    std::optional<QVariantMap> m_lastRecord;
    QString m_header;
    QString m_stepCounter;
    QString m_globalError;
    bool m_submitVisible = false;
    bool m_activated = false;
};

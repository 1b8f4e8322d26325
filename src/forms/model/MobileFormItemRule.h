#pragma once

#include "core/events/EventBus.h"
#include "forms/utils/ClientPattern.h"
#include "MobileFormItemBase.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Event;

// The labelled one-line text field of the forms (and of many screens, which use it without a
// field record): its value, its checks and what its look shows. The look (MobileFormItem.qml)
// reports typing (typed) and every loss of focus (focusOut), and puts inputTextPushed into its
// input.
//
// The check, on a loss of focus and on validate(): a field that is not required passes unless
// its date (date mode) or its client pattern fails; a field that is not editable passes; an
// empty required field fails, showing its message on a loss of focus only when the form has a
// single field group, and never during validate(), since the engine shows it later for the
// group that holds values; then the date check and the pattern. The pattern is the record's
// mbl_regex, compiled once when the record is given.
class MobileFormItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString optionalTxt READ optionalTxt WRITE setOptionalTxt NOTIFY settingsChanged)
    Q_PROPERTY(bool forceArabic READ forceArabic WRITE setForceArabic NOTIFY settingsChanged)
    Q_PROPERTY(bool isTransparentBackground MEMBER m_isTransparentBackground NOTIFY settingsChanged)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY settingsChanged)
    Q_PROPERTY(bool isDate READ isDate WRITE setIsDate NOTIFY settingsChanged)
    Q_PROPERTY(int maxChar READ maxChar WRITE setMaxChar NOTIFY settingsChanged)
    Q_PROPERTY(
        bool displayPassword READ displayPassword WRITE setDisplayPassword NOTIFY settingsChanged)
    Q_PROPERTY(QString inputText READ inputText NOTIFY displayChanged)
    Q_PROPERTY(QString shownPrompt READ shownPrompt NOTIFY displayChanged)
    Q_PROPERTY(bool optionalShown READ optionalShown NOTIFY displayChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(bool errorFrame READ errorFrame NOTIFY displayChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled NOTIFY displayChanged)
    Q_PROPERTY(bool inputMasked READ inputMasked NOTIFY displayChanged)
    Q_PROPERTY(int inputMaxChars READ inputMaxChars NOTIFY displayChanged)
    Q_PROPERTY(bool salesLeaderShown READ salesLeaderShown NOTIFY displayChanged)
    Q_PROPERTY(QString salesLeaderText READ salesLeaderText NOTIFY displayChanged)
    Q_PROPERTY(QString promptFontFamily READ promptFontFamily NOTIFY displayChanged)
    Q_PROPERTY(QString optionalFontFamily READ optionalFontFamily NOTIFY displayChanged)
    Q_PROPERTY(bool tapFocusesInput READ tapFocusesInput NOTIFY displayChanged)
public:
    static inline const QString RECRUITER = QStringLiteral("rcrtrAcctNr");
    static inline const QString VANITY_NAME = QStringLiteral("vanityName");
    static inline const QString SALES_LEADER_FALLBACK = QStringLiteral("Sales Leader Name");

    explicit MobileFormItemRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("text"); }
    void setItem(const FieldItemVO& record) override;
    // In date mode the date as year-month-dayT00:00:00, month and day of two digits.
    Q_INVOKABLE QString getText() const override;
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString& message) override;
    Q_INVOKABLE void hideError() override;
    void setText(const QString& text) override;
    void setPrompt(const QString& prompt) override;
    void setRequired(bool required) override;
    void setEditable(bool editable) override;

    QString optionalTxt() const { return m_optionalTxt; }
    void setOptionalTxt(const QString& text);
    bool forceArabic() const { return m_forceArabic; }
    void setForceArabic(bool on);
    QString dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString& format);
    bool isDate() const { return m_isDate; }
    void setIsDate(bool on);
    int maxChar() const { return m_maxChar; }
    void setMaxChar(int count);
    bool displayPassword() const { return m_displayPassword; }
    void setDisplayPassword(bool on);
    // Raises the sales leader request and the vanity notice; the sales leader field also takes
    // the answers from it.
    void setBus(EventBus* bus);

    QString inputText() const { return m_inputText; }
    QString shownPrompt() const { return m_shownPrompt; }
    bool optionalShown() const { return m_optionalShown; }
    bool errorShown() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    bool errorFrame() const { return m_errorFrame; }
    bool inputEnabled() const { return m_inputEnabled; }
    bool inputMasked() const { return m_inputMasked; }
    int inputMaxChars() const { return m_inputMaxChars; }
    bool salesLeaderShown() const { return m_salesLeaderShown; }
    QString salesLeaderText() const { return m_salesLeaderText; }
    QString promptFontFamily() const { return m_promptFontFamily; }
    QString optionalFontFamily() const { return m_optionalFontFamily; }
    bool tapFocusesInput() const { return m_tapFocusesInput; }

    // ---- What the look reports -------------------------------------------------------------
    // The look is complete: fonts, tap rule and a value set before it are applied now.
    Q_INVOKABLE void viewCompleted();
    // The user changed the input.
    Q_INVOKABLE void typed(const QString& text);
    // The input's text changed, by the user or by a holder; the next check reads it.
    Q_INVOKABLE void inputChanged(const QString& text);
    // One loss of focus of the input or of the sales leader input.
    Q_INVOKABLE void focusOut();

    // ---- What holders call -----------------------------------------------------------------
    Q_INVOKABLE void enableTextMask();
    Q_INVOKABLE void disableTextMask();
    Q_INVOKABLE void showSalesNameGrp(const QString& text);
    Q_INVOKABLE void hideSalesNameGrp();
    // The holder's prompt font; the language's own face where the market needs one.
    Q_INVOKABLE void setPromptFontFamily(const QString& font);
    // The date check on the input's text.
    Q_INVOKABLE void dateValidator();

Q_SIGNALS:
    void displayChanged();
    // The look puts this text into its input.
    void inputTextPushed(const QString& text);

private:
    enum class CheckMode { FocusOut, Validate };

    void check(CheckMode mode);
    // Steps for a field that is not required; true when the check ends there.
    void patternFailed();
    bool checkOptional();
    void askSalesLeader();
    void onSalesLeaderFound(const Event& event);
    void onSalesLeaderFailed(const Event& event);
    void setErrorDisplay(bool lineShown, bool frame);
    void pushInput(const QString& text);
    void choosePromptFont();
    void commitProperties() override;

    QPointer<EventBus> m_bus;
    ClientPattern m_pattern;
    QString m_optionalTxt;
    bool m_forceArabic = false;
    bool m_isTransparentBackground = false;
    QString m_dateFormat;
    bool m_isDate = false;
    int m_maxChar = 0;
    bool m_displayPassword = false;
    bool m_requiredSet = false;
    bool m_patternFailed = false;
    QString m_salesLeaderId;
    bool m_promptFontGiven = false;

    // Changes waiting for the next pass.
    bool m_textSet = false;
    bool m_promptSet = false;
    bool m_requiredChanged = false;
    bool m_editableChanged = false;
    bool m_inputSettingsChanged = false;

    QString m_inputText;
    QString m_shownPrompt;
    bool m_optionalShown = true;
    bool m_errorShown = false;
    QString m_errorText;
    bool m_errorFrame = false;
    bool m_inputEnabled = true;
    bool m_inputMasked = false;
    int m_inputMaxChars = 0;
    bool m_salesLeaderShown = false;
    QString m_salesLeaderText;
    QString m_promptFontFamily;
    QString m_optionalFontFamily;
    bool m_tapFocusesInput = false;
};

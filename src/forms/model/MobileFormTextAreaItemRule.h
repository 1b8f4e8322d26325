#pragma once

#include "MobileFormItemBase.h"

#include <QtQml/qqmlregistration.h>

// The text area item: several lines of free text in a white box, with the prompt standing in
// the box while it is empty and the optional mark for a field that is not required. Its only
// check: required, editable and empty is invalid. The text follows every edit of the area;
// nothing trims it and no pattern applies (restrict is kept only).
//
// Settings apply at the next property pass: maxChars limits typing (a longer prefill stays
// whole), a prompt shows, required hides the optional mark, a non-empty text hides the prompt
// and the mark, editable false makes the area read-only at half opacity.
class MobileFormTextAreaItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString optionalTxt READ optionalTxt WRITE setOptionalTxt NOTIFY settingsChanged)
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars NOTIFY settingsChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(bool promptShown READ promptShown NOTIFY displayChanged)
    Q_PROPERTY(QString shownPrompt READ shownPrompt NOTIFY displayChanged)
    Q_PROPERTY(bool optionalShown READ optionalShown NOTIFY displayChanged)
    Q_PROPERTY(QString shownOptional READ shownOptional NOTIFY displayChanged)
    Q_PROPERTY(int areaMaxChars READ areaMaxChars NOTIFY displayChanged)
    Q_PROPERTY(bool areaEditable READ areaEditable NOTIFY displayChanged)
    Q_PROPERTY(bool tapFocusesArea READ tapFocusesArea NOTIFY displayChanged)
    Q_PROPERTY(QString promptStyleName READ promptStyleName NOTIFY displayChanged)
public:
    explicit MobileFormTextAreaItemRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("textarea"); }
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString& message) override;
    Q_INVOKABLE void hideError() override;

    void setText(const QString& text) override;
    void setPrompt(const QString& prompt) override;
    void setRequired(bool required) override;
    void setEditable(bool editable) override;

    QString optionalTxt() const { return m_optionalTxt; }
    void setOptionalTxt(const QString& text);
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars);

    bool errorShown() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    bool promptShown() const { return m_promptShown; }
    QString shownPrompt() const { return m_shownPrompt; }
    bool optionalShown() const { return m_optionalShown; }
    QString shownOptional() const { return m_shownOptional; }
    int areaMaxChars() const { return m_areaMaxChars; }
    bool areaEditable() const { return m_areaEditable; }
    bool tapFocusesArea() const { return m_tapFocusesArea; }
    QString promptStyleName() const { return m_promptStyleName; }

    // The look is complete: the optional mark takes its text and the prefill goes into the area.
    Q_INVOKABLE void viewCompleted();
    // The area's text after each edit, and when the area loses the focus.
    Q_INVOKABLE void edited(const QString& text);
    Q_INVOKABLE void focusOut(const QString& text);

Q_SIGNALS:
    void displayChanged();
    // The area shows this text (the prefill).
    void areaTextPushed(const QString& text);

protected:
    void commitProperties() override;

private:
    void check();
    void setError(bool shown, const QString& text);

    QString m_optionalTxt;
    int m_maxChars = 0;
    bool m_maxCharsChanged = false;
    bool m_promptChanged = false;
    bool m_requiredChanged = false;
    bool m_textChanged = false;
    bool m_editableChanged = false;

    bool m_errorShown = false;
    QString m_errorText;
    bool m_promptShown = false;
    QString m_shownPrompt;
    bool m_optionalShown = true;
    QString m_shownOptional;
    int m_areaMaxChars = 0;
    bool m_areaEditable = true;
    bool m_tapFocusesArea = false;
    QString m_promptStyleName = QStringLiteral("text15TimesItalic");
};

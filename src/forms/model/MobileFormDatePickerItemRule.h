#pragma once

#include "MobileFormItemBase.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The date item: the error line above a date picker field. Its value is the prefill text,
// unchanged, until the user takes a date in its own picker; then it is that date as
// year-month-dayT00:00:00 with month and day unpadded (2015-3-7T00:00:00), so taking the
// prefilled date again counts as an edit. Its only check is required.
//
// At each property pass, in this order: the date pattern goes to the picker; a non-empty
// prefill readable as a date (LenientDate) becomes the picker's date and shown text (an
// unreadable one leaves the prompt); a non-empty prompt goes to the picker; the youngest and
// oldest ages in years (minDateDifference, maxDateDifference) go to the picker's spinner.
// editable and restrict are kept only: a form disables the whole item (itemEnabled) instead.
class MobileFormDatePickerItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY settingsChanged)
    Q_PROPERTY(QVariant minDateDifference READ minDateDifference WRITE setMinDateDifference NOTIFY
                   settingsChanged)
    Q_PROPERTY(QVariant maxDateDifference READ maxDateDifference WRITE setMaxDateDifference NOTIFY
                   settingsChanged)
    Q_PROPERTY(bool itemEnabled READ itemEnabled WRITE setItemEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(QString pickerDateFormat READ pickerDateFormat NOTIFY pickerChanged)
    Q_PROPERTY(QString pickerPrompt READ pickerPrompt NOTIFY pickerChanged)
    Q_PROPERTY(QString pickerLabelField READ pickerLabelField NOTIFY pickerChanged)
    Q_PROPERTY(QDateTime pickerSelectedDate READ pickerSelectedDate NOTIFY pickerChanged)
    Q_PROPERTY(QVariant pickerMinDateDifference READ pickerMinDateDifference NOTIFY pickerChanged)
    Q_PROPERTY(QVariant pickerMaxDateDifference READ pickerMaxDateDifference NOTIFY pickerChanged)
public:
    explicit MobileFormDatePickerItemRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("date"); }
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString& message) override;
    Q_INVOKABLE void hideError() override;

    void setText(const QString& text) override;
    void setPrompt(const QString& prompt) override;

    QString dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString& pattern);
    QVariant minDateDifference() const { return m_minDateDifference; }
    void setMinDateDifference(const QVariant& years);
    QVariant maxDateDifference() const { return m_maxDateDifference; }
    void setMaxDateDifference(const QVariant& years);
    bool itemEnabled() const { return m_itemEnabled; }
    void setItemEnabled(bool enabled);

    bool errorShown() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    QString pickerDateFormat() const { return m_pickerDateFormat; }
    QString pickerPrompt() const { return m_pickerPrompt; }
    QString pickerLabelField() const { return m_pickerLabelField; }
    QDateTime pickerSelectedDate() const { return m_pickerSelectedDate; }
    QVariant pickerMinDateDifference() const { return m_pickerMin; }
    QVariant pickerMaxDateDifference() const { return m_pickerMax; }

    // The user took a date in the item's own picker; an invalid date changes nothing.
    Q_INVOKABLE void dateTaken(const QDateTime& date);

Q_SIGNALS:
    void displayChanged();
    void pickerChanged();

protected:
    void commitProperties() override;

private:
    void setError(bool shown, const QString& text);

    QString m_dateFormat;
    QVariant m_minDateDifference;
    QVariant m_maxDateDifference;
    bool m_itemEnabled = true;
    bool m_dateFormatChanged = false;
    bool m_textChanged = false;
    bool m_promptChanged = false;
    bool m_differencesChanged = false;

    bool m_errorShown = false;
    QString m_errorText;
    QString m_pickerDateFormat;
    QString m_pickerPrompt;
    QString m_pickerLabelField;
    QDateTime m_pickerSelectedDate;
    QVariant m_pickerMin;
    QVariant m_pickerMax;
};

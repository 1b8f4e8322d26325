#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The pure parts of the appointment step flows, shared by the self and the field flow: which
// step a screen shows, where a step's record goes, how the records merge into one submission
// and how an error text of the gateway splits into field errors.
class AppointmentFlowRule {
public:
    // How the market-IN address entries are redirected.
    enum class OtherAddress { None, City, PostalCode };

    // One error to show: on the item named field, or on the global line when field is empty
    // and global is set.
    struct FieldError {
        QString field;
        QString message;
        bool operator==(const FieldError&) const = default;
    };
    struct ErrorDisplay {
        // Set when the text names no field: the line shows it after the required-field text.
        bool global = false;
        QList<FieldError> fieldErrors;
    };

    // The step a screen activated with data shows; currentStep when nothing changes. fresh is
    // set when the flow starts again at step 1.
    struct Activation {
        int step = 0;
        bool fresh = false;
    };
    static Activation activate(const QVariant& data, bool hasFields, bool isBackStack,
                               int currentStep);

    // Whether step is the last entry of the step list.
    static bool isLastStep(const QStringList& steps, int step);
    // The counter text with {stepNum} and {totalSteps} filled in.
    static QString stepCounter(const QString& pattern, int step, int total);

    // records with record at position step - 1; missing earlier positions get empty records,
    // so every position keeps its step.
    static QVariantList placeRecord(QVariantList records, int step, const QVariantMap& record);
    // The record to prefill step with: its rqstAddr group when it has one.
    static QVariantMap prefillOf(const QVariantList& records, int step);

    // The submission of all records: bookkeeping keys and empty texts dropped, the second
    // record without rqstAddr becomes rqstAddr, the later step wins.
    static QVariantMap merge(const QVariantList& records);

    // The entries of an error text ("message:field" joined by "|"). In market IN the city and
    // postal code entries go, with their count, to the item the other-address choice names.
    static ErrorDisplay splitErrors(const QString& text, bool marketIN, OtherAddress other);

    // {frstNm, lastNm, brthdyDt} of the first record when it holds all three, else empty.
    static QVariantMap identityOf(const QVariantList& records);
};

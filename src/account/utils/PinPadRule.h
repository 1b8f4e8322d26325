#pragma once

#include "core/context/PresentationModel.h"
#include "core/time/Scheduler.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rules every PIN pad shares: four digit fields filled as a leading run from the twelve keys
// (taken on touch-down, names compared in lower case), the error look and line that last until
// the first digit of the next entry, and one check 0.2 s after the fourth digit. A fourth digit
// typed again while a check waits moves that one check, so an entry is handed on once; a check
// that finds fewer than four digits does nothing. The digits stay here: QML sees only how many
// boxes are filled. Each pad says what a complete entry means in checkEntry.
class PinPadRule : public PresentationModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList keys READ keys CONSTANT)
    Q_PROPERTY(int filledCount READ filledCount NOTIFY boxesChanged)
    Q_PROPERTY(bool showBorder READ showBorder NOTIFY errorChanged)
    Q_PROPERTY(bool errorVisible READ errorVisible NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)
public:
    static inline const QString BLANK_KEY = QStringLiteral("blank");
    static inline const QString DELETE_KEY = QStringLiteral("delete");
    static constexpr int PIN_LENGTH = 4;
    static constexpr int CHECK_DELAY_MS = 200;

    using PresentationModel::PresentationModel;

    // Row by row: 1 2 3, 4 5 6, 7 8 9, blank 0 delete.
    static QStringList keys();
    int filledCount() const { return int(m_digits.size()); }
    bool showBorder() const { return m_showBorder; }
    bool errorVisible() const { return m_errorVisible; }
    QString errorText() const { return m_errorText; }
    // The header line as shown now.
    QString headerText() const { return m_headerText; }

    // A key touched down.
    Q_INVOKABLE void press(const QString& key);
    // The check of the entry: only with four digits, handing them to checkEntry.
    Q_INVOKABLE void pincodeHandler();
    // Empties the boxes, gives them the error look, shows the error line with text and forgets
    // what the pad remembered of an earlier entry.
    Q_INVOKABLE void showInlineError(const QString& text = {});
    // Empties the boxes and shows text as the header (none blanks it).
    Q_INVOKABLE void resetLock(const QString& text = {});
    // Ends the pad: nothing it waits for runs any more and the boxes are emptied.
    Q_INVOKABLE void dispose();

Q_SIGNALS:
    void boxesChanged();
    void errorChanged();
    void headerTextChanged();

protected:
    // Four digits in order, leading zeros kept.
    virtual void checkEntry(const QString& pin) = 0;
    // showInlineError forgets an earlier entry through this.
    virtual void forgetEntry() {}
    void clearBoxes();
    void setHeaderText(const QString& text);
    void tearDown() override;

private:
    void typeDigit(QChar digit);
    void deleteLast();
    void clearError();
    void scheduleCheck();

    QString m_digits;
    bool m_showBorder = false;
    bool m_errorVisible = false;
    QString m_errorText;
    QString m_headerText;
    Scheduler::Handle m_pendingCheck = 0;
};

#pragma once

#include "MobileFormItemBase.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

// The drop-down item of a field whose choices are one of the market's code lookups. Its rows
// (localAttributeCode, shortDescription, sequence) are shown by their shortDescription; the
// first row stands for "no choice", which a required item does not accept, and shows " *"
// after its text (the lookup entry itself is not changed).
//
// The text is the fill code until the first pick or check, then the selected index as text;
// getText gives the selected row's code. A fill code selects the row that carries it
// (setPreVal); a code that no row carries leaves the first row, or the row whose index the
// code reads as.
class MobileFormDropDownItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList data READ data WRITE setData NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList shownRows READ shownRows NOTIFY displayChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY displayChanged)
    Q_PROPERTY(bool itemEnabled READ itemEnabled WRITE setItemEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(QString labelStyleName READ labelStyleName CONSTANT)
public:
    static inline const QString CODE = QStringLiteral("localAttributeCode");
    static inline const QString LABEL = QStringLiteral("shortDescription");
    static inline const QString SEQUENCE = QStringLiteral("sequence");

    explicit MobileFormDropDownItemRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("dropdown"); }
    Q_INVOKABLE void setPreVal(const QString& value) override;
    Q_INVOKABLE QString getText() const override;
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString& message) override;
    Q_INVOKABLE void hideError() override;
    void setText(const QString& text) override;
    void setRequired(bool required) override;

    QVariantList data() const { return m_rows; }
    void setData(const QVariantList& rows);
    QVariantList shownRows() const { return m_shownRows; }
    int selectedIndex() const { return m_selectedIndex; }
    bool itemEnabled() const { return m_itemEnabled; }
    void setItemEnabled(bool enabled);
    bool errorShown() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    // The Times italic of the rows, upright in right-to-left layouts.
    QString labelStyleName() const;

    // The user picked a row of the list.
    Q_INVOKABLE void pick(int index);

Q_SIGNALS:
    void displayChanged();

protected:
    void commitProperties() override;

private:
    void selectFromText();
    void select(int index);
    void refreshShownRows();
    void setError(bool shown, const QString& text);
    bool hasSelectedRow() const;

    QVariantList m_rows;
    QVariantList m_shownRows;
    int m_selectedIndex = -1;
    int m_preselectedIndex = -1;
    bool m_complete = false;
    bool m_textWritten = false;
    bool m_itemEnabled = true;
    bool m_errorShown = false;
    QString m_errorText;
};

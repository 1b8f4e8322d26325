#pragma once

#include "core/constants/AppConstants.h"
#include "core/context/PresentationModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class LanguageModel;

// The pick list's rules (its look is DropDownListView.qml): the rows its host gives, the rows
// shown (all of them, or the result of the latest search), the search and the pick.
//
// The host sets the kind, the identifier of its item (classRef) and the label column
// (fieldName) before the rows: giving the rows applies the label rule to each ("@" becomes ","
// in the row itself), and rows given without a label column are kept but not shown. A pick
// raises DropDownViewEvents SELECT_ITEM ("address") or SELECT_ITEM_AREA_CODE ("area_code") with
// {lbl, code, classReferenceId, selectedIndex, vo} and then CLOSE_DROP_DOWN_OVERLAY_VIEW; one
// pick list reports one pick at most. Every open pick list asks to close on the close event.
class DropDownListViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dropDownType MEMBER m_dropDownType NOTIFY settingsChanged)
    Q_PROPERTY(QString classRef MEMBER m_classRef NOTIFY settingsChanged)
    Q_PROPERTY(QString fieldName MEMBER m_fieldName NOTIFY settingsChanged)
    Q_PROPERTY(QString dataFieldName MEMBER m_dataFieldName NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider WRITE setDataProvider NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList shownList READ shownList NOTIFY rowsChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY rowsChanged)
    Q_PROPERTY(bool noResultShown READ noResultShown NOTIFY rowsChanged)
    Q_PROPERTY(QString noResultText READ noResultText NOTIFY noResultTextChanged)
    Q_PROPERTY(int searchHeight READ searchHeight CONSTANT)
public:
    static inline const QString TYPE_ADDRESS = QStringLiteral("address");
    static inline const QString TYPE_AREA_CODE = QStringLiteral("area_code");
    static inline const QString NO_RESULT_KEY = QStringLiteral("brochure_search_no_results");

    explicit DropDownListViewPM(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The rows of list whose label column, as text, lower-cased and folded, begins with the
    // search text trimmed, folded and lower-cased; in the order of list, which stays as it is.
    // A blank search text gives the whole list; a row without the column never matches.
    static QVariantList doSearch(const QVariantList& list, const QString& fieldName,
                                 const QString& searchText);
    // The label rule: every "@" of the row's label column becomes ",".
    static QVariant withLabelRule(const QVariant& row, const QString& fieldName);

    QVariantList dataProvider() const { return m_rows; }
    void setDataProvider(const QVariantList& rows);
    QVariantList shownList() const { return m_shown; }
    bool listShown() const { return m_listShown; }
    bool noResultShown() const { return m_noResultShown; }
    QString noResultText() const { return m_noResultText; }
    int searchHeight() const { return AppConstants::SEARCH_HEIGHT; }

    // The label a row shows: its label column as text.
    Q_INVOKABLE QString labelOf(const QVariant& row) const;
    // The label of the row at index of the rows shown; a row record handed back from QML
    // arrives wrapped and no longer carries its columns, so the rows draw by their place.
    Q_INVOKABLE QString labelAt(int index) const;
    // The slide-in ended: the list shows, the message does not.
    Q_INVOKABLE void activated();
    // Enter or the search icon.
    Q_INVOKABLE void search(const QString& text);
    // A tap on the row at index of the rows shown.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void settingsChanged();
    void rowsChanged();
    // The text is read once the model is wired, after the screen has bound to it.
    void noResultTextChanged();
    // Some pick list was used: take the focus away and slide out.
    void closeRequested();

private:
    void show(const QVariantList& rows);

    QPointer<LanguageModel> m_language;
    QString m_dropDownType = TYPE_ADDRESS;
    QString m_classRef;
    QString m_fieldName;
    QString m_dataFieldName;
    QVariantList m_rows;
    QVariantList m_shown;
    bool m_listShown = true;
    bool m_noResultShown = false;
    bool m_picked = false;
    QString m_noResultText;
};

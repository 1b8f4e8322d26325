#pragma once

#include "controls/events/MobileDropdownEvent.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>

#include <optional>

class QQuickItem;

// The rules of the pop-up menu: its rows, the row the list marks as selected, and its states
// parked, open and closing. While a menu is open the app-wide drop-down flag is set, so the
// back key does nothing else. The slides themselves are the menu's look (MobileMenu.qml), which
// reports their end with closeFinished().
class MobileMenuRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY rowsChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY fieldsChanged)
    Q_PROPERTY(QString imageField READ imageField WRITE setImageField NOTIFY fieldsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY listIndexChanged)
    Q_PROPERTY(bool showImage READ showImage WRITE setShowImage NOTIFY fieldsChanged)
    Q_PROPERTY(
        bool showDateDropDown READ showDateDropDown WRITE setShowDateDropDown NOTIFY fieldsChanged)
    Q_PROPERTY(bool isSort READ isSort WRITE setIsSort NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int listIndex READ listIndex NOTIFY listIndexChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum State { Parked, Open, Closing };
    Q_ENUM(State)

    explicit MobileMenuRule(QObject* parent = nullptr);
    ~MobileMenuRule() override;

    QVariant dataProvider() const { return m_dataProvider; }
    // A missing list, or the list already set, is ignored; an index beyond the new list
    // becomes 0.
    void setDataProvider(const QVariant& list);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    QString imageField() const { return m_imageField; }
    void setImageField(const QString& field);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool showImage() const { return m_showImage; }
    void setShowImage(bool on);
    bool showDateDropDown() const { return m_showDateDropDown; }
    void setShowDateDropDown(bool on);
    bool isSort() const { return m_isSort; }
    void setIsSort(bool on);

    // The rows in the order shown: the list, sorted by the label field when asked.
    QVariantList rows() const { return m_rows; }
    // The row the list marks as selected; -1 for none.
    int listIndex() const { return m_listIndex; }
    State state() const { return m_state; }

    // The list exists: until then the menu cannot open.
    Q_INVOKABLE void markBuilt();
    // True when the menu is to slide up now: it was parked and its list is built.
    Q_INVOKABLE bool beginOpen();
    // True when the menu is to slide down now; false while it is parked or closing already.
    Q_INVOKABLE bool beginClose();
    // The closing slide has ended: the menu is parked again.
    Q_INVOKABLE void closeFinished();
    // A tap on a row: the list marks it and the menu reports it, whether or not it was marked
    // already. A row that is not in the list is ignored.
    Q_INVOKABLE void rowTapped(int index);

    // Lays menu over the whole application, on top of everything opened before it: in the
    // app's overlay host, else (a bare window) over the content of the opener's window.
    Q_INVOKABLE static void placeOnTop(QQuickItem* menu, QQuickItem* opener);

    // A list from QML or C++ as the rows it holds; invalid when it is no list.
    static std::optional<QVariantList> listOf(const QVariant& value);

Q_SIGNALS:
    void rowsChanged();
    void fieldsChanged();
    void listIndexChanged();
    void stateChanged();
    // "dropdownItemClick", for the menu's listeners in QML.
    void dropdownItemClick(int selectedIndex, const QVariant& selectedItem);
    void raised(const MobileDropdownEvent& event);

private:
    void applyRows();
    void setState(State state);

    QVariant m_dataProvider;
    QVariantList m_list;
    QVariantList m_rows;
    QString m_labelField;
    QString m_imageField;
    int m_selectedIndex = -1;
    int m_listIndex = -1;
    bool m_showImage = false;
    bool m_showDateDropDown = false;
    bool m_isSort = false;
    bool m_built = false;
    State m_state = Parked;
};

#pragma once

#include "customers/model/vo/CustomerDetailsVO.h"
#include "shell/ui/view/PopOverView.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

class CustomerListPresentationModel;
class RecordListModel;

// The customer list screen's rules: the rows it shows (a new copy of the grouped customers, with
// the representative's own entry in full-ordering markets when there are no customers), the
// list's title, whether a search text filters, the one add or edit pop-over at a time, a row's
// selection and the menu position the screen announces.
class CustomerListViewRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomerListPresentationModel* presentationModel MEMBER m_pm NOTIFY changed)
    // The first row's displayName after the last build that had rows.
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY changed)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY changed)
    Q_PROPERTY(bool popOverOpen READ popOverOpen NOTIFY changed)
    Q_PROPERTY(int allowCustInfoUpdate READ allowCustInfoUpdate NOTIFY changed)
public:
    static inline const QString OWN_ENTRY_ID = QStringLiteral("0");
    static inline const QString ADD_POP_OVER = QStringLiteral("AddCustomerPopOverView");
    static inline const QString DETAILS_VIEW = QStringLiteral("CustomerDetailsView");

    explicit CustomerListViewRule(QObject* parent = nullptr);

    // The rows of a grouped list: in a full-ordering market the own entry is added to an empty
    // list, and appended after a first row whose id is neither "0" nor "" (which a grouped list
    // never has: it starts with a heading or a customer not yet sent).
    static QList<CustomerDetailsVO> rowsOf(QList<CustomerDetailsVO> group,
                                           const std::optional<CustomerDetailsVO>& own,
                                           bool fullOrdering);
    // 6 in full-ordering markets with the branch locator, 7 without it, 4 elsewhere.
    static int menuIndex(bool fullOrdering, int allowBranchLocator);

    QString currentTitle() const { return m_title; }
    bool hasRows() const { return m_hasRows; }
    bool popOverOpen() const { return m_popOver != nullptr; }
    int allowCustInfoUpdate() const;

    // A new collection of the rows, owned by the rule; the title follows a non-empty one.
    Q_INVOKABLE RecordListModel* buildRows();
    Q_INVOKABLE static bool searchFilters(const QString& text);
    Q_INVOKABLE void raiseMenuIndex() const;
    // Open the add pop-over, or the edit pop-over with the entry's record (a CustomerDetailsVO);
    // false while one is open.
    Q_INVOKABLE bool openAddPopOver();
    Q_INVOKABLE bool openEditPopOver(const QVariant& entry);
    // A heading does nothing; a customer or the own entry becomes the selected customer and
    // the details screen is pushed.
    Q_INVOKABLE void selectRow(const QVariant& entry);
    // The screen goes: an open pop-over is no longer followed.
    Q_INVOKABLE void release();

Q_SIGNALS:
    void changed();

private:
    std::optional<CustomerDetailsVO> ownEntry() const;
    bool openPopOver(const QVariantMap& properties, const QString& openFrom);
    void popOverClosed();

    QPointer<CustomerListPresentationModel> m_pm;
    QPointer<RecordListModel> m_rows;
    QPointer<PopOverView> m_popOver;
    QString m_title;
    bool m_hasRows = false;
};

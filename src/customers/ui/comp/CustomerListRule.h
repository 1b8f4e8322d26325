#pragma once

#include "core/model/RecordListModel.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class CustomerDetailsModel;
class CustomerRowFilter;
class PullToRefresh;

// The customer list component's rules: the rows it was given (shown through the owner's search
// filter), the scroll policy those rows decide, both pull gestures and the refresh they start.
// The rows are the owner's own collection: destroyRows() empties it. A refresh asked 1000 ms ahead
// is bound to the customers' model, so it is still sent when the component goes first.
class CustomerListRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel* rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QAbstractItemModel* shownRows READ shownRows CONSTANT)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY rowsChanged)
    Q_PROPERTY(bool listScrolls READ listScrolls NOTIFY scrollPolicyChanged)
    Q_PROPERTY(bool outerScrolls READ outerScrolls NOTIFY scrollPolicyChanged)
    Q_PROPERTY(bool loadingFlag READ loadingFlag NOTIFY loadingFlagChanged)
    Q_PROPERTY(bool pulling READ pulling NOTIFY pullChanged)
    Q_PROPERTY(double progress READ progress NOTIFY pullChanged)
    Q_PROPERTY(bool willPullRefreshTriggred READ willPullRefreshTriggred NOTIFY pullChanged)
    // The height of search boxes before scaling.
    Q_PROPERTY(int searchHeight READ searchHeight CONSTANT)
public:
    static constexpr int REFRESH_DELAY_MS = 1000;
    // How far an empty list is pulled before it refreshes.
    static constexpr double EMPTY_PULL = 25;

    explicit CustomerListRule(QObject* parent = nullptr);

    RecordListModel* rows() const { return m_rows; }
    QAbstractItemModel* shownRows() const;
    QString filterText() const;
    void setFilterText(const QString& text);
    bool hasRows() const;
    bool listScrolls() const { return m_listScrolls; }
    bool outerScrolls() const { return m_outerScrolls; }
    bool loadingFlag() const { return m_loadingFlag; }
    bool pulling() const;
    double progress() const;
    bool willPullRefreshTriggred() const;
    int searchHeight() const;

    // Rows given as the component's dataProvider: the scroll policy follows them, and a
    // refresh under way has ended.
    Q_INVOKABLE void setDataProvider(RecordListModel* rows);
    // Rows put on the list directly: no scroll policy, so no pull gesture.
    Q_INVOKABLE void setListRows(RecordListModel* rows);

    // The pull over a list with rows; move() takes the list's scroll position, negative while
    // the rows are pulled down past their top.
    Q_INVOKABLE void press();
    Q_INVOKABLE void move(double position);
    Q_INVOKABLE void release();
    // The pull over the empty list: the outer scroller's own position, and the other changes of
    // its content (their new value).
    Q_INVOKABLE void outerScrolled(double position);
    Q_INVOKABLE void outerContentChanged(double value);

    // The record of a shown row as a CustomerDetailsVO, or an invalid variant.
    Q_INVOKABLE QVariant recordAt(int shownRow) const;
    Q_INVOKABLE int isHeadingAt(int shownRow) const;
    // The edit icon: only on the list screen (isEdit), where the market allows customer updates,
    // for the customers the representative created.
    Q_INVOKABLE bool editIconShown(bool isEdit, int allowCustInfoUpdate, const QString& custTyp,
                                   int isHeading) const;
    // Empties and drops the rows; the rule stays unusable.
    Q_INVOKABLE void destroyRows();
    // A load failed somewhere: once no refresh of this list is waiting or out, the busy mark
    // goes, so the list can be pulled again.
    Q_INVOKABLE void loadFailed();

Q_SIGNALS:
    void rowsChanged();
    void filterTextChanged();
    void scrollPolicyChanged();
    void loadingFlagChanged();
    void pullChanged();
    // The indicator's drawing is cleared (the rows are back at their top).
    void resetProgress();

private:
    void takeRows(RecordListModel* rows);
    void applyScrollPolicy();
    void startRefresh(int delayMs);
    void setLoadingFlag(bool on);
    CustomerDetailsModel* customers() const;

    QPointer<RecordListModel> m_rows;
    CustomerRowFilter* m_filter = nullptr;
    PullToRefresh* m_pull = nullptr;
    bool m_listScrolls = true;
    bool m_outerScrolls = false;
    bool m_followsPresses = false;
    bool m_watchesOuter = false;
    bool m_loadingFlag = false;
    // A refresh asked for and not sent yet.
    bool m_refreshWaiting = false;
    bool m_destroyed = false;
};

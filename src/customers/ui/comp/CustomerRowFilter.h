#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The customer rows a search leaves: while the text is neither empty nor "Search", the
// customer rows (no headings) whose display name holds the text, both lower-cased; otherwise
// every row. The source is a RecordListModel of CustomerDetailsVO.
class CustomerRowFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    static inline const QString SEARCH_PROMPT = QStringLiteral("Search");

    using QSortFilterProxyModel::QSortFilterProxyModel;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    // Whether a text filters at all.
    static bool filters(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_searchText;
};

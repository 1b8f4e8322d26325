#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The saved orders screen's state shared by the screen and all its rows. One for the whole
// app: it outlives a screen instance, and is reset where the list is shown again, by releases
// and row presses (scrolling) and by the screen's tear-down (checkAll).
class MyOrdersListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY changed)
    Q_PROPERTY(bool isOrderListScrolling READ isOrderListScrolling WRITE setOrderListScrolling
                   NOTIFY changed)
    Q_PROPERTY(bool checkAll READ checkAll WRITE setCheckAll NOTIFY changed)
    Q_PROPERTY(int slctbleOdrCampCount READ slctbleOdrCampCount WRITE setSlctbleOdrCampCount NOTIFY
                   changed)
    Q_PROPERTY(bool selectAllEnabled READ selectAllEnabled WRITE setSelectAllEnabled NOTIFY changed)
    Q_PROPERTY(bool addEnabled READ addEnabled WRITE setAddEnabled NOTIFY changed)
public:
    static MyOrdersListState& instance();
    static MyOrdersListState* create(QQmlEngine*, QJSEngine*);

    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    bool isOrderListScrolling() const { return m_scrolling; }
    void setOrderListScrolling(bool scrolling);
    bool checkAll() const { return m_checkAll; }
    void setCheckAll(bool checkAll);
    int slctbleOdrCampCount() const { return m_selectable; }
    void setSlctbleOdrCampCount(int count);
    bool selectAllEnabled() const { return m_selectAllEnabled; }
    void setSelectAllEnabled(bool enabled);
    bool addEnabled() const { return m_addEnabled; }
    void setAddEnabled(bool enabled);

    // Back to the start values (tests and a sign-out).
    void reset();

Q_SIGNALS:
    void changed();

private:
    explicit MyOrdersListState(QObject* parent = nullptr);
    void set(bool& field, bool value);

    bool m_loading = false;
    bool m_scrolling = false;
    bool m_checkAll = false;
    int m_selectable = 0;
    bool m_selectAllEnabled = false;
    bool m_addEnabled = false;
};

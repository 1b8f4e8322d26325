/*
 * Keeps a handful of flags and a count in one process-wide object, which C++ reaches through
 * instance() and QML through create(). Setters emit the shared changed signal only when a value
 * differs, and that one signal makes bindings on each property read again.
 */
#include "MyOrdersListState.h"

#include <QQmlEngine>

MyOrdersListState::MyOrdersListState(QObject* parent)
    : QObject(parent)
{}

MyOrdersListState& MyOrdersListState::instance()
{
    static MyOrdersListState state;
    return state;
}

MyOrdersListState* MyOrdersListState::create(QQmlEngine*, QJSEngine*)
{
    // The object is a function static, so the QML engine must not delete it as it would a
    // singleton it owns.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void MyOrdersListState::set(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void MyOrdersListState::setLoading(bool loading)
{
    set(m_loading, loading);
}

void MyOrdersListState::setOrderListScrolling(bool scrolling)
{
    set(m_scrolling, scrolling);
}

void MyOrdersListState::setCheckAll(bool checkAll)
{
    set(m_checkAll, checkAll);
}

void MyOrdersListState::setSlctbleOdrCampCount(int count)
{
    if (m_selectable == count)
        return;
    m_selectable = count;
    Q_EMIT changed();
}

void MyOrdersListState::setSelectAllEnabled(bool enabled)
{
    set(m_selectAllEnabled, enabled);
}

void MyOrdersListState::setAddEnabled(bool enabled)
{
    set(m_addEnabled, enabled);
}

void MyOrdersListState::reset()
{
    // The fields are written directly so listeners get one signal, after the whole set is back.
    m_loading = m_scrolling = m_checkAll = m_selectAllEnabled = m_addEnabled = false;
    m_selectable = 0;
    Q_EMIT changed();
}

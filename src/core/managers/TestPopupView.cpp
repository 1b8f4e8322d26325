/*
 * Appends each added text, equal ones included, and signals the change.
 */
#include "TestPopupView.h"

TestPopupView::TestPopupView(QObject* parent)
    : QObject(parent)
{}

void TestPopupView::addText(const QString& text)
{
    m_lines.append(text);
    Q_EMIT linesChanged();
}

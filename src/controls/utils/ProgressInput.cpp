/*
 * Stores the number and signals without comparing it to the old one.
 */
#include "ProgressInput.h"

ProgressInput::ProgressInput(QObject* parent)
    : QObject(parent)
{}

void ProgressInput::setValue(double value)
{
    m_value = value;
    Q_EMIT valueChanged();
}

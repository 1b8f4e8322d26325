/*
 * Adds no behaviour of its own; StraightLine lays out and paints.
 */
#include "LineComp.h"

LineComp::LineComp(QQuickItem* parent)
    : StraightLine(parent)
{}

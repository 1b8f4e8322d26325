/*
 * Only hands on the parent; the header's member initialisers set the values.
 */
#include "RectUtilConstants.h"

RectUtilConstants::RectUtilConstants(QObject* parent)
    : QObject(parent)
{}

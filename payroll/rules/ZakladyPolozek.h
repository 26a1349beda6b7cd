#pragma once

#include "common/CBoMzdaS.h"

#include <QtGlobal>
#include <list>

// The settled bases of a month (items 6015 to 6019) written into an item list: each pair of a
// value field and its difference field. A month before the current period keeps its stored
// figure and records only the difference (`rozdil`). The first own item of the code (any
// number) is set when it carries other values or the value is not 0, removed when it carries
// nothing; without one, an item of number 1 is created for a value that is not 0. Returns the
// item, or null when there is none afterwards.
CBoMzdaS* SetMzdaPocJed(std::list<CBoMzdaS>& seznam, bool rozdil, quint16 kod, qint32 hodnota);
CBoMzdaS* SetMzdaPocDal(std::list<CBoMzdaS>& seznam, bool rozdil, quint16 kod, qint32 hodnota);
CBoMzdaS* SetMzdaCisloZdroj(std::list<CBoMzdaS>& seznam, bool rozdil, quint16 kod, qint32 hodnota);

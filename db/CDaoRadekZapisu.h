#pragma once

#include <vector>

class CDaoHodnotaZapisu;

// The values of one write, in the statement's order (db/CDaoHodnotaZapisu.h gives the values;
// a header that only names a row includes this one).
using CDaoRadekZapisu = std::vector<CDaoHodnotaZapisu>;

#pragma once

#include "common/CAoObdobi.h"

#include <QString>

// Replaces the period marks of an export file name ("MZDY+R00MM.TXT" gives "MZDY200903.TXT"
// for March 2009): "+R00MM", "+MRR00", "+RMM", "+R00", "+MRR", "+R" and "+M", in this order.
// For a period that gives no date every mark is replaced by an empty text.
void ReplaceObdobiZnacky(const CAoObdobi& obdobi, QString& text);

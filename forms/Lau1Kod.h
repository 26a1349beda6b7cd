#pragma once

#include <QString>

// The LAU1 code of a NUTS district code: the old Prague and Brno district codes map to the
// current ones, every other text (also the empty one) is its own LAU1 code.
QString GetLau1Kod(const QString& nuts);

#pragma once

#include <QString>

// The LAU 1 code of a NUTS code where the two lists differ (Prague's districts, and the
// districts of the Jihomoravský and Vysočina regions renumbered); any other code as it is.
QString NutsToLau1(const QString& nuts);

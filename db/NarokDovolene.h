#pragma once

#include <QString>
#include <QtGlobal>

// Texts of the bulk setting of the holiday entitlement.

// An entitlement in half days as the question shows it: "  20  dny(dnů)", " 20 a půl dne",
// "  půl dne".
QString FormatNarokDovolene(qint16 pulDny);
// The question asked before the entitlement of all (or the selected) employees is set.
QString FormatNarokDovoleneDotaz(bool vybrani, qint16 pulDny);

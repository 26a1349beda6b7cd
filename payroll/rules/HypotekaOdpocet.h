#pragma once

#include <QtGlobal>

// The monthly deduction of mortgage interest in whole crowns, cut to whole hundreds: the
// year's interest (hundredths) over the months of repayment (1 to 12) and the participants of
// the contract, within the yearly limit (25 000 Kč before 2006, none after) shared among
// them. Without participants the interest itself counts up to the limit; months outside 1 to
// 12 give nothing.
qint32 GetHypotekaMesicniOdpocet(qint32 uroky, int mesice, int ucastnici, int rok);

#pragma once

#include <QtGlobal>

class CAoObdobi;

// Statutory helpers of the insurance premiums that the employee month's tax step uses.

// a x sazba / 10 000 rounded up in magnitude to a whole unit (any fraction moves the result
// to the next whole unit away from zero).
qint64 NasobekSazbyNahoru(qint64 castka, qint32 sazba);
// a / b rounded up in magnitude (b above 0).
qint64 PodilNahoru(qint64 a, qint64 b);

// The employer's part of health insurance of a base in whole crowns, in hundredths: the total
// of 13.5 % rounded up to whole crowns less one third of it rounded up.
// The employer's rate of the premium for sickness and pension insurance and the state
// employment policy, per ten thousand, in force in the period's year (26 % until 2008, 25 %
// from 2009), and the rate of the premium for pension insurance only (21.5 % in every year).
qint32 GetSazbaSocPojOrg(const CAoObdobi& obdobi);
qint32 GetSazbaDuchPojOrg(const CAoObdobi& obdobi);

qint64 ZdrPojistneZam(qint64 zaklad, const CAoObdobi& obdobi);

// The part of the current base `bezny` that still fits under the annual maximum `maximum` when
// `pouzito` was used by the earlier months: bezny - (max(0, pouzito + bezny - maximum) -
// max(0, pouzito - maximum)), never below 0.
qint64 LimitVymZaklad(qint64 maximum, qint64 pouzito, qint64 bezny);

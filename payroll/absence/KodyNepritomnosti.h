#pragma once

#include <QtGlobal>

class CAoObdobi;
class CBoSlozkyStav;

// Classifications of the absence and benefit components (the 2xxx group) by code and by the
// calculation method the firm's catalogue gives each code: wage compensation during
// incapacity, sickness benefits under the law up to 2008 and the act from 2009, maternity and
// parental periods, which absences may lie over each other and which continue each other.

// Single codes.
bool IsNahradaNeboDavka09(quint16 kod);
bool IsRodicovskyPriPraci(quint16 kod);
bool IsNemoc09(quint16 kod);
// Sickness benefits up to 2008 (2400 to 2406) in a period after 2007.
bool IsNemocDo2008OdRoku2008(quint16 kod, const CAoObdobi& obdobi);
// The hundreds digit 1 or 5, except 2502 and 2503.
bool IsSkupina1nebo5(quint16 kod);
// 2400 to 2406 become 2300 to 2306 and 2450 becomes 2350; other codes stay.
quint16 MapNemocNa09(quint16 kod);

// Single codes with their calculation method.
bool IsIntervalovaSlozka(const CBoSlozkyStav& slozky, quint16 kod);
bool IsIntervalovaSlozkaBezKraceni(const CBoSlozkyStav& slozky, quint16 kod);
bool IsNemocDavka07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsMimoNemocDavku07(const CBoSlozkyStav& slozky, quint16 kod);
bool IsPolovicniNahrada(const CBoSlozkyStav& slozky, quint16 kod);
bool IsZtrataNaVydelku(const CBoSlozkyStav& slozky, quint16 kod);
// Class 3 for the 23xx codes, 1 for the 24xx codes (0 for 2407), 0 for the 25xx codes; else
// by the method: 1 for loss of earnings before 2007, 0 for the unpaid ones, 3 for the rest.
quint8 GetTridaNepritomnosti(const CBoSlozkyStav& slozky, quint16 kod);

// Pairs of codes.
// 0 for equal codes or other class pairs, 1 for classes 1 and 3, 2 for 3 and 1, 3 for 3 and 3.
quint8 PorovnejTridyNepritomnosti(const CBoSlozkyStav& slozky, quint16 a, quint16 b);
bool IsStejnaSkupinaDo2008(const CBoSlozkyStav& slozky, quint16 a, quint16 b);
bool IsStejnaSkupina09(quint16 a, quint16 b);
bool IsStejnyKodNahrady(quint16 a, quint16 b);
bool IsObeRodicovske(quint16 a, quint16 b);
bool IsObeNemocDo2008(quint16 a, quint16 b);
bool IsObeSumace8(const CBoSlozkyStav& slozky, quint16 a, quint16 b);
// Whether absences of the two codes may lie on the same days; the rule is tried with the
// codes swapped once when the first code decides nothing.
bool IsPrekryvPripustny(const CBoSlozkyStav& slozky, quint16 a, quint16 b, bool prohozeno = false);
// `jina` when exactly one of the two codes has method `vypocet`, else `stejna`.
qint32 VyberPodleMetody(const CBoSlozkyStav& slozky, quint16 a, quint16 b, quint8 vypocet,
                        qint32 stejna, qint32 jina);
// The class of an absence item of a relation: 0 for a benefit the relation kind receives as
// such (IsDavkaProDruhDne) when the item's information word has bit 0x04; else 1 for leave
// outside the headcount, 3 for sickness benefits up to 2008, 2 for parental periods, 0 for
// other codes.
quint8 GetTridaPolozky(const CBoSlozkyStav& slozky, quint8 druhPomeru, quint16 kod,
                       quint32 informace);

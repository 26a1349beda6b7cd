/*
 * Turns a text reference into the index of one relation. The text is first parsed into a number or
 * a date range; text in neither form is compared with the relation's identifier.
 * FindPomerPodleTextu then falls back step by step to a relation that can stand for the reference,
 * whereas FindPomerProImport has no such chain and also collects the numbers it passes. Their
 * results run opposite ways: 1 means found in the first, 0 means resolved in the second.
 */
#include "payroll/relation/PomerPodleTextu.h"

#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/rules/DruhPomeruKody.h"

namespace {

// The number and date forms of a reference text.
struct PomerOdkaz
{
    int cislo = 0;
    bool sDaty = false;
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
};

// The leading integer of the text as the C library reads it (0 when there is none).
int pomerCeleCislo(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool zaporne = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        zaporne = text.at(i++) == u'-';
    qint64 cislo = 0;
    // The limit is tested before each digit is taken, so the value stays far below the qint64
    // range however long the digit run is.
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9' && cislo < 0x7fffffff)
        cislo = cislo * 10 + (text.at(i++).unicode() - u'0');
    return int(zaporne ? -cislo : std::min<qint64>(cislo, 0x7fffffff));
}

PomerOdkaz pomerCtiOdkaz(const QString& text)
{
    PomerOdkaz odkaz;
    if (text.startsWith(u':')) {
        // ":12" gives 12. ":0" or ":abc" gives 0, which the callers treat as no number and so
        // compare the whole text with the identifiers.
        odkaz.cislo = pomerCeleCislo(QStringView(text).mid(1));
    } else if (text.startsWith(u'/')) {
        odkaz.sDaty = true;
        // In "/20240101-20240331" the dates are read from positions 1 and 10; position 9 is
        // skipped, so the separator may be any character.
        SetDatumFromText(odkaz.od, text.mid(1, 8));
        SetDatumFromText(odkaz.do_, text.mid(10, 8));
    }
    return odkaz;
}

bool pomerJeDohoda(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return IsDohodaObdobi(obdobi, pomer.GetDruh(), pomer.GetDruh07());
}

// The relation's end with an open end as 31 December 2999.
COleDateTime pomerKonec(const CAoPracPomerS& pomer)
{
    return pomer.prackon.GetStatus() == COleDateTime::valid ? pomer.prackon
                                                            : InitDatum(2999, 12, 31);
}

// The relation's end is not before `od` (an empty `od` is the earliest).
bool pomerKonciOd(const CAoPracPomerS& pomer, const COleDateTime& od)
{
    // A relation with no valid end counts as ending in 2999, so it passes for ordinary dates.
    return !IsDatumLessOd(pomerKonec(pomer), od);
}

// The relation's start is not after `do_` (an empty start is the earliest, an empty `do_` the
// latest).
bool pomerZacinaDo(const CAoPracPomerS& pomer, const COleDateTime& do_)
{
    if (do_.GetStatus() != COleDateTime::valid || pomer.praczac.GetStatus() != COleDateTime::valid)
        return true;
    return GetDatumInt(pomer.praczac) <= GetDatumInt(do_);
}

} // namespace

int FindPomerPodleTextu(std::span<const CAoPracPomerS> pomery, const CAoHledaniPomeru& hledani,
                        const QString& text, qsizetype& pozice)
{
    const qsizetype konec = qsizetype(pomery.size());
    pozice = konec;
    const CAoObdobi& obdobi = hledani.obdobi;
    PomerOdkaz odkaz;
    if (text != QLatin1String("$")) {
        odkaz = pomerCtiOdkaz(text);
        qsizetype kandidat = konec;
        for (qsizetype i = 0; i < konec; ++i) {
            const CAoPracPomerS& pomer = pomery[i];
            // The order of the tests matters: a number excludes the other forms, and an agreement
            // is matched by its identifier even when the reference carries dates.
            if (odkaz.cislo >= 1) {
                if (pomer.cislo_pp == odkaz.cislo) {
                    pozice = i;
                    return 1;
                }
            } else if (!odkaz.sDaty || pomerJeDohoda(pomer, obdobi)) {
                if (pomer.ppomer_cislo == text) {
                    pozice = i;
                    return 1;
                }
            } else if (pomerKonciOd(pomer, odkaz.od) && pomerZacinaDo(pomer, odkaz.do_)) {
                // No return here, because a later agreement whose identifier equals the text still
                // takes precedence over a date match.
                kandidat = i; // the last relation that overlaps the dates wins
            }
        }
        if (kandidat != konec) {
            pozice = kandidat;
            return 1;
        }
        // A number or identifier that matched nothing ends here; only "$" and the date form go on
        // to the fallbacks.
        if (!odkaz.sDaty)
            return 0;
    }

    // In these states the first relation without the item wins. If each one has it, the last is
    // taken, so only an empty list gets past this block. Without a callback the first relation is
    // chosen at once.
    if (hledani.stavStroje == 9 || hledani.stavStroje == 10) {
        qsizetype kandidat = konec;
        for (qsizetype i = 0; i < konec; ++i) {
            if (!hledani.sPolozkouUvazku || !hledani.sPolozkouUvazku(pomery[i])) {
                pozice = i;
                return 1;
            }
            kandidat = i;
        }
        if (kandidat != konec) {
            pozice = kandidat;
            return 1;
        }
    }

    // A sole relation is accepted without the period and "$" tests applied below, but an agreement
    // still cannot answer a date reference.
    if (konec == 1) {
        if (odkaz.sDaty && pomerJeDohoda(pomery[0], obdobi))
            return 0;
        pozice = 0;
        return 1;
    }

    qsizetype nalezeno = konec;
    int pocet = 0;
    for (qsizetype i = 0; i < konec; ++i) {
        const CAoPracPomerS& pomer = pomery[i];
        if (pomer.GetStavObdobi(obdobi) < 0 || pomer.ppomer_cislo.contains(u'$'))
            continue;
        if (odkaz.sDaty && pomerJeDohoda(pomer, obdobi))
            continue;
        nalezeno = i;
        ++pocet;
    }
    // The choice must be unambiguous: with two fitting relations the result is 0 and `pozice`
    // stays at the end position.
    if (pocet != 1)
        return 0;
    pozice = nalezeno;
    return 1;
}

int FindPomerProImport(std::span<const CAoPracPomerS> pomery, const CAoObdobi& obdobi,
                       bool pouzitJediny, const QString& text, const COleDateTime& datum,
                       quint8 druh, qsizetype& pozice, std::vector<quint8>& cisla)
{
    const qsizetype konec = qsizetype(pomery.size());
    pozice = konec;
    const auto zacinaSDruhem = [&](const CAoPracPomerS& pomer) {
        return IsDatumEqual(pomer.praczac, datum) && pomer.GetDruhKod(obdobi) == druh;
    };

    if (text == QLatin1String("$") && konec == 1) {
        const CAoPracPomerS& pomer = pomery[0];
        // Recorded before the decision, so the caller receives the number even when no position is
        // set.
        cisla.push_back(quint8(pomer.cislo_pp));
        if (pouzitJediny || zacinaSDruhem(pomer)) {
            pozice = 0;
            return 0;
        }
        // A relation that ended before the date needs no month: resolved without a position.
        return IsDatumLessDo(pomer.prackon, datum) ? 0 : 1;
    }
    // With several relations `pouzitJediny` has no say: the first whose start date and kind both
    // match is taken, and the numbers collected stop at it.
    if (text == QLatin1String("$") && konec >= 2) {
        for (qsizetype i = 0; i < konec; ++i) {
            cisla.push_back(quint8(pomery[i].cislo_pp));
            if (zacinaSDruhem(pomery[i])) {
                pozice = i;
                return 0;
            }
        }
        return 1;
    }

    const PomerOdkaz odkaz = pomerCtiOdkaz(text);
    for (qsizetype i = 0; i < konec; ++i) {
        const CAoPracPomerS& pomer = pomery[i];
        // Skipped before its number is recorded, so for a date reference `cisla` holds no
        // agreements.
        if (odkaz.sDaty && pomerJeDohoda(pomer, obdobi))
            continue;
        cisla.push_back(quint8(pomer.cislo_pp));
        if (odkaz.cislo >= 1) {
            if (pomer.cislo_pp == odkaz.cislo) {
                pozice = i;
                return 0;
            }
        } else if (odkaz.sDaty) {
            // The first relation that is not an agreement decides alone.
            if (pomerKonciOd(pomer, odkaz.od) && pomerZacinaDo(pomer, odkaz.do_))
                pozice = i;
            return 1;
        } else if (pomer.ppomer_cislo == text) {
            pozice = i;
            return 0;
        }
    }
    return 1;
}

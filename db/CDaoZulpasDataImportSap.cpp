// The other personnel system's rows of a batch file (infotypes) converted into staging rows of
// the program's record types: employees, personal data, addresses, children, relations, work
// loads, wage items and absences.

#include "common/CAoObdobi.h"
#include "common/VetaPole.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoImpZpracovane.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ImpRecordsets.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"
#include "platform/COleDateTimeSpan.h"

#include <QString>
#include <cmath>
#include <map>

namespace {

// A date of the row: its digits YYYYMMDD; the empty date for none.
COleDateTime sapDatum(const CAoVeta& pole, int index)
{
    return ImpDatumZTextu(pole.value(index));
}

bool sapPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// YYYYMMDD as a number; 0 for the empty date.
QString sapCisloData(const COleDateTime& datum)
{
    if (!sapPlatne(datum))
        return QStringLiteral("0");
    return QString::number(datum.GetYear() * 10000 + datum.GetMonth() * 100 + datum.GetDay());
}

// The relation reference of a staged work load, wage item or absence: "/" start "-" end.
QString sapReference(const COleDateTime& od, const COleDateTime& do_)
{
    // A row from 1 January 2024 with no end date gives "/20240101-0", since an empty date becomes
    // 0 and not an empty text.
    return u'/' + sapCisloData(od) + u'-' + sapCisloData(do_);
}

// -1, 0 or 1 as the date's month lies before, in or after the period; an empty date before.
int sapMesicVuci(const COleDateTime& datum, const CAoObdobi& obdobi)
{
    if (!sapPlatne(datum))
        return -1;
    // Months are counted through the years so that neighbours differ by one: December 2023 is 2023
    // * 12 + 12 = 24288 and January 2024 is 24289. The day plays no part.
    const int a = datum.GetYear() * 12 + datum.GetMonth();
    const int b = int(obdobi.GetRok()) * 12 + int(obdobi.GetMesic());
    return a < b ? -1 : (a > b ? 1 : 0);
}

COleDateTime sapDenPred(const COleDateTime& datum)
{
    if (!sapPlatne(datum))
        return datum;
    return datum - COleDateTimeSpan(1, 0, 0, 0);
}

qint32 sapCislo(const CAoVeta& pole, int index)
{
    return ParseLong(pole.value(index), 0);
}

// The record of the type with every field "#" but its head and the person.
CAoVeta sapVeta(quint32 typ, const CAoVeta& pole)
{
    // The count is the highest field index plus one and must cover the indexes the converters
    // write: type 1 is written up to field 36, type 20 up to 18, type 31 up to 11.
    int pocet = 0;
    switch (typ) {
    case 1:
        pocet = 37;
        break;
    case 3:
        pocet = 15;
        break;
    case 9:
        pocet = 14;
        break;
    case 17:
        pocet = 35;
        break;
    case 18:
        pocet = 80;
        break;
    case 19:
        pocet = 18;
        break;
    case 20:
        pocet = 19;
        break;
    default:
        pocet = 12; // 31
        break;
    }
    CAoVeta veta(pocet, QStringLiteral("#"));
    veta[0] = QStringLiteral("@%1").arg(typ);
    veta[1] = QString();
    veta[2] = pole.value(1);
    return veta;
}

// The converters of one run, on the firm and batch of the reading.
class ImpPrevodSap
{
public:
    // The object keeps references to the data object and the defaults, so both must outlive it.
    // The two periods are held as copies: m_aktualni decides which dates are still of interest,
    // m_vUzivani which codes a relation gets.
    ImpPrevodSap(CDaoZulpasData& data, qint32 firma, qint32 davka, const CDaoImpVychozi& vychozi)
        : m_data(data), m_firma(firma), m_davka(davka), m_vychozi(vychozi),
          m_aktualni(data.GetCasovyStav()->GetAktualniObdobi()),
          m_vUzivani(data.GetCasovyStav()->GetObdobi())
    {
    }

    // Turns a personnel action into a staging row. Actions 3 and 4 give a record 20 and leave
    // konec and posledniCislo alone; the others write a relation, record 17, and hand back its
    // number and whether it was ended, for the person's next row.
    int ConvertSap0000(const CAoVeta& pole, qint32& konec, qint32& posledniCislo)
    {
        const qint32 akce = sapCislo(pole, 10);
        const QString textAkce = pole.value(10) + pole.value(11);
        COleDateTime od = sapDatum(pole, 3);
        const COleDateTime do_ = sapDatum(pole, 2);
        if (akce == 3 || akce == 4) {
            CAoVeta veta = sapVeta(20, pole);
            // An action 3 that began before the current month is looked up from the first day of
            // that month: in May 2024, a start of 10 January becomes 1 May. An empty start counts
            // as earlier and is moved too. Field 6 still keeps the start as the row gives it.
            const COleDateTime hledatOd =
                akce == 3 && sapMesicVuci(od, m_aktualni) < 0
                    ? COleDateTime(m_aktualni.GetRok(), m_aktualni.GetMesic(), 1, 0, 0, 0)
                    : od;
            veta[5] = pole.value(11);
            if (akce == 3) {
                veta[3] = sapReference(hledatOd, do_);
                veta[6] = pole.value(3);
                veta[7] = pole.value(2);
                veta[18] = QStringLiteral("I");
            } else {
                // The end written for action 4 is the day before its start: 1 June 2024 gives
                // 20240531. Field 6 stays "#".
                const COleDateTime den = sapDenPred(od);
                veta[3] = sapReference(den, do_);
                veta[7] = sapCisloData(den);
                veta[18] = QStringLiteral("E");
            }
            // When no relation meets the dates the search gives 0, and the row is then filed under
            // relation 1.
            qint32 cislo = pomer(pole, hledatOd, do_);
            if (cislo == 0)
                cislo = 1;
            return m_data.InsertImp20Neprit(m_firma, m_davka, veta, &cislo);
        }
        CDaoImp17Pomer rs(&m_data.GetDatabase());
        const QString pnr = pole.value(1);
        CAoVeta veta = sapVeta(17, pole);
        qint32 cislo = posledniCislo;
        const bool ukonceni = akce == 5 || akce == 8 || akce == 10;
        if (akce == 1 || akce == 6) {
            cislo = m_data.GetNextImpCislo(rs, m_firma, m_davka, pnr);
            veta[4] = pole.value(3);
            veta[22] = textAkce;
        } else if (ukonceni) {
            // With no number carried over, the latest relation is taken, one below the next
            // number. If that leaves 0, the check further down asks for the next number instead.
            if (cislo == 0)
                cislo = m_data.GetNextImpCislo(rs, m_firma, m_davka, pnr) - 1;
            veta[5] = sapCisloData(sapDenPred(od));
            veta[24] = textAkce;
        }
        veta[3] = QStringLiteral("$");
        if (cislo == 0)
            cislo = m_data.GetNextImpCislo(rs, m_firma, m_davka, pnr);
        int vysledek = 0;
        // After an ending konec is 1 and the row is inserted without looking for a waiting one.
        // Otherwise a waiting row of that number is updated.
        if (konec == 0 && m_data.ExistsImpRow(rs, m_firma, m_davka, pnr, &cislo))
            vysledek = m_data.UpdateImp17Pomer(m_firma, m_davka, veta, cislo);
        else
            vysledek = m_data.InsertImp17Pomer(m_firma, m_davka, veta, &cislo);
        konec = ukonceni ? 1 : 0;
        posledniCislo = cislo;
        return vysledek;
    }

    // Fills the firm and unit of the employee record and one field of the relation. When the dates
    // meet no relation that second part is left out, not inserted.
    int ConvertSap0001(const CAoVeta& pole)
    {
        CAoVeta veta = sapVeta(1, pole);
        veta[5] = m_data.GetCasovyStav()->GetFirmaNazev();
        const QString stredisko = pole.value(20);
        // The unit is what follows the first hyphen: "1000-210" gives "210" and "10-20-30" gives
        // "20-30". A text without a hyphen is taken whole.
        const qsizetype pomlcka = stredisko.indexOf(u'-');
        veta[6] = pomlcka < 0 ? stredisko : stredisko.mid(pomlcka + 1);
        int vysledek = vlozitNeboZmenit(1, veta);
        CAoVeta pomerVeta = sapVeta(17, pole);
        pomerVeta[3] = QStringLiteral("$");
        pomerVeta[26] = pole.value(26);
        const qint32 cislo = pomer(pole, sapDatum(pole, 3), sapDatum(pole, 2));
        if (cislo > 0)
            vysledek |= m_data.UpdateImp17Pomer(m_firma, m_davka, pomerVeta, cislo);
        return vysledek;
    }

    int ConvertSap0002(const CAoVeta& pole)
    {
        CAoVeta veta = sapVeta(1, pole);
        // Pairs of target field and source field, so {9, 10} copies field 10 of the row into field
        // 9 of the record. Targets must stay below 37, the size sapVeta gives type 1.
        const std::pair<int, int> mapa[] = {{3, 32},  {4, 11},  {9, 10},  {10, 13}, {11, 14},
                                            {14, 24}, {15, 28}, {28, 30}, {32, 25}, {36, 22}};
        for (const auto& [cil, zdroj] : mapa)
            veta[cil] = pole.value(zdroj);
        return vlozitNeboZmenit(1, veta);
    }

    // The subtype in field 10 chooses the table: 1 goes to the employee record and personal data,
    // 0 to the separate address record 31. Other subtypes are passed over with result 0.
    int ConvertSap0006(const CAoVeta& pole)
    {
        const qint32 podtyp = sapCislo(pole, 10);
        if (podtyp == 1) {
            CAoVeta veta = sapVeta(1, pole);
            veta[19] = pole.value(13);
            veta[21] = pole.value(18);
            veta[23] = pole.value(12);
            veta[24] = QString(pole.value(14)).remove(u' ');
            veta[26] = pole.value(19);
            veta[27] = pole.value(15);
            int vysledek = vlozitNeboZmenit(1, veta);
            CAoVeta osobni = sapVeta(3, pole);
            osobni[7] = pole.value(16);
            osobni[8] = QStringLiteral("6");
            vysledek |= vlozitNeboZmenit(3, osobni);
            return vysledek;
        }
        if (podtyp == 0) {
            CAoVeta veta = sapVeta(31, pole);
            veta[3] = pole.value(13);
            veta[7] = pole.value(12);
            veta[8] = pole.value(14);
            veta[10] = pole.value(19);
            veta[11] = pole.value(15);
            return vlozitNeboZmenit(31, veta);
        }
        return 0;
    }

    // Makes a work load and up to five wage items from one row. The load is written first because
    // its insert gets the relation number by pointer, and the wage items use the number as it
    // stands after that call.
    int ConvertSap0008(const CAoVeta& pole)
    {
        const COleDateTime od = sapDatum(pole, 3);
        const COleDateTime do_ = sapDatum(pole, 2);
        if (sapMesicVuci(od, m_aktualni) > 0)
            return 0;
        // The share comes in hundredths of a percent: 8000 means 80 %.
        const double procento = sapCislo(pole, 16) / 100.0;
        const qint32 tydne = m_vychozi.tydenniUvazek;
        const QString reference = sapReference(od, do_);
        CAoVeta uvazek = sapVeta(18, pole);
        uvazek[3] = reference;
        if (procento > 0) {
            uvazek[4] = QString::number(m_vychozi.zpusOdmen);
            uvazek[5] = procento == 100 ? QStringLiteral("0") : QStringLiteral("1");
        } else {
            uvazek[4] = QStringLiteral("50");
            uvazek[5] = QStringLiteral("50");
        }
        uvazek[6] = QString::number(tydne);
        // The actual load is the full one times the share, rounded to a whole number: 2400 at 80 %
        // gives 1920.
        uvazek[7] = QString::asprintf("%.0f", tydne * procento / 100);
        qint32 cislo = pomer(pole, od, do_);
        int vysledek = 0;
        CDaoImp18Uvazek rs(&m_data.GetDatabase());
        if (cislo > 0 && m_data.ExistsImpRow(rs, m_firma, m_davka, pole.value(1), &cislo))
            vysledek = m_data.UpdateImp18Uvazek(m_firma, m_davka, uvazek, cislo);
        else
            vysledek = m_data.InsertImp18Uvazek(m_firma, m_davka, uvazek, &cislo);
        // The groups lie seven fields apart: kinds in fields 20, 27, 34, 41 and 48, amounts two
        // fields further on, in 22, 29, 36, 43 and 50. A group without a kind is skipped and the
        // later ones are still read.
        for (int k = 1; k <= 5; ++k) {
            const QString druhMzdy = pole.value(13 + 7 * k);
            if (druhMzdy.isEmpty())
                continue;
            CAoVeta mzda = sapVeta(19, pole);
            mzda[3] = reference;
            mzda[5] = druhMzdy;
            const qint32 castka = sapCislo(pole, 15 + 7 * k);
            // The full-time amount; without a share of working time the amount as it stands.
            mzda[9] = QString::number(procento > 0 ? std::llround(castka * 100 / procento)
                                                   : qint64(castka));
            mzda[14] = QStringLiteral("A1");
            vysledek |= m_data.InsertImp19Mzda(m_firma, m_davka, mzda, &cislo);
        }
        return vysledek;
    }

    int ConvertSap0014(const CAoVeta& pole)
    {
        const COleDateTime od = sapDatum(pole, 3);
        const COleDateTime do_ = sapDatum(pole, 2);
        if (sapMesicVuci(od, m_aktualni) > 0)
            return 0;
        CAoVeta mzda = sapVeta(19, pole);
        mzda[3] = sapReference(od, do_);
        mzda[5] = pole.value(10);
        mzda[9] = QString::number(sapCislo(pole, 13));
        mzda[14] = QStringLiteral("A1");
        return vlozitMzdu(pole, od, do_, mzda);
    }

    // The kind of relation depends on field 17 and on the year of the period in use, not of the
    // current one: "C" gives 3 up to 2008 and 7 from 2009, "W" gives 40 in both cases, other codes
    // give 0 and 1. The code itself is kept in field 23.
    int ConvertSap0016(const CAoVeta& pole)
    {
        CAoVeta veta = sapVeta(17, pole);
        veta[3] = QStringLiteral("$");
        const QString druh = pole.value(17);
        const bool do2008 = m_vUzivani.GetRok() <= 2008;
        if (druh == QLatin1String("C"))
            veta[6] = do2008 ? QStringLiteral("3") : QStringLiteral("7");
        else if (druh == QLatin1String("W"))
            veta[6] = QStringLiteral("40");
        else
            veta[6] = do2008 ? QStringLiteral("0") : QStringLiteral("1");
        veta[23] = druh;
        const qint32 cislo = pomer(pole, sapDatum(pole, 3), sapDatum(pole, 2));
        return cislo > 0 ? m_data.UpdateImp17Pomer(m_firma, m_davka, veta, cislo) : 0;
    }

    int ConvertSap0021(const CAoVeta& pole)
    {
        CAoVeta veta = sapVeta(9, pole);
        veta[5] = pole.value(16);
        veta[6] = pole.value(15);
        veta[7] = pole.value(47);
        return m_data.InsertImp09Dite(m_firma, m_davka, veta);
    }

    // Stages a positive value as a wage item if the row's span touches the current month. For May
    // 2024, a span from March to 31 May passes; one ending on 30 April or starting on 1 June gives
    // nothing.
    int ConvertSap0032(const CAoVeta& pole)
    {
        const qint32 hodnota = sapCislo(pole, 13);
        if (hodnota <= 0)
            return 0;
        const COleDateTime od = sapDatum(pole, 3);
        const COleDateTime do_ = sapDatum(pole, 2);
        // An open end (no date) is not before the period.
        if (sapMesicVuci(od, m_aktualni) > 0 ||
            (sapPlatne(do_) && sapMesicVuci(do_, m_aktualni) < 0))
            return 0;
        CAoVeta mzda = sapVeta(19, pole);
        mzda[3] = sapReference(od, do_);
        mzda[4] = QStringLiteral("1100");
        // The value is in hundredths and is rounded to whole units, halves away from zero: 12345
        // gives 123 and 12350 gives 124.
        mzda[9] = QString::number(std::llround(hodnota / 100.0));
        mzda[14] = QStringLiteral("A0");
        return vlozitMzdu(pole, od, do_, mzda);
    }

    int ConvertSap0105(const CAoVeta& pole)
    {
        if (sapCislo(pole, 10) != 20)
            return 0;
        CAoVeta veta = sapVeta(3, pole);
        veta[9] = pole.value(11);
        veta[10] = QStringLiteral("4");
        return vlozitNeboZmenit(3, veta);
    }

private:
    // The result 0 means no relation, and callers differ in their answer: wage items and records
    // 20 fall back to 1, updates of a relation are left out, a work load is inserted with the 0.
    qint32 pomer(const CAoVeta& pole, const COleDateTime& od, const COleDateTime& do_)
    {
        return m_data.FindImpPomerCislo(m_firma, m_davka, pole.value(1), od, do_);
    }

    // A wage item of the relation the dates meet, of the first one when none does.
    int vlozitMzdu(const CAoVeta& pole, const COleDateTime& od, const COleDateTime& do_,
                   const CAoVeta& mzda)
    {
        qint32 cislo = pomer(pole, od, do_);
        if (cislo == 0)
            cislo = 1;
        return m_data.InsertImp19Mzda(m_firma, m_davka, mzda, &cislo);
    }

    // The person's waiting row of the table is updated, else a row inserted.
    int vlozitNeboZmenit(quint32 typ, const CAoVeta& veta)
    {
        // The table pointer is used without a test, so the type must be one that has a table. The
        // default branch below writes record 31, so a further type needs a case of its own.
        CDaoImpRecordset rs(&m_data.GetDatabase(), *ImpTabulkaTypu(typ));
        const bool existuje = m_data.ExistsImpRow(rs, m_firma, m_davka, veta[2]);
        switch (typ) {
        case 1:
            return existuje ? m_data.UpdateImp01Prac(m_firma, m_davka, veta)
                            : m_data.InsertImp01Prac(m_firma, m_davka, veta);
        case 3:
            return existuje ? m_data.UpdateImp03Osdata(m_firma, m_davka, veta)
                            : m_data.InsertImp03Osdata(m_firma, m_davka, veta);
        default:
            return existuje ? m_data.UpdateImp31PrAdresa(m_firma, m_davka, veta)
                            : m_data.InsertImp31PrAdresa(m_firma, m_davka, veta);
        }
    }

    CDaoZulpasData& m_data;
    qint32 m_firma;
    qint32 m_davka;
    const CDaoImpVychozi& m_vychozi;
    CAoObdobi m_aktualni;
    CAoObdobi m_vUzivani;
};

} // namespace

// A converter is built anew for each row, so what must last between rows is kept by the caller in
// konec and posledniCislo. Both have to be 0 at a person's first row, or its actions could be
// joined to another person's relation number. An infotype not named here gives 0, the same as a
// row passed over.
int CDaoZulpasDataPracovnik::ConvertSapRecord(qint32 firma, qint32 davka, const CAoVeta& pole,
                                              const QString& infotyp, qint32& konec,
                                              qint32& posledniCislo,
                                              std::map<QString, QString>* pary,
                                              const CDaoImpVychozi& vychozi)
{
    ImpPrevodSap prevod(celek(), firma, davka, vychozi);
    if (infotyp == QLatin1String("0000"))
        return prevod.ConvertSap0000(pole, konec, posledniCislo);
    if (infotyp == QLatin1String("0001"))
        return prevod.ConvertSap0001(pole);
    if (infotyp == QLatin1String("0002"))
        return prevod.ConvertSap0002(pole);
    if (infotyp == QLatin1String("0006"))
        return prevod.ConvertSap0006(pole);
    if (infotyp == QLatin1String("0008"))
        return prevod.ConvertSap0008(pole);
    if (infotyp == QLatin1String("0014") || infotyp == QLatin1String("0015"))
        return prevod.ConvertSap0014(pole);
    if (infotyp == QLatin1String("0016"))
        return prevod.ConvertSap0016(pole);
    if (infotyp == QLatin1String("0021"))
        return prevod.ConvertSap0021(pole);
    if (infotyp == QLatin1String("0032")) {
        // The map is optional. The pair is stored before the conversion, so a row that stages
        // nothing still counts, and emplace keeps the first value when the person comes again.
        if (pary)
            pary->emplace(pole.value(1), pole.value(10));
        return prevod.ConvertSap0032(pole);
    }
    if (infotyp == QLatin1String("0105"))
        return prevod.ConvertSap0105(pole);
    return 0;
}

/*
 * Writes one employee as exchange text lines: Vety walks the engine's employee, month, tax years
 * and relations in a fixed order and turns each into a numbered record. Wage, absence and
 * deduction items first pass through the static Get...ExportHodnoty methods, which look up the
 * exchange layout of the item's calculation method and spread its packed stored fields over plain
 * values, or say that it is not exported. Along the way Vety notes the departments, objects,
 * organisations and components it names in the caller's sets. Code texts and organisations are
 * read from the database once and then kept in two maps for the life of the object, so one object
 * is meant to serve many employees of one firm.
 */
#include "exchange/CBoExportPracovnika.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerKalendarS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/VetaPole.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataFirma.h"
#include "exchange/CBoExportFirmy.h"
#include "payroll/base/CAoTTarifText.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/COleDateTimeInline.h"

#include <QSqlQuery>
#include <algorithm>
#include <vector>

namespace {

constexpr quint16 kExpPracVyplata = 5099;
// Tax years and month incomes with another payer number are passed over in records 7, 8 and 9.
constexpr int kExpPracPlatce = 1;

QString expPracN(qint64 hodnota)
{
    return QString::number(hodnota);
}

QString expPracB(bool podminka)
{
    return podminka ? QStringLiteral("1") : QStringLiteral("0");
}

// The mark differs from an empty text: "#" says the record has no value for the field, while an
// empty text is itself a value. The string is built once and handed out by reference.
const QString& expPracNic()
{
    static const QString nic = QStringLiteral("#");
    return nic;
}

// Fills a block whose source is missing. The count must equal the number of fields the block would
// otherwise have, because fields are told apart by position alone.
QStringList expPracNicKrat(int pocet)
{
    QStringList pole;
    for (int i = 0; i < pocet; ++i)
        pole << expPracNic();
    return pole;
}

// One record: "@<id>||" and every field followed by the separator; texts escaped so that a
// "|" or a line break in a stored text stays inside its field (the mark of no value, "#", has
// nothing to escape).
QString expPracVeta(int id, const QStringList& pole)
{
    // Callers pass raw texts. Escaping them earlier as well would escape them twice.
    return CBoExportFirmy::Veta(id, pole);
}

// The low or high 16 bits of a 32-bit value as a signed number.
qint32 expPracDolni(qint32 hodnota)
{
    // The mask is taken on the unsigned value and the cast to 16 bits restores the sign:
    // 0x000201E0 gives 480, and 0x0002FFFF gives -1. A half therefore ranges from -32768 to 32767.
    return qint16(quint32(hodnota) & 0xFFFF);
}

qint32 expPracHorni(qint32 hodnota)
{
    // Shifting the unsigned value keeps the sign bit of the whole from being smeared over the
    // result: 0x000201E0 gives 2, and 0xFFFF0000 gives -1.
    return qint16(quint32(hodnota) >> 16);
}

QString expPracOrient(const CAoCisloOrient& cislo)
{
    // Only a zero number without a letter counts as no orientation number; a zero with a letter is
    // still written, as "0a".
    if (cislo.m_wCislo == 0 && cislo.m_cPismeno.isNull())
        return {};
    QString text = QString::number(cislo.m_wCislo);
    // A space stands for no letter, so 12 with a space gives "12" and 12 with a letter b gives
    // "12b".
    if (!cislo.m_cPismeno.isNull() && cislo.m_cPismeno != u' ')
        text += cislo.m_cPismeno;
    return text;
}

} // namespace

// Both references are kept, not copied, so the data and the time state must outlive this object.
// The maps are never emptied, so a code or organisation changed in the database after its first
// use keeps its old text here.
CBoExportPracovnika::CBoExportPracovnika(CDaoZulpasDataFirma& data, const CBoCasovyStav& stav)
    : m_data(data), m_stav(stav)
{
}

QString CBoExportPracovnika::FormatDatum(const COleDateTime& datum)
{
    // A year before 1900 counts as no date, even when the status is valid.
    if (datum.GetStatus() != COleDateTime::valid || datum.GetYear() < 1900 ||
        (datum.GetYear() == 1899))
        return {};
    // Every record of an employee carries dates: the ten characters are written in place
    // rather than through three substitutions. A valid date's year has four digits.
    const auto cifra = [](int cislo) { return QChar(char16_t(u'0' + cislo % 10)); };
    // Pads with a space, not a zero: 5 gives " 5" and 15 gives "15". The second character needs no
    // division, since cifra takes the last digit itself.
    const auto dve = [&cifra](QChar* cil, int cislo) {
        cil[0] = cislo >= 10 ? cifra(cislo / 10) : QChar(u' ');
        cil[1] = cifra(cislo);
    };
    const int rok = datum.GetYear();
    // The buffer starts with undefined content, so each of the ten positions has to be written
    // below: 0-1 day, 2 dot, 3-4 month, 5 dot, 6-9 year. A change of the layout must keep the
    // length and the writes in step.
    QString text(10, Qt::Uninitialized);
    QChar* const znaky = text.data();
    dve(znaky, datum.GetDay());
    znaky[2] = u'.';
    dve(znaky + 3, datum.GetMonth());
    znaky[5] = u'.';
    // Each division moves the wanted digit to the last place, which cifra then cuts out: for 2009
    // the quotients 2, 20, 200 and 2009 give 2, 0, 0, 9.
    znaky[6] = cifra(rok / 1000);
    znaky[7] = cifra(rok / 100);
    znaky[8] = cifra(rok / 10);
    znaky[9] = cifra(rok);
    return text;
}

// The masks passed in hold two bits for a month, January lowest, the same layout from which Vety
// takes the state of a single month.
QString CBoExportPracovnika::FormatMesice(quint32 maska)
{
    // The mask text of the exchange format, as the import reads it back.
    return FormatMaska2(maska, 12);
}

// The returned reference stays valid while further organisations are added, because a std::map
// does not move its entries. The firm is part of the key, so equal organisation numbers of two
// firms do not mix.
const CBoExportPracovnika::KodMisto& CBoExportPracovnika::kodMisto(qint32 firma, qint32 org)
{
    const auto [it, novy] = m_organizace.try_emplace({firma, org});
    // try_emplace has already stored an empty entry at this point. An organisation that cannot be
    // loaded keeps that entry and is not asked for again, and number 0 never reaches the database.
    if (novy && org != 0) {
        CAoOrganizace o;
        if (m_data.LoadOrganizace(firma, org, &o))
            it->second = {o.ico_kod, o.misto};
    }
    return it->second;
}

// Translates an internal code into the text stored for it in the firm's code list. The map is
// keyed by the code alone while the query also uses the current firm, so the firm must not change
// during the life of the object.
QString CBoExportPracovnika::vkod(qint32 kod)
{
    if (kod == 0)
        return {};
    if (const auto it = m_vkody.find(kod); it != m_vkody.end())
        return it->second;
    CDaoSqlText dotaz("SELECT [czm_vkod] FROM [UZIV_CISELNIK] WHERE [firma_id] = ");
    dotaz.appendValue(m_stav.GetFirma());
    dotaz += " AND [uzc_kod] = ";
    dotaz.appendValue(kod);
    QSqlQuery radek = m_data.GetDatabase().Run(dotaz);
    const QString text = radek.next() ? radek.value(0).toString() : QString();
    // A code without a row is remembered as an empty text too, which spares a repeated query for
    // each employee who carries it.
    m_vkody[kod] = text;
    return text;
}

// The stored fields of a wage item mean different things under different methods, so the method's
// exchange layout decides which of them is read as minutes, units, crowns or per cent. On false
// the values are all zero and the caller leaves the item out.
bool CBoExportPracovnika::GetMzdaExportHodnoty(quint8 vypocet, const CBoMzdaS& p,
                                               CBoExportMzdaHodnoty& h)
{
    using V = VypocetVymena;
    // Clearing first lets each case set only what its layout carries; the rest goes into the
    // record as 0, even when the caller reuses the structure.
    h = {};
    // The high half of the units holds a combined tariff code, which is split into class and step;
    // bit 0x02 of the item's information sets the automatic flag. Layouts that also need minutes
    // take them from the low half.
    const auto tarif = [&] {
        const quint16 kod = quint16(expPracHorni(p.pocjed));
        h.tarifTrida = GetKodBezSkupiny(kod);
        h.tarifStupen = GetKodStupne(kod);
        h.tarifAuto = (p.informace & 0x02) ? 1 : 0;
    };
    switch (GetVypocetPopis(vypocet).vymena.mzda) {
    case V::MzdaZadna:
        return false;
    case V::MzdaCastka:
        h.sazbaKc = p.sazba;
        return true;
    case V::MzdaHodiny:
        h.minuty = p.pocjed;
        return true;
    case V::MzdaHodinySazba:
        h.minuty = p.pocjed;
        h.sazbaKc = p.sazba;
        return true;
    case V::MzdaUkol:
        // The hours and the norm hours stand in the low and the high half of the units.
        h.minuty = expPracDolni(p.pocjed);
        h.minutyNorm = expPracHorni(p.pocjed);
        h.sazbaKc = p.sazba;
        return true;
    case V::MzdaNormohodiny:
        h.minutyNorm = p.pocjed;
        h.sazbaKc = p.sazba;
        return true;
    case V::MzdaHodinyProcento:
        h.minuty = p.pocjed;
        h.sazbaProc = p.sazba;
        return true;
    case V::MzdaJednotky:
        h.jednotky = p.pocjed;
        h.sazbaKc = p.sazba;
        return true;
    // The base amount comes from the units field and the per cent from the rate field, so here the
    // units are crowns.
    case V::MzdaProcentoZCastky:
        h.sazbaKc = p.pocjed;
        h.sazbaProc = p.sazba;
        return true;
    case V::MzdaTarif:
        h.minuty = expPracDolni(p.pocjed);
        h.sazbaKc = p.sazba;
        tarif();
        return true;
    // Both halves of the units are used: 0x000201E0 gives 480 minutes and 2 units.
    case V::MzdaInterval:
        h.minuty = expPracDolni(p.pocjed);
        h.jednotky = expPracHorni(p.pocjed);
        h.sazbaKc = p.sazba;
        return true;
    // In the layouts with days the rate field holds the number of days, not a price, and so it
    // goes to the units.
    case V::MzdaDnyHodiny:
        h.minuty = p.pocjed;
        h.jednotky = p.sazba;
        return true;
    case V::MzdaDnyCastka:
        h.jednotky = p.sazba;
        h.sazbaKc = p.pocjed;
        return true;
    case V::MzdaValuta:
        h.sazbaKc = p.pocdal;
        return true;
    // Three values come from two fields: the low half of the units gives the count, the high half
    // the per cent, and the rate the crowns.
    case V::MzdaCtvrtleti:
        h.jednotky = expPracDolni(p.pocjed);
        h.sazbaKc = p.sazba;
        h.sazbaProc = expPracHorni(p.pocjed);
        return true;
    case V::MzdaDny:
        h.jednotky = p.sazba;
        return true;
    // The tariff code already takes the high half of the units, so the interval count comes from
    // the object number, unlike in MzdaInterval.
    case V::MzdaTarifInterval:
        h.minuty = expPracDolni(p.pocjed);
        h.jednotky = p.cislo_obj;
        h.sazbaKc = p.sazba;
        tarif();
        return true;
    case V::MzdaHodinyDolni:
        h.minuty = expPracDolni(p.pocjed);
        return true;
    case V::MzdaTarifProcento:
        h.minuty = expPracDolni(p.pocjed);
        h.jednotky = p.cislo_obj;
        h.sazbaKc = p.sazba;
        h.sazbaProc = p.pocdal;
        tarif();
        return true;
    // Here it is pocdal that is split into halves, the count in the low one and the per cent in
    // the high one; pocjed is not read.
    case V::MzdaSmeny:
        h.jednotky = expPracDolni(p.pocdal);
        h.sazbaKc = p.sazba;
        h.sazbaProc = expPracHorni(p.pocdal);
        return true;
    case V::MzdaTarifMinimalni:
        h.sazbaKc = p.pocdal;
        h.sazbaProc = p.sazba;
        tarif();
        return true;
    case V::MzdaValutaHodiny:
        h.minuty = p.pocjed;
        h.sazbaKc = p.pocdal;
        return true;
    }
    // Reached only by a layout value that has no case above; the item is then left out like one
    // with MzdaZadna.
    return false;
}

// The absence layout is a set of bits, not a single choice: the per cent and the benefit data are
// added independently, and an absence with neither is still exported, with zeros.
bool CBoExportPracovnika::GetNepritExportHodnoty(quint8 vypocet, const CBoNeprS& p,
                                                 CBoExportNepritHodnoty& h)
{
    using V = VypocetVymena;
    h = {};
    const quint8 vymena = GetVypocetPopis(vypocet).vymena.nepritomnost;
    if (!(vymena & V::kNepritomnost))
        return false;
    if (vymena & V::kNepritProcento)
        h.sazbaProc = p.sazba;
    // A negative document number is written as 0. Bit 0x04 of the information means not paid, so
    // it is turned round: set gives 0, clear gives 1.
    if (vymena & V::kNepritDavka) {
        h.zapVyd = p.zapvyd;
        h.doklad = p.doklad_cislo < 0 ? 0 : p.doklad_cislo;
        h.platit = (p.informace & 0x04) ? 0 : 1;
    }
    return true;
}

// Works in two stages: the exchange layout settles most deductions at once, and those with
// SrazkaBezna go on to a second choice by the calculation method itself. On false the values stay
// zero and the item is left out.
bool CBoExportPracovnika::GetSrazkaExportHodnoty(quint8 vypocet, const CBoSrazkaS& p,
                                                 CBoExportSrazkaHodnoty& h)
{
    using V = VypocetVymena;
    h = {};
    // The deduction import reads the amount fields in hundredths of a crown, while most
    // deductions keep their amounts in whole crowns: those are written in hundredths, so that
    // the program reads its own file back (a deduction of 500 Kč would come back as 5 Kč).
    const auto setiny = [](qint32 koruny) { return qint64(koruny) * 100; };
    // For the layouts that call this, bit 0x80 of the last period's year word is a flag, and it
    // travels in the day field as 1 or 0.
    const auto denPosledni = [&] { h.den = (p.posledni.rok & 0x80) ? 1 : 0; };
    switch (GetVypocetPopis(vypocet).vymena.srazka) {
    case V::SrazkaZadna:
        return false;
    case V::SrazkaDatum: {
        // An advance returned is kept negative; the record carries its amount as the advance
        // paid does.
        h.mesicne = setiny(vypocet == Vypocet::ZALOHY_DATMINUS ? -p.hodnota : p.hodnota);
        const COleDateTime datum = ToDatum(p.pocjed);
        // Without a usable date the three parts stay 0, and Vety writes them as "#". The year test
        // also catches the zero OLE date, which is 30 December 1899.
        if (datum.GetStatus() == COleDateTime::valid && datum.GetYear() > 1899) {
            h.den = datum.GetDay();
            h.mesic = datum.GetMonth();
            h.rok = datum.GetYear();
        }
        return true;
    }
    // The rate goes out as stored, without the factor of 100 that the next layout applies to its
    // amount.
    case V::SrazkaMesicne:
        h.mesicne = p.sazba;
        return true;
    case V::SrazkaHodnota:
        h.mesicne = setiny(p.hodnota);
        return true;
    case V::SrazkaPenzijni:
        h.mesicne = p.sazba;
        h.jednotky = p.pocdal;
        denPosledni();
        return true;
    case V::SrazkaZivotni:
        h.mesicne = p.sazba;
        denPosledni();
        return true;
    // The amount left goes to the total and the instalment to the monthly field, both in
    // hundredths: 12 000 left at 500 a month gives 1200000 and 50000.
    case V::SrazkaZbyva:
        h.celkem = setiny(p.pocjed);
        h.mesicne = setiny(p.sazba);
        return true;
    case V::SrazkaOsr:
        h.mesicne = setiny(p.sazba);
        h.posledni = setiny(p.pocjed);
        return true;
    case V::SrazkaValuta:
        // The foreign amount (in hundredths) and its currency go where the deduction import
        // reads them back; the crowns stay in the monthly field.
        h.celkem = p.pocdal;
        h.mesicne = setiny(p.sazba);
        h.jednotky = p.pocjed;
        h.mena = quint16(p.cislo_obj);
        return true;
    // Leaves only this switch; the values are filled by the one below.
    case V::SrazkaBezna:
        break;
    }
    // A method with a field order of its own needs a case here; any other falls to the default,
    // which multiplies both the rate and the units by 100.
    switch (vypocet) {
    case Vypocet::SRAZKY_KCSJED:
        // The price per unit and the units: kept as they are stored.
        h.mesicne = p.sazba;
        h.jednotky = p.pocjed;
        break;
    case Vypocet::SRAZKY_PUJCKADO:
        // The last instalment and the period it falls in go where the import reads them.
        h.mesicne = setiny(p.sazba);
        h.posledni = setiny(p.pocjed);
        h.mesic = p.posledni.mesic;
        h.rok = p.posledni.rok;
        break;
    case Vypocet::SRAZKY_PROCHRUBA:
    case Vypocet::SRAZKY_PROCCISTA:
    case Vypocet::SRAZKY_PROCCIDAV:
    case Vypocet::SRAZKY_PROCCIS_PRJ:
        // The rate (hundredths of a per cent) in the per-cent field, where the import reads
        // it; the total in the total's field, which the import reads for these methods, so
        // that the one field does not carry both. The minimum deduction is not exchanged.
        h.mesicne = p.sazba;
        h.jednotky = p.sazba;
        h.celkem = setiny(p.pocjed);
        break;
    case Vypocet::SRAZKY_KCZBYVAUROK:
        // The interest rate (hundredths of a per cent, kept in the last period's year word)
        // in the per-cent field and the amount left to pay in the total's field, as for a
        // deduction of method 92.
        h.mesicne = setiny(p.sazba);
        h.celkem = setiny(p.pocjed);
        h.jednotky = p.posledni.rok;
        break;
    default:
        h.mesicne = setiny(p.sazba);
        h.jednotky = setiny(p.pocjed);
        break;
    }
    return true;
}

// Every record starts with the same personal number, which ties the lines to one employee. The
// month may be missing: records 2, 5, 6 and 18 are then still written with empty or default
// values, while 19, 20 and 21 are left out. The sets are only added to, so one collection can
// serve a whole run over employees.
QStringList CBoExportPracovnika::Vety(CBoMzdyStroj& stroj, CBoExportPracovnikaSady& sady)
{
    QStringList vety;
    const CBoMesicKontext& kontext = stroj.GetKontext();
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    const CBoTTarifStav& tarify = kontext.GetTarifStav();
    const CAoObdobi aktualni = m_stav.GetAktualni();
    const qint32 firma = m_stav.GetFirma();
    const CAoPracovnik& prac = stroj.m_pracovnik;
    // An employee without a personal number is identified by the birth number in all records.
    const QString pnr = prac.osobni_cislo.isEmpty() ? prac.rodne_cislo : prac.osobni_cislo;
    CBoPracMes* mesic = stroj.GetPracMes();
    // The three kinds of object live in separate lookups, so the kind must match the field the id
    // came from: 100 for a cost centre, 101 for an activity, anything else for a job order. Id 0
    // means not assigned and gives an empty text.
    const auto nazevObjektu = [&](qint32 id, int druh) -> QString {
        if (id == 0)
            return {};
        switch (druh) {
        case 100:
            return m_data.LookupStredText(id);
        case 101:
            return m_data.LookupCinnostText(id);
        default:
            return m_data.LookupZakazkaText(id);
        }
    };
    // A class of 0 and a class without a text in the tariff state both give an empty field.
    const auto tarifText = [&](qint32 trida) -> QString {
        if (trida == 0)
            return {};
        const CAoTTarifText* text = tarify.GetText(qint16(trida));
        return text ? text->nazev : QString();
    };
    // Always yields nine fields, so the fields after the address keep their position whether or
    // not there is one.
    const auto adresaBlok = [&](const CAoAdresa* a) -> QStringList {
        if (!a)
            return expPracNicKrat(9);
        return {a->obec, a->cast_obce,   expPracN(a->cisdom_hod), expPracN(a->cisdom_typ), a->ulice,
                a->psc,  a->nazev_posty, expPracOrient(a->cisor), vkod(a->stat_kod)};
    };
    // Always yields five fields. The last one, the specific symbol, is the place that record 21
    // reuses for a currency code.
    const auto bankBlok = [&](const CAoBankSpojeni* b) -> QStringList {
        if (!b)
            return expPracNicKrat(5);
        return {b->ucet, b->ustav, b->konsymb, b->varsymb, b->specsymb};
    };

    // 1. The month's department and cost assignment.
    const qint32 utvar = mesic ? mesic->GetUtvar() : 0;
    // The zeros stand when there is no month, and they lead to empty names and no entry in the
    // sets.
    quint32 zdroj = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
    if (mesic)
        mesic->GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka);
    if (utvar != 0)
        sady.utvary.insert(utvar);
    // Cost centres, activities and job orders share one set of ids; 0 is kept out because it names
    // nothing.
    for (const qint32 id : {stred, cinnost, qint32(zakazka)})
        if (id != 0)
            sady.objekty.insert(id);

    // 2. Master data.
    {
        QStringList pole{pnr,
                         prac.rodne_cislo,
                         prac.rodne_prijmeni,
                         utvar != 0 ? m_data.LookupUtvarText(utvar) : QString(),
                         nazevObjektu(stred, 100),
                         nazevObjektu(cinnost, 101),
                         nazevObjektu(qint32(zakazka), 102),
                         prac.prijmeni,
                         prac.jmeno,
                         prac.titul_pred,
                         prac.titul_za,
                         stroj.m_person.predchozi,
                         prac.misto_narozeni,
                         vkod(prac.rodst_kod),
                         expPracN(prac.zapocet_roku),
                         expPracN(prac.zapocet_dnu),
                         FormatDatum(prac.zapocet_datum)};
        pole << adresaBlok(stroj.FindAdresaTrvala());
        pole << expPracN(prac.vychov_deti) << FormatDatum(prac.duchod_pob) << vkod(prac.duchod_kod)
             << vkod(prac.zdrav_kod) << vkod(prac.obcan_kod) << prac.prukaz_obc << prac.prukaz_pas
             << prac.cizinec_rc << vkod(prac.stat_narozeni);
        vety << expPracVeta(1, pole);
    }

    // 3. The pay-out: the last own item 5099 of the month.
    const CBoSrazkaS* vyplata = nullptr;
    if (mesic)
        for (const CBoSrazkaS& s : mesic->m_srazky)
            if (s.kod == kExpPracVyplata && s.odkud == 0)
                vyplata = &s;
    {
        // The payment method decides which block is filled: 2 reads the target as an address, 3 as
        // a bank account, and any other leaves both blocks at "#". The record has 16 fields in
        // each case.
        QStringList pole{pnr, expPracN(vyplata ? vyplata->zpusob : 0)};
        pole << adresaBlok(vyplata && vyplata->zpusob == 2 ? stroj.GetAdresa(vyplata->cil)
                                                           : nullptr);
        pole << bankBlok(vyplata && vyplata->zpusob == 3 ? stroj.GetBankSpojeni(vyplata->cil)
                                                         : nullptr);
        vety << expPracVeta(2, pole);
    }

    // 4. Personal data.
    {
        const CAoPerson& o = stroj.m_person;
        vety << expPracVeta(3, {pnr, vkod(o.osd_vzdel_kod), vkod(o.osd_oborv_kod), o.osd_jkov,
                                expPracN(o.osd_skup_ridic), o.osd_telefon1,
                                expPracN(o.osd_telefon1_typ), o.osd_telefon2,
                                expPracN(o.osd_telefon2_typ), expPracN(o.osd_vojak), o.osdata,
                                o.predchozi, o.poznamka});
    }

    // 5, 6. Health and social insurance.
    {
        // Without a month the insurer stays 0, for which kodMisto gives empty texts, so the record
        // is written all the same.
        qint32 pojistovna = 0;
        QString cislo;
        bool cizinec = false;
        if (mesic)
            mesic->GetZarazeniInfo(pojistovna, cislo, cizinec);
        if (pojistovna != 0)
            sady.organizace.insert(pojistovna);
        const KodMisto& pojistitel = kodMisto(firma, pojistovna);
        vety << expPracVeta(
            5, {pnr, pojistitel.kod, pojistitel.misto, cislo.left(10), expPracB(cizinec)});
        qint32 urad = 0;
        if (mesic)
            mesic->GetZarazeniUcet(urad);
        if (urad != 0)
            sady.organizace.insert(urad);
        const KodMisto& uradu = kodMisto(firma, urad);
        vety << expPracVeta(6, {pnr, uradu.kod, uradu.misto});
    }

    // 7. Tax years and months of this employer.
    const auto maskaKodu = [](CAoDanRok& rok, quint16 kod) -> quint32 {
        const CAoProhlaseniPolozka* p = rok.FindPolozkaKod2(kod, 0);
        return p ? quint32(p->obdobi) : 0;
    };
    for (CAoDanRok& r : stroj.m_danRoky) {
        if (r.cislo_platce != kExpPracPlatce)
            continue;
        vety << expPracVeta(7, {pnr, expPracN(r.rok), FormatMesice(quint32(r.obdobi)),
                                FormatMesice(maskaKodu(r, 1)), FormatMesice(maskaKodu(r, 3)),
                                FormatMesice(maskaKodu(r, 4)), FormatMesice(maskaKodu(r, 5)),
                                expPracN(r.zal_prijem), expPracN(r.zal_pojistne),
                                expPracN(r.zaloha), expPracB(r.zal_zuctovat),
                                expPracN(r.popl_sleva), expPracN(r.deti_sleva),
                                expPracN(r.deti_bonus), expPracN(r.penzppr), expPracN(r.kzivppr)});
    }
    // Month incomes share the id and the 16 positions of the tax-year record; the masks and other
    // values kept only by the year are marked "#".
    for (const CAoPrijmyMesS& m : stroj.m_prijmyMes) {
        if (m.cislo_platce != kExpPracPlatce)
            continue;
        // The integer division drops the last two digits of the stored period: 903 gives 9 and so
        // the year 2009.
        vety << expPracVeta(7, {pnr, expPracN(m.mesic / 100 + 2000), expPracNic(), expPracNic(),
                                expPracNic(), expPracNic(), expPracNic(), expPracN(m.zal_prijem),
                                expPracN(m.zal_pojistne), expPracN(m.zaloha), expPracNic(),
                                expPracN(m.popl_sleva), expPracN(m.deti_sleva),
                                expPracN(m.deti_bonus), expPracNic(), expPracNic()});
    }
    // 8. The declaration of the current month.
    const int posun = 2 * (aktualni.mesic - 1);
    const auto stavMesice = [posun](quint32 maska) { return (maska >> posun) & 0x03; };
    for (CAoDanRok& r : stroj.m_danRoky) {
        if (r.cislo_platce != kExpPracPlatce || r.rok != aktualni.rok)
            continue;
        vety << expPracVeta(
            8, {pnr, expPracN(stavMesice(maskaKodu(r, 1))), expPracN(stavMesice(maskaKodu(r, 3))),
                expPracN(stavMesice(maskaKodu(r, 4))), expPracN(stavMesice(maskaKodu(r, 5)))});
        // At most one record 8 is written, from the first matching year; an employee without a tax
        // year for the current year gets none.
        break;
    }
    // 9. Children declared in the years.
    for (CAoDanRok& r : stroj.m_danRoky) {
        if (r.cislo_platce != kExpPracPlatce)
            continue;
        for (const CAoProhlaseniPolozka& p : r.polozky) {
            // Only items with code 2 name a child; the codes 1, 3, 4 and 5 went out as masks
            // above.
            if (p.kod != 2)
                continue;
            const auto dite = stroj.FindPolozkaId(quint16(p.cislo_prisl));
            // An item whose family member is no longer found is skipped, since the record would
            // have no person to name.
            if (dite == stroj.m_rodina.end())
                continue;
            vety << expPracVeta(
                9, {pnr, expPracN(r.rok), dite->rodcislo_ico, dite->prijmeni_nazev, dite->jmeno,
                    dite->titul_pred, dite->titul_za, expPracB(dite->pomer == 2),
                    expPracN(dite->sniz_dan.mesic), expPracN(dite->sniz_dan.rok),
                    FormatMesice(quint32(p.obdobi)),
                    expPracN(r.rok == aktualni.rok ? stavMesice(quint32(p.obdobi)) : 0)});
        }
    }

    // 10. Relations with their work load.
    const bool od2009 = aktualni.rok >= 2009;
    for (const CAoPracPomerS& pp : stroj.m_pomery) {
        const CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(pp.cislo_pp) : nullptr;
        // May be null when the relation has no holiday row for the current year; the five holiday
        // fields are then 0.
        const CAoPomerDovRok* dov = pp.FindDovRok(aktualni.rok);
        // The bits in this word are exceptions, so they are written turned round: a set bit gives
        // "0". The bits of zapoc_trvale and flg_dovolena are written as they stand.
        const quint16 m = pp.zapoc_mesice;
        const bool socialni = od2009 ? (m & 0x21) == 0 : (m & 0x01) == 0;
        vety << expPracVeta(17, {pnr,
                                 pp.pompopis,
                                 FormatDatum(pp.praczac),
                                 FormatDatum(pp.prackon),
                                 expPracN(pp.GetDruhKod(aktualni)),
                                 expPracB((m & 0x04) == 0),
                                 expPracB(socialni),
                                 expPracB((m & 0x02) == 0),
                                 expPracB(pp.zapoc_trvale & 0x04),
                                 expPracB(pp.flg_dovolena & 0x01),
                                 expPracNic(),
                                 vkod(pp.tarzv_kod),
                                 pp.kzam,
                                 expPracNic(),
                                 expPracN(pp.praxe_roku),
                                 expPracN(pp.praxe_dnu),
                                 tarifText(pp.platova_trida),
                                 expPracN(pp.platovy_stupen),
                                 expPracB(pp.zapoc_trvale & 0x02),
                                 vkod(pp.pprac_kod),
                                 vkod(pp.nastup_kod),
                                 vkod(pp.tdoba_kod),
                                 vkod(pp.konec_kod),
                                 vkod(pp.kvalif_kod),
                                 pp.funkce,
                                 expPracN(pp.narokdovol),
                                 expPracN(pp.narokdodat),
                                 expPracN(dov ? dov->jina : 0),
                                 expPracN(dov ? dov->letosni : 0),
                                 expPracN(dov ? dov->lonska : 0),
                                 expPracN(dov ? dov->vycerpzuctov : 0),
                                 expPracN(dov ? dov->proplzuctov : 0),
                                 expPracB((m & 0x08) == 0)});

        qint32 odmenovani = 0;
        qint32 druhUvazku = 0;
        // The defaults hold for a relation that has no month or no item 6000 with origin 0: full
        // and actual load are both 480.
        qint32 plny = 480;
        qint32 skutecny = 480;
        quint32 uZdroj = 0;
        qint32 uStred = 0;
        qint32 uCinnost = 0;
        quint32 uZakazka = 0;
        const CAoPomerKalendarS* kalendar = nullptr;
        if (pomerMes) {
            if (const CBoMzdaS* uvazek = pomerMes->FindPolozka6000Odkud(0)) {
                plny = uvazek->hodnota;
                skutecny = uvazek->sazba;
                // One word packs two bytes: 0x00020100 gives 1 for the pay form from bits 8-15 and
                // 2 for the kind of load from bits 16-23. The unsigned shift keeps a negative word
                // from filling the upper bits.
                odmenovani = (quint32(uvazek->pocjed) >> 8) & 0xFF;
                druhUvazku = (quint32(uvazek->pocjed) >> 16) & 0xFF;
                uZdroj = uvazek->cislo_zdroj;
                uStred = uvazek->cislo_stred;
                uCinnost = uvazek->cislo_cinnost;
                uZakazka = uvazek->cislo_zakazka;
            }
            kalendar = pomerMes->GetKalendar();
            // A calendar bound to the weekdays is not a rota the record can carry: none.
            if (kalendar && kalendar->vazanyNaDny)
                kalendar = nullptr;
            // For kind 2 a missing actual load is derived from the week: 2250 a week gives 450 a
            // day, with any remainder dropped. This must follow the weekday test above, so that a
            // calendar just discarded does not count.
            if (druhUvazku == 2 && skutecny == 0 && kalendar)
                skutecny = pomerMes->GetUvazekTydne() / 5;
        }
        Q_UNUSED(uZdroj);
        QStringList pole{pnr,
                         pp.pompopis,
                         expPracN(odmenovani),
                         expPracN(druhUvazku),
                         expPracN(plny),
                         expPracN(skutecny),
                         expPracNic(),
                         nazevObjektu(uStred, 100),
                         nazevObjektu(uCinnost, 101),
                         nazevObjektu(qint32(uZakazka), 102)};
        if (kalendar) {
            pole << expPracN(kalendar->delkatur) << expPracN(kalendar->zactur);
            // The rota's 28 days, then the minutes it gives a day of absence.
            for (const quint16 minuty : kalendar->minsmena)
                pole << expPracN(minuty);
            pole << expPracN(kalendar->minpronepr);
            for (const quint16 minuty : kalendar->minden)
                pole << expPracN(minuty);
        } else {
            // Takes the place of the whole rota block, from its length to the last of the daily
            // minutes, so that the six fields after it do not move.
            pole << expPracNicKrat(62);
        }
        pole << expPracNicKrat(6);
        vety << expPracVeta(18, pole);
    }

    // 11. Wage items, then absences, of each relation month.
    const auto sbirat = [&](quint16 kod) {
        if (kod % 100 >= 40 && kod % 100 < 90)
            sady.slozky.insert(kod);
    };
    if (mesic) {
        // Pointers are sorted instead of the relation months themselves, so the engine's list
        // keeps its order.
        std::vector<CBoPomerMes*> mesicePomeru;
        for (CBoPomerMes& pm : mesic->m_pomery)
            mesicePomeru.push_back(&pm);
        // The stable sort keeps months with the same relation number in the order the engine holds
        // them.
        std::stable_sort(mesicePomeru.begin(), mesicePomeru.end(), [](auto* a, auto* b) {
            return a->GetCisloPomeru() < b->GetCisloPomeru();
        });
        for (CBoPomerMes* pm : mesicePomeru) {
            const CAoPracPomerS* pomer = pm->GetPomer();
            const QString popis = pomer ? pomer->pompopis : QString();
            for (const CBoMzdaS& p : pm->m_mzdy) {
                CBoExportMzdaHodnoty h;
                // The test comes before sbirat, so a component whose items are not exported is not
                // collected on their account.
                if (!GetMzdaExportHodnoty(slozky.GetVypocet(p.kod), p, h))
                    continue;
                sbirat(p.kod);
                // Class 0 means the item has no tariff. Step and automatic flag are then "#",
                // because a plain 0 would read as a real step or a cleared flag.
                const bool trida = h.tarifTrida != 0;
                vety << expPracVeta(
                    19, {pnr, popis, expPracN(p.kod), QString(), expPracN(h.minuty),
                         expPracN(h.minutyNorm), expPracN(h.jednotky), expPracN(h.sazbaKc),
                         expPracN(h.sazbaProc), nazevObjektu(p.cislo_stred, 100),
                         nazevObjektu(p.cislo_cinnost, 101),
                         nazevObjektu(qint32(p.cislo_zakazka), 102), expPracB(p.IsTrvale()),
                         tarifText(h.tarifTrida), trida ? expPracN(h.tarifStupen) : expPracNic(),
                         trida ? expPracB(h.tarifAuto) : expPracNic()});
            }
            for (const CBoNeprS& n : pm->m_neprit) {
                CBoExportNepritHodnoty h;
                if (!GetNepritExportHodnoty(slozky.GetVypocet(n.kod), n, h))
                    continue;
                sbirat(n.kod);
                // A start or end minute of -1 means none was given and becomes "#"; 0 is a real
                // value and is written as such.
                vety << expPracVeta(
                    20, {pnr, popis, expPracN(n.kod), QString(), FormatDatum(n.zacatek),
                         FormatDatum(n.konec), n.minzac == -1 ? expPracNic() : expPracN(n.minzac),
                         n.minkon == -1 ? expPracNic() : expPracN(n.minkon), expPracN(0),
                         expPracN(h.sazbaProc), expPracN(h.zapVyd), expPracN(h.doklad),
                         expPracB(h.platit), nazevObjektu(n.cislo_stred, 100),
                         nazevObjektu(n.cislo_cinnost, 101),
                         nazevObjektu(qint32(n.cislo_zakazka), 102), expPracB(n.IsTrvale())});
            }
        }

        // 12. Deductions.
        for (const CBoSrazkaS& s : mesic->m_srazky) {
            CBoExportSrazkaHodnoty h;
            if (!GetSrazkaExportHodnoty(slozky.GetVypocet(s.kod), s, h))
                continue;
            const CAoAdresa* adresa = nullptr;
            const CAoBankSpojeni* banka = nullptr;
            const CAoOrganAdresa* org = nullptr;
            // The meaning of the target number depends on the payment method: an organisation for
            // 4 and 5, an address for 2, a bank account for 3. Reading it without this test would
            // mix ids of different tables.
            const qint32 orgId = (s.zpusob == 4 || s.zpusob == 5) ? s.cil : 0;
            if (vyplata) {
                adresa = s.zpusob == 2 ? stroj.GetAdresa(s.cil) : nullptr;
                banka = s.zpusob == 3 ? stroj.GetBankSpojeni(s.cil) : nullptr;
                org = &m_data.GetOrganAdresa(orgId);
            }
            sbirat(s.kod);
            if (orgId != 0)
                sady.organizace.insert(orgId);
            // Used for day, month and year, where 0 means nothing was filled in; the amounts
            // before them keep their 0.
            const auto nulaNic = [](qint32 hodnota) {
                return hodnota == 0 ? expPracNic() : expPracN(hodnota);
            };
            QStringList pole{pnr,
                             expPracN(s.kod),
                             QString(),
                             expPracN(h.celkem),
                             expPracN(h.mesicne),
                             expPracN(h.jednotky),
                             expPracN(h.posledni),
                             nulaNic(h.den),
                             nulaNic(h.mesic),
                             nulaNic(h.rok),
                             nazevObjektu(s.cislo_stred, 100),
                             nazevObjektu(s.cislo_cinnost, 101),
                             nazevObjektu(qint32(s.cislo_zakazka), 102),
                             expPracB(s.IsTrvale()),
                             expPracN(s.zpusob)};
            if (adresa) {
                pole << adresaBlok(adresa);
            } else if (org) {
                pole << org->organizace.nazev << org->organizace.misto << expPracNic()
                     << expPracNic() << org->organizace.zkratka << org->organizace.ico_kod
                     << expPracNic() << expPracNic() << expPracNic();
            } else {
                pole << expPracNicKrat(9);
            }
            pole << bankBlok(banka);
            // A deduction in a foreign currency carries the currency's code in the last field
            // of the bank block, where the import reads it; its payee account has no specific
            // symbol there.
            if (h.mena != 0) {
                QString kod;
                QString nazev;
                kontext.GetValutyStav().GetValutaText(h.mena, kod, nazev);
                // Overwrites the last field added so far, so this has to stay directly after the
                // bank block and before the three closing marks.
                pole.last() = kod;
            }
            pole << expPracNic() << expPracNic() << expPracNic();
            vety << expPracVeta(21, pole);
        }
    }
    return vety;
}

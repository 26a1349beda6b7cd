/*
 * Writes record sheets as one tab-separated line per sheet page, below a line of field names. The
 * constructor settles the target and the texts; ExportTxt then lists the pages, reads each into a
 * reused record and passes it to FormatList. The columns have no marks of their own, so a value
 * that is missing must still leave its empty field, and FormatList has to keep step with the names
 * from FormatNazvy.
 */
#include "export/text/CBoExportELDP.h"

#include "common/Datum.h"
#include "common/Psc.h"
#include "db/CDaoProgress.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"

#include <QStringList>
#include <vector>

namespace {

constexpr int kEldpChyba = 6128;
constexpr int kEldpTitulTiskarna = 6129;
constexpr int kEldpTitulSoubor = 6130;
constexpr int kEldpUspechTiskarna = 6131;
constexpr int kEldpUspechSoubor = 6132;
constexpr int kEldpNazvy[] = {6048, 6050, 6054, 6056, 6057, 6058, 6060, 6052};
// The stored batches of the older form print and export under these report ids.
constexpr quint16 kEldpSestavaDavky = 45;
constexpr quint16 kEldpSestavaDavkyFormular = 46;
// The report id of the older form's data.
constexpr quint16 kEldpDruhPrace = 38;

// Zero becomes an empty field, so a zero and a missing number look the same in the file.
QString eldpCislo(qint64 n)
{
    return n != 0 ? QString::number(n) : QString();
}

// Day and month without leading zeros, so the 5th of March gives "5.3."; a date that is not valid
// gives an empty field.
QString eldpDenMesic(const COleDateTime& d)
{
    if (d.GetStatus() != COleDateTime::valid)
        return {};
    return QStringLiteral("%1.%2.").arg(d.GetDay()).arg(d.GetMonth());
}

QString eldpRodneCislo(const QString& rc)
{
    // The rear blank goes in first, because an earlier one at 3 would shift position 6. So
    // 1234567890 becomes "123456 7890" and then "123 456 7890"; a text of three characters or
    // fewer stays as it is.
    QString t = rc;
    if (t.size() > 6)
        t.insert(6, u' ');
    if (t.size() > 3)
        t.insert(3, u' ');
    return t;
}

} // namespace

CBoExportELDP::CBoExportELDP(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kEldpChyba);
    m_nazevSouboru =
        CleanExportName(QStringLiteral("DATA"), param.vytvor_txt, QStringLiteral(".DEL"));
    const bool tiskarna = ZvolitVystup(m_nazevSouboru, m_data.GetSlozkaTisku());
    m_titul = platform::tr(tiskarna ? kEldpTitulTiskarna : kEldpTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kEldpUspechTiskarna : kEldpUspechSoubor);
    // Storno in the window stops the export at the next sheet, leaving the earlier file.
    m_zrusitelny = true;
}

QString CBoExportELDP::FormatNazvy()
{
    QStringList nazvy;
    for (const int id : kEldpNazvy)
        nazvy << platform::tr(id);
    return nazvy.join(u'\t');
}

// The line adds up to 95 fields: 17 for the sheet and the person, 3 times 20 for the rows, 2 times
// 3 for the service periods, 3 totals and 9 for the employer and the closing dates. A field added
// or dropped here shifts all columns after it.
QString CBoExportELDP::FormatList(int cislo, int pocet, const CAoEldp04Listek& l) const
{
    QStringList pole;
    pole << QString::number(cislo) << QString::number(pocet);
    pole << QStringLiteral("%1").arg(l.rok, 4, 10, QLatin1Char('0'))
         << QStringLiteral("%1").arg(l.typ, 2, 10, QLatin1Char('0')) << FormatDatum(l.oprava)
         << l.prijmeni << l.jmeno << l.titul << FormatDatum(l.datum_narozeni)
         << eldpRodneCislo(l.rodne_cislo) << l.ulice << l.cislo_domu << l.rodne_prijmeni << l.obec
         << l.posta << FormatPsc(l.psc) << l.misto_narozeni;
    qint64 vylouceno = 0;
    qint64 zaklad = 0;
    qint64 odecteno = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= l.radky.size()) {
            // A row that is not there still takes its 20 fields: code, two dates and days, the
            // monthly entries and three amounts. Seven of them are fixed, so mesice has to supply
            // 13 for both branches to match.
            for (int k = 0; k < 20; ++k)
                pole << QString();
            continue;
        }
        const CAoEldp04Radek& r = l.radky[i];
        pole << r.kod << eldpDenMesic(r.od) << eldpDenMesic(r.do_) << eldpCislo(r.dny);
        for (const quint8 m : r.mesice)
            pole << eldpCislo(m);
        pole << eldpCislo(r.vylouceno) << eldpCislo(r.zaklad) << eldpCislo(r.odecteno);
        vylouceno += r.vylouceno;
        zaklad += r.zaklad;
        odecteno += r.odecteno;
    }
    for (const CAoEldp04Sluzba* s : {&l.sluzba1, &l.sluzba2}) {
        // A service period without a kind leaves its three fields empty, whatever its dates hold.
        if (s->druh == 0)
            pole << QString() << QString() << QString();
        else
            pole << QString(QChar(s->druh)) << eldpDenMesic(s->od) << eldpDenMesic(s->do_);
    }
    pole << eldpCislo(vylouceno) << eldpCislo(zaklad) << eldpCislo(odecteno);
    pole << l.org_nazev << l.org_ico << l.org_varsym << l.org_ulice << l.org_cislo_domu
         << FormatDatum(l.zamestnan_od) << l.org_obec << FormatPsc(l.org_psc)
         << FormatDatum(l.vyhotoveno);
    return pole.join(u'\t');
}

int CBoExportELDP::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    // A stored batch comes with its number in the export settings and, from an employee's
    // list, with that employee.
    const bool zDavky =
        m_info.KodLst() == kEldpSestavaDavky || m_info.KodLst() == kEldpSestavaDavkyFormular;
    // Outside a stored batch the number is 0, so a value left in the export settings has no
    // effect.
    const qint32 davka = zDavky ? m_param.expInfo.m_hodnota : 0;
    std::vector<CDBSestavyEldp04::ListEldp04> listy;
    CDBSestavyEldp04(m_data).ListListyEldpExportu(zDavky, davka, m_param.subjekt_id, listy);
    if (prubeh)
        prubeh->SetRange(0, int(listy.size()));
    SetFilePath(QString(), false, 0);
    return ZapisVystup([&] {
        WriteLine(FormatNazvy());
        // Each line carries its own number and this total, so the pages are listed in full before
        // the first is written.
        const int pocet = int(listy.size());
        int cislo = 0;
        CAoEldp04Listek listek;
        for (const CDBSestavyEldp04::ListEldp04& k : listy) {
            // The record is reused for all pages and emptied first, so nothing of the page before
            // can stay in it.
            listek.Clear();
            // Batches are read under their own report id, live data under that of the older form;
            // k.stranka picks the page.
            CDBSestavyEldp04(m_data).ReadEldp04Listek(zDavky ? m_info.KodLst() : kEldpDruhPrace,
                                                      k.pracovnik, k.rok, davka, listek, k.stranka);
            WriteLine(FormatList(++cislo, pocet, listek));
            KrokPrubehu();
        }
    });
}

/*
 * Turns a payment medium held by the form's controller into text records and back. Export writes
 * the lines that Zaznamy builds; Import hands the lines one at a time to CtiRadek, which changes
 * the controller directly, so lines accepted before a faulty one keep their effect. Record 220
 * empties the three item lists and therefore has to come before the items, which is the order
 * Zaznamy produces. The column positions in Zaznamy and CtiRadek must be kept in step.
 */
#include "forms/CBoPmediaNastaveni.h"

#include "common/TokenIterator.h"
#include "common/VetaPole.h"
#include "forms/CBoKPmediaWiz.h"
#include "forms/NastaveniCesta.h"
#include "forms/NastaveniSoubor.h"

namespace {

constexpr int kPmNastPocetMedium = 29;
constexpr int kPmNastPocetPolozka = 12;

QString pmNastPolozka(int id, const CAoVetnaPolozka& p)
{
    QString format = p.m_sText;
    // Spaces travel as '#', so "AB CD" is written as "AB#CD"; CtiRadek turns them back.
    format.replace(u' ', u'#');
    // The reader finds the title in column 2, so these ten values take columns 2 to 11 and make up
    // the twelve that CtiRadek demands.
    return NastaveniSoubor::Zaznam(id,
                                   {p.m_sNadpis, QString::number(p.poradi), format,
                                    QString::number(CAoVetnaPolozka::kPlatebniMedium),
                                    QString::number(p.m_bSkupina), QString::number(p.m_lNavesti),
                                    QString::number(p.m_wPriznaky), QString::number(p.m_wSirka),
                                    QString::number(p.m_wSirkaOp), QString::number(p.m_bFormat)});
}

qint16 pmNastShort(const QString& text)
{
    // The fallback is -1 here, while the other numbers read from a record use 0. The cast keeps 16
    // bits only: 40000 would come back as -25536.
    return qint16(ParseLong(text, -1));
}

} // namespace

QStringList CBoPmediaNastaveni::Zaznamy(const CBoKPmediaWiz& wiz)
{
    const CAoPlatebniMedium& m = wiz.m_medium;
    const auto n = [](qint64 v) { return QString::number(v); };
    // The values start at column 2 of the line. The empty one holds column 30, which CtiRadek does
    // not read; without it soubor2 would slip out of column 31.
    QStringList zaznamy{
        NastaveniSoubor::Zaznam(220, {m.nazev,           m.exp_cesta,        m.soubor1,
                                      n(wiz.m_typMedia), n(wiz.m_oddelovac), m.cislo_pobocky,
                                      m.nazev_klienta,   m.prideleny_kod,    n(wiz.m_rezimPredani),
                                      n(wiz.m_pocetDnu), n(m.info_medium),   n(m.pol_cis1),
                                      n(m.pol_cis2),     n(m.pol_cis3),      m.pol_txt1,
                                      m.pol_txt2,        m.pol_txt3,         n(m.soub_cis1),
                                      n(m.soub_cis2),    n(m.soub_cis3),     m.soub_txt1,
                                      m.soub_txt2,       m.soub_txt3,        n(m.soubor_start),
                                      n(m.soubor_stop),  n(m.soubor_next),   m.mena,
                                      m.ustav,           QString(),          m.soubor2})};
    for (const CAoVetnaPolozka& p : wiz.m_detail)
        zaznamy.append(pmNastPolozka(222, p));
    for (const CAoVetnaPolozka& p : wiz.m_hlavicka)
        zaznamy.append(pmNastPolozka(221, p));
    for (const CAoVetnaPolozka& p : wiz.m_pata)
        zaznamy.append(pmNastPolozka(223, p));
    return zaznamy;
}

int CBoPmediaNastaveni::CtiRadek(const QString& radek, CBoKPmediaWiz& wiz, int& rozdil)
{
    rozdil = 0;
    if (radek.trimmed().isEmpty())
        return 0;
    TokenIterator it;
    InitTokenIterator(it, radek, QStringLiteral("|\n"), false);
    QStringList f;
    CopyTokens(it, f);
    const QString klic = f.value(0);
    // "@222" gives 222. A key without '@', or with something other than a number after it, gives 0
    // and ends as kChybaSekce.
    const int id = klic.startsWith(u'@') ? klic.mid(1).toInt() : 0;
    if (id == 220) {
        // A record may stop after mena in column 28. The later ustav and soubor2 are read with
        // value(), which gives an empty string for a missing column. A line of 20 columns is
        // refused with rozdil 20 - 29 = -9.
        if (f.size() < kPmNastPocetMedium) {
            rozdil = int(f.size()) - kPmNastPocetMedium;
            return kChybaPocet;
        }
        // A format or a separator outside those offered is refused with its line, never stored
        // folded into the information word; the controller keeps what it held.
        const quint16 format = ParseWord(f[5], 0);
        if (!CBoKPmediaWiz::IsPlatnyFormat(format))
            return CBoKPmediaWiz::kChybaFormat;
        const quint16 oddelovac = ParseWord(f[6], 0);
        if (!CBoKPmediaWiz::IsPlatnyOddelovac(oddelovac))
            return CBoKPmediaWiz::kChybaOddelovac;
        // The old layout is dropped only after the count, format and separator have passed. The
        // item records that follow then replace it instead of adding to it.
        wiz.m_hlavicka.Clear();
        wiz.m_detail.Clear();
        wiz.m_pata.Clear();
        wiz.m_typMedia = format;
        CAoPlatebniMedium& m = wiz.m_medium;
        m.nazev = f[2];
        m.exp_cesta = f[3];
        m.soubor1 = f[4];
        wiz.m_oddelovac = oddelovac;
        m.cislo_pobocky = f[7];
        m.nazev_klienta = f[8];
        m.prideleny_kod = f[9];
        wiz.m_rezimPredani = ParseByte(f[10], 0);
        wiz.m_pocetDnu = ParseByte(f[11], 0);
        m.info_medium = ParseByte(f[12], 0);
        m.pol_cis1 = ParseByte(f[13], 0);
        m.pol_cis2 = ParseByte(f[14], 0);
        m.pol_cis3 = ParseByte(f[15], 0);
        m.pol_txt1 = f[16];
        m.pol_txt2 = f[17];
        m.pol_txt3 = f[18];
        m.soub_cis1 = ParseByte(f[19], 0);
        m.soub_cis2 = ParseByte(f[20], 0);
        m.soub_cis3 = ParseByte(f[21], 0);
        m.soub_txt1 = f[22];
        m.soub_txt2 = f[23];
        m.soub_txt3 = f[24];
        m.soubor_start = pmNastShort(f[25]);
        m.soubor_stop = pmNastShort(f[26]);
        m.soubor_next = pmNastShort(f[27]);
        m.mena = f[28];
        m.ustav = f.value(29);
        m.soubor2 = f.value(31);
        return 0;
    }
    if (id < 221 || id > 223)
        return kChybaSekce;
    // Items need the exact count, unlike record 220: 11 columns give rozdil -1 and 13 give 1.
    if (f.size() != kPmNastPocetPolozka) {
        rozdil = int(f.size()) - kPmNastPocetPolozka;
        return kChybaPocet;
    }
    QString format = f[4];
    format.replace(u'#', u' ');
    // The group follows from the record number: 221 gives 1, 222 gives 2 and 223 gives 3. The
    // group and kind written in columns 6 and 5 are not read back.
    const quint8 skupina = quint8(id - 220);
    CAoVetnaPolozka p;
    p.Set(0, skupina, ParseByte(f[3], 0), ParseLong(f[7], 0), ParseWord(f[8], 0),
          ParseWord(f[9], 0), ParseWord(f[10], 0), ParseByte(f[11], 0), format, f[2],
          CAoVetnaPolozka::kPlatebniMedium);
    return NastaveniSoubor::VlozitPolozku(wiz.GetSkupina(skupina), p);
}

QString CBoPmediaNastaveni::CestaSouboru(const QString& slozka, const QString& nazev)
{
    return NastaveniCesta::Soubor(slozka, nazev);
}

bool CBoPmediaNastaveni::Export(const CBoKPmediaWiz& wiz, const QString& cesta,
                                CDaoProgress* prubeh)
{
    return NastaveniSoubor::Zapsat(cesta, Zaznamy(wiz), prubeh);
}

QString CBoPmediaNastaveni::CestaLogu(const QString& cesta)
{
    return NastaveniSoubor::CestaLogu(cesta);
}

int CBoPmediaNastaveni::Import(const QString& cesta, CBoKPmediaWiz& wiz, const QString& archiv,
                               CDaoProgress* prubeh)
{
    NastaveniSoubor::Cteni cteni;
    // Nothing in the controller has been touched when this returns -1.
    if (!cteni.Otevrit(cesta))
        return -1;
    // Kept so that a folder brought in by the file can be told from the one the controller already
    // had.
    const QString puvodniSlozka = wiz.m_medium.exp_cesta;
    const int vysledek = cteni.Cist(
        [&wiz](const QString& radek, int& rozdil) { return CtiRadek(radek, wiz, rozdil); }, prubeh);
    // The folder that pay files will go to stays inside the archive folder.
    if (wiz.m_medium.exp_cesta != puvodniSlozka)
        wiz.m_medium.exp_cesta = NastaveniCesta::Slozka(archiv, wiz.m_medium.exp_cesta);
    // This also runs after a faulty line, because the items read before it stay in the lists.
    wiz.SetMediumId(wiz.m_hlavicka);
    wiz.SetMediumId(wiz.m_detail);
    wiz.SetMediumId(wiz.m_pata);
    return vysledek;
}

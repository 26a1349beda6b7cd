/*
 * Turns an accounting medium's settings into text records and reads them back into the form's
 * controller. Export() builds the lines with Zaznamy() and hands them to NastaveniSoubor; Import()
 * has NastaveniSoubor read the file and call CtiRadek() for its lines. The two directions share
 * positions, not a field table, so a value added or moved in Zaznamy() needs the same change in
 * CtiRadek(). Record 210 has to come before the items 211 and 212, because reading it empties both
 * layouts. What was applied before a faulty line stays in the controller.
 */
#include "forms/CBoUmediaNastaveni.h"

#include "common/TokenIterator.h"
#include "common/VetaPole.h"
#include "forms/CBoKUmediaWiz.h"
#include "forms/NastaveniCesta.h"
#include "forms/NastaveniSoubor.h"

namespace {

// Least number of tokens in a line, the "@id" token and the one after it included. For an item 12
// covers the indexes 0 to 11 read with f[...]; for the medium 28 covers 0 to 27, and the last two
// values may be absent.
constexpr int kUmNastPocetMedium = 28;
constexpr int kUmNastPocetPolozka = 12;

// On reading, the heading comes back as f[2] and the format as f[11]. The medium kind and the
// group are written too, but CtiRadek() takes the kind from the constant and the group from the
// record id.
QString umNastPolozka(int id, const CAoVetnaPolozka& p)
{
    return NastaveniSoubor::Zaznam(id,
                                   {p.m_sNadpis, QString::number(p.poradi), p.m_sText,
                                    QString::number(CAoVetnaPolozka::kUcetniMedium),
                                    QString::number(p.m_bSkupina), QString::number(p.m_lNavesti),
                                    QString::number(p.m_wPriznaky), QString::number(p.m_wSirka),
                                    QString::number(p.m_wSirkaOp), QString::number(p.m_bFormat)});
}

} // namespace

QStringList CBoUmediaNastaveni::Zaznamy(const CBoKUmediaWiz& wiz)
{
    const CAoUcetniMedium& m = wiz.m_medium;
    const auto n = [](qint64 v) { return QString::number(v); };
    // The order is the one CtiRadek() reads: value n of this list, counted from 1, comes back as
    // f[n + 1]. So exp_cesta is f[2] and m_zachovatZnamenko, the 28th, is f[29].
    QStringList zaznamy{NastaveniSoubor::Zaznam(210, {m.exp_cesta,
                                                      n(m.soub_cis1),
                                                      n(m.soub_cis2),
                                                      n(m.soub_cis3),
                                                      m.soub_txt1,
                                                      m.soub_txt2,
                                                      m.soub_txt3,
                                                      m.soubor,
                                                      n(wiz.m_system),
                                                      n(wiz.m_oddelovac),
                                                      n(wiz.m_formatVety),
                                                      n(wiz.m_zaporneObracene),
                                                      n(wiz.m_beznyUcet),
                                                      n(m.info_medium),
                                                      n(m.doklad_cis1),
                                                      n(m.doklad_cis2),
                                                      n(m.doklad_cis3),
                                                      m.doklad_txt1,
                                                      m.doklad_txt2,
                                                      m.doklad_txt3,
                                                      m.ucto_klicmd,
                                                      m.ucto_klicdal,
                                                      m.znam_plus,
                                                      m.znam_minus,
                                                      m.domaci_mena,
                                                      m.doklad_druh,
                                                      n(wiz.m_spojovaciUcet),
                                                      n(wiz.m_zachovatZnamenko)})};
    for (const CAoVetnaPolozka& p : wiz.m_uvodni)
        zaznamy.append(umNastPolozka(211, p));
    for (const CAoVetnaPolozka& p : wiz.m_bezne)
        zaznamy.append(umNastPolozka(212, p));
    return zaznamy;
}

int CBoUmediaNastaveni::CtiRadek(const QString& radek, CBoKUmediaWiz& wiz, int& rozdil)
{
    rozdil = 0;
    if (radek.trimmed().isEmpty())
        return 0;
    TokenIterator it;
    // Values are taken by position, so an empty one has to keep its place in f.
    InitTokenIterator(it, radek, QStringLiteral("|\n"), false);
    QStringList f;
    CopyTokens(it, f);
    const QString klic = f.value(0);
    // A key without "@", or with something other than a number after it, gives 0 and ends as
    // kChybaSekce below.
    const int id = klic.startsWith(u'@') ? klic.mid(1).toInt() : 0;
    const int pocet = int(f.size());
    if (id == 210) {
        if (pocet < kUmNastPocetMedium) {
            // Negative, the count of missing tokens: a line of 20 gives 20 - 28 = -8. The return
            // comes before the layouts are cleared, so a short line leaves them alone.
            rozdil = pocet - kUmNastPocetMedium;
            return kChybaPocet;
        }
        // f.value() gives an empty string past the end, where f[...] would be out of range; b(28)
        // and b(29) need that for a line of 28 tokens.
        const auto b = [&f](int i) { return ParseByte(f.value(i), 0); };
        wiz.m_uvodni.Clear();
        wiz.m_bezne.Clear();
        CAoUcetniMedium& m = wiz.m_medium;
        m.exp_cesta = f[2];
        m.soub_cis1 = b(3);
        m.soub_cis2 = b(4);
        m.soub_cis3 = b(5);
        m.soub_txt1 = f[6];
        m.soub_txt2 = f[7];
        m.soub_txt3 = f[8];
        m.soubor = f[9];
        wiz.m_system = b(10);
        wiz.m_oddelovac = b(11);
        wiz.m_formatVety = b(12);
        wiz.m_zaporneObracene = b(13);
        wiz.m_beznyUcet = b(14);
        m.info_medium = b(15);
        m.doklad_cis1 = b(16);
        m.doklad_cis2 = b(17);
        m.doklad_cis3 = b(18);
        m.doklad_txt1 = f[19];
        m.doklad_txt2 = f[20];
        m.doklad_txt3 = f[21];
        m.ucto_klicmd = f[22];
        m.ucto_klicdal = f[23];
        m.znam_plus = f[24];
        m.znam_minus = f[25];
        m.domaci_mena = f[26];
        m.doklad_druh = f[27];
        wiz.m_spojovaciUcet = b(28);
        wiz.m_zachovatZnamenko = b(29);
        return 0;
    }
    if (id != 211 && id != 212)
        return kChybaSekce;
    if (pocet < kUmNastPocetPolozka) {
        rozdil = pocet - kUmNastPocetPolozka;
        return kChybaPocet;
    }
    // 211 gives group 1 and 212 gives group 2; the group written in f[6] is not looked at.
    const quint8 skupina = quint8(id - 210);
    CAoVetnaPolozka p;
    p.Set(0, skupina, ParseByte(f[3], 0), ParseLong(f[7], 0), ParseWord(f[8], 0),
          ParseWord(f[9], 0), ParseWord(f[10], 0), ParseByte(f[11], 0), f[4], f[2],
          CAoVetnaPolozka::kUcetniMedium);
    return NastaveniSoubor::VlozitPolozku(wiz.GetSkupina(skupina), p);
}

QString CBoUmediaNastaveni::CestaSouboru(const QString& archiv, const CBoKUmediaWiz& wiz)
{
    return NastaveniCesta::Soubor(archiv, wiz.m_medium.GetMaskaSouboru());
}

bool CBoUmediaNastaveni::Export(const CBoKUmediaWiz& wiz, const QString& cesta,
                                CDaoProgress* prubeh)
{
    // The medium's own line is named by its file-name pattern, an item's by its heading.
    const QString maska = wiz.m_medium.GetMaskaSouboru();
    // The callback holds maska by reference, so it can be used only while this call runs.
    return NastaveniSoubor::Zapsat(cesta, Zaznamy(wiz), prubeh, [&maska](const QString& radek) {
        return radek.startsWith(QStringLiteral("@210|")) ? maska
                                                         : NastaveniSoubor::NazevZaznamu(radek);
    });
}

QString CBoUmediaNastaveni::CestaLogu(const QString& cesta)
{
    return NastaveniSoubor::CestaLogu(cesta);
}

int CBoUmediaNastaveni::Import(const QString& cesta, CBoKUmediaWiz& wiz, const QString& archiv,
                               CDaoProgress* prubeh)
{
    NastaveniSoubor::Cteni cteni;
    if (!cteni.Otevrit(cesta))
        return -1;
    // Kept to tell whether the file changed the folder. If it reads back the same, it does not go
    // through NastaveniCesta::Slozka() and stays exactly as the controller had it.
    const QString puvodniSlozka = wiz.m_medium.exp_cesta;
    const int vysledek = cteni.Cist(
        [&wiz](const QString& radek, int& rozdil) { return CtiRadek(radek, wiz, rozdil); }, prubeh);
    // The folder that accounting files will go to stays inside the archive folder.
    if (wiz.m_medium.exp_cesta != puvodniSlozka)
        wiz.m_medium.exp_cesta = NastaveniCesta::Slozka(archiv, wiz.m_medium.exp_cesta);
    // Done after a faulty line too, since the lists then hold the items read before it.
    wiz.SetMediumId(wiz.m_uvodni);
    wiz.SetMediumId(wiz.m_bezne);
    return vysledek;
}

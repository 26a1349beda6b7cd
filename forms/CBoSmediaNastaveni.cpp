/*
 * Writes the settings of a payment medium to a text file of records 250 to 255 and reads them
 * back. Export joins the controller's current values with the items and filters loaded from the
 * database. Import parses each line straight into the controller and an Obsah, then validates,
 * asks for confirmation and saves; a snapshot taken beforehand puts the controller back when any
 * of these refuses. Items and filters are written last, as changes against what is stored. Writer
 * and reader share fixed field positions, so a change to one record has to be made in both.
 */
#include "forms/CBoSmediaNastaveni.h"

#include "common/Datum.h"
#include "common/TokenIterator.h"
#include "common/VetaPole.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/CBoKSmediaWiz.h"
#include "forms/NastaveniCesta.h"
#include "forms/NastaveniSoubor.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/StringTable.h"

#include <array>

namespace {

// The progress text of a fee row written: "Poplatek".
constexpr int kSmTextPoplatek = 6680;
// Counts cover every token of a line, including the '@' key and one token the reader skips, so
// values start at index 2 and 34 covers indexes 0 to 33.
constexpr int kSmNastPocetMedium = 34;
// The longer form of record 250 adds indexes 34 and 35 for the transfer fields.
constexpr int kSmNastPocetPrevod = 36;
constexpr int kSmNastPocetPolozka = 12;
constexpr int kSmNastPocetFiltr = 10;
constexpr int kSmNastPocetPoplatek = 7;
// The fields of record 250 that are read as 8-bit numbers.
constexpr int kSmNastBajty[] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 25, 31, 32, 33, 34, 35};

// The order of the values fixes the indexes CtiRadek reads: the caption lands at 2, the order
// number at 3, the format at 4. Indexes 5 and 6 are written but not read back, since the reader
// uses a constant for the type and the record number for the section.
QString smNastPolozka(int id, const CAoVetnaPolozka& p)
{
    QString format = p.m_sText;
    // In the file '#' stands for a space; CtiRadek turns it back.
    format.replace(u' ', u'#');
    return NastaveniSoubor::Zaznam(id,
                                   {p.m_sNadpis, QString::number(p.poradi), format,
                                    QString::number(CAoVetnaPolozka::kSberneMedium),
                                    QString::number(p.m_bSkupina), QString::number(p.m_lNavesti),
                                    QString::number(p.m_wPriznaky), QString::number(p.m_wSirka),
                                    QString::number(p.m_wSirkaOp), QString::number(p.m_bFormat)});
}

// A date that is not valid becomes an empty field, which the reader accepts as no date.
QString smNastDatum(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid ? FormatDatum(datum) : QString();
}

// Text for the confirmation question. Only when both parts are empty is the account shown as none;
// an account number 123 without a bank gives "123/".
QString smNastUcet(const CAoKSrazkaAData& ucet)
{
    if (ucet.ucet.isEmpty() && ucet.ustav.isEmpty())
        return QStringLiteral("(žádný)");
    return ucet.ucet + u'/' + ucet.ustav;
}

// The fields of the controller that an import can change, to put them back when the import
// is refused.
struct SmNastStav
{
    // The two arrays are positional: Obnovit reads the same indexes back, so a field added here
    // must be added there at the same place.
    explicit SmNastStav(CBoKSmediaWiz& w)
        : medium(w.m_medium), sberny(w.GetUcet(CBoKSmediaWiz::kSberny)),
          poplatky(w.GetUcet(CBoKSmediaWiz::kPoplatky)), cisla{w.m_druh,         w.m_predani,
                                                               w.m_dnyPredani,   w.m_transakce,
                                                               w.m_dnyTransakce, w.m_splatnost,
                                                               w.m_prevod,       w.m_dnyPrevodu},
          prepinace{w.m_priVyuctovani, w.m_pri1Vyuctovani, w.m_priZalohach, w.m_zaPoplatky}
    {
        radky.Assign(w.m_poplatky);
    }

    void Obnovit(CBoKSmediaWiz& w) const
    {
        w.m_medium = medium;
        w.GetUcet(CBoKSmediaWiz::kSberny) = sberny;
        w.GetUcet(CBoKSmediaWiz::kPoplatky) = poplatky;
        w.m_druh = quint16(cisla[0]);
        w.m_predani = quint16(cisla[1]);
        w.m_dnyPredani = quint8(cisla[2]);
        w.m_transakce = quint16(cisla[3]);
        w.m_dnyTransakce = quint8(cisla[4]);
        w.m_splatnost = quint8(cisla[5]);
        w.m_prevod = quint16(cisla[6]);
        w.m_dnyPrevodu = quint8(cisla[7]);
        w.m_priVyuctovani = prepinace[0];
        w.m_pri1Vyuctovani = prepinace[1];
        w.m_priZalohach = prepinace[2];
        w.m_zaPoplatky = prepinace[3];
        w.m_poplatky.Assign(radky);
    }

    CAoSberneMedium medium;
    CAoKSrazkaAData sberny;
    CAoKSrazkaAData poplatky;
    std::array<int, 8> cisla;
    std::array<qint32, 4> prepinace;
    CBoKSmediaWiz::Poplatky radky;
};

} // namespace

// Without firm data, or for a medium with id 0, `obsah` is left untouched, so an export then holds
// no items or filters.
void CBoSmediaNastaveni::NacistUlozene(const CBoKSmediaWiz& wiz, Obsah& obsah)
{
    const CBoFormKontext& k = wiz.GetKontext();
    CDaoZulpasData* data = k.GetData();
    const qint32 id = wiz.m_medium.smedium_id;
    if (!data || id == 0)
        return;
    const qint32 firma = k.GetFirmaId();
    DataCast<CDaoZulpasDataMedia>(data)->LoadDetailMedia(
        firma, id, obsah.hlavicka, obsah.detail, obsah.pata, CAoVetnaPolozka::kSberneMedium);
    CBoVector<CAoFiltrMedia> filtry;
    DataCast<CDaoZulpasDataMedia>(data)->LoadFiltrMediaList(firma, id, filtry);
    for (CAoFiltrMedia f : filtry) {
        // The number is cleared in the copy, so exported filters carry 0 at index 3, and so do the
        // stored rows Import hands to ApplyChanges.
        f.cislo = 0;
        obsah.filtry.Insert(f);
    }
}

// The medium, accounts, switches and fees come from the controller as it stands, the items and
// filters from `obsah`. Record 250 must be first, because reading it clears the three item
// sections and would discard items placed ahead of it.
QStringList CBoSmediaNastaveni::Zaznamy(const CBoKSmediaWiz& wiz, const Obsah& obsah)
{
    const CAoSberneMedium& m = wiz.m_medium;
    const CAoKSrazkaAData& s = wiz.GetUcet(CBoKSmediaWiz::kSberny);
    const CAoKSrazkaAData& p = wiz.GetUcet(CBoKSmediaWiz::kPoplatky);
    const auto n = [](qint64 v) { return QString::number(v); };
    QStringList zaznamy{NastaveniSoubor::Zaznam(250, {m.nazev,
                                                      m.exp_cesta,
                                                      m.soub_txt1,
                                                      m.soubor1,
                                                      m.cislo_klienta,
                                                      m.nazev_klienta,
                                                      m.telefon,
                                                      n(wiz.m_druh),
                                                      n(wiz.m_predani),
                                                      n(wiz.m_dnyPredani),
                                                      n(wiz.m_transakce),
                                                      n(wiz.m_dnyTransakce),
                                                      n(wiz.m_splatnost),
                                                      n(wiz.m_priVyuctovani != 0),
                                                      n(wiz.m_pri1Vyuctovani != 0),
                                                      n(wiz.m_priZalohach != 0),
                                                      m.par_kod_obr11,
                                                      m.par_kod_obr32,
                                                      s.ucet,
                                                      s.ustav,
                                                      s.konsymb,
                                                      s.varsymb,
                                                      s.specsymb,
                                                      n(wiz.m_zaPoplatky != 0),
                                                      p.ucet,
                                                      p.ustav,
                                                      p.konsymb,
                                                      p.varsymb,
                                                      p.specsymb,
                                                      n(m.soubor_start),
                                                      n(m.soubor_stop),
                                                      n(m.soubor_next),
                                                      n(wiz.m_prevod),
                                                      n(wiz.m_dnyPrevodu)})};
    for (const CAoVetnaPolozka& i : obsah.detail)
        zaznamy.append(smNastPolozka(252, i));
    for (const CAoVetnaPolozka& i : obsah.hlavicka)
        zaznamy.append(smNastPolozka(251, i));
    for (const CAoVetnaPolozka& i : obsah.pata)
        zaznamy.append(smNastPolozka(253, i));
    for (const CAoFiltrMedia& f : obsah.filtry) {
        QString vzor = f.cislo_uctu;
        vzor.replace(u' ', u'#');
        zaznamy.append(
            NastaveniSoubor::Zaznam(254, {f.popis, n(f.cislo), n(f.zpusob), f.cislo_pobocky, vzor,
                                          f.konsymb, f.varsymb, f.specsymb}));
    }
    for (const CAoPoplatek& r : wiz.m_poplatky)
        zaznamy.append(
            NastaveniSoubor::Zaznam(255, {n(r.castka_do), n(r.sazba), n(r.castka_dalsi),
                                          smNastDatum(r.platnost_od), smNastDatum(r.platnost_do)}));
    return zaznamy;
}

// Returns 0 for a line that was used or is blank, otherwise an error code; `rozdil` is set only
// for a wrong token count. Values go straight into the controller, so undoing them is left to
// Import.
int CBoSmediaNastaveni::CtiRadek(const QString& radek, CBoKSmediaWiz& wiz, Obsah& obsah,
                                 int& rozdil)
{
    rozdil = 0;
    if (radek.trimmed().isEmpty())
        return 0;
    TokenIterator it;
    InitTokenIterator(it, radek, QStringLiteral("|\n"), false);
    QStringList f;
    CopyTokens(it, f);
    const QString klic = f.value(0);
    // A key without '@', or with no number after it, gives 0 and ends in the default branch as an
    // unknown section.
    const int id = klic.startsWith(u'@') ? klic.mid(1).toInt() : 0;
    const int pocet = int(f.size());
    const auto spatnyPocet = [&](int potreba) {
        // Signed: 33 tokens where 34 are needed give -1, 13 where 12 are needed give 1.
        rozdil = pocet - potreba;
        return kChybaPocet;
    };
    switch (id) {
    case 250: {
        if (pocet < kSmNastPocetMedium)
            return spatnyPocet(kSmNastPocetMedium);
        // Checked before anything is assigned, so a number such as 300 refuses the whole line with
        // the controller unchanged. The index test leaves out 34 and 35 in the short form, and
        // empty fields pass.
        for (int i : kSmNastBajty) {
            if (i >= pocet || f[i].isEmpty())
                continue;
            bool cislo = false;
            const int hodnota = f[i].toInt(&cislo);
            if (!cislo || hodnota < 0 || hodnota > 255)
                return kChybaRozsah;
        }
        const auto b = [&](int i) { return ParseByte(f[i], 0); };
        // A medium record starts the items afresh; filters are left alone, and the fees were
        // already emptied by Import.
        obsah.hlavicka.Clear();
        obsah.detail.Clear();
        obsah.pata.Clear();
        CAoSberneMedium& m = wiz.m_medium;
        m.nazev = f[2];
        m.exp_cesta = f[3];
        m.soub_txt1 = f[4];
        m.soubor1 = f[5];
        m.cislo_klienta = f[6];
        m.nazev_klienta = f[7];
        m.telefon = f[8];
        wiz.m_druh = b(9);
        wiz.m_predani = b(10);
        wiz.m_dnyPredani = b(11);
        wiz.m_transakce = b(12);
        wiz.m_dnyTransakce = b(13);
        wiz.m_splatnost = b(14);
        wiz.m_priVyuctovani = b(15) != 0;
        wiz.m_pri1Vyuctovani = b(16) != 0;
        wiz.m_priZalohach = b(17) != 0;
        m.par_kod_obr11 = f[18];
        m.par_kod_obr32 = f[19];
        // Reads five neighbouring tokens, 20 to 24 for one account and 26 to 30 for the other;
        // CheckBanka runs last, when the fields are set.
        const auto ucet = [&](CAoKSrazkaAData& u, int prvni) {
            u.ucet = f[prvni];
            u.ustav = f[prvni + 1];
            u.konsymb = f[prvni + 2];
            u.varsymb = f[prvni + 3];
            u.specsymb = f[prvni + 4];
            u.CheckBanka(wiz.GetKontext());
        };
        ucet(wiz.GetUcet(CBoKSmediaWiz::kSberny), 20);
        wiz.m_zaPoplatky = b(25) != 0;
        ucet(wiz.GetUcet(CBoKSmediaWiz::kPoplatky), 26);
        m.soubor_start = b(31);
        m.soubor_stop = b(32);
        m.soubor_next = b(33);
        // The record carries none of these four, so an import resets them to 0.
        m.ucetni_zdr = m.ucetni_str = m.ucetni_cin = m.ucetni_zak = 0;
        // With 34 tokens both transfer fields keep what the controller held, with 36 or more both
        // are set, and 35 ends as a wrong count with a difference of -1.
        if (pocet > kSmNastPocetMedium)
            wiz.m_prevod = b(34);
        if (pocet >= kSmNastPocetPrevod)
            wiz.m_dnyPrevodu = b(35);
        else if (pocet > kSmNastPocetMedium)
            return spatnyPocet(kSmNastPocetPrevod);
        return 0;
    }
    case 251:
    case 252:
    case 253: {
        if (pocet != kSmNastPocetPolozka)
            return spatnyPocet(kSmNastPocetPolozka);
        QString format = f[4];
        format.replace(u'#', u' ');
        // The record number gives the section: 251 is 1, 252 is 2, 253 is 3.
        const quint8 skupina = quint8(id - 250);
        CAoVetnaPolozka p;
        p.Set(0, skupina, ParseByte(f[3], 0), ParseLong(f[7], 0), ParseWord(f[8], 0),
              ParseWord(f[9], 0), ParseWord(f[10], 0), ParseByte(f[11], 0), format, f[2],
              CAoVetnaPolozka::kSberneMedium);
        CBoVector<CAoVetnaPolozka>& cil = skupina == CAoVetnaPolozka::kHlavicka ? obsah.hlavicka
                                          : skupina == CAoVetnaPolozka::kPata   ? obsah.pata
                                                                                : obsah.detail;
        return NastaveniSoubor::VlozitPolozku(cil, p);
    }
    case 254: {
        if (pocet != kSmNastPocetFiltr)
            return spatnyPocet(kSmNastPocetFiltr);
        QString vzor = f[6];
        vzor.replace(u'#', u' ');
        // The arguments do not follow the order of the file: index 8, written from varsymb, comes
        // before index 7, written from konsymb.
        obsah.filtry.Insert(CAoFiltrMedia(0, wiz.m_medium.smedium_id, ParseLong(f[4], 0), vzor,
                                          f[8], f[7], f[9], f[2], f[5], 0, 0, 0, 0, 0, 0,
                                          quint16(ParseLong(f[3], 0))));
        return 0;
    }
    case 255: {
        if (pocet != kSmNastPocetPoplatek)
            return spatnyPocet(kSmNastPocetPoplatek);
        // Validity dates are optional; a date text that gives no date refuses the line.
        for (int i : {5, 6}) {
            if (!f[i].isEmpty() && !IsDatumVeta(f[i]))
                return kChybaDatum;
        }
        const COleDateTime prazdne = InitDatumNull();
        const CAoPoplatek radek(ParseLong(f[2], 0), wiz.m_medium.smedium_id, ParseLong(f[3], 0),
                                ParseLong(f[4], 0), ParseDatumVeta(f[5], prazdne),
                                ParseDatumVeta(f[6], prazdne));
        // A row equal to one already taken is skipped and still counts as read, so a repeated line
        // neither doubles the fee nor reports an error.
        for (const CAoPoplatek& r : wiz.m_poplatky) {
            if (r.IsEqual(radek))
                return 0;
        }
        wiz.m_poplatky.Insert(radek);
        return 0;
    }
    default:
        return kChybaSekce;
    }
}

bool CBoSmediaNastaveni::Export(const CBoKSmediaWiz& wiz, const QString& cesta,
                                CDaoProgress* prubeh)
{
    Obsah obsah;
    NacistUlozene(wiz, obsah);
    // A fee row has no name: the export shows "Poplatek" for it.
    return NastaveniSoubor::Zapsat(cesta, Zaznamy(wiz, obsah), prubeh, [](const QString& radek) {
        return radek.startsWith(QStringLiteral("@255|")) ? platform::tr(kSmTextPoplatek)
                                                         : NastaveniSoubor::NazevZaznamu(radek);
    });
}

QString CBoSmediaNastaveni::CestaLogu(const QString& cesta)
{
    return NastaveniSoubor::CestaLogu(cesta);
}

// Reads into the live controller first and decides afterwards. Each refusal after the snapshot
// restores it, so only Ulozeno leaves imported values in the controller. `chyba` gives the
// reader's outcome to the caller and does not by itself stop the sequence.
CBoSmediaNastaveni::Vysledek CBoSmediaNastaveni::Import(const QString& cesta, CBoKSmediaWiz& wiz,
                                                        const QString& archiv,
                                                        const Potvrzeni& potvrdit, int& chyba,
                                                        std::unique_ptr<CDaoProgress> prubeh)
{
    chyba = 0;
    NastaveniSoubor::Cteni cteni;
    if (!cteni.Otevrit(cesta))
        return Vysledek::NelzeOtevrit;
    // Must precede the clearing of the fees below, or a refusal could not bring them back.
    const SmNastStav puvodni(wiz);
    const QString puvodniSlozka = wiz.m_medium.exp_cesta;
    Obsah obsah;
    // The imported fees replace the current ones instead of joining them, and CtiRadek looks for
    // duplicates in this same list.
    wiz.m_poplatky.Clear();
    chyba = cteni.Cist(
        [&](const QString& radek, int& rozdil) { return CtiRadek(radek, wiz, obsah, rozdil); },
        prubeh.get(),
        [](const QString& radek) {
            // A fee row is named by its validity date.
            return radek.startsWith(QStringLiteral("@255|")) ? radek.section(u'|', 5, 5).trimmed()
                                                             : NastaveniSoubor::NazevZaznamu(radek);
        });
    cteni.ZavritLog();
    // Ends the progress here, so that it is gone before validation reports or the question is
    // asked.
    prubeh.reset();
    // The folder that pay files will go to stays inside the archive folder.
    wiz.m_medium.exp_cesta = NastaveniCesta::Slozka(archiv, wiz.m_medium.exp_cesta);

    // Runs after the folder has been adjusted, so the values checked are the ones that would be
    // saved.
    const int kod = wiz.Validate(0);
    QString zmeny;
    // Adds a line even when nothing changed, so the question always shows all three settings, for
    // instance "Adresář: A → A".
    const auto zmena = [&zmeny](const QString& popis, const QString& bylo, const QString& bude) {
        zmeny += popis + QStringLiteral(": ") + bylo + QStringLiteral(" → ") + bude + u'\n';
    };
    zmena(QStringLiteral("Sběrný účet"), smNastUcet(puvodni.sberny),
          smNastUcet(wiz.GetUcet(CBoKSmediaWiz::kSberny)));
    zmena(QStringLiteral("Účet pro poplatky"), smNastUcet(puvodni.poplatky),
          smNastUcet(wiz.GetUcet(CBoKSmediaWiz::kPoplatky)));
    zmena(QStringLiteral("Adresář"), puvodniSlozka, wiz.m_medium.exp_cesta);
    // The order of the tests matters: confirmation is asked for only when validation reported 0,
    // and a missing callback counts as a refusal.
    if (wiz.ReportResult(kod) != 0 || !potvrdit || !potvrdit(zmeny)) {
        puvodni.Obnovit(wiz);
        wiz.ClearCollectedResults();
        return Vysledek::Odmitnuto;
    }
    if (wiz.Save(0) != 0) {
        puvodni.Obnovit(wiz);
        return Vysledek::Odmitnuto;
    }
    CBoCasovyStav* stav = wiz.GetKontext().GetCasovyStav();
    CDaoZulpasData* data = wiz.GetKontext().GetData();
    if (!stav || !data)
        return Vysledek::Ulozeno;
    Obsah ulozene;
    // Loaded after Save, as the baseline the imported rows are compared with.
    NacistUlozene(wiz, ulozene);
    // CtiRadek builds the items without the controller's medium id, so it is set here, read after
    // Save, before the rows are stored. Filters get it through ApplyChanges instead.
    for (CBoVector<CAoVetnaPolozka>* skupina : {&obsah.hlavicka, &obsah.detail, &obsah.pata}) {
        for (CAoVetnaPolozka& p : *skupina)
            p.m_lMediumId = wiz.m_medium.smedium_id;
    }
    CDaoMediaStore store(*data);
    // The filters and the three item sections are written in one transaction; the controller's
    // Save has already run outside it.
    ZapisVTransakci(*stav, [&] {
        obsah.filtry.ApplyChanges(ulozene.filtry, store, wiz.m_medium.smedium_id);
        SaveChanges(obsah.hlavicka, ulozene.hlavicka, store);
        SaveChanges(obsah.detail, ulozene.detail, store);
        SaveChanges(obsah.pata, ulozene.pata, store);
        return true;
    });
    return Vysledek::Ulozeno;
}

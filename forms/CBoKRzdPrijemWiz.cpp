/*
 * Edits one payer's yearly income together with the tax declaration entries that hang on it.
 * InitNew or InitFromRecord binds the form to a yearly record in the payroll engine, and AfterLoad
 * rebuilds the rows, month masks, tax bases and relief sums from that record. The month and entry
 * handlers store declaration entries in the engine at once and then run AfterLoad again, because
 * the rows hold pointers into the record's entry list. The typed payer and amounts wait for Save.
 * ClearResults closes the work and trims or removes what was stored for an income that was not
 * kept.
 */
#include "forms/CBoKRzdPrijemWiz.h"

#include "common/CAoOrganizace.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/rules/DanoveSlevy.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr quint8 kRzdDruhFirmy = 1;

// Rounds to the nearest hundredth instead of truncating: 0.29 * 100.0 is slightly below 29 in
// binary, and a plain cast would give 28.
qint32 rzdHaleru(double castka)
{
    return qint32(std::lround(castka * 100.0));
}

// The value in the months `od` to `do_` (0 to 11), 0 elsewhere.
qint32 rzdRozsah(qint32 od, qint32 do_, int hodnota)
{
    // The form counts months from 0 and the flag helpers from 1, hence the + 1. A start of -1 (no
    // month found) is taken as January; 2 to 4 marks March to May.
    return SetMesicniPriznaky(0, std::max(od, 0) + 1, std::min(do_, 11) + 1, hodnota);
}

} // namespace

// Keeps the months set in both masks. A nonzero `hodnota` becomes the value of each kept month;
// with 0 the larger of the two values wins, so 2 in March against 1 in March stays 2, but becomes
// 1 when `hodnota` is 1.
qint32 PrunikMesicnichPriznaku(qint32 a, qint32 b, int hodnota)
{
    qint32 vysledek = 0;
    for (int mesic = 1; mesic <= 12; ++mesic) {
        const int x = GetMesicniPriznak(a, mesic);
        const int y = GetMesicniPriznak(b, mesic);
        if (x == 0 || y == 0)
            continue;
        vysledek = SetMesicniPriznak(vysledek, mesic, hodnota != 0 ? hodnota : std::max(x, y));
    }
    return vysledek;
}

CBoKRzdPrijemWiz::CBoKRzdPrijemWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKRzdPrijemWiz::SetDefaults();
}

void CBoKRzdPrijemWiz::SetDefaults()
{
    m_nZalozka = 0;
    m_nMesicOd = m_nMesicOdPred = 0;
    // -1 means that no last month is chosen yet; OnMesicOd leaves the declaration alone until
    // there is one.
    m_nMesicDo = m_nMesicDoPred = -1;
    m_cPlatce = 0;
    m_strPlatce.clear();
    m_strDic.clear();
    m_nObdobi = 0;
    m_nNezPrijem = m_nZalPrijem = m_nSrazPrijem = 0;
    m_dNezPojistne = m_dNezZaklad = m_dZalPojistne = m_dZalZaklad = 0.0;
    m_dSrazPojistne = m_dSrazZaklad = 0.0;
    m_nZaloha = m_nSrazka = 0;
    m_nPoplSleva = m_nPoplBonus = m_nDetiSleva = m_nDetiBonus = 0;
    m_nPenzPpr = m_nKzivPpr = 0;
    m_nCastkaDeti = m_nCastkaInvalidita = m_nCastkaStudium = 0;
    m_nPocetDeti = m_nPocetStudii = m_nPosunDeti = m_nPosunStudii = 0;
    m_nRok = 0;
    m_nMesiceStudia = 0;
    ZrusitRadky();
}

// Rows without an entry must hold null here, because EditMesice and OnPolozkaPrislusnika tell a
// new entry from an existing one by the pointer.
void CBoKRzdPrijemWiz::ZrusitRadky()
{
    m_apPolozka.fill(nullptr);
    m_anMaska.fill(0);
    m_ahBitmapa.fill(kObrazekZadny);
    for (QString& text : m_astrRadek)
        text.clear();
}

// The engine pointer is tested first, since the iterator can be compared only with the end of that
// engine's list. The handlers that touch entries rely on this check before they use m_pRok or
// m_itRok.
bool CBoKRzdPrijemWiz::IsPlatnyRok() const
{
    return m_pStroj && m_pRok && m_itRok != m_pStroj->m_danRoky.end();
}

// The record is created in the engine right away, not at Save, so that declaration entries have
// something to hang on while the form is open. It starts with an empty declaration entry. If it
// still has no payer name when the form closes, ClearResults deletes it.
void CBoKRzdPrijemWiz::InitNew(CBoMzdyStroj& stroj, quint16 rok)
{
    m_pStroj = &stroj;
    m_nRok = rok;
    quint8 cislo = 0;
    stroj.AddPrijemPlatce(cislo, rok, Udaje(), false, false);
    m_cPlatce = cislo;
    m_itRok = stroj.FindDanRokPlatcePos(rok, cislo);
    m_pRok = m_itRok != stroj.m_danRoky.end() ? &*m_itRok : nullptr;
    if (m_pRok)
        stroj.StoreRocniPolozka(m_itRok, kProhlaseni, 0, 0, 0, false, true);
}

void CBoKRzdPrijemWiz::InitFromRecord(CBoMzdyStroj& stroj, CBoMzdyStroj::DanRokPos pos)
{
    // -1 stands for "no month found yet" in the search below and remains when the record has no
    // month of income or there is no record.
    m_nMesicOd = -1;
    m_pStroj = &stroj;
    m_itRok = pos;
    m_pRok = pos != stroj.m_danRoky.end() ? &*pos : nullptr;
    if (!m_pRok)
        return;
    const CAoDanRok& rok = *m_pRok;
    if (rok.cislo_platce == CAoDanRok::kPlatceZamestnavatel ||
        rok.cislo_platce == CAoDanRok::kPlatceZuctovani) {
        // The employer's own income: the firm's own name and tax number.
        CDaoZulpasDataFirma* data =
            GetKontext().GetCasovyStav() ? GetKontext().GetData<CDaoZulpasDataFirma>() : nullptr;
        CAoOrganizace firma;
        if (data) {
            const qint32 firmaId = GetKontext().GetFirmaId();
            const qint32 org = data->FindOrganizaceIdByDruh(firmaId, kRzdDruhFirmy);
            if (org != 0 && data->LoadOrganizace(firmaId, org, &firma) != 0) {
                m_strPlatce = firma.nazev;
                m_strDic = firma.dic;
            }
        }
    } else {
        m_strPlatce = rok.platce;
        m_strDic = rok.dic_platce;
    }
    m_nRok = rok.rok;
    m_cPlatce = rok.cislo_platce;
    m_nObdobi = rok.obdobi;
    // For the employer's own income the amounts come from GetDanRokVlastni when it succeeds;
    // otherwise, and for the other payers, from the record itself.
    CAoDanRok vlastni;
    if (rok.cislo_platce == CAoDanRok::kPlatceZamestnavatel &&
        stroj.GetDanRokVlastni(rok.rok, vlastni))
        CopyAmounts(vlastni);
    else
        CopyAmounts(rok);
    // Finds the outer edges of the income months: March and May alone give 2 and 4. The gap stays
    // in m_nObdobi, but the two indexes cannot express it, so a later change of either month
    // builds an unbroken range.
    m_nMesicDo = -1;
    for (int m = 0; m < 12; ++m) {
        if (GetMesicniPriznak(m_nObdobi, m + 1) == 0)
            continue;
        if (m_nMesicOd == -1)
            m_nMesicOd = m;
        m_nMesicDo = m;
    }
    m_nMesicOdPred = m_nMesicOd;
    m_nMesicDoPred = m_nMesicDo;
}

// The record holds insurance in hundredths and the form shows it with decimals: 123456 becomes
// 1234.56. Incomes, advances and reliefs are whole numbers on both sides. Udaje makes the reverse
// conversion.
void CBoKRzdPrijemWiz::CopyAmounts(const CAoDanRok& rok)
{
    m_nNezPrijem = rok.nez_prijem;
    m_dNezPojistne = rok.nez_pojistne / 100.0;
    m_nZalPrijem = rok.zal_prijem;
    m_dZalPojistne = rok.zal_pojistne / 100.0;
    m_nZaloha = rok.zaloha;
    m_nSrazPrijem = rok.sraz_prijem;
    m_dSrazPojistne = rok.sraz_pojistne / 100.0;
    m_nSrazka = rok.srazka;
    m_nPoplSleva = rok.popl_sleva;
    m_nPoplBonus = rok.popl_bonus;
    m_nDetiSleva = rok.deti_sleva;
    m_nDetiBonus = rok.deti_bonus;
    m_nPenzPpr = rok.penzppr;
    m_nKzivPpr = rok.kzivppr;
}

// The tax bases are left out because AfterLoad derives them from the income and the insurance.
CBoPrijemPlatce CBoKRzdPrijemWiz::Udaje() const
{
    CBoPrijemPlatce u;
    u.platce = m_strPlatce;
    u.dic_platce = m_strDic;
    u.obdobi = m_nObdobi;
    using C = CBoPrijemPlatce;
    u.castky[C::NezPrijem] = m_nNezPrijem;
    u.castky[C::NezPojistne] = rzdHaleru(m_dNezPojistne);
    u.castky[C::ZalPrijem] = m_nZalPrijem;
    u.castky[C::ZalPojistne] = rzdHaleru(m_dZalPojistne);
    u.castky[C::Zaloha] = m_nZaloha;
    u.castky[C::SrazPrijem] = m_nSrazPrijem;
    u.castky[C::SrazPojistne] = rzdHaleru(m_dSrazPojistne);
    u.castky[C::Srazka] = m_nSrazka;
    u.castky[C::PoplSleva] = m_nPoplSleva;
    u.castky[C::PoplBonus] = m_nPoplBonus;
    u.castky[C::DetiSleva] = m_nDetiSleva;
    u.castky[C::DetiBonus] = m_nDetiBonus;
    return u;
}

// Rebuilds everything that is derived, so it can be repeated after each change. It has to follow
// every store or delete of an entry, as m_apPolozka points into the record's list, which such a
// call may rearrange.
void CBoKRzdPrijemWiz::AfterLoad()
{
    // From 2008 on the base is income plus insurance, before that income minus insurance: 10000
    // with 3500.50 gives 13500.50 or 6499.50. The sum is made in 64-bit hundredths, since an
    // income above 21474836 times 100 would overflow 32 bits.
    const auto zaklad = [this](qint32 prijem, double pojistne) {
        const qint64 haleru = qint64(prijem) * 100;
        const qint64 p = rzdHaleru(pojistne);
        return double(m_nRok >= 2008 ? haleru + p : haleru - p) / 100.0;
    };
    m_dNezZaklad = zaklad(m_nNezPrijem, m_dNezPojistne);
    m_dZalZaklad = zaklad(m_nZalPrijem, m_dZalPojistne);
    m_dSrazZaklad = zaklad(m_nSrazPrijem, m_dSrazPojistne);

    ZrusitRadky();
    m_anMaska[kRadekPrijmy] = m_nObdobi;
    m_nPocetDeti = m_nPocetStudii = 0;
    m_nCastkaDeti = m_nCastkaInvalidita = m_nCastkaStudium = 0;
    m_nMesiceStudia = 0;
    if (!IsPlatnyRok())
        return;
    // An entry whose family member is not found still gets its row, with an empty name.
    const auto jmeno = [this](const CAoProhlaseniPolozka& p) {
        const auto it = m_pStroj->FindPolozkaId(quint16(p.cislo_prisl));
        return it != m_pStroj->m_rodina.end() ? it->FormatCeleJmeno() : QString();
    };
    for (CAoProhlaseniPolozka& p : m_pRok->polozky) {
        int radek = -1;
        if (p.kod == kProhlaseni) {
            radek = kRadekProhlaseni;
        } else if (p.kod >= kInvalidita && p.kod <= kZtpp) {
            // The entry codes from kInvalidita to kZtpp lie in fixed rows from row 2 on, in the
            // order of their codes.
            radek = 2 + (p.kod - kInvalidita);
            AddCastky(p.obdobi, p.kod);
        } else if (p.kod == kDite) {
            // Each child is counted and its relief added, but only the three from the scroll
            // offset on get a row. With offset 1 and three children, the second and third fill the
            // first two rows and the last row is free.
            const quint32 n = m_nPocetDeti++;
            if (n >= m_nPosunDeti && n < m_nPosunDeti + 3) {
                radek = kRadekDeti + int(n - m_nPosunDeti);
                m_astrRadek[radek - kRadekDeti] = jmeno(p);
            }
            AddCastky(p.obdobi, p.kod);
        } else if (p.kod == kStudium) {
            const quint32 n = m_nPocetStudii++;
            if (n >= m_nPosunStudii && n < m_nPosunStudii + 2) {
                radek = kRadekStudia + int(n - m_nPosunStudii);
                // The names share one array: the first three places belong to the children, the
                // following ones to the studies.
                m_astrRadek[3 + radek - kRadekStudia] = jmeno(p);
            }
            AddCastky(p.obdobi, p.kod);
        }
        if (radek >= 0) {
            m_apPolozka[radek] = &p;
            m_anMaska[radek] = p.obdobi;
        }
    }
    // Filled rows get the picture for editing and the first free row the one for adding. Further
    // free rows keep kObrazekZadny from ZrusitRadky, so one child gives edit, add, none.
    const auto obrazky = [this](int prvni, int pocet) {
        bool nova = false;
        for (int r = prvni; r < prvni + pocet; ++r) {
            if (m_apPolozka[r]) {
                m_ahBitmapa[r] = kObrazekOprava;
            } else if (!nova) {
                m_ahBitmapa[r] = kObrazekNova;
                nova = true;
            }
        }
    };
    obrazky(kRadekDeti, 3);
    obrazky(kRadekStudia, 2);
}

// Adds one entry's months to the running sums, which AfterLoad sets to zero beforehand; calling it
// outside that pass would count an entry twice.
void CBoKRzdPrijemWiz::AddCastky(qint32 maska, quint16 druh)
{
    for (int mesic = 1; mesic <= 12; ++mesic) {
        const int hodnota = GetMesicniPriznak(maska, mesic);
        if (druh == kDite) {
            // The month's value works as a multiplier: a child marked 2 counts the monthly amount
            // twice.
            if (hodnota == 1 || hodnota == 2)
                m_nCastkaDeti += hodnota * GetOdpocetNaDite(m_nRok);
        } else if (druh == kStudium) {
            // A month of study counts once however many schools cover it: January to June and May
            // to December give 12 months, not 14.
            if (hodnota == 1 && GetMesicniPriznak(m_nMesiceStudia, mesic) == 0)
                m_nCastkaStudium += GetMesicniOdpocetKodu(druh, m_nRok);
        } else if (hodnota == 1) {
            m_nCastkaInvalidita += GetMesicniOdpocetKodu(druh, m_nRok);
        }
    }
    // Merged only after the loop, so that the entry's months are compared with those of the
    // earlier entries and not with its own.
    if (druh == kStudium)
        m_nMesiceStudia = MergeMesicniPriznaky(m_nMesiceStudia, maska);
}

int CBoKRzdPrijemWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if ((controlId != kIdMesicOd && controlId != kIdMesicDo) || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // The list of first months is the same twelve each time, so one filling is enough. The list of
    // last months depends on the chosen start and is filled anew.
    if (controlId == kIdMesicOd && !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sink.ResetContent();
    // Starting the list at the first month keeps the end from preceding it: with April (3) chosen,
    // April to December are offered. OnMesicDo relies on this and makes no such check itself.
    const int od = controlId == kIdMesicOd ? 0 : std::max(m_nMesicOd, 0);
    for (int m = od; m < 12; ++m)
        sink.AddText(5246 + m, quint32(m));
    return 1;
}

// Results above 255 are errors and go back to the caller at once. Any lower result counts as
// passed, and the queued warnings are handed over through AddResult.
int CBoKRzdPrijemWiz::Validate(int mode)
{
    if (IsReadOnly() || !m_pStroj)
        return 0;
    // Warnings left from an earlier check would otherwise be shown as belonging to this one.
    m_pStroj->GetVarovani().clear();
    const int vysledek = m_pStroj->CheckPrijemPlatce(m_pRok, mode != 0, m_nRok, Udaje());
    // The engine queues its warnings (a payer without a tax number): they are asked of the
    // clerk, who may go on, instead of leaving the dialog unconfirmable without a word.
    if (vysledek > 255)
        return vysledek;
    for (const qint32 kod : m_pStroj->GetVarovani())
        AddResult(kod);
    m_pStroj->GetVarovani().clear();
    return 0;
}

// Without a valid record to update, the income is added as a new one.
int CBoKRzdPrijemWiz::Save(int mode)
{
    if (IsReadOnly() || !m_pStroj)
        return 0;
    if (IsPlatnyRok())
        return m_pStroj->SetPrijemPlatce(m_itRok, Udaje(), false, mode != 0);
    quint8 cislo = 0;
    return m_pStroj->AddPrijemPlatce(cislo, m_nRok, Udaje(), false, mode != 0);
}

// The engine is searched again by year and payer number rather than through the kept iterator.
// Year, payer and months are needed for this, so SetDefaults comes after it.
int CBoKRzdPrijemWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    if (m_pStroj && m_cPlatce != CAoDanRok::kPlatceZamestnavatel &&
        m_cPlatce != CAoDanRok::kPlatceZuctovani) {
        m_itRok = m_pStroj->FindDanRokPlatcePos(m_nRok, m_cPlatce);
        m_pRok = m_itRok != m_pStroj->m_danRoky.end() ? &*m_itRok : nullptr;
        // A record without a payer name was never completed and goes away with its entries. A
        // named one whose months differ from the form's keeps its own months, and the entries
        // stored during the editing are cut back to them.
        if (m_pRok && m_pRok->platce.isEmpty())
            DeletePrijem();
        else if (m_pRok && m_pRok->obdobi != m_nObdobi)
            ApplyObdobi(m_pRok->obdobi);
    }
    CBoKRzdPrijemWiz::SetDefaults();
    m_pRok = nullptr;
    return 0;
}

// Cuts every entry of the record to the months in `maska`; it never adds a month. Since the larger
// value wins, a declaration of 2 in all months cut by 1 in March to May stays 2 in those three.
void CBoKRzdPrijemWiz::ApplyObdobi(qint32 maska)
{
    if (!IsPlatnyRok())
        return;
    // The keys first: a store may tidy the entry list.
    QList<std::pair<quint16, quint8>> klice;
    for (const CAoProhlaseniPolozka& p : m_pRok->polozky)
        klice.append({p.kod, p.cislo});
    for (const auto& [kod, cislo] : klice) {
        // Looked up anew by its key in each pass, because the store before may have moved or
        // removed entries.
        CAoProhlaseniPolozka* p = m_pRok->FindPolozkaCislo(kod, cislo);
        if (p)
            m_pStroj->StoreRocniPolozkaKod(m_itRok, *p, p->cislo_prisl,
                                           PrunikMesicnichPriznaku(p->obdobi, maska, 0), false,
                                           false);
    }
}

// Updates the form's row first and then the engine. Without a valid record it does nothing and
// returns 0.
int CBoKRzdPrijemWiz::UlozitProhlaseni(qint32 maska)
{
    if (!IsPlatnyRok())
        return 0;
    m_anMaska[kRadekProhlaseni] = maska;
    if (CAoProhlaseniPolozka* p = m_pRok->FindPolozka(kProhlaseni))
        return m_pStroj->StoreRocniPolozkaKod(m_itRok, *p, 0, maska, false, true);
    // A record made elsewhere may lack its declaration entry: it gets one now.
    return m_pStroj->StoreRocniPolozka(m_itRok, kProhlaseni, 0, 0, maska, false, true);
}

int CBoKRzdPrijemWiz::OnMesicOd(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (IsReadOnly() || !ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    int vysledek = 0;
    if (m_nMesicDo != -1) {
        qint32 prohlaseni = m_anMaska[kRadekProhlaseni];
        // A start moved past the end takes the end with it: March to May with a start in July
        // becomes July alone, and the declaration is marked 1 there.
        if (m_nMesicOd > m_nMesicDo) {
            m_nMesicDo = m_nMesicDoPred = m_nMesicOd;
            prohlaseni = SetMesicniPriznak(prohlaseni, m_nMesicOd + 1, 1);
        }
        m_nObdobi = rzdRozsah(m_nMesicOd, m_nMesicDo, 1);
        // A range extended backwards inherits the declaration's value of the former first month:
        // from June to March, June's value is copied to March, April and May. The other entries
        // are not extended.
        if (m_nMesicOdPred > m_nMesicOd) {
            const int okraj = GetMesicniPriznak(prohlaseni, m_nMesicOdPred + 1);
            for (qint32 m = m_nMesicOd; m <= m_nMesicOdPred; ++m)
                prohlaseni = SetMesicniPriznak(prohlaseni, m + 1, okraj);
        }
        vysledek = UlozitProhlaseni(prohlaseni);
        // The entries are cut only once the declaration is stored; after an error they stay as
        // they are.
        if (vysledek == 0)
            ApplyObdobi(m_nObdobi);
        AfterLoad();
    }
    m_nMesicOdPred = m_nMesicOd;
    return vysledek;
}

int CBoKRzdPrijemWiz::OnMesicDo(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (IsReadOnly() || !ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    int vysledek = 0;
    if (m_nObdobi == 0) {
        // The first range: the declaration is signed in every month of income.
        m_nObdobi = rzdRozsah(m_nMesicOd, m_nMesicDo, 1);
        vysledek = UlozitProhlaseni(rzdRozsah(m_nMesicOd, m_nMesicDo, 2));
    } else {
        m_nObdobi = rzdRozsah(m_nMesicOd, m_nMesicDo, 1);
        // A later end carries the declaration's value of the former last month forward: from April
        // to June, April's value goes to May and June. An earlier end needs no such step, as
        // ApplyObdobi cuts the surplus months.
        if (m_nMesicDoPred >= 0 && m_nMesicDoPred < m_nMesicDo) {
            qint32 prohlaseni = m_anMaska[kRadekProhlaseni];
            const int okraj = GetMesicniPriznak(prohlaseni, m_nMesicDoPred + 1);
            for (qint32 m = m_nMesicDoPred + 1; m <= m_nMesicDo; ++m)
                prohlaseni = SetMesicniPriznak(prohlaseni, m + 1, okraj);
            vysledek = UlozitProhlaseni(prohlaseni);
        }
        if (vysledek == 0)
            ApplyObdobi(m_nObdobi);
    }
    AfterLoad();
    m_nMesicDoPred = m_nMesicDo;
    return vysledek;
}

// Edits the months of an entry that belongs to no family member, hence the member number 0 in the
// stores. Returns false when nothing was changed because the form is read-only, has no record or
// editor, or the editor gave no result.
bool CBoKRzdPrijemWiz::EditMesice(int radek, quint16 druh)
{
    if (IsReadOnly() || !IsPlatnyRok() || !m_editorMesicu)
        return false;
    const bool prohlaseni = druh == kProhlaseni;
    // The declaration may cover any month of income; a relief only the months that have both
    // income and a declaration.
    const qint32 nabidka = prohlaseni ? m_anMaska[kRadekPrijmy]
                                      : PrunikMesicnichPriznaku(m_anMaska[kRadekPrijmy],
                                                                m_anMaska[kRadekProhlaseni], 0);
    const std::optional<qint32> vysledek =
        m_editorMesicu(m_anMaska[radek], nabidka, prohlaseni ? 2 : 1);
    if (!vysledek)
        return false;
    if (CAoProhlaseniPolozka* p = m_apPolozka[radek]) {
        m_pStroj->StoreRocniPolozkaKod(m_itRok, *p, 0, *vysledek, false, true);
        // The declaration's months are reduced to 1 before they cut the other entries. With their
        // value 2 the larger value would win, and a child marked 1 would turn into 2 and count
        // twice.
        if (prohlaseni)
            ApplyObdobi(PrunikMesicnichPriznaku(*vysledek, *vysledek, 1));
    } else {
        m_pStroj->StoreRocniPolozka(m_itRok, druh, 0, 0, *vysledek, false, true);
    }
    AfterLoad();
    return true;
}

// Children of both kinds fit a child entry and a school fits a study entry; any other combination
// is refused.
bool CBoKRzdPrijemWiz::MaNarok(quint16 druh, quint8 druhRodiny)
{
    if (druh == kDite)
        return druhRodiny == CAoRodinaS::kDite || druhRodiny == CAoRodinaS::kDiteZtpp;
    return druh == kStudium && druhRodiny == CAoRodinaS::kSkola;
}

// A filled row opens its own entry and member. On a free row the clerk may first pick from the
// members not claimed yet; without a pick the editor starts with no member and the kind that suits
// `druh`.
int CBoKRzdPrijemWiz::OnPolozkaPrislusnika(quint16 druh, int radek)
{
    if (IsReadOnly() || !IsPlatnyRok() || !m_editorPrislusnika)
        return 0;
    const CAoProhlaseniPolozka* polozka = m_apPolozka.at(radek);
    const CAoRodinaS* rodina = nullptr;
    if (polozka) {
        const auto it = m_pStroj->FindPolozkaId(quint16(polozka->cislo_prisl));
        if (it != m_pStroj->m_rodina.end())
            rodina = &*it;
    } else if (!m_pStroj->m_rodina.empty() && m_vyberPrislusnika) {
        // The members of the right kind that this income does not claim yet, by number.
        QList<quint16> kandidati;
        for (const CAoRodinaS& clen : m_pStroj->m_rodina) {
            if (!MaNarok(druh, clen.pomer) ||
                m_pRok->FindPolozkaKod2(druh, qint16(clen.cislo_prisl)))
                continue;
            kandidati.append(clen.cislo_prisl);
        }
        std::sort(kandidati.begin(), kandidati.end());
        if (!kandidati.isEmpty()) {
            quint16 vybrany = 0;
            // Answer 2 leaves without a change and 6 takes the picked member. Any other answer
            // goes on to the editor without a member.
            const int volba = m_vyberPrislusnika(druh, kandidati, vybrany);
            if (volba == 2)
                return 0;
            if (volba == 6 && vybrany != 0) {
                const auto it = m_pStroj->FindPolozkaId(vybrany);
                if (it != m_pStroj->m_rodina.end())
                    rodina = &*it;
            }
        }
    }
    const quint8 druhRodiny =
        rodina ? rodina->pomer : (druh == kDite ? CAoRodinaS::kDite : CAoRodinaS::kSkola);
    const Prislusnik p =
        m_editorPrislusnika(rodina, polozka, druhRodiny, m_anMaska[kRadekProhlaseni]);
    if (!p.potvrzeno)
        return 0;
    // `polozka` is used again after the editor has returned, so the editor must leave this
    // record's entry list in place.
    const int vysledek = StorePolozkaPrislusnika(polozka, druh, p.cislo, p.maska);
    AfterLoad();
    return vysledek;
}

// An empty mask means no claim: an existing entry is deleted and a new one is not created.
// Otherwise the entry is added, or stored again with the member number and months from the editor.
int CBoKRzdPrijemWiz::StorePolozkaPrislusnika(const CAoProhlaseniPolozka* polozka, quint16 druh,
                                              quint16 cislo, qint32 maska)
{
    if (!polozka) {
        if (maska == 0)
            return 0;
        const int vysledek =
            m_pStroj->StoreRocniPolozka(m_itRok, druh, 0, qint16(cislo), maska, true, false);
        AdjustScroll(druh, true);
        return vysledek;
    }
    if (maska == 0) {
        const int vysledek = m_pStroj->DeleteRocniPolozka(m_itRok, *polozka, true, false);
        AdjustScroll(druh, false);
        return vysledek;
    }
    CAoProhlaseniPolozka* p = m_pRok->FindPolozkaCislo(polozka->kod, polozka->cislo);
    return p ? m_pStroj->StoreRocniPolozkaKod(m_itRok, *p, qint16(cislo), maska, true, false) : 0;
}

// Runs before AfterLoad, so the counts are still those before the change. Adding a third child at
// offset 0 finds 2 and moves to 1, which shows the second and third child and keeps a free row. A
// deletion moves back by one, down to 0.
void CBoKRzdPrijemWiz::AdjustScroll(quint16 druh, bool pridano)
{
    quint32& posun = druh == kDite ? m_nPosunDeti : m_nPosunStudii;
    const quint32 pocet = druh == kDite ? m_nPocetDeti : m_nPocetStudii;
    const quint32 mez = druh == kDite ? 2 : 1;
    if (pridano) {
        if (pocet >= mez)
            ++posun;
    } else if (posun > 0) {
        --posun;
    }
}

namespace {

// Calculated in signed 64 bits, because an unsigned offset would wrap below zero: a page of 3 up
// from offset 1 gives -2, which is raised to 0. An unknown code leaves the offset unchanged.
quint32 rzdPosun(quint32 posun, int kod, int pozice, quint32 maximum, quint32 strana)
{
    const qint64 p = posun;
    const qint64 max = qint64(maximum);
    switch (kod) {
    case CBoKRzdPrijemWiz::kRadekNahoru:
        return p > 0 ? quint32(p - 1) : posun;
    case CBoKRzdPrijemWiz::kRadekDolu:
        return p < max ? quint32(p + 1) : posun;
    case CBoKRzdPrijemWiz::kStranaNahoru:
        return quint32(std::max<qint64>(p - strana, 0));
    case CBoKRzdPrijemWiz::kStranaDolu:
        return quint32(std::max<qint64>(std::min<qint64>(p + strana, max), 0));
    case CBoKRzdPrijemWiz::kPozice:
    case CBoKRzdPrijemWiz::kTah:
        return quint32(std::max(pozice, 0));
    default:
        return posun;
    }
}

} // namespace

// The largest offset leaves one of the three rows free for adding: with four children it is 2,
// showing the third, the fourth and a free row. The rows themselves follow the new offset at the
// next AfterLoad.
quint32 CBoKRzdPrijemWiz::ScrollDeti(int kod, int pozice)
{
    m_nPosunDeti = rzdPosun(m_nPosunDeti, kod, pozice, m_nPocetDeti >= 2 ? m_nPocetDeti - 2 : 0, 3);
    return m_nPosunDeti;
}

quint32 CBoKRzdPrijemWiz::ScrollStudium(int kod, int pozice)
{
    // Two rows with one kept free, so the limit is the count less one; the test before the
    // subtraction keeps the unsigned value from wrapping at 0.
    m_nPosunStudii =
        rzdPosun(m_nPosunStudii, kod, pozice, m_nPocetStudii >= 1 ? m_nPocetStudii - 1 : 0, 2);
    return m_nPosunStudii;
}

// Once the record is removed, the pointer, the iterator and the rows that referred to it are all
// reset, so that IsPlatnyRok reports false and later handlers do nothing.
int CBoKRzdPrijemWiz::DeletePrijem()
{
    if (!IsPlatnyRok())
        return 0;
    m_pRok->polozky.clear();
    const int vysledek = m_pStroj->RemoveDanRok(m_itRok, false, false);
    m_pRok = nullptr;
    m_itRok = m_pStroj->m_danRoky.end();
    ZrusitRadky();
    return vysledek;
}

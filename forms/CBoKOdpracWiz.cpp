/*
 * Loads one employment relation's time summary into editable fields, recomputes the fund and the
 * day counts unless the mode is the manual one, and stores the summary in manual mode only.
 * LoadFromItems copies the values and keeps the pointers; Validate and Save pack the edited
 * minutes and days back into the summary's fields. Save chooses between update and insert by
 * m_pSouhrn, so the items passed to LoadFromItems have to stay alive until then. SetDefaults drops
 * the pointers and is the common reset for construction and ClearResults.
 */
#include "forms/CBoKOdpracWiz.h"

#include "common/CBoMzdaS.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

constexpr int kOdpracChybaKodSlozky = 15484;
constexpr int kOdpracChybaPomer = 15490;
constexpr int kOdpracTextNezadano = 6528;

constexpr int kOdpracIdZdroj = 4029;
constexpr int kOdpracIdStred = 4030;
constexpr int kOdpracIdCinnost = 4012;
constexpr int kOdpracIdZakazka = 4034;

} // namespace

CBoKOdpracWiz::CBoKOdpracWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, id, param)
{
    CBoKOdpracWiz::SetDefaults();
}

void CBoKOdpracWiz::SetDefaults()
{
    m_pUvazek = nullptr;
    m_pSouhrn = nullptr;
    m_pMesic = nullptr;
    m_cisloPp = 0;
    m_kodUvazek = kKodUvazek;
    m_kodSouhrn = kKodSouhrn;
    m_cisloObj = 0;
    m_odkud = 0;
    m_cislo = 0;
    m_trvale = 1;
    m_rezim = 0;
    m_fondDny = m_odpracDny = 0;
    m_fondMinuty = m_odpracMinuty = m_zadaneMinuty = 0;
    m_hodnota = m_pocjed = m_pocdal = m_sazba = 0;
    m_cisloZdroj = 0;
    m_cisloStred = m_cisloCinnost = 0;
    m_cisloZakazka = 0;
    m_uvazekZdroj = m_uvazekZakazka = 0;
    m_uvazekStred = m_uvazekCinnost = 0;
    m_sazbaMes = m_sazbaHod = m_sazbaExt = 0;
}

int CBoKOdpracWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKOdpracWiz::InitNew(qint32 cisloPp, qint32)
{
    m_cisloPp = cisloPp;
    m_kodUvazek = kKodUvazek;
    m_kodSouhrn = kKodSouhrn;
    m_trvale = GetKontext().GetSlozkyStav().IsInformace80(kKodSouhrn) ? 1 : 0;
    m_fondDny = m_odpracDny = 0;
    m_fondMinuty = m_odpracMinuty = m_zadaneMinuty = 0;
    // Any mode but the manual one: a later Save stores nothing.
    m_rezim = 0;
}

// Values are copied only from the items given. For a null item the fields keep what they held, so
// a controller that is used again needs SetDefaults or ClearResults first.
void CBoKOdpracWiz::LoadFromItems(const CBoMzdaS* uvazek, CBoMzdaS* souhrn, qint32 cisloPp,
                                  CBoPracMes* mesic)
{
    m_cisloPp = cisloPp;
    m_pUvazek = uvazek;
    m_pSouhrn = souhrn;
    m_pMesic = mesic;
    if (uvazek) {
        m_kodUvazek = uvazek->kod;
        // The fund-entry mode is the second lowest byte of pocjed: 0x3200 gives 0x32, which is 50,
        // the manual mode.
        m_rezim = quint8((quint32(uvazek->pocjed) >> 8) & 0xFF);
        m_uvazekZdroj = uvazek->cislo_zdroj;
        m_uvazekStred = uvazek->cislo_stred;
        m_uvazekCinnost = uvazek->cislo_cinnost;
        m_uvazekZakazka = uvazek->cislo_zakazka;
    }
    if (souhrn) {
        m_kodSouhrn = souhrn->kod;
        m_odkud = souhrn->odkud;
        m_cislo = souhrn->cislo;
        m_cisloObj = souhrn->cislo_obj;
        m_trvale = (souhrn->informace & 0x80) ? 1 : 0;
        m_hodnota = souhrn->hodnota;
        m_pocjed = souhrn->pocjed;
        m_pocdal = souhrn->pocdal;
        m_sazba = souhrn->sazba;
        m_cisloZdroj = souhrn->cislo_zdroj;
        m_cisloStred = souhrn->cislo_stred;
        m_cisloCinnost = souhrn->cislo_cinnost;
        m_cisloZakazka = souhrn->cislo_zakazka;
        m_sazbaMes = souhrn->sazba_mes;
        m_sazbaHod = souhrn->sazba_hod;
        m_sazbaExt = souhrn->sazba_ext;
        // pocdal packs two half-day counts, the fund in the low word and the time worked in the
        // high word: 2621482 is 40 * 65536 + 42, so 42 half days (21 days) of fund and 40 (20
        // days) worked.
        m_fondDny = quint16(quint32(souhrn->pocdal) & 0xFFFF);
        m_odpracDny = quint16(quint32(souhrn->pocdal) >> 16);
        // In the summary cislo_stred and cislo_zdroj hold minutes, not a cost assignment; Validate
        // and Save write them back the same way.
        m_fondMinuty = souhrn->cislo_stred;
        m_odpracMinuty = souhrn->hodnota;
        m_zadaneMinuty = qint32(souhrn->cislo_zdroj);
    }
    // Figures entered by hand stand as stored. In the other modes the fund and both day counts
    // read above are replaced below, while the minutes worked and entered stay those of the
    // summary.
    if (m_rezim == kRezimRucne)
        return;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    if (!stroj.IsPomerPos(stroj.FindPomer(quint16(cisloPp))))
        return;
    CBoPracMes* pracMes = stroj.GetPracMes(false, mesic);
    const CBoPomerMes* pomerMes = pracMes ? pracMes->FindPomer(quint16(cisloPp)) : nullptr;
    if (!pomerMes)
        return;
    // The relation's fund as its agreed working time gives it in the month, with its days,
    // and the days the relation month counts as worked.
    const CAoObdobi& obdobi = GetKontext().GetObdobi();
    qint32 dny = 0;
    m_fondMinuty = pomerMes->GetFondUvazku(obdobi, &dny);
    m_fondDny = quint16(2 * dny);
    m_odpracDny = quint16(2 * pomerMes->GetOdpracovaneDny(GetKontext().GetSlozkyStav(), obdobi));
}

int CBoKOdpracWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    CDaoZulpasDataPrihlaseni* sluzby = GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    // A box that already has entries is left alone, so a repeated set-up neither doubles the list
    // nor moves the choice.
    if (!prvek || !prvek->m_polozky.isEmpty() || !sluzby)
        return 0;
    KontrolaPrvekSink::NaplnitKategorii naplnit = nullptr;
    qint32 vybrany = 0;
    switch (controlId) {
    case kOdpracIdZdroj:
        naplnit = &CDaoZulpasDataPrihlaseni::FillComboZdroj;
        vybrany = qint32(m_uvazekZdroj);
        break;
    case kOdpracIdStred:
        naplnit = &CDaoZulpasDataPrihlaseni::FillComboStred;
        vybrany = m_uvazekStred;
        break;
    case kOdpracIdCinnost:
        naplnit = &CDaoZulpasDataPrihlaseni::FillComboCinnost;
        vybrany = m_uvazekCinnost;
        break;
    case kOdpracIdZakazka:
        naplnit = &CDaoZulpasDataPrihlaseni::FillComboZakazka;
        vybrany = qint32(m_uvazekZakazka);
        break;
    default:
        return 0;
    }
    KontrolaPrvekSink(*prvek).AddKategorie(GetKontext(), kOdpracTextNezadano, naplnit, vybrany);
    return 1;
}

int CBoKOdpracWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    if (m_kodUvazek == 0 || !GetKontext().GetSlozkyStav().ExistsSlozka(m_kodUvazek))
        return kOdpracChybaKodSlozky;
    // The edited figures go into the summary's copies already here; Save derives them again, so it
    // does not depend on this call.
    m_hodnota = m_odpracMinuty;
    if (m_rezim == kRezimRucne) {
        m_pocdal = qint32(quint32(m_odpracDny) * 65536U + m_fondDny);
        m_sazba = m_fondMinuty;
    }
    m_cisloZdroj = quint32(m_zadaneMinuty);
    m_cisloStred = m_fondMinuty;
    return 0;
}

int CBoKOdpracWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    quint16 informace = m_trvale ? 0x80 : 0;
    qint16 relaceInfo = 0;
    quint16 infoauto = 0;
    // Only bit 0x80 follows m_trvale; the other bits of a stored summary survive: 0x85 becomes
    // 0x05 when the mark is taken off.
    if (m_pSouhrn) {
        informace =
            quint16(m_trvale ? (m_pSouhrn->informace | 0x80) : (m_pSouhrn->informace & ~0x80));
        relaceInfo = m_pSouhrn->relace_info;
        infoauto = m_pSouhrn->infoauto;
    }
    m_hodnota = m_odpracMinuty;
    m_cisloZdroj = quint32(m_zadaneMinuty);
    m_cisloStred = m_fondMinuty;
    CBoMzdyStroj& stroj = GetKontext().GetMzdyStroj();
    // The relation is looked up before the mode is tested, so a relation that is not found is
    // reported even where nothing would be stored.
    const auto pos = stroj.FindPomer(quint16(m_cisloPp));
    if (!stroj.IsPomerPos(pos))
        return kOdpracChybaPomer;
    if (m_rezim != kRezimRucne)
        return 0;
    // The product is unsigned because 32768 half days or more in the high word would overflow a
    // signed 32-bit value.
    m_pocdal = qint32(quint32(m_odpracDny) * 65536U + m_fondDny);
    m_sazba = m_fondMinuty;
    CBoMzdaS hodnoty(m_hodnota, m_sazba, m_pocjed, m_pocdal, m_sazbaMes, m_sazbaHod, m_sazbaExt,
                     m_cisloObj, informace, relaceInfo, infoauto, m_cisloZdroj, m_cisloStred,
                     m_cisloCinnost, m_cisloZakazka, m_odkud, m_kodSouhrn, m_cislo);
    if (m_pSouhrn)
        return stroj.UpdateMzda(*pos, *m_pSouhrn, hodnoty, m_pMesic, true, false);
    return stroj.InsertMzdaPomeru(*pos, hodnoty, m_pMesic, true, false);
}

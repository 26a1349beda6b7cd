/*
 * Edits an employee's tax declaration for one year, kept in the payroll engine as items whose mask
 * carries a small value per month. LoadRok or LoadNovy selects the year's record, and AfterLoad
 * turns its items into display rows for the declaration, disability, children, studies and the
 * mortgage. A changed tick passes through ZmenaRadku into a new mask, which UlozMasku stores
 * before it rebuilds the rows. The row pointers lead into the engine's record, so they must not be
 * kept across such a change. Validate and Save handle the residency address and the header data.
 */
#include "forms/CBoKProhlaseniWiz.h"

#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKPracAdresaWiz.h"
#include "forms/CUiCalendarList.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/DanZeMzdy.h"
#include "payroll/rules/HypotekaOdpocet.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"

#include <QStringLiteral>

namespace {

// The user code list of the states.
constexpr quint8 kCiselnikStaty = 2;
constexpr int kTextSrazkova2000 = 5994;
constexpr int kTextSrazkova3000 = 5995;
constexpr int kTextSrazkova5000 = 5996;
constexpr int kTextZalohova20 = 7073;
constexpr int kTextZalohova15 = 7072;
constexpr int kTextInvalidita12Castecna = 9761;
constexpr int kTextInvalidita12 = 9759;
constexpr int kTextInvalidita3Plna = 9762;
constexpr int kTextInvalidita3 = 9760;
constexpr int kTextRok = 5546;
constexpr int kTextRocniCastka = 5153;
constexpr int kTextMesicniCastka = 5154;
const QString kOddelovacRadku = QStringLiteral(" ... ");

// The month value of the declaration in which the taxpayer claims the relief on himself.
constexpr int kPodepsanoSPoplatnikem = 3;
// The value bits of a signed declaration, and of one signed with the taxpayer's relief.
constexpr int kBityPodepsano = 2;
// These are used as bit masks: 2 fits months valued 2 or 3, while 3 fits months valued 3.
constexpr int kBityPoplatnik = 3;

// True when no month carries a value, which makes UlozMasku delete an item instead of storing it.
bool jeCelaMaska(qint32 maska)
{
    return maska == 0;
}

} // namespace

CBoKProhlaseniWiz::CBoKProhlaseniWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adrWiz(m_adresa, nullptr, param)
{
    // The address controller works on this object's m_adresa and takes its context from here, so
    // the source is set before SetDefaults passes the reset on to it.
    m_adrWiz.SetKontextZdroj(this);
    SetDefaults();
    m_adrWiz.SetControlIds(kIdAdresaEvidencni, kIdAdresaStat, 0);
    // SetDefaults leaves these three flags alone, so they get their first values here.
    m_bAdresa = m_bAdresaNalezena = m_bAdresaPrac = 0;
}

// A past month is in use when its period has a nonzero year. Changes then touch that one month
// instead of running on through the year.
bool CBoKProhlaseniWiz::IsMinule() const
{
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    return stav && stav->GetMinuleObdobi().rok != 0;
}

// m_itRok means something only while m_bRok is set, so the flag is tested before the iterator is
// compared. SetDefaults relies on this: it clears the flag and leaves the iterator as it was.
CAoDanRok* CBoKProhlaseniWiz::GetDanRok() const
{
    if (!m_pStroj || !m_bRok || m_itRok == m_pStroj->m_danRoky.end())
        return nullptr;
    return &*m_itRok;
}

// Items without a family member carry number 0, so zero and negative numbers find nobody. The sign
// is tested first because the comparison below is unsigned.
const CAoRodinaS* CBoKProhlaseniWiz::FindRodina(qint16 cislo) const
{
    if (!m_pStroj || cislo <= 0)
        return nullptr;
    for (const CAoRodinaS& clen : m_pStroj->m_rodina)
        if (clen.cislo_prisl == quint16(cislo))
            return &clen;
    return nullptr;
}

// Each limit is the last year of the older wording. For 2005 this picks kTextSrazkova5000,
// kTextZalohova20 and the two disability texts used up to 2009.
void CBoKProhlaseniWiz::LoadPopisky()
{
    m_strSrazkova = platform::tr(m_nRok <= 2000   ? kTextSrazkova2000
                                 : m_nRok <= 2003 ? kTextSrazkova3000
                                                  : kTextSrazkova5000);
    m_strZalohova = platform::tr(m_nRok <= 2007 ? kTextZalohova20 : kTextZalohova15);
    m_strInvalidita12 =
        platform::tr(m_nRok <= 2009 ? kTextInvalidita12Castecna : kTextInvalidita12);
    m_strInvalidita3 = platform::tr(m_nRok <= 2009 ? kTextInvalidita3Plna : kTextInvalidita3);
}

// Without a record for the year the header fields keep what they held. m_bAdresaPrac is set when
// the record refers to the employee's permanent address, and Validate and Save then leave that
// address alone.
void CBoKProhlaseniWiz::LoadHlavicka()
{
    const CAoDanRok* rok = GetDanRok();
    if (!rok)
        return;
    m_nRezident = rok->stat_rezident;
    m_strDic = rok->dic_drezid;
    // The residency address stays as the record refers to it.
    m_nAdresaId = rok->rezidadr_id;
    const CAoAdresa* trvala = m_pStroj->FindAdresaTrvala();
    m_bAdresaPrac = m_nAdresaId != 0 && trvala && trvala->adresa_id == m_nAdresaId;
    const CAoAdresa* adresa = m_nAdresaId != 0 ? m_pStroj->GetAdresa(m_nAdresaId) : nullptr;
    // The reset comes first so that an id the engine cannot find leaves no data of the previous
    // address behind, although m_nAdresaId still holds the id.
    m_adresa.Reset();
    if (adresa)
        m_adresa.SetAdresa(*adresa, adresa->trv_adr_prac);
    m_adresa.SetAdresaIds(true, false);
}

// Adds a declaration item with an empty mask when the record has none. The rules for rows 0 to 3
// in ZmenaRadku never create an item, so without this one a tick in those rows would change
// nothing.
void CBoKProhlaseniWiz::ZajistitProhlaseni()
{
    CAoDanRok* rok = GetDanRok();
    if (rok && !rok->FindPolozkaKod2(kKodProhlaseni, 0))
        m_pStroj->StoreRocniPolozka(m_itRok, kKodProhlaseni, 0, 0, 0, true, false);
}

// The engine and the position are borrowed, not copied, and the later edits go straight through
// them. The rows are not built here; that waits for AfterLoad, which also sets the current period
// they are compared with.
void CBoKProhlaseniWiz::LoadRok(CBoMzdyStroj& stroj, CBoMzdyStroj::DanRokPos pos, quint16 rok)
{
    m_pStroj = &stroj;
    m_itRok = pos;
    m_bRok = pos != stroj.m_danRoky.end();
    m_pObdobi = GetKontext().GetObdobi();
    // The texts are those of the year asked for, also when it has no record.
    m_nRok = m_bRok ? pos->rok : rok;
    ZajistitProhlaseni();
    LoadPopisky();
    LoadHlavicka();
    // True when the record names an address and the engine also found it.
    m_bAdresaNalezena = m_nAdresaId != 0 && m_adresa.adresa_id != 0;
}

void CBoKProhlaseniWiz::LoadNovy(CBoMzdyStroj& stroj)
{
    m_pStroj = &stroj;
    m_nRok = GetKontext().GetAktualniObdobi().rok;
    m_pObdobi = GetKontext().GetObdobi();
    stroj.AddDanRokVlastni(m_nRok, true);
    // The position is looked up after the year has been added, so that a record just created is
    // found too.
    m_itRok = stroj.FindDanRokPos(m_pObdobi.rok);
    m_bRok = m_itRok != stroj.m_danRoky.end();
    if (m_bRok && !m_itRok->FindPolozkaKod2(kKodProhlaseni, 0)) {
        // A new declaration starts as signed with the taxpayer's relief from the month in use.
        // With month 4, April to December get 3 and January to March stay 0.
        const qint32 maska = SetMesicniPriznaky(0, m_pObdobi.mesic, 12, kPodepsanoSPoplatnikem);
        stroj.StoreRocniPolozka(m_itRok, kKodProhlaseni, 0, 0, maska, false, true);
    }
    LoadPopisky();
    LoadHlavicka();
}

// Dropping the engine and m_bRok makes GetDanRok return null, so a rebuild of the rows after this
// yields empty ones. The row pointers are cleared with them because they lead into the engine's
// record.
void CBoKProhlaseniWiz::SetDefaults()
{
    m_nRok = 0;
    m_pObdobi = CAoObdobi();
    m_pStroj = nullptr;
    m_bRok = false;
    m_nPocetDeti = m_nPocetStudii = 0;
    m_nPosunDeti = m_nPosunStudii = 0;
    m_apPolozka.fill(nullptr);
    m_anMaska.fill(0);
    m_anHodnota.fill(0);
    m_ahBitmapa.fill(0);
    for (QString& text : m_astrRadek)
        text.clear();
    m_strSrazkova.clear();
    m_strZalohova.clear();
    m_strInvalidita12.clear();
    m_strInvalidita3.clear();
    m_nRezident = kStatNezadan;
    m_strDic.clear();
    m_nAdresaId = 0;
    m_adrWiz.SetDefaults();
}

// Clearing m_bAdresaPrac matters for what is typed next: it then counts as the declaration's own
// address, and Save stores it instead of merely referring to the permanent one.
void CBoKProhlaseniWiz::ZrusAdresu()
{
    m_adrWiz.SetDefaults();
    m_adresa.adresa_id = 0;
    m_bAdresa = 0;
    m_bAdresaPrac = 0;
    MarkModified();
}

int CBoKProhlaseniWiz::OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    return m_adrWiz.OnUliceChanged(smer, hodnota, typ, pole);
}

int CBoKProhlaseniWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    // A declaration dropped in the guided sequence drops the employee being entered with it.
    if (IsGuidedStepRunning())
        if (CBoCasovyStav* stav = GetKontext().GetCasovyStav())
            stav->GetMzdyStrojRef().ClosePracovnik(0);
    return 0;
}

// The periods are refreshed before NactiRadky, which compares the declaration's year with the
// current period to decide whether the rows show ticks. LoadRok and LoadNovy do not set
// m_pObdobiAkt, so this has to run after them.
void CBoKProhlaseniWiz::AfterLoad()
{
    if (GetKontext().GetCasovyStav()) {
        m_pObdobi = GetKontext().GetObdobi();
        m_pObdobiAkt = GetKontext().GetAktualniObdobi();
    }
    m_adrWiz.AfterLoad();
    m_bAdresa = IsAdresaVyplnena(m_adresa) ? 1 : 0;
    LoadPopisky();
    NactiRadky();
}

void CBoKProhlaseniWiz::NactiHypoteku(const CAoProhlaseniPolozka& polozka)
{
    // The cast is needed because the row pointer is later handed to the methods that change the
    // item.
    m_apPolozka[kRadekHypoteky] = const_cast<CAoProhlaseniPolozka*>(&polozka);
    m_anMaska[kRadekHypoteky] = polozka.obdobi;
    // When the family member is not found the row keeps its item and mask, but its three texts
    // stay blank.
    const CAoRodinaS* clen = FindRodina(polozka.cislo_prisl);
    if (!clen)
        return;
    const CAoDanRok& rok = *m_itRok;
    m_astrRadek[7] = clen->FormatCeleJmeno();
    m_astrRadek[8] = clen->GetIdentifikace();
    // The amount is kept in hundredths, so 1234500 is shown as 12345; a remainder is cut off, not
    // rounded.
    const int rocne = rok.hypoteka / 100;
    // With no participants given there is no monthly reduction to compute, and FormatCastky then
    // takes the text with one number.
    const qint32 mesicne =
        rok.pocucasthyp != 0
            ? ComputeOdpocetUrokuMesicni(rok.hypoteka, rok.pocmeshyp, rok.pocucasthyp, rok.rok)
            : 0;
    m_astrRadek[9] = FormatCastky(rocne, rok.pocucasthyp != 0, mesicne);
}

// Shows the amounts stored with the month's wage item, not ones computed anew from the year's
// record. The item's general fields are read as SetHypotekaMesic writes them: sazba is the
// interest, cislo_cinnost the participants, hodnota the monthly reduction and cislo_stred the
// family member.
void CBoKProhlaseniWiz::NactiHypotekuMesic(const CAoProhlaseniPolozka& polozka)
{
    CBoPracMes* pracMes = m_pStroj ? m_pStroj->GetPracMes() : nullptr;
    const CBoMzdaS* mzda = pracMes ? pracMes->FindUrokyHypotek(polozka.cislo_prisl) : nullptr;
    // Without the month's interest item the loan gave nothing in that month.
    if (!mzda)
        return;
    m_apPolozka[kRadekHypoteky] = const_cast<CAoProhlaseniPolozka*>(&polozka);
    m_anMaska[kRadekHypoteky] = polozka.obdobi;
    const CAoRodinaS* clen = FindRodina(mzda->cislo_stred);
    if (!clen)
        return;
    m_astrRadek[7] = clen->FormatCeleJmeno();
    m_astrRadek[8] = clen->GetIdentifikace();
    m_astrRadek[9] = FormatCastky(mzda->sazba / 100, mzda->cislo_cinnost >= 1, mzda->hodnota);
}

QString CBoKProhlaseniWiz::FormatCastky(qint64 rocne, bool sMesicni, qint64 mesicne)
{
    if (!sMesicni)
        return platform::tr(kTextMesicniCastka)
            .replace(QStringLiteral("%d"), QString::number(rocne));
    // The format has two numbers; the second is the monthly reduction.
    const QString vzor = platform::tr(kTextRocniCastka);
    const int prvni = vzor.indexOf(QStringLiteral("%d"));
    const int druhe = vzor.indexOf(QStringLiteral("%d"), prvni + 2);
    // The text is spliced because replace would put the yearly amount into both places. In "a %d b
    // %d c" the marks stand at 2 and 7, so the middle part is the 3 characters from position 4.
    return vzor.left(prvni) + QString::number(rocne) + vzor.mid(prvni + 2, druhe - prvni - 2) +
           QString::number(mesicne) + vzor.mid(druhe + 2);
}

// Rebuilds the rows wholly from the engine's record, so it also undoes a tick whose change was not
// stored. The pointers are cleared first, since an item they led to may have been deleted. Without
// a record the rows stay empty.
void CBoKProhlaseniWiz::NactiRadky()
{
    m_apPolozka.fill(nullptr);
    m_anMaska.fill(0);
    m_anHodnota.fill(0);
    m_ahBitmapa.fill(0);
    for (QString& text : m_astrRadek)
        text.clear();
    m_nPocetDeti = m_nPocetStudii = 0;
    CAoDanRok* rok = GetDanRok();
    if (!rok)
        return;
    // Puts an item into its row when its order number falls into the scrolled window. With an
    // offset of 1 the item numbered 0 is skipped and item 1 takes the first row. Rows and texts
    // are numbered separately, hence the two starting indexes.
    const auto doOkna = [this](CAoProhlaseniPolozka& p, quint32 poradi, qint32 posun, int okno,
                               int prvniRadek, int prvniText) {
        if (qint64(poradi) < posun || qint64(poradi) >= posun + okno)
            return;
        const int i = int(poradi - quint32(posun));
        m_apPolozka[prvniRadek + i] = &p;
        m_anMaska[prvniRadek + i] = p.obdobi;
        if (const CAoRodinaS* clen = FindRodina(p.cislo_prisl))
            m_astrRadek[prvniText + i] = clen->GetPopis(kOddelovacRadku);
    };
    for (CAoProhlaseniPolozka& p : rok->polozky) {
        switch (p.kod) {
        case kKodProhlaseni:
            m_apPolozka[0] = &p;
            m_anMaska[0] = p.obdobi;
            break;
        case kKodInvalidita12:
        case kKodInvalidita3:
        case kKodZtpp:
            // These rows must agree with rows 4 to 6 of the table in ZmenaRadku, which looks its
            // items up there.
            m_apPolozka[p.kod + 1] = &p;
            m_anMaska[p.kod + 1] = p.obdobi;
            break;
        case kKodDite:
            // The count grows for children outside the window as well, because UpravPosun needs
            // the full number.
            doOkna(p, m_nPocetDeti++, m_nPosunDeti, kOknoDeti, kPrvniDite, 0);
            break;
        case kKodStudium:
            doOkna(p, m_nPocetStudii++, m_nPosunStudii, kOknoStudii, kPrvniStudium, 4);
            break;
        case kKodHypoteka:
            // The mortgage of a past month is the month's own item, not the record's.
            if (IsMinule())
                NactiHypotekuMesic(p);
            else
                NactiHypoteku(p);
            break;
        default:
            break;
        }
    }
    // Rows 1 to 3 have no items of their own; they are further readings of the declaration's mask.
    for (int r = 1; r <= 3; ++r)
        m_anMaska[r] = m_anMaska[0];

    if (m_nRok == m_pObdobiAkt.rok && m_nRok != 0) {
        m_strObdobi = m_pObdobi.Format();
        const int m = m_pObdobi.mesic;
        // Rows 0 to 3 read one value. 0 ticks row 1 and 1 ticks row 2; 2 ticks row 0 alone, and 3
        // ticks rows 0 and 3.
        const int v = GetMesicniPriznak(m_anMaska[0], m);
        m_anHodnota[0] = (v & 2) == 2;
        m_anHodnota[1] = v == 0;
        m_anHodnota[2] = v == 1;
        m_anHodnota[3] = v == 3;
        for (int r = 4; r <= 6; ++r)
            m_anHodnota[r] = m_apPolozka[r] ? GetMesicniPriznak(m_anMaska[r], m) : 0;
    } else {
        // For another year there is no month in use, so the ticks stay off and the year is shown
        // in place of the month.
        m_strObdobi = QString::asprintf("%4.4i", int(m_nRok));
        m_strObdobi = platform::tr(kTextRok).replace(QStringLiteral("%4.4i"), m_strObdobi);
    }

    for (int r = 0; r <= 6; ++r)
        m_ahBitmapa[r] = m_anHodnota[r] != 0 ? kBmpZaskrtnuto : kBmpNezaskrtnuto;
    // Filled rows get the edit picture and the first empty one the picture for a new entry.
    // Further empty rows keep 0, so a new entry is offered in one place at a time.
    const auto tlacitka = [this](int od, int pocet) {
        bool nova = false;
        for (int r = od; r < od + pocet; ++r) {
            if (m_apPolozka[r]) {
                m_ahBitmapa[r] = kBmpOprava;
            } else if (!nova) {
                m_ahBitmapa[r] = kBmpNova;
                nova = true;
            }
        }
    };
    tlacitka(kPrvniDite, kOknoDeti);
    tlacitka(kPrvniStudium, kOknoStudii);
    m_ahBitmapa[kRadekHypoteky] = m_apPolozka[kRadekHypoteky] ? kBmpOprava : kBmpNova;
}

// Gives the number of months to skip at the start of the year. A start in April of the year in use
// gives 3, a start in another year gives 0, and a row without an entry gives 12, which leaves no
// month.
int CBoKProhlaseniWiz::GetPrvniMesic(bool priznak, const CAoObdobi& nastup, const CAoObdobi& vUziti)
{
    if (!priznak)
        return 12;
    return nastup.rok == vUziti.rok ? nastup.mesic - 1 : 0;
}

bool CBoKProhlaseniWiz::JeDiteNarozene(const CAoProhlaseniPolozka* polozka,
                                       const CAoObdobi& obdobi) const
{
    if (!polozka || polozka->kod != kKodDite)
        return false;
    const CAoRodinaS* clen = FindRodina(polozka->cislo_prisl);
    if (!clen)
        return false;
    // A child whose birth date is missing or invalid counts as born.
    if (clen->datum_narozeni.GetStatus() != COleDateTime::valid)
        return true;
    // The limit is the last day of the month, so for May a child born on 31 May counts and one
    // born on 1 June does not.
    const COleDateTime konec(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok), 0, 0,
                             0);
    return clen->datum_narozeni <= konec;
}

void CBoKProhlaseniWiz::FillMesice(int radek, CUiCalendarList& list) const
{
    const CBoFormKontext& k = GetKontext();
    CAoObdobi a;
    CAoObdobi b;
    if (k.GetCasovyStav() && m_nRok == k.GetRok()) {
        a = k.GetAktualniObdobi();
        b = k.GetObdobi();
    }
    const quint8 aktualni = b.mesic;
    // Set when the month in use is the current one; while a past month is open the two periods
    // differ and this is 0.
    const quint8 posledni = a == b ? a.mesic : 0;
    // Rows up to 6 can be used even without an item, but a child, study or mortgage row needs its
    // entry first.
    const bool priznak = radek <= 6 || m_apPolozka[radek] != nullptr;
    const CAoObdobi nastup = m_pStroj ? m_pStroj->GetObdobiNastupu() : CAoObdobi();
    const quint8 prvni = quint8(GetPrvniMesic(priznak, nastup, m_pObdobi));
    const quint32 maska = quint32(m_anMaska[radek]);
    // Row 0 marks the months valued 2 or 3. Rows 1, 2 and 3 look for exactly 0, 1 and 3, the same
    // values NactiRadky ticks them by. Child rows pass on the month's value itself, and the
    // remaining rows mark the months valued 1.
    if (radek == 0)
        list.SetMonthsAnyBit(prvni, aktualni, posledni, maska, kBityPodepsano);
    else if (radek >= 1 && radek <= 3)
        list.SetMonthsEqual(prvni, aktualni, posledni, maska, radek == 3 ? 3 : radek - 1);
    else if (radek >= kPrvniDite && radek < kPrvniDite + kOknoDeti)
        list.SetMonthsValue(prvni, aktualni, posledni, maska);
    else
        list.SetMonthsEqual(prvni, aktualni, posledni, maska, 1);
    list.Refresh();
}

int CBoKProhlaseniWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    // The address controls are passed on before the window test, as the address controller does
    // its own setup.
    if (controlId == kIdAdresaEvidencni || controlId == kIdAdresaStat)
        return m_adrWiz.SetupControl(okno, controlId, typ);
    if (!IsWindowValid(okno) || controlId != kIdRezident)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return prvek ? 1 : 0;
    KontrolaPrvekSink sink(*prvek);
    if (CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>())
        data->FillComboUzivCiselnik(&sink, GetKontext().GetFirmaId(), kCiselnikStaty);
    return 1;
}

// Stores a changed mask, creates an item or deletes one, then rebuilds the rows. A nonzero engine
// result goes to ReportResult, and if that returns 0 the same call is repeated with its last flag
// off. The caller's item pointer may be stale after the return.
int CBoKProhlaseniWiz::UlozMasku(CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo,
                                 qint32 maska, bool vytvorit)
{
    if (!m_pStroj || !m_bRok)
        return 0;
    int kod_ = 0;
    if (polozka) {
        // An empty mask removes an item, except the declaration, where 0 is a value of its own
        // that row 1 stands for.
        if (polozka->kod != kKodProhlaseni && jeCelaMaska(maska)) {
            // The copy keeps the key for the second call without depending on the item that is
            // being deleted.
            const CAoProhlaseniPolozka kopie = *polozka;
            kod_ = m_pStroj->DeleteRocniPolozka(m_itRok, kopie, true, true);
            if (kod_ != 0 && (kod_ = ReportResult(kod_)) == 0)
                m_pStroj->DeleteRocniPolozka(m_itRok, kopie, true, false);
            // The offset is adjusted before NactiRadky, because UpravPosun works with the counts
            // from before the change.
            if (kod_ == 0)
                UpravPosun(kod, false);
        } else {
            kod_ = m_pStroj->StoreRocniPolozkaKod(m_itRok, *polozka, cislo, maska, true, true);
            if (kod_ != 0 && (kod_ = ReportResult(kod_)) == 0)
                m_pStroj->StoreRocniPolozkaKod(m_itRok, *polozka, cislo, maska, true, false);
        }
    } else if (vytvorit && maska != 0) {
        kod_ = m_pStroj->StoreRocniPolozka(m_itRok, kod, 0, cislo, maska, true, true);
        if (kod_ != 0 && (kod_ = ReportResult(kod_)) == 0)
            m_pStroj->StoreRocniPolozka(m_itRok, kod, 0, cislo, maska, true, false);
        if (kod_ == 0)
            UpravPosun(kod, true);
    }
    NactiRadky();
    return kod_;
}

// Sets the months from od to doMesice, where 0 means to December. Ticking months 4 to 9 with on 1,
// off 0 and doplnit gives April to September 1 and October to December 0, while January to March
// keep their values. Unticking does not touch the months after the range.
int CBoKProhlaseniWiz::SetMesiceRozsah(CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo,
                                       bool zaskrtnuto, int od, int doMesice, int on, int off,
                                       bool vytvorit, bool doplnit)
{
    qint32 maska = polozka ? polozka->obdobi : 0;
    // Number 0 means the family member the item already belongs to.
    if (cislo == 0 && polozka)
        cislo = polozka->cislo_prisl;
    const int v = zaskrtnuto ? on : off;
    if (doMesice != 0) {
        maska = SetMesicniPriznaky(maska, od, doMesice, v);
        if (doMesice < 12 && zaskrtnuto && doplnit)
            maska = SetMesicniPriznaky(maska, doMesice + 1, 12, off);
    } else {
        maska = SetMesicniPriznaky(maska, od, 12, v);
    }
    return UlozMasku(polozka, kod, cislo, maska, vytvorit);
}

// Changes a single month and leaves the rest of the mask as it is, which is what a past month
// needs.
int CBoKProhlaseniWiz::SetMesic(CAoProhlaseniPolozka* polozka, quint16 kod, qint16 cislo,
                                bool zaskrtnuto, int mesic, int on, int off, bool vytvorit)
{
    qint32 maska = polozka ? polozka->obdobi : 0;
    if (cislo == 0 && polozka)
        cislo = polozka->cislo_prisl;
    maska = SetMesicniPriznak(maska, mesic, zaskrtnuto ? on : off);
    return UlozMasku(polozka, kod, cislo, maska, vytvorit);
}

// A past month is handed over whole to SetHypotekaMesic. Otherwise the mask is built as in
// SetMesiceRozsah, but it is stored together with the mortgage data, which belong to the year and
// not to the item.
int CBoKProhlaseniWiz::SetHypoteka(CAoProhlaseniPolozka* polozka, qint16 cislo, int mesic,
                                   qint32 uroky, quint8 mesice, quint8 ucastnici, bool zaskrtnuto,
                                   int doMesice, int on, int off)
{
    if (!m_pStroj || !m_bRok)
        return 0;
    if (IsMinule())
        return SetHypotekaMesic(polozka, cislo, mesic, uroky, mesice, ucastnici, zaskrtnuto, on,
                                off);
    qint32 maska = polozka ? polozka->obdobi : 0;
    const int v = zaskrtnuto ? on : off;
    if (doMesice != 0) {
        maska = SetMesicniPriznaky(maska, mesic, doMesice, v);
        if (doMesice < 12 && zaskrtnuto)
            maska = SetMesicniPriznaky(maska, doMesice + 1, 12, off);
    } else {
        maska = SetMesicniPriznaky(maska, mesic, 12, v);
    }
    if (maska == 0) {
        // Nothing claimed in the year: the mortgage data go with the entry.
        if (!polozka)
            return 0;
        int kod = m_pStroj->RemoveHypoteka(true, true);
        // Here the first flag is the one turned off for the repeated call, unlike in UlozMasku;
        // the same holds for SetHypoteka below.
        if (kod != 0 && (kod = ReportResult(kod)) == 0)
            kod = m_pStroj->RemoveHypoteka(false, true);
        return kod;
    }
    CBoHypotekaUdaje udaje;
    udaje.hypoteka = uroky;
    udaje.pocmeshyp = mesice;
    udaje.pocucasthyp = ucastnici;
    int kod = m_pStroj->SetHypoteka(cislo, maska, udaje, true, true);
    if (kod != 0 && (kod = ReportResult(kod)) == 0)
        kod = m_pStroj->SetHypoteka(cislo, maska, udaje, false, true);
    return kod;
}

int CBoKProhlaseniWiz::SetHypotekaMesic(CAoProhlaseniPolozka* polozka, qint16 cislo, int mesic,
                                        qint32 uroky, quint8 mesice, quint8 ucastnici,
                                        bool zaskrtnuto, int on, int off)
{
    // A past month: its month of the declaration, and the month's interest item, which is
    // what the month's tax was computed from.
    const int kod = SetMesic(polozka, kKodHypoteka, cislo, zaskrtnuto, mesic, on, off, true);
    CBoPracMes* pracMes = m_pStroj->GetPracMes();
    if (!pracMes)
        return kod;
    CBoMzdaS* mzda = pracMes->FindUrokyHypotek(quint16(cislo));
    // Unticking takes the month's interest item away, so NactiHypotekuMesic then finds none and
    // shows no mortgage for the month.
    if (!zaskrtnuto) {
        if (mzda)
            m_pStroj->RemoveMzdaKlic(mzda->odkud, mzda->kod, mzda->cislo, false);
        return kod;
    }
    // Starting from the existing item keeps those of its fields that are not set below.
    CBoMzdaS hodnoty = mzda ? *mzda : CBoMzdaS();
    hodnoty.kod = kKodUrokyHypoteky;
    hodnoty.hodnota = GetHypotekaMesicniOdpocet(uroky, mesice, ucastnici, m_nRok);
    hodnoty.sazba = uroky;
    hodnoty.pocjed = mesice;
    // The general fields of the wage item carry the family member and the participants, and
    // NactiHypotekuMesic reads them back from the same places.
    hodnoty.cislo_stred = cislo;
    hodnoty.cislo_cinnost = ucastnici;
    if (mzda)
        m_pStroj->SetMzda(*mzda, hodnoty, pracMes, true, false);
    else
        m_pStroj->AddMzda(hodnoty, pracMes, false, true);
    return kod;
}

int CBoKProhlaseniWiz::OdstranHypoteku(CAoProhlaseniPolozka* polozka, qint16 cislo, bool zaskrtnuto,
                                       int mesic, int doMesice)
{
    return OdstranClena(polozka, kKodHypoteka, cislo, zaskrtnuto, mesic, doMesice);
}

// Changes the member's months first and then removes the family member. Unticking months 1 to 12
// empties the mask, so UlozMasku deletes the item before the person it refers to goes. If the
// months are refused, the member stays.
int CBoKProhlaseniWiz::OdstranClena(CAoProhlaseniPolozka* polozka, quint16 druh, qint16 cislo,
                                    bool zaskrtnuto, int mesic, int doMesice)
{
    if (!m_pStroj)
        return 0;
    int kod = SetMesiceRozsah(polozka, druh, cislo, zaskrtnuto, mesic, doMesice, 1, 0, true, true);
    if (kod != 0)
        return kod;
    const auto pos = m_pStroj->FindPolozkaId(quint16(cislo));
    if (cislo <= 0 || pos == m_pStroj->m_rodina.end())
        return 0;
    kod = m_pStroj->DeleteReliefItem(pos, true, true);
    // The position is looked up again for the repeated call instead of reusing the one found
    // before the first call and the report.
    if (kod != 0 && (kod = ReportResult(kod)) == 0)
        kod = m_pStroj->DeleteReliefItem(m_pStroj->FindPolozkaId(quint16(cislo)), true, false);
    return kod;
}

// Keeps the scrolled window near the end of the list. With three children counted before a fourth
// is added, the offset goes from 0 to 1 and the first child leaves the window; a deletion moves it
// back by one, but not below 0.
void CBoKProhlaseniWiz::UpravPosun(quint16 kod, bool pridano)
{
    if (kod == kKodDite) {
        if (pridano && m_nPocetDeti > 2)
            ++m_nPosunDeti;
        else if (!pridano && m_nPosunDeti > 0)
            --m_nPosunDeti;
    } else if (kod == kKodStudium) {
        if (pridano && m_nPocetStudii > 1)
            ++m_nPosunStudii;
        else if (!pridano && m_nPosunStudii > 0)
            --m_nPosunStudii;
    }
}

// Turns a tick in rows 0 to 6 into a change of months, following the table row of the same index.
// The new tick is read from m_anHodnota, so the field must have been exchanged before.
int CBoKProhlaseniWiz::ZmenaRadku(int radek)
{
    const bool zaskrtnuto = m_anHodnota[radek] != 0;
    const int m = m_pObdobi.mesic;
    struct Pravidlo
    {
        quint16 kod;
        // Rows 0 to 3 all change the declaration item held in row 0; rows 4 to 6 change their own.
        int radekPolozky;
        bool jenZaskrtnuti;
        int bity; // 0: to December; else the run of months holding these declaration bits
        int on, off;
        bool vytvorit, doplnit;
    };
    // The fourth rule leaves doplnit off because its off value is 2: filling the months after the
    // run with it would mark unsigned months as signed. Its 3 and 2 switch the taxpayer's relief
    // while the signature stays.
    static constexpr Pravidlo kPravidla[] = {
        {kKodProhlaseni, 0, true, 0, 3, 0, false, true},
        {kKodProhlaseni, 0, true, 0, 0, 1, false, true},
        {kKodProhlaseni, 0, true, 0, 1, 0, false, true},
        {kKodProhlaseni, 0, false, kBityPodepsano, 3, 2, false, false},
        {kKodInvalidita12, 4, false, kBityPoplatnik, 1, 0, true, true},
        {kKodInvalidita3, 5, false, kBityPoplatnik, 1, 0, true, true},
        {kKodZtpp, 6, false, kBityPoplatnik, 1, 0, true, true},
    };
    const Pravidlo& p = kPravidla[radek];
    // Rows 0 to 2 are choices that exclude one another, so clearing one says nothing about which
    // value should follow; the rebuild brings the tick back.
    if (p.jenZaskrtnuti && !zaskrtnuto) {
        NactiRadky();
        return 0;
    }
    CAoProhlaseniPolozka* polozka = m_apPolozka[p.radekPolozky];
    // In a past month the tick concerns that month alone, so no run is looked for.
    if (IsMinule())
        return SetMesic(polozka, p.kod, 0, zaskrtnuto, m, p.on, p.off, p.vytvorit);
    int doMesice = 12;
    if (p.bity != 0) {
        // If the declaration holds 3 from April to September and April is in use, ticking a
        // disability sets April to September and clears October to December.
        doMesice = LastMonthWithBits(m_anMaska[0], m, p.bity);
        // The month in use lies outside the run: there is nothing to change (a run ending
        // before January must not read as "to December").
        if (doMesice < m) {
            NactiRadky();
            return 0;
        }
    }
    return SetMesiceRozsah(polozka, p.kod, 0, zaskrtnuto, m, doMesice, p.on, p.off, p.vytvorit,
                           p.doplnit);
}

// A nonzero result of the exchange means a changed value; without one the engine is not touched.
// The other row callbacks work the same way and differ in the row number.
int CBoKProhlaseniWiz::OnPodepsal(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? ZmenaRadku(0) : 0;
}

int CBoKProhlaseniWiz::OnSrazkova(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? ZmenaRadku(1) : 0;
}

int CBoKProhlaseniWiz::OnZalohova(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? ZmenaRadku(2) : 0;
}

int CBoKProhlaseniWiz::OnPoplatnik(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? ZmenaRadku(3) : 0;
}

int CBoKProhlaseniWiz::OnInvalidita12(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                      const KontrolaPole& pole)
{
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? ZmenaRadku(4) : 0;
}

int CBoKProhlaseniWiz::OnInvalidita3(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                     const KontrolaPole& pole)
{
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? ZmenaRadku(5) : 0;
}

int CBoKProhlaseniWiz::OnZtpp(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    return ExchangeValue(smer, hodnota, typ, pole) != 0 ? ZmenaRadku(6) : 0;
}

// The declaration's own address is checked before the declaration, and address codes below 255 do
// not stop the check. The permanent address is skipped because it is not edited here. Without a
// record for the year the engine gets the end position.
int CBoKProhlaseniWiz::Validate(int)
{
    if (IsReadOnly() || !m_pStroj)
        return 0;
    m_bAdresa = IsAdresaVyplnena(m_adresa) ? 1 : 0;
    if (m_bAdresa && !m_bAdresaPrac) {
        const int kod = m_adresa.Validate(*this);
        if (kod >= 255)
            return kod;
    }
    return m_pStroj->CheckProhlaseni(m_bRok ? m_itRok : m_pStroj->m_danRoky.end());
}

int CBoKProhlaseniWiz::Save(int)
{
    if (IsReadOnly() || !m_pStroj)
        return 0;
    const auto pos = m_bRok ? m_itRok : m_pStroj->m_danRoky.end();
    // The employee's permanent address is only referred to here, never changed; an address
    // entered here is kept with the employee's addresses, and none entered refers to none.
    m_bAdresa = IsAdresaVyplnena(m_adresa) ? 1 : 0;
    if (m_bAdresa && !m_bAdresaPrac) {
        // The address goes first, so that a failure leaves the declaration unchanged and its id is
        // read below after it has been stored.
        if (const int kod = m_adresa.SaveAdresaStroj(*m_pStroj); kod != 0)
            return kod;
        m_bAdresaNalezena = 1;
    }
    m_nAdresaId = m_bAdresa ? m_adresa.adresa_id : 0;
    const int vysledek =
        m_pStroj->SetProhlaseni(pos, m_strDic, m_nRezident, m_nAdresaId, true, false);
    // The guided step moves on only after the declaration has been accepted.
    if (vysledek == 0)
        m_pStroj->AdvanceKrokProhlaseni();
    return vysledek;
}

/*
 * Holds one year's firm parameters in the units of the page and converts them to and from the
 * units of the stored row. LoadRok picks the year and Nastavit fills the fields, weekly minutes
 * from daily ones and percent from hundredths; Save does the reverse. Saving goes through the
 * years held in memory, which write the row, and those years are read again when the write fails.
 * In a guided set-up Save also records the stage reached and moves the document on.
 */
#include "forms/CBoKFirParaWiz.h"

#include "common/Money.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/StavRows.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavDefault.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

using FirParaPolozky = std::span<const std::pair<int, int>>;

// Weekly working time and weekly regime: string id of the text, minutes a week.
constexpr std::pair<int, int> kFirParaTydenni[] = {
    {6590, 2550}, {6591, 2400}, {6597, 2325}, {6582, 2250}, {6583, 2200},
    {6592, 2100}, {6593, 1800}, {6594, 2520}, {6595, 2475}, {6596, 2160}};
// Monthly regime: 20 to 23 working days of 8.5, 8 and 7.5 hours, in minutes.
constexpr std::pair<int, int> kFirParaMesicni[] = {
    {6598, 11730}, {6599, 11220}, {6600, 10710}, {6601, 10200}, {6602, 11040}, {6603, 10560},
    {6604, 10080}, {6605, 9600},  {6584, 9000},  {6585, 9450},  {6586, 9900},  {6587, 10350}};

constexpr int kFirParaIdPracDoba = 5168;
constexpr int kFirParaIdTydenniRezim = 5167;
constexpr int kFirParaIdMesicniRezim = 5162;

// Factor between the minutes a day in the row and the minutes a week on the page: 480 a day is
// shown as 2400. Nastavit multiplies by it and Save divides by it.
constexpr int kFirParaDnuTydne = 5;

bool firParaJeProcento(double hodnota)
{
    // Both limits are allowed. A NaN fails both comparisons and so counts as out of range.
    return hodnota >= 0.0 && hodnota <= 100.0;
}

// Whether the firm's STAV_DEFAULT rows, as the connection sees them, hold the year.
bool firParaMaRadek(CDaoZulpasDataPrihlaseni& data, qint32 firma, quint16 rok)
{
    // The rows are read through the data layer, not from the years in memory, since only the
    // former tell whether the insert went through.
    std::vector<CDaoStavDefaultRow> radky;
    data.LoadStavDefault(firma, radky);
    return std::any_of(radky.begin(), radky.end(),
                       [rok](const CDaoStavDefaultRow& r) { return quint16(r.rok) == rok; });
}

} // namespace

CBoKFirParaWiz::CBoKFirParaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKFirParaWiz::SetDefaults();
}

void CBoKFirParaWiz::SetDefaults()
{
    // The defaults take the same path as a stored row, so they pass through the same unit
    // conversions.
    Nastavit(CBoStavDefault::HodnotyBezRadku());
}

int CBoKFirParaWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    // Outside the guided set-up the firm stays open when the page is cancelled.
    if (m_krokovyRezim) {
        if (CBoCasovyStav* stav = GetKontext().GetCasovyStav())
            stav->SetFirma(0, 0);
    }
    return 0;
}

quint16 CBoKFirParaWiz::NaSetiny(double procento)
{
    // Rounding is needed because a decimal percentage is seldom exact in binary: 0.29 * 100 comes
    // out just under 29 and a plain cast would give 28. The upper limit of 100 % becomes 10000,
    // which fits 16 bits, while 700 % would become 70000 and wrap to 4464.
    return quint16(RoundToInt(procento * 100.0));
}

void CBoKFirParaWiz::LoadRok(const CAoObdobi& obdobi)
{
    // The period is kept even when the year has no row, because Save takes from it the year to
    // create.
    m_obdobi = obdobi;
    const CAoStavDefault* radek =
        GetKontext().GetCasovyStav() ? GetKontext().GetStavDefault().Find(obdobi.rok) : nullptr;
    // The fields are left as they are here, so values of a year shown before carry over as a
    // proposal for the new one.
    if (!radek) {
        MarkModified();
        return;
    }
    Nastavit(radek->hodnoty);
}

void CBoKFirParaWiz::Nastavit(const CAoStavDefault::Hodnoty& h)
{
    m_velkaOrg = h.velkaorg;
    m_pracDoba = quint16(h.pracdoba * kFirParaDnuTydne);
    m_pracDen = quint16(h.pracden * kFirParaDnuTydne);
    m_pracMesic = h.pracmesic;
    m_procNahrSv = ZeSetin(h.procnahrsv);
    m_procPrekOrg = ZeSetin(h.procprekorg);
    m_procKooper = ZeSetin(h.prockooper);
    m_procPlFksp = ZeSetin(h.procplfksp);
    m_procDalsiP = ZeSetin(h.procdalsip);
    m_smenaMinut = h.smena_minut;
    m_smenaProcent = ZeSetin(h.smena_procent);
    m_limitPresc1 = h.limit_presc1;
    m_limitPresc2 = h.limit_presc2;
    m_limitPohotNa = h.limit_pohotna;
    m_limitPohMimo = h.limit_pohmimo;
}

int CBoKFirParaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // The fields' own checks cover what the clerk types; a share of a shift outside 0 to 100 %
    // (which no field checks) would never count a shift as worked, or count every one.
    for (double procento :
         {m_procNahrSv, m_procPrekOrg, m_procKooper, m_procPlFksp, m_procDalsiP, m_smenaProcent})
        if (!firParaJeProcento(procento))
            return kChybaProcento;
    return 0;
}

int CBoKFirParaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CAoStavDefault::Hodnoty h;
    // Stored strictly as 0 or 1: a value other than 1 is written as 0.
    h.velkaorg = m_velkaOrg == 1 ? 1 : 0;
    // Whole-number division; the weekly times offered in the list are multiples of five, so 2325
    // becomes 465 a day and is shown as 2325 again.
    h.pracdoba = quint16(m_pracDoba / kFirParaDnuTydne);
    h.pracden = quint16(m_pracDen / kFirParaDnuTydne);
    h.pracmesic = m_pracMesic;
    h.procnahrsv = NaSetiny(m_procNahrSv);
    h.procprekorg = NaSetiny(m_procPrekOrg);
    h.prockooper = NaSetiny(m_procKooper);
    h.procplfksp = NaSetiny(m_procPlFksp);
    h.procdalsip = NaSetiny(m_procDalsiP);
    h.smena_minut = m_smenaMinut;
    h.smena_procent = NaSetiny(m_smenaProcent);
    h.limit_presc1 = m_limitPresc1;
    h.limit_presc2 = m_limitPresc2;
    h.limit_pohotna = m_limitPohotNa;
    h.limit_pohmimo = m_limitPohMimo;

    CDaoZulpasDataPrihlaseni* data = GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = stav->GetFirma();
    CBoStavDefault& roky = GetKontext().GetStavDefault();
    // Asked before SetRow, since afterwards the year could be found in memory and a new row could
    // no longer be told from a changed one.
    const bool novyRok = roky.Find(m_obdobi.rok) == nullptr;
    bool ulozeno = false;
    try {
        ulozeno = ZapisVTransakci(*stav, [&] {
            roky.SetRow(true, m_obdobi.rok, h);
            // The data layer shows a refused new row and goes on, so the row is looked for.
            if (novyRok && !firParaMaRadek(*data, firma, m_obdobi.rok))
                return false;
            if (m_krokovyRezim) {
                // The high word of the firm's version is the set-up stage and the low word the
                // data version. A stage of 0 is left alone; otherwise the stage becomes 3 and the
                // low word is kept, so stage 2 with version 1000 turns from 132072 into 197608.
                const qint32 verze = data->GetVerzeFirmy(firma);
                if ((verze >> 16) != 0)
                    data->SetVerzeFirmy(firma, (kEtapaParametry << 16) | (verze & 0xFFFF));
            }
            return true;
        });
    } catch (...) {
        // The years in memory are read again from the rows that stay stored.
        roky.Load();
        throw;
    }
    // The new row was refused and the clerk has already seen why, so the code returned carries no
    // message. Reading the years again drops the one that SetRow may have left in memory.
    if (!ulozeno) {
        roky.Load();
        return kKodBezZpravy;
    }
    SetModified(false);
    // A saved step of the new-firm sequence moves the document on to the next step.
    if (m_krokovyRezim)
        AdvanceGuidedStep();
    return 0;
}

int CBoKFirParaWiz::OnProcento(int smer, CAoKontrolaPrvek& hodnota, int typ,
                               const KontrolaPole& pole)
{
    // The field must be bound to a double; std::get throws for another kind. The old value is
    // remembered because the exchange overwrites it before it can be checked.
    double* procento = std::get<double*>(pole);
    const double predtim = *procento;
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || smer == kSmerLoad)
        return 0;
    if (firParaJeProcento(*procento))
        return 0;
    *procento = predtim;
    return kChybaProcento;
}

int CBoKFirParaWiz::OnSmenaMinut(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    // Entering 0 does not clear the percentage: 180 minutes typed over a 50 % rule leaves 180 and
    // 0 %, but typing 0 minutes leaves the 50 % standing. Loading is excluded so that showing a
    // row changes nothing in it.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && smer != kSmerLoad && m_smenaMinut != 0)
        m_smenaProcent = 0.0;
    return 0;
}

int CBoKFirParaWiz::OnSmenaProcent(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                   const KontrolaPole& pole)
{
    // The mirror of OnSmenaMinut, with the same exception for zero and for loading.
    if (ExchangeValue(smer, hodnota, typ, pole) != 0 && smer != kSmerLoad && m_smenaProcent != 0.0)
        m_smenaMinut = 0;
    return 0;
}

int CBoKFirParaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    const auto naplnit = [prvek](FirParaPolozky polozky) {
        // Texts and minutes are two lists matched by position, so they are emptied and filled
        // together.
        prvek->m_polozky.clear();
        prvek->m_data.clear();
        for (const auto& [textId, minuty] : polozky) {
            prvek->m_polozky.append(platform::tr(textId));
            prvek->m_data.append(minuty);
        }
        return 1;
    };
    switch (controlId) {
    // Weekly working time and weekly regime share one table; a change to it shows in both lists.
    case kFirParaIdPracDoba:
    case kFirParaIdTydenniRezim:
        return naplnit(kFirParaTydenni);
    case kFirParaIdMesicniRezim:
        return naplnit(kFirParaMesicni);
    default:
        return 0;
    }
}

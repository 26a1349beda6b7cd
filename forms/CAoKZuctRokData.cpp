/*
 * Holds the editable state of one month item and turns it back into an item for the payroll
 * engine. InitNew or InitFromItem comes first: both store the context and, for the settlement
 * code, run Vypocitat, which fills the displayed amounts and m_rozdil. Validate and Save then
 * build the same CBoMzdaS from the fields, with the difference as its value and the negated
 * correction as its rate. Both find their engine through kontextPrace, so check and write meet in
 * one engine when given the same controller.
 */
#include "forms/CAoKZuctRokData.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

void CAoKZuctRokData::Reset()
{
    // The assignment below replaces every member, m_pPolozka and m_kontext included, so an Init
    // call has to follow before a check or a write without a controller. Only the sign is carried
    // across.
    const int znamenko = m_znamenko;
    *this = CAoKZuctRokData();
    m_znamenko = znamenko;
}

int CAoKZuctRokData::Clear()
{
    Reset();
    return 0;
}

const CBoFormKontext& CAoKZuctRokData::kontextPrace(const CAoKontrolaData* kontroler) const
{
    return kontroler ? kontroler->GetKontext() : m_kontext;
}

quint16 CAoKZuctRokData::GetRokZuctovani(const CBoFormKontext& kontext)
{
    return quint16(kontext.GetAktualniObdobi().rok - 1);
}

void CAoKZuctRokData::InitNew(quint16 novyKod, const CBoFormKontext& kontext)
{
    // Amounts and m_oprava are not touched here, so a reused object needs Reset first to drop the
    // previous correction.
    m_kontext = kontext;
    kod = novyKod;
    m_pPolozka = nullptr;
    m_informace04 = 1;
    m_opravaBonusu = 0;
    m_informace80 = kontext.GetSlozkyStav().IsInformace80(novyKod) ? 1 : 0;
    if (kod == kKodZuctovani)
        Vypocitat(kontext);
}

void CAoKZuctRokData::InitFromItem(CBoMzdaS* polozka, const CBoFormKontext& kontext)
{
    m_kontext = kontext;
    m_pPolozka = polozka;
    // Without an item only the context and the null pointer are stored; the other fields keep
    // their values and nothing is computed.
    if (!polozka)
        return;
    kod = polozka->kod;
    hodnota = polozka->hodnota;
    sazba = polozka->sazba;
    pocjed = polozka->pocjed;
    pocdal = polozka->pocdal;
    sazba_mes = polozka->sazba_mes;
    sazba_hod = polozka->sazba_hod;
    sazba_ext = polozka->sazba_ext;
    cislo_zdroj = qint32(polozka->cislo_zdroj);
    cislo_stred = polozka->cislo_stred;
    cislo_cinnost = polozka->cislo_cinnost;
    cislo_zakazka = qint32(polozka->cislo_zakazka);
    // The flags are split into 0/1 fields for editing; SestavInformace takes the remaining bits
    // from the item again, so the item must outlive this object's use of it.
    m_informace04 = (polozka->informace & 0x04) != 0 ? 1 : 0;
    m_informace80 = (polozka->informace & 0x80) != 0 ? 1 : 0;
    m_opravaBonusu = (polozka->informace & 0x100) != 0 ? 1 : 0;
    if (kod == kKodZuctovani) {
        // A stored rate of -500 becomes a correction of 500; Validate and Save negate it back.
        m_oprava = -sazba;
        Vypocitat(kontext);
    }
}

void CAoKZuctRokData::PrevzitVypocet(const CBoRocniZuctovani& v)
{
    m_prijem = v.prijem;
    m_nezdanPoplatnik = v.nezdanPoplatnik;
    m_nezdanDeti = v.nezdanDeti;
    m_nezdanManzel = v.nezdanManzel;
    m_nezdanInvalidita = v.nezdanInvalidita;
    m_nezdanPlnaInvalidita = v.nezdanPlnaInvalidita;
    m_nezdanZtpp = v.nezdanZtpp;
    m_nezdanStudent = v.nezdanStudent;
    m_odpocetDary = v.dary;
    m_odpocetDaryPovodne = v.daryPovodne;
    m_odpocetOdbory = v.odbory;
    m_odpocetZkousky = v.zkousky;
    m_odpocetPenzijni = v.penzijni;
    m_odpocetZivotni = v.zivotni;
    m_odpocetUroky = v.hypoteka;
    m_nezdanCelkem = v.nezdanCelkem;
    m_zakladDane = qint32(v.zakladZaokrouhleny);
    m_zvyhodneniDeti = v.slevaDeti;
    m_slevaPoplatnik = v.slevaPoplatnik;
    m_slevaManzel = v.slevaManzel;
    m_slevaInvalidita = v.slevaInvalidita;
    m_slevaPlnaInvalidita = v.slevaPlnaInvalidita;
    m_slevaZtpp = v.slevaZtpp;
    m_slevaStudent = v.slevaStudent;
    m_zalohy = v.zalohy;
    m_mesicniSlevy = v.mesicniSlevy;
    m_mesicniSlevyDeti = v.mesicniSlevyDeti;
    m_zalohyPoSleve = qint32(v.zalohyBezSlev);
    m_zalohyPoSleveDeti = qint32(v.zalohyBezSlevDeti);
    m_vyplaceneBonusy = v.mesicniBonusy;
    m_dan = qint32(v.dan);
    m_slevaUplatnena = qint32(v.slevaUplatnena);
    m_slevaDetiUplatnena = qint32(v.slevaDetiUplatnena);
    m_danPoSleve = qint32(v.danPoSlevach);
    m_danPoSleveDeti = qint32(v.danPoSlevaDeti);
    m_bonus = v.bonusDeti;
    m_slevyCelkem = v.slevyCelkem;
}

void CAoKZuctRokData::Vypocitat(const CBoFormKontext& kontext)
{
    const quint16 rok = GetRokZuctovani(kontext);
    m_rokText = QString::number(rok);
    CBoRocniZuctovani v;
    kontext.GetMzdyStroj().ComputeRocniZuctovani(rok, v);
    // Has to run before the difference is worked out, which reads the copied m_prijem, m_dan,
    // advances and bonuses.
    PrevzitVypocet(v);
    // The partial base shown above the base is the one the tax was computed from: the income
    // less the premiums before 2008, the super-gross wage from 2008 on.
    m_dilciZaklad = v.zakladDane / 100;
    // Hundredths to whole crowns by integer division: 1234567 gives 12345. From 2008 on the field
    // is left as it was.
    if (rok < 2008)
        m_pojistne = v.pojistne / 100;
    // The difference itself: the engine's own result keeps small overpayments back, the
    // settlement item carries the whole difference.
    qint64 d = 0;
    // Up to 2004 only tax and advances count. Later, an income below six minimum wages of 1
    // January leaves the bonuses out; an income of exactly six takes the last branch. There tax 0,
    // paid bonuses 3000, advances 1000 and a bonus of 5000 give 0 + 3000 - 1000 - 5000 = -3000,
    // shown as 3000 with the plus picture. The 64-bit sum keeps the intermediate steps from
    // overflowing.
    if (rok <= 2004)
        d = qint64(m_dan) - m_zalohy;
    else if (m_prijem < 6 * GetMinimalniMzda(InitDatum(rok, 1, 1)))
        d = qint64(m_danPoSleveDeti) - m_zalohyPoSleveDeti;
    else
        d = qint64(m_danPoSleveDeti) + m_vyplaceneBonusy - m_zalohyPoSleveDeti - m_bonus;
    m_rozdil = qint32(d);
    m_rozdilZobrazeny = std::abs(m_rozdil);
    m_znamenko = m_rozdil > 0 ? kObrazekMinus : m_rozdil < 0 ? kObrazekPlus : 0;
}

quint16 CAoKZuctRokData::SestavInformace() const
{
    // Bits without a field of their own survive from the edited item. A new item with all three
    // fields at 1 gives 0x80 + 0x04 + 0x100 = 0x184.
    quint16 w = m_pPolozka ? quint16(m_pPolozka->informace & ~0x100) : 0;
    w = quint16(m_informace80 != 0 ? (w | 0x80) : (w & ~0x80));
    if (m_informace04 != 0)
        w |= 0x04;
    if (m_opravaBonusu == 1)
        w |= 0x100;
    return w;
}

int CAoKZuctRokData::Validate(CAoKontrolaData* kontroler, int)
{
    const CBoFormKontext& kontext = kontextPrace(kontroler);
    if (kod == 0 || !kontext.GetSlozkyStav().ExistsSlozka(kod))
        return kChybaKod;
    if (kod != kKodZuctovani)
        return 0;
    // Derived again here and in Save, so the checked values are those that get written even if the
    // correction was edited after loading.
    hodnota = m_rozdil;
    sazba = -m_oprava;
    const CBoMzdaS hodnoty(hodnota, sazba, pocjed, pocdal, sazba_mes, sazba_hod, sazba_ext,
                           cislo_obj, SestavInformace(), 0, 0, quint32(cislo_zdroj), cislo_stred,
                           cislo_cinnost, quint32(cislo_zakazka), odkud, kod, cislo);
    CBoMzdyStroj& stroj = kontext.GetMzdyStroj();
    const CBoPracMes* mesic = stroj.GetPracMes();
    // The engine queues the questions of its check; they become the page controller's
    // results, which the sheet's confirmation asks one by one.
    std::vector<qint32>& fronta = stroj.GetVarovani();
    // Only entries behind this mark belong to this check. With 2 questions waiting and 3 added,
    // entries 2 to 4 are taken out and the queue shrinks back to 2. The min below covers a queue
    // that the check left shorter.
    const std::size_t pred = fronta.size();
    const qint32 pocet =
        stroj.CheckMzda(hodnoty, kod, mesic ? mesic->GetObdobi() : kontext.GetObdobi());
    const std::size_t od = std::min(pred, fronta.size());
    const std::vector<qint32> nove(fronta.begin() + qsizetype(od), fronta.end());
    fronta.resize(od);
    if (!kontroler)
        return pocet;
    for (const qint32 otazka : nove)
        kontroler->AddResult(otazka);
    // The count must not be returned here: to a controller a non-zero answer is a result code, and
    // the questions already wait among its results.
    return 0;
}

int CAoKZuctRokData::Save(CAoKontrolaData* kontroler)
{
    m_neulozeno = 0;
    const quint16 informace = SestavInformace();
    if (kod != kKodZuctovani)
        return 0;
    hodnota = m_rozdil;
    sazba = -m_oprava;
    const CBoMzdaS hodnoty(hodnota, sazba, pocjed, pocdal, sazba_mes, sazba_hod, sazba_ext,
                           cislo_obj, informace, 0, 0, quint32(cislo_zdroj), cislo_stred,
                           cislo_cinnost, quint32(cislo_zakazka), odkud, kod, cislo);
    CBoMzdyStroj& stroj = kontextPrace(kontroler).GetMzdyStroj();
    // A loaded item is updated, otherwise one is added. m_pPolozka stays null after adding, so a
    // further Save of the same object adds again.
    if (m_pPolozka)
        return stroj.SetMzda(*m_pPolozka, hodnoty, nullptr, true, false);
    return stroj.AddMzda(hodnoty, nullptr, false, true);
}

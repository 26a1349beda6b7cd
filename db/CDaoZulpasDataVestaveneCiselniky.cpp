// The built-in user code lists and the editions (ISPV, ISROPO, PAM-ID) that rebuild a firm's
// lists from them.

#include "db/CDaoZulpasData.h"
#include "db/VestaveneCiselnikyTabulky.h"

#include <span>
#include <utility>

namespace {

constexpr int kTextNezadanoId = 6528;

void Put(CAoUzivCiselnikList& list, quint8 druh, std::span<const vestavene::Polozka> polozky)
{
    for (const vestavene::Polozka& p : polozky) {
        CDaoZulpasData::PutUzivCiselnik(
            list, CAoUzivCiselnik(druh, CAoUzivCiselnik::MakeKod(druh, p.cislo),
                                  QString::fromUtf8(p.stat), p.textId, QString::fromUtf8(p.vkod),
                                  p.zruseno));
    }
}

} // namespace

void CDaoZulpasData::FillVestaveneCiselniky(CAoUzivCiselnikList& list)
{
    // Item 0 of the lists whose not-entered item is the usual one; kinds 9, 11, 12 and 22 get
    // theirs from their own fill, kind 10 has none.
    for (quint8 druh : {1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 13, 14, 15, 16, 19, 20, 21}) {
        PutUzivCiselnik(list, CAoUzivCiselnik(druh, CAoUzivCiselnik::MakeKod(druh, 0),
                                              QStringLiteral("0"), kTextNezadanoId,
                                              QStringLiteral("0"), 0));
    }
    FillStaty(list);
    FillRodinnyStav(list);
    FillDuchodRegistr(list);
    FillStupneVzdelani(list);
    FillZdravotniStavOzp(list);
    FillPravniForma(list);
    FillUpravaPlatu(list);
    FillZvyseniPlatu(list);
    FillOkresyCssz(list);
    FillKvalifikace(list);
    FillPracCinnostSkoly(list);
    FillOboryVzdelani(list);
    FillRozpocet(list);
    FillDruhZarizeni(list);
    FillKraceniPraxe(list);
}

using namespace vestavene;

void CDaoZulpasData::FillZdravotniStav(CAoUzivCiselnikList& list)
{
    Put(list, kZdravotniStavDruh, kZdravotniStav);
}

void CDaoZulpasData::FillStaty(CAoUzivCiselnikList& list)
{
    Put(list, kStatyDruh, kStaty);
}

void CDaoZulpasData::FillDuchodRegistr(CAoUzivCiselnikList& list)
{
    Put(list, kDuchodRegistrDruh, kDuchodRegistr);
}

void CDaoZulpasData::FillPravniVztah(CAoUzivCiselnikList& list)
{
    Put(list, kPravniVztahDruh, kPravniVztah);
}

void CDaoZulpasData::FillKvalifikace(CAoUzivCiselnikList& list)
{
    Put(list, kKvalifikaceDruh, kKvalifikace);
}

void CDaoZulpasData::FillPravniForma(CAoUzivCiselnikList& list)
{
    Put(list, kPravniFormaDruh, kPravniForma);
}

void CDaoZulpasData::FillUpravaPlatu(CAoUzivCiselnikList& list)
{
    Put(list, kUpravaPlatuDruh, kUpravaPlatu);
}

void CDaoZulpasData::FillZvyseniPlatu(CAoUzivCiselnikList& list)
{
    Put(list, kZvyseniPlatuDruh, kZvyseniPlatu);
}

void CDaoZulpasData::FillRodinnyStav(CAoUzivCiselnikList& list)
{
    Put(list, kRodinnyStavDruh, kRodinnyStav);
}

void CDaoZulpasData::FillStupneVzdelani(CAoUzivCiselnikList& list)
{
    Put(list, kStupneVzdelaniDruh, kStupneVzdelani);
}

void CDaoZulpasData::FillZdravotniStavOzp(CAoUzivCiselnikList& list)
{
    Put(list, kZdravotniStavOzpDruh, kZdravotniStavOzp);
}

void CDaoZulpasData::FillOboryVzdelani(CAoUzivCiselnikList& list)
{
    Put(list, kOboryVzdelaniDruh, kOboryVzdelani);
}

void CDaoZulpasData::FillPracCinnostSkoly(CAoUzivCiselnikList& list)
{
    Put(list, kPracCinnostSkolyDruh, kPracCinnostSkoly);
}

void CDaoZulpasData::FillOkresyCssz(CAoUzivCiselnikList& list)
{
    Put(list, kOkresyCsszDruh, kOkresyCssz);
}

void CDaoZulpasData::FillRozpocet(CAoUzivCiselnikList& list)
{
    Put(list, kRozpocetDruh, kRozpocet);
    Put(list, kRozpocetZmenaDruh, kRozpocetZmena);
}

void CDaoZulpasData::FillDruhZarizeni(CAoUzivCiselnikList& list)
{
    Put(list, kDruhZarizeniDruh, kDruhZarizeni);
}

void CDaoZulpasData::FillKraceniPraxe(CAoUzivCiselnikList& list)
{
    Put(list, kKraceniPraxeDruh, kKraceniPraxe);
}

CAoUzivCiselnikList CDaoZulpasData::beginEdice()
{
    // The old list must be all of the firm's rows: an item missing from it would be inserted
    // again (and refused) instead of being compared, and a row of the firm's own would stay.
    LoadUzivCiselniky(aktualniFirma());
    CAoUzivCiselnikList stara = m_uzivCiselniky;
    m_uzivCiselniky.clear();
    FillVestaveneCiselniky(m_uzivCiselniky);
    return stara;
}

void CDaoZulpasData::endEdice(CAoUzivCiselnikList stara)
{
    try {
        SaveUzivCiselnikyDiff(m_uzivCiselniky, stara, 0);
    } catch (...) {
        // Nothing was written: the cache keeps answering with the stored rows.
        m_uzivCiselniky = std::move(stara);
        throw;
    }
}

void CDaoZulpasData::InitUzivCiselniky()
{
    CAoUzivCiselnikList stara = beginEdice();
    Put(m_uzivCiselniky, kKonecIspvDruh, kKonecIspv);
    FillZdravotniStav(m_uzivCiselniky);
    Put(m_uzivCiselniky, kDuchodStatIspvDruh, kDuchodStatIspv);
    FillPravniVztah(m_uzivCiselniky);
    Put(m_uzivCiselniky, kDobaTrvaniIspvDruh, kDobaTrvaniIspv);
    Put(m_uzivCiselniky, kDuvodNastupuIspvDruh, kDuvodNastupuIspv);
    endEdice(std::move(stara));
}

void CDaoZulpasData::InitUzivCiselnikyIsropo()
{
    CAoUzivCiselnikList stara = beginEdice();
    Put(m_uzivCiselniky, kKonecIsropoDruh, kKonecIsropo);
    FillZdravotniStav(m_uzivCiselniky);
    Put(m_uzivCiselniky, kDuchodStatIsropoDruh, kDuchodStatIsropo);
    FillPravniVztah(m_uzivCiselniky);
    Put(m_uzivCiselniky, kDobaTrvaniIsropoDruh, kDobaTrvaniIsropo);
    Put(m_uzivCiselniky, kDuvodNastupuIsropoDruh, kDuvodNastupuIsropo);
    endEdice(std::move(stara));
}

void CDaoZulpasData::InitUzivCiselnikyPamId()
{
    CAoUzivCiselnikList stara = beginEdice();
    Put(m_uzivCiselniky, kKonecPamIdDruh, kKonecPamId);
    Put(m_uzivCiselniky, kZdravotniStavPamIdDruh, kZdravotniStavPamId);
    Put(m_uzivCiselniky, kDuchodPamIdDruh, kDuchodPamId);
    Put(m_uzivCiselniky, kPravniVztahPamIdDruh, kPravniVztahPamId);
    Put(m_uzivCiselniky, kDobaTrvaniPamIdDruh, kDobaTrvaniPamId);
    Put(m_uzivCiselniky, kDuvodNastupuPamIdDruh, kDuvodNastupuPamId);
    endEdice(std::move(stara));
}

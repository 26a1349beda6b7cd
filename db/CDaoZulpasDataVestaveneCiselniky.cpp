// The built-in user code lists and the editions (ISPV, ISROPO, PAM-ID) that rebuild a firm's
// lists from them.

#include "db/CDaoZulpasData.h"
#include "db/VestaveneCiselnikyTabulky.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

namespace {

constexpr int kTextNezadanoId = 6528;

void Put(CAoUzivCiselnikList& list, quint8 druh, std::span<const vestavene::Polozka> polozky)
{
    for (const vestavene::Polozka& p : polozky) {
        CDaoZulpasDataFirma::PutUzivCiselnik(
            list, CAoUzivCiselnik(druh, CAoUzivCiselnik::MakeKod(druh, p.cislo),
                                  QString::fromUtf8(p.stat), p.textId, QString::fromUtf8(p.vkod),
                                  p.zruseno));
    }
}

} // namespace

void CDaoZulpasDataFirma::FillVestaveneCiselniky(CAoUzivCiselnikList& list)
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

void CDaoZulpasDataFirma::AddVestavenyCiselnik(quint8 druh, CAoUzivCiselnikList& list)
{
    // The legal relations come with the editions, not with the common lists; both editions
    // of a new firm's lists share them.
    CAoUzivCiselnikList vsechny;
    FillVestaveneCiselniky(vsechny);
    FillPravniVztah(vsechny);
    for (const CAoUzivCiselnik& polozka : vsechny) {
        if (polozka.GetDruh() == druh || (druh == vestavene::kRozpocetDruh &&
                                          polozka.GetDruh() == vestavene::kRozpocetZmenaDruh))
            PutUzivCiselnik(list, polozka);
    }
}

using namespace vestavene;

void CDaoZulpasDataFirma::FillZdravotniStav(CAoUzivCiselnikList& list)
{
    Put(list, kZdravotniStavDruh, kZdravotniStav);
}

void CDaoZulpasDataFirma::FillStaty(CAoUzivCiselnikList& list)
{
    Put(list, kStatyDruh, kStaty);
}

void CDaoZulpasDataFirma::FillDuchodRegistr(CAoUzivCiselnikList& list)
{
    Put(list, kDuchodRegistrDruh, kDuchodRegistr);
}

void CDaoZulpasDataFirma::FillPravniVztah(CAoUzivCiselnikList& list)
{
    Put(list, kPravniVztahDruh, kPravniVztah);
}

void CDaoZulpasDataFirma::FillKvalifikace(CAoUzivCiselnikList& list)
{
    Put(list, kKvalifikaceDruh, kKvalifikace);
}

void CDaoZulpasDataFirma::FillPravniForma(CAoUzivCiselnikList& list)
{
    Put(list, kPravniFormaDruh, kPravniForma);
}

void CDaoZulpasDataFirma::FillUpravaPlatu(CAoUzivCiselnikList& list)
{
    Put(list, kUpravaPlatuDruh, kUpravaPlatu);
}

void CDaoZulpasDataFirma::FillZvyseniPlatu(CAoUzivCiselnikList& list)
{
    Put(list, kZvyseniPlatuDruh, kZvyseniPlatu);
}

void CDaoZulpasDataFirma::FillRodinnyStav(CAoUzivCiselnikList& list)
{
    Put(list, kRodinnyStavDruh, kRodinnyStav);
}

void CDaoZulpasDataFirma::FillStupneVzdelani(CAoUzivCiselnikList& list)
{
    Put(list, kStupneVzdelaniDruh, kStupneVzdelani);
}

void CDaoZulpasDataFirma::FillZdravotniStavOzp(CAoUzivCiselnikList& list)
{
    Put(list, kZdravotniStavOzpDruh, kZdravotniStavOzp);
}

void CDaoZulpasDataFirma::FillOboryVzdelani(CAoUzivCiselnikList& list)
{
    Put(list, kOboryVzdelaniDruh, kOboryVzdelani);
}

void CDaoZulpasDataFirma::FillPracCinnostSkoly(CAoUzivCiselnikList& list)
{
    Put(list, kPracCinnostSkolyDruh, kPracCinnostSkoly);
}

void CDaoZulpasDataFirma::FillOkresyCssz(CAoUzivCiselnikList& list)
{
    Put(list, kOkresyCsszDruh, kOkresyCssz);
}

void CDaoZulpasDataFirma::FillRozpocet(CAoUzivCiselnikList& list)
{
    Put(list, kRozpocetDruh, kRozpocet);
    Put(list, kRozpocetZmenaDruh, kRozpocetZmena);
}

void CDaoZulpasDataFirma::FillDruhZarizeni(CAoUzivCiselnikList& list)
{
    Put(list, kDruhZarizeniDruh, kDruhZarizeni);
}

void CDaoZulpasDataFirma::FillKraceniPraxe(CAoUzivCiselnikList& list)
{
    Put(list, kKraceniPraxeDruh, kKraceniPraxe);
}

CAoUzivCiselnikList CDaoZulpasDataFirma::beginEdice()
{
    // The old list must be all of the firm's rows: an item missing from it would be inserted
    // again (and refused) instead of being compared, and a row of the firm's own would stay.
    LoadUzivCiselniky(aktualniFirma());
    CAoUzivCiselnikList stara = m_uzivCiselniky;
    m_uzivCiselniky.clear();
    FillVestaveneCiselniky(m_uzivCiselniky);
    return stara;
}

void CDaoZulpasDataFirma::endEdice(CAoUzivCiselnikList stara)
{
    try {
        SaveUzivCiselnikyDiff(m_uzivCiselniky, stara, 0);
    } catch (...) {
        // Nothing was written: the cache keeps answering with the stored rows.
        m_uzivCiselniky = std::move(stara);
        throw;
    }
}

void CDaoZulpasDataFirma::putEdice(EdiceCiselniku edice, CAoUzivCiselnikList& list)
{
    switch (edice) {
    case EdiceCiselniku::Ispv:
        Put(list, kKonecIspvDruh, kKonecIspv);
        FillZdravotniStav(list);
        Put(list, kDuchodStatIspvDruh, kDuchodStatIspv);
        FillPravniVztah(list);
        Put(list, kDobaTrvaniIspvDruh, kDobaTrvaniIspv);
        Put(list, kDuvodNastupuIspvDruh, kDuvodNastupuIspv);
        break;
    case EdiceCiselniku::Isropo:
        Put(list, kKonecIsropoDruh, kKonecIsropo);
        FillZdravotniStav(list);
        Put(list, kDuchodStatIsropoDruh, kDuchodStatIsropo);
        FillPravniVztah(list);
        Put(list, kDobaTrvaniIsropoDruh, kDobaTrvaniIsropo);
        Put(list, kDuvodNastupuIsropoDruh, kDuvodNastupuIsropo);
        break;
    case EdiceCiselniku::PamId:
        Put(list, kKonecPamIdDruh, kKonecPamId);
        Put(list, kZdravotniStavPamIdDruh, kZdravotniStavPamId);
        Put(list, kDuchodPamIdDruh, kDuchodPamId);
        Put(list, kPravniVztahPamIdDruh, kPravniVztahPamId);
        Put(list, kDobaTrvaniPamIdDruh, kDobaTrvaniPamId);
        Put(list, kDuvodNastupuPamIdDruh, kDuvodNastupuPamId);
        break;
    }
}

void CDaoZulpasDataFirma::InitUzivCiselniky()
{
    CAoUzivCiselnikList stara = beginEdice();
    putEdice(EdiceCiselniku::Ispv, m_uzivCiselniky);
    endEdice(std::move(stara));
}

void CDaoZulpasDataFirma::InitUzivCiselnikyIsropo()
{
    CAoUzivCiselnikList stara = beginEdice();
    putEdice(EdiceCiselniku::Isropo, m_uzivCiselniky);
    endEdice(std::move(stara));
}

void CDaoZulpasDataFirma::InitUzivCiselnikyPamId()
{
    CAoUzivCiselnikList stara = beginEdice();
    putEdice(EdiceCiselniku::PamId, m_uzivCiselniky);
    endEdice(std::move(stara));
}

namespace {

// Counts what the difference writing would do instead of doing it.
class CAoEdiceSouhrn : public CAoUzivCiselnikZapis
{
public:
    CAoEdiceSouhrn(const CAoUzivCiselnikList& stara, std::function<qint32(quint16)> odkazy)
        : m_stara(stara), m_odkazy(std::move(odkazy))
    {
    }
    void InsertUzivCiselnik(const CAoUzivCiselnik&) override { ++rozdil.pridano; }
    void UpdateUzivCiselnik(const CAoUzivCiselnik& polozka) override
    {
        ++rozdil.zmeneno;
        const auto stara = std::find_if(m_stara.begin(), m_stara.end(),
                                        [&](const auto& p) { return p.IsSameKey(polozka); });
        if (stara != m_stara.end() &&
            (stara->GetNazev() != polozka.GetNazev() || stara->GetStat() != polozka.GetStat()))
            rozdil.odkazy += m_odkazy(polozka.GetKod());
    }
    void DeleteUzivCiselnik(const CAoUzivCiselnik&) override { ++rozdil.odstraneno; }

    CDaoZulpasDataFirma::EdiceRozdil rozdil;

private:
    const CAoUzivCiselnikList& m_stara;
    std::function<qint32(quint16)> m_odkazy;
};

} // namespace

CDaoZulpasDataFirma::EdiceRozdil CDaoZulpasDataFirma::PorovnatEdici(EdiceCiselniku edice)
{
    const qint32 firma = aktualniFirma();
    LoadUzivCiselniky(firma);
    CAoUzivCiselnikList nova;
    FillVestaveneCiselniky(nova);
    putEdice(edice, nova);
    CAoEdiceSouhrn souhrn(m_uzivCiselniky, [this, firma](quint16 kod) {
        return CountUzivCiselnikOdkazy(firma, kod);
    });
    SaveUzivCiselnikDiff(nova, m_uzivCiselniky, souhrn, 0);
    return souhrn.rozdil;
}

/*
 * Rebuilds a firm's user code lists or sets one statistics word in all its wage-component
 * definitions, writing straight to the database. The methods that do so are static and take the
 * firm and its data object from the passed context. The code-list methods read the stored lists
 * first, then either write an edition or only count its differences. The group method takes the
 * codes from the stored definitions, writes all words in one transaction and reloads the shared
 * catalogue once that has succeeded.
 */
#include "forms/CBoKFirStatWiz.h"

#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoSlozPrepStat.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"

#include <exception>
#include <vector>

namespace {

// "Změna nastavení"
constexpr int kZpravaZmena = 5156;
// The range of the progress bar: the wage components proper.
constexpr quint16 kPrvniKodRozsahu = 1000;
constexpr quint16 kPosledniKodRozsahu = 6199;

// Gathers the codes of a range in the order in which the catalogue finds them. Both searches put
// the code they hit into kod, and each further search starts one position after the last hit. With
// no hit the list is empty.
std::vector<quint16> kodySlozek(const CBoSlozkyStav& katalog, quint16 od, quint16 do_)
{
    std::vector<quint16> kody;
    quint16 kod = 0;
    for (auto pozice = katalog.FindPrvniPopis(od, do_, kod); pozice != katalog.EndPopis();
         pozice = katalog.FindDalsiPopis(std::next(pozice), od, do_, kod))
        kody.push_back(kod);
    return kody;
}

} // namespace

CBoKFirStatWiz::CBoKFirStatWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
}

int CBoKFirStatWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

int CBoKFirStatWiz::SetupControl(IKontrolaOkno* okno, int, int)
{
    return IsWindowValid(okno) ? 1 : 0;
}

void CBoKFirStatWiz::NastavCiselniky(Edice edice, const CBoFormKontext& kontext)
{
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    // The edition compares with the stored items, so they are read fresh first: an item another
    // window or program added since would otherwise stay.
    data.ReloadUzivCiselniky(kontext.GetFirmaId());
    // The call without a suffix is the ISPV edition.
    switch (edice) {
    case Edice::PamId:
        data.InitUzivCiselnikyPamId();
        break;
    case Edice::Ispv:
        data.InitUzivCiselniky();
        break;
    case Edice::Isropo:
        data.InitUzivCiselnikyIsropo();
        break;
    }
}

CBoKFirStatWiz::RozdilCiselniku CBoKFirStatWiz::PorovnatCiselniky(Edice edice,
                                                                  const CBoFormKontext& kontext)
{
    using E = CDaoZulpasDataPrihlaseni::EdiceCiselniku;
    // Whatever is neither PamId nor Ispv is compared as Isropo, so a further edition needs a
    // branch of its own here.
    const E vydani = edice == Edice::PamId ? E::PamId : edice == Edice::Ispv ? E::Ispv : E::Isropo;
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    // Compared with the stored items, as the edition itself compares.
    data.ReloadUzivCiselniky(kontext.GetFirmaId());
    const CDaoZulpasDataPrihlaseni::EdiceRozdil r = data.PorovnatEdici(vydani);
    // The braces fill RozdilCiselniku by position, so the order must follow its fields.
    return {r.pridano, r.zmeneno, r.odstraneno, r.odkazy};
}

std::optional<int> CBoKFirStatWiz::NastavSkupiny(Sloupec sloupec, const CAoSlozPrepStat& zdroj,
                                                 CDaoProgress& progress,
                                                 const CBoFormKontext& kontext)
{
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = kontext.GetFirmaId();
    CBoSlozkyStav& katalog = kontext.GetSlozkyStav();
    // The stored rows, not the catalogue's copy: a definition added since the catalogue was
    // loaded gets its word too.
    CBoSlozkyStav ulozene;
    data.LoadPopisSlozkaH(firma, ulozene);
    // 0 to 0xFFFF is all that a quint16 can hold, so no stored definition is left out by its code.
    const std::vector<quint16> kody = kodySlozek(ulozene, 0, 0xFFFF);
    progress.Create(0, QString());
    progress.SetMessage(platform::tr(kZpravaZmena));
    progress.SetRange(0, int(kodySlozek(katalog, kPrvniKodRozsahu, kPosledniKodRozsahu).size()));
    progress.BeginWaitCursor();
    try {
        ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
            for (quint16 kod : kody) {
                progress.SetMessage(katalog.GetNazev(kod));
                // The column decides only where the word is stored; the word itself comes from
                // zdroj in both branches, so the caller must pass the source that belongs to the
                // column.
                if (sloupec == Sloupec::InfStatist)
                    data.SetPopisSlozkaInfStatist(kod, firma, zdroj.GetHodnota(kod));
                else
                    data.SetPopisSlozkaInfStat104(kod, firma, zdroj.GetHodnota(kod));
                progress.StepIt();
            }
            return true;
        });
    } catch (const std::exception&) {
        progress.EndWaitCursor();
        // An empty result is not the same as 0, which means that the firm has no definitions and
        // the walk went well.
        return std::nullopt;
    }
    // The loop wrote to the database only, so the shared catalogue holds the old words until this
    // load. A failed walk returns before it and leaves the catalogue untouched.
    katalog.Load(data, firma, kontext.GetUzivatel().GetJazyk());
    progress.EndWaitCursor();
    return int(kody.size());
}

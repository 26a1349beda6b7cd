/*
 * Repairs the wage-component definitions and the built-in report list of the open firm. The two
 * actions that edit component words change the context's catalogue in memory, write the changed
 * word to the stored row and finally load the whole catalogue again, also after an exception,
 * which is then passed on. The premium set-up is a single transaction, while the switching-off
 * uses one for each component. The reset of all component settings is left to the data object, and
 * the report update does not touch the catalogue.
 */
#include "forms/CBoKFirnastWiz.h"

#include "common/CAoObdobi.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/VestaveneSestavy.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/rules/CBoSlozkyKatalog.h"

#include <vector>

namespace {

// A component that is computed from the amounts typed for it (method 158).
constexpr quint8 kCestinaSlozek = 1;
// Added to the component's code to form the last argument of InsertPopisSlozkaRes: 3030 gives
// 23030. The constant is an int, so the sum is not limited to 16 bits.
constexpr int kTextySlozek = 20000;
constexpr quint16 kInformaceZahranici = 0x81;
// Low four bits of the entry type with the foreign-insurance bit 0x80.
constexpr quint16 kTypZahrPojistne = 0x8F;
constexpr quint16 kTypZahrZdravotni = 0x8D;
constexpr quint16 kPrvniKod = 1000;
constexpr quint16 kPosledniKod = 6999;

// Only builds the values of a new row; the caller stores them. Two of the defaults depend on the
// current period, so the result can differ with the period that is open. The low part of the
// information word is set again later by NastavSlozkyPojistne.
CDaoPopisSlozkaHodnoty vychoziZahranicni(const CBoFormKontext& kontext, quint16 kod)
{
    const CBoSlozkyStav& katalog = kontext.GetSlozkyStav();
    const CAoObdobi obdobi = kontext.GetAktualniObdobi();
    CDaoPopisSlozkaHodnoty h;
    h.vypocet = Vypocet::DANE_DOPLAT_DANPOJ;
    h.danzapocet = CBoSlozkyStav::GetDefaultDanZapocet(obdobi, kod);
    // The OR adds the bits 0x80 and 0x01 and keeps those of the default: 0x0200 would become
    // 0x0281.
    h.informace = quint16(katalog.GetDefaultInformace(kod) | kInformaceZahranici);
    h.infsumace = katalog.GetDefaultInfSumace(obdobi, kod);
    h.infkategor = CBoSlozkyStav::GetDefaultInfKategor(kod);
    return h;
}

// Writes the catalogue's information word of the code to its definition row, unless it is 0.
void ulozInformace(const CBoSlozkyStav& katalog, CDaoZulpasDataPrihlaseni& data, qint32 firma,
                   quint16 kod)
{
    // A word of 0 leaves the stored row as it is, so this helper cannot clear a word.
    // VypniObracenouUcetni writes its words directly and stores a 0 too.
    const quint16 informace = katalog.GetInformace(kod);
    if (informace != 0)
        data.SetPopisSlozkaInformace(kod, firma, informace);
}

} // namespace

CBoKFirnastWiz::CBoKFirnastWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
}

int CBoKFirnastWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

int CBoKFirnastWiz::SetupControl(IKontrolaOkno* okno, int, int)
{
    return IsWindowValid(okno) ? 1 : 0;
}

void CBoKFirnastWiz::reloadKatalog() const
{
    const CBoFormKontext& k = GetKontext();
    // The load reads the stored definitions, so it also serves to drop changes made by the
    // catalogue's setters that did not stay stored.
    k.GetSlozkyStav().Load(*k.GetData<CDaoZulpasDataPrihlaseni>(), k.GetFirmaId(),
                           k.GetUzivatel().GetJazyk());
}

bool CBoKFirnastWiz::ObnovNastaveniSlozek(CDaoProgress& progress)
{
    const CBoFormKontext& k = GetKontext();
    CBoSlozkyKatalog katalog(k.GetSlozkyStav(), *k.GetData<CDaoZulpasDataPrihlaseni>(),
                             k.GetFirmaId(), k.GetUzivatel().GetJazyk());
    return k.GetData<CDaoZulpasDataPrihlaseni>()->ResetNastaveniSlozek(katalog, progress) != 0;
}

void CBoKFirnastWiz::NastavSlozkyPojistne()
{
    const CBoFormKontext& k = GetKontext();
    CDaoZulpasDataPrihlaseni& data = *k.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = k.GetFirmaId();
    CBoSlozkyStav& katalog = k.GetSlozkyStav();
    try {
        ZapisVTransakci(*k.GetCasovyStav(), [&] {
            // Rows that exist are not inserted again, so the action can be repeated. Their
            // information word is still set below, just like that of new rows.
            for (quint16 kod : {kKodZahrSocialni, kKodZahrZdravotni, kKodZahrDan}) {
                if (!data.ExistsPopisSlozka(kod, firma))
                    data.InsertPopisSlozkaRes(firma, kod, vychoziZahranicni(k, kod), kCestinaSlozek,
                                              {}, kTextySlozek + kod);
            }
            // The catalogue does not know the rows just created: load them before changing.
            reloadKatalog();
            for (quint16 kod : {kKodPojistneSocialni, kKodPojistneZdravotni}) {
                // The setter must come first: ulozInformace stores the word that it reads back
                // from the catalogue.
                katalog.SetInformace01(kod, true);
                ulozInformace(katalog, data, firma, kod);
            }
            // Codes 3030 and 3033 get 0x8F, code 3032 gets 0x8D, whether the row is new or was
            // there before.
            katalog.SetInformaceLow(kKodZahrSocialni, kTypZahrPojistne);
            ulozInformace(katalog, data, firma, kKodZahrSocialni);
            katalog.SetInformaceLow(kKodZahrDan, kTypZahrPojistne);
            ulozInformace(katalog, data, firma, kKodZahrDan);
            katalog.SetInformaceLow(kKodZahrZdravotni, kTypZahrZdravotni);
            ulozInformace(katalog, data, firma, kKodZahrZdravotni);
            return true;
        });
    } catch (...) {
        // The catalogue goes back to what stays stored.
        reloadKatalog();
        throw;
    }
    // The setters changed single entries in memory; the full load makes the catalogue match the
    // rows now stored.
    reloadKatalog();
}

void CBoKFirnastWiz::VypniObracenouUcetni()
{
    const CBoFormKontext& kontext = GetKontext();
    CDaoZulpasDataPrihlaseni& data = *kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = kontext.GetFirmaId();
    CBoSlozkyStav& katalog = kontext.GetSlozkyStav();
    // The codes are gathered before the first change, so no catalogue position is held while
    // SetInformace20 works on the entries.
    std::vector<quint16> kody;
    quint16 kod = 0;
    for (auto pozice = katalog.FindPrvniPopis(kPrvniKod, kPosledniKod, kod);
         pozice != katalog.EndPopis();
         pozice = katalog.FindDalsiPopis(std::next(pozice), kPrvniKod, kPosledniKod, kod))
        kody.push_back(kod);
    try {
        // Each component in a transaction of its own: a refused row stops the walk with the
        // components before it switched off and stored, and the clerk can run it again.
        for (quint16 k : kody)
            ZapisVTransakci(*kontext.GetCasovyStav(), [&] {
                // The flag is changed in memory and the whole word is then read back and stored,
                // which keeps its other bits. A word that held nothing but this flag becomes 0 and
                // has to be written as well, hence no use of ulozInformace.
                katalog.SetInformace20(k, false);
                data.SetPopisSlozkaInformace(k, firma, katalog.GetInformace(k));
                return true;
            });
    } catch (...) {
        // The refused component is already changed in memory at this point. Loading brings back
        // its stored word, while the components before it stay switched off.
        reloadKatalog();
        throw;
    }
    reloadKatalog();
}

void CBoKFirnastWiz::AktualizujSestavy(bool trideni)
{
    CDaoZulpasDataPrihlaseni& data = *GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    ZapisVTransakci(*GetKontext().GetCasovyStav(), [&] {
        // The list is put together in memory first, and trideni matters only there; the
        // registration then writes it, starting from an empty vector of users.
        CDaoVestaveneSestavy sestavy;
        data.FillBuiltinSestavy(sestavy, trideni);
        std::vector<qint32> uzivatele;
        data.RegisterBuiltinSestavy(sestavy, uzivatele);
        return true;
    });
    // Reached only when the transaction did not throw, so a failed update does not mark the user
    // as changed.
    GetKontext().GetUzivatel().SetZmeneno(true);
}
